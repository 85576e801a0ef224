// The worksheet a teacher hands out: a heading, a line for name and date, the
// grid in large letters and the terms to find with a tick box each; and its
// answer key, the same page with every place of a term rung. A class set is
// the sheets of several puzzles of the same terms one after another, then
// their keys; the picture is the grid with its term list alone. Laid out as
// draw commands (Malbefehl.h) in 0.1 mm. The layout knows no font metrics:
// texts in Arial (or the face the teacher chose) are placed in boxes with a
// size in points, and the painter centres them there; the layout counts
// with each face's widest advances and cap height only.
#pragma once

#include "Feld.h"
#include "Malbefehl.h"
#include "Raetselbau.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

namespace Blatt {
constexpr int Rand = 150;                  // 15 mm between the sheet's edge and the grid
constexpr int RandOben = 120;              // 12 mm above the heading
constexpr int RandUnten = 120;             // and below the last line
constexpr int GitterBreiteHoechstens = 1800; // 180 mm
constexpr int ZelleMindestens = 60;        // 6 mm before the terms go on a second page
// Font sizes in 0.1 pt.
constexpr int UeberschriftGroesse = 200;
constexpr int NamenGroesse = 115;
constexpr int BegriffGroesse = 120;         // the term list's least size
constexpr int BegriffGroesseHoechstens = 200;
constexpr int NummerGroesse = 140;          // "Nr. k" of a class set's sheet
// Cap height of Arial and its metric twin Liberation Sans, as a share of the
// font size, and the share of a cell the capital of a grid letter takes.
constexpr double Versalhoehe = 0.716;
constexpr double BuchstabeImFeld = 0.55;
// Stroke widths in 0.01 mm.
constexpr int DuennerStrich = 30;
// Space around the grid and its list in a picture, in 0.1 mm.
constexpr int BildRand = 20;
constexpr int RingStrich = 50;
constexpr int LoesungsKasten = 70;          // a letter's box under "Lösungswort:", 7 mm
inline constexpr char Namenszeile[] = "Name: ________________   Datum: ____________";
inline constexpr char NamenszeileMitKlasse[] = "Name: ________________   Klasse: ______   Datum: ____________";
inline constexpr char Begriffskopf[] = "Suchbegriffe:";
constexpr int KlassensatzHoechstens = 40;
}

// The sheet in 0.1 mm: the paper's size and the printable area on it, both
// measured from the paper's top-left corner.
struct Blattformat
{
    int papierBreite = 2100;
    int papierHoehe = 2970;
    QRect druckbereich{0, 0, 2100, 2970};
};

// How large the sheet's letters are. Larger letters make the list's lines
// hold fewer terms and, where they must, the list goes on on the next page;
// the grid's cells do not shrink below their least size for it.
enum class Buchstabengroesse {
    normal,   // terms at 12 pt at the least, cells down to 6 mm
    gross,    // terms at 16 pt at the least, cells down to 8 mm
    sehrGross, // terms at 20 pt at the least, cells down to 9 mm
};
// The least size of the terms, in 0.1 pt, and the least cell, in 0.1 mm.
int BegriffGroesseMindestens(Buchstabengroesse groesse);
int ZelleMindestens(Buchstabengroesse groesse);

// What the teacher chose in the worksheet dialog.
struct Blattwahl
{
    QString ueberschrift;
    bool nameUndDatum = true;
    bool loesung = true;
    // Grid, term list and key in lower case, for children who are learning
    // the small letters; the puzzle itself stays in capitals.
    bool kleinbuchstaben = false;
    // The face of every text on the sheet: Arial, Andika, OpenDyslexic or
    // the playful one.
    Malbefehl::Schrift schrift = Malbefehl::Schrift::Arial;
    Buchstabengroesse groesse = Buchstabengroesse::normal;
    // More room between the grid's letters: each capital takes 45 % of its
    // cell's height instead of 55 %.
    bool weiterAbstand = false;
    // The term list on a coloured ground, as a word bank.
    bool farbigeListe = false;
    // "Klasse: ______" between name and date.
    bool klasse = false;
    // The instruction under the heading: the teacher's own text, or when
    // that is empty the one that fits each sheet's puzzle (Anleitung).
    bool anleitung = false;
    QString anleitungText{};

    // What the list shows of a term made of a line of its own
    // (GebautesRaetsel::zeilen); the grid always holds the hidden forms.
    // "Wörter wie geschrieben": the word as the teacher wrote it ("Fuß",
    // "Anne-Marie"), else its hidden form. The list: the words, the clues
    // where terms have one ("Hund" for "Hund = dog"), or only how many
    // terms there are. The key lists every term, a clue followed by its
    // hidden form ("Hund – DOG"). A list of clues, and its key, stand in the
    // order of the clues, not of the hidden words.
    enum class Liste { woerter, hinweise, anzahl };
    bool wieGeschrieben = true;
    Liste liste = Liste::hinweise;
};

// The instruction that fits a puzzle of `anzahl` terms hidden along
// `richtungen`: "Finde die 12 Wörter. Sie stehen waagerecht und senkrecht."
// With a Lösungswort of `loesungswortLaenge` letters among `uebrige` cells
// no term covers, a second sentence says where to read it.
QString Anleitung(int anzahl, Richtungen richtungen, int loesungswortLaenge = 0, int uebrige = 0);

// The text the list gives a term: `zeile` is its term list line, empty for
// none. On the key (`schluessel`) a clue is followed by " – " and the hidden
// form. A hidden form goes into small letters with `wahl.kleinbuchstaben`; a
// word or clue stands as written.
QString Listentext(const Suchwort &versteckt, const QString &zeile, const Blattwahl &wahl, bool schluessel);
// The line under the list's place that says how many terms there are, when
// the sheet does not list them: "Im Gitter sind 12 Wörter versteckt."
QString AnzahlText(qsizetype anzahl);

// The worksheet page(s), followed by the key page(s) when `wahl.loesung`.
// The grid is centred on the sheet, its square cells as large as fits: 180 mm
// wide at most, 15 mm from the sheet's edges, and shrunk, down to 6 mm a
// cell, until the terms fit at 12 pt under it (at "groß" down to 8 mm and
// at 16 pt, at "sehr groß" 9 mm and 20 pt). Terms that still do not fit go
// on further pages. When they all fit on the sheet, the list grows into the
// room left under the grid, up to the size of the grid's letters or 20 pt
// (24 and 28 pt at the larger sizes), whichever is smaller. The key page
// has the worksheet's grid and list in the same places, the heading
// "Lösung – " + heading and neither name line nor instruction.
QList<Malseite> ArbeitsblattSeiten(const Gitter &feld, const Suchwoerter &suchbegriffe,
                                   const Blattwahl &wahl, const Blattformat &format);

// A class set: the worksheet of each puzzle in turn, then, when
// `wahl.loesung`, their keys in the same order. With more than one puzzle
// every sheet carries "Nr. k" at its top right and each key is headed
// "Lösung – " + heading + " – Nr. k"; a set of one puzzle gives exactly the
// pages of `ArbeitsblattSeiten`.
//
// A puzzle with a Lösungswort has under its term list "Lösungswort:", one
// box per letter with a gap between the words, and a line that says where
// its letters are; room for them is kept on the first page. Its key fills
// the boxes and shades the cells the letters stand in.
QList<Malseite> KlassensatzSeiten(const QList<GebautesRaetsel> &satz, const Blattwahl &wahl,
                                  const Blattformat &format);

// The grid of the worksheet with its term list, without heading and name
// line, as a picture of its own: the commands' origin is the picture's
// top-left corner, `BildRand` outside the grid's frame. Every term is in the
// list, however many there are.
struct Blattbild
{
    int breite = 0; // 0.1 mm
    int hoehe = 0;
    Malseite befehle;
};
Blattbild GitterBild(const Gitter &feld, const Suchwoerter &suchbegriffe, bool kleinbuchstaben,
                     const Blattformat &format = {});
// The same in the face, size, spacing and colours of `wahl`.
Blattbild GitterBild(const Gitter &feld, const Suchwoerter &suchbegriffe, const Blattwahl &wahl,
                     const Blattformat &format = {});
// The same for a puzzle with its lines, its list as the worksheet's
// (Listentext).
Blattbild GitterBild(const GebautesRaetsel &raetsel, const Blattwahl &wahl, const Blattformat &format = {});

// The widest a term can be in Arial at `groesse` (0.1 pt), in 0.1 mm: every
// character counted at the widest advance it can have.
int BegriffBreite(const Suchwort &begriff, int groesse);
// The same in one of the worksheet's faces.
int BegriffBreite(const Suchwort &begriff, int groesse, Malbefehl::Schrift schrift);
// The cap height of a worksheet face as a share of its size.
double Versalhoehe(Malbefehl::Schrift schrift);

// The heading proposed for a puzzle from the file last loaded or saved:
// "Obst und Gemüse.wfg" gives "Obst und Gemüse"; without a file "Wortfang".
QString UeberschriftVorschlag(const QString &datei);
