/*
 * Chooses a grid side by trial: the terms are packed into empty grids of rising size, and the
 * outcomes are compared. Each trial builds and drops its own grid, so nothing but the generators'
 * state carries over from one to the next. Larger sides are tried only while a Lösungswort has not
 * come out exactly or a term was left out.
 */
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
    // A term too long for the side ends the trial before any random number is drawn.
    for (const Suchwort &wort : begriffe)
        if (!PacktInLeeresFeld(wort, seite))
            return ergebnis;
    Gitter feld;
    feld.seiteSetzen(seite);
    // Needed even at side 20, where seiteSetzen returns early and the cells still hold code 0.
    feld.leeren();
    const QList<std::optional<Platz>> plaetze =
        BegriffePacken(feld, richtungen, begriffe, zufall, uhr, {}, loesungswort);
    for (const std::optional<Platz> &platz : plaetze) {
        if (!platz)
            return ergebnis;
        Einschreiben(feld, *platz);
    }
    ergebnis.allePassen = true;
    // Counted before the Lösungswort is set, which is to go into these very cells.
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
    // Shared by all trials, so a second trial at a side continues the sequence instead of
    // repeating the first.
    Zufallsgenerator proben(quint32(zufall.Random(1 << 30)));
    Groessenwahl ersteMitAllen;
    Groessenwahl ersteMitPlatz;
    for (const int seite : Feldseiten) {
        // A side counts only when every trial places every term: one that
        // fits now and then leaves the hide short too often.
        Groessenwahl wahl{seite, true, false, false};
        for (int versuch = 0; versuch < GroessenVersuche && wahl.allePassen; ++versuch) {
            const Probepackung probe = ProbePacken(woerter, seite, richtungen, loesungswort, proben, uhr);
            wahl.allePassen = probe.allePassen;
            // One trial is enough for the Lösungswort, whereas a single failure settles
            // allePassen.
            wahl.loesungswortPasst |= probe.loesungswortPasst;
            wahl.loesungswortGenau |= probe.loesungswortGenau;
        }
        if (!wahl.allePassen)
            continue;
        if (loesungswort.isEmpty() || wahl.loesungswortGenau)
            return wahl;
        // allePassen also tells whether a side has been remembered, so later, larger sides do not
        // replace it.
        if (!ersteMitAllen.allePassen)
            ersteMitAllen = wahl;
        if (wahl.loesungswortPasst && !ersteMitPlatz.allePassen)
            ersteMitPlatz = wahl;
    }
    // If 10 holds the terms, 12 also has room for the Lösungswort and no side is exact, 12 wins.
    // With nothing remembered, the default of side 20 and allePassen false is returned.
    return ersteMitPlatz.allePassen ? ersteMitPlatz : ersteMitAllen;
}
