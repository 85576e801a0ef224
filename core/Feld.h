// The 20 × 20 letter grid of a puzzle and the rules for filling and drawing it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <array>

class Zufall;

constexpr int FeldSeite = 20;
constexpr int FeldZellen = FeldSeite * FeldSeite;
constexpr char LeereZelle = '.';

// 400 single-byte cells, stored column by column: cell (column, row) is byte
// column × 20 + row. A fresh grid holds code 0 in every cell until it is
// cleared for the first time.
struct Gitter
{
    std::array<char, FeldZellen> zellen{};

    char &operator()(int spalte, int zeile) { return zellen[spalte * FeldSeite + zeile]; }
    char operator()(int spalte, int zeile) const { return zellen[spalte * FeldSeite + zeile]; }
    // Cells per side: rows and columns alike.
    int seite() const { return FeldSeite; }
    bool operator==(const Gitter &o) const { return zellen == o.zellen; }
    bool operator!=(const Gitter &o) const { return zellen != o.zellen; }

    // Every cell becomes ".".
    void leeren() { zellen.fill(LeereZelle); }
};

inline bool imFeld(int spalte, int zeile)
{
    return spalte >= 0 && spalte < FeldSeite && zeile >= 0 && zeile < FeldSeite;
}

// The puzzle state the main window owns: the grid, its snapshot for undoing a
// tentative change, and the remembered answer to the placement question.
struct Raetsel
{
    Gitter Feld;
    Gitter FeldKopie;
    quint16 Antwort = 0;

    void sichern() { FeldKopie = Feld; }
    void zuruecksetzen() { Feld = FeldKopie; }
};

// Gives every empty cell a random capital letter: one Random(26) per "." in
// column-then-row order, and no call for any other cell.
//
// A filler letter must not make a term of `suchbegriffe` stand once more: a
// letter that would complete an occurrence through its cell is drawn again,
// up to `FuellZuege` draws for the cell in all. When every one of those draws
// would complete one, the letters after the last one drawn are tried in
// alphabetical order (Z followed by A) and the first that completes none is
// taken; when none of the 26 is free (one-letter terms A to Z), the last
// letter drawn stays. Occurrences made by the terms' own letters are left.
void FeldAuffuellen(Gitter &feld, Zufall &zufall, const QList<QByteArray> &suchbegriffe = {});
constexpr int FuellZuege = 26;

// How a cell is drawn follows from its model byte alone: the 30 lower-case
// letters (a-z, ä, ö, ü, ß) are yellow on blue, everything else black on white.
struct ZellFarben
{
    quint32 schrift; // 0xRRGGBB
    quint32 grund;
};
bool istHervorgehoben(char zelle);
ZellFarben zellFarben(char zelle);
