// Lines of Windows-1252 bytes, in which the tests, fuzz targets and benchmarks
// write their fixtures and expectations: the bytes of a file in a few words.
// The program itself reads and writes lines of text (TextDatei.h).
#pragma once

#include "Begriffsliste.h"
#include "Cp1252.h"
#include "TextDatei.h"
#include "TextInnen.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

using Zeilen = QList<QByteArray>;

// The lines of bytes by the line rules, each byte as it stands: a byte 0 ends
// the text; at most `hoechstens` lines.
inline Zeilen TextZeilen(const QByteArray &bytes, qsizetype hoechstens = AlleZeilen)
{
    const char *p = bytes.constData();
    Zeilen zeilen;
    if (hoechstens <= 0)
        return zeilen;
    TextInnen::zeilenTeilen(p, qsizetype(qstrnlen(p, size_t(bytes.size()))), [&](qsizetype anfang, qsizetype laenge) {
        zeilen.append(QByteArray(p + anfang, laenge));
        return zeilen.size() < hoechstens;
    });
    return zeilen;
}

// The lines, each followed by CR LF, the last one included.
inline QByteArray TextAusZeilen(const Zeilen &zeilen)
{
    QByteArray text;
    for (const QByteArray &z : zeilen)
        text += z + "\r\n";
    return text;
}

// Writes the lines, each followed by CR LF, as they stand, whole or not at
// all.
inline void DateiSchreiben(const QString &pfad, const Zeilen &zeilen)
{
    GanzSchreiben(pfad, TextAusZeilen(zeilen));
}

// A line of Windows-1252 bytes in the editor's saved form.
inline QByteArray BegriffNormalisieren(const QByteArray &zeile)
{
    return nachCp1252(BegriffNormalisieren(ausCp1252(zeile)));
}

// Lines of Windows-1252 bytes as text, and back.
inline QStringList alsText(const Zeilen &zeilen)
{
    QStringList texte;
    for (const QByteArray &z : zeilen)
        texte.append(ausCp1252(z));
    return texte;
}
inline Zeilen alsCp1252(const QStringList &texte)
{
    Zeilen zeilen;
    for (const QString &t : texte)
        zeilen.append(nachCp1252(t));
    return zeilen;
}
