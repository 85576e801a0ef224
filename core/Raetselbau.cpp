#include "Raetselbau.h"

#include "Dialogcode.h"
#include "Loesen.h"
#include "Packen.h"
#include "Suche.h"

QList<Verbleib> BegriffeVerstecken(Raetsel &raetsel, const Suchwoerter &woerter,
                                   Versteckumgebung &umgebung, const Suchwort &loesungswort)
{
    QList<Verbleib> verbleib(woerter.size(), Verbleib::keinPlatz);
    qsizetype naechster = 0;
    for (; naechster < woerter.size() && raetsel.Antwort != DialogAlleJa; ++naechster) {
        const Suchwort &wort = woerter[naechster];
        if (wort.isEmpty())
            verbleib[naechster] = Verbleib::leer;
        else if (WortVerstecken(raetsel, wort, umgebung))
            verbleib[naechster] = Verbleib::versteckt;
        else if (!PasstInLeeresFeld(wort, raetsel.Feld.seite(), raetsel.richtungen))
            verbleib[naechster] = Verbleib::zuLang;
    }
    if (raetsel.Antwort != DialogAlleJa)
        return verbleib;

    QList<qsizetype> offen;
    Suchwoerter offeneWoerter;
    Suchwoerter imFeld;
    for (qsizetype i = 0; i < woerter.size(); ++i) {
        if (i >= naechster && woerter[i].isEmpty())
            verbleib[i] = Verbleib::leer;
        if (verbleib[i] == Verbleib::versteckt) {
            imFeld.append(woerter[i]);
        } else if (verbleib[i] != Verbleib::leer) {
            offen.append(i);
            offeneWoerter.append(woerter[i]);
        }
    }
    if (offen.isEmpty())
        return verbleib;
    const QList<std::optional<Platz>> plaetze =
        BegriffePacken(raetsel.Feld, raetsel.richtungen, offeneWoerter, umgebung.zufall, umgebung.uhr, imFeld,
                       loesungswort);
    for (qsizetype k = 0; k < offen.size(); ++k) {
        const Suchwort &wort = offeneWoerter[k];
        if (plaetze[k]) {
            Einschreiben(raetsel.Feld, *plaetze[k]);
            umgebung.aufnehmen(wort);
            verbleib[offen[k]] = Verbleib::versteckt;
        } else {
            verbleib[offen[k]] =
                PacktInLeeresFeld(wort, raetsel.Feld.seite()) ? Verbleib::keinPlatz : Verbleib::zuLang;
        }
    }
    umgebung.anzeigen();
    return verbleib;
}

Raetselbau RaetselMachen(Raetsel &raetsel, const Suchwoerter &woerter, int seite, Richtungen richtungen,
                         const Loesungswort &loesungswort, Versteckumgebung &umgebung, Fuellung fuellung)
{
    raetsel.Antwort = DialogNein;
    raetsel.richtungen = richtungen;
    raetsel.Feld.seiteSetzen(seite);
    raetsel.Feld.leeren();
    umgebung.anzeigen();

    Raetselbau bau;
    bau.verbleib = BegriffeVerstecken(raetsel, woerter, umgebung, loesungswort.buchstaben());
    for (qsizetype i = 0; i < woerter.size(); ++i)
        if (bau.verbleib[i] == Verbleib::versteckt)
            bau.raetsel.versteckt.append(woerter[i]);
    bau.loesungswort = LoesungswortSetzen(raetsel.Feld, loesungswort, bau.raetsel.versteckt);
    if (bau.loesungswort.gesetzt())
        bau.raetsel.loesungswort = loesungswort;
    FeldAuffuellen(raetsel.Feld, umgebung.zufall, bau.raetsel.versteckt, fuellung);
    umgebung.anzeigen();
    bau.raetsel.feld = raetsel.Feld;
    bau.raetsel.richtungen = richtungen;
    bau.raetsel.fuellung = fuellung;
    return bau;
}

GebautesRaetsel RaetselBauen(int seite, Richtungen richtungen, const Suchwoerter &woerter,
                             Zufall &zufall, Uhr &uhr, const Loesungswort &loesungswort, Fuellung fuellung)
{
    Raetsel raetsel;
    Versteckumgebung ohneFragen{
        zufall,
        uhr,
        [](const Suchwort &) { return int(DialogAlleJa); },
        [] {},
        [](const Suchwort &) {},
    };
    return RaetselMachen(raetsel, woerter, seite, richtungen, loesungswort, ohneFragen, fuellung).raetsel;
}

bool LoesungswortGenau(const GebautesRaetsel &raetsel)
{
    return !raetsel.loesungswort.leer()
        && UebrigeZellen(raetsel.feld, raetsel.versteckt).size() == raetsel.loesungswort.laenge();
}

bool LoesungswortGehtAuf(int seite, Richtungen richtungen, const Suchwoerter &woerter,
                         const Loesungswort &loesungswort, Zufall &zufall, Uhr &uhr)
{
    return LoesungswortGenau(RaetselBauen(seite, richtungen, woerter, zufall, uhr, loesungswort));
}

Richtungen EngsteRichtungen(const Gitter &feld, const Suchwoerter &woerter)
{
    // The least level that reads each search direction 1 ... 8.
    constexpr Richtungen stufe[9] = {Richtungen::schwer, Richtungen::schwer, Richtungen::leicht,
                                     Richtungen::mittel, Richtungen::leicht, Richtungen::mittel,
                                     Richtungen::schwer, Richtungen::schwer, Richtungen::schwer};
    Richtungen engste = Richtungen::leicht;
    for (const Suchwort &wort : woerter) {
        const QList<Vorkommen> stellen = VorkommenFinden(feld, wort);
        if (stellen.isEmpty())
            continue;
        Richtungen fuerDiesen = Richtungen::schwer;
        for (const Vorkommen &v : stellen)
            fuerDiesen = std::min(fuerDiesen, stufe[v.richtung]);
        engste = std::max(engste, fuerDiesen);
    }
    return engste;
}
