// The Lösungswort: a word or short sentence whose letters take the cells
// that no term covers, in reading order, so that the letters left over once
// every term is found spell it. What it is in the grid (each word's hidden
// form), where it stands, and what the summary of a hide says about it.
#pragma once

#include "Feld.h"

#include <QList>
#include <QString>

// The most letters a Lösungswort may have: a short sentence, whose boxes fit
// under the term list. A loaded puzzle offers its leftover letters as one up
// to this many.
constexpr int LoesungswortHoechstens = 40;

struct Loesungswort
{
    // The hidden form of each word, in order; none is empty.
    Suchwoerter woerter;

    bool leer() const { return woerter.isEmpty(); }
    // The letters without the gaps between the words.
    Suchwort buchstaben() const;
    int laenge() const { return int(buchstaben().size()); }
    // The words joined by one blank, as the windows show them.
    QString text() const;
    bool operator==(const Loesungswort &o) const { return woerter == o.woerter; }
    bool operator!=(const Loesungswort &o) const { return !(*this == o); }
};

// The words of `text`, split at white space, each in the hidden form of a
// term (capitals, "SS", letters and digits only); words left without a
// letter or digit, and words a cell cannot take (Schriftpruefung), are
// dropped.
Loesungswort LoesungswortAusText(const QString &text);

struct Zelle; // Loesen.h

// The cells that none of the places of `begriffe` covers, in reading order:
// row by row from the top, each row from left to right. In a puzzle made
// with a Lösungswort its letters stand in the first of them.
QList<Zelle> UebrigeZellen(const Gitter &feld, const Suchwoerter &begriffe);

// The letters of those cells as a Lösungswort of one word; empty when there
// are none or more than `LoesungswortHoechstens`.
Loesungswort LoesungswortDerUebrigen(const Gitter &feld, const Suchwoerter &begriffe);

// What became of a Lösungswort in a hide.
struct LoesungswortStand
{
    int buchstaben = 0; // 0: the hide had none
    int frei = 0;       // the empty cells once the terms were placed
    // A letter of it would have made a term stand a second time.
    bool doppelt = false;

    bool gesetzt() const { return buchstaben > 0 && !doppelt && frei >= buchstaben; }
    bool genau() const { return gesetzt() && frei == buchstaben; }
};

// Writes the Lösungswort into the empty cells of `feld` in reading order,
// before the filler letters, as long as there are enough of them and none of
// its letters makes a term of `suchbegriffe` stand a second time; otherwise
// the grid stays as it is.
LoesungswortStand LoesungswortSetzen(Gitter &feld, const Loesungswort &loesungswort,
                                     const Suchwoerter &suchbegriffe);

// The line the summary of a hide adds for a Lösungswort; empty without one.
// When it does not come out exactly, it also says how many letters would.
QString LoesungswortZeile(const LoesungswortStand &stand);

// The line the summary of a hide adds under LoesungswortZeile when the
// Lösungswort did not come out exactly: at which other sides `seiten` (in
// increasing order) trials found it would, or that they found none.
QString LoesungswortSeitenZeile(const QList<int> &seiten);
