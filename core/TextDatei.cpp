#include "TextDatei.h"

#include "Cp1252.h"
#include "Fehler.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Calls `zeile(anfang, laenge)` for every line of p[0, ende) by the line
// rules, until it returns false.
template <typename Zeile>
void zeilenTeilen(const char *p, qsizetype ende, Zeile &&zeile)
{
    qsizetype anfang = 0;
    qsizetype i = 0;
    while (i < ende) {
        const char c = p[i];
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

Zeilen zeilenAusBytes(const char *p, qsizetype ende, qsizetype hoechstens)
{
    Zeilen zeilen;
    if (hoechstens <= 0)
        return zeilen;
    zeilenTeilen(p, ende, [&](qsizetype anfang, qsizetype laenge) {
        zeilen.append(QByteArray(p + anfang, laenge));
        return zeilen.size() < hoechstens;
    });
    return zeilen;
}

constexpr char Bom[] = "\xEF\xBB\xBF";

bool mitBom(const char *p, qsizetype ende)
{
    return ende >= 3 && std::memcmp(p, Bom, 3) == 0;
}

// The length of the UTF-8 sequence at p (at most `rest` bytes), with its code
// point in `zeichen`; 0 when the bytes there are no valid sequence: a stray
// continuation byte, a cut-off sequence, an overlong form, a surrogate or a
// code point beyond U+10FFFF.
int utf8Folge(const unsigned char *p, qsizetype rest, char32_t &zeichen)
{
    const unsigned char c = p[0];
    if (c < 0x80) {
        zeichen = c;
        return 1;
    }
    int laenge;
    unsigned char untere = 0x80;
    unsigned char obere = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        laenge = 2;
        zeichen = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        laenge = 3;
        zeichen = c & 0x0F;
        if (c == 0xE0)
            untere = 0xA0; // overlong below U+0800
        else if (c == 0xED)
            obere = 0x9F; // surrogates U+D800 ... U+DFFF
    } else if (c >= 0xF0 && c <= 0xF4) {
        laenge = 4;
        zeichen = c & 0x07;
        if (c == 0xF0)
            untere = 0x90; // overlong below U+10000
        else if (c == 0xF4)
            obere = 0x8F; // beyond U+10FFFF
    } else {
        return 0;
    }
    if (rest < laenge)
        return 0;
    for (int k = 1; k < laenge; ++k) {
        const unsigned char f = p[k];
        if (f < (k == 1 ? untere : 0x80) || f > (k == 1 ? obere : 0xBF))
            return 0;
        zeichen = (zeichen << 6) | (f & 0x3F);
    }
    return laenge;
}

bool istUtf8(const char *text, qsizetype ende)
{
    if (mitBom(text, ende))
        return true;
    const auto *p = reinterpret_cast<const unsigned char *>(text);
    bool mehrbyte = false;
    qsizetype i = 0;
    while (i < ende) {
        // Plain ASCII eight bytes at a time: the common case, read fast.
        if (i + 8 <= ende) {
            quint64 acht;
            std::memcpy(&acht, p + i, 8);
            if ((acht & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        char32_t zeichen;
        const int laenge = utf8Folge(p + i, ende - i, zeichen);
        if (laenge == 0)
            return false;
        mehrbyte = true;
        i += laenge;
    }
    return mehrbyte;
}

QString zeichenText(char32_t zeichen)
{
    if (QChar::requiresSurrogates(zeichen))
    {
        const QChar paar[2] = {QChar(QChar::highSurrogate(zeichen)), QChar(QChar::lowSurrogate(zeichen))};
        return QString(paar, 2);
    }
    return QString(QChar(char16_t(zeichen)));
}

// One line of UTF-8 into Windows-1252 bytes; false, with `fremd` filled in
// and the characters before the first foreign one in `bytes`, when the line
// holds a character the code page lacks or bytes that are not UTF-8.
bool zeileAusUtf8(const char *zeile, qsizetype laenge, QByteArray &bytes, FremdeZeile &fremd)
{
    const auto *p = reinterpret_cast<const unsigned char *>(zeile);
    bytes = QByteArray(laenge, Qt::Uninitialized);
    char *ziel = bytes.data();
    qsizetype spalte = 0;
    qsizetype i = 0;
    while (i < laenge) {
        if (p[i] < 0x80) {
            *ziel++ = char(p[i++]);
            ++spalte;
            continue;
        }
        char32_t zeichen = 0;
        const int folge = utf8Folge(p + i, laenge - i, zeichen);
        const int b = folge > 0 ? cp1252Byte(zeichen) : -1;
        if (b < 0) {
            bytes.truncate(ziel - bytes.constData());
            fremd.spalte = spalte;
            fremd.ungueltig = folge == 0;
            fremd.zeichen = folge > 0 ? zeichenText(zeichen) : QString(QChar::ReplacementCharacter);
            // Not QString::fromUtf8, which drops a U+FEFF at the start.
            QStringDecoder utf8(QStringDecoder::Utf8,
                                QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
            fremd.text = utf8(QByteArrayView(zeile, laenge));
            return false;
        }
        *ziel++ = char(b);
        i += folge;
        ++spalte;
    }
    bytes.truncate(ziel - bytes.constData());
    return true;
}

GeleseneZeilen ausUtf8(const char *p, qsizetype ende, qsizetype hoechstens)
{
    GeleseneZeilen gelesen;
    if (hoechstens <= 0)
        return gelesen;
    qsizetype lesbar = 0;
    zeilenTeilen(p, ende, [&](qsizetype anfang, qsizetype laenge) {
        QByteArray bytes;
        FremdeZeile fremd;
        if (zeileAusUtf8(p + anfang, laenge, bytes, fremd)) {
            ++lesbar;
        } else {
            fremd.nummer = gelesen.zeilen.size();
            gelesen.fremde.append(std::move(fremd));
        }
        gelesen.zeilen.append(std::move(bytes));
        return lesbar < hoechstens;
    });
    return gelesen;
}

GeleseneZeilen lesen(const char *p, qsizetype ende, qsizetype hoechstens)
{
    if (!istUtf8(p, ende))
        return {zeilenAusBytes(p, ende, hoechstens), {}};
    const qsizetype bom = mitBom(p, ende) ? 3 : 0;
    return ausUtf8(p + bom, ende - bom, hoechstens);
}

// A term shown in a message: its first 40 characters.
QString gekuerzt(const QString &text)
{
    constexpr qsizetype Zeichen = 40;
    return text.size() > Zeichen ? text.left(Zeichen) + QChar(0x2026) : text;
}

} // namespace

Zeilen TextZeilen(const QByteArray &bytes, qsizetype hoechstens)
{
    const char *p = bytes.constData();
    return zeilenAusBytes(p, qstrnlen(p, size_t(bytes.size())), hoechstens);
}

bool IstUtf8(const QByteArray &bytes)
{
    const char *p = bytes.constData();
    return istUtf8(p, qstrnlen(p, size_t(bytes.size())));
}

Zeilen GeleseneZeilen::lesbareNehmen()
{
    if (fremde.isEmpty())
        return std::move(zeilen);
    Zeilen lesbar;
    lesbar.reserve(zeilen.size() - fremde.size());
    auto fremd = fremde.cbegin();
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        if (fremd != fremde.cend() && fremd->nummer == i)
            ++fremd;
        else
            lesbar.append(std::move(zeilen[i]));
    }
    zeilen.clear();
    return lesbar;
}

GeleseneZeilen TextLesen(const QByteArray &bytes, qsizetype hoechstens)
{
    const char *p = bytes.constData();
    return lesen(p, qstrnlen(p, size_t(bytes.size())), hoechstens);
}

GeleseneZeilen ZeilenAusText(const QString &text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *ziel = bytes.data();
    for (QChar c : text) {
        const int b = cp1252Byte(c.unicode());
        if (b < 0) {
            // A character the code page lacks: the lines go the way of a
            // UTF-8 file, which names them. No byte-order mark is skipped
            // here, since U+FEFF typed at the start is a character too.
            const QByteArray utf8 = text.toUtf8();
            const char *p = utf8.constData();
            return ausUtf8(p, qstrnlen(p, size_t(utf8.size())), AlleZeilen);
        }
        *ziel++ = char(b);
    }
    return {TextZeilen(bytes), {}};
}

QString TextAusGelesenen(const GeleseneZeilen &gelesen)
{
    if (gelesen.fremde.isEmpty())
        return ausCp1252(TextAusZeilen(gelesen.zeilen));
    QString text;
    auto fremd = gelesen.fremde.cbegin();
    for (qsizetype i = 0; i < gelesen.zeilen.size(); ++i) {
        if (fremd != gelesen.fremde.cend() && fremd->nummer == i)
            text += (fremd++)->text;
        else
            text += ausCp1252(gelesen.zeilen.at(i));
        text += QStringLiteral("\r\n");
    }
    return text;
}

namespace Meldung {
namespace {
QString grund(const FremdeZeile &zeile)
{
    if (zeile.ungueltig)
        return QStringLiteral("Bytes, die kein gültiges UTF-8 sind");
    return QStringLiteral("„%1“, ein Zeichen, das es in Windows-1252 nicht gibt").arg(zeile.zeichen);
}
} // namespace

QString ausgelassen(const QList<FremdeZeile> &fremde)
{
    constexpr qsizetype Genannt = 10;
    const qsizetype anzahl = fremde.size();
    QString text = anzahl == 1 ? QStringLiteral("1 Begriff wurde ausgelassen:")
                               : QStringLiteral("%1 Begriffe wurden ausgelassen:").arg(anzahl);
    for (qsizetype i = 0; i < std::min(anzahl, Genannt); ++i) {
        const FremdeZeile &z = fremde.at(i);
        text += QStringLiteral("\nZeile %1: „%2“ enthält %3")
                    .arg(QString::number(z.nummer + 1), gekuerzt(z.text), grund(z));
    }
    if (anzahl > Genannt)
        text += anzahl - Genannt == 1 ? QStringLiteral("\nund 1 weiterer")
                                      : QStringLiteral("\nund %1 weitere").arg(anzahl - Genannt);
    text += QStringLiteral("\nAlle anderen Begriffe wurden geladen.");
    return text;
}

QString nichtSpeicherbar(const FremdeZeile &zeile)
{
    return QStringLiteral("Zeile %1 enthält %2: „%3“\nBitte ändere die Zeile, dann speichere noch einmal. "
                          "Es wurde nichts gespeichert.")
        .arg(QString::number(zeile.nummer + 1), grund(zeile), gekuerzt(zeile.text));
}
} // namespace Meldung

QByteArray TextAusZeilen(const Zeilen &zeilen)
{
    qsizetype groesse = 0;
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

namespace {
QString vollerPfad(const QString &pfad) { return QFileInfo(pfad).absoluteFilePath(); }

// Qt reports a failed open or read in English and leaves the system's error
// code in errno (QSaveFile itself reads it there); the program gives the
// reason in German. The caller clears errno before the failing call.
QString grund(const QFileDevice &datei)
{
    const int code = errno;
    return code != 0 ? systemGrund(code) : datei.errorString();
}
} // namespace

void ZumLesenOeffnen(QFile &datei)
{
    const QFileInfo info(datei.fileName());
    if (info.isDir())
        throw Fehler(Meldung::dateiNichtOeffnen(info.absoluteFilePath(), systemGrund(EISDIR)));
    if (info.exists() && !info.isFile())
        throw Fehler(Meldung::dateiNichtOeffnen(info.absoluteFilePath(), QStringLiteral("Keine gewöhnliche Datei")));
    errno = 0;
    if (!datei.open(QIODevice::ReadOnly))
        throw Fehler(Meldung::dateiNichtOeffnen(info.absoluteFilePath(), grund(datei)));
}

QByteArray DateiInhalt(const QString &pfad, qint64 hoechstens)
{
    QFile datei(pfad);
    ZumLesenOeffnen(datei);
    errno = 0;
    QByteArray inhalt = hoechstens < 0 ? datei.readAll() : datei.read(hoechstens);
    if (datei.error() != QFileDevice::NoError)
        throw Fehler(Meldung::dateiNichtOeffnen(vollerPfad(pfad), grund(datei)));
    return inhalt;
}

GeleseneZeilen DateiLesen(const QString &pfad, qsizetype hoechstens)
{
    QFile datei(pfad);
    ZumLesenOeffnen(datei);
    // Read in blocks until the end of the file, its first byte 0, or enough
    // line ends: every line but the last ends in one or two line-end bytes,
    // so 2 × n of them close at least n lines. Lines left out of a UTF-8 text
    // do not count, so when there were some, reading goes on for more.
    constexpr qsizetype Block = qsizetype(1) << 20;
    QByteArray text;
    qsizetype zeilenenden = 0;
    qsizetype grenze = hoechstens;
    bool ende = false;
    for (;;) {
        while (!ende && zeilenenden / 2 < grenze) {
            const qsizetype bisher = text.size();
            if (text.capacity() < bisher + Block)
                text.reserve(std::max(2 * text.capacity(), bisher + Block));
            text.resize(bisher + Block);
            errno = 0;
            const qint64 gelesen = datei.read(text.data() + bisher, Block);
            if (gelesen < 0)
                throw Fehler(Meldung::dateiNichtOeffnen(vollerPfad(pfad), grund(datei)));
            text.resize(bisher + qsizetype(gelesen));
            if (gelesen == 0) {
                ende = true;
                break;
            }
            const char *neu = text.constData() + bisher;
            if (const void *null = std::memchr(neu, 0, size_t(gelesen))) {
                text.truncate(static_cast<const char *>(null) - text.constData());
                ende = true;
                break;
            }
            zeilenenden += std::count_if(neu, neu + gelesen, [](char c) { return c == '\r' || c == '\n'; });
        }
        // A read that stopped early may have cut a character of several
        // bytes in two; the lines needed all end before the last line end.
        qsizetype laenge = text.size();
        if (!ende)
            while (laenge > 0 && text.at(laenge - 1) != '\r' && text.at(laenge - 1) != '\n')
                --laenge;
        GeleseneZeilen zeilen = lesen(text.constData(), laenge, hoechstens);
        if (ende || zeilen.zeilen.size() - zeilen.fremde.size() >= hoechstens)
            return zeilen;
        grenze = std::max(2 * grenze, hoechstens + zeilen.fremde.size());
    }
}

void DateiSchreiben(const QString &pfad, const Zeilen &zeilen)
{
    // QSaveFile turns down a folder before it makes a system call, with a
    // text of its own and no error code.
    if (QFileInfo(pfad).isDir())
        throw Fehler(Meldung::dateiNichtErstellen(vollerPfad(pfad), systemGrund(EISDIR)));
    QSaveFile datei(pfad);
    errno = 0;
    if (!datei.open(QIODevice::WriteOnly))
        throw Fehler(Meldung::dateiNichtErstellen(vollerPfad(pfad), grund(datei)));
    const QByteArray text = TextAusZeilen(zeilen);
    // A short text waits in the write buffer until the file is closed, and
    // QSaveFile::commit() does not notice when writing it out fails there
    // (a full disk): it would put a truncated file in place of the old one.
    // Flushing first brings that failure to light; the temporary file is then
    // thrown away and the old file stays.
    if (datei.write(text) != text.size() || !datei.flush() || !datei.commit())
        throw Fehler(Meldung::streamSchreibfehler());
}
