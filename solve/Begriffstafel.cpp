#include "Begriffstafel.h"

#include "Cp1252.h"
#include "Oberflaeche.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace {
const QColor Grund(0, 0, 255);
const QColor Schrift(255, 255, 0);
const QColor Gefunden(150, 150, 255);
constexpr int Rand = 8;
constexpr int KleinsteSchrift = 8;
// The terms measured for the width of the columns of a page: enough to know
// the list's longer terms, few enough to take no time. A longer term on a
// later page is cut short with "…".
constexpr int Stichprobe = 1000;
} // namespace

Begriffstafel::Begriffstafel(QWidget *eltern) : QWidget(eltern)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(120, 80);
    setMouseTracking(true);
}

void Begriffstafel::setBegriffe(const Suchwoerter &begriffe, const QList<bool> &findbar)
{
    m_begriffe = begriffe;
    m_findbar = findbar;
    m_farben.clear();
    m_erster = 0;
    einpassen();
    update();
}

void Begriffstafel::setGefunden(int i, const QColor &ringfarbe)
{
    if (i < 0 || i >= m_begriffe.size())
        return;
    m_farben.insert(i, ringfarbe);
    // The dot before the term and the ends of the stroke, when it is shown.
    if (const QRect text = textRechteck(i); !text.isEmpty())
        update(text.adjusted(-m_pixel, 0, 2, 0));
}

void Begriffstafel::setHoechsteSchrift(int pixel)
{
    pixel = qMax(KleinsteSchrift, pixel);
    if (pixel == m_hoechste)
        return;
    m_hoechste = pixel;
    einpassen();
    update();
}

int Begriffstafel::kleinsteSchrift() const
{
    // Half the largest letters, on a board still large enough to be read
    // from the back of the room; in a small window 12 pixels.
    return qMin(m_hoechste, qMax(12, m_hoechste / 2));
}

QFont Begriffstafel::schriftart(int pixel, bool schraeg) const
{
    QFont f = schrift("Arial", pixel, true);
    f.setItalic(schraeg);
    return f;
}

QFont Begriffstafel::schriftart() const { return schriftart(m_pixel); }

QString Begriffstafel::text(int i) const { return m_begriffe.value(i); }

void Begriffstafel::resizeEvent(QResizeEvent *) { einpassen(); }

void Begriffstafel::einpassen()
{
    const int breite = qMax(1, width() - 2 * Rand);
    const int hoehe = qMax(1, height() - 2 * Rand);
    const int anzahl = int(m_begriffe.size());
    const auto zeilenhoehe = [](const QFontMetrics &masse) { return qMax(1, masse.height() * 6 / 5); };
    const int unten = kleinsteSchrift();
    const QFontMetrics untenMasse(schriftart(unten));
    // A dot of the ring's colour and a gap before each term, one gap after:
    // no column is narrower than two gaps, which bounds the places a table
    // can have before any term is measured.
    const qint64 hoechstensPlaetze =
        qint64(qMax(1, hoehe / zeilenhoehe(untenMasse))) * qMax(1, breite / (2 * unten));
    m_seiten = anzahl > hoechstensPlaetze;
    m_gemessen = 0;
    if (!m_seiten) {
        QList<QString> texte;
        texte.reserve(anzahl);
        for (int i = 0; i < anzahl; ++i)
            texte << text(i);
        m_gemessen = anzahl;
        m_seiten = true;
        for (int pixel = m_hoechste; pixel >= unten; --pixel) {
            const QFontMetrics masse(schriftart(pixel));
            const QFontMetricsF genau(schriftart(pixel));
            const int zeilen = qMax(1, hoehe / zeilenhoehe(masse));
            const int spalten = qMax(1, (anzahl + zeilen - 1) / zeilen);
            int breitester = 0;
            for (const QString &t : texte)
                breitester = qMax(breitester, breiteVon(genau, t));
            if (spalten * (breitester + 2 * pixel) <= breite) {
                m_pixel = pixel;
                m_zeilenhoehe = zeilenhoehe(masse);
                m_zeilen = zeilen;
                m_spalten = spalten;
                m_seiten = false;
                break;
            }
        }
    }
    if (m_seiten) {
        m_pixel = unten;
        m_zeilenhoehe = zeilenhoehe(untenMasse);
        m_zeilen = qMax(1, hoehe / m_zeilenhoehe);
        const int probe = qMin(anzahl, Stichprobe);
        const QFontMetricsF genau(schriftart(unten));
        int breitester = 0;
        for (int i = 0; i < probe; ++i)
            breitester = qMax(breitester, breiteVon(genau, text(i)));
        m_gemessen = qMax(m_gemessen, probe);
        m_spalten = qMax(1, breite / (breitester + 2 * unten));
    }
    m_spaltenbreite = qMax(1, breite / m_spalten);
    seiteFuellen();
}

void Begriffstafel::seiteFuellen()
{
    const int anzahl = int(m_begriffe.size());
    if (!m_seiten) {
        m_erster = 0;
        m_gezeigt = anzahl;
        return;
    }
    m_erster = qBound(0, m_erster, qMax(0, anzahl - 1));
    int frei = m_zeilen * m_spalten - (m_erster > 0 ? 1 : 0);
    if (anzahl - m_erster > frei)
        --frei;
    m_gezeigt = qBound(qMin(1, anzahl - m_erster), frei, anzahl - m_erster);
}

bool Begriffstafel::blaettern(int richtung)
{
    if (!m_seiten)
        return false;
    if (richtung > 0) {
        if (weitere() <= 0)
            return false;
        m_erster += m_gezeigt;
    } else {
        if (m_erster == 0)
            return false;
        // The first page has no place for "… N davor", a middle page one
        // more for it.
        const int plaetze = m_zeilen * m_spalten;
        m_erster = m_erster <= plaetze - 1 ? 0 : m_erster - qMax(1, plaetze - 2);
    }
    seiteFuellen();
    update();
    return true;
}

QRect Begriffstafel::platz(int k) const
{
    return QRect(Rand + k / m_zeilen * m_spaltenbreite, Rand + k % m_zeilen * m_zeilenhoehe, m_spaltenbreite,
                 m_zeilenhoehe);
}

QRect Begriffstafel::textRechteck(int i) const
{
    if (i < m_erster || i >= m_erster + m_gezeigt)
        return QRect();
    const QRect p = platz(i - m_erster + (m_erster > 0 ? 1 : 0));
    const int breite = qMin(breiteVon(QFontMetricsF(schriftart()), text(i)), p.width() - 2 * m_pixel);
    return QRect(p.left() + m_pixel, p.top(), qMax(1, breite), p.height());
}

int Begriffstafel::breiteVon(const QFontMetricsF &masse, const QString &text)
{
    return int(std::ceil(masse.horizontalAdvance(text)));
}

QString Begriffstafel::anzeigeText(int i) const
{
    if (i < m_erster || i >= m_erster + m_gezeigt)
        return QString();
    const bool findbar = i >= m_findbar.size() || m_findbar[i];
    // Cut short only where the column has no room for the whole term:
    // measured against its own width, rounding would cut many.
    return QFontMetrics(schriftart(m_pixel, !findbar))
        .elidedText(text(i), Qt::ElideRight, m_spaltenbreite - 2 * m_pixel);
}

QRect Begriffstafel::weitereRechteck() const
{
    if (weitere() <= 0)
        return QRect();
    const QRect p = platz(m_gezeigt + (m_erster > 0 ? 1 : 0));
    return p.adjusted(m_pixel, 0, -m_pixel, 0);
}

QRect Begriffstafel::davorRechteck() const
{
    if (m_erster <= 0)
        return QRect();
    return platz(0).adjusted(m_pixel, 0, -m_pixel, 0);
}

void Begriffstafel::mousePressEvent(QMouseEvent *ereignis)
{
    if (ereignis->button() != Qt::LeftButton)
        return;
    if (weitereRechteck().contains(ereignis->position().toPoint()))
        blaettern(1);
    else if (davorRechteck().contains(ereignis->position().toPoint()))
        blaettern(-1);
}

void Begriffstafel::mouseMoveEvent(QMouseEvent *ereignis)
{
    const QPoint punkt = ereignis->position().toPoint();
    const bool blaetterbar = weitereRechteck().contains(punkt) || davorRechteck().contains(punkt);
    setCursor(blaetterbar ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void Begriffstafel::wheelEvent(QWheelEvent *ereignis)
{
    // A notch of a wheel turns a page; a touchpad's small steps add up to
    // one first.
    m_rad += ereignis->angleDelta().y();
    while (qAbs(m_rad) >= QWheelEvent::DefaultDeltasPerStep) {
        const int richtung = m_rad < 0 ? 1 : -1;
        m_rad += richtung * QWheelEvent::DefaultDeltasPerStep;
        if (!blaettern(richtung))
            m_rad = 0;
    }
    ereignis->accept();
}

void Begriffstafel::paintEvent(QPaintEvent *)
{
    QPainter maler(this);
    maler.fillRect(rect(), Grund);
    const QFont gerade = schriftart();
    const QFont schraeg = schriftart(m_pixel, true);
    const QFontMetrics masse(gerade);
    const auto grundlinie = [&](const QRect &r) {
        return r.top() + (r.height() - masse.height()) / 2 + masse.ascent();
    };
    maler.setFont(gerade);
    // The places that turn the pages, underlined as a link is.
    QFont verweis = gerade;
    verweis.setUnderline(true);
    maler.setFont(verweis);
    maler.setPen(Schrift);
    if (const QRect r = davorRechteck(); !r.isEmpty())
        maler.drawText(r.left(), grundlinie(r), masse.elidedText(QStringLiteral("\u2026 %1 davor").arg(davor()),
                                                                 Qt::ElideRight, r.width()));
    if (const QRect r = weitereRechteck(); !r.isEmpty())
        maler.drawText(r.left(), grundlinie(r),
                       masse.elidedText(QStringLiteral("\u2026 und %1 weitere").arg(weitere()), Qt::ElideRight,
                                        r.width()));
    for (int i = m_erster; i < m_erster + m_gezeigt; ++i) {
        const QRect text = textRechteck(i);
        const int linie = grundlinie(text);
        const bool findbar = i >= m_findbar.size() || m_findbar[i];
        maler.setFont(findbar ? gerade : schraeg);
        const QString wort = anzeigeText(i);
        const auto farbe = m_farben.constFind(i);
        if (farbe == m_farben.constEnd()) {
            maler.setPen(findbar ? Schrift : Gefunden);
            maler.drawText(text.left(), linie, wort);
            continue;
        }
        maler.setPen(Gefunden);
        maler.drawText(text.left(), linie, wort);
        maler.setRenderHint(QPainter::Antialiasing);
        const qreal punkt = m_pixel * 0.55;
        maler.setPen(Qt::NoPen);
        maler.setBrush(*farbe);
        maler.drawEllipse(QRectF(text.left() - m_pixel * 0.8, text.center().y() - punkt / 2, punkt, punkt));
        maler.setRenderHint(QPainter::Antialiasing, false);
        const int dicke = qMax(2, m_pixel / 8);
        // Through the middle of the capitals the terms are written in.
        const int mitte = linie - masse.capHeight() / 2;
        maler.fillRect(QRect(text.left() - 2, mitte - dicke / 2, text.width() + 4, dicke), Schrift);
    }
}
