// The line rules: bytes into lines and lines into bytes.
#include "TextInnen.h"

void TextInnen::bytesZeilen(const char *p, qsizetype von, qsizetype ende, qsizetype hoechstens,
                            Zeilen &zeilen)
{
    if (zeilen.size() >= hoechstens)
        return;
    // When `von` falls between the '\r' and '\n' of one line break, the '\n' is skipped as well:
    // in "a\r\nb" a start at 2 moves on to 3, the 'b'.
    if (von > 0 && von < ende && p[von - 1] == '\r' && p[von] == '\n')
        ++von;
    zeilenTeilen(p + von, ende - von, [&](qsizetype anfang, qsizetype laenge) {
        zeilen.append(QByteArray(p + von + anfang, laenge));
        return zeilen.size() < hoechstens;
    });
}

Zeilen TextZeilen(const QByteArray &bytes, qsizetype hoechstens)
{
    const char *p = bytes.constData();
    Zeilen zeilen;
    // Text ends at the first NUL byte, so whatever follows it in `bytes` yields no lines.
    TextInnen::bytesZeilen(p, 0, qsizetype(qstrnlen(p, size_t(bytes.size()))), hoechstens, zeilen);
    return zeilen;
}

QByteArray TextAusZeilen(const Zeilen &zeilen)
{
    qsizetype groesse = 0;
    // Two more bytes per line for its "\r\n", which the last line gets too.
    for (const QByteArray &z : zeilen)
        groesse += z.size() + 2;
    QByteArray text;
    text.reserve(groesse);
    for (const QByteArray &z : zeilen) {
        text += z;
        text += "\r\n";
    }
    return text;
}
