// `Ausgabe`, the grid control that shows the puzzle: N × N cells in one square
// of 505 × 505 pixels with one-pixel lines between them; at 20 × 20 each cell
// is 24 × 24 pixels, a smaller puzzle has its cells and letters scaled up.
// The control holds only the cell texts; the colours of every cell come from
// the grid model at paint time, so a highlight shows the capital letter
// yellow on blue while the model briefly holds its lower-case form. One cell
// is the current one, moved by click and arrow keys and framed while the grid
// has the focus.
#pragma once

#include "Feld.h"

#include <QColor>
#include <QHash>
#include <QStaticText>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QPainter;

class Zellengitter : public QWidget
{
    Q_OBJECT
public:
    explicit Zellengitter(QWidget *eltern = nullptr);

    // Cells per side. A new side shows N × N empty cells, each about 500 / N
    // pixels wide, in a font of 11 pixels scaled like the cells.
    void setSeite(int seite);
    int seite() const { return m_seite; }

    // Whether the model asks for a cell in the highlight colours (its
    // character and its mark, see zellFarben), read whenever the cell is
    // painted.
    void setModell(std::function<bool(int spalte, int zeile)> hervorgehoben) { m_modell = std::move(hervorgehoben); }

    QString zellText(int spalte, int zeile) const { return m_texte[index(spalte, zeile)]; }
    void setZellText(int spalte, int zeile, const QString &text);

    // Paints at once, before it returns, every cell whose colours on the
    // screen differ from those its model now asks for, and no other cell.
    // A highlight calls it after each occurrence it marks: the screen follows
    // the marks one by one without all N × N cells being painted every time.
    void geaenderteZellenZeichnen();

    // Where the cell stands in the control, its lines not included.
    QRect zellRechteck(int spalte, int zeile) const;

signals:
    // After every paint: how many cells of the grid the screen now shows in
    // the highlight colours, and how many cells this paint drew.
    void gemalt(int hervorgehobeneZellen, int gemalteZellen);

protected:
    void paintEvent(QPaintEvent *ereignis) override;
    void changeEvent(QEvent *ereignis) override;
    void mousePressEvent(QMouseEvent *ereignis) override;
    void keyPressEvent(QKeyEvent *ereignis) override;
    void focusInEvent(QFocusEvent *ereignis) override;
    void focusOutEvent(QFocusEvent *ereignis) override;

private:
    // A cell's side at 20 × 20, and the border around all cells, in pixels.
    static constexpr int Zellgroesse = 24;
    static constexpr int Rand = 2;

    int index(int spalte, int zeile) const { return spalte * m_seite + zeile; }
    // Where cell i begins, across or down: cells and lines share the 500
    // pixels inside the border, each cell followed by its one-pixel line.
    int grenze(int i) const { return Rand + i * Innen / m_seite; }
    int zelleBei(int pixel) const;
    void aktuelleZelleSetzen(int spalte, int zeile);
    const QStaticText &gesetzt(const QString &text);
    static void fokusRahmen(QPainter &maler, const QRect &zelle, const QColor &farbe);

    std::array<QString, FeldZellen> m_texte;
    std::function<bool(int, int)> m_modell;
    // Per cell whether the screen shows it highlighted (1) or plain (0);
    // -1 until it was first painted.
    std::array<qint8, FeldZellen> m_gezeigt;
    QHash<QString, QStaticText> m_gesetzt;
    // The current cell.
    int m_spalte = 0;
    int m_zeile = 0;
    int m_seite = GroessteSeite;
    static constexpr int Innen = GroessteSeite * (Zellgroesse + 1);
};
