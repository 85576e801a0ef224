// The grid of the solving window: the puzzle's letters in capitals, as large
// as the space allows, the rings of the terms found, the band of the
// selection under way, the keyboard cursor, the blinking cell of a tip and
// the cells of the Lösungswort lighting up one after another.
// Mouse, finger and keys make the same kind of selection: a start cell and an
// end cell on one of the eight lines through it, as the rules in core/ snap
// it. What a selection finds is the window's business.
#pragma once

#include "Feld.h"
#include "Loesen.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <optional>

class Loesefeld : public QWidget
{
    Q_OBJECT
public:
    explicit Loesefeld(QWidget *eltern = nullptr);

    // A new puzzle, or the same one from the start: no rings, no band, no
    // tip, the cursor in the top-left cell.
    void setFeld(const Gitter &feld);
    const Gitter &feld() const { return m_feld; }

    struct Ring
    {
        Strecke stelle;
        QColor farbe;
    };
    void ringHinzufuegen(const Strecke &stelle, const QColor &farbe);
    const QList<Ring> &ringe() const { return m_ringe; }

    // Lets the cell blink until the next selection begins, or another cell
    // blinks.
    void blinken(Zelle zelle);
    std::optional<Zelle> blinkendeZelle() const { return m_blinkZelle; }

    // Lights the cells up one after another, `abstandMs` apart; they stay
    // lit until the puzzle starts again.
    void leuchten(const QList<Zelle> &zellen, int abstandMs);
    // The cells lit so far.
    QList<Zelle> leuchtende() const { return m_leuchten.mid(0, m_leuchtend); }

    // Where a cell stands in the widget, and its middle.
    QRect zellRechteck(Zelle zelle) const;
    QPoint zellMitte(Zelle zelle) const { return zellRechteck(zelle).center(); }

    Zelle cursor() const { return m_cursor; }
    // The selection under way, start and end.
    std::optional<Strecke> band() const { return m_band; }

signals:
    // A selection began: by a press on a cell, a finger, or Space or Enter.
    void auswahlBegonnen();
    // A selection ended at the cells from `auswahl.anfang` to `auswahl.ende`.
    void ausgewaehlt(const Strecke &auswahl);

protected:
    bool event(QEvent *ereignis) override;
    void paintEvent(QPaintEvent *ereignis) override;
    void resizeEvent(QResizeEvent *ereignis) override;
    void mousePressEvent(QMouseEvent *ereignis) override;
    void mouseMoveEvent(QMouseEvent *ereignis) override;
    void mouseReleaseEvent(QMouseEvent *ereignis) override;
    void keyPressEvent(QKeyEvent *ereignis) override;
    void focusInEvent(QFocusEvent *ereignis) override;
    void focusOutEvent(QFocusEvent *ereignis) override;

private:
    // The cell under a point of the widget, if any.
    std::optional<Zelle> zelleBei(QPointF punkt) const;
    void anfangen(Zelle zelle, bool mitTasten);
    // The band's end follows the point, snapped to a line from its start.
    void ziehen(QPointF punkt);
    void bandSetzen(const std::optional<Strecke> &band);
    void beenden();
    void abbrechen();
    void cursorSetzen(Zelle zelle);
    void blinkenBeenden();
    void gitterMessen();
    // The picture without band, cursor and tip, drawn again only when the
    // puzzle, the rings or the size change: dragging paints the band alone.
    void bildZeichnen();
    QFont buchstabenSchrift() const;
    void ringMalen(QPainter &maler, const Strecke &stelle, const QColor &rand, const QColor &fuellung,
                   qreal randBreite) const;
    // The area a band or ring over these cells covers, its outline included.
    QRect streckenRechteck(const Strecke &stelle) const;
    QRect cursorRechteck() const;

    Gitter m_feld;
    QList<Ring> m_ringe;
    std::optional<Strecke> m_band;
    bool m_mitTasten = false;
    Zelle m_cursor;
    std::optional<Zelle> m_blinkZelle;
    bool m_blinkAn = false;
    QTimer m_blinker;
    QList<Zelle> m_leuchten;
    int m_leuchtend = 0;
    QTimer m_leuchtTakt;
    QPixmap m_bild;
    bool m_bildVeraltet = true;
    // The top-left corner of the cells and the side of one cell, in pixels.
    QPoint m_ursprung;
    int m_zelle = 1;
};
