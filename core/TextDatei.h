// Reading and writing 8-bit text files line by line.
#pragma once

#include <QByteArray>
#include <QList>
#include <limits>

class QFile;

using Zeilen = QList<QByteArray>;

// No limit on the number of lines.
constexpr qsizetype AlleZeilen = std::numeric_limits<qsizetype>::max();

// Splits bytes into lines. A line ends at CR LF, a lone CR or a lone LF (LF CR
// thus gives an empty line between them); a byte 0 ends the text; a last line
// without a line end is still a line, and a line end at the very end adds no
// empty line. At most `hoechstens` lines are returned: a reader that can take
// n lines asks for n + 1 and so learns whether there were more, without
// building millions of lines it would throw away.
Zeilen TextZeilen(const QByteArray &bytes, qsizetype hoechstens = AlleZeilen);

// Joins lines, each followed by CR LF, the last one included.
QByteArray TextAusZeilen(const Zeilen &zeilen);

// Opens a file for reading. Throws Fehler with the open message when the path
// names a folder, anything but a plain file (a pipe or a device, whose reading
// could wait for ever or never end), or a file that cannot be opened.
void ZumLesenOeffnen(QFile &datei);

// Reads a file into lines, at most `hoechstens` of them. Reading stops at the
// first byte 0 and as soon as the lines asked for are in, so a huge file is
// not read whole. Throws Fehler with the open message when the file cannot be
// read.
Zeilen DateiLesen(const QString &pfad, qsizetype hoechstens = AlleZeilen);
// The bytes of a file as they stand; at most `hoechstens` of them when it is
// not negative, so that a caller with a limit never reads a huge file whole.
QByteArray DateiInhalt(const QString &pfad, qint64 hoechstens = -1);

// Writes the lines to a file through a temporary file that replaces the old
// one only when everything was written. Throws Fehler with the create message
// or "Stream-Schreibfehler"; an earlier file of that name then stays intact.
void DateiSchreiben(const QString &pfad, const Zeilen &zeilen);
