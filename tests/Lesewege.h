// Shorter ways into the readers of text and puzzle files, which only the
// tests, fuzz targets and benchmarks take; the program itself goes through
// TextLesen, TextdateiLesen, RaetselDateiZeilen and RaetselLaden with lines that
// know their encoding.
#pragma once

#include "Bytezeilen.h"
#include "Raetseldatei.h"
#include "TextDatei.h"

// A text as UTF-16 behind its byte-order mark, little- or big-endian, as
// Notepad saves "Unicode".
inline QByteArray utf16(const QString &text, bool klein = true)
{
    QByteArray bytes = klein ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (QChar c : text) {
        const char hoch = char(c.unicode() >> 8);
        const char tief = char(c.unicode() & 0xFF);
        bytes += klein ? tief : hoch;
        bytes += klein ? hoch : tief;
    }
    return bytes;
}

// Whether TextLesen reads a text as UTF-16, by its byte-order mark.
inline bool IstUtf16(const QByteArray &bytes)
{
    const Kodierung kodierung = TextLesen(bytes, 0).kodierung;
    return kodierung == Kodierung::Utf16LE || kodierung == Kodierung::Utf16BE;
}

// Whether TextLesen reads a text as UTF-8, with or without its byte-order mark.
inline bool IstUtf8(const QByteArray &bytes)
{
    const Kodierung kodierung = TextLesen(bytes, 0).kodierung;
    return kodierung == Kodierung::Utf8 || kodierung == Kodierung::Utf8MitBom;
}

// RaetselLaden with lines that are all Windows-1252 bytes.
inline void RaetselLaden(const Zeilen &zeilen, Gitter &feld, SortierteListe &suchListe,
                         const std::function<void()> &gitterGelesen = {})
{
    RaetselLaden(GeleseneZeilen{alsText(zeilen), {}}, feld, suchListe, gitterGelesen);
}

// Reads a puzzle file as the main window does; a file that cannot be opened
// changes nothing. Returns the term lines left out.
inline QList<FremdeZeile> RaetselDateiLaden(const QString &pfad, Gitter &feld, SortierteListe &suchListe)
{
    return RaetselLaden(RaetselDateiZeilen(pfad, suchListe.kapazitaet()), feld, suchListe);
}
