/*
 * Makes whole puzzles from a list of terms. Terms are hidden one at a time, each with a question,
 * until the answer "Yes to all" hands the rest to the packer in one go. The Lösungswort then goes
 * into the cells left free, and the filling comes last, since both depend on what the step before
 * left over. The builders without a window run this same path with canned answers, some of them
 * repeatedly, to find a sheet or a grid side on which the Lösungswort comes out exactly.
 */
#include "Raetselbau.h"

#include "Dialogcode.h"
#include "Loesen.h"
#include "Packen.h"
#include "Suche.h"

#include <algorithm>
#include <cstdlib>

QList<Verbleib> BegriffeVerstecken(Raetsel &raetsel, const Suchwoerter &woerter,
                                   Versteckumgebung &umgebung, const Suchwort &loesungswort)
{
    // A term keeps this default when the search finds no place for it although an empty grid would
    // take it.
    QList<Verbleib> verbleib(woerter.size(), Verbleib::keinPlatz);
    qsizetype naechster = 0;
    // The term answered with "Yes to all" is already in the grid when the condition ends the loop,
    // so `naechster` then stands on the first term not yet tried.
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

    // Terms the search gave up before "Yes to all" are tried again here, since only hidden and
    // empty ones are passed over. A term of 20 letters on 20 × 20, too long for the draws, can
    // still be packed. `offen[k]` leads from the packer's k-th term back to its index in
    // `woerter`.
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
    // The packer leaves the grid as it is and needs `imFeld` to keep the terms already standing
    // there from appearing a second time.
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
            // Judged anew by the packer's limit of N letters, which replaces an earlier verdict
            // based on the shorter limit of the draws.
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
    // Clears a "Yes to all" remembered from the puzzle before, which would otherwise send the
    // whole list to the packer without a question.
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

namespace {
// A puzzle made with every question answered "Yes to all" and nothing shown.
Raetselbau ohneFragenMachen(int seite, Richtungen richtungen, const Suchwoerter &woerter, Zufall &zufall,
                            Uhr &uhr, const Loesungswort &loesungswort, Fuellung fuellung)
{
    Raetsel raetsel;
    // The first term that finds a place by random draw triggers the only question; its answer
    // sends all the others to the packer.
    Versteckumgebung ohneFragen{
        zufall,
        uhr,
        [](const Suchwort &) { return int(DialogAlleJa); },
        [] {},
        [](const Suchwort &) {},
    };
    return RaetselMachen(raetsel, woerter, seite, richtungen, loesungswort, ohneFragen, fuellung);
}

// Whether draw `a` is a better sheet than draw `b` for a Lösungswort that
// came out in neither: more terms, then the Lösungswort in place, then
// fewer cells free beside it.
bool besseresBlatt(const Raetselbau &a, const Raetselbau &b)
{
    if (a.raetsel.versteckt.size() != b.raetsel.versteckt.size())
        return a.raetsel.versteckt.size() > b.raetsel.versteckt.size();
    if (a.loesungswort.gesetzt() != b.loesungswort.gesetzt())
        return a.loesungswort.gesetzt();
    // Too many and too few free cells count alike: for 10 letters, 14 free cells (4 off) beat 5 (5
    // off). A tie gives false, so the earlier draw stays.
    return std::abs(a.loesungswort.frei - a.loesungswort.buchstaben)
        < std::abs(b.loesungswort.frei - b.loesungswort.buchstaben);
}
} // namespace

GebautesRaetsel RaetselBauen(int seite, Richtungen richtungen, const Suchwoerter &woerter,
                             Zufall &zufall, Uhr &uhr, const Loesungswort &loesungswort, Fuellung fuellung)
{
    return ohneFragenMachen(seite, richtungen, woerter, zufall, uhr, loesungswort, fuellung).raetsel;
}

GebautesRaetsel KlassensatzBlattBauen(int seite, Richtungen richtungen, const Suchwoerter &woerter,
                                      Zufall &zufall, Uhr &uhr, const Loesungswort &loesungswort,
                                      Fuellung fuellung)
{
    Raetselbau bestes = ohneFragenMachen(seite, richtungen, woerter, zufall, uhr, loesungswort, fuellung);
    if (loesungswort.leer())
        return bestes.raetsel;
    // Counts from 1 because the draw above was the first. An exact draw replaces the best one even
    // if it hides fewer terms.
    for (int zug = 1; zug < BlattZiehungenHoechstens && !bestes.loesungswort.genau(); ++zug) {
        Raetselbau neu = ohneFragenMachen(seite, richtungen, woerter, zufall, uhr, loesungswort, fuellung);
        if (neu.loesungswort.genau() || besseresBlatt(neu, bestes))
            bestes = std::move(neu);
    }
    return bestes.raetsel;
}

QList<int> SeitenMitGenauemLoesungswort(const Suchwoerter &woerter, Richtungen richtungen,
                                        const Suchwort &loesungswort, int ausser, Zufall &proben, Uhr &uhr)
{
    QList<int> seiten;
    if (loesungswort.isEmpty())
        return seiten;
    qsizetype buchstaben = 0;
    for (const Suchwort &wort : woerter)
        buchstaben += wort.size();
    const qsizetype laenge = loesungswort.size();
    for (const int seite : Feldseiten) {
        // With 408 letters and a Lösungswort of 20, a side of 20 is tried: 400 - 408 is not above
        // 20, and 2 × 380 is not below 408. A side of 14 is not, as 2 × 176 = 352 is below 408.
        const qsizetype zellen = qsizetype(seite) * seite;
        // Terms sharing no letter at all still leave more cells free; and no
        // packing shares half of all letters, so a grid that would need that
        // is not tried.
        if (seite == ausser || zellen - buchstaben > laenge || 2 * (zellen - laenge) < buchstaben
            || !std::all_of(woerter.begin(), woerter.end(),
                            [seite](const Suchwort &w) { return PacktInLeeresFeld(w, seite); }))
            continue;
        for (int versuch = 0; versuch < GenauVersuche; ++versuch) {
            Gitter feld;
            feld.seiteSetzen(seite);
            feld.leeren();
            const QList<std::optional<Platz>> plaetze =
                BegriffePacken(feld, richtungen, woerter, proben, uhr, {}, loesungswort, GenauAufwand);
            // One term left out ends the tries for this side, and the loop below may therefore
            // dereference every place.
            if (std::any_of(plaetze.begin(), plaetze.end(), [](const std::optional<Platz> &p) { return !p; }))
                break;
            for (const std::optional<Platz> &platz : plaetze)
                Einschreiben(feld, *platz);
            if (LoesungswortSetzen(feld, Loesungswort{{loesungswort}}, woerter).genau()) {
                seiten.append(seite);
                break;
            }
        }
    }
    return seiten;
}

bool LoesungswortGenau(const GebautesRaetsel &raetsel)
{
    // A Lösungswort that could not be set was never entered in the puzzle, so it counts as empty
    // here and gives false.
    return !raetsel.loesungswort.leer()
        && UebrigeZellen(raetsel.feld, raetsel.versteckt).size() == raetsel.loesungswort.laenge();
}

// Judges a single random build, so another state of `zufall` may give another answer.
bool LoesungswortGehtAuf(int seite, Richtungen richtungen, const Suchwoerter &woerter,
                         const Loesungswort &loesungswort, Zufall &zufall, Uhr &uhr)
{
    return LoesungswortGenau(RaetselBauen(seite, richtungen, woerter, zufall, uhr, loesungswort));
}

// Takes the easiest occurrence of each term, then the hardest of these results. A term found in
// directions 1 and 3 needs only "mittel"; a second one found only in direction 6 raises the whole
// to "schwer". Terms not found have no say, and an empty list gives "leicht". Both comparisons
// rely on the levels being declared from easy to hard.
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
