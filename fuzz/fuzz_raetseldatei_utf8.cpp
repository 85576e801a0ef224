// Fuzz target for a puzzle file in UTF-8, as the program saves a puzzle in
// letters beyond Windows-1252: the input stands behind the byte-order mark.
// Any bytes load, or end with one of the messages of a malformed file that
// names the line at fault; a grid that loads holds no half of a character
// and no sign of bytes that were not UTF-8, and saved again it loads to the
// same cells and terms, and saved once more to the same bytes.
#include "Fehler.h"
#include "Pruefen.h"
#include "Raetseldatei.h"
#include "Rundreise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray text = "\xEF\xBB\xBF" + alsBytes(daten, groesse);
    const GeleseneZeilen zeilen = TextLesen(text);
    pruefen(zeilen.kodierung == Kodierung::Utf8MitBom, "als UTF-8 gelesen");

    Gitter feld;
    feld.leeren();
    SortierteListe liste(deutscheSortierung());
    bool gitterGezeigt = false;
    GeschriebeneFormen geschrieben;
    try {
        RaetselLaden(zeilen, feld, liste, [&] { gitterGezeigt = true; }, {}, &geschrieben);
    } catch (const Fehler &f) {
        const QString meldung = f.meldung();
        pruefen(meldung == Meldung::bereichspruefung() || meldung == Meldung::listenindex(0),
                "nur die Meldungen einer kaputten Datei");
        pruefen(meldung != Meldung::bereichspruefung() || f.grund().startsWith(QStringLiteral("Zeile ")),
                "die Meldung nennt die Zeile");
        pruefen(!gitterGezeigt, "kein Gitter bei einem Fehler im Gitter");
        return 0;
    }
    pruefen(gitterGezeigt, "das Gitter gezeigt");
    for (int i = 0; i < feld.zellenzahl(); ++i) {
        const Zeichen zelle = feld.zellen[size_t(i)];
        pruefen(!zelle.isSurrogate() && !zelle.isNull(), "ein ganzes Zeichen in jeder Zelle");
    }

    pruefenGrund(raetselZurueck(feld, liste, deutscheSortierung(), geschriebeneFormen(liste, geschrieben)),
                 "gespeichert und wieder geladen");
    return 0;
}
