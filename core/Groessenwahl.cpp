#include "Groessenwahl.h"

#include "Loesungswort.h"
#include "Packen.h"
#include "Zufall.h"

Probepackung ProbePacken(const Suchwoerter &woerter, int seite, Richtungen richtungen,
                         const Suchwort &loesungswort, Zufall &zufall, Uhr &uhr)
{
    Suchwoerter begriffe;
    for (const Suchwort &wort : woerter)
        if (!wort.isEmpty())
            begriffe.append(wort);
    Probepackung ergebnis;
    for (const Suchwort &wort : begriffe)
        ergebnis.fehlen += !PacktInLeeresFeld(wort, seite);
    if (ergebnis.fehlen > 0)
        return ergebnis;
    Gitter feld;
    feld.seiteSetzen(seite);
    feld.leeren();
    const QList<std::optional<Platz>> plaetze =
        BegriffePacken(feld, richtungen, begriffe, zufall, uhr, {}, loesungswort);
    for (const std::optional<Platz> &platz : plaetze)
        if (platz)
            Einschreiben(feld, *platz);
        else
            ++ergebnis.fehlen;
    if (ergebnis.fehlen > 0)
        return ergebnis;
    ergebnis.allePassen = true;
    ergebnis.frei = FreieZellen(feld);
    if (!loesungswort.isEmpty()) {
        const LoesungswortStand stand = LoesungswortSetzen(feld, Loesungswort{{loesungswort}}, begriffe);
        ergebnis.loesungswortPasst = stand.gesetzt();
        ergebnis.loesungswortGenau = stand.genau();
    }
    return ergebnis;
}

Groessenwahl PassendeGroesse(const Suchwoerter &woerter, Richtungen richtungen, const Suchwort &loesungswort,
                             Zufall &zufall, Uhr &uhr)
{
    Zufallsgenerator proben(quint32(zufall.Random(1 << 30)));
    Groessenwahl ersteMitAllen;
    Groessenwahl ersteMitPlatz;
    for (const int seite : Feldseiten) {
        for (int versuch = 0; versuch < GroessenVersuche; ++versuch) {
            const Probepackung probe = ProbePacken(woerter, seite, richtungen, loesungswort, proben, uhr);
            // Another trial is not going to find room for two terms more.
            if (probe.fehlen > 1)
                break;
            if (!probe.allePassen)
                continue;
            const Groessenwahl wahl{seite, true, probe.loesungswortPasst, probe.loesungswortGenau};
            if (loesungswort.isEmpty() || probe.loesungswortGenau)
                return wahl;
            if (!ersteMitAllen.allePassen)
                ersteMitAllen = wahl;
            if (probe.loesungswortPasst && !ersteMitPlatz.allePassen)
                ersteMitPlatz = wahl;
        }
    }
    return ersteMitPlatz.allePassen ? ersteMitPlatz : ersteMitAllen;
}
