// Reading and writing text files line by line. A file is read as UTF-16 (by
// its byte-order mark), as UTF-8 or as Windows-1252, decided once per file in
// one place (Kodierungswahl in TextInnen.h). The readers hand out lines of
// text and what they decided: the encoding, and the lines that Windows-1252
// cannot hold or that were left out, and why. Bytes exist only in the files:
// a writer turns lines of text into the bytes of a chosen encoding. A puzzle
// is written in Windows-1252 when the code page holds it and its bytes are
// not taken for UTF-8, else in UTF-8 behind its byte-order mark; the editor
// writes a list back in the encoding it was read in, by the same rule
// (LesbarKodieren). Every file of the program is written whole or not at all
// (GanzSchreiben).
//
// The line rules are in Textzeilen.cpp, the encodings in Textkodierung.cpp,
// the files themselves in TextDatei.cpp.
#pragma once

#include "Fehler.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <limits>

// No limit on the number of lines.
constexpr qsizetype AlleZeilen = std::numeric_limits<qsizetype>::max();

// The encodings a text file is read in, and written back in by the editor.
enum class Kodierung {
    Cp1252,
    Utf8,
    Utf8MitBom,
    Utf16LE, // always with its byte-order mark, by which it is recognised
    Utf16BE,
};

// How many bytes of a text are read: up to the first byte 0, or in UTF-16 up
// to the first character 0.
qsizetype TextLaenge(const QByteArray &bytes);

// A line that Windows-1252 cannot hold: it holds a character that the
// code page lacks ("Ł", Cyrillic, emoji) even in composed form, or bytes that
// are not UTF-8 in a text that begins with the byte-order mark, or not UTF-16
// (a surrogate without its partner, a last odd byte).
struct FremdeZeile
{
    qsizetype nummer = 0; // the line's index in the text, from 0
    qsizetype spalte = 0; // characters (in composed form) before the first such one
    QString zeichen;      // that character; U+FFFD for bytes that are not UTF-8 or UTF-16
    bool ungueltig = false; // bytes that are not UTF-8 or UTF-16
    bool utf16 = false;     // read as UTF-16, to name what the bytes are not
    bool zuLang = false;    // longer than ZeilenGrenze; `text` holds its beginning
    QString text;           // the whole line as written, for showing it; U+FFFD for
                            // each byte that is not UTF-8, each lone surrogate and
                            // a last odd byte of UTF-16
};

// The lines of a text, and what the reader decided. A line in `fremde`
// stands in `zeilen` as written (its `text`), a line longer than ZeilenGrenze
// by its beginning, unless the reader was asked to leave such lines out
// (Zeilenwahl::auslassen); `fremde` is in line order.
struct GeleseneZeilen
{
    QStringList zeilen;
    QList<FremdeZeile> fremde;
    Kodierung kodierung = Kodierung::Cp1252; // what the text was read as
    // How many lines were left out of `zeilen`, those named in `fremde` and
    // those beyond them.
    qsizetype ausgelassen = 0;
    // The text went on beyond the bytes a file reader was to read of it
    // (Leseweise::hoechstensBytes): the lines are only its beginning.
    bool mehrText = false;

    // Takes the lines out, without those in `fremde`.
    QStringList lesbareNehmen();
};

// Splits a text into lines, decoded first. A line ends at CR LF, a lone CR or
// a lone LF (LF CR thus gives an empty line between them); a last line
// without a line end is still a line, and a line end at the very end adds no
// empty line. A text that begins with the byte-order mark of UTF-16, FF FE
// (little-endian) or FE FF (big-endian), is UTF-16 and ends at its first
// character 0. Any other text
// ends at its first byte 0 and is UTF-8 when it begins with the UTF-8
// byte-order mark, or when its bytes are valid UTF-8 and hold at least one
// sequence of several bytes. Every other text is Windows-1252, byte for byte,
// as the program's files have always been; such a text is almost never valid
// UTF-8, since a letter like Ä (0xC4) would have to be followed by a byte
// from 0x80 to 0xBF. A byte-order mark is not part of the first line.
// A line read as UTF-8 or UTF-16 that Windows-1252 can hold once it is in
// Unicode composed form (NFC, so "A" and a combining diaeresis are "Ä") is
// taken in that form: the same line as the same text in a Windows-1252 file.
// At most `hoechstens` lines outside `fremde` are returned, with the lines
// in `fremde` among them on top: a reader that can take n lines asks for
// n + 1 and so learns whether there were more, without building millions of
// lines it would throw away. `kodierung` tells what the text was read as
// even when no line was asked for.
GeleseneZeilen TextLesen(const QByteArray &bytes, qsizetype hoechstens = AlleZeilen);

// The lines of a text that a person typed (the editor's memo), the same way:
// composed, and characters that Windows-1252 lacks make their lines land in
// `fremde`.
GeleseneZeilen ZeilenAusText(const QString &text);

// The lines, each followed by CR LF, as the editor's memo shows them.
QString TextAusGelesenen(const GeleseneZeilen &gelesen);

namespace Meldung {
// Names the lines left out of a load, at most the first 10, then how many
// more. A character that cannot be seen on its own (a combining mark, a
// control or format character, a blank other than the space) is named by its
// code, "U+0308"; a line is shown with its first 40 characters.
// `anzahl` counts all lines left out, when more than those given.
QString ausgelassen(const QList<FremdeZeile> &fremde, qsizetype anzahl = -1);
// What of a line the code page cannot hold, named: "„Ł“, ein Zeichen, das
// es in Windows-1252 nicht gibt".
QString fremdesZeichen(const FremdeZeile &zeile);
// Why the editor does not save: the first line that the code page cannot hold.
QString nichtSpeicherbar(const FremdeZeile &zeile);
}

// The longest line a term list or a puzzle file keeps, in characters.
constexpr qsizetype ZeilenGrenze = qsizetype(1) << 20;
// How many of the lines left out of a term list are named.
constexpr qsizetype GenannteAusgelassene = 10;

// What the file reader does with a line longer than ZeilenGrenze, and with
// one whose bytes are not the text's encoding.
enum class Zeilenwahl {
    // Every line stands whole in its place, however long; those that
    // Windows-1252 cannot hold stand in `fremde` as well.
    alle,
    // A line longer than ZeilenGrenze is never held whole: it stays in its
    // place by its beginning (what its first 200 bytes hold) and stands in
    // `fremde` with `zuLang`, beside the lines that Windows-1252 cannot hold.
    // So memory stays bounded whatever the file holds.
    langeAmOrt,
    // Only what is kept is held: a line longer than ZeilenGrenze (never held
    // whole; its beginning names it) and a line of bytes that are not the
    // text's encoding are left out, the first `Leseweise::genannt` of them
    // named in `fremde` by their line in the file, the rest only counted. A
    // line in another alphabet is kept as text, without a U+FEFF that begins
    // it.
    auslassen,
};

// How a file is read into lines: what differs between the program's loads.
struct Leseweise
{
    Leseweise(qsizetype zeilen = AlleZeilen, Zeilenwahl wahl = Zeilenwahl::alle, qsizetype nennen = AlleZeilen,
              Fortschritt melden = {})
        : hoechstens(zeilen), zeilenwahl(wahl), genannt(nennen), fortschritt(std::move(melden))
    {
    }

    // At most this many lines outside `fremde` are returned (with
    // Zeilenwahl::auslassen: lines kept), as TextLesen counts them.
    qsizetype hoechstens;
    Zeilenwahl zeilenwahl;
    // With Zeilenwahl::langeAmOrt or auslassen: how many lines `fremde`
    // names at most.
    qsizetype genannt;
    // Hears how many of the file's bytes are read, and of how many; it can
    // stop the reading (Abbruch).
    Fortschritt fortschritt;
    // When not negative: a text (up to its end, as TextLaenge counts it) of
    // more bytes is not read on, and the result says so (`mehrText`).
    qint64 hoechstensBytes = -1;
};

// Reads a file into lines by TextLesen, as `weise` says. Reading stops at the
// first byte 0 (in UTF-16 the first character 0) and as soon as the lines
// asked for are in, so a huge file is not read whole; the choice between
// UTF-8 and Windows-1252 is then made on the part read, else on the whole
// text, as TextLesen makes it. The file is read in blocks of 1 MiB: only the
// bytes of the line being read are held besides the lines, and the time grows
// with the file's size.
// Throws Fehler with the open message when the path names a folder,
// anything but a plain file (a pipe or a device, whose reading could wait for
// ever or never end), or a file that cannot be opened or read.
GeleseneZeilen TextdateiLesen(const QString &pfad, const Leseweise &weise = {});

// A file whose name is bytes that are not valid in the system's encoding (a
// Latin-1 name on a UTF-8 system, given on the command line): Qt cannot name
// it, since such bytes do not survive the way into a QString and back. After
// this, the readers open `bytes` whenever they are given `name` (its shown
// form, which then stands for it; made absolute as QFileInfo does).
void DateinamenBytesMerken(const QString &name, const QByteArray &bytes);

// The bytes of a file as they stand; at most `hoechstens` of them when it is
// not negative, so that a caller with a limit never reads a huge file whole.
// Throws Fehler as TextdateiLesen does.
QByteArray DateiInhalt(const QString &pfad, qint64 hoechstens = -1);

// Writes a file whole or not at all, the one way every file of the program
// is written (text files, puzzles, PDFs, pictures): `schreiben` fills a
// temporary file beside the old one, which replaces it only once all of it is
// written and flushed. `schreiben` returns false (or throws) when it cannot.
// Throws Fehler with the create message (write-protected file, missing
// folder, a folder of that name ...) or with "Stream-Schreibfehler" (disk
// full ...), in German; an earlier file of that name then stays intact.
void GanzSchreiben(const QString &pfad, const std::function<bool(QIODevice &)> &schreiben);
// The same for bytes that are ready.
void GanzSchreiben(const QString &pfad, const QByteArray &inhalt);

// The lines as text in an encoding, each followed by CR LF, behind the
// encoding's byte-order mark where it has one. In Windows-1252 a character
// the code page lacks becomes "?".
QByteArray TextKodieren(const QStringList &zeilen, Kodierung kodierung);
// Writes the lines in that encoding, whole or not at all (GanzSchreiben).
void DateiSchreiben(const QString &pfad, const QStringList &zeilen, Kodierung kodierung);

// The lines as text that reads back as the same lines: in `kodierung`, except
// that Windows-1252 bytes that the reader would take for UTF-8 or UTF-16
// ("Ê¿" is CA BF, valid UTF-8; a first line beginning "ï»¿" or "ÿþ") go into
// UTF-8 behind its byte-order mark instead, and so does UTF-8 without the
// mark whose first line begins with U+FEFF. `kodierung` then tells what was
// chosen. Lines that hold no line end and no character 0, as every line the
// reader gives.
QByteArray LesbarKodieren(const QStringList &zeilen, Kodierung &kodierung);
// Writes the lines so, whole or not at all (GanzSchreiben); returns the
// encoding chosen.
Kodierung LesbarSchreiben(const QString &pfad, const QStringList &zeilen, Kodierung kodierung);
