// What the sources of the text files share among themselves: the line
// splitting of the line rules, the choice of the encoding, and the decoders
// that TextdateiLesen continues block by block. The rest of the program goes
// through TextDatei.h.
#pragma once

#include "TextDatei.h"

namespace TextInnen {

// Calls `zeile(anfang, laenge)` for every line of p[0, ende) by the line
// rules, until it returns false. Bytes or UTF-16 code units alike.
template <typename Einheit, typename Zeile>
void zeilenTeilen(const Einheit *p, qsizetype ende, Zeile &&zeile)
{
    qsizetype anfang = 0;
    qsizetype i = 0;
    while (i < ende) {
        const Einheit c = p[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        if (!zeile(anfang, i - anfang))
            return;
        i += (c == '\r' && i + 1 < ende && p[i + 1] == '\n') ? 2 : 1;
        anfang = i;
    }
    if (anfang < ende)
        zeile(anfang, ende - anfang);
}

// The lines of the Windows-1252 text in p[von, ende), decoded, appended to
// `zeilen` until it holds `hoechstens`. The text before `von` was split
// already and ends with a line end; an LF at `von` after a CR before it
// completes that line end.
void cp1252Zeilen(const char *p, qsizetype von, qsizetype ende, qsizetype hoechstens, QStringList &zeilen);

// 1 for the byte-order mark of UTF-16 little-endian, 2 for big-endian, else 0.
inline int utf16Art(const char *p, qsizetype ende)
{
    if (ende < 2)
        return 0;
    const auto a = uchar(p[0]);
    const auto b = uchar(p[1]);
    return a == 0xFF && b == 0xFE ? 1 : a == 0xFE && b == 0xFF ? 2 : 0;
}

// The code unit of the two bytes at p; inline, since the readers ask for it
// once for every unit of a text.
inline char16_t utf16Einheit(const char *p, bool klein)
{
    const auto a = char16_t(uchar(p[0]));
    const auto b = char16_t(uchar(p[1]));
    return klein ? char16_t(a | (b << 8)) : char16_t((a << 8) | b);
}

// Whether p[0, ende) is valid UTF-8; `mehrbyte` then tells whether it holds a
// sequence of several bytes.
bool utf8Gueltig(const char *p, qsizetype ende, bool &mehrbyte);

// The encoding of a text, chosen as TextLesen describes it: by its
// byte-order mark, else UTF-8 when its bytes are valid UTF-8 with at least one
// sequence of several bytes, else Windows-1252. This is the one place where
// the choice is made, for a text read at once and for one read in parts.
//
// A file is read in parts, and the choice is still made on all of it: as long
// as every byte so far is ASCII, which Windows-1252 and UTF-8 read alike, it
// is `offen` and the lines are read as Windows-1252. The first part beyond
// ASCII settles it. A text read as UTF-8 whose later bytes turn out to be no
// UTF-8 is Windows-1252 after all, and must be read again from its start.
struct Kodierungswahl
{
    Kodierung kodierung = Kodierung::Cp1252;
    bool offen = false;

    // The first part, p[0, ende), which holds the byte-order mark if any.
    void anfangen(const char *p, qsizetype ende);
    // The next part, with no sequence of several bytes cut at its ends. False
    // when the text, read as UTF-8 so far, is none: `kodierung` is then
    // Windows-1252.
    bool weiter(const char *p, qsizetype ende);
    // How many bytes a character of the code page can take in the text.
    int bytesJeZeichen() const;
};

// The length of the byte-order mark of an encoding.
qsizetype bomLaenge(Kodierung kodierung);

// The lines of p[0, ende) in an encoding, after its byte-order mark.
GeleseneZeilen lesen(const char *p, qsizetype ende, qsizetype hoechstens, Kodierung kodierung);

// Names in `fremd` the first character of a long line's beginning that the
// code page lacks, if any.
void anfangBenennen(const QString &anfang, FremdeZeile &fremd);

// Reads on after the lines that `gelesen` holds, which end at `von` (where
// they end in a line end), in its encoding, until `hoechstens` lines outside
// `fremde` are in.
void weiterlesen(const char *p, qsizetype von, qsizetype ende, qsizetype hoechstens, GeleseneZeilen &gelesen);

} // namespace TextInnen
