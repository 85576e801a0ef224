// Figures of the puzzle core that a user feels: draws per second of the
// placement, a position search that finds no place, a hide command of 30
// terms, the random fill after it, the highlight of a one-letter term, the
// answer key, sorting a large term list and splitting a large file into lines;
// and hiding 8 terms in an 8 × 8 grid, left to right and top to bottom only.
// Build in Release; run bench_core (targets: >= 20 million draws/s, hiding 30
// terms <= 0.5 ms on average, given-up terms included, one-letter highlight
// <= 50 us).
#include "Cp1252.h"
#include "Feld.h"
#include "Platzierung.h"
#include "Sortierung.h"
#include "Suche.h"
#include "TextDatei.h"
#include "Zufall.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// A clock that moves on a millisecond at every reading.
class Schrittuhr : public Uhr
{
public:
    double SekundenJetzt() override { return t += 0.001; }
    double t = 0;
};

// A term of 3 ... 12 random capitals (with the odd umlaut), as a term list holds them.
QByteArray zufallsWort(Zufallsgenerator &z, int von = 3, int bis = 12)
{
    static const QByteArray buchstaben = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPRSTUEEEN\xC4\xD6\xDC";
    QByteArray w(von + z.Random(bis - von + 1), Qt::Uninitialized);
    for (char &c : w)
        c = buchstaben[z.Random(int(buchstaben.size()))];
    return w;
}

QList<QByteArray> zufallsBytes(int anzahl, quint32 saat)
{
    Zufallsgenerator z(saat);
    QList<QByteArray> w;
    w.reserve(anzahl);
    for (int i = 0; i < anzahl; ++i)
        w.append(zufallsWort(z));
    return w;
}

// The same terms as the text the program holds them in.
Suchwoerter zufallsWoerter(int anzahl, quint32 saat)
{
    Suchwoerter w;
    w.reserve(anzahl);
    for (const QByteArray &b : zufallsBytes(anzahl, saat))
        w.append(ausCp1252(b));
    return w;
}

// Hides the terms in a cleared grid with Yes to all, as the hide command
// does, and returns those that found a place.
Suchwoerter allesVerstecken(Raetsel &r, const Suchwoerter &woerter, Zufall &zufall, Uhr &uhr)
{
    r.Feld.leeren();
    r.Antwort = DialogAlleJa;
    Suchwoerter suchListe;
    Versteckumgebung u{zufall, uhr, [](const Suchwort &) { return int(DialogAlleJa); }, [] {},
                       [&](const Suchwort &w) { suchListe.append(w); }};
    for (const Suchwort &w : woerter)
        WortVerstecken(r, w, u);
    return suchListe;
}

// Half of the cells hold a capital letter, the other half ".".
Gitter halbVolles(quint32 saat)
{
    Zufallsgenerator z(saat);
    Gitter g;
    g.leeren();
    int belegt = 0;
    while (belegt < FeldZellen / 2) {
        Zeichen &zelle = g.zellen[size_t(z.Random(FeldZellen))];
        if (zelle == LeereZelle) {
            zelle = QChar(u'A' + z.Random(26));
            ++belegt;
        }
    }
    return g;
}

void BM_Ziehung(benchmark::State &state)
{
    const Gitter feld = halbVolles(1);
    Zufallsgenerator z(2);
    const Suchwort wort = QStringLiteral("WORTFANGSPIEL").left(int(state.range(0)));
    qint64 passend = 0;
    for (auto _ : state) {
        const auto platz = Ziehung(feld, wort, z);
        passend += platz.has_value();
        benchmark::DoNotOptimize(platz);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["fitting"] = benchmark::Counter(double(passend) / double(state.iterations()));
}
BENCHMARK(BM_Ziehung)->Arg(4)->Arg(8)->Arg(12);

// One reading of the budget clock, as a position search makes after some of
// the draws that do not fit.
void BM_SekundenJetzt(benchmark::State &state)
{
    Systemuhr uhr;
    for (auto _ : state)
        benchmark::DoNotOptimize(uhr.SekundenJetzt());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SekundenJetzt);

// One position search that ends without a place, with the real clock: a
// grid full of the letters A ... M and a term of N ... Z, so no draw fits.
// The argument is the term's length.
void BM_PositionssucheOhnePlatz(benchmark::State &state)
{
    Zufallsgenerator z(5);
    Gitter feld;
    for (Zeichen &c : feld.zellen)
        c = QChar(u'A' + z.Random(13));
    Suchwort wort(state.range(0), Qt::Uninitialized);
    for (QChar &c : wort)
        c = QChar(u'N' + z.Random(13));
    Systemuhr uhr;
    qint64 gefunden = 0;
    for (auto _ : state)
        gefunden += Positionssuche(feld, wort, z, uhr).has_value();
    if (gefunden)
        state.SkipWithError("a draw fitted");
}
BENCHMARK(BM_PositionssucheOhnePlatz)->Arg(4)->Arg(8)->Arg(12)->Arg(20)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// A hide command of 30 marked terms after Yes to all: the real clock, the
// placement loop, no window. The time is the mean over all runs, those in
// which a term found no place included; the runs in which every term was
// placed are also timed on their own ("us_all_placed").
void BM_Verstecken30(benchmark::State &state)
{
    Zufallsgenerator z(startSaat());
    Systemuhr uhr;
    // 64 term lists of 30 terms each, taken in turn.
    QList<Suchwoerter> listen;
    for (quint32 i = 0; i < 64; ++i)
        listen.append(zufallsWoerter(30, 100 + i));
    qint64 aufgegeben = 0;
    qint64 volleLaeufe = 0;
    double volleZeit = 0;
    qsizetype lauf = 0;
    for (auto _ : state) {
        const auto anfang = std::chrono::steady_clock::now();
        const Suchwoerter &woerter = listen[lauf++ % listen.size()];
        Raetsel r;
        const Suchwoerter suchListe = allesVerstecken(r, woerter, z, uhr);
        benchmark::DoNotOptimize(r);
        const std::chrono::duration<double, std::micro> dauer = std::chrono::steady_clock::now() - anfang;
        aufgegeben += 30 - suchListe.size();
        if (suchListe.size() == 30) {
            ++volleLaeufe;
            volleZeit += dauer.count();
        }
    }
    state.counters["given_up_per_run"] = double(aufgegeben) / double(state.iterations());
    state.counters["runs_all_placed"] = double(volleLaeufe);
    state.counters["us_all_placed"] = volleLaeufe ? volleZeit / double(volleLaeufe) : 0.0;
}
BENCHMARK(BM_Verstecken30)->Unit(benchmark::kMicrosecond)->MinTime(5.0);

// A first-grade puzzle: 8 terms of 3 to 8 letters hidden after Yes to all in
// an 8 × 8 grid, left to right and top to bottom only. A term that finds no
// place is given up at once or after its budget, as in the 20 × 20 run.
void BM_Verstecken8Leicht(benchmark::State &state)
{
    Zufallsgenerator z(startSaat());
    Systemuhr uhr;
    QList<Suchwoerter> listen;
    for (quint32 i = 0; i < 64; ++i) {
        Zufallsgenerator w(300 + i);
        Suchwoerter liste;
        for (int k = 0; k < 8; ++k)
            liste.append(ausCp1252(zufallsWort(w, 3, 8)));
        listen.append(liste);
    }
    qint64 aufgegeben = 0;
    qsizetype lauf = 0;
    for (auto _ : state) {
        Raetsel r;
        r.Feld.seiteSetzen(8);
        r.richtungen = Richtungen::leicht;
        const Suchwoerter suchListe = allesVerstecken(r, listen[lauf++ % listen.size()], z, uhr);
        benchmark::DoNotOptimize(r);
        aufgegeben += 8 - suchListe.size();
    }
    state.counters["given_up_per_run"] = double(aufgegeben) / double(state.iterations());
}
BENCHMARK(BM_Verstecken8Leicht)->Unit(benchmark::kMicrosecond)->MinTime(5.0);

// The random fill of a hide command: 30 terms hidden, the rest of the grid
// filled so that no filler letter completes another occurrence of them. The
// grids are made once; each run fills a copy.
void BM_FeldAuffuellen(benchmark::State &state)
{
    Zufallsgenerator z(7);
    Schrittuhr uhr;
    QList<Gitter> gitter;
    QList<Suchwoerter> versteckt;
    for (quint32 i = 0; i < 64; ++i) {
        Raetsel r;
        versteckt.append(allesVerstecken(r, zufallsWoerter(30, 100 + i), z, uhr));
        gitter.append(r.Feld);
    }
    qsizetype lauf = 0;
    for (auto _ : state) {
        const qsizetype i = lauf++ % gitter.size();
        Gitter feld = gitter[i];
        FeldAuffuellen(feld, z, versteckt[i]);
        benchmark::DoNotOptimize(feld);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FeldAuffuellen)->Unit(benchmark::kMicrosecond);

// The answer key of a puzzle: 30 hidden terms, and a puzzle file's
// 1,048,576 terms, the most a list takes.
void BM_LoesungFinden(benchmark::State &state)
{
    Zufallsgenerator z(9);
    Gitter voll;
    for (Zeichen &c : voll.zellen)
        c = QChar(u'A' + z.Random(26));
    const Suchwoerter begriffe = zufallsWoerter(int(state.range(0)), 11);
    for (auto _ : state)
        benchmark::DoNotOptimize(LoesungFinden(voll, begriffe));
}
BENCHMARK(BM_LoesungFinden)->Arg(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoesungFinden)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->Iterations(3);

// The highlight of a one-letter term on a full grid, without repaints. The
// grid is copied back each time, as the window restores it from FeldKopie.
void BM_MarkierenEinBuchstabe(benchmark::State &state)
{
    Zufallsgenerator z(3);
    Gitter voll;
    for (Zeichen &c : voll.zellen)
        c = QChar(u'A' + z.Random(26));
    Gitter feld = voll;
    int treffer = 0;
    for (auto _ : state) {
        feld = voll;
        treffer = VorkommenMarkieren(feld, "E", {});
        benchmark::DoNotOptimize(feld);
    }
    state.counters["occurrences"] = treffer;
}
BENCHMARK(BM_MarkierenEinBuchstabe)->Unit(benchmark::kMicrosecond);

// The same on a grid that holds only that letter: 3 200 occurrences.
void BM_MarkierenEinBuchstabeUeberall(benchmark::State &state)
{
    Gitter voll;
    voll.zellen.fill(u'E');
    Gitter feld = voll;
    for (auto _ : state) {
        feld = voll;
        benchmark::DoNotOptimize(VorkommenMarkieren(feld, "E", {}));
    }
}
BENCHMARK(BM_MarkierenEinBuchstabeUeberall)->Unit(benchmark::kMicrosecond);

void BM_Sortieren(benchmark::State &state)
{
    QStringList woerter;
    for (const QByteArray &wort : zufallsBytes(int(state.range(0)), 11))
        woerter.append(ausCp1252(wort));
    const Sortierung sortierung;
    for (auto _ : state) {
        state.PauseTiming();
        QStringList liste = woerter;
        liste.detach(); // a list read from a file is not shared either
        state.ResumeTiming();
        sortierung.sortieren(liste);
        benchmark::DoNotOptimize(liste);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Sortieren)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

QByteArray dateiBytes(int zeilen)
{
    Zufallsgenerator z(13);
    QByteArray bytes;
    bytes.reserve(qsizetype(zeilen) * 10);
    for (int i = 0; i < zeilen; ++i) {
        bytes += zufallsWort(z);
        bytes += "\r\n";
    }
    return bytes;
}

// A million lines through the reader, which decides between UTF-8 and
// Windows-1252: plain ASCII (0), every term beginning with "Ä" in
// Windows-1252 (1) or in UTF-8 (2).
void BM_TextLesen(benchmark::State &state)
{
    const QByteArray anfang = state.range(1) == 1   ? QByteArray("\xC4")
                              : state.range(1) == 2 ? QByteArray("\xC3\x84")
                                                    : QByteArray();
    QByteArray bytes = dateiBytes(int(state.range(0)));
    if (!anfang.isEmpty())
        bytes = anfang + bytes.replace("\r\n", "\r\n" + anfang);
    for (auto _ : state) {
        GeleseneZeilen z = TextLesen(bytes);
        benchmark::DoNotOptimize(z);
        state.PauseTiming();
        z = {};
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_TextLesen)
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Args({1000000, 2})
    ->ArgNames({"zeilen", "kodierung"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// A term list file of `zeilen` lines, as dateiBytes makes them.
bool listeSchreiben(const QString &pfad, int zeilen)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(dateiBytes(zeilen)) >= 0;
}

// Reading a term list file of a million lines and sorting it: what loading a
// term list costs before the list box shows it.
void BM_DateiLesenUndSortieren(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("liste.txt");
    if (!listeSchreiben(pfad, int(state.range(0)))) {
        state.SkipWithError("cannot write the file");
        return;
    }
    const Sortierung sortierung;
    for (auto _ : state) {
        QStringList z = TextdateiLesen(pfad).zeilen;
        sortierung.sortieren(z);
        benchmark::DoNotOptimize(z);
        state.PauseTiming();
        z = {};
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DateiLesenUndSortieren)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A term list file of a million lines loaded as the main window loads it:
// read by the term-list reader, sorted into the list the list box shows.
void BM_BegriffslisteLaden(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("liste.txt");
    if (!listeSchreiben(pfad, int(state.range(0)))) {
        state.SkipWithError("cannot write the file");
        return;
    }
    for (auto _ : state) {
        SortierteListe liste;
        liste.setzen(
            TextdateiLesen(pfad, {ListenKapazitaet + 1, Zeilenwahl::auslassen, GenannteAusgelassene}).zeilen);
        benchmark::DoNotOptimize(liste.count());
    }
}
BENCHMARK(BM_BegriffslisteLaden)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
