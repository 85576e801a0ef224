// Timed harness for the solving window, offscreen, at 1920 × 1080 with a
// 20 × 20 puzzle: the time of one frame while the band is dragged, from the
// mouse move to the painted window, and for comparison a paint of the whole
// window. Prints figures; it does not judge them.
//
//   bench_solving [FRAMES]     default 2000 frames of dragging
//   bench_solving begriffe N   a puzzle of N terms (20 in the grid, the rest
//                              not): the time to open the window, to make it
//                              larger, to go full screen and back
#include "Loesefeld.h"
#include "RaetselLoesen.h"
#include "SkriptDialoge.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {
// The processor time of this thread, in milliseconds: what a frame costs
// without the waits for the other programs of a busy machine.
double rechenzeitMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Werte
{
    double mittel, median, p95, hoechstens;
};

Werte auswerten(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    double summe = 0;
    for (double m : ms)
        summe += m;
    return {summe / double(ms.size()), ms[ms.size() / 2], ms[ms.size() * 95 / 100], ms.back()};
}

void drucken(const char *was, const Werte &w, size_t n)
{
    std::printf("%s: Mittel %.3f ms, Median %.3f ms, 95 %% unter %.3f ms, hoechstens %.3f ms (%zu Bilder)\n", was,
                w.mittel, w.median, w.p95, w.hoechstens, n);
}

Gitter zufallsfeld()
{
    Zufallsgenerator zufall(27);
    Gitter feld;
    for (Zeichen &z : feld.zellen)
        z = QChar(u'A' + zufall.Random(26));
    return feld;
}

// The window with a list of `anzahl` terms: each step timed until the window
// has painted its result, printed as soon as it is done, since a slow one
// may be cut short.
int vieleBegriffe(int anzahl)
{
    SkriptDialoge dialoge;
    Systemuhr uhr;
    const Gitter feld = zufallsfeld();
    Suchwoerter begriffe;
    begriffe.reserve(anzahl);
    for (int i = 0; i < qMin(anzahl, 20); ++i)
        begriffe << gelesen(feld, Strecke{{i, 0}, {i, 7}});
    Zufallsgenerator zufall(5);
    while (begriffe.size() < anzahl) {
        Suchwort wort(6 + zufall.Random(8), u'A');
        for (QChar &z : wort)
            z = QChar(u'A' + zufall.Random(26));
        begriffe << wort;
    }
    TRaetselLoesen fenster(dialoge, uhr);
    fenster.resize(1024, 700);
    QElapsedTimer uhrwerk;
    double rechnenVorher = 0;
    const auto anfangen = [&] {
        rechnenVorher = rechenzeitMs();
        uhrwerk.start();
    };
    const auto schritt = [&](const char *was) {
        QCoreApplication::processEvents();
        fenster.repaint();
        std::printf("%d Begriffe, %s: %.1f ms, Rechenzeit %.1f ms (Fenster %d x %d)\n", anzahl, was,
                    double(uhrwerk.nsecsElapsed()) / 1e6, rechenzeitMs() - rechnenVorher, fenster.width(),
                    fenster.height());
        std::fflush(stdout);
    };
    anfangen();
    fenster.raetselSetzen({feld, begriffe});
    fenster.show();
    if (!QTest::qWaitForWindowExposed(&fenster))
        return 1;
    schritt("oeffnen");
    anfangen();
    fenster.resize(1600, 1200);
    schritt("groesser");
    anfangen();
    fenster.setWindowState(Qt::WindowFullScreen);
    schritt("Vollbild");
    anfangen();
    fenster.setWindowState(Qt::WindowNoState);
    fenster.resize(1024, 700);
    schritt("zurueck");
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc >= 3 && qstrcmp(argv[1], "begriffe") == 0)
        return vieleBegriffe(std::max(20, std::atoi(argv[2])));
    const int bilder = argc >= 2 ? std::max(10, std::atoi(argv[1])) : 2000;

    SkriptDialoge dialoge;
    Systemuhr uhr;
    TRaetselLoesen fenster(dialoge, uhr);
    const Gitter feld = zufallsfeld();
    Suchwoerter begriffe;
    for (int i = 0; i < 20; ++i)
        begriffe << QStringLiteral("BEGRIFF") + QChar(u'A' + i);
    fenster.raetselSetzen({feld, begriffe});
    fenster.resize(1920, 1080);
    fenster.show();
    if (!QTest::qWaitForWindowExposed(&fenster))
        return 1;
    // Some rings already found, as in the middle of a game.
    Loesefeld *gitter = fenster.Gitterfeld;
    for (int i = 0; i < 10; ++i)
        gitter->ringHinzufuegen(Strecke{{i, 2 * i % 20}, {i + 8 < 20 ? i + 8 : 19, 2 * i % 20}},
                                QColor::fromHsv(i * 36, 220, 225));
    QCoreApplication::processEvents();
    std::printf("Fenster %d x %d, Feld %d x %d, Zelle %d Pixel\n", fenster.width(), fenster.height(),
                feld.seite(), feld.seite(), gitter->zellRechteck(Zelle{0, 0}).width());

    // Press in the middle and move the pointer so that every move gives a
    // new band: another of the eight lines each time, 1 ... 9 cells long,
    // never quite on the cells' middles. Every move is one frame.
    fenster.repaint();
    const Zelle anfang{10, 10};
    const QPointF mitte = QRectF(gitter->zellRechteck(anfang)).center();
    const double zelle = gitter->zellRechteck(anfang).width();
    QMouseEvent druck(QEvent::MouseButtonPress, mitte, gitter->mapToGlobal(mitte), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(gitter, &druck);
    QCoreApplication::processEvents();
    std::vector<double> ziehen, ziehenRechnen;
    ziehen.reserve(size_t(bilder));
    ziehenRechnen.reserve(size_t(bilder));
    QElapsedTimer uhrwerk;
    int geaendert = 0;
    for (int i = 0; i < bilder; ++i) {
        const Schritt s = Richtungsschritt[1 + i % 8];
        const int laenge = 1 + (i * 7 / 8) % 9;
        const QPointF punkt = mitte + QPointF(s.spalte * laenge * zelle + 0.2 * zelle, s.zeile * laenge * zelle - 0.15 * zelle);
        const auto vorher = gitter->band();
        const double rechnenVorher = rechenzeitMs();
        uhrwerk.start();
        QMouseEvent zug(QEvent::MouseMove, punkt, gitter->mapToGlobal(punkt), Qt::NoButton, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(gitter, &zug);
        QCoreApplication::processEvents();
        ziehen.push_back(double(uhrwerk.nsecsElapsed()) / 1e6);
        ziehenRechnen.push_back(rechenzeitMs() - rechnenVorher);
        geaendert += !(gitter->band() == vorher);
    }
    QMouseEvent loslassen(QEvent::MouseButtonRelease, mitte, gitter->mapToGlobal(mitte), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(gitter, &loslassen);
    QCoreApplication::processEvents();
    drucken("Band ziehen, je Mausbewegung bis zum gemalten Fenster", auswerten(ziehen), ziehen.size());
    drucken("  dasselbe in Rechenzeit", auswerten(ziehenRechnen), ziehenRechnen.size());
    std::printf("  davon %d Bewegungen mit neuem Band\n", geaendert);

    // The whole window painted anew, the grid's picture included, as after a
    // find or a change of size.
    std::vector<double> ganz, ganzRechnen;
    for (int i = 0; i < 50; ++i) {
        gitter->ringHinzufuegen(Strecke{{i % 20, 19}, {i % 20, 19}}, Qt::red);
        const double rechnenVorher = rechenzeitMs();
        uhrwerk.start();
        fenster.repaint();
        ganz.push_back(double(uhrwerk.nsecsElapsed()) / 1e6);
        ganzRechnen.push_back(rechenzeitMs() - rechnenVorher);
    }
    drucken("Ganzes Fenster neu, Gitterbild eingeschlossen", auswerten(ganz), ganz.size());
    drucken("  dasselbe in Rechenzeit", auswerten(ganzRechnen), ganzRechnen.size());
    return 0;
}
