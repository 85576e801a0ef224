// Fuzz target for the line reader: any bytes split into the same lines as a
// small model of the line rules written here, char by char, on std::string;
// a limited read gives the first lines of the unlimited one; lines written
// back and read again come out unchanged, also saved as the editor saves a
// list, whose second save gives the same bytes. Decoding: any bytes decode; a text
// that is neither UTF-16 (by its byte-order mark) nor UTF-8 by Qt's own
// decoder gives exactly the lines of the byte reader; a UTF-8 or UTF-16 text
// gives, line by line, Qt's decoding of it brought to composed form (NFC) in
// Windows-1252, or names the line whose first foreign character stands where
// that decoding has the first character that Windows-1252 lacks.
#include "Cp1252.h"
#include "Pruefen.h"
#include "Lesewege.h"
#include "Rundreise.h"
#include "TextDatei.h"

#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

namespace {

// The line rules: the text ends at the first byte 0; CR LF, a lone CR and a
// lone LF each end a line; whatever follows the last line end is one more
// line, unless it is nothing.
std::vector<std::string> modellZeilen(const std::string &bytes)
{
    const std::string text = bytes.substr(0, bytes.find('\0'));
    std::vector<std::string> zeilen;
    std::string zeile;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            zeilen.push_back(zeile);
            zeile.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            zeile += c;
        }
    }
    if (!zeile.empty())
        zeilen.push_back(zeile);
    return zeilen;
}

// The choice, by Qt's UTF-8 decoder: a byte-order mark, or text that decodes
// without error and holds a byte of 0x80 or more.
bool modellUtf8(const QByteArray &text)
{
    if (text.startsWith("\xEF\xBB\xBF"))
        return true;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decodiert = utf8(text);
    const bool mehrbyte = std::any_of(text.cbegin(), text.cend(), [](char c) { return uchar(c) >= 0x80; });
    return !utf8.hasError() && mehrbyte;
}

// The lines of a decoded text by the line rules, on QString.
QStringList modellTextzeilen(const QString &text)
{
    QStringList zeilen;
    QString zeile;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            zeilen.append(zeile);
            zeile.clear();
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            zeile += c;
        }
    }
    if (!zeile.isEmpty())
        zeilen.append(zeile);
    return zeilen;
}

// A UTF-16 text by Qt's decoder: the bytes after the byte-order mark, up to
// the first character 0; a last odd byte, which the stateless decoder may
// drop, is one character that is not valid.
QString modellUtf16(const QByteArray &bytes, bool klein)
{
    const QByteArray rest = bytes.mid(2);
    QStringDecoder utf16(klein ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf16(rest.left(rest.size() / 2 * 2));
    const qsizetype null = text.indexOf(QChar(0));
    if (null >= 0)
        return text.left(null);
    if (rest.size() % 2 != 0)
        text += QChar(QChar::ReplacementCharacter);
    return text;
}

// Qt's decoding line by line against the reader's lines.
void textzeilenPruefen(const GeleseneZeilen &gelesen, const QStringList &zeilen, bool utf16)
{
    pruefen(gelesen.zeilen.size() == zeilen.size(), "Zeilenzahl wie Qts Decodierung");
    auto fremd = gelesen.fremde.cbegin();
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString zeile = zeilen.at(i).normalized(QString::NormalizationForm_C);
        // The first character Windows-1252 lacks, by the conversion table;
        // a surrogate without its partner and U+FFFD are among them.
        qsizetype erstesFremdes = -1;
        for (qsizetype k = 0; k < zeile.size() && erstesFremdes < 0; ++k)
            if (cp1252Byte(zeile.at(k).unicode()) < 0)
                erstesFremdes = k;
        const bool istFremd = fremd != gelesen.fremde.cend() && fremd->nummer == i;
        pruefen(istFremd == (erstesFremdes >= 0), "ausgelassen genau bei fremden Zeichen");
        if (!istFremd) {
            pruefen(gelesen.zeilen.at(i) == zeile, "Zeile wie Qts Decodierung in NFC");
            continue;
        }
        if (!utf16)
            pruefen(fremd->text == zeilen.at(i), "Text der ausgelassenen Zeile wie geschrieben");
        pruefen(fremd->utf16 == utf16, "ausgelassene Zeile weiss ihre Kodierung");
        pruefen(gelesen.zeilen.at(i) == fremd->text, "ausgelassene Zeile steht wie geschrieben");
        pruefen(fremd->spalte == erstesFremdes, "Spalte des fremden Zeichens");
        ++fremd;
    }
    pruefen(fremd == gelesen.fremde.cend(), "keine weiteren ausgelassenen Zeilen");
}

void decodierungPruefen(const QByteArray &bytes, const Zeilen &byteZeilen)
{
    GeleseneZeilen gelesen = TextLesen(bytes);
    const bool klein = bytes.startsWith("\xFF\xFE");
    const bool utf16 = klein || bytes.startsWith("\xFE\xFF");
    pruefen(IstUtf16(bytes) == utf16, "UTF-16 am BOM erkannt");
    if (utf16) {
        pruefen(gelesen.kodierung == (klein ? Kodierung::Utf16LE : Kodierung::Utf16BE), "UTF-16: Kodierung");
        textzeilenPruefen(gelesen, modellTextzeilen(modellUtf16(bytes, klein)), true);
    } else {
        const QByteArray text = bytes.left(qstrnlen(bytes.constData(), size_t(bytes.size())));
        pruefen(IstUtf8(bytes) == modellUtf8(text), "UTF-8 erkannt wie von Qt");
        if (!IstUtf8(bytes)) {
            pruefen(gelesen.zeilen == alsText(byteZeilen) && gelesen.fremde.isEmpty(), "Windows-1252 wie bisher");
            return;
        }
        const Zeilen utf8Zeilen = TextZeilen(text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text);
        QStringList zeilen;
        for (const QByteArray &z : utf8Zeilen) {
            QStringDecoder utf8(QStringDecoder::Utf8,
                                QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
            zeilen.append(utf8(z));
        }
        textzeilenPruefen(gelesen, zeilen, false);
    }

    // A limited read gives the first lines that load.
    const qsizetype hoechstens = bytes.size() > 1 ? uchar(bytes.at(1)) % 8 : 0;
    QStringList alle = gelesen.lesbareNehmen();
    pruefen(TextLesen(bytes, hoechstens).lesbareNehmen() == alle.mid(0, hoechstens), "begrenztes Lesen");
}

} // namespace

// The file readers, block by block, take the lines and the encoding of the
// whole text read at once; the ones with a limit on a line's length hold
// those lines only by their beginning.
void dateiPruefen(const QByteArray &bytes)
{
    const GeleseneZeilen ganz = TextLesen(bytes);
    ausDatei(bytes, [&](const QString &pfad) {
        const GeleseneZeilen gelesen = TextdateiLesen(pfad);
        pruefen(gelesen.kodierung == ganz.kodierung, "Datei: Kodierung wie im Ganzen");
        pruefen(gelesen.zeilen == ganz.zeilen, "Datei: Zeilen wie im Ganzen");
        pruefen(gelesen.fremde.size() == ganz.fremde.size(), "Datei: ausgelassene wie im Ganzen");
        const GeleseneZeilen begrenzt = TextdateiLesen(pfad, {AlleZeilen, Zeilenwahl::langeAmOrt});
        pruefen(begrenzt.kodierung == ganz.kodierung, "begrenzt: Kodierung wie im Ganzen");
        pruefen(begrenzt.zeilen.size() == ganz.zeilen.size(), "begrenzt: Zeilenzahl wie im Ganzen");
        for (qsizetype i = 0; i < ganz.zeilen.size(); ++i)
            if (ganz.zeilen.at(i).size() <= ZeilenGrenze)
                pruefen(begrenzt.zeilen.at(i) == ganz.zeilen.at(i), "begrenzt: kurze Zeile wie im Ganzen");
    });
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray bytes = gross(alsBytes(daten, groesse));
    const Zeilen zeilen = TextZeilen(bytes);

    const std::vector<std::string> modell = modellZeilen(bytes.toStdString());
    pruefen(size_t(zeilen.size()) == modell.size(), "Zeilenzahl wie im Modell");
    for (size_t i = 0; i < modell.size(); ++i)
        pruefen(zeilen.at(qsizetype(i)).toStdString() == modell[i], "Zeile wie im Modell");

    // The first byte, if any, chooses a limit from 0 to 255.
    const qsizetype hoechstens = groesse > 0 ? daten[0] : 0;
    pruefen(TextZeilen(bytes, hoechstens) == zeilen.mid(0, hoechstens), "begrenztes Lesen gibt die ersten Zeilen");

    pruefen(TextZeilen(TextAusZeilen(zeilen)) == zeilen, "Schreiben und Lesen gibt dieselben Zeilen");

    // The lines read, saved as the editor saves a list it loaded, read back
    // the same, and saved again give the same bytes.
    const GeleseneZeilen gelesen = TextLesen(bytes);
    pruefenGrund(listeZurueck(gelesen.zeilen, gelesen.kodierung), "Liste gespeichert und wieder gelesen");

    decodierungPruefen(bytes, zeilen);
    dateiPruefen(bytes);
    return 0;
}
