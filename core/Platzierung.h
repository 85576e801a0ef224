// Hiding one term in the grid: random draws of direction and start cell, a
// position search with a time budget, and the confirm-or-retry loop.
#pragma once

#include "Dialogcode.h"
#include "Feld.h"

#include <QList>
#include <functional>
#include <optional>

class Zufall;
class Uhr;

// Seconds a position search may take before the term is given up.
constexpr double Suchbudget = 0.1;

// One candidate placement: where the first letter of `text` goes and which way.
struct Platz
{
    int richtung = 0; // 1 ... 4 of Richtungsschritt
    bool rueckwaerts = false;
    int spalte = 0;
    int zeile = 0;
    Suchwort text; // the term, reversed when `rueckwaerts`
};

// One random draw of L letters in an N × N grid. First the line: Random(8)
// when every direction is allowed (0 ... 3 the directions 1 ... 4 forwards,
// 4 ... 7 backwards); otherwise Random(k) picks one of the k allowed pairs,
// taken in that same order ("leicht": top to bottom, left to right;
// "mittel": top to bottom, down-right, left to right, up-right). Then one
// Random for the start column and one for the start row. On 20 × 20 each is
// in the range N - 1 - L or N - 1 as the direction has it (the table in
// Platzierung.cpp), and a term of N or more letters fails right after the
// line. On a smaller grid the two ranges hold exactly the start cells from
// which the term lies inside the grid (N - L + 1 along the line, N across
// it), and only a term of more than N letters fails after the line. Returns
// the placement when it lies inside the grid and agrees with every cell it
// crosses.
std::optional<Platz> Ziehung(const Gitter &feld, const Suchwort &wort, Zufall &zufall,
                             Richtungen richtungen = Richtungen::schwer);

// Whether any draw could fit the grid as it stands: every allowed direction
// and orientation with every start cell the draws can give, through the same
// bounds and conflict tests. Makes no Random call.
bool PlatzVorhanden(const Gitter &feld, const Suchwort &wort,
                    Richtungen richtungen = Richtungen::schwer);

// Whether the draws could place the term in an empty grid of that side.
bool PasstInLeeresFeld(const Suchwort &wort, int seite, Richtungen richtungen);

// One line a term may be laid along: a direction 1 ... 4 of
// Richtungsschritt, forwards or reversed.
struct Linie
{
    int richtung;
    bool rueckwaerts;
};
// The lines `richtungen` allows, in the order a restricted draw picks them.
QList<Linie> ErlaubteLinien(Richtungen richtungen);

// Draws until one fits, or until a reading of the clock after a failed draw
// shows more than `Suchbudget` seconds gone. The clock is read after each of
// the first eight failed draws, then after every 1024th. After 32 failed
// draws the search gives up at once when `PlatzVorhanden` finds that no draw
// can fit; that check makes no Random call, so a search that finds a place
// draws exactly what it would draw without it. A search that crosses
// midnight still ends on time.
std::optional<Platz> Positionssuche(const Gitter &feld, const Suchwort &wort, Zufall &zufall, Uhr &uhr,
                                    Richtungen richtungen = Richtungen::schwer);

// Writes the text of a placement into the grid.
void Einschreiben(Gitter &feld, const Platz &platz);

// What hiding a term needs from the window around it.
struct Versteckumgebung
{
    Zufall &zufall;
    Uhr &uhr;
    // Asks "Zufrieden mit <term>?" and returns the Dialogcode of the answer.
    std::function<int(const Suchwort &wort)> frage;
    // Shows the grid as it now stands.
    std::function<void()> anzeigen;
    // Adds an accepted term to the list of hidden terms.
    std::function<void(const Suchwort &wort)> aufnehmen;
};

// Hides `wort` in `raetsel.Feld` along the lines `raetsel.richtungen`
// allows, asking about every placement unless the remembered answer is "Yes
// to all", and searching again after a "No". A closed question counts as
// Yes. Returns whether the term was placed; a term without room leaves grid,
// list and display as they were.
bool WortVerstecken(Raetsel &raetsel, const Suchwort &wort, Versteckumgebung &umgebung);

// The question shown for every tentative placement.
QString Zufriedenfrage(const Suchwort &wort);
