// How long saving, loading and laying out a puzzle and its answer key take,
// with 0 and 300 hidden terms.
#include "Drucklayout.h"
#include "Raetseldatei.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

Gitter raetselGitter()
{
    Gitter g;
    for (int i = 0; i < FeldZellen; ++i)
        g.zellen[size_t(i)] = char('A' + (i * 7) % 26);
    return g;
}

QList<QByteArray> begriffe(int anzahl)
{
    QList<QByteArray> liste;
    for (int i = 0; i < anzahl; ++i)
        liste.append("BEGRIFF" + QByteArray::number((i * 7919) % 1000));
    return liste;
}

void RaetselZeilenUndBytes(benchmark::State &state)
{
    const Gitter feld = raetselGitter();
    const QList<QByteArray> liste = begriffe(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(TextAusZeilen(RaetselZeilen(feld, liste)));
}
BENCHMARK(RaetselZeilenUndBytes)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

void RaetselAusBytes(benchmark::State &state)
{
    const QByteArray bytes = TextAusZeilen(RaetselZeilen(raetselGitter(), begriffe(int(state.range(0)))));
    Gitter feld;
    SortierteListe liste;
    for (auto _ : state) {
        RaetselLaden(TextZeilen(bytes), feld, liste);
        benchmark::DoNotOptimize(liste.count());
    }
}
BENCHMARK(RaetselAusBytes)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

void RaetselDateiSpeichern(benchmark::State &state)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("raetsel.wfg");
    const Gitter feld = raetselGitter();
    const QList<QByteArray> liste = begriffe(int(state.range(0)));
    for (auto _ : state)
        RaetselSpeichern(pfad, feld, liste);
}
BENCHMARK(RaetselDateiSpeichern)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

void RaetselDateiLesen(benchmark::State &state)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("raetsel.wfg");
    RaetselSpeichern(pfad, raetselGitter(), begriffe(int(state.range(0))));
    Gitter feld;
    SortierteListe liste;
    for (auto _ : state) {
        RaetselDateiLaden(pfad, feld, liste);
        benchmark::DoNotOptimize(liste.count());
    }
}
BENCHMARK(RaetselDateiLesen)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

// 300 terms are 100 term lines: two A4 pages.
void DruckseitenLayout(benchmark::State &state)
{
    const Gitter feld = raetselGitter();
    const QList<QByteArray> liste = begriffe(int(state.range(0)));
    const QDate datum(2026, 3, 14);
    for (auto _ : state)
        benchmark::DoNotOptimize(RaetselSeiten(feld, liste, datum, 2870));
}
BENCHMARK(DruckseitenLayout)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

// The answer key's pages: the key of the terms, and grid rows in pieces.
void LoesungsseitenLayout(benchmark::State &state)
{
    const Gitter feld = raetselGitter();
    const QList<QByteArray> liste = begriffe(int(state.range(0)));
    const QDate datum(2026, 3, 14);
    for (auto _ : state)
        benchmark::DoNotOptimize(LoesungsSeiten(feld, liste, datum, 2870));
}
BENCHMARK(LoesungsseitenLayout)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
