// The pages the program prints and pictures, as lists of draw commands: the
// printouts of the menu (Drucklayout.h) and the worksheet with its key, the
// class set and the grid's picture (Arbeitsblatt.h). The window side paints
// them with one function on the printer, a PDF, the preview, a PNG or an
// SVG alike.
#pragma once

#include <QList>
#include <QString>

// The colours of every page, 0xRRGGBB.
namespace Farbe {
constexpr quint32 Schwarz = 0x000000;
constexpr quint32 Hellgrau = 0xB0B0B0;      // the filler letters of an answer key
constexpr quint32 Loesungsgrund = 0xFFE9A8; // the key's cells of the Lösungswort
constexpr quint32 Wortbank = 0xDCEBFA;      // the ground of a term list in colour
}

// One thing drawn on a page. Positions in 0.1 mm from the top-left corner of
// the printable area (of a picture: of the picture), y downwards.
struct Malbefehl
{
    enum class Art {
        Text,    // `text` in the font `schrift`
        Rahmen,  // the outline of the box, a line `strich` wide
        Ring,    // an outline with round ends, `radius` around the line from
                 // (x, y) to (x2, y2)
        Flaeche, // the box filled with `farbe`, no outline
    };
    // The font of a text, and with it how the text stands in its place.
    enum class Schrift {
        // Arial at `groesse`: in the box, its capitals centred in the box's
        // height, placed along it by `ausrichtung`.
        Arial,
        // Courier New with a character cell 4 mm high, as the menu's
        // printouts have it: the top-left corner of the first cell at the
        // box's top-left corner. The font has a fixed pitch, so the layout
        // counts places within a line in its characters (`spalte`,
        // `spalten`).
        CourierNew,
        // The worksheet's other faces, set as Arial is: Andika, made for
        // beginning readers; OpenDyslexic, made for readers with dyslexia;
        // and the playful "Kids" font (Comic Neue).
        Andika,
        OpenDyslexic,
        Kids,
    };
    enum class Ausrichtung { Links, Mitte, Rechts };

    Art art = Art::Text;
    Schrift schrift = Schrift::Arial;
    // The box: it begins `spalte` characters of Courier New right of x and
    // is `spalten` such characters wider than `breite`.
    int x = 0;
    int y = 0;
    int breite = 0;
    int hoehe = 0;
    int spalte = 0;
    int spalten = 0;
    int x2 = 0;
    int y2 = 0;
    int radius = 0;
    QString text;
    int groesse = 0; // of Arial, in 0.1 pt
    // A text of the worksheet's faces may take this many lines of the box,
    // each `hoehe` / `zeilen` high: it is broken between words, from the
    // first line down.
    int zeilen = 1;
    bool fett = false;
    Ausrichtung ausrichtung = Ausrichtung::Links;
    quint32 farbe = Farbe::Schwarz; // of the text, the line or the fill
    int strich = 0;                 // line width in 0.01 mm

    bool operator==(const Malbefehl &o) const
    {
        return art == o.art && schrift == o.schrift && x == o.x && y == o.y && breite == o.breite
            && hoehe == o.hoehe && spalte == o.spalte && spalten == o.spalten && x2 == o.x2 && y2 == o.y2
            && radius == o.radius && text == o.text && groesse == o.groesse && zeilen == o.zeilen && fett == o.fett
            && ausrichtung == o.ausrichtung && farbe == o.farbe && strich == o.strich;
    }
    bool operator!=(const Malbefehl &o) const { return !(*this == o); }
};

using Malseite = QList<Malbefehl>;
