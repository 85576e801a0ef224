// Placing the rest of a hide command's terms together, once no placement is
// asked about any more: instead of one random draw after another, which
// leaves out the last terms of a long list once the grid fills up, the terms
// are packed, longest first. While the grid has room they are spread over it,
// so that pupils find terms everywhere; where the list needs the room, they
// share letters.
#pragma once

#include "Feld.h"
#include "Platzierung.h"

#include <QList>

#include <algorithm>
#include <array>
#include <optional>

class Zufall;
class Uhr;

// The packer's effort is a fixed amount of work, so that one seed gives one
// puzzle on any machine, however busy: at most `PackRunden` rounds, and no
// further round once the rounds made have tried `PackArbeit` start cells in
// all (a long list on a large grid tries some 200,000 a round). The first
// `StreuRunden` lay the terms out for spread, the others share as many
// letters as they can. Only a clock reading of more than
// `PackzeitHoechstens` seconds after a round, which no ordinary list comes
// near, ends the rounds early.
constexpr int PackRunden = 60;
constexpr long PackArbeit = 5'000'000;
constexpr int StreuRunden = 2;
constexpr double PackzeitHoechstens = 2.0;
// A list that does not fit in full, or a Lösungswort whose free cells the
// rounds missed, gets a search after the rounds of this many start cells
// more (see BegriffePacken): with the rounds, some 60 ms of processor time
// a hide on the bench's over-full lists.
constexpr long SuchArbeit = 8'000'000;
// For a list that does not fit, the search's two ways take turns this many
// times each.
constexpr int SuchWechsel = 4;
// Rounds that place every term but miss the Lösungswort's free cells give
// way to a search of its own after this many. It may try this many times
// the search's start cells, since its steps are cheap and a Lösungswort
// that leaves hardly a letter shared takes many (60 nouns on 20 × 20 with
// 20 letters: 408 letters in 400 cells, 28 of them shared). It ends
// sooner once it has not come closer for `AufgehenOhneFortschrittMal` times
// the search's start cells, which a Lösungswort too long to come out soon
// reaches.
constexpr int LoesungswortRunden = 8;
constexpr long LoesungswortSucheMal = 6;
constexpr long AufgehenOhneFortschrittMal = 2;

// How much the packer may do; the bench gives its reference search more.
struct Packaufwand
{
    int runden = PackRunden;
    long arbeit = PackArbeit;
    long suche = SuchArbeit;
};

// The grid split into 4 × 4 blocks of near-equal size (5 × 5 cells on
// 20 × 20, 2 × 2 on 8 × 8): column or row c lies in block strip c × 4 / N.
constexpr int Blockstreifen = 4;
inline int blockstreifen(int c, int seite) { return c * Blockstreifen / seite; }

// How evenly the letters of the terms cover the grid: the blocks of the
// 4 × 4 split and the rows and columns that hold none of them.
struct Streuung
{
    int leereBloecke = 0;
    int leereLinien = 0; // rows and columns

    bool operator<(const Streuung &o) const
    {
        return leereBloecke != o.leereBloecke ? leereBloecke < o.leereBloecke : leereLinien < o.leereLinien;
    }
};
// `belegt` tells for each cell (column by column, as in Gitter) whether a term
// covers it.
template <typename Belegt>
Streuung StreuungMessen(int seite, Belegt belegt)
{
    std::array<bool, Blockstreifen * Blockstreifen> block{};
    std::array<bool, GroessteSeite> spalte{};
    std::array<bool, GroessteSeite> zeile{};
    for (int c = 0; c < seite; ++c)
        for (int r = 0; r < seite; ++r)
            if (belegt(c, r)) {
                block[size_t(blockstreifen(c, seite) * Blockstreifen + blockstreifen(r, seite))] = true;
                spalte[size_t(c)] = true;
                zeile[size_t(r)] = true;
            }
    Streuung s;
    s.leereBloecke = int(std::count(block.begin(), block.end(), false));
    s.leereLinien = int(std::count(spalte.begin(), spalte.begin() + seite, false)
                        + std::count(zeile.begin(), zeile.begin() + seite, false));
    return s;
}

// Places for `woerter` in `feld` along the lines `richtungen` allows: one
// entry per term, in their order, empty for a term that found none. `imFeld`
// are the terms already standing in `feld`.
//
// A round takes the terms longest first (those left out by earlier rounds
// before all others, equal lengths in random order) and gives each the best
// place in the grid as it stands. A spreading round rates a place by the
// blocks and the rows and columns without a term letter that it reaches,
// then by the letters it shares; a sharing round by the shared letters
// alone. Among the best places, one line at random, each line with the same
// chance, so that short lines (the diagonals near a corner) are taken as
// often as long ones; on it, one of its best start cells at random. Every
// start cell from which a term lies inside the grid counts, so a term of N
// letters fits an empty N × N grid.
//
// A place crosses only empty cells and cells holding the same letter, and
// takes at least one cell that is still empty, so no term lies exactly on
// another. It makes no term of `woerter` or `imFeld` stand a second time in
// any of the eight directions, apart from a term lying inside a longer one;
// a term that stands in `feld` more often than `imFeld` lists it gets no
// place. The round that placed the most wins, and of those the one that
// leaves the fewest blocks, then rows and columns, empty; `feld` is not
// changed.
//
// A list that the rounds do not place in full goes on to a search of
// `aufwand.suche` start cells more, in which ejection chains and ruin and
// recreate take turns, `SuchWechsel` times each. An ejection chain's step
// takes a term still out and looks at all its places: it goes to the best
// one that crosses no different letter, or else to one at random for which
// exactly one placed term makes way, as many terms as before; the term that
// made way then takes a free place anywhere, and every term still out one
// through the cells it left, where there are such. A term just put in
// stays for a few steps, and no step leaves the diagonals further short of
// their share. Ruin and recreate counts its start cells as the rounds
// count them, and each step as many as the grid has cells, twice, for
// rebuilding it. Each of its steps takes out one or two placed terms at
// random, or
// one time in four the terms that cross a random square of 2 × 2 to 5 × 5
// cells (a term whose letters the others all share stays), and places the
// terms left out again, longest or, three times in four, shortest first,
// sharing as many letters as they can, only where their places reach into
// what was cleared; a step is kept when it places as many terms, is no
// further from the Lösungswort's free cells and has no more diagonals
// short. Where the level
// has diagonals, a sharing place goes on one before an equally sharing row
// or column while fewer than 35 % of the placed terms are diagonal; of two
// packings with as many terms, the one closer to that share wins.
//
// With the letters of a Lösungswort, the packer aims at exactly as many free
// cells as it has letters: after each round it moves placed terms, one at a
// time, to places that share more or fewer letters (or as many, to wander
// on), and it goes on with its rounds until one comes out exact with the
// Lösungswort's letters able to take the free cells in reading order
// without making a term stand a second time. After `LoesungswortRunden`
// rounds that place every term but miss, and with at least as many letters
// as the terms would leave free sharing none, a search of its own takes
// over, for `LoesungswortSucheMal` × `aufwand.suche` start cells: ruin and
// recreate, each step taking out one to three terms at random or those
// crossing a random square of 3 × 3 to 6 × 6 cells (at most 8), and
// putting them back in, the last where the free cells come closest, the
// others sharing as many letters as they can while the free cells would
// otherwise be too few, else as few; a step is kept when it comes no
// further off (one in five also up to two cells further), else undone,
// and the search ends early once it has not come closer for
// `AufgehenOhneFortschrittMal` × `aufwand.suche` start cells. For a list
// that does not fit, the search above shares as few letters as it can
// while the terms still out would leave more cells free than the
// Lösungswort needs, else as many, and it moves terms one by one once the
// free cells are near. Of the packings that placed the most, the one
// closest to the Lösungswort's free cells wins, any that leaves room for
// it before one that does not. No term is left out for the Lösungswort's
// sake.
QList<std::optional<Platz>> BegriffePacken(const Gitter &feld, Richtungen richtungen,
                                           const Suchwoerter &woerter, Zufall &zufall, Uhr &uhr,
                                           const Suchwoerter &imFeld = {},
                                           const Suchwort &loesungswort = {},
                                           const Packaufwand &aufwand = {});

// Whether packing places the term in an empty grid of that side: it has 1 to
// N letters.
bool PacktInLeeresFeld(const Suchwort &wort, int seite);
