// Finding a hidden term: every occurrence in eight directions is marked in
// the grid: its cells take the lower-case form of their letters and the mark
// of the highlight. The answer key is made of
// the same scan.
#pragma once

#include "Feld.h"

#include <QList>
#include <array>
#include <functional>

// Scans start cells column by column and, at a cell holding the first letter,
// tries the eight directions of Richtungsschritt in order. Each match is
// marked at once and followed by `neuZeichnen`, so later comparisons see the
// marks already made. Returns the number of occurrences marked; an empty
// term, or one longer than the side, is found nowhere.
int VorkommenMarkieren(Gitter &feld, const Suchwort &wort, const std::function<void()> &neuZeichnen);

// One place where a term stands: the cell of its first letter, the direction
// (1 ... 8 of Richtungsschritt) and the number of letters.
struct Vorkommen
{
    int spalte = 0;
    int zeile = 0;
    int richtung = 0;
    int laenge = 0;

    bool operator==(const Vorkommen &o) const
    {
        return spalte == o.spalte && zeile == o.zeile && richtung == o.richtung && laenge == o.laenge;
    }
};

// The places the highlight shows for `wort`, in scan order; the grid is not
// changed.
QList<Vorkommen> VorkommenFinden(const Gitter &feld, const Suchwort &wort);

// Every place where `wort` stands, in the same order, also those that share a
// cell with a place found before; the highlight leaves these out, since its
// marks already cover the shared cell. This is the count for "how often does
// the term stand", e.g. CHIRAC once on its own and once inside CHIRACS on the
// same line.
QList<Vorkommen> AlleVorkommen(const Gitter &feld, const Suchwort &wort);

// The answer key: every cell that the highlight of any one of the terms
// shows. Each term is looked for in the unmarked grid, so a term inside
// another (ANN in ANNA) is found as well.
struct Loesung
{
    std::array<bool, FeldZellen> zellen{}; // column by column, as in Gitter
    int seite = GroessteSeite;                  // of the grid it was found in

    bool operator()(int spalte, int zeile) const { return zellen[size_t(spalte * seite + zeile)]; }
    int anzahl() const;
};
Loesung LoesungFinden(const Gitter &feld, const Suchwoerter &begriffe);
