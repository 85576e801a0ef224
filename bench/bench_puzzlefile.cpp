// How long saving, loading and laying out a puzzle and its answer key take,
// with 0 and 300 hidden terms; and the worksheet with its key, laid out and
// written as a PDF file.
#include "Arbeitsblatt.h"
#include "Drucken.h"
#include "Drucklayout.h"
#include "Oberflaeche.h"
#include "Lesewege.h"
#include "Raetseldatei.h"

#include <QApplication>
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

// Worksheet and key pages of 30 terms of 4 to 15 letters on A4.
QList<QByteArray> blattBegriffe()
{
    QList<QByteArray> liste;
    for (int i = 0; i < 30; ++i)
        liste.append(QByteArray("GEMUESEOBSTKORB").left(4 + (i * 7) % 12) + QByteArray::number(i));
    return liste;
}

void ArbeitsblattLayout(benchmark::State &state)
{
    const Gitter feld = raetselGitter();
    const QList<QByteArray> liste = blattBegriffe();
    const Blattwahl wahl{QStringLiteral("Obst und Gemüse"), true, true};
    for (auto _ : state)
        benchmark::DoNotOptimize(ArbeitsblattSeiten(feld, liste, wahl, Blattformat()));
}
BENCHMARK(ArbeitsblattLayout)->Unit(benchmark::kMicrosecond);

// The whole command behind "Als PDF speichern …": layout, painting both
// pages into a PDF and replacing the file.
void ArbeitsblattAlsPdfDatei(benchmark::State &state)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("arbeitsblatt.pdf");
    const Gitter feld = raetselGitter();
    const QList<QByteArray> liste = blattBegriffe();
    const Blattwahl wahl{QStringLiteral("Obst und Gemüse"), true, true};
    for (auto _ : state)
        ArbeitsblattAlsPdf(pfad, feld, liste, wahl);
}
BENCHMARK(ArbeitsblattAlsPdfDatei)->Unit(benchmark::kMillisecond);

} // namespace

// Painting needs fonts, so a window-less application runs the benchmarks.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    oberflaecheEinrichten(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
