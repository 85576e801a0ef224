// How long saving, loading and laying out a puzzle and its answer key take,
// with 0 and 300 hidden terms; the worksheet with its key, laid out and
// written as a PDF file; a class set of 30 sheets, made and written with
// its keys; and the grid as a picture.
#include "Arbeitsblatt.h"
#include "Drucken.h"
#include "Drucklayout.h"
#include "Oberflaeche.h"
#include "Lesewege.h"
#include "Raetselbau.h"
#include "Raetseldatei.h"
#include "Zufall.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

Gitter raetselGitter()
{
    Gitter g;
    for (int i = 0; i < FeldZellen; ++i)
        g.zellen[size_t(i)] = QChar(u'A' + (i * 7) % 26);
    return g;
}

Suchwoerter begriffe(int anzahl)
{
    Suchwoerter liste;
    for (int i = 0; i < anzahl; ++i)
        liste.append(QStringLiteral("BEGRIFF") + QString::number((i * 7919) % 1000));
    return liste;
}

void RaetselZeilenUndBytes(benchmark::State &state)
{
    const Gitter feld = raetselGitter();
    const Suchwoerter liste = begriffe(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(RaetselText(feld, liste));
}
BENCHMARK(RaetselZeilenUndBytes)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

void RaetselAusBytes(benchmark::State &state)
{
    const QByteArray bytes = RaetselText(raetselGitter(), begriffe(int(state.range(0))));
    Gitter feld;
    SortierteListe liste;
    for (auto _ : state) {
        RaetselLaden(TextLesen(bytes), feld, liste);
        benchmark::DoNotOptimize(liste.count());
    }
}
BENCHMARK(RaetselAusBytes)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

void RaetselDateiSpeichern(benchmark::State &state)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("raetsel.wfg");
    const Gitter feld = raetselGitter();
    const Suchwoerter liste = begriffe(int(state.range(0)));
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
    const Suchwoerter liste = begriffe(int(state.range(0)));
    const QDate datum(2026, 3, 14);
    for (auto _ : state)
        benchmark::DoNotOptimize(RaetselSeiten(feld, liste, datum, 2870));
}
BENCHMARK(DruckseitenLayout)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

// The answer key's pages: the key of the terms, and grid rows in pieces.
void LoesungsseitenLayout(benchmark::State &state)
{
    const Gitter feld = raetselGitter();
    const Suchwoerter liste = begriffe(int(state.range(0)));
    const QDate datum(2026, 3, 14);
    for (auto _ : state)
        benchmark::DoNotOptimize(LoesungsSeiten(feld, liste, datum, 2870));
}
BENCHMARK(LoesungsseitenLayout)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

// Worksheet and key pages of 30 terms of 4 to 15 letters on A4.
Suchwoerter blattBegriffe()
{
    Suchwoerter liste;
    for (int i = 0; i < 30; ++i)
        liste.append(QStringLiteral("GEMUESEOBSTKORB").left(4 + (i * 7) % 12) + QString::number(i));
    return liste;
}

void ArbeitsblattLayout(benchmark::State &state)
{
    const Gitter feld = raetselGitter();
    const Suchwoerter liste = blattBegriffe();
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
    const Suchwoerter liste = blattBegriffe();
    const Blattwahl wahl{QStringLiteral("Obst und Gemüse"), true, true};
    for (auto _ : state)
        ArbeitsblattAlsPdf(pfad, feld, liste, wahl);
}
BENCHMARK(ArbeitsblattAlsPdfDatei)->Unit(benchmark::kMillisecond);

// The twelve terms of a class's puzzle.
Suchwoerter klassenBegriffe()
{
    return {"APFEL", "BIRNE", "KIRSCHE", "MELONE", "ZITRONE", "TRAUBE",
            "KIWI",  "MANGO", "FEIGE",   "LAUCH",  "MOEHRE",  "DATTEL"};
}

QList<GebautesRaetsel> klassensatz(int blaetter, Zufall &zufall, Uhr &uhr)
{
    QList<GebautesRaetsel> satz;
    for (int i = 0; i < blaetter; ++i)
        satz.append(RaetselBauen(GroessteSeite, Richtungen::schwer, klassenBegriffe(), zufall, uhr));
    return satz;
}

// The further 29 puzzles of a class set of 30, as the dialog makes them.
void KlassensatzMachen(benchmark::State &state)
{
    Zufallsgenerator zufall(20261216);
    Systemuhr uhr;
    for (auto _ : state)
        benchmark::DoNotOptimize(klassensatz(29, zufall, uhr));
}
BENCHMARK(KlassensatzMachen)->Unit(benchmark::kMillisecond);

// 30 sheets and their 30 keys laid out, painted into a PDF and the file
// replaced: what "Als PDF speichern …" does once the set is made.
void KlassensatzAlsPdf(benchmark::State &state)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("klassensatz.pdf");
    Zufallsgenerator zufall(20261216);
    Systemuhr uhr;
    const QList<GebautesRaetsel> satz = klassensatz(30, zufall, uhr);
    const Blattwahl wahl{QStringLiteral("Obst und Gemüse"), true, true};
    for (auto _ : state)
        ArbeitsblattAlsPdf(pfad, satz, wahl);
}
BENCHMARK(KlassensatzAlsPdf)->Unit(benchmark::kMillisecond);

// The grid with 30 terms as a PNG at 300 dpi and as an SVG.
void GitterBildDatei(benchmark::State &state)
{
    QTemporaryDir ordner;
    const bool svg = state.range(0) != 0;
    const QString pfad = ordner.filePath(svg ? "bild.svg" : "bild.png");
    const Blattbild bild = GitterBild(raetselGitter(), blattBegriffe(), false);
    for (auto _ : state)
        GitterBildSpeichern(pfad, bild, svg, QStringLiteral("Obst"));
}
BENCHMARK(GitterBildDatei)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
