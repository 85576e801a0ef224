// The puzzle file (.wfg): the grid of side N as N lines of N characters, a
// line "%", then the hidden terms, one per line. A puzzle whose cells and
// terms all fit Windows-1252 is written in it, one byte per cell; any other
// in UTF-8 behind its byte-order mark, the same lines.
//
// Where the written forms live: a term list line such as "Fuß", "Anne-Marie"
// or "Hund = dog" becomes the hidden term FUSS, ANNEMARIE or DOG, and the
// worksheet shows the line, not the term. The file keeps the lines after the
// terms: a second line "%", then one line for each term, in the order of the
// terms. They stand behind the terms, not in their lines, because the lines
// after the first "%" of a file made before may hold any text, and every one
// of them was a term; a term line "FUSS=Fuß" could be such a term. A block
// behind the terms is only taken for written forms when it cannot be a list
// of terms: exactly as many lines as terms before it, each made into its
// term's hidden form, and at least one of them differing from its term.
// Any other file is read as it always was. A puzzle whose lines all equal
// their terms has no block, and its file stays byte for byte what it was.
#pragma once

#include "Feld.h"
#include "Sortierung.h"
#include "TextDatei.h"

#include <QString>
#include <functional>

// The lines of a puzzle file: row k of the grid as line k + 1 (columns 0 to
// N - 1, one character each), the separator "%", then the terms in the given
// order. A cell that still holds code 0 (a grid never cleared) is written as
// ".", since a 0 byte would end the text and the file could not be loaded
// again.
// `zeilen`, one for each term (empty for none), are the written forms:
// written behind a second "%" when one of them differs from its term.
QStringList RaetselZeilen(const Gitter &feld, const Suchwoerter &suchbegriffe, const QStringList &zeilen = {});

// The bytes of the puzzle file: those lines, each followed by CR LF, in
// Windows-1252 when it holds every cell and term (a 20 × 20 grid thus gives
// 20 lines of 20 bytes) and those bytes are not taken for UTF-8 when read,
// else in UTF-8 behind its byte-order mark. So the file always loads again
// as the same grid and terms.
QByteArray RaetselText(const Gitter &feld, const Suchwoerter &suchbegriffe, const QStringList &zeilen = {});

// Writes that file, replacing it only when everything was written
// (GanzSchreiben). Throws Fehler with the create message or
// "Stream-Schreibfehler".
void RaetselSpeichern(const QString &pfad, const Gitter &feld, const Suchwoerter &suchbegriffe,
                      const QStringList &zeilen = {});

// The side of the grid a file holds: N when the lines before its first line
// "%" are exactly N lines of exactly N characters, for a side N < 20 of
// `Feldseiten`; 20 for every other file, which is read as a 20 × 20 grid.
int RaetselSeite(const GeleseneZeilen &zeilen);
// The same for the lines as text.
int RaetselSeite(const QStringList &zeilen);

// Reads a puzzle from its lines. `suchListe` is emptied first; then `feld`
// takes the side RaetselSeite gives (Gitter::seiteSetzen). Every line before
// the first line that is exactly "%" fills the next row with its first N
// characters; rows that no line reaches keep what they held. Then
// `gitterGelesen` is called, if given (the window shows the grid there), and
// every line after the separator becomes a term. Throws Fehler, leaving
// whatever was copied by then:
// - a grid line shorter than 20 characters: "Fehler bei Bereichsprüfung", at
//   its first missing character, the characters before it already copied;
// - a grid line with bytes that are no text (not UTF-8 in a file read as
//   UTF-8, a lone surrogate among them) or with a character beyond Unicode's
//   first plane among its first N: the same, at that character, since no
//   cell can hold it;
// - a 21st grid line: "Fehler bei Bereichsprüfung", before any of it is copied;
// (a smaller grid is only recognised when none of these can happen.)
// - no separator: "Listenindex überschreitet das Maximum (0)";
// - more terms than the list takes: "Zeile kann nicht eingefügt werden", the
//   grid read and the list holding the first terms up to its capacity.
// A file that looks like a term list (no line "%", lines of differing
// lengths) gets the hint that term lists load elsewhere.
// Returns the term lines left out because they are no text, hold a character
// beyond the first plane, or are longer than ZeilenGrenze. Of a grid line
// that long only its beginning was read, which holds the row's letters.
// `fortschritt` hears how far the terms are sorted. `geschrieben`, if given,
// takes the terms in the file's order and their written forms; both are
// empty for a file without them.
struct GeschriebeneFormen
{
    Suchwoerter formen;
    QStringList zeilen;
};
QList<FremdeZeile> RaetselLaden(const GeleseneZeilen &zeilen, Gitter &feld, SortierteListe &suchListe,
                                const std::function<void()> &gitterGelesen = {},
                                const Fortschritt &fortschritt = {}, GeschriebeneFormen *geschrieben = nullptr);

// The lines of a puzzle file, as many as a load into a list of `kapazitaet`
// items can use: the grid lines, the separator and one term more than fit,
// so that a huge file is not read whole. Read by TextdateiLesen with
// Zeilenwahl::langeAmOrt, in blocks and in time that grows with the file's
// size: no line is held beyond ZeilenGrenze characters. Throws Fehler with the open message when
// the file cannot be read.
// `fortschritt` as for TextdateiLesen.
GeleseneZeilen RaetselDateiZeilen(const QString &pfad, qsizetype kapazitaet = ListenKapazitaet,
                                  const Fortschritt &fortschritt = {});
