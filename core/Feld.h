// The N × N letter grid of a puzzle, its sizes, the directions a term can
// run in, and the rules for filling and drawing the grid.
#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <algorithm>
#include <array>

class Zufall;

// The largest grid, and the one the program makes unless the teacher chose a
// smaller side; the storage always has room for it.
constexpr int FeldSeite = 20;
constexpr int FeldZellen = FeldSeite * FeldSeite;
constexpr char LeereZelle = '.';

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

// N × N single-byte cells, N one of `Feldseiten`, stored column by column:
// cell (column, row) is byte column × N + row. The storage is a fixed block
// of 400 bytes whatever N is, so copying and clearing never allocate; the
// bytes past N × N mean nothing. A fresh grid is 20 × 20 and holds code 0 in
// every cell until it is cleared for the first time.
struct Gitter
{
    std::array<char, FeldZellen> zellen{};

    char &operator()(int spalte, int zeile) { return zellen[spalte * m_seite + zeile]; }
    char operator()(int spalte, int zeile) const { return zellen[spalte * m_seite + zeile]; }
    // Cells per side: rows and columns alike.
    int seite() const { return m_seite; }
    int zellenzahl() const { return m_seite * m_seite; }
    bool imFeld(int spalte, int zeile) const
    {
        return spalte >= 0 && spalte < m_seite && zeile >= 0 && zeile < m_seite;
    }
    // The same side and the same bytes in the cells of that side.
    bool operator==(const Gitter &o) const
    {
        return m_seite == o.m_seite
            && std::equal(zellen.begin(), zellen.begin() + zellenzahl(), o.zellen.begin());
    }
    bool operator!=(const Gitter &o) const { return !(*this == o); }

    // Every cell becomes ".".
    void leeren() { std::fill(zellen.begin(), zellen.begin() + zellenzahl(), LeereZelle); }

    // Makes the grid `seite` × `seite`. A cell that lies in the old and the
    // new grid keeps its byte at its column and row; every other cell of the
    // new grid is ".".
    void seiteSetzen(int seite);

private:
    int m_seite = FeldSeite;
};

// The puzzle state the main window owns: the grid, its snapshot for undoing a
// tentative change, the remembered answer to the placement question, and the
// lines the next hide command may use.
struct Raetsel
{
    Gitter Feld;
    Gitter FeldKopie;
    quint16 Antwort = 0; // a Dialogcode
    Richtungen richtungen = Richtungen::schwer;

    void sichern() { FeldKopie = Feld; }
    void zuruecksetzen() { Feld = FeldKopie; }
};

// The letters a filler cell is drawn from: A to Z, then every other letter
// or digit that the hidden terms hold (Ä, Ö, Ü first, then the rest in byte
// order), so that no letter in the grid can belong to a term alone. Without
// such letters it is A to Z.
QByteArray Fuellalphabet(const QList<QByteArray> &suchbegriffe);

// Gives every empty cell a random letter of the fill alphabet of
// `suchbegriffe`, drawn by Random(26 + k) for its k letters beyond A to Z,
// cell by cell in column-then-row order; no call is made for a cell that is
// not ".". Without `suchbegriffe` each empty cell takes one Random(26) as
// long as no forbidden word is at stake.
//
// A filler letter must not make a term of `suchbegriffe` stand once more, nor
// complete a rude word of `Schimpfwoerter` (Wortwache.h), in any of the eight
// directions: a letter that would complete one through its cell is drawn
// again, up to `FuellZuege` draws for the cell in all. When every one of
// those draws would complete one, the letters after the last one drawn are
// tried in the order of the alphabet (its last letter followed by A) and the
// first that completes none is taken; when none is free (one-letter terms of
// every letter), the last letter drawn stays. Occurrences made by the terms'
// own letters are left.
void FeldAuffuellen(Gitter &feld, Zufall &zufall, const QList<QByteArray> &suchbegriffe = {});
constexpr int FuellZuege = 26;

// Writes `buchstaben` into the first empty cells in reading order: row by
// row from the top, each row from left to right. A letter that would make a
// term of `suchbegriffe` stand once more cannot be drawn again as a filler
// letter can, so then nothing is written and false returned; false too, with
// nothing written, when there are fewer empty cells than letters.
bool InLesefolgeEinschreiben(Gitter &feld, const QByteArray &buchstaben, const QList<QByteArray> &suchbegriffe);

// The cells that hold "." .
int FreieZellen(const Gitter &feld);

// How a cell is drawn follows from its model byte alone: the 30 lower-case
// letters (a-z, ä, ö, ü, ß) are yellow on blue, everything else black on white.
struct ZellFarben
{
    quint32 schrift; // 0xRRGGBB
    quint32 grund;
};
bool istHervorgehoben(char zelle);
ZellFarben zellFarben(char zelle);
