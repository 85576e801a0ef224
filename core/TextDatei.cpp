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
#include <utility>

namespace {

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

// The Windows-1252 bytes of a text, code point by code point, into `bytes`;
// false when it holds a character the code page lacks, with that character in
// `fremdes`, the bytes before it in `bytes` and their count in `spalte`.
bool textNachCp1252(const QString &text, QByteArray &bytes, char32_t &fremdes, qsizetype &spalte)
{
    bytes = QByteArray(text.size(), Qt::Uninitialized);
    char *ziel = bytes.data();
    spalte = 0;
    const qsizetype laenge = text.size();
    for (qsizetype i = 0; i < laenge;) {
        char32_t zeichen = text.at(i).unicode();
        int breite = 1;
        if (QChar::isHighSurrogate(zeichen) && i + 1 < laenge && text.at(i + 1).isLowSurrogate()) {
            zeichen = QChar::surrogateToUcs4(char16_t(zeichen), text.at(i + 1).unicode());
            breite = 2;
        }
        const int b = cp1252Byte(zeichen);
        if (b < 0) {
            bytes.truncate(ziel - bytes.constData());
            fremdes = zeichen;
            return false;
        }
        *ziel++ = char(b);
        i += breite;
        ++spalte;
    }
    bytes.truncate(ziel - bytes.constData());
    return true;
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

// One decoded line into Windows-1252 bytes: `kopf` holds its characters up to
// the first place that was not valid in its encoding, `ungueltigDanach` tells
// whether there is one. False, with `bytes` and `fremd` as in zeileAusUtf8,
// when the line cannot be held. Text whose characters are all in the code
// page is already in composed form; only other text is composed first.
bool zeileAusZeichen(QString kopf, bool ungueltigDanach, QByteArray &bytes, FremdeZeile &fremd)
{
    char32_t fremdes = 0;
    qsizetype spalte = 0;
    bool lesbar = textNachCp1252(kopf, bytes, fremdes, spalte);
    if (!lesbar) {
        kopf = kopf.normalized(QString::NormalizationForm_C);
        lesbar = textNachCp1252(kopf, bytes, fremdes, spalte);
    }
    if (lesbar && !ungueltigDanach)
        return true;
    fremd.spalte = spalte;
    fremd.ungueltig = lesbar;
    fremd.zeichen = lesbar ? QString(QChar::ReplacementCharacter) : zeichenText(fremdes);
    return false;
}

// A UTF-8 decoder that keeps a U+FEFF at the start, unlike QString::fromUtf8.
QString utf8Text(const char *text, qsizetype laenge)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8(QByteArrayView(text, laenge));
}

// One line of UTF-8 into Windows-1252 bytes; false, with `fremd` filled in
// and the characters before the first foreign one in `bytes`, when the line
// holds a character the code page lacks or bytes that are not UTF-8.
bool zeileAusUtf8(const char *zeile, qsizetype laenge, QByteArray &bytes, FremdeZeile &fremd)
{
    const auto *p = reinterpret_cast<const unsigned char *>(zeile);
    bytes = QByteArray(laenge, Qt::Uninitialized);
    char *ziel = bytes.data();
    qsizetype i = 0;
    while (i < laenge) {
        if (p[i] < 0x80) {
            *ziel++ = char(p[i++]);
            continue;
        }
        char32_t zeichen = 0;
        const int folge = utf8Folge(p + i, laenge - i, zeichen);
        const int b = folge > 0 ? cp1252Byte(zeichen) : -1;
        if (b < 0)
            break;
        *ziel++ = char(b);
        i += folge;
    }
    if (i == laenge) {
        bytes.truncate(ziel - bytes.constData());
        return true;
    }
    // A character the code page lacks, or bytes that are no UTF-8: the line
    // is decoded up to its first invalid bytes and composed, which may still
    // give Windows-1252 ("A" and a combining diaeresis).
    qsizetype gueltig = i;
    while (gueltig < laenge) {
        char32_t zeichen = 0;
        const int folge = utf8Folge(p + gueltig, laenge - gueltig, zeichen);
        if (folge == 0)
            break;
        gueltig += folge;
    }
    if (zeileAusZeichen(utf8Text(zeile, gueltig), gueltig < laenge, bytes, fremd))
        return true;
    fremd.text = utf8Text(zeile, laenge);
    return false;
}

GeleseneZeilen ausUtf8(const char *p, qsizetype ende, qsizetype hoechstens)
{
    GeleseneZeilen gelesen;
    gelesen.kodierung = Kodierung::Utf8;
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

// 1 for the byte-order mark of UTF-16 little-endian, 2 for big-endian, else 0.
int utf16Art(const char *p, qsizetype ende)
{
    if (ende < 2)
        return 0;
    const auto a = uchar(p[0]);
    const auto b = uchar(p[1]);
    return a == 0xFF && b == 0xFE ? 1 : a == 0xFE && b == 0xFF ? 2 : 0;
}

char16_t utf16Einheit(const char *p, bool klein)
{
    const auto a = char16_t(uchar(p[0]));
    const auto b = char16_t(uchar(p[1]));
    return klein ? char16_t(a | (b << 8)) : char16_t((a << 8) | b);
}

// The end of the text in p[0, ende): its first byte 0, or in UTF-16 the first
// character 0 after the byte-order mark.
qsizetype textEnde(const char *p, qsizetype ende)
{
    const int art = utf16Art(p, ende);
    if (art == 0)
        return qsizetype(qstrnlen(p, size_t(ende)));
    for (qsizetype i = 2; i + 1 < ende; i += 2)
        if (p[i] == 0 && p[i + 1] == 0)
            return i;
    return ende;
}

// The index of the first surrogate without its partner, or the length.
qsizetype ersteUngepaarte(const char16_t *z, qsizetype laenge)
{
    for (qsizetype i = 0; i < laenge; ++i) {
        if (QChar::isHighSurrogate(z[i]) && i + 1 < laenge && QChar::isLowSurrogate(z[i + 1]))
            ++i;
        else if (QChar::isSurrogate(z[i]))
            return i;
    }
    return laenge;
}

// A text after the UTF-16 byte-order mark, cut at its first character 0
// (see textEnde). A last odd byte is not valid UTF-16: it belongs to the last
// line, or makes a line of its own after a line end.
GeleseneZeilen ausUtf16(const char *p, qsizetype ende, bool klein, qsizetype hoechstens)
{
    GeleseneZeilen gelesen;
    gelesen.kodierung = klein ? Kodierung::Utf16LE : Kodierung::Utf16BE;
    if (hoechstens <= 0)
        return gelesen;
    const qsizetype einheiten = ende / 2;
    const bool ungerade = ende % 2 != 0;
    QString text(einheiten, Qt::Uninitialized);
    auto *z = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype k = 0; k < einheiten; ++k)
        z[k] = utf16Einheit(p + 2 * k, klein);

    qsizetype lesbar = 0;
    qsizetype letztesEnde = 0; // where the last line handed out ends
    bool offen = false;        // whether that line had no line end
    auto zeileNehmen = [&](qsizetype anfang, qsizetype laenge, bool ungeradesByte) {
        const qsizetype gueltig = ersteUngepaarte(z + anfang, laenge);
        QByteArray bytes;
        FremdeZeile fremd;
        if (zeileAusZeichen(text.mid(anfang, gueltig), gueltig < laenge || ungeradesByte, bytes, fremd)) {
            ++lesbar;
        } else {
            // Shown as Qt's decoder shows it: U+FFFD for each lone surrogate
            // and for the odd byte.
            QString geschrieben = text.mid(anfang, laenge);
            for (qsizetype i = 0; i < geschrieben.size(); ++i) {
                if (geschrieben.at(i).isHighSurrogate() && i + 1 < geschrieben.size()
                    && geschrieben.at(i + 1).isLowSurrogate())
                    ++i;
                else if (geschrieben.at(i).isSurrogate())
                    geschrieben[i] = QChar::ReplacementCharacter;
            }
            if (ungeradesByte)
                geschrieben += QChar(QChar::ReplacementCharacter);
            fremd.text = std::move(geschrieben);
            fremd.utf16 = true;
            fremd.nummer = gelesen.zeilen.size();
            gelesen.fremde.append(std::move(fremd));
        }
        gelesen.zeilen.append(std::move(bytes));
        return lesbar < hoechstens;
    };
    bool weiter = true;
    zeilenTeilen(z, einheiten, [&](qsizetype anfang, qsizetype laenge) {
        letztesEnde = anfang + laenge;
        offen = letztesEnde == einheiten;
        weiter = zeileNehmen(anfang, laenge, ungerade && offen);
        return weiter;
    });
    if (weiter && ungerade && !offen)
        zeileNehmen(einheiten, 0, true);
    return gelesen;
}

GeleseneZeilen lesen(const char *p, qsizetype ende, qsizetype hoechstens)
{
    if (const int art = utf16Art(p, ende))
        return ausUtf16(p + 2, ende - 2, art == 1, hoechstens);
    if (!istUtf8(p, ende))
        return {zeilenAusBytes(p, ende, hoechstens), {}, Kodierung::Cp1252};
    const qsizetype bom = mitBom(p, ende) ? 3 : 0;
    GeleseneZeilen gelesen = ausUtf8(p + bom, ende - bom, hoechstens);
    if (bom)
        gelesen.kodierung = Kodierung::Utf8MitBom;
    return gelesen;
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

bool IstUtf16(const QByteArray &bytes)
{
    return utf16Art(bytes.constData(), bytes.size()) != 0;
}

qsizetype TextLaenge(const QByteArray &bytes)
{
    return textEnde(bytes.constData(), bytes.size());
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
    return lesen(p, textEnde(p, bytes.size()), hoechstens);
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
            GeleseneZeilen gelesen = ausUtf8(p, qstrnlen(p, size_t(utf8.size())), AlleZeilen);
            gelesen.kodierung = Kodierung::Cp1252;
            return gelesen;
        }
        *ziel++ = char(b);
    }
    return {TextZeilen(bytes), {}, Kodierung::Cp1252};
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
// Whether a character shows nothing when it stands alone between quotes.
bool unsichtbar(const QString &zeichen)
{
    switch (QChar::category(zeichen.toUcs4().value(0))) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return true;
    default:
        return false;
    }
}

QString grund(const FremdeZeile &zeile)
{
    if (zeile.ungueltig)
        return zeile.utf16 ? QStringLiteral("Bytes, die kein gültiges UTF-16 sind")
                           : QStringLiteral("Bytes, die kein gültiges UTF-8 sind");
    if (unsichtbar(zeile.zeichen))
        return QStringLiteral("U+%1, ein Zeichen, das es in Windows-1252 nicht gibt")
            .arg(QString::number(zeile.zeichen.toUcs4().value(0), 16).toUpper().rightJustified(4, QLatin1Char('0')));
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
        throw Fehler(Meldung::dateiNichtOeffnen(info.absoluteFilePath(), dateiGrund(datei)));
}

QByteArray DateiInhalt(const QString &pfad, qint64 hoechstens)
{
    QFile datei(pfad);
    ZumLesenOeffnen(datei);
    errno = 0;
    QByteArray inhalt = hoechstens < 0 ? datei.readAll() : datei.read(hoechstens);
    if (datei.error() != QFileDevice::NoError)
        throw Fehler(Meldung::dateiNichtOeffnen(vollerPfad(pfad), dateiGrund(datei)));
    return inhalt;
}

GeleseneZeilen DateiLesen(const QString &pfad, qsizetype hoechstens)
{
    QFile datei(pfad);
    ZumLesenOeffnen(datei);
    // Read in blocks until the end of the file, its first byte 0 (in UTF-16
    // its first character 0), or enough line ends: every line but the last
    // ends in one or two line-end characters, so 2 × n of them close at least
    // n lines. Lines left out of a UTF-8 or UTF-16 text do not count, so when
    // there were some, reading goes on for more.
    constexpr qsizetype Block = qsizetype(1) << 20;
    QByteArray text;
    qsizetype zeilenenden = 0;
    qsizetype grenze = hoechstens;
    bool ende = false;
    int utf16 = 0; // as utf16Art, decided on the first block
    for (;;) {
        while (!ende && zeilenenden / 2 < grenze) {
            const qsizetype bisher = text.size();
            if (text.capacity() < bisher + Block)
                text.reserve(std::max(2 * text.capacity(), bisher + Block));
            text.resize(bisher + Block);
            errno = 0;
            const qint64 gelesen = datei.read(text.data() + bisher, Block);
            if (gelesen < 0)
                throw Fehler(Meldung::dateiNichtOeffnen(vollerPfad(pfad), dateiGrund(datei)));
            text.resize(bisher + qsizetype(gelesen));
            if (bisher == 0)
                utf16 = utf16Art(text.constData(), text.size());
            if (gelesen == 0) {
                ende = true;
                break;
            }
            if (utf16) {
                // Code units from the first whole one in the new bytes.
                const bool klein = utf16 == 1;
                const qsizetype von = std::max<qsizetype>(2, bisher & ~qsizetype(1));
                for (qsizetype i = von; i + 1 < text.size(); i += 2) {
                    const char16_t einheit = utf16Einheit(text.constData() + i, klein);
                    if (einheit == 0) {
                        text.truncate(i);
                        ende = true;
                        break;
                    }
                    zeilenenden += einheit == u'\r' || einheit == u'\n';
                }
                if (ende)
                    break;
                continue;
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
        if (!ende && utf16) {
            const bool klein = utf16 == 1;
            laenge = 2 + (laenge - 2) / 2 * 2;
            while (laenge > 2) {
                const char16_t einheit = utf16Einheit(text.constData() + laenge - 2, klein);
                if (einheit == u'\r' || einheit == u'\n')
                    break;
                laenge -= 2;
            }
        } else if (!ende) {
            while (laenge > 0 && text.at(laenge - 1) != '\r' && text.at(laenge - 1) != '\n')
                --laenge;
        }
        GeleseneZeilen zeilen = lesen(text.constData(), laenge, hoechstens);
        if (ende || zeilen.zeilen.size() - zeilen.fremde.size() >= hoechstens)
            return zeilen;
        grenze = std::max(2 * grenze, hoechstens + zeilen.fremde.size());
    }
}

namespace {
void inhaltSchreiben(const QString &pfad, const QByteArray &text)
{
    // QSaveFile turns down a folder before it makes a system call, with a
    // text of its own and no error code.
    if (QFileInfo(pfad).isDir())
        throw Fehler(Meldung::dateiNichtErstellen(vollerPfad(pfad), systemGrund(EISDIR)));
    QSaveFile datei(pfad);
    errno = 0;
    if (!datei.open(QIODevice::WriteOnly))
        throw Fehler(Meldung::dateiNichtErstellen(vollerPfad(pfad), dateiGrund(datei)));
    // A short text waits in the write buffer until the file is closed, and
    // QSaveFile::commit() does not notice when writing it out fails there
    // (a full disk): it would put a truncated file in place of the old one.
    // Flushing first brings that failure to light; the temporary file is then
    // thrown away and the old file stays.
    if (datei.write(text) != text.size() || !datei.flush() || !datei.commit())
        throw Fehler(Meldung::streamSchreibfehler());
}
} // namespace

void DateiSchreiben(const QString &pfad, const Zeilen &zeilen)
{
    inhaltSchreiben(pfad, TextAusZeilen(zeilen));
}

QByteArray TextKodieren(const QStringList &zeilen, Kodierung kodierung)
{
    QString text;
    for (const QString &zeile : zeilen)
        text += zeile + QStringLiteral("\r\n");
    switch (kodierung) {
    case Kodierung::Cp1252:
        return nachCp1252(text);
    case Kodierung::Utf8:
        return text.toUtf8();
    case Kodierung::Utf8MitBom:
        return QByteArray(Bom) + text.toUtf8();
    case Kodierung::Utf16LE:
    case Kodierung::Utf16BE:
        break;
    }
    const bool klein = kodierung == Kodierung::Utf16LE;
    text.prepend(QChar(0xFEFF));
    QByteArray bytes(2 * text.size(), Qt::Uninitialized);
    char *ziel = bytes.data();
    for (const QChar c : std::as_const(text)) {
        const char16_t einheit = c.unicode();
        const char hoch = char(einheit >> 8);
        const char tief = char(einheit & 0xFF);
        *ziel++ = klein ? tief : hoch;
        *ziel++ = klein ? hoch : tief;
    }
    return bytes;
}

void DateiSchreiben(const QString &pfad, const QStringList &zeilen, Kodierung kodierung)
{
    inhaltSchreiben(pfad, TextKodieren(zeilen, kodierung));
}
