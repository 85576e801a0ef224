#include "Raetseldatei.h"

#include "Fehler.h"

namespace {
const QByteArray Trenner = QByteArrayLiteral("%");
}

Zeilen RaetselZeilen(const Gitter &feld, const QList<QByteArray> &suchbegriffe)
{
    Zeilen zeilen;
    zeilen.reserve(FeldSeite + 1 + suchbegriffe.size());
    for (int zeile = 0; zeile < FeldSeite; ++zeile) {
        QByteArray reihe(FeldSeite, LeereZelle);
        for (int spalte = 0; spalte < FeldSeite; ++spalte)
            if (const char zelle = feld(spalte, zeile); zelle != '\0')
                reihe[spalte] = zelle;
        zeilen.append(reihe);
    }
    zeilen.append(Trenner);
    zeilen.append(suchbegriffe);
    return zeilen;
}

void RaetselSpeichern(const QString &pfad, const Gitter &feld, const QList<QByteArray> &suchbegriffe)
{
    DateiSchreiben(pfad, RaetselZeilen(feld, suchbegriffe));
}

void RaetselLaden(const Zeilen &zeilen, Gitter &feld, SortierteListe &suchListe,
                  const std::function<void()> &gitterGelesen)
{
    suchListe.clear();
    qsizetype i = 0;
    for (int zeile = 0;; ++zeile, ++i) {
        if (i >= zeilen.size())
            throw Fehler(Meldung::listenindex(0));
        const QByteArray &text = zeilen.at(i);
        if (text == Trenner)
            break;
        if (zeile >= FeldSeite)
            throw Fehler(Meldung::bereichspruefung());
        for (int spalte = 0; spalte < FeldSeite; ++spalte) {
            if (spalte >= text.size())
                throw Fehler(Meldung::bereichspruefung());
            feld(spalte, zeile) = text.at(spalte);
        }
    }
    if (gitterGelesen)
        gitterGelesen();
    suchListe.setzen(zeilen.mid(i + 1));
}

Zeilen RaetselDateiZeilen(const QString &pfad, qsizetype kapazitaet)
{
    // A 21st line before the separator already ends the load, so the terms
    // start at line 22 at the latest.
    return DateiLesen(pfad, FeldSeite + 1 + kapazitaet + 1);
}

void RaetselDateiLaden(const QString &pfad, Gitter &feld, SortierteListe &suchListe)
{
    RaetselLaden(RaetselDateiZeilen(pfad, suchListe.kapazitaet()), feld, suchListe);
}
