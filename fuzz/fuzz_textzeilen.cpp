// Fuzz target for the line reader: any bytes split into the same lines as a
// small model of the line rules written here, char by char, on std::string;
// a limited read gives the first lines of the unlimited one; lines written
// back and read again come out unchanged.
#include "Pruefen.h"
#include "TextDatei.h"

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
    return 0;
}
