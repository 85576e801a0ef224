// Windows-1252, the code page of the program's files: a term list or puzzle
// that it holds is read and written in it byte for byte. Inside the program,
// cells and terms are characters (QChar, QString); this file turns the code
// page's bytes into characters and back, and holds its case tables for the
// editor's capitals and the highlight.
#pragma once

#include <QByteArray>
#include <QString>

// Every byte maps to one character and back. The five bytes that Windows-1252
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control
// characters of the same value, so no byte is ever lost.
QString ausCp1252(const QByteArray &bytes);
QChar zeichenAusCp1252(char byte);

// Characters outside the code page become "?".
QByteArray nachCp1252(const QString &text);

// The byte of a Unicode character in this code page, the five undefined bytes
// included as above; -1 for a character the code page lacks (and for the
// halves of a surrogate pair).
int cp1252Byte(char32_t zeichen);

// Upper- and lower-case forms of one Windows-1252 byte. Bytes without a
// single-byte partner (ß, µ, digits, punctuation) are returned unchanged.
char grossBuchstabe(char byte);
char kleinBuchstabe(char byte);
QByteArray inGrossbuchstaben(QByteArray text);

// The lower-case form a highlighted cell takes: by the table above for a
// character of the code page, else Unicode's simple lower case.
QChar kleinesZeichen(QChar zeichen);

// Whether the byte stands for a letter (of any script the code page holds:
// A-Z, the umlauts, À ... ÿ, Š, Œ, Ž, Ÿ, ƒ, µ, ª, º) or one of the digits 0-9.
bool istBuchstabeOderZiffer(char byte);
