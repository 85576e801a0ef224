// Placing the rest of a hide command's terms together, once no placement is
// asked about any more: instead of one random draw after another, which
// leaves out the last terms of a long list once the grid fills up, the terms
// are packed, longest first, each where it shares the most letters with the
// grid.
#pragma once

#include "Feld.h"
#include "Platzierung.h"

#include <QList>
#include <optional>

class Zufall;
class Uhr;

// While terms that fit an empty grid are still left out, the packer starts
// another round with those terms first, until a round places them all, or
// `PackRunden` rounds are made, or a reading of the clock after a round shows
// more than `Packzeit` seconds gone.
constexpr double Packzeit = 0.012;
constexpr int PackRunden = 40;

// Places for `woerter` in `feld` along the lines `richtungen` allows: one
// entry per term, in their order, empty for a term that found none. A round
// takes the terms longest first (equal lengths in random order) and puts
// each where it shares the most letters with the grid as it stands: among
// the lines that offer that many, one at random, each line with the same
// chance, and on it one of the equally good start cells at random. Every
// start cell from which a term lies inside the grid counts, so a term of N
// letters fits an empty N × N grid. A place crosses only empty cells and
// cells holding the same letter, and takes at least one cell that is still
// empty, so no term lies exactly on another. The places of the round that
// placed the most are returned; `feld` is not changed.
QList<std::optional<Platz>> BegriffePacken(const Gitter &feld, Richtungen richtungen,
                                           const Suchwoerter &woerter, Zufall &zufall, Uhr &uhr);

// Whether packing places the term in an empty grid of that side: it has 1 to
// N letters.
bool PacktInLeeresFeld(const Suchwort &wort, int seite);
