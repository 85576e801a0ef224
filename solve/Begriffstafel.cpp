#include "Begriffstafel.h"

#include "Oberflaeche.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
const QColor Grund(0, 0, 255);
const QColor Schrift(255, 255, 0);
const QColor Gefunden(150, 150, 255);
constexpr int Rand = 8;
constexpr int KleinsteSchrift = 8;
} // namespace

Begriffstafel::Begriffstafel(QWidget *eltern) : QWidget(eltern)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(120, 80);
}

void Begriffstafel::setBegriffe(const QStringList &begriffe)
{
    m_begriffe = begriffe;
    m_farben = QList<std::optional<QColor>>(begriffe.size());
    einpassen();
    update();
}

void Begriffstafel::setGefunden(int i, const QColor &ringfarbe)
{
    if (i < 0 || i >= m_farben.size())
        return;
    m_farben[i] = ringfarbe;
    update(platz(i));
}

void Begriffstafel::setHoechsteSchrift(int pixel)
{
    if (pixel == m_hoechste)
        return;
    m_hoechste = qMax(KleinsteSchrift, pixel);
    einpassen();
    update();
}

QFont Begriffstafel::schriftart() const { return schrift("Arial", m_pixel, true); }

void Begriffstafel::resizeEvent(QResizeEvent *) { einpassen(); }

void Begriffstafel::einpassen()
{
    const int breite = width() - 2 * Rand;
    const int hoehe = height() - 2 * Rand;
    const auto anzahl = qMax(qsizetype(1), m_begriffe.size());
    for (m_pixel = m_hoechste; m_pixel > KleinsteSchrift; --m_pixel) {
        const QFontMetrics masse(schriftart());
        m_zeilenhoehe = masse.height() * 6 / 5;
        m_zeilen = qMax(1, hoehe / m_zeilenhoehe);
        const auto spalten = (anzahl + m_zeilen - 1) / m_zeilen;
        // A dot of the ring's colour and a gap before each term, one gap after.
        int breitester = 0;
        for (const QString &b : m_begriffe)
            breitester = qMax(breitester, masse.horizontalAdvance(b));
        if (spalten * (breitester + 2 * m_pixel) <= breite)
            break;
    }
    const QFontMetrics masse(schriftart());
    m_zeilenhoehe = masse.height() * 6 / 5;
    m_zeilen = qMax(1, hoehe / m_zeilenhoehe);
    const auto spalten = qMax(qsizetype(1), (anzahl + m_zeilen - 1) / m_zeilen);
    m_spaltenbreite = qMax(1, int(breite / spalten));
}

QRect Begriffstafel::platz(int i) const
{
    return QRect(Rand + i / m_zeilen * m_spaltenbreite, Rand + i % m_zeilen * m_zeilenhoehe, m_spaltenbreite,
                 m_zeilenhoehe);
}

QRect Begriffstafel::textRechteck(int i) const
{
    const QRect p = platz(i);
    const QFontMetrics masse(schriftart());
    return QRect(p.left() + m_pixel, p.top(), masse.horizontalAdvance(m_begriffe.value(i)), p.height());
}

void Begriffstafel::paintEvent(QPaintEvent *)
{
    QPainter maler(this);
    maler.fillRect(rect(), Grund);
    maler.setFont(schriftart());
    const QFontMetrics masse(schriftart());
    for (int i = 0; i < m_begriffe.size(); ++i) {
        const QRect text = textRechteck(i);
        const int grundlinie = text.top() + (text.height() - masse.height()) / 2 + masse.ascent();
        if (!m_farben[i]) {
            maler.setPen(Schrift);
            maler.drawText(text.left(), grundlinie, m_begriffe[i]);
            continue;
        }
        maler.setPen(Gefunden);
        maler.drawText(text.left(), grundlinie, m_begriffe[i]);
        maler.setRenderHint(QPainter::Antialiasing);
        const qreal punkt = m_pixel * 0.55;
        maler.setPen(Qt::NoPen);
        maler.setBrush(*m_farben[i]);
        maler.drawEllipse(QRectF(text.left() - m_pixel * 0.8, text.center().y() - punkt / 2, punkt, punkt));
        maler.setRenderHint(QPainter::Antialiasing, false);
        const int dicke = qMax(2, m_pixel / 8);
        // Through the middle of the capitals the terms are written in.
        const int mitte = grundlinie - masse.capHeight() / 2;
        maler.fillRect(QRect(text.left() - 2, mitte - dicke / 2, text.width() + 4, dicke), Schrift);
    }
}
