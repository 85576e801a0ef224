// The placements of a hide command: the terms one after another, each drawn
// and asked about, until the answer is "Yes to all"; then the rest packed
// together. And a whole puzzle made in one go, as the hide command makes it
// when the first placement is answered "Yes to all"; the worksheet's class
// set makes its further sheets with it.
#pragma once

#include "Feld.h"
#include "Loesungswort.h"
#include "Platzierung.h"

#include <QList>

class Zufall;
class Uhr;

// What became of one term of a hide command.
enum class Verbleib {
    versteckt,
    zuLang,    // it could not have been placed even in the empty grid
    keinPlatz, // it could have been, but the grid had no room left for it
    leer,      // its hidden form is empty: nothing to hide
};

// Hides `woerter` (hidden forms, in list order) in `raetsel.Feld`. Each term
// is hidden by WortVerstecken, with its draws and its question, as long as
// the remembered answer is not "Yes to all". Once it is, the terms not placed
// yet, those given up before included, are placed together by
// BegriffePacken around the terms already accepted, written into the grid,
// handed to `umgebung.aufnehmen` in list order, and the grid is shown once.
// An empty hidden form is skipped without a draw. The packer aims at as
// many free cells as `loesungswort` has letters. Returns what became of each
// term, in the order given.
QList<Verbleib> BegriffeVerstecken(Raetsel &raetsel, const Suchwoerter &woerter,
                                   Versteckumgebung &umgebung, const Suchwort &loesungswort = {});

struct GebautesRaetsel
{
    Gitter feld;                 // every cell a letter
    Suchwoerter versteckt; // the hidden forms that got a place, in the order given
    Loesungswort loesungswort;   // in the cells left over; empty when the puzzle has none
};

// Hides `woerter` (hidden forms, in list order) in an empty `seite` × `seite`
// grid along the lines `richtungen` allows, as BegriffeVerstecken does when
// the first question is answered "Yes to all", then writes `loesungswort`
// into the empty cells where it can stand, and fills the rest. An empty
// hidden form is skipped, as the hide command skips it.
GebautesRaetsel RaetselBauen(int seite, Richtungen richtungen, const Suchwoerter &woerter,
                             Zufall &zufall, Uhr &uhr, const Loesungswort &loesungswort = {});

// The narrowest directions that hold every place where the hidden forms
// `woerter` stand in `feld`: "leicht" when each term reads somewhere left to
// right or top to bottom, "mittel" when each reads somewhere along one of
// its four lines, else "schwer". A term that does not stand in the grid
// asks for nothing.
Richtungen EngsteRichtungen(const Gitter &feld, const Suchwoerter &woerter);
