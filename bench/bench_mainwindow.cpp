// Timed harness for the main window, offscreen: loading a large term list
// until the list is shown, hiding many terms, and highlighting a one-letter
// term, which paints the cells that change after each occurrence. Prints
// figures; it does not judge them.
//
//   bench_mainwindow laden 100000     time and peak memory of one load (ASCII)
//   bench_mainwindow laden 100000 utf8     the same, every term beginning
//                                          with "Ä" in UTF-8 (or cp1252, or
//                                          utf16: UTF-16 LE with its BOM)
//   bench_mainwindow verstecken 300   hiding 300 terms of 4 ... 10 letters
//                                     with Yes to all, each of 5 runs
//   bench_mainwindow markieren        time of one highlight of 20 occurrences
//   bench_mainwindow start 15         start-up against a bare Qt main window
//                                     and one with a menu bar and text, 15
//                                     starts of each in turn: from the
//                                     process's start to its window shown,
//                                     and its memory then (medians)
#include "TWortfang.h"
#include "EigeneEinstellungen.h"
#include "SkriptDialoge.h"
#include "Spitzenspeicher.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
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

// Writes a term list of `anzahl` random capital terms, each `anfang`
// followed by kuerzeste ... kuerzeste + spanne - 1 letters; with `utf16` as
// UTF-16 LE behind its byte-order mark.
bool begriffsliste(const QString &pfad, int anzahl, int kuerzeste, int spanne, quint32 saat,
                   const QByteArray &anfang = QByteArray(), bool utf16 = false)
{
    Zufallsgenerator zufall(saat);
    QByteArray text;
    text.reserve(qsizetype(anzahl) * (anfang.size() + kuerzeste + spanne / 2 + 2));
    for (int i = 0; i < anzahl; ++i) {
        const int laenge = kuerzeste + zufall.Random(spanne);
        text += anfang;
        for (int k = 0; k < laenge; ++k)
            text += char('A' + zufall.Random(26));
        text += "\r\n";
    }
    if (utf16) {
        const QString zeichen = QString::fromUtf8(text);
        text = QByteArray("\xFF\xFE");
        text.reserve(2 + 2 * zeichen.size());
        for (const QChar c : zeichen) {
            text += char(c.unicode() & 0xFF);
            text += char(c.unicode() >> 8);
        }
    }
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

int laden(int zeilen, const char *kodierung)
{
    const bool utf16 = std::strcmp(kodierung, "utf16") == 0;
    const QByteArray anfang = std::strcmp(kodierung, "utf8") == 0 || utf16 ? QByteArray("\xC3\x84")
                              : std::strcmp(kodierung, "cp1252") == 0 ? QByteArray("\xC4")
                                                                      : QByteArray();
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("gross.txt"));
    if (!begriffsliste(pfad, zeilen, 3, 10, 1, anfang, utf16))
        return 1;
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
    std::printf("Begriffsliste laden, %d Zeilen %s: %.3f s bis zur Anzeige, Spitzenspeicher %.1f MB "
                "(vor dem Laden %.1f MB), %d Eintraege\n",
                zeilen, anfang.isEmpty() ? "ASCII" : kodierung, sekunden, spitzenspeicherKb() / 1024.0,
                vorherKb / 1024.0, w.DatListe->count());
    return w.DatListe->count() == zeilen ? 0 : 1;
}

// Loads `anzahl` random terms of 4 ... 10 letters, marks them all and hides
// them with Yes to all, as a user would: the whole command, from the menu
// entry to the grid drawn after the summary. Most terms find no place.
int verstecken(int anzahl, int laeufe)
{
    QTemporaryDir dir;
    double summe = 0;
    for (int lauf = 1; lauf <= laeufe; ++lauf) {
        const QString pfad = dir.filePath(QStringLiteral("liste%1.txt").arg(lauf));
        if (!begriffsliste(pfad, anzahl, 4, 7, quint32(lauf)))
            return 1;
        SkriptDialoge dialoge;
        dialoge.dateien << pfad;
        dialoge.antworten << DialogAlleJa;
        Zufallsgenerator zufall{quint32(1000 + lauf)};
        TWortfang w(dialoge, &zufall);
        w.show();
        if (!QTest::qWaitForWindowExposed(&w))
            return 1;
        w.Oeffnen->trigger();
        w.DatListe->selectAll();
        QCoreApplication::processEvents();
        QElapsedTimer uhr;
        uhr.start();
        w.Verstecken->trigger();
        w.Ausgabe->repaint();
        QCoreApplication::processEvents();
        const double sekunden = uhr.nsecsElapsed() / 1e9;
        summe += sekunden;
        std::printf("Verstecken, %d Begriffe mit 4 bis 10 Buchstaben, Alle Ja, Lauf %d: %.3f s, %d eingefuegt\n",
                    anzahl, lauf, sekunden, w.SuchListe->count());
    }
    std::printf("Verstecken, %d Begriffe: Mittel %.3f s ueber %d Laeufe\n", anzahl, summe / laeufe, laeufe);
    return 0;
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
    for (const Zeichen z : w.raetsel().Feld.zellen)
        q += z == u'Q';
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

struct Start
{
    double ms = 0;
    double rssMb = 0, hwmMb = 0;
};

// One start of the program, each with a settings folder of its own, from
// its exec until it reports its window visible.
bool starten(const QString &programm, Start &start)
{
    QTemporaryDir einstellungen;
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), einstellungen.path());
    prozess.setProcessEnvironment(umgebung);
    QElapsedTimer uhr;
    uhr.start();
    prozess.start(programm, {});
    QByteArray ausgabe;
    while (!ausgabe.contains('\n') && prozess.waitForReadyRead(30000))
        ausgabe += prozess.readAllStandardOutput();
    start.ms = uhr.nsecsElapsed() / 1e6;
    prozess.waitForFinished(30000);
    const QList<QByteArray> teile = ausgabe.trimmed().split(' ');
    if (teile.size() != 3 || teile[0] != "sichtbar")
        return false;
    start.rssMb = teile[1].toLong() / 1024.0;
    start.hwmMb = teile[2].toLong() / 1024.0;
    return true;
}

double median(QList<double> werte)
{
    std::sort(werte.begin(), werte.end());
    const qsizetype n = werte.size();
    return n == 0 ? 0 : n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

// The program and the two bare main windows started in turn, the order
// rotated each round, so a change of load hits all alike.
int startVergleichen(int runden)
{
    constexpr int anzahl = 3;
    const QString programme[anzahl] = {QStringLiteral(START_PROGRAMM), QStringLiteral(START_LEER),
                                       QStringLiteral(START_MENUE)};
    const char *namen[anzahl] = {"Programm", "leeres QMainWindow", "QMainWindow mit Menuezeile und Text"};
    QList<double> ms[anzahl], rss[anzahl], hwm[anzahl];
    for (int runde = 0; runde < runden; ++runde)
        for (int k = 0; k < anzahl; ++k) {
            const int welches = (runde + k) % anzahl;
            Start start;
            if (!starten(programme[welches], start)) {
                std::fprintf(stderr, "%s: kein Fenster\n", namen[welches]);
                return 1;
            }
            ms[welches] << start.ms;
            rss[welches] << start.rssMb;
            hwm[welches] << start.hwmMb;
        }
    for (int i = 0; i < anzahl; ++i)
        std::printf("Start bis zum sichtbaren Fenster, %s: %.1f ms, Speicher %.1f MB (Spitze %.1f MB), "
                    "Median aus %d\n",
                    namen[i], median(ms[i]), median(rss[i]), median(hwm[i]), runden);
    for (int i = 1; i < anzahl; ++i)
        std::printf("Verhaeltnis Programm / %s: Zeit %.2f, Speicher %.2f\n", namen[i],
                    median(ms[0]) / median(ms[i]), median(rss[0]) / median(rss[i]));
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], "start") == 0) {
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")).toLocal8Bit());
        QCoreApplication app(argc, argv);
        return startVergleichen(argc >= 3 ? std::atoi(argv[2]) : 15);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    eigeneEinstellungen();
    QApplication app(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "laden") == 0)
        return laden(std::atoi(argv[2]), argc >= 4 ? argv[3] : "ascii");
    if (argc >= 3 && std::strcmp(argv[1], "verstecken") == 0)
        return verstecken(std::atoi(argv[2]), argc >= 4 ? std::atoi(argv[3]) : 5);
    if (argc >= 2 && std::strcmp(argv[1], "markieren") == 0) {
        // Two Q may share a cell; take the first seed that gives 20 places.
        quint32 saat = 1;
        while (markieren(saat, false) != 20)
            ++saat;
        return markieren(saat, true) == 20 ? 0 : 1;
    }
    std::fprintf(stderr,
                 "bench_mainwindow laden N [utf8|cp1252|utf16] | verstecken N [LAEUFE] | markieren | start [RUNDEN]\n");
    return 2;
}
