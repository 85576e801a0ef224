// The N × N letter grid of a puzzle, its sizes, the directions a term can
// run in, the working state of a puzzle being made, and the rules for
// filling the grid, writing letters into its free cells and drawing it.
#pragma once

#include "Zeichen.h"

#include <QList>
#include <QtGlobal>
#include <algorithm>
#include <array>

class Zufall;

// The side of the largest grid, and of the one the program makes unless the
// teacher chose a smaller side; the storage of every grid has room for its
// cells.
constexpr int GroessteSeite = 20;
constexpr int FeldZellen = GroessteSeite * GroessteSeite;
constexpr Zeichen LeereZelle = u'.';

// The sides a puzzle can have, smallest first.
constexpr std::array<int, 5> Feldseiten = {8, 10, 12, 15, 20};
bool istFeldseite(int seite);

// Which lines a term may be hidden along.
enum class Richtungen {
    leicht, // left to right, top to bottom
    mittel, // also down-right and up-right: every term reads forwards
    schwer, // all eight directions, forwards and backwards
};
// The name the menu and the worksheet dialog give the directions.
inline const char *richtungsName(Richtungen r)
{
    return r == Richtungen::leicht ? "leicht" : r == Richtungen::mittel ? "mittel" : "schwer";
}

// One step along a line: the change of column and of row.
struct Schritt
{
    int spalte;
    int zeile;
};

// The eight directions, numbered 1 ... 8 (index 0 unused), rows counted
// downwards. The search tries them in this order; the placement lays a term
// along one of the first four, forwards or reversed, which gives the other
// four readings.
inline constexpr Schritt Richtungsschritt[9] = {
    {0, 0},   // unused
    {-1, 1},  // 1 down-left (reversed: up-right)
    {0, 1},   // 2 top to bottom
    {1, 1},   // 3 down-right
    {1, 0},   // 4 left to right
    {1, -1},  // 5 up-right
    {0, -1},  // 6 bottom to top
    {-1, -1}, // 7 up-left
    {-1, 0},  // 8 right to left
};

// N × N cells of one character each, N one of `Feldseiten`, stored column
// by column: cell (column, row) is number column × N + row. The storage is a
// fixed block of 400 cells whatever N is, so copying and clearing never
// allocate; the cells past N × N mean nothing. A fresh grid is 20 × 20 and
// holds code 0 in every cell until it is cleared for the first time.
//
// Beside each cell a mark: the highlight sets it on every cell of an
// occurrence, so a letter without a lower-case form (a digit, Hebrew, ß)
// shows it as well as one with.
struct Gitter
{
    std::array<Zeichen, FeldZellen> zellen{};
    std::array<bool, FeldZellen> marken{};

    Zeichen &operator()(int spalte, int zeile) { return zellen[spalte * m_seite + zeile]; }
    Zeichen operator()(int spalte, int zeile) const { return zellen[spalte * m_seite + zeile]; }
    bool markiert(int spalte, int zeile) const { return marken[spalte * m_seite + zeile]; }
    void markieren(int spalte, int zeile) { marken[spalte * m_seite + zeile] = true; }
    // Cells per side: rows and columns alike.
    int seite() const { return m_seite; }
    int zellenzahl() const { return m_seite * m_seite; }
    bool imFeld(int spalte, int zeile) const
    {
        return spalte >= 0 && spalte < m_seite && zeile >= 0 && zeile < m_seite;
    }
    // The same side and the same characters in the cells of that side; the
    // marks of a highlight do not count.
    bool operator==(const Gitter &o) const
    {
        return m_seite == o.m_seite
            && std::equal(zellen.begin(), zellen.begin() + zellenzahl(), o.zellen.begin());
    }
    bool operator!=(const Gitter &o) const { return !(*this == o); }

    // Every cell becomes ".", unmarked.
    void leeren()
    {
        std::fill(zellen.begin(), zellen.begin() + zellenzahl(), LeereZelle);
        marken.fill(false);
    }

    // Makes the grid `seite` × `seite`. A cell that lies in the old and the
    // new grid keeps its character and mark at its column and row; every
    // other cell of the new grid is ".", unmarked.
    void seiteSetzen(int seite);

private:
    int m_seite = GroessteSeite;
};

// A puzzle being made or shown: the grid, its snapshot for undoing a
// tentative change, the remembered answer to the placement question, and the
// lines the terms may be hidden along. The document holds the one the main
// window shows, whose `richtungen` are those the next hide command uses.
struct Raetsel
{
    Gitter Feld;
    Gitter FeldKopie;
    quint16 Antwort = 0; // a Dialogcode
    Richtungen richtungen = Richtungen::schwer;

    void sichern() { FeldKopie = Feld; }
    void zuruecksetzen() { Feld = FeldKopie; }
};

// The letters a filler cell is drawn from, so that no letter in the grid can
// belong to a term alone: first the basic alphabet of every script the
// hidden terms write in (Latin A to Z, Greek Α to Ω, Russian А to Я, in this
// order), then every other letter or digit the terms hold, apart from those
// drawn highlighted (istHervorgehoben): Ä, Ö, Ü first, then those of
// Windows-1252 in its byte order, then the rest in Unicode's order. Terms
// without a letter of those three scripts and without any other letter
// (digits alone, or no terms) take A to Z as their basic alphabet.
Suchwort Fuellalphabet(const Suchwoerter &suchbegriffe);

// Gives every empty cell a random letter of the fill alphabet of
// `suchbegriffe`, drawn by Random(k) for its k letters, cell by cell in
// column-then-row order; no call is made for a cell that is not ".". Without
// `suchbegriffe`, or with terms in A to Z alone, each empty cell takes one
// Random(26) as long as no forbidden word is at stake.
//
// A filler letter must not make a term of `suchbegriffe` stand once more, nor
// complete a rude word of `Schimpfwoerter` (Wortwache.h), in any of the eight
// directions: a letter that would complete one through its cell is drawn
// again, up to `FuellZuege` draws for the cell in all. When every one of
// those draws would complete one, the letters after the last one drawn are
// tried in the order of the alphabet (its last letter followed by its first)
// and the first that completes none is taken; when none is free (one-letter
// terms of every letter), the last letter drawn stays. Occurrences made by
// the terms' own letters are left.
//
// With `Fuellung::wieBegriffe` each draw is one Random(w) over the summed
// weights w of the alphabet's letters instead, a letter's weight being
// 4 k × its count in `suchbegriffe` plus the count T of all their letters
// (k letters in the alphabet): four fifths of the fill follow the terms'
// letters, one fifth is spread evenly over the whole alphabet, so that every
// letter of the alphabet still turns up and a letter that is rare in the
// terms stays rare in the fill. The guards and the order of the cells are
// the same. Terms without a letter of the alphabet fill evenly.
enum class Fuellung {
    gleich,      // every letter of the fill alphabet as often as the others
    wieBegriffe, // each as often as it stands in the hidden terms, mixed with the even draw
};
void FeldAuffuellen(Gitter &feld, Zufall &zufall, const Suchwoerter &suchbegriffe = {},
                    Fuellung fuellung = Fuellung::gleich);
constexpr int FuellZuege = 26;

// The weights of the draw by frequency, one per letter of `alphabet`, as
// FeldAuffuellen uses them; empty when the draw is even.
QList<qint64> Fuellgewichte(const Suchwort &alphabet, const Suchwoerter &suchbegriffe, Fuellung fuellung);

// Writes `buchstaben` into the first empty cells in reading order: row by
// row from the top, each row from left to right. A letter that would make a
// term of `suchbegriffe` stand once more cannot be drawn again as a filler
// letter can, so then nothing is written and false returned; false too, with
// nothing written, when there are fewer empty cells than letters.
bool InLesefolgeEinschreiben(Gitter &feld, const Suchwort &buchstaben, const Suchwoerter &suchbegriffe);

// How many cells hold ".".
int FreieZellen(const Gitter &feld);

// How a cell is drawn follows from its model character and its mark: a
// marked cell, and one holding one of the 30 lower-case letters a-z, ä, ö,
// ü, ß, is yellow on blue, everything else black on white.
struct ZellFarben
{
    quint32 schrift; // 0xRRGGBB
    quint32 grund;
};
bool istHervorgehoben(Zeichen zelle, bool markiert = false);
ZellFarben zellFarben(Zeichen zelle, bool markiert = false);
