// Text in its encodings: which one a text is read in, its lines decoded
// (composed where that lets Windows-1252 hold them), the messages about lines
// the code page cannot hold, and lines of text encoded into bytes.
#include "TextInnen.h"

#include "Cp1252.h"

#include <algorithm>
#include <cstring>
#include <utility>

using namespace TextInnen;

namespace {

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
    if (c < 0xC2 || c > 0xF4)
        return 0;
    const int laenge = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    if (rest < laenge)
        return 0;
    zeichen = c & (0x7F >> laenge);
    // The second byte shuts out the overlong forms below U+0800 (after E0)
    // and U+10000 (after F0), the surrogates (after ED) and what lies beyond
    // U+10FFFF (after F4).
    const unsigned char untere = c == 0xE0 ? 0xA0 : c == 0xF0 ? 0x90 : 0x80;
    const unsigned char obere = c == 0xED ? 0x9F : c == 0xF4 ? 0x8F : 0xBF;
    for (int k = 1; k < laenge; ++k) {
        const unsigned char f = p[k];
        if (f < (k == 1 ? untere : 0x80) || f > (k == 1 ? obere : 0xBF))
            return 0;
        zeichen = (zeichen << 6) | (f & 0x3F);
    }
    return laenge;
}

// Appends the characters of p[0, laenge) in UTF-8 to `text`. With `ersetzen`,
// every byte that begins no valid sequence becomes U+FFFD, one for each such
// byte, as Qt's decoder shows them; without, decoding stops at the first.
// Returns where it stopped.
qsizetype utf8Anhaengen(const unsigned char *p, qsizetype laenge, QString &text, bool ersetzen)
{
    text.reserve(text.size() + laenge);
    qsizetype i = 0;
    while (i < laenge) {
        char32_t zeichen = 0;
        const int folge = utf8Folge(p + i, laenge - i, zeichen);
        if (folge == 0) {
            if (!ersetzen)
                break;
            text += QChar(QChar::ReplacementCharacter);
            ++i;
            continue;
        }
        if (QChar::requiresSurrogates(zeichen)) {
            text += QChar(QChar::highSurrogate(zeichen));
            text += QChar(QChar::lowSurrogate(zeichen));
        } else {
            text += QChar(char16_t(zeichen));
        }
        i += folge;
    }
    return i;
}

// Whether Windows-1252 holds every character of a text; when not, the first
// one it lacks is in `fremdes` and the characters before it are counted in
// `spalte`.
bool imCodepage(const QString &text, char32_t &fremdes, qsizetype &spalte)
{
    spalte = 0;
    const qsizetype laenge = text.size();
    for (qsizetype i = 0; i < laenge; ++spalte) {
        char32_t zeichen = text.at(i).unicode();
        int breite = 1;
        if (QChar::isHighSurrogate(zeichen) && i + 1 < laenge && text.at(i + 1).isLowSurrogate()) {
            zeichen = QChar::surrogateToUcs4(char16_t(zeichen), text.at(i + 1).unicode());
            breite = 2;
        }
        if (cp1252Byte(zeichen) < 0) {
            fremdes = zeichen;
            return false;
        }
        i += breite;
    }
    return true;
}

QString zeichenText(char32_t zeichen)
{
    if (QChar::requiresSurrogates(zeichen)) {
        const QChar paar[2] = {QChar(QChar::highSurrogate(zeichen)), QChar(QChar::lowSurrogate(zeichen))};
        return QString(paar, 2);
    }
    return QString(QChar(char16_t(zeichen)));
}

// Whether Windows-1252 holds a decoded line: `kopf` holds its characters up
// to the first place that was not valid in its encoding, `ungueltigDanach`
// tells whether there is one. True with the line in `kopf`, composed where
// that makes the code page hold it; false, with `fremd` naming the first
// character the code page lacks (in composed form) or the invalid place.
// Text whose characters are all in the code page is already in composed
// form; only other text is composed.
bool zeileAusZeichen(QString &kopf, bool ungueltigDanach, FremdeZeile &fremd)
{
    char32_t fremdes = 0;
    qsizetype spalte = 0;
    bool lesbar = imCodepage(kopf, fremdes, spalte);
    if (!lesbar) {
        kopf = kopf.normalized(QString::NormalizationForm_C);
        lesbar = imCodepage(kopf, fremdes, spalte);
    }
    if (lesbar && !ungueltigDanach)
        return true;
    fremd.spalte = spalte;
    fremd.ungueltig = lesbar;
    fremd.zeichen = lesbar ? QString(QChar::ReplacementCharacter) : zeichenText(fremdes);
    return false;
}

// One line of UTF-8 into `text`; false, with `fremd` filled in and the line
// as written in `text` (U+FFFD for each byte that begins no valid sequence),
// when it holds a character the code page lacks or bytes that are not UTF-8.
bool zeileAusUtf8(const char *zeile, qsizetype laenge, QString &text, FremdeZeile &fremd)
{
    const auto *p = reinterpret_cast<const unsigned char *>(zeile);
    text = QString(laenge, Qt::Uninitialized);
    QChar *ziel = text.data();
    qsizetype i = 0;
    while (i < laenge) {
        if (p[i] < 0x80) {
            *ziel++ = QChar(char16_t(p[i++]));
            continue;
        }
        char32_t zeichen = 0;
        const int folge = utf8Folge(p + i, laenge - i, zeichen);
        if (folge == 0 || cp1252Byte(zeichen) < 0)
            break;
        *ziel++ = QChar(char16_t(zeichen));
        i += folge;
    }
    if (i == laenge) {
        text.truncate(ziel - text.constData());
        return true;
    }
    // A character the code page lacks, or bytes that are no UTF-8: the line
    // is decoded up to its first invalid bytes and composed, which may still
    // give Windows-1252 ("A" and a combining diaeresis).
    text.clear();
    const qsizetype gueltig = utf8Anhaengen(p, laenge, text, false);
    QString kopf = text;
    if (zeileAusZeichen(kopf, gueltig < laenge, fremd)) {
        text = std::move(kopf);
        return true;
    }
    utf8Anhaengen(p + gueltig, laenge - gueltig, text, true);
    fremd.text = text;
    return false;
}

void utf8Lesen(const char *p, qsizetype von, qsizetype ende, qsizetype hoechstens, GeleseneZeilen &gelesen)
{
    qsizetype lesbar = gelesen.zeilen.size() - gelesen.fremde.size();
    if (lesbar >= hoechstens)
        return;
    if (von > 0 && von < ende && p[von - 1] == '\r' && p[von] == '\n')
        ++von;
    zeilenTeilen(p + von, ende - von, [&](qsizetype anfang, qsizetype laenge) {
        QString text;
        FremdeZeile fremd;
        if (zeileAusUtf8(p + von + anfang, laenge, text, fremd)) {
            ++lesbar;
        } else {
            fremd.nummer = gelesen.zeilen.size();
            gelesen.fremde.append(std::move(fremd));
        }
        gelesen.zeilen.append(std::move(text));
        return lesbar < hoechstens;
    });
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

// The UTF-16 text in p[von, ende), after the byte-order mark and cut at its
// first character 0 (see textEnde). A last odd byte is not valid UTF-16: it
// belongs to the last line, or makes a line of its own after a line end.
void utf16Lesen(const char *p, qsizetype von, qsizetype ende, bool klein, qsizetype hoechstens,
                GeleseneZeilen &gelesen)
{
    qsizetype lesbar = gelesen.zeilen.size() - gelesen.fremde.size();
    if (lesbar >= hoechstens)
        return;
    if (von >= 2 && von + 1 < ende && utf16Einheit(p + von - 2, klein) == u'\r'
        && utf16Einheit(p + von, klein) == u'\n')
        von += 2;
    const qsizetype einheiten = (ende - von) / 2;
    const bool ungerade = (ende - von) % 2 != 0;
    QString text(einheiten, Qt::Uninitialized);
    auto *z = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype k = 0; k < einheiten; ++k)
        z[k] = utf16Einheit(p + von + 2 * k, klein);

    bool offen = false; // whether the last line handed out had no line end
    auto zeileNehmen = [&](qsizetype anfang, qsizetype laenge, bool ungeradesByte) {
        const qsizetype gueltig = ersteUngepaarte(z + anfang, laenge);
        QString zeile = text.mid(anfang, gueltig);
        FremdeZeile fremd;
        if (zeileAusZeichen(zeile, gueltig < laenge || ungeradesByte, fremd)) {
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
            zeile = geschrieben;
            fremd.text = std::move(geschrieben);
            fremd.utf16 = true;
            fremd.nummer = gelesen.zeilen.size();
            gelesen.fremde.append(std::move(fremd));
        }
        gelesen.zeilen.append(std::move(zeile));
        return lesbar < hoechstens;
    };
    bool weiter = true;
    zeilenTeilen(z, einheiten, [&](qsizetype anfang, qsizetype laenge) {
        offen = anfang + laenge == einheiten;
        weiter = zeileNehmen(anfang, laenge, ungerade && offen);
        return weiter;
    });
    if (weiter && ungerade && !offen)
        zeileNehmen(einheiten, 0, true);
}

// The encoding of a text, by its byte-order mark or else by its bytes.
Kodierung kodierungVon(const char *p, qsizetype ende)
{
    Kodierungswahl wahl;
    wahl.anfangen(p, ende);
    return wahl.kodierung;
}

// A term shown in a message: its first 40 characters.
QString gekuerzt(const QString &text)
{
    constexpr qsizetype Zeichen = 40;
    return text.size() > Zeichen ? text.left(Zeichen) + QChar(0x2026) : text;
}

} // namespace

bool TextInnen::utf8Gueltig(const char *text, qsizetype ende, bool &mehrbyte)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text);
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
    return true;
}

void TextInnen::Kodierungswahl::anfangen(const char *p, qsizetype ende)
{
    offen = false;
    if (const int art = utf16Art(p, ende)) {
        kodierung = art == 1 ? Kodierung::Utf16LE : Kodierung::Utf16BE;
        return;
    }
    if (mitBom(p, ende)) {
        kodierung = Kodierung::Utf8MitBom;
        return;
    }
    bool mehrbyte = false;
    const bool gueltig = utf8Gueltig(p, ende, mehrbyte);
    kodierung = gueltig && mehrbyte ? Kodierung::Utf8 : Kodierung::Cp1252;
    offen = gueltig && !mehrbyte;
}

bool TextInnen::Kodierungswahl::weiter(const char *p, qsizetype ende)
{
    if (!offen && kodierung != Kodierung::Utf8)
        return true;
    bool mehrbyte = false;
    const bool gueltig = utf8Gueltig(p, ende, mehrbyte);
    if (kodierung == Kodierung::Utf8) {
        if (!gueltig)
            kodierung = Kodierung::Cp1252;
        return gueltig;
    }
    if (!gueltig || mehrbyte) {
        offen = false;
        kodierung = gueltig ? Kodierung::Utf8 : Kodierung::Cp1252;
    }
    return true;
}

int TextInnen::Kodierungswahl::bytesJeZeichen() const
{
    switch (kodierung) {
    case Kodierung::Cp1252:
        return offen ? 3 : 1;
    case Kodierung::Utf16LE:
    case Kodierung::Utf16BE:
        return 2;
    case Kodierung::Utf8:
    case Kodierung::Utf8MitBom:
        break;
    }
    return 3;
}

qsizetype TextInnen::bomLaenge(Kodierung kodierung)
{
    switch (kodierung) {
    case Kodierung::Utf8MitBom:
        return 3;
    case Kodierung::Utf16LE:
    case Kodierung::Utf16BE:
        return 2;
    case Kodierung::Cp1252:
    case Kodierung::Utf8:
        break;
    }
    return 0;
}

void TextInnen::anfangBenennen(const QString &anfang, FremdeZeile &fremd)
{
    QString kopf = anfang;
    FremdeZeile f;
    if (!zeileAusZeichen(kopf, false, f)) {
        fremd.spalte = f.spalte;
        fremd.zeichen = f.zeichen;
    }
}

void TextInnen::weiterlesen(const char *p, qsizetype von, qsizetype ende, qsizetype hoechstens,
                            GeleseneZeilen &gelesen)
{
    switch (gelesen.kodierung) {
    case Kodierung::Cp1252:
        cp1252Zeilen(p, von, ende, hoechstens, gelesen.zeilen);
        return;
    case Kodierung::Utf8:
    case Kodierung::Utf8MitBom:
        utf8Lesen(p, von, ende, hoechstens, gelesen);
        return;
    case Kodierung::Utf16LE:
    case Kodierung::Utf16BE:
        utf16Lesen(p, von, ende, gelesen.kodierung == Kodierung::Utf16LE, hoechstens, gelesen);
        return;
    }
}

GeleseneZeilen TextInnen::lesen(const char *p, qsizetype ende, qsizetype hoechstens, Kodierung kodierung)
{
    GeleseneZeilen gelesen;
    gelesen.kodierung = kodierung;
    weiterlesen(p, bomLaenge(kodierung), ende, hoechstens, gelesen);
    return gelesen;
}

qsizetype TextLaenge(const QByteArray &bytes)
{
    return textEnde(bytes.constData(), bytes.size());
}

QStringList GeleseneZeilen::lesbareNehmen()
{
    if (fremde.isEmpty())
        return std::move(zeilen);
    QStringList lesbar;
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
    const qsizetype ende = textEnde(p, bytes.size());
    return lesen(p, ende, hoechstens, kodierungVon(p, ende));
}

GeleseneZeilen ZeilenAusText(const QString &text)
{
    // Up to a character 0, which ends a text as a byte 0 does. A surrogate
    // without its partner, which no encoding holds, stands as "?".
    const qsizetype null = text.indexOf(QChar(0));
    QString ganz = null < 0 ? text : text.left(null);
    for (qsizetype i = 0; i < ganz.size(); ++i) {
        if (ganz.at(i).isHighSurrogate() && i + 1 < ganz.size() && ganz.at(i + 1).isLowSurrogate())
            ++i;
        else if (ganz.at(i).isSurrogate())
            ganz[i] = QLatin1Char('?');
    }
    GeleseneZeilen gelesen;
    zeilenTeilen(reinterpret_cast<const char16_t *>(ganz.utf16()), ganz.size(), [&](qsizetype anfang, qsizetype laenge) {
        QString zeile = ganz.mid(anfang, laenge);
        FremdeZeile fremd;
        if (zeileAusZeichen(zeile, false, fremd)) {
            gelesen.zeilen.append(std::move(zeile));
        } else {
            // zeileAusZeichen may have composed it; the line stays as typed.
            fremd.text = ganz.mid(anfang, laenge);
            fremd.nummer = gelesen.zeilen.size();
            gelesen.zeilen.append(fremd.text);
            gelesen.fremde.append(std::move(fremd));
        }
        return true;
    });
    return gelesen;
}

QString TextAusGelesenen(const GeleseneZeilen &gelesen)
{
    qsizetype groesse = 0;
    for (const QString &zeile : gelesen.zeilen)
        groesse += zeile.size() + 2;
    QString text;
    text.reserve(groesse);
    for (const QString &zeile : gelesen.zeilen) {
        text += zeile;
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

// What in a line the code page cannot hold, named for a message.
QString fremdesBenannt(const FremdeZeile &zeile)
{
    if (zeile.ungueltig)
        return zeile.utf16 ? QStringLiteral("Bytes, die kein gültiges UTF-16 sind")
                           : QStringLiteral("Bytes, die kein gültiges UTF-8 sind");
    if (unsichtbar(zeile.zeichen)) {
        const QString code = QString::number(zeile.zeichen.toUcs4().value(0), 16).toUpper();
        return QStringLiteral("U+%1, ein Zeichen, das es in Windows-1252 nicht gibt")
            .arg(code.rightJustified(4, QLatin1Char('0')));
    }
    return QStringLiteral("„%1“, ein Zeichen, das es in Windows-1252 nicht gibt").arg(zeile.zeichen);
}
} // namespace

QString fremdesZeichen(const FremdeZeile &zeile) { return fremdesBenannt(zeile); }

QString ausgelassen(const QList<FremdeZeile> &fremde, qsizetype anzahl)
{
    constexpr qsizetype Genannt = GenannteAusgelassene;
    anzahl = std::max(anzahl, fremde.size());
    QString text = anzahl == 1 ? QStringLiteral("1 Begriff wurde ausgelassen:")
                               : QStringLiteral("%1 Begriffe wurden ausgelassen:").arg(anzahl);
    const qsizetype gezeigt = std::min(fremde.size(), Genannt);
    for (qsizetype i = 0; i < gezeigt; ++i) {
        const FremdeZeile &z = fremde.at(i);
        if (z.zuLang)
            text += QStringLiteral("\nZeile %1: „%2“ ist länger als %3 MiB")
                        .arg(QString::number(z.nummer + 1), gekuerzt(z.text), QString::number(ZeilenGrenze >> 20));
        else
            text += QStringLiteral("\nZeile %1: „%2“ enthält %3%4")
                        .arg(QString::number(z.nummer + 1), gekuerzt(z.text), fremdesBenannt(z),
                             z.ungueltig ? QStringLiteral(".") : QString());
    }
    if (anzahl > gezeigt)
        text += anzahl - gezeigt == 1 ? QStringLiteral("\nund 1 weiterer")
                                      : QStringLiteral("\nund %1 weitere").arg(anzahl - gezeigt);
    text += QStringLiteral("\nAlle anderen Begriffe wurden geladen.");
    return text;
}

QString nichtSpeicherbar(const FremdeZeile &zeile)
{
    return QStringLiteral("Zeile %1 enthält %2: „%3“\nBitte ändere die Zeile, dann speichere noch "
                          "einmal. Es wurde nichts gespeichert.")
        .arg(QString::number(zeile.nummer + 1), fremdesBenannt(zeile), gekuerzt(zeile.text));
}
} // namespace Meldung

QByteArray TextKodieren(const QStringList &zeilen, Kodierung kodierung)
{
    if (kodierung == Kodierung::Cp1252) {
        // Byte for byte, as most files are written: straight into the bytes.
        qsizetype groesse = 0;
        for (const QString &zeile : zeilen)
            groesse += zeile.size() + 2;
        QByteArray bytes(groesse, Qt::Uninitialized);
        char *ziel = bytes.data();
        for (const QString &zeile : zeilen) {
            for (const QChar c : zeile) {
                const int b = cp1252Byte(c.unicode());
                *ziel++ = b < 0 ? '?' : char(b);
            }
            *ziel++ = '\r';
            *ziel++ = '\n';
        }
        return bytes;
    }
    QString text;
    for (const QString &zeile : zeilen)
        text += zeile + QStringLiteral("\r\n");
    switch (kodierung) {
    case Kodierung::Utf8:
        return text.toUtf8();
    case Kodierung::Utf8MitBom:
        return QByteArray(Bom) + text.toUtf8();
    case Kodierung::Cp1252: // written above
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
