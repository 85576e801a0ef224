// What a printed page of the menu shows and where: the puzzle page (heading,
// grid, terms three to a line), its answer key and the plain term list, as
// lines of fixed-pitch text placed in 0.1 mm. The window side only paints
// them.
#pragma once

#include "Feld.h"

#include "Malbefehl.h"
#include "Zeichen.h"

#include <QString>
#include <QDate>
#include <QList>

// Every position is in 0.1 mm from the top-left corner of the printable area,
// y growing downwards; a line's position names the top-left corner of its
// first character cell.
namespace Druck {
constexpr int Links = 100;        // 10 mm from the left edge
constexpr int Oben = 120;         // the heading's line, 12 mm from the top
constexpr int Zeilenabstand = 43; // one line every 4.3 mm
constexpr int Zellhoehe = 40;     // a character cell 4.0 mm high, leading included
constexpr int Begriffsbreite = 30; // a term on the puzzle page fills 30 characters
constexpr int Kastenstrich = 20;   // the line of a box on the answer key, 0.2 mm
}

// A piece of a printed line: `text` in Courier New from `spalte` characters
// right of (x, y), in bold when `fett`.
Malbefehl Zeilentext(QString text, int x, int y, bool fett = false, int spalte = 0,
                     quint32 farbe = Farbe::Schwarz);
// A box on the answer key, a character cell high, around `spalten`
// characters of the line at (x, y) from `spalte` on.
Malbefehl Zeilenkasten(int x, int y, int spalte, int spalten);

// "Gitterfinder - Muster-Lernsoftware - 2026": program, maker and the year.
QString RaetselUeberschrift(const QDate &datum);
// "Begriffe - Muster-Lernsoftware - 2026".
QString BegriffeUeberschrift(const QDate &datum);
// "Lösung - Gitterfinder - Muster-Lernsoftware - 2026".
QString LoesungsUeberschrift(const QDate &datum);

// The puzzle page: the bold heading on line 0, line n at y = 120 + 43 n; the
// N grid rows on lines 1 to N, every cell followed by a blank; a blank on
// lines N + 1 to N + 3; "Deine Suchbegriffe:" on N + 4; a blank on N + 5;
// from N + 6 on the terms in list order, three to a line, each filled with
// blanks to 30 characters. For 20 × 20: rows on 1 to 20, terms from 26 on.
// A smaller grid moves the terms up, so no gap is left under it.
// A line fits when its cell (y to y + 40) lies within `seitenHoehe`; the
// lines that do not fit go on further pages, from y = 120 on with the same
// pitch, so no term is lost. A page that holds everything is exactly the
// layout above.
QList<Malseite> RaetselSeiten(const Gitter &feld, const Suchwoerter &suchbegriffe,
                              const QDate &datum, int seitenHoehe);

// The answer key: the puzzle page with "Lösung - " before its heading, and
// in the grid the letters of the hidden terms (the cells of LoesungFinden)
// bold black, each in a box, the filler letters light grey. Each grid line
// is then made of pieces, runs of key and filler cells, placed by their
// first character, followed by the boxes of its key cells. Pages continue
// as the puzzle's do.
QList<Malseite> LoesungsSeiten(const Gitter &feld, const Suchwoerter &suchbegriffe,
                               const QDate &datum, int seitenHoehe);

// The term list: the bold heading, a free line, then one term per line, on
// as many pages as it takes.
QList<Malseite> BegriffeSeiten(const Suchwoerter &begriffe, const QDate &datum, int seitenHoehe);
