// The term list editor with large lists: saving 100,000 lines (normalise,
// sort, write; alone and through the window's menu) and loading into the memo.
#include "Bytezeilen.h"
#include "Begriffsliste.h"
#include "Cp1252.h"
#include "SkriptDialoge.h"
#include "WortEditor.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

namespace {

// Terms as a teacher types them: mixed case, some blanks and umlauts, in no order.
Zeilen begriffe(int anzahl)
{
    static const char *teile[] = {"haus", "Baum", "roter ", "Apfel", "\xE4pfel", "gro\xDF", "e ", "Wagen",
                                  "zebra", "Affe", "k\xF6nig", "\xDC" "ber", "see", "Stra\xDF" "e"};
    std::mt19937 zufall(4711);
    std::uniform_int_distribution<int> teil(0, int(std::size(teile)) - 1);
    std::uniform_int_distribution<int> laenge(1, 3);
    Zeilen zeilen;
    zeilen.reserve(anzahl);
    for (int i = 0; i < anzahl; ++i) {
        QByteArray zeile;
        for (int n = laenge(zufall); n > 0; --n)
            zeile += teile[teil(zufall)];
        zeilen.append(zeile);
    }
    return zeilen;
}

void OrdnenUndSchreiben(benchmark::State &state)
{
    const QStringList zeilen = alsText(begriffe(int(state.range(0))));
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("liste.txt");
    for (auto _ : state)
        DateiSchreiben(pfad, BegriffslisteOrdnen(zeilen), Kodierung::Cp1252);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(OrdnenUndSchreiben)->Arg(100000)->Unit(benchmark::kMillisecond);

// "&Speichern" from the menu: memo to lines, normalise, sort, memo replaced
// by the sorted lines, file written.
void SpeichernImFenster(benchmark::State &state)
{
    const QString text = ausCp1252(TextAusZeilen(begriffe(int(state.range(0)))));
    QTemporaryDir ordner;
    SkriptDialoge dialoge;
    TBegriffEditor ed(dialoge);
    ed.show();
    for (auto _ : state) {
        state.PauseTiming();
        ed.Wortschatz->setPlainText(text);
        dialoge.dateien = {ordner.filePath("liste.txt")};
        QApplication::processEvents();
        state.ResumeTiming();
        ed.Speichern->trigger();
        QApplication::processEvents();
    }
    if (!dialoge.meldungen.isEmpty())
        state.SkipWithError(qPrintable(dialoge.meldungen.last().text));
}
BENCHMARK(SpeichernImFenster)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// "&Laden" of a list of the given number of lines of about 12 bytes, up to a
// full memo.
void LadenImFenster(benchmark::State &state)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("liste.txt");
    QByteArray inhalt = TextAusZeilen(begriffe(int(state.range(0))));
    inhalt.truncate(MemoKapazitaet);
    QFile datei(pfad);
    datei.open(QIODevice::WriteOnly);
    datei.write(inhalt);
    datei.close();
    SkriptDialoge dialoge;
    TBegriffEditor ed(dialoge);
    ed.show();
    for (auto _ : state) {
        dialoge.dateien = {pfad};
        ed.Laden->trigger();
        QApplication::processEvents();
    }
    if (!dialoge.meldungen.isEmpty())
        state.SkipWithError(qPrintable(dialoge.meldungen.last().text));
    state.counters["MB"] = double(inhalt.size()) / (1 << 20);
}
BENCHMARK(LadenImFenster)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
