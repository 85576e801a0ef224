// The words a grid must not hold once more: the hidden terms (each stands
// exactly once) and the rude words no filler letter may complete. One index
// serves the packer, which must not lay a term so that a hidden term stands a
// second time, and the fill, which must not complete one of them with a
// filler letter.
#pragma once

#include "Feld.h"

#include <QHash>
#include <QList>

#include <type_traits>
#include <utility>

// What one cell of the grid holds, and a word's letters one per cell.
using Zellzeichen = std::remove_cv_t<std::remove_reference_t<decltype(std::declval<Gitter &>()(0, 0))>>;
using Wortzeichen = Suchwort;

// A stretch of cells along one of the eight lines: `laenge` cells from
// (spalte, zeile) in direction `richtung` (1 ... 8 of Richtungsschritt).
struct Wortstrecke
{
    int spalte = 0;
    int zeile = 0;
    int richtung = 0;
    int laenge = 0;

    // Whether every cell of `andere` is one of this stretch's cells.
    bool enthaelt(const Wortstrecke &andere) const;
};

class Wortwache
{
public:
    // Only words that can lie in a grid of side `seite` are kept: 1 ... seite
    // letters. Each word is kept once, however often it is added.
    explicit Wortwache(int seite) : m_seite(seite) {}
    void hinzu(const Wortzeichen &wort);
    void hinzu(const QList<Wortzeichen> &woerter);
    bool leer() const { return m_woerter.isEmpty(); }

    // Whether `zeichen` in the empty cell (spalte, zeile) would complete a
    // word along one of the eight lines through it, the other cells of that
    // place holding the word's letters already. Forwards and backwards are
    // both lines, so a word read backwards counts as well.
    bool vollendet(const Gitter &feld, int spalte, int zeile, Zellzeichen zeichen) const;

    // Whether a word stands along some line through the cell (spalte, zeile)
    // as the grid holds it, apart from words that lie wholly inside `ausser`:
    // the stretch just written, so a term's own place and the shorter terms
    // it holds do not count.
    bool stehtDurch(const Gitter &feld, int spalte, int zeile, const Wortstrecke &ausser) const;

private:
    // A word standing through (spalte, zeile) with `zeichen` there, whatever
    // the cell holds; `ausser` as above, or none when its length is 0.
    bool steht(const Gitter &feld, int spalte, int zeile, Zellzeichen zeichen, const Wortstrecke &ausser) const;

    struct Stelle
    {
        int wort;
        int position;
    };
    int m_seite;
    QList<Wortzeichen> m_woerter;
    // For each letter, every word that holds it and where.
    QHash<Zellzeichen, QList<Stelle>> m_stellen;
};

// How often `wort` stands in `feld`, in any of the eight directions, not
// counting the places that lie inside a longer word of `begriffe` standing
// there, and a word that reads the same backwards once on its cells.
int FreieVorkommen(const Gitter &feld, const Wortzeichen &wort, const QList<Wortzeichen> &begriffe);

// The rude words no filler letter may complete, read once from the list built
// into the program, in the grid's letters.
const QList<Wortzeichen> &Schimpfwoerter();
