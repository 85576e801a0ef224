#include "Zellengitter.h"

#include "Oberflaeche.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStaticText>
#include <QRegion>

namespace {
constexpr int Aussen = 505;

QColor farbe(quint32 rgb) { return QColor::fromRgb(QRgb(0xFF000000u | rgb)); }
} // namespace

Zellengitter::Zellengitter(QWidget *eltern) : QWidget(eltern)
{
    setFixedSize(Aussen, Aussen);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(schrift("Arial", 11, true));
    m_gezeigt.fill(-1);
}

QRect Zellengitter::zellRechteck(int spalte, int zeile) const
{
    const int x = grenze(spalte);
    const int y = grenze(zeile);
    return QRect(x, y, grenze(spalte + 1) - x - 1, grenze(zeile + 1) - y - 1);
}

int Zellengitter::zelleBei(int pixel) const
{
    int i = 0;
    while (i + 1 < m_seite && grenze(i + 1) <= pixel)
        ++i;
    return i;
}

void Zellengitter::setSeite(int seite)
{
    if (seite == m_seite)
        return;
    m_seite = seite;
    m_texte.fill(QString());
    m_gezeigt.fill(-1);
    m_spalte = qMin(m_spalte, seite - 1);
    m_zeile = qMin(m_zeile, seite - 1);
    // 11 pixels in a 24-pixel cell, so the letter keeps its share of the cell.
    QFont skaliert = font();
    skaliert.setPixelSize(qRound(11.0 * Innen / (seite * (Zellgroesse + 1))));
    setFont(skaliert);
    update();
}

void Zellengitter::setZellText(int spalte, int zeile, const QString &text)
{
    // Even an unchanged text redraws its cell, so showing the grid again
    // also takes away a highlight.
    m_texte[index(spalte, zeile)] = text;
    update(zellRechteck(spalte, zeile));
}

void Zellengitter::geaenderteZellenZeichnen()
{
    QRegion geaendert;
    for (int c = 0; c < m_seite; ++c)
        for (int r = 0; r < m_seite; ++r) {
            const bool hervorgehoben = m_modell && m_modell(c, r);
            if (m_gezeigt[index(c, r)] != qint8(hervorgehoben))
                geaendert += zellRechteck(c, r);
        }
    if (!geaendert.isEmpty())
        repaint(geaendert);
}

const QStaticText &Zellengitter::gesetzt(const QString &text)
{
    // The grid shows a few dozen different letters; laying each out once
    // keeps a full repaint cheap, which the highlight needs many times over.
    auto it = m_gesetzt.find(text);
    if (it == m_gesetzt.end()) {
        QStaticText neu(text);
        neu.setTextFormat(Qt::PlainText);
        neu.prepare(QTransform(), font());
        it = m_gesetzt.insert(text, neu);
    }
    return *it;
}

void Zellengitter::changeEvent(QEvent *ereignis)
{
    if (ereignis->type() == QEvent::FontChange)
        m_gesetzt.clear();
    QWidget::changeEvent(ereignis);
}

void Zellengitter::paintEvent(QPaintEvent *ereignis)
{
    QPainter maler(this);
    const QRect flaeche = rect();

    // Sunken border and the grid lines between the cells.
    maler.fillRect(flaeche, QColor(0xC0, 0xC0, 0xC0));
    maler.setPen(QColor(0x80, 0x80, 0x80));
    maler.drawLine(flaeche.topLeft(), flaeche.topRight());
    maler.drawLine(flaeche.topLeft(), flaeche.bottomLeft());
    maler.setPen(Qt::white);
    maler.drawLine(flaeche.bottomLeft(), flaeche.bottomRight());
    maler.drawLine(flaeche.topRight(), flaeche.bottomRight());

    int gemalteZellen = 0;
    // Only the cells inside the region: what lies outside it stays on the
    // screen as it was, and is not counted as painted.
    const QRegion neu = ereignis->region();
    for (int c = 0; c < m_seite; ++c) {
        for (int r = 0; r < m_seite; ++r) {
            const QRect zelle = zellRechteck(c, r);
            if (!neu.intersects(zelle))
                continue;
            const bool hervorgehoben = m_modell && m_modell(c, r);
            const ZellFarben farben = zellFarben(QChar(), hervorgehoben);
            m_gezeigt[index(c, r)] = qint8(hervorgehoben);
            ++gemalteZellen;
            maler.fillRect(zelle, farbe(farben.grund));
            const QString &text = m_texte[index(c, r)];
            if (!text.isEmpty() && text.front() != QChar(0)) {
                // The text's top-left corner sits at (8, 6) within a cell of
                // 24 pixels, at the same share of a larger one.
                maler.setPen(farbe(farben.schrift));
                const QPoint ecke(zelle.left() + 8 * zelle.width() / Zellgroesse,
                                  zelle.top() + 6 * zelle.height() / Zellgroesse);
                maler.drawStaticText(ecke, gesetzt(text));
            }
            if (hasFocus() && c == m_spalte && r == m_zeile)
                fokusRahmen(maler, zelle, farbe(~farben.grund & 0xFFFFFFu));
        }
    }

    int hervorgehoben = 0;
    for (int i = 0; i < m_seite * m_seite; ++i)
        hervorgehoben += m_gezeigt[size_t(i)] == 1;
    emit gemalt(hervorgehoben, gemalteZellen);
}

void Zellengitter::fokusRahmen(QPainter &maler, const QRect &zelle, const QColor &farbe)
{
    // Windows' dotted focus rectangle: every other pixel of the cell's edge,
    // in the inverse of the cell's colour, so it shows on white and on blue.
    // Drawn here whenever the grid has the focus; the style would draw its
    // own only after a focus change by keyboard.
    QList<QPoint> punkte;
    for (int x = zelle.left(); x <= zelle.right(); ++x)
        for (int y : {zelle.top(), zelle.bottom()})
            if ((x + y) % 2 == 0)
                punkte << QPoint(x, y);
    for (int y = zelle.top() + 1; y < zelle.bottom(); ++y)
        for (int x : {zelle.left(), zelle.right()})
            if ((x + y) % 2 == 0)
                punkte << QPoint(x, y);
    maler.setPen(farbe);
    maler.drawPoints(punkte.constData(), int(punkte.size()));
}

void Zellengitter::aktuelleZelleSetzen(int spalte, int zeile)
{
    spalte = qBound(0, spalte, m_seite - 1);
    zeile = qBound(0, zeile, m_seite - 1);
    if (spalte == m_spalte && zeile == m_zeile)
        return;
    update(zellRechteck(m_spalte, m_zeile));
    m_spalte = spalte;
    m_zeile = zeile;
    update(zellRechteck(m_spalte, m_zeile));
}

// The focus changes only the rectangle around the current cell; the rest of
// the grid, a highlight included, stays on the screen as it is.
void Zellengitter::focusInEvent(QFocusEvent *) { update(zellRechteck(m_spalte, m_zeile)); }

void Zellengitter::focusOutEvent(QFocusEvent *) { update(zellRechteck(m_spalte, m_zeile)); }

void Zellengitter::mousePressEvent(QMouseEvent *ereignis)
{
    const QPoint p = ereignis->position().toPoint() - QPoint(Rand, Rand);
    if (p.x() >= 0 && p.y() >= 0)
        aktuelleZelleSetzen(zelleBei(p.x() + Rand), zelleBei(p.y() + Rand));
    QWidget::mousePressEvent(ereignis);
}

void Zellengitter::keyPressEvent(QKeyEvent *ereignis)
{
    switch (ereignis->key()) {
    case Qt::Key_Left:
        aktuelleZelleSetzen(m_spalte - 1, m_zeile);
        break;
    case Qt::Key_Right:
        aktuelleZelleSetzen(m_spalte + 1, m_zeile);
        break;
    case Qt::Key_Up:
        aktuelleZelleSetzen(m_spalte, m_zeile - 1);
        break;
    case Qt::Key_Down:
        aktuelleZelleSetzen(m_spalte, m_zeile + 1);
        break;
    case Qt::Key_Home:
        aktuelleZelleSetzen(0, m_zeile);
        break;
    case Qt::Key_End:
        aktuelleZelleSetzen(m_seite - 1, m_zeile);
        break;
    default:
        QWidget::keyPressEvent(ereignis);
    }
}
