// How many terms a hide command gets into the grid when the first question
// is answered "Yes to all", how long it takes, and along which directions the
// terms lie: four class lists kept in bench/data, 100 hides each, through
// RaetselBauen, which makes a puzzle exactly as the hide command does (the
// random fill included). Build in Release and run bench_verstecken; it
// prints one block per list. Times are wall-clock and, for a machine shared
// with other work, the process's CPU time as well.
#include "Begriffsliste.h"
#include "Raetselbau.h"
#include "Suche.h"
#include "TextDatei.h"
#include "Zufall.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

struct Liste
{
    const char *datei;
    int seite;
    Richtungen richtungen;
    const char *stufe;
};

constexpr int Versteckungen = 100;

double prozessSekunden()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The search directions 1 ... 8 as the grid reads them.
constexpr std::array<const char *, 9> Richtungsnamen = {
    "", "links unten", "unten", "rechts unten", "rechts", "rechts oben", "oben", "links oben", "links"};

void messen(const Liste &liste)
{
    const QString pfad = QStringLiteral(BENCHDATEN "/") + QString::fromLatin1(liste.datei);
    QList<QByteArray> woerter;
    for (const QByteArray &zeile : DateiLesen(pfad).zeilen)
        if (!Versteckform(zeile).isEmpty())
            woerter.append(Versteckform(zeile));
    // At most: every term that fits the empty grid on its own.
    int hoechstens = 0;
    for (const QByteArray &wort : woerter)
        hoechstens += wort.size() <= liste.seite;

    Systemuhr uhr;
    long platziert = 0;
    int alleDrin = 0;
    int wenigste = int(woerter.size());
    double sekunden = 0;
    double laengste = 0;
    double rechenzeit = 0;
    std::array<long, 9> richtungen{};
    for (int lauf = 0; lauf < Versteckungen; ++lauf) {
        Zufallsgenerator zufall(quint32(1000 + lauf));
        const auto start = std::chrono::steady_clock::now();
        const double rechenStart = prozessSekunden();
        const GebautesRaetsel raetsel = RaetselBauen(liste.seite, liste.richtungen, woerter, zufall, uhr);
        rechenzeit += prozessSekunden() - rechenStart;
        const double dauer = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        sekunden += dauer;
        laengste = std::max(laengste, dauer);
        const int anzahl = int(raetsel.versteckt.size());
        platziert += anzahl;
        alleDrin += anzahl == hoechstens;
        wenigste = std::min(wenigste, anzahl);
        for (const QByteArray &wort : raetsel.versteckt) {
            const QList<Vorkommen> stellen = VorkommenFinden(raetsel.feld, wort);
            if (!stellen.isEmpty())
                ++richtungen[size_t(stellen.first().richtung)];
        }
    }

    std::printf("%s: %lld Begriffe auf %d x %d, %s, %d Versteckungen mit Alle Ja bei der ersten Frage\n",
                liste.datei, static_cast<long long>(woerter.size()), liste.seite, liste.seite, liste.stufe,
                Versteckungen);
    std::printf("  platziert im Mittel %.2f von hoechstens %d (wenigstens %d; alle %d in %d von %d)\n",
                double(platziert) / Versteckungen, hoechstens, wenigste, hoechstens, alleDrin, Versteckungen);
    std::printf("  Zeit je Verstecken im Mittel %.3f ms (Rechenzeit %.3f ms), laengstens %.3f ms\n",
                1000 * sekunden / Versteckungen, 1000 * rechenzeit / Versteckungen, 1000 * laengste);
    std::printf("  Richtungen:");
    for (int d = 1; d <= 8; ++d)
        if (richtungen[size_t(d)] > 0)
            std::printf(" %s %.1f %%", Richtungsnamen[size_t(d)], 100.0 * double(richtungen[size_t(d)]) / double(platziert));
    std::printf("\n");
}

} // namespace

int main()
{
    const Liste listen[] = {
        {"nomen60.txt", 20, Richtungen::schwer, "schwer"},
        {"gemuese20.txt", 12, Richtungen::schwer, "schwer"},
        {"obst30.txt", 15, Richtungen::mittel, "mittel"},
        {"tiere8.txt", 8, Richtungen::leicht, "leicht"},
    };
    for (const Liste &liste : listen)
        messen(liste);
    return 0;
}
