// Reading and writing 8-bit text files line by line.
#pragma once

#include <QByteArray>
#include <QList>

using Zeilen = QList<QByteArray>;

// Splits bytes into lines. A line ends at CR LF, a lone CR or a lone LF (LF CR
// thus gives an empty line between them); a byte 0 ends the text; a last line
// without a line end is still a line, and a line end at the very end adds no
// empty line.
Zeilen TextZeilen(const QByteArray &bytes);

// Joins lines, each followed by CR LF, the last one included.
QByteArray TextAusZeilen(const Zeilen &zeilen);

// Reads a whole file into lines. Throws Fehler with the open message when the
// file cannot be read.
Zeilen DateiLesen(const QString &pfad);
// At most `hoechstens` bytes when it is not negative, so that a caller with a
// limit never reads a huge file whole.
QByteArray DateiInhalt(const QString &pfad, qint64 hoechstens = -1);

// Writes the lines to a file through a temporary file that replaces the old
// one only when everything was written. Throws Fehler with the create message
// or "Stream-Schreibfehler"; an earlier file of that name then stays intact.
void DateiSchreiben(const QString &pfad, const Zeilen &zeilen);
