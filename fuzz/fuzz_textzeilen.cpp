// Fuzz target for the line reader: any bytes split into the same lines as a
// small model of the line rules written here, char by char, on std::string;
// a limited read gives the first lines of the unlimited one; lines written
// back and read again come out unchanged. Decoding: any bytes decode; a text
// that is not UTF-8 by Qt's own decoder gives exactly the lines of the byte
// reader; a UTF-8 text gives, line by line, Qt's decoding of it in
// Windows-1252, or names the line whose first foreign character stands where
// Qt's decoding has the first character that Windows-1252 lacks.
#include "Cp1252.h"
#include "Pruefen.h"
#include "TextDatei.h"

#include <QStringDecoder>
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

void decodierungPruefen(const QByteArray &bytes, const Zeilen &byteZeilen)
{
    const QByteArray text = bytes.left(qstrnlen(bytes.constData(), size_t(bytes.size())));
    GeleseneZeilen gelesen = TextLesen(bytes);
    pruefen(IstUtf8(bytes) == modellUtf8(text), "UTF-8 erkannt wie von Qt");
    if (!IstUtf8(bytes)) {
        pruefen(gelesen.zeilen == byteZeilen && gelesen.fremde.isEmpty(), "Windows-1252 wie bisher");
        return;
    }
    const Zeilen utf8Zeilen = TextZeilen(text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text);
    pruefen(gelesen.zeilen.size() == utf8Zeilen.size(), "UTF-8: Zeilenzahl");
    auto fremd = gelesen.fremde.cbegin();
    for (qsizetype i = 0; i < utf8Zeilen.size(); ++i) {
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        const QString zeile = utf8(utf8Zeilen.at(i));
        const bool fehlerhaft = utf8.hasError();
        // The first character Windows-1252 lacks, by the conversion table.
        qsizetype erstesFremdes = -1;
        for (qsizetype k = 0; k < zeile.size() && erstesFremdes < 0; ++k)
            if (cp1252Byte(zeile.at(k).unicode()) < 0)
                erstesFremdes = k;
        const bool istFremd = fremd != gelesen.fremde.cend() && fremd->nummer == i;
        pruefen(istFremd == (fehlerhaft || erstesFremdes >= 0), "UTF-8: ausgelassen genau bei fremden Zeichen");
        if (!istFremd) {
            pruefen(gelesen.zeilen.at(i) == nachCp1252(zeile), "UTF-8: Zeile wie Qts Decodierung");
            continue;
        }
        pruefen(fremd->text == zeile, "UTF-8: Text der ausgelassenen Zeile wie geschrieben");
        pruefen(ausCp1252(gelesen.zeilen.at(i)) == zeile.left(fremd->spalte), "UTF-8: Anfang vor dem fremden Zeichen");
        pruefen(fremd->spalte == erstesFremdes, "UTF-8: Spalte des fremden Zeichens");
        ++fremd;
    }
    pruefen(fremd == gelesen.fremde.cend(), "UTF-8: keine weiteren ausgelassenen Zeilen");

    // A limited read gives the first lines that load.
    const qsizetype hoechstens = bytes.size() > 1 ? uchar(bytes.at(1)) % 8 : 0;
    Zeilen alle = gelesen.lesbareNehmen();
    pruefen(TextLesen(bytes, hoechstens).lesbareNehmen() == alle.mid(0, hoechstens), "UTF-8: begrenztes Lesen");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray bytes = alsBytes(daten, groesse);
    const Zeilen zeilen = TextZeilen(bytes);

    const std::vector<std::string> modell = modellZeilen(bytes.toStdString());
    pruefen(size_t(zeilen.size()) == modell.size(), "Zeilenzahl wie im Modell");
    for (size_t i = 0; i < modell.size(); ++i)
        pruefen(zeilen.at(qsizetype(i)).toStdString() == modell[i], "Zeile wie im Modell");

    // The first byte, if any, chooses a limit from 0 to 255.
    const qsizetype hoechstens = groesse > 0 ? daten[0] : 0;
    pruefen(TextZeilen(bytes, hoechstens) == zeilen.mid(0, hoechstens), "begrenztes Lesen gibt die ersten Zeilen");

    pruefen(TextZeilen(TextAusZeilen(zeilen)) == zeilen, "Schreiben und Lesen gibt dieselben Zeilen");

    decodierungPruefen(bytes, zeilen);
    return 0;
}
