// The rules of terms, free of window code: the form in which a term is hidden
// in the grid; and for the term list editor how much text its memo takes from
// a file, how a term list is brought into its saved form (capital letters, no
// blanks, sorted) and what the editor's label says.
#pragma once

#include "Sortierung.h"
#include "TextDatei.h"

#include <QString>

// The most text the memo takes, in characters with each line end counted as
// one (so a Windows-1252 file of that many bytes with LF line ends just
// fits), and the longest line. The same limits hold for what is loaded,
// typed, pasted and saved, so every list the editor saves it loads again.
// Beyond these the memo stops answering promptly: filling it takes about a
// quarter of a second per megabyte, and every keystroke lays out the whole
// line it falls in, in time that grows with the square of the length of a
// line without blanks (some 50 ms at 16 KiB, 200 ms at 32 KiB).
constexpr qsizetype MemoKapazitaet = 4 * 1024 * 1024;
constexpr qsizetype MemoZeilenKapazitaet = 16 * 1024;

// Why a text does not fit the memo: it has more than MemoKapazitaet
// characters, or a line of more than MemoZeilenKapazitaet; empty when it
// fits. A line ends at CR LF, a lone CR or LF, and at the memo's own
// paragraph and line separators. `ausserdem` counts the characters of the
// memo around the text, `ersteZeile` the lines before it, so that a line is
// named by its number in the memo.
QString MemoUeberschritten(QStringView text, qsizetype ausserdem = 0, qsizetype ersteZeile = 0);

#include "Zeichen.h"

// What of a term goes into the grid: the term in composed form (NFC), in
// capitals, and of that only letters and digits: white space, hyphens,
// apostrophes, dots, slashes and every other sign are dropped ("T-Shirt"
// becomes TSHIRT). The capitals are Unicode's (root locale, "ß" becomes
// "SS", "ł" "Ł", "д" "Д"), except that a letter of Windows-1252 whose
// capital the code page lacks (µ, ƒ) stays as it is, so a list in Windows-1252
// gives a puzzle in Windows-1252. The grid then never holds a lower-case
// letter, which would be drawn highlighted, nor a sign that only a term could
// have put there. A term of capitals and digits without "ß" is its own hidden
// form. For a puzzle in small letters (`scharfesS`) "ß" becomes the capital
// "ẞ", one cell, which the sheet shows as "ß" again: "Fuß" gives FUẞ.
Suchwort Versteckform(const QString &begriff, bool scharfesS = false);

// A line of a term list in its two parts. "Hund = dog" (split at the first
// "=", the blanks around it not counted) is a clue and the word hidden for
// it; a line without "=", or with nothing on one side of it, is a word
// alone, with an empty clue. The word is what the teacher wrote of the hidden
// part ("Fuß", "Anne-Marie"), trimmed; the hidden form is made of it.
struct Begriffsteile
{
    QString hinweis;
    QString wort;
};
Begriffsteile BegriffTeilen(const QString &zeile);
// The hidden form of a term list line: that of its word.
Suchwort ZeilenVersteckform(const QString &zeile, bool scharfesS = false);

// The lines that belong to the hidden forms `versteckt`, taken from the pairs
// `formen` and `zeilen` (one line for each form, in any order): each form
// takes the first line of its own that no form before it took; a form
// without one gets an empty line. The worksheet and the solving window show
// a puzzle's terms by these lines.
QStringList ZeilenZuordnen(const Suchwoerter &versteckt, const Suchwoerter &formen, const QStringList &zeilen);

// What the lists and the printed term list show of a term as written: the
// term without control characters (a tab, an escape, U+0080 to U+009F) and
// without the marks that steer the direction of writing (U+202E turns
// KATZE into EZTAK on screen), which no cell and no hidden form holds
// either. Everything else stays, so the term keeps its look.
QString Anzeigeform(const QString &begriff);

// Why a term cannot go into the grid, however much room it has.
enum class Schriftgrund {
    keiner,
    zusatzzeichen,     // a combining mark that has no composed form with its letter
    verbundeneSchrift, // a script whose letters join (Arabic, Devanagari, Thai ...)
    fremdeSchrift,     // any other script a cell does not take (CJK, beyond the first plane ...)
};
// Scripts a cell takes: Latin, Greek, Cyrillic, Armenian, Georgian, Hebrew
// (without points), and digits and signs common to all; a mark left over
// after composition, also one that the capital brings in, is a
// `zusatzzeichen`. `zeichen` names the first character at fault.
Schriftgrund Schriftpruefung(const QString &begriff, QString *zeichen = nullptr);
// The reason as the summary of a hide command gives it, in brackets, naming
// the character at fault.
QString SchriftgrundText(Schriftgrund grund, const QString &zeichen);

// Reads a term list file for the memo by the line rules, as UTF-16, UTF-8 or
// Windows-1252 (TextdateiLesen), with the encoding it was read in, in which the
// editor saves it again; lines with characters that Windows-1252 lacks stand
// as written, for the memo to show. Throws Fehler with the open
// message, or with "Text überschreitet Memo-Kapazität" when the text (in
// characters as the memo holds it) or one of its lines is larger than the
// memo takes; nothing is returned then; a huge file is not read whole. Tells
// its progress in bytes of the file to `fortschritt`, which can stop it
// (Abbruch).
GeleseneZeilen EditorDateiLesen(const QString &pfad, const Fortschritt &fortschritt = {});

// One line in saved form: every space (code 32, and no other character)
// removed, and in capitals: a letter of Windows-1252 by the code page's table
// (ß and other letters without a single-byte capital stay), any other letter
// in Unicode's capital, one character for one. A line of blanks becomes an
// empty line. Of a line with a clue ("Hund = dog", BegriffTeilen) only the
// hidden part after the "=" is brought into that form; the clue, the "=" and
// the blanks around it stay as written ("Hund = DOG").
QString BegriffNormalisieren(const QString &zeile);

// The lines as the editor saves them: each normalised, then in the sorted-list
// order, equal lines in the order they came, empty lines first. No line is
// dropped.
QStringList BegriffslisteOrdnen(QStringList zeilen, const Sortierung &sortierung = Sortierung());
// The same for the memo's lines as ZeilenAusText gives them: with lines in
// `fremde` (a list that goes into UTF-8 or UTF-16) they are ordered as text
// that the code page cannot hold, each in FremdeSpeicherform.
QStringList BegriffstexteOrdnen(GeleseneZeilen gelesen, const Sortierung &sortierung = Sortierung());
// A line of such a list in saved form: normalised, then composed (NFC), as
// the reader gives a line of UTF-8 or UTF-16 back. A character that
// composition changes (U+037E, the Greek question mark, is ";") would
// otherwise come back as another, and the list saved again in other bytes.
QString FremdeSpeicherform(const QString &zeile);

// The encoding in which the editor saves the memo's lines: a list read from
// a file in the encoding it was read in (`gelesen`); a list of one's own
// (`eigeneListe`) in Windows-1252, or in UTF-8 behind its byte-order mark
// when the code page lacks one of its characters. Written by LesbarKodieren,
// so Windows-1252 bytes that would read back as UTF-8 go into UTF-8.
Kodierung Listenkodierung(const GeleseneZeilen &zeilen, bool eigeneListe, Kodierung gelesen);

// The label after loading: the file's name without its folder, a blank, the
// line count and " Begriffe".
QString BeschriftungNachLaden(const QString &pfad, qsizetype anzahl);

// The label after saving: the label's text up to its first blank (all of it
// when it has none), a blank, the line count and " Begriffe".
QString BeschriftungNachSpeichern(const QString &bisher, qsizetype anzahl);
