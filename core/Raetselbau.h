// How a puzzle is made from terms: the terms hidden one after another, each
// drawn and asked about, until the answer is "Yes to all", then the rest
// packed together; then the Lösungswort in the cells left over, then the
// filler letters. The hide command makes its puzzle this way with its
// questions, the worksheet's class set its further sheets without any.
#pragma once

#include "Feld.h"
#include "Loesungswort.h"
#include "Packen.h"
#include "Platzierung.h"

#include <QList>
#include <QStringList>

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

// A finished puzzle, as the worksheet, the class set and the solving window
// take it: made here, or loaded from a file.
struct GebautesRaetsel
{
    Gitter feld;               // every cell a letter; its side is the puzzle's size
    Suchwoerter versteckt;     // the hidden forms that got a place
    Loesungswort loesungswort{}; // in the cells left over; empty when the puzzle has none
    // The level: the lines its terms were hidden along, and along which
    // further puzzles of the same terms are made.
    Richtungen richtungen = Richtungen::schwer;
    // How its filler letters were drawn, and those of further puzzles.
    Fuellung fuellung = Fuellung::gleich;
    // The term list line each hidden form was made of ("Fuß", "Hund = dog"),
    // beside `versteckt`; empty where there is none, as in a file made before
    // written forms were kept. Sheets and the solving window show these.
    QStringList zeilen{};
    // Made for a sheet in small letters: its "ß" stand as "ẞ" in one cell.
    bool kleinbuchstaben = false;
};

// A puzzle as it was made, and what became of the terms and the Lösungswort
// on the way, for the summary of the hide command.
struct Raetselbau
{
    GebautesRaetsel raetsel;       // `versteckt` in the order given
    QList<Verbleib> verbleib;      // one for each term given, in that order
    LoesungswortStand loesungswort;
};

// Makes a puzzle of `woerter` (hidden forms, in list order) in `raetsel`,
// the working state whose grid `umgebung` shows: the grid becomes an empty
// `seite` × `seite` one and is shown, the remembered answer is reset, the
// terms are hidden along the lines `richtungen` allows (BegriffeVerstecken,
// asking through `umgebung`), `loesungswort` takes the cells left over where
// it can stand (LoesungswortSetzen), the rest get filler letters drawn as
// `fuellung` says (FeldAuffuellen), and the grid is shown once more.
Raetselbau RaetselMachen(Raetsel &raetsel, const Suchwoerter &woerter, int seite, Richtungen richtungen,
                         const Loesungswort &loesungswort, Versteckumgebung &umgebung,
                         Fuellung fuellung = Fuellung::gleich);

// The same without questions, as the class set makes a further sheet: every
// question is answered "Yes to all", nothing is shown.
GebautesRaetsel RaetselBauen(int seite, Richtungen richtungen, const Suchwoerter &woerter,
                             Zufall &zufall, Uhr &uhr, const Loesungswort &loesungswort = {},
                             Fuellung fuellung = Fuellung::gleich);

// How often a further sheet of a class set is drawn at most, in all, for its
// Lösungswort to come out exactly.
constexpr int BlattZiehungenHoechstens = 20;

// A further sheet of a class set: made as RaetselBauen makes one, and while
// a Lösungswort does not come out exactly, drawn again from the same
// `zufall`, up to BlattZiehungenHoechstens draws in all. A sheet that never
// comes out keeps its best draw: the most terms placed, then the Lösungswort
// in place, then the fewest cells free beside it; the earlier on a tie.
// Without a Lösungswort, or when the first draw comes out, it is the first
// draw, the very puzzle RaetselBauen makes.
GebautesRaetsel KlassensatzBlattBauen(int seite, Richtungen richtungen, const Suchwoerter &woerter,
                                      Zufall &zufall, Uhr &uhr, const Loesungswort &loesungswort,
                                      Fuellung fuellung = Fuellung::gleich);

// How many trial packings SeitenMitGenauemLoesungswort makes at most at
// each side, and with how much work each: a fifth of a hide's, so that the
// summary waits no more than about a tenth of a second more.
constexpr int GenauVersuche = 2;
constexpr Packaufwand GenauAufwand{PackRunden, PackArbeit / 5, SuchArbeit / 5};

// The sides of `Feldseiten` other than `ausser` at which the Lösungswort
// `loesungswort` (its letters) would come out exactly with the terms
// `woerter` (hidden forms, none empty): one of GenauVersuche trial packings
// into an empty grid places every term and leaves exactly its letters free.
// Sides where the terms' letters cannot leave so few cells, or would have
// to share half of them, are not tried. The trials draw on `proben` alone,
// so the puzzle's own generator is not touched; for the summary of a hide
// that did not come out.
QList<int> SeitenMitGenauemLoesungswort(const Suchwoerter &woerter, Richtungen richtungen,
                                        const Suchwort &loesungswort, int ausser, Zufall &proben, Uhr &uhr);

// Whether the Lösungswort comes out exactly once these terms are hidden in
// a grid of that side answered "Yes to all" (one puzzle made with `zufall`),
// for choosing a size where it does.
bool LoesungswortGehtAuf(int seite, Richtungen richtungen, const Suchwoerter &woerter,
                         const Loesungswort &loesungswort, Zufall &zufall, Uhr &uhr);

// Whether the Lösungswort takes exactly the cells that the terms leave over.
bool LoesungswortGenau(const GebautesRaetsel &raetsel);

// The narrowest directions that hold every place where the hidden forms
// `woerter` stand in `feld`: "leicht" when each term reads somewhere left to
// right or top to bottom, "mittel" when each reads somewhere along one of
// its four lines, else "schwer". A term that does not stand in the grid
// asks for nothing.
Richtungen EngsteRichtungen(const Gitter &feld, const Suchwoerter &woerter);
