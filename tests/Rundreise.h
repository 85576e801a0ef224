// The round trip of what the program writes, shared by the fuzz targets and
// the tests: a puzzle or a term list that a reader accepted, saved, loads
// back as the same puzzle or lines, and saved again gives the same bytes.
// Each check returns why it fails, empty when it holds.
#pragma once

#include "Begriffsliste.h"
#include "Fehler.h"
#include "Raetseldatei.h"
#include "TextDatei.h"

#include <QString>
#include <QStringList>
#include <algorithm>

// The written forms a puzzle file gave, one for each term of the sorted
// list, as the window keeps them; empty for a file without them.
inline QStringList geschriebeneFormen(const SortierteListe &suchListe, const GeschriebeneFormen &geschrieben)
{
    if (geschrieben.formen.isEmpty())
        return {};
    return ZeilenZuordnen(suchListe.eintraege(), geschrieben.formen, geschrieben.zeilen);
}

// A puzzle as it stands in the window (its grid, its sorted list of hidden
// terms and their written forms), saved, loaded and saved again.
inline QString raetselZurueck(const Gitter &feld, const SortierteListe &suchListe, const Sortierung &sortierung,
                              const QStringList &geschrieben = {})
{
    const QByteArray erste = RaetselText(feld, suchListe.eintraege(), geschrieben);
    Gitter geladen;
    SortierteListe geladeneListe(sortierung, suchListe.kapazitaet());
    GeschriebeneFormen formen;
    try {
        const QList<FremdeZeile> ausgelassen = RaetselLaden(TextLesen(erste), geladen, geladeneListe, {}, {}, &formen);
        if (!ausgelassen.isEmpty())
            return QStringLiteral("Begriffszeile %1 ausgelassen").arg(ausgelassen.constFirst().nummer + 1);
    } catch (const Fehler &f) {
        return QStringLiteral("gespeichert und nicht wieder geladen: ") + f.text();
    }
    if (geladen.seite() != feld.seite())
        return QStringLiteral("Seite %1 statt %2").arg(geladen.seite()).arg(feld.seite());
    for (int i = 0; i < feld.zellenzahl(); ++i) {
        // A cell never cleared (code 0) is saved as an empty one.
        const Zeichen vorher = feld.zellen[size_t(i)].isNull() ? LeereZelle : feld.zellen[size_t(i)];
        if (geladen.zellen[size_t(i)] != vorher)
            return QStringLiteral("Zelle %1: U+%2 statt U+%3")
                .arg(i)
                .arg(geladen.zellen[size_t(i)].unicode(), 4, 16, QLatin1Char('0'))
                .arg(vorher.unicode(), 4, 16, QLatin1Char('0'));
    }
    if (geladeneListe.eintraege() != suchListe.eintraege())
        return QStringLiteral("andere Begriffe");
    // Written forms that all equal their terms are not kept: the file has
    // none then.
    const QStringList wieder = geschriebeneFormen(geladeneListe, formen);
    bool gleich = wieder == geschrieben;
    if (wieder.isEmpty() && !geschrieben.isEmpty()) {
        gleich = geschrieben.size() == suchListe.eintraege().size();
        for (qsizetype i = 0; gleich && i < geschrieben.size(); ++i)
            gleich = geschrieben.at(i).isEmpty() || geschrieben.at(i) == suchListe.eintraege().at(i);
    }
    if (!gleich)
        return QStringLiteral("andere Schreibweisen");
    if (RaetselText(geladen, geladeneListe.eintraege(), wieder) != erste)
        return QStringLiteral("zweimal gespeichert, andere Bytes");
    return {};
}

// A term list saved as the editor saves it (LesbarKodieren in `kodierung`),
// read back as the editor reads it, and saved again in the encoding it was
// read in.
inline QString listeZurueck(const QStringList &zeilen, Kodierung kodierung)
{
    Kodierung gewaehlt = kodierung;
    const QByteArray erste = LesbarKodieren(zeilen, gewaehlt);
    const GeleseneZeilen gelesen = TextLesen(erste);
    if (gelesen.zeilen != zeilen) {
        for (qsizetype i = 0; i < std::min(zeilen.size(), gelesen.zeilen.size()); ++i)
            if (gelesen.zeilen.at(i) != zeilen.at(i))
                return QStringLiteral("Zeile %1 anders zurueckgelesen").arg(i + 1);
        return QStringLiteral("%1 statt %2 Zeilen").arg(gelesen.zeilen.size()).arg(zeilen.size());
    }
    Kodierung wieder = gelesen.kodierung;
    if (LesbarKodieren(gelesen.zeilen, wieder) != erste)
        return QStringLiteral("zweimal gespeichert, andere Bytes");
    return {};
}

// The lines of a memo the editor saves: in its saved form, in the encoding
// the editor chooses for them; empty when it would refuse to save them (a
// character Windows-1252 lacks in a list read as Windows-1252).
inline QString editorZurueck(const GeleseneZeilen &memo, bool eigeneListe, Kodierung gelesen,
                             const Sortierung &sortierung)
{
    const Kodierung kodierung = Listenkodierung(memo, eigeneListe, gelesen);
    if (kodierung == Kodierung::Cp1252 && !memo.fremde.isEmpty())
        return {};
    return listeZurueck(BegriffstexteOrdnen(memo, sortierung), kodierung);
}
