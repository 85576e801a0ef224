// Timed harness for the main window, offscreen: loading a large term list
// until the list is shown, and highlighting a one-letter term, which paints
// the cells that change after each occurrence. Prints figures; it does not
// judge them.
//
//   bench_mainwindow laden 100000     time and peak memory of one load
//   bench_mainwindow markieren        time of one highlight of 20 occurrences
#include "TWortfang.h"
#include "SkriptDialoge.h"
#include "Spitzenspeicher.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstring>

namespace {
// The program's generator, but the filler letters never give a Q.
class OhneQ final : public Zufall
{
public:
    void saeen(quint32 saat) { m_generator.saeen(saat); }
    int Random(int n) override
    {
        const int z = m_generator.Random(n);
        return (n == 26 && z == 'Q' - 'A') ? z + 1 : z;
    }

private:
    Zufallsgenerator m_generator{7};
};

int laden(int zeilen)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("gross.txt"));
    {
        Zufallsgenerator zufall(1);
        QByteArray text;
        text.reserve(qsizetype(zeilen) * 10);
        for (int i = 0; i < zeilen; ++i) {
            const int laenge = 3 + zufall.Random(10);
            for (int k = 0; k < laenge; ++k)
                text += char('A' + zufall.Random(26));
            text += "\r\n";
        }
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(text);
    }
    SkriptDialoge dialoge;
    TWortfang w(dialoge);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return 1;
    const long vorherKb = spitzenspeicherKb();
    dialoge.dateien << pfad;
    QElapsedTimer uhr;
    uhr.start();
    w.Oeffnen->trigger();
    w.DatListe->repaint();
    QCoreApplication::processEvents();
    const double sekunden = uhr.nsecsElapsed() / 1e9;
    std::printf("Begriffsliste laden, %d Zeilen: %.3f s bis zur Anzeige, Spitzenspeicher %.1f MB "
                "(vor dem Laden %.1f MB), %d Eintraege\n",
                zeilen, sekunden, spitzenspeicherKb() / 1024.0, vorherKb / 1024.0, w.DatListe->count());
    return w.DatListe->count() == zeilen ? 0 : 1;
}

// Hides 20 times the term Q; returns the number of cells that hold a Q.
int markieren(quint32 saat, bool messen)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("q.txt"));
    {
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        for (int i = 0; i < 20; ++i)
            f.write("Q\r\n");
    }
    SkriptDialoge dialoge;
    dialoge.dateien << pfad;
    dialoge.antworten << DialogAlleJa;
    OhneQ zufall;
    TWortfang w(dialoge, &zufall);
    zufall.saeen(saat);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return 1;
    w.Oeffnen->trigger();
    w.DatListe->selectAll();
    w.Verstecken->trigger();
    int q = 0;
    for (char z : w.raetsel().Feld.zellen)
        q += z == 'Q';
    if (!messen)
        return q;
    int malen = 0;
    long zellen = 0;
    QObject::connect(w.Ausgabe, &Zellengitter::gemalt, [&](int, int gemalteZellen) {
        ++malen;
        zellen += gemalteZellen;
    });
    QCoreApplication::processEvents();
    malen = 0;
    zellen = 0;

    constexpr int Runden = 10;
    QElapsedTimer uhr;
    uhr.start();
    for (int i = 0; i < Runden; ++i) {
        w.SuchListe->selectionModel()->clearSelection();
        w.SuchListe->setCurrentIndex(w.SuchListe->model()->index(i % w.SuchListe->count(), 0));
    }
    const double ms = uhr.nsecsElapsed() / 1e6 / Runden;
    std::printf("Hervorheben eines Buchstabens mit %d Vorkommen: %.1f ms je Auswahl, %d Neuzeichnungen "
                "mit zusammen %ld Zellen je Auswahl\n",
                q, ms, malen / Runden, zellen / Runden);
    return q;
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "laden") == 0)
        return laden(std::atoi(argv[2]));
    if (argc >= 2 && std::strcmp(argv[1], "markieren") == 0) {
        // Two Q may share a cell; take the first seed that gives 20 places.
        quint32 saat = 1;
        while (markieren(saat, false) != 20)
            ++saat;
        return markieren(saat, true) == 20 ? 0 : 1;
    }
    std::fprintf(stderr, "bench_mainwindow laden N | markieren\n");
    return 2;
}
