// Fuzz target for loading a term list into a sorted list at once: the list
// is sorted by the comparator, holds the same items as the file's lines, and
// is the list that adding them one by one gives, so equal items keep the
// order of the file. A list of small capacity keeps the first lines and
// refuses the next with the program's message. The lines, saved as the
// editor saves a list, read back the same.
#include "Fehler.h"
#include "Pruefen.h"
#include "Rundreise.h"
#include "TextDatei.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    if (groesse == 0)
        return 0;
    // The first byte chooses the capacity: 0 to 254 items, or the program's
    // own for 255.
    const qsizetype kapazitaet = daten[0] == 255 ? ListenKapazitaet : qsizetype(daten[0]);
    const GeleseneZeilen gelesen = TextLesen(alsBytes(daten + 1, groesse - 1));
    const QStringList &zeilen = gelesen.zeilen;
    const Sortierung &sortierung = deutscheSortierung();

    SortierteListe liste(sortierung, kapazitaet);
    bool abgewiesen = false;
    try {
        liste.setzen(zeilen);
    } catch (const Fehler &f) {
        pruefen(f.meldung() == Meldung::zeileNichtEinfuegen(), "nur die Meldung der vollen Liste");
        abgewiesen = true;
    }
    const qsizetype aufgenommen = std::min(zeilen.size(), kapazitaet);
    pruefen(abgewiesen == (zeilen.size() > kapazitaet), "abgewiesen genau dann, wenn zu viele Zeilen");
    pruefen(liste.count() == aufgenommen, "so viele Eintraege wie Platz hat");

    const QStringList &sortiert = liste.eintraege();
    for (qsizetype i = 1; i < sortiert.size(); ++i)
        pruefen(sortierung.vergleichen(sortiert.at(i - 1), sortiert.at(i)) <= 0, "aufsteigend sortiert");

    QStringList erwartet = zeilen.mid(0, aufgenommen);
    QStringList bekommen = sortiert;
    std::sort(erwartet.begin(), erwartet.end());
    std::sort(bekommen.begin(), bekommen.end());
    pruefen(erwartet == bekommen, "dieselben Eintraege wie die ersten Zeilen");

    SortierteListe einzeln(sortierung, kapazitaet);
    for (qsizetype i = 0; i < aufgenommen; ++i)
        einzeln.add(zeilen.at(i));
    pruefen(einzeln.eintraege() == sortiert, "dieselbe Ordnung wie beim Einfuegen einzeln");
    if (abgewiesen) {
        bool voll = false;
        try {
            einzeln.add(zeilen.at(aufgenommen));
        } catch (const Fehler &f) {
            voll = f.meldung() == Meldung::zeileNichtEinfuegen();
        }
        pruefen(voll && einzeln.count() == aufgenommen, "eine volle Liste weist auch einzeln ab");
    }
    // The list's lines, saved as the editor saves them, read back the same.
    pruefenGrund(listeZurueck(zeilen, gelesen.kodierung), "Liste gespeichert und wieder gelesen");
    return 0;
}
