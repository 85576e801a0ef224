// "&Größe" > "passend": the grid side chosen at hide time, the smallest of
// `Feldseiten` in which the packer places every term at the chosen level,
// and where a Lösungswort is set, one in which it comes out exactly.
#pragma once

#include "Feld.h"

class Zufall;
class Uhr;

// How often the packer is tried at each side; a side is taken only when
// every trial places every term. The work is bounded: at most this many
// packings for each of the five sides, and none more at a side once one
// left a term out.
constexpr int GroessenVersuche = 2;

struct Groessenwahl
{
    int seite = GroessteSeite;
    // The trials at that side placed every term; false when even 20 × 20's did not.
    bool allePassen = false;
    // A trial at that side left room for the Lösungswort's letters, and none
    // of them made a term stand twice.
    bool loesungswortPasst = false;
    // ... and the free cells were exactly its letters.
    bool loesungswortGenau = false;
};

// The side for `woerter` (hidden forms; empty ones are not counted) along
// the lines `richtungen` allows: the smallest side at which each of
// `GroessenVersuche` trial packings places every term and, in one of them,
// the Lösungswort `loesungswort` (its letters; empty for none) comes out
// exactly; failing that, the smallest at which the trials place every term
// and one leaves room for the Lösungswort; failing that, the smallest at
// which they place every term; failing that, 20 × 20. The trials pack into
// empty grids as "A&lle Ja" at the first question does, drawing from a
// generator of their own seeded by one Random(2^30) of `zufall`, so one seed
// gives one side and the draws of the hide that follows are those of any
// hide.
Groessenwahl PassendeGroesse(const Suchwoerter &woerter, Richtungen richtungen, const Suchwort &loesungswort,
                             Zufall &zufall, Uhr &uhr);

// Whether a trial packing of `woerter` into an empty grid of `seite` places
// every term, and whether the Lösungswort then comes out exactly. The one
// question PassendeGroesse asks at each side.
struct Probepackung
{
    int frei = 0; // the cells no term covers
    bool allePassen = false;
    bool loesungswortPasst = false;
    bool loesungswortGenau = false;
};
Probepackung ProbePacken(const Suchwoerter &woerter, int seite, Richtungen richtungen,
                         const Suchwort &loesungswort, Zufall &zufall, Uhr &uhr);
