/*
 * Draws the puzzle grid and turns mouse, touch and key input into one kind of selection. Each
 * input starts a band with anfangen, stretches it with ziehen and ends it with beenden, which
 * emits ausgewaehlt; m_mitTasten tells which input owns the band, so mouse and keys don't pull at
 * the same one. Painting has two layers: grid, letters and rings are kept in m_bild, while lit
 * cells, tip, band and cursor are painted over it each time. All geometry rests on m_ursprung and
 * m_zelle, so gitterMessen must run after a change of puzzle or size and before anything is drawn.
 */
#include "Loesefeld.h"

#include "Oberflaeche.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>
#include <cmath>

namespace {
// The band of the selection under way is grey, so it is never taken for the
// coloured ring of a find; the blinking cell of a tip is yellow.
const QColor Bandfarbe(70, 70, 70);
const QColor Blinkfarbe(255, 200, 0);
// The cells of the Lösungswort light up in this colour, the letter and the
// rings still seen through it.
const QColor Leuchtfarbe(255, 235, 0, 150);
const QColor Cursorfarbe(0, 0, 255);
const QColor Linienfarbe(200, 200, 200);
// A ring or band is this share of a cell wide.
constexpr qreal Ringbreite = 0.78;
// The blinking changes four times a second.
constexpr int BlinkTakt = 250;

QColor durchscheinend(QColor farbe, int alpha)
{
    farbe.setAlpha(alpha);
    return farbe;
}
} // namespace

Loesefeld::Loesefeld(QWidget *eltern) : QWidget(eltern)
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background, so paintEvent must cover the whole widget; m_bild,
    // filled to its full size, does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without this Qt sends no touch events to event().
    setAttribute(Qt::WA_AcceptTouchEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(160, 160);
    m_feld.leeren();
    m_blinker.setInterval(BlinkTakt);
    connect(&m_blinker, &QTimer::timeout, this, [this] {
        if (!m_blinkZelle)
            return;
        m_blinkAn = !m_blinkAn;
        update(zellRechteck(*m_blinkZelle));
    });
    // Each tick lights one more cell; the tick after the last one stops the timer. Three cells at
    // 200 ms light up at 200, 400 and 600, and the timer stops at 800.
    connect(&m_leuchtTakt, &QTimer::timeout, this, [this] {
        if (m_leuchtend >= m_leuchten.size()) {
            m_leuchtTakt.stop();
            return;
        }
        update(zellRechteck(m_leuchten[m_leuchtend++]));
    });
}

// The band is dropped directly, so a selection under way ends without ausgewaehlt.
void Loesefeld::setFeld(const Gitter &feld)
{
    m_feld = feld;
    m_ringe.clear();
    m_band.reset();
    m_mitTasten = false;
    m_cursor = Zelle{};
    blinkenBeenden();
    m_leuchtTakt.stop();
    m_leuchten.clear();
    m_leuchtend = 0;
    // Measured after m_feld is replaced, because the size of a cell depends on the new puzzle's
    // side.
    gitterMessen();
    m_bildVeraltet = true;
    update();
}

void Loesefeld::ringHinzufuegen(const Strecke &stelle, const QColor &farbe)
{
    // The ring's fill lies under the letters, so the stored picture has to be drawn again, not
    // just painted over.
    m_ringe.append(Ring{stelle, farbe});
    m_bildVeraltet = true;
    update();
}

void Loesefeld::leuchten(const QList<Zelle> &zellen, int abstandMs)
{
    // Cells lit by an earlier call go dark here, and the first new one lights up after one
    // interval, not at once.
    m_leuchten = zellen;
    m_leuchtend = 0;
    m_leuchtTakt.start(abstandMs);
    update();
}

void Loesefeld::blinken(Zelle zelle)
{
    // Ending the old tip first gets its cell repainted; otherwise it could stay yellow when
    // another cell takes over.
    blinkenBeenden();
    m_blinkZelle = zelle;
    m_blinkAn = true;
    m_blinker.start();
    update(zellRechteck(zelle));
}

void Loesefeld::blinkenBeenden()
{
    m_blinker.stop();
    // The area is requested while the cell is still known; the painting itself comes later, when
    // no cell blinks any more.
    if (m_blinkZelle)
        update(zellRechteck(*m_blinkZelle));
    m_blinkZelle.reset();
}

// Whole pixels per cell, the grid centred in what is left. At 600 × 400 with 15 cells a side, a
// cell is (400 - 8) / 15 = 26 pixels, the grid 390, and its corner lies at (105, 5). A cell never
// falls below 1 pixel, since zelleBei and ziehen divide by it.
void Loesefeld::gitterMessen()
{
    const int seite = m_feld.seite();
    const int rand = 4;
    m_zelle = qMax(1, (qMin(width(), height()) - 2 * rand) / seite);
    const int gesamt = m_zelle * seite;
    m_ursprung = QPoint((width() - gesamt) / 2, (height() - gesamt) / 2);
}

QRect Loesefeld::zellRechteck(Zelle zelle) const
{
    return QRect(m_ursprung.x() + zelle.spalte * m_zelle, m_ursprung.y() + zelle.zeile * m_zelle, m_zelle,
                 m_zelle);
}

std::optional<Zelle> Loesefeld::zelleBei(QPointF punkt) const
{
    // Rounding down keeps points left of or above the grid outside it: with the corner at 105 and
    // cells of 26, x = 100 gives -0.19 and so column -1, where a plain cast would give column 0.
    const int spalte = int(std::floor((punkt.x() - m_ursprung.x()) / m_zelle));
    const int zeile = int(std::floor((punkt.y() - m_ursprung.y()) / m_zelle));
    if (!m_feld.imFeld(spalte, zeile))
        return std::nullopt;
    return Zelle{spalte, zeile};
}

QRect Loesefeld::streckenRechteck(const Strecke &stelle) const
{
    const int rand = qMax(2, m_zelle / 10) + 2;
    // The two end cells joined span the whole line, a diagonal too, whichever end comes first.
    return (zellRechteck(stelle.anfang) | zellRechteck(stelle.ende)).adjusted(-rand, -rand, rand, rand);
}

QRect Loesefeld::cursorRechteck() const
{
    const int rand = qMax(2, m_zelle / 12) + 1;
    return zellRechteck(m_cursor).adjusted(-rand, -rand, rand, rand);
}

// The ring is drawn as a level bar around the origin, then moved to the middle of the line and
// turned to its direction. It reaches half its width past both cell centres, so a single cell,
// with length 0, gets a circle.
void Loesefeld::ringMalen(QPainter &maler, const Strecke &stelle, const QColor &rand, const QColor &fuellung,
                          qreal randBreite) const
{
    const QPointF a = QRectF(zellRechteck(stelle.anfang)).center();
    const QPointF b = QRectF(zellRechteck(stelle.ende)).center();
    const qreal laenge = std::hypot(b.x() - a.x(), b.y() - a.y());
    const qreal breite = Ringbreite * m_zelle;
    maler.save();
    maler.translate((a + b) / 2);
    maler.rotate(qRadiansToDegrees(std::atan2(b.y() - a.y(), b.x() - a.x())));
    maler.setPen(QPen(rand, randBreite));
    maler.setBrush(fuellung);
    maler.drawRoundedRect(QRectF(-laenge / 2 - breite / 2, -breite / 2, laenge + breite, breite), breite / 2,
                          breite / 2);
    maler.restore();
}

QFont Loesefeld::buchstabenSchrift() const
{
    // Plain grey edges: the letters are large, and colour fringes would mix
    // with the colours of the rings.
    QFont f = schrift("Arial", qMax(6, qRound(m_zelle * 0.6)), true);
    f.setStyleStrategy(QFont::NoSubpixelAntialias);
    return f;
}

void Loesefeld::bildZeichnen()
{
    const qreal dpr = devicePixelRatioF();
    // The picture holds device pixels but is drawn in widget coordinates: 400 wide at a ratio of
    // 1.5 makes 600 pixels, and the letters stay sharp.
    m_bild = QPixmap(size() * dpr);
    m_bild.setDevicePixelRatio(dpr);
    m_bild.fill(palette().color(QPalette::Window));
    QPainter maler(&m_bild);
    const int seite = m_feld.seite();
    const QRect gitter(m_ursprung, QSize(m_zelle * seite, m_zelle * seite));
    maler.fillRect(gitter, Qt::white);
    maler.setPen(Linienfarbe);
    for (int i = 0; i <= seite; ++i) {
        maler.drawLine(gitter.left() + i * m_zelle, gitter.top(), gitter.left() + i * m_zelle, gitter.bottom());
        maler.drawLine(gitter.left(), gitter.top() + i * m_zelle, gitter.right(), gitter.top() + i * m_zelle);
    }
    // Switched on after the grid lines, which stay crisp without it.
    maler.setRenderHint(QPainter::Antialiasing);
    // Under the letters the rings' colour, over them their outline, so the
    // letters stay readable.
    for (const Ring &ring : m_ringe)
        ringMalen(maler, ring.stelle, Qt::transparent, durchscheinend(ring.farbe, 90), 0);
    maler.setFont(buchstabenSchrift());
    maler.setPen(Qt::black);
    for (int c = 0; c < seite; ++c)
        for (int r = 0; r < seite; ++r)
            if (const Zeichen zeichen = m_feld(c, r); !zeichen.isNull())
                maler.drawText(zellRechteck(Zelle{c, r}), Qt::AlignCenter, QString(zeichen.toUpper()));
    for (const Ring &ring : m_ringe)
        ringMalen(maler, ring.stelle, ring.farbe, Qt::transparent, qMax(2, m_zelle / 10));
    m_bildVeraltet = false;
}

void Loesefeld::paintEvent(QPaintEvent *)
{
    // Comparing device pixels also catches a change of the pixel ratio, not just of the widget's
    // size.
    if (m_bildVeraltet || m_bild.size() != size() * devicePixelRatioF())
        bildZeichnen();
    QPainter maler(this);
    maler.drawPixmap(0, 0, m_bild);
    // The left and top pixel of each cell are left out, so the grid lines stay visible.
    for (int i = 0; i < m_leuchtend; ++i)
        maler.fillRect(zellRechteck(m_leuchten[i]).adjusted(1, 1, 0, 0), Leuchtfarbe);
    if (m_blinkZelle && m_blinkAn) {
        const QRect zelle = zellRechteck(*m_blinkZelle);
        maler.fillRect(zelle.adjusted(1, 1, 0, 0), Blinkfarbe);
        // The yellow covers the letter in the stored picture, so it is drawn again in the same
        // font and place.
        maler.setFont(buchstabenSchrift());
        maler.setPen(Qt::black);
        maler.drawText(zelle, Qt::AlignCenter,
                       QString(m_feld(m_blinkZelle->spalte, m_blinkZelle->zeile).toUpper()));
    }
    maler.setRenderHint(QPainter::Antialiasing);
    if (m_band)
        ringMalen(maler, *m_band, Bandfarbe, durchscheinend(Bandfarbe, 60), qMax(2, m_zelle / 12));
    if (hasFocus()) {
        const int breite = qMax(2, m_zelle / 12);
        maler.setPen(QPen(Cursorfarbe, breite));
        maler.setBrush(Qt::NoBrush);
        // Moved inwards by half the pen's width, so the outline stays within its cell.
        maler.drawRect(QRectF(zellRechteck(m_cursor)).adjusted(breite / 2.0, breite / 2.0, -breite / 2.0,
                                                               -breite / 2.0));
    }
}

void Loesefeld::resizeEvent(QResizeEvent *)
{
    gitterMessen();
    m_bildVeraltet = true;
}

void Loesefeld::anfangen(Zelle zelle, bool mitTasten)
{
    // The tip has done its work once the solver selects again.
    blinkenBeenden();
    // A press with mouse or finger takes over a band begun with the keys, and the new start
    // replaces the old one.
    m_mitTasten = mitTasten;
    bandSetzen(Strecke{zelle, zelle});
    emit auswahlBegonnen();
}

void Loesefeld::ziehen(QPointF punkt)
{
    if (!m_band)
        return;
    const Zelle anfang = m_band->anfang;
    // The point is passed on in cells, fractions kept: with the corner at 105 and cells of 26, x =
    // 170 becomes 2.5, the middle of column 2.
    const Zelle ende = einrasten(m_feld.seite(), anfang, (punkt.x() - m_ursprung.x()) / m_zelle,
                                 (punkt.y() - m_ursprung.y()) / m_zelle);
    bandSetzen(Strecke{anfang, ende});
}

void Loesefeld::bandSetzen(const std::optional<Strecke> &band)
{
    if (band == m_band)
        return;
    // Both the old and the new area are repainted, or a band that shrinks or turns would leave
    // traces.
    QRect geaendert;
    if (m_band)
        geaendert = streckenRechteck(*m_band);
    m_band = band;
    if (m_band)
        geaendert |= streckenRechteck(*m_band);
    update(geaendert);
}

void Loesefeld::beenden()
{
    if (!m_band)
        return;
    // Copied and cleared before the signal, so a receiver finds no band and can already load a new
    // puzzle.
    const Strecke auswahl = *m_band;
    bandSetzen(std::nullopt);
    emit ausgewaehlt(auswahl);
}

// No signal goes out, and later moves or a release do nothing until a new selection begins.
void Loesefeld::abbrechen() { bandSetzen(std::nullopt); }

void Loesefeld::cursorSetzen(Zelle zelle)
{
    const int seite = m_feld.seite();
    // An arrow key at the edge therefore leaves the cursor where it is.
    zelle = Zelle{qBound(0, zelle.spalte, seite - 1), qBound(0, zelle.zeile, seite - 1)};
    if (zelle == m_cursor)
        return;
    // cursorRechteck reads m_cursor, so the old place must be requested before the change and the
    // new one after it.
    update(cursorRechteck());
    m_cursor = zelle;
    update(cursorRechteck());
}

void Loesefeld::mousePressEvent(QMouseEvent *ereignis)
{
    if (ereignis->button() != Qt::LeftButton)
        return;
    if (const std::optional<Zelle> zelle = zelleBei(ereignis->position())) {
        cursorSetzen(*zelle);
        anfangen(*zelle, false);
    }
}

void Loesefeld::mouseMoveEvent(QMouseEvent *ereignis)
{
    if (!m_mitTasten && (ereignis->buttons() & Qt::LeftButton))
        ziehen(ereignis->position());
}

void Loesefeld::mouseReleaseEvent(QMouseEvent *ereignis)
{
    if (ereignis->button() != Qt::LeftButton || m_mitTasten)
        return;
    // The band is pulled once more, so the selection ends where the button was let go even if no
    // move came before. After a press outside the grid there is no band, and nothing is emitted.
    ziehen(ereignis->position());
    beenden();
}

bool Loesefeld::event(QEvent *ereignis)
{
    switch (ereignis->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        // The first finger selects; the others are not looked at. The touch
        // is taken whole, so no mouse events are made from it.
        const auto *beruehrung = static_cast<QTouchEvent *>(ereignis);
        if (beruehrung->points().isEmpty())
            return true;
        const QPointF punkt = beruehrung->points().first().position();
        if (ereignis->type() == QEvent::TouchBegin) {
            if (const std::optional<Zelle> zelle = zelleBei(punkt)) {
                cursorSetzen(*zelle);
                anfangen(*zelle, false);
            }
        } else if (!m_mitTasten) {
            ziehen(punkt);
            if (ereignis->type() == QEvent::TouchEnd)
                beenden();
        }
        ereignis->accept();
        return true;
    }
    // The system took the touch away: the band goes without a selection, but one begun with the
    // keys stays.
    case QEvent::TouchCancel:
        if (!m_mitTasten)
            abbrechen();
        return true;
    default:
        return QWidget::event(ereignis);
    }
}

void Loesefeld::keyPressEvent(QKeyEvent *ereignis)
{
    Zelle ziel = m_cursor;
    switch (ereignis->key()) {
    case Qt::Key_Left:
        --ziel.spalte;
        break;
    case Qt::Key_Right:
        ++ziel.spalte;
        break;
    case Qt::Key_Up:
        --ziel.zeile;
        break;
    case Qt::Key_Down:
        ++ziel.zeile;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The first press starts at the cursor, the second ends the selection; while mouse or
        // finger holds a band, these keys do nothing.
        if (m_band && m_mitTasten)
            beenden();
        else if (!m_band)
            anfangen(m_cursor, true);
        return;
    case Qt::Key_Escape:
        // Escape first takes back a selection; without one it goes to the
        // window, which leaves full screen.
        if (m_band) {
            abbrechen();
            return;
        }
        QWidget::keyPressEvent(ereignis);
        return;
    default:
        QWidget::keyPressEvent(ereignis);
        return;
    }
    // Reached by the arrow keys alone; the target may lie outside the grid until cursorSetzen
    // bounds it.
    cursorSetzen(ziel);
    // The band follows the cursor along the nearest line from its start.
    if (m_band && m_mitTasten)
        ziehen(QRectF(zellRechteck(m_cursor)).center());
}

// The cursor's outline shows only with the focus, so its area is repainted when that comes or
// goes.
void Loesefeld::focusInEvent(QFocusEvent *) { update(cursorRechteck()); }

void Loesefeld::focusOutEvent(QFocusEvent *) { update(cursorRechteck()); }
