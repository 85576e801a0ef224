// The line rules for a text in Windows-1252: its bytes into lines of text.
#include "TextInnen.h"

#include "Cp1252.h"

void TextInnen::cp1252Zeilen(const char *p, qsizetype von, qsizetype ende, qsizetype hoechstens,
                             QStringList &zeilen)
{
    if (zeilen.size() >= hoechstens)
        return;
    if (von > 0 && von < ende && p[von - 1] == '\r' && p[von] == '\n')
        ++von;
    zeilenTeilen(p + von, ende - von, [&](qsizetype anfang, qsizetype laenge) {
        const char *zeile = p + von + anfang;
        // Latin-1 is Windows-1252 but for the bytes 0x80 to 0x9F, and Qt
        // decodes it fast; those bytes are mended afterwards.
        QString text = QString::fromLatin1(zeile, laenge);
        for (qsizetype i = 0; i < laenge; ++i)
            if (const auto b = uchar(zeile[i]); b >= 0x80 && b < 0xA0)
                text[i] = zeichenAusCp1252(char(b));
        zeilen.append(std::move(text));
        return zeilen.size() < hoechstens;
    });
}
