// Fuzz target for the editor's saved form: every line in capital letters,
// without spaces, sorted, none lost; of a line with a clue ("Hund = dog")
// the part after the "=" only. The capital letters are checked against
// Qt's own case mapping of the code page, not against the program's table.
// A file loaded into the memo and saved reads back as the saved lines, and
// saved again gives the same bytes.
#include "Begriffsliste.h"
#include "Bytezeilen.h"
#include "Cp1252.h"
#include "Pruefen.h"
#include "Rundreise.h"

#include <algorithm>

namespace {

// The byte's capital in Windows-1252 by Unicode's mapping, or the byte itself
// where the capital lies outside the code page (ß, µ, ƒ) or there is none.
char grossNachUnicode(char byte)
{
    const QChar zeichen = zeichenAusCp1252(byte);
    const QChar gross = zeichen.toUpper();
    if (gross == zeichen)
        return byte;
    const QByteArray zurueck = nachCp1252(QString(gross));
    return zurueck == "?" ? byte : zurueck.at(0);
}

QByteArray modellNormalform(const QByteArray &zeile)
{
    QByteArray form;
    for (char c : zeile)
        if (c != ' ')
            form += grossNachUnicode(c);
    return form;
}

// Where the part of a line that is brought into saved form begins: after
// the first "=" and the blanks behind it when text stands on both sides of
// it, else at the start.
qsizetype normalAb(const QByteArray &zeile)
{
    const QString text = ausCp1252(zeile);
    const qsizetype gleich = text.indexOf(QLatin1Char('='));
    if (gleich < 0 || text.left(gleich).trimmed().isEmpty() || text.mid(gleich + 1).trimmed().isEmpty())
        return 0;
    qsizetype ab = gleich + 1;
    while (text.at(ab).isSpace())
        ++ab;
    return ab;
}

QByteArray modellZeile(const QByteArray &zeile)
{
    const qsizetype ab = normalAb(zeile);
    return zeile.left(ab) + modellNormalform(zeile.mid(ab));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const Zeilen zeilen = TextZeilen(alsBytes(daten, groesse));
    const Sortierung &sortierung = deutscheSortierung();
    const Zeilen geordnet = alsCp1252(BegriffslisteOrdnen(alsText(zeilen), sortierung));

    pruefen(geordnet.size() == zeilen.size(), "keine Zeile verloren");
    for (const QByteArray &zeile : geordnet)
        for (char c : zeile.mid(normalAb(zeile))) {
            pruefen(c != ' ', "kein Leerzeichen");
            pruefen(grossNachUnicode(c) == c, "kein Zeichen mit Grossbuchstaben-Partner");
        }
    for (qsizetype i = 1; i < geordnet.size(); ++i)
        pruefen(sortierung.vergleichen(ausCp1252(geordnet.at(i - 1)), ausCp1252(geordnet.at(i))) <= 0, "aufsteigend sortiert");
    for (qsizetype i = 1; i < geordnet.size(); ++i)
        pruefen(!geordnet.at(i).isEmpty() || geordnet.at(i - 1).isEmpty(), "leere Zeilen zuerst");

    QList<QByteArray> erwartet;
    for (const QByteArray &zeile : zeilen)
        erwartet.append(modellZeile(zeile));
    QList<QByteArray> bekommen = geordnet;
    std::sort(erwartet.begin(), erwartet.end());
    std::sort(bekommen.begin(), bekommen.end());
    pruefen(erwartet == bekommen, "jede Zeile in Normalform, keine andere");

    // The file loaded into the memo and saved, as a list read from the file
    // and as one of one's own, reads back as the saved lines, and saved
    // again gives the same bytes.
    const GeleseneZeilen gelesen = TextLesen(alsBytes(daten, groesse));
    const GeleseneZeilen memo = ZeilenAusText(TextAusGelesenen(gelesen));
    pruefenGrund(editorZurueck(memo, false, gelesen.kodierung, sortierung), "geladen und gespeichert");
    pruefenGrund(editorZurueck(memo, true, gelesen.kodierung, sortierung), "eigene Liste gespeichert");
    return 0;
}
