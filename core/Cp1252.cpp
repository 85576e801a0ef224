/*
 * Converts between Windows-1252 bytes and UTF-16 characters and answers case and letter questions
 * per byte. Both directions rest on the same 32-entry table, indexed by byte one way and searched
 * by value the other, so they stay inverse to each other. Case and letter class come from lookup
 * tables built on first use and only read afterwards. Bytes arrive as plain char, which may be
 * signed, hence the cast to unsigned char before each lookup.
 */
#include "Cp1252.h"

#include <array>

namespace {

// Unicode code points of the bytes 0x80 ... 0x9F; the rest of the code page
// equals Latin-1.
constexpr char16_t obereSteuerzeichen[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t codepunkt(unsigned char b)
{
    return (b >= 0x80 && b < 0xA0) ? obereSteuerzeichen[b - 0x80] : char16_t(b);
}

struct Falltabellen
{
    std::array<char, 256> gross{};
    std::array<char, 256> klein{};
    std::array<bool, 256> buchstabeOderZiffer{};
    Falltabellen()
    {
        // Every byte starts as its own partner, so the pairs entered below need to set only the
        // two crossing entries.
        for (int b = 0; b < 256; ++b) {
            gross[b] = klein[b] = char(b);
            const QChar zeichen(codepunkt(static_cast<unsigned char>(b)));
            // Digits are compared by byte, so ², ³ and ¼, which Unicode counts as numbers, stay
            // out.
            buchstabeOderZiffer[b] = zeichen.isLetter() || (b >= '0' && b <= '9');
        }
        auto paar = [this](int g, int k) {
            gross[k] = char(g);
            klein[g] = char(k);
        };
        for (int b = 'A'; b <= 'Z'; ++b)
            paar(b, b + 32);
        paar(0x8A, 0x9A); // Š š
        paar(0x8C, 0x9C); // Œ œ
        paar(0x8E, 0x9E); // Ž ž
        paar(0x9F, 0xFF); // Ÿ ÿ
        // Stops before 0xDF: adding 32 to ß would give 0xFF, which already belongs to Ÿ.
        for (int b = 0xC0; b <= 0xDE; ++b)
            if (b != 0xD7) // × has no case; 0xF7 is ÷
                paar(b, b + 32);
    }
};

const Falltabellen &faelle()
{
    static const Falltabellen tabellen;
    return tabellen;
}

} // namespace

QChar zeichenAusCp1252(char byte)
{
    return QChar(codepunkt(static_cast<unsigned char>(byte)));
}

QString ausCp1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *ziel = text.data();
    for (char b : bytes)
        *ziel++ = zeichenAusCp1252(b);
    return text;
}

int cp1252Byte(char32_t zeichen)
{
    // The characters 0x80 to 0x9F must go through the table: 0x81 is found there, 0x80 is not and
    // gives -1, while 0x20AC gives byte 0x80.
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen < 0x100))
        return int(zeichen);
    for (int b = 0x80; b < 0xA0; ++b)
        if (obereSteuerzeichen[b - 0x80] == zeichen)
            return b;
    return -1;
}

QByteArray nachCp1252(const QString &text)
{
    // One byte per UTF-16 unit, so a surrogate pair becomes two question marks.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *ziel = bytes.data();
    for (QChar c : text) {
        const int b = cp1252Byte(c.unicode());
        *ziel++ = b < 0 ? '?' : char(b);
    }
    return bytes;
}

char grossBuchstabe(char byte)
{
    return faelle().gross[static_cast<unsigned char>(byte)];
}

char kleinBuchstabe(char byte)
{
    return faelle().klein[static_cast<unsigned char>(byte)];
}

bool istBuchstabeOderZiffer(char byte)
{
    return faelle().buchstabeOderZiffer[static_cast<unsigned char>(byte)];
}

QByteArray inGrossbuchstaben(QByteArray text)
{
    const auto &gross = faelle().gross;
    for (char &c : text)
        c = gross[static_cast<unsigned char>(c)];
    return text;
}

QChar kleinesZeichen(QChar zeichen)
{
    const int byte = cp1252Byte(zeichen.unicode());
    return byte >= 0 ? zeichenAusCp1252(kleinBuchstabe(char(byte))) : zeichen.toLower();
}
