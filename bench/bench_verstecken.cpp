// How a hide command lays out its terms: for each list, 100 hides with a
// fixed series of seeds, once answered "Yes to all" at the first question
// (RaetselBauen, the packer, as the class set makes its sheets) and once
// answered "Yes" to every question (the per-term draws, the reference for how
// random placement spreads). Four class lists kept in bench/data, and four
// over-full lists drawn from Debian's German word list, with more letters
// than cells. Build in Release and run bench_verstecken [hides per list
// [part of a list's name [reference work]]]; it
// prints one table per list:
//
//   platziert      terms placed, mean and least
//   leere Bloecke  blocks of a 4 x 4 split of the grid without a term letter,
//                  mean and the share of hides with 2 or more
//   leere Linien   rows and columns without a term letter, mean
//   doppelt        terms that stand more than once (inside a longer term aside)
//   Schimpf        rude words of the built-in list that the fill completed
//   schraeg        the share of terms along a diagonal
//   ms             wall-clock time per hide, and the process's CPU time
//
// and a row "Referenzsuche": the packer's own search with 20 times its work
// from the empty grid, on seeds of its own (5000 on), placed and diagonal,
// as the best known to measure the packer against (a third argument sets
// its work in start cells, 0 leaves it out).
//
// Then, for two lists with a Lösungswort, the share of hides whose leftover
// letters are exactly the Lösungswort, the free cells the same hides leave
// without one, and the terms placed with and without it; and for three
// class lists the range of free cells the reference reaches, aimed at as
// few and as many as it can, with the same figures for two sentences an
// eighth of that range inside each end. Then, for every list, how far the
// filler letters' shares lie from those of the terms' letters, with the
// even fill and the fill by frequency; and the sides "&Größe" > "passend"
// chooses for it, with the time the choice takes.
//
// The figures are counted here from the finished grids alone, so the bench
// measures any version of the program the same way.
#include "Begriffsliste.h"
#include "Cp1252.h"
#include "Groessenwahl.h"
#include "Loesen.h"
#include "Loesungswort.h"
#include "Packen.h"
#include "Raetselbau.h"
#include "Suche.h"
#include "TextDatei.h"
#include "Zufall.h"

#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <cstdlib>

namespace {

struct Liste
{
    QString name;
    Suchwoerter woerter; // hidden forms
    int seite;
    Richtungen richtungen;
};

double prozessSekunden()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

Suchwoerter dateiListe(const char *datei)
{
    Suchwoerter woerter;
    for (const QString &zeile : TextdateiLesen(QStringLiteral(BENCHDATEN "/") + QLatin1String(datei)).zeilen)
        if (!Versteckform(zeile).isEmpty())
            woerter.append(Versteckform(zeile));
    return woerter;
}

// `anzahl` nouns (words with a capital first letter, letters only) of the
// German word list whose hidden forms have `von` to `bis` letters, drawn with
// a fixed seed; with `umlaut` only words holding Ä, Ö, Ü or ß.
Suchwoerter woerterbuchListe(int anzahl, int von, int bis, bool umlaut, quint32 saat)
{
    static const QStringList woerterbuch = [] {
        QFile f(QStringLiteral("/usr/share/dict/ngerman"));
        if (!f.open(QIODevice::ReadOnly))
            return QStringList();
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }();
    Suchwoerter passend;
    QSet<QString> schon;
    for (const QString &wort : woerterbuch) {
        if (!wort.front().isUpper())
            continue;
        bool nurBuchstaben = true;
        for (const QChar c : wort)
            nurBuchstaben &= c.isLetter() && cp1252Byte(c.unicode()) >= 0;
        if (!nurBuchstaben || (umlaut && !wort.contains(QRegularExpression(QStringLiteral("[äöüÄÖÜß]")))))
            continue;
        const Suchwort form = Versteckform(ausCp1252(nachCp1252(wort)));
        if (form.size() >= von && form.size() <= bis && !schon.contains(form)) {
            schon.insert(form);
            passend.append(form);
        }
    }
    Zufallsgenerator zufall(saat);
    Suchwoerter gewaehlt;
    while (gewaehlt.size() < anzahl && gewaehlt.size() < passend.size()) {
        const Suchwort &wort = passend[zufall.Random(int(passend.size()))];
        if (!gewaehlt.contains(wort))
            gewaehlt.append(wort);
    }
    return gewaehlt;
}

const Suchwoerter &schimpfwoerter()
{
    static const Suchwoerter woerter = [] {
        Suchwoerter liste;
        QFile f(QStringLiteral(SCHIMPFWOERTER));
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray &zeile : f.readAll().split('\n'))
                if (!zeile.trimmed().isEmpty() && !zeile.startsWith('#'))
                    liste.append(Versteckform(QString::fromUtf8(zeile.trimmed())));
        return liste;
    }();
    return woerter;
}

// A place in the grid as the search finds it, as a set of cells.
QSet<int> zellen(const Vorkommen &v, int seite)
{
    QSet<int> z;
    const Schritt s = Richtungsschritt[v.richtung];
    for (int k = 0; k < v.laenge; ++k)
        z.insert((v.spalte + k * s.spalte) * seite + v.zeile + k * s.zeile);
    return z;
}

struct Gebaut
{
    Gitter feld;
    Suchwoerter versteckt;
};

// A hide command answered "Yes" to every question, then the fill.
Gebaut jaZuJederFrage(const Liste &liste, Zufall &zufall, Uhr &uhr)
{
    Raetsel raetsel;
    raetsel.richtungen = liste.richtungen;
    raetsel.Feld.seiteSetzen(liste.seite);
    raetsel.Feld.leeren();
    raetsel.Antwort = DialogNein;
    Gebaut g;
    Versteckumgebung umgebung{
        zufall, uhr, [](const Suchwort &) { return int(DialogJa); }, [] {},
        [&g](const Suchwort &w) { g.versteckt.append(w); }};
    BegriffeVerstecken(raetsel, liste.woerter, umgebung);
    FeldAuffuellen(raetsel.Feld, zufall, g.versteckt);
    g.feld = raetsel.Feld;
    return g;
}

struct Zahlen
{
    long platziert = 0;
    int wenigste = 1 << 30;
    long leereBloecke = 0;
    int zweiOderMehr = 0;
    long leereLinien = 0;
    long doppelt = 0;
    long schimpf = 0;
    long schraeg = 0;
    double sekunden = 0;
    double rechenzeit = 0;
};

void auswerten(const Gebaut &g, int seite, Zahlen &z)
{
    const int anzahl = int(g.versteckt.size());
    z.platziert += anzahl;
    z.wenigste = std::min(z.wenigste, anzahl);
    // Every place of every term; a term counts as twice placed when it has
    // two places neither of which lies inside a place of a longer term.
    QList<QList<Vorkommen>> stellen;
    for (const Suchwort &w : g.versteckt)
        stellen.append(AlleVorkommen(g.feld, w));
    std::array<bool, FeldZellen> belegt{};
    for (qsizetype i = 0; i < g.versteckt.size(); ++i) {
        QList<QSet<int>> frei;
        for (const Vorkommen &v : stellen[i]) {
            const QSet<int> stelle = zellen(v, seite);
            for (const int zelle : stelle)
                belegt[size_t(zelle)] = true;
            bool innen = std::any_of(frei.begin(), frei.end(), [&](const QSet<int> &f) { return f == stelle; });
            for (qsizetype j = 0; j < g.versteckt.size() && !innen; ++j)
                if (g.versteckt[j].size() > g.versteckt[i].size())
                    for (const Vorkommen &l : stellen[j])
                        innen |= zellen(l, seite).contains(stelle);
            if (!innen)
                frei.append(stelle);
        }
        // A term marked twice may stand twice.
        z.doppelt += frei.size() > g.versteckt.count(g.versteckt[i]);
        if (!stellen[i].isEmpty())
            z.schraeg += stellen[i].first().richtung % 2 == 1;
    }
    std::array<bool, 16> block{};
    std::array<bool, GroessteSeite> spalte{};
    std::array<bool, GroessteSeite> zeile{};
    for (int c = 0; c < seite; ++c)
        for (int r = 0; r < seite; ++r)
            if (belegt[size_t(c * seite + r)]) {
                block[size_t(c * 4 / seite * 4 + r * 4 / seite)] = true;
                spalte[size_t(c)] = zeile[size_t(r)] = true;
            }
    const int leer = int(std::count(block.begin(), block.end(), false));
    z.leereBloecke += leer;
    z.zweiOderMehr += leer >= 2;
    z.leereLinien += std::count(spalte.begin(), spalte.begin() + seite, false)
        + std::count(zeile.begin(), zeile.begin() + seite, false);
    // Rude words with at least one filler letter in them.
    for (const Suchwort &w : schimpfwoerter())
        for (const Vorkommen &v : AlleVorkommen(g.feld, w)) {
            const QSet<int> z2 = zellen(v, seite);
            z.schimpf += std::any_of(z2.begin(), z2.end(), [&](int zelle) { return !belegt[size_t(zelle)]; });
        }
}

void zeile(const char *wie, const Zahlen &z, int versteckungen)
{
    const double n = versteckungen;
    std::printf("  %-18s %6.2f %4d   %5.2f %4.0f %%   %6.2f %5ld %5ld   %5.1f %%  %7.3f (%.3f)\n", wie,
                double(z.platziert) / n, z.wenigste, double(z.leereBloecke) / n, 100.0 * z.zweiOderMehr / n,
                double(z.leereLinien) / n, z.doppelt, z.schimpf,
                z.platziert ? 100.0 * double(z.schraeg) / double(z.platziert) : 0.0, 1000 * z.sekunden / n,
                1000 * z.rechenzeit / n);
}

// The reference every packer is measured against: the packer's own search
// with many times its work, from the empty grid, on seeds of its own. Its
// work is counted, not timed, so it gives the same figures on any machine.
long referenzArbeit = 20 * SuchArbeit;

struct Referenz
{
    long platziert = 0;
    int wenigste = 1 << 30;
    long schraeg = 0;
    int freiMin = 1 << 30; // free cells of the packings aimed at the fewest and the most
    int freiMax = 0;
};

Gitter leeresFeld(int seite)
{
    Gitter g;
    g.seiteSetzen(seite);
    g.leeren();
    return g;
}

int platzierte(const QList<std::optional<Platz>> &plaetze, long *schraeg = nullptr)
{
    int n = 0;
    for (const auto &p : plaetze)
        if (p) {
            ++n;
            if (schraeg)
                *schraeg += p->richtung % 2 == 1;
        }
    return n;
}

int freiNach(int seite, const QList<std::optional<Platz>> &plaetze)
{
    Gitter g = leeresFeld(seite);
    for (const auto &p : plaetze)
        if (p)
            Einschreiben(g, *p);
    return FreieZellen(g);
}

// With `freiSpanne`, also the range of free cells the reference reaches,
// aimed with a Lösungswort of one letter (as few as it can) and of as many
// letters as cells (as many as it can).
Referenz referenzSuchen(const Liste &liste, int versteckungen, bool freiSpanne)
{
    Referenz ref;
    Systemuhr uhr;
    const Packaufwand aufwand{PackRunden, PackArbeit, referenzArbeit};
    for (int lauf = 0; lauf < versteckungen; ++lauf) {
        Zufallsgenerator zufall(quint32(5000 + lauf));
        const auto plaetze = BegriffePacken(leeresFeld(liste.seite), liste.richtungen, liste.woerter, zufall, uhr,
                                            {}, {}, aufwand);
        const int n = platzierte(plaetze, &ref.schraeg);
        ref.platziert += n;
        ref.wenigste = std::min(ref.wenigste, n);
        if (!freiSpanne || lauf >= 10)
            continue;
        for (const int ziel : {1, liste.seite * liste.seite}) {
            const auto gezielt = BegriffePacken(leeresFeld(liste.seite), liste.richtungen, liste.woerter, zufall,
                                                uhr, {}, Suchwort(ziel, QLatin1Char('Q')), aufwand);
            if (platzierte(gezielt) < n)
                continue;
            const int frei = freiNach(liste.seite, gezielt);
            ref.freiMin = std::min(ref.freiMin, frei);
            ref.freiMax = std::max(ref.freiMax, frei);
        }
    }
    return ref;
}

void referenzZeile(const Referenz &ref, int versteckungen)
{
    std::printf("  %-18s %6.2f %4d   %5s %6s   %6s %5s %5s   %5.1f %%\n", "Referenzsuche",
                double(ref.platziert) / versteckungen, ref.wenigste, "", "", "", "", "",
                ref.platziert ? 100.0 * double(ref.schraeg) / double(ref.platziert) : 0.0);
}

void messen(const Liste &liste, int versteckungen)
{
    long buchstaben = 0;
    for (const Suchwort &w : liste.woerter)
        buchstaben += w.size();
    std::printf("%s: %lld Begriffe, %ld Buchstaben auf %d x %d = %d Zellen, %s\n", qPrintable(liste.name),
                static_cast<long long>(liste.woerter.size()), buchstaben, liste.seite, liste.seite,
                liste.seite * liste.seite, liste.richtungen == Richtungen::leicht ? "leicht" : liste.richtungen == Richtungen::mittel ? "mittel" : "schwer");
    std::printf("  %-18s %6s %4s   %5s %6s   %6s %5s %5s   %7s  %s\n", "", "platz.", "min", "Bl.", ">=2",
                "Linien", "dopp.", "Schpf", "schraeg", "ms je Verstecken (CPU)");
    Systemuhr uhr;
    Zahlen packer, einzeln;
    for (int lauf = 0; lauf < versteckungen; ++lauf) {
        for (int weg = 0; weg < 2; ++weg) {
            Zahlen &z = weg == 0 ? packer : einzeln;
            Zufallsgenerator zufall(quint32(1000 + lauf));
            const auto start = std::chrono::steady_clock::now();
            const double rechenStart = prozessSekunden();
            Gebaut g;
            if (weg == 0) {
                const GebautesRaetsel r = RaetselBauen(liste.seite, liste.richtungen, liste.woerter, zufall, uhr);
                g = {r.feld, r.versteckt};
            } else {
                g = jaZuJederFrage(liste, zufall, uhr);
            }
            z.rechenzeit += prozessSekunden() - rechenStart;
            z.sekunden += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            auswerten(g, liste.seite, z);
        }
    }
    zeile("Alle Ja (Packer)", packer, versteckungen);
    zeile("Ja zu jeder Frage", einzeln, versteckungen);
    if (referenzArbeit > 0)
        referenzZeile(referenzSuchen(liste, versteckungen, false), versteckungen);
}

// The packer aiming at a Lösungswort: the same seeds with and without it.
void loesungswortMessen(const Liste &liste, const QString &text, int versteckungen)
{
    const Loesungswort lw = LoesungswortAusText(text);
    Systemuhr uhr;
    int genau = 0, freiMin = 1 << 30, freiMax = 0;
    long platziertOhne = 0, platziertMit = 0;
    double sekunden = 0, rechenzeit = 0;
    for (int lauf = 0; lauf < versteckungen; ++lauf) {
        Zufallsgenerator ohneZufall(quint32(1000 + lauf));
        const GebautesRaetsel ohne = RaetselBauen(liste.seite, liste.richtungen, liste.woerter, ohneZufall, uhr);
        const int frei = int(UebrigeZellen(ohne.feld, ohne.versteckt).size());
        freiMin = std::min(freiMin, frei);
        freiMax = std::max(freiMax, frei);
        platziertOhne += ohne.versteckt.size();
        Zufallsgenerator zufall(quint32(1000 + lauf));
        const auto start = std::chrono::steady_clock::now();
        const double rechenStart = prozessSekunden();
        const GebautesRaetsel mit = RaetselBauen(liste.seite, liste.richtungen, liste.woerter, zufall, uhr, lw);
        rechenzeit += prozessSekunden() - rechenStart;
        sekunden += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        platziertMit += mit.versteckt.size();
        genau += mit.loesungswort == lw && UebrigeZellen(mit.feld, mit.versteckt).size() == lw.laenge();
    }
    const double n = versteckungen;
    std::printf("%s auf %d x %d mit \"%s\" (%d Buchstaben):\n", qPrintable(liste.name), liste.seite, liste.seite,
                qPrintable(text), lw.laenge());
    std::printf("  genau %d von %d   frei ohne Loesungswort %d-%d   platziert %.2f (ohne %.2f)   %.3f (%.3f) ms "
                "je Verstecken (CPU)\n",
                genau, versteckungen, freiMin, freiMax, double(platziertMit) / n, double(platziertOhne) / n,
                1000 * sekunden / n, 1000 * rechenzeit / n);
}

// A sentence of exactly `buchstaben` letters, its last word cut short.
QString satzMit(int buchstaben)
{
    const QStringList worte = QStringLiteral("Wer jeden Tag Obst isst bleibt gesund und froh denn Gemüse und "
                                             "Obst schmecken gut und machen stark für die Schule")
                                  .split(QLatin1Char(' '));
    QStringList satz;
    for (int i = 0; buchstaben > 0; i = (i + 1) % int(worte.size())) {
        satz.append(worte[i].left(buchstaben));
        buchstaben -= int(satz.last().size());
    }
    return satz.join(QLatin1Char(' '));
}

// The Lösungswort's exact share near both ends of the free cells the
// reference reaches: an eighth of the range inside each end (at most
// `LoesungswortHoechstens` letters).
void loesungswortAnDenEnden(const Liste &liste, int versteckungen)
{
    const Referenz ref = referenzSuchen(liste, 10, true);
    std::printf("%s: die Referenzsuche laesst %d-%d Felder frei\n", qPrintable(liste.name), ref.freiMin,
                ref.freiMax);
    const int innen = (ref.freiMax - ref.freiMin) / 8;
    for (const int laenge : {ref.freiMin + innen, std::min(ref.freiMax - innen, LoesungswortHoechstens)})
        if (laenge > 0 && laenge <= LoesungswortHoechstens)
            loesungswortMessen(liste, satzMit(laenge), versteckungen);
}

// The filler letters against the letters of the hidden terms, for the even
// fill and the fill by frequency: the total variation distance between the
// two letter distributions (0: the same shares, 1: no letter in common),
// over all hides of the list, and the most frequent filler letter.
void fuellungMessen(const Liste &liste, int versteckungen)
{
    std::printf("%s: Fuellbuchstaben gegen die Buchstaben der Begriffe (Abstand der Verteilungen)\n",
                qPrintable(liste.name));
    Systemuhr uhr;
    for (const Fuellung fuellung : {Fuellung::gleich, Fuellung::wieBegriffe}) {
        QHash<QChar, long> inFuellung, inBegriffen;
        long fuellAlle = 0, begriffAlle = 0;
        double rechenzeit = 0;
        for (int lauf = 0; lauf < versteckungen; ++lauf) {
            Zufallsgenerator zufall(quint32(1000 + lauf));
            const double start = prozessSekunden();
            const GebautesRaetsel r =
                RaetselBauen(liste.seite, liste.richtungen, liste.woerter, zufall, uhr, {}, fuellung);
            rechenzeit += prozessSekunden() - start;
            for (const Zelle &z : UebrigeZellen(r.feld, r.versteckt)) {
                ++inFuellung[r.feld(z.spalte, z.zeile)];
                ++fuellAlle;
            }
            for (const Suchwort &w : r.versteckt)
                for (const QChar c : w) {
                    ++inBegriffen[c];
                    ++begriffAlle;
                }
        }
        QSet<QChar> alle;
        for (auto it = inFuellung.cbegin(); it != inFuellung.cend(); ++it)
            alle.insert(it.key());
        for (auto it = inBegriffen.cbegin(); it != inBegriffen.cend(); ++it)
            alle.insert(it.key());
        double abstand = 0;
        QChar haeufigster;
        for (const QChar c : std::as_const(alle)) {
            abstand += std::abs(double(inFuellung.value(c)) / double(std::max(1L, fuellAlle))
                                - double(inBegriffen.value(c)) / double(std::max(1L, begriffAlle)));
            if (haeufigster.isNull() || inFuellung.value(c) > inFuellung.value(haeufigster))
                haeufigster = c;
        }
        std::printf("  %-22s Abstand %.3f   haeufigster Fuellbuchstabe %s %.1f %% (in den Begriffen %.1f %%)   "
                    "%.3f ms CPU je Verstecken\n",
                    fuellung == Fuellung::gleich ? "gleich" : "wie in den Begriffen", abstand / 2,
                    qPrintable(QString(haeufigster)),
                    100.0 * double(inFuellung.value(haeufigster)) / double(std::max(1L, fuellAlle)),
                    100.0 * double(inBegriffen.value(haeufigster)) / double(std::max(1L, begriffAlle)),
                    1000 * rechenzeit / versteckungen);
    }
}

// "&Größe" > "passend" on the list: the sides chosen over the hides, the
// processor time of the choice alone, and how many of the hides at the side
// chosen, answered "A&lle Ja" (the rest of the same seed's draws), placed
// every term.
void groesseMessen(const Liste &liste, int versteckungen)
{
    Systemuhr uhr;
    QMap<int, int> seiten;
    int alleDrin = 0;
    double rechenzeit = 0, laengste = 0;
    for (int lauf = 0; lauf < versteckungen; ++lauf) {
        Zufallsgenerator zufall(quint32(1000 + lauf));
        const double start = prozessSekunden();
        const Groessenwahl wahl = PassendeGroesse(liste.woerter, liste.richtungen, {}, zufall, uhr);
        const double zeit = prozessSekunden() - start;
        rechenzeit += zeit;
        laengste = std::max(laengste, zeit);
        ++seiten[wahl.allePassen ? wahl.seite : -wahl.seite];
        alleDrin += RaetselBauen(wahl.seite, liste.richtungen, liste.woerter, zufall, uhr).versteckt.size()
                    == liste.woerter.size();
    }
    QStringList text;
    for (auto it = seiten.cbegin(); it != seiten.cend(); ++it)
        text << (it.key() > 0 ? QStringLiteral("%1 x %1: %2").arg(it.key()).arg(it.value())
                              : QStringLiteral("%1 x %1 (nicht alle): %2").arg(-it.key()).arg(it.value()));
    std::printf("%s, %s: passende Groesse %s   %.2f ms CPU je Wahl, hoechstens %.2f ms   danach alle "
                "versteckt: %d von %d\n",
                qPrintable(liste.name), richtungsName(liste.richtungen), qPrintable(text.join(QStringLiteral(", "))),
                1000 * rechenzeit / versteckungen, 1000 * laengste, alleDrin, versteckungen);
}

// What the summary of a hide adds when the Lösungswort does not come out:
// the trials at the other sizes, their processor time per hide that needed
// them, and how often each size was named.
void seitenFuerLoesungswortMessen(const Liste &liste, int buchstaben, int versteckungen)
{
    const Loesungswort lw = LoesungswortAusText(satzMit(buchstaben));
    Systemuhr uhr;
    int gefragt = 0;
    double rechenzeit = 0, laengste = 0;
    QMap<int, int> genannt;
    for (int lauf = 0; lauf < versteckungen; ++lauf) {
        Zufallsgenerator zufall(quint32(3000 + lauf));
        const GebautesRaetsel r = RaetselBauen(liste.seite, liste.richtungen, liste.woerter, zufall, uhr, lw);
        if (LoesungswortGenau(r))
            continue;
        ++gefragt;
        Zufallsgenerator proben(quint32(7000 + lauf));
        const double start = prozessSekunden();
        const QList<int> seiten = SeitenMitGenauemLoesungswort(r.versteckt, liste.richtungen, lw.buchstaben(),
                                                               liste.seite, proben, uhr);
        const double dauer = prozessSekunden() - start;
        rechenzeit += dauer;
        laengste = std::max(laengste, dauer);
        for (const int seite : seiten)
            ++genannt[seite];
    }
    std::printf("%s auf %d x %d, Loesungswort mit %d Buchstaben: %d von %d nicht genau; die anderen Groessen "
                "%.1f ms je Zusammenfassung (CPU, hoechstens %.1f); genannt:",
                qPrintable(liste.name), liste.seite, liste.seite, lw.laenge(), gefragt, versteckungen,
                gefragt ? 1000 * rechenzeit / gefragt : 0.0, 1000 * laengste);
    for (auto it = genannt.cbegin(); it != genannt.cend(); ++it)
        std::printf(" %d x %d: %d", it.key(), it.key(), it.value());
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    const int versteckungen = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    // A second argument keeps only the lists whose name holds it.
    const QString nur = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    // A third sets the reference search's work in start cells (0: none).
    if (argc > 3)
        referenzArbeit = std::atol(argv[3]);
    const QList<Liste> listen = {
        {QStringLiteral("nomen60.txt"), dateiListe("nomen60.txt"), 20, Richtungen::schwer},
        {QStringLiteral("gemuese20.txt"), dateiListe("gemuese20.txt"), 12, Richtungen::schwer},
        {QStringLiteral("obst30.txt"), dateiListe("obst30.txt"), 15, Richtungen::mittel},
        {QStringLiteral("tiere8.txt"), dateiListe("tiere8.txt"), 8, Richtungen::leicht},
        {QStringLiteral("tiere15.txt"), dateiListe("tiere15.txt"), 20, Richtungen::schwer},
        // Over-full, from the German word list.
        {QStringLiteral("ngerman: 40 Nomen, 5-10 Buchstaben"), woerterbuchListe(40, 5, 10, false, 40), 15,
         Richtungen::schwer},
        {QStringLiteral("ngerman: 25 Nomen, 4-9 Buchstaben"), woerterbuchListe(25, 4, 9, false, 25), 12,
         Richtungen::mittel},
        {QStringLiteral("ngerman: 90 Nomen, 4-8 Buchstaben"), woerterbuchListe(90, 4, 8, false, 90), 20,
         Richtungen::schwer},
        {QStringLiteral("ngerman: 30 Nomen mit Umlaut oder ss"), woerterbuchListe(30, 5, 10, true, 30), 15,
         Richtungen::schwer},
    };
    for (const Liste &liste : listen) {
        if (!liste.name.contains(nur))
            continue;
        if (liste.woerter.isEmpty()) {
            std::printf("%s: keine Woerter (fehlt /usr/share/dict/ngerman? Paket wngerman)\n", qPrintable(liste.name));
            continue;
        }
        messen(liste, versteckungen);
    }
    const QList<std::pair<Liste, QString>> mitWort = {
        {listen[1], QStringLiteral("Gemüse ist gesund und schmeckt gut")},
        {listen[2], QStringLiteral("Wer jeden Tag Obst isst, bleibt gesund und froh")},
    };
    for (const auto &[liste, text] : mitWort)
        if (liste.name.contains(nur))
            loesungswortMessen(liste, text, versteckungen);
    if (referenzArbeit > 0)
        for (const Liste &liste : {listen[0], listen[1], listen[2]})
            if (liste.name.contains(nur))
                loesungswortAnDenEnden(liste, versteckungen);
    for (const Liste &liste : listen)
        if (liste.name.contains(nur) && !liste.woerter.isEmpty())
            fuellungMessen(liste, versteckungen);
    for (const Liste &liste : listen)
        if (liste.name.contains(nur) && !liste.woerter.isEmpty())
            groesseMessen(liste, versteckungen);
    for (const Liste &liste : listen)
        if (liste.name.contains(nur) && !liste.woerter.isEmpty())
            for (const int buchstaben : {8, LoesungswortHoechstens})
                seitenFuerLoesungswortMessen(liste, buchstaben, versteckungen);
    return 0;
}
