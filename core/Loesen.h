// Solving a puzzle on screen: to which of the eight lines a pointer snaps
// from the cell where a selection began, which hidden term the cells of a
// selection read, where a tip points, and how the solving time is written.
// The solving window asks these rules and only paints.
#pragma once

#include "Feld.h"

#include <QList>
#include <QString>
#include <optional>

struct Zelle
{
    int spalte = 0;
    int zeile = 0;

    bool operator==(const Zelle &o) const { return spalte == o.spalte && zeile == o.zeile; }
    bool operator!=(const Zelle &o) const { return !(*this == o); }
};

// The cells from `anfang` to `ende`, both included, along one of the eight
// directions of Richtungsschritt; a single cell when both are the same.
struct Strecke
{
    Zelle anfang;
    Zelle ende;

    bool operator==(const Strecke &o) const { return anfang == o.anfang && ende == o.ende; }
    // The same cells, whichever end comes first.
    bool gleicheZellen(const Strecke &o) const
    {
        return *this == o || (anfang == o.ende && ende == o.anfang);
    }
};

// The direction (1 ... 8 of Richtungsschritt) that leads from `von` to
// `nach`; 0 when both are the same cell, -1 when `nach` lies on none of the
// eight lines through `von`.
int richtungVon(Zelle von, Zelle nach);

// The cell where a selection begun at `anfang` ends while the pointer stands
// at (x, y), measured in cells from the top-left corner of the grid: cell
// (c, r) covers c <= x < c + 1 and r <= y < r + 1. The pointer's direction
// from the middle of the start cell snaps to the nearest of the eight
// directions, its distance along that line to the nearest cell, and the line
// stops at the edge of the `seite` × `seite` grid. Within half a cell of the
// middle, the start cell itself.
Zelle einrasten(int seite, Zelle anfang, double x, double y);

// The letters of the cells from the start to the end of `auswahl`; empty when
// the two ends lie on no common line or outside the grid.
Suchwort gelesen(const Gitter &feld, const Strecke &auswahl);

// Which term of `begriffe` the selection finds: the first one, in list order,
// that the cells read forwards, else the first that they read backwards,
// among the terms not found yet (`funde[i]` empty). Nothing is found at cells
// where a term has been found already, whichever way it was read, so a place
// counts once. -1 when the selection finds nothing.
int gefundenerBegriff(const Gitter &feld, const Strecke &auswahl, const Suchwoerter &begriffe,
                      const QList<std::optional<Strecke>> &funde);

// Which terms of `begriffe` can be found, in list order. A term that stands
// nowhere in the grid cannot. Nor can the copies of a term beyond the number
// of its places, where a term and its reverse share the places, since both
// read the same cells: the first copies in the list are the ones counted.
// One pass over the grid's readings and at most one look-up per term, so a list of a
// million terms takes a moment.
QList<bool> findbareBegriffe(const Gitter &feld, const Suchwoerter &begriffe);

// Where a tip points: a term not found yet, and the cell of its first letter
// at the first place where it stands (in the scan order of the highlight)
// that is not a found place. The terms are tried from index `ab` on, round
// the end of the list; none when every term is found or stands nowhere else.
// Terms marked false in `findbar` are passed over without a search; an
// empty `findbar` passes over none.
struct Tipp
{
    int begriff = -1;
    Zelle zelle;
};
std::optional<Tipp> tippFinden(const Gitter &feld, const Suchwoerter &begriffe,
                               const QList<std::optional<Strecke>> &funde, int ab,
                               const QList<bool> &findbar = {});

// Seconds between two readings of a clock that gives the time of day (Uhr):
// a later reading below the earlier one has passed midnight.
double sekundenSeit(double frueher, double jetzt);

// A solving time as the clock shows it: "0:00", "3:41", "59:59",
// "1:00:00" from an hour on. Parts of a second are cut off.
QString zeitText(double sekunden);
