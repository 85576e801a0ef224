// Timed harness for the largest and strangest files a user can choose: how
// long each command takes until the window has drawn its result, and the
// peak memory of the process. Each case runs in a process of its own, so the
// peak belongs to it alone. Prints figures; it does not judge them.
//
//   bench_badfiles            every case, one process each
//   bench_badfiles <case>     one case
#include "BoeseDateien.h"
#include "TWortfang.h"
#include "EigeneEinstellungen.h"
#include "SkriptDialoge.h"
#include "Spitzenspeicher.h"
#include "WortEditor.h"

#include "Fehler.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <functional>
#include <map>

using namespace BoeseDateien;

namespace {

struct Fall
{
    const char *beschreibung;
    // Makes the file; returns false when it could not.
    std::function<bool(const QString &pfad)> anlegen;
    enum Befehl { Begriffe, Raetsel, Editor } befehl;
};

QByteArray raetselText(const QByteArray &begriffe)
{
    QByteArray text;
    for (int i = 0; i < FeldSeite; ++i)
        text += "ABCDEFGHIJKLMNOPQRST\r\n";
    return text + "%\r\n" + begriffe;
}

bool raetselMitZeilen(const QString &pfad, qsizetype anzahl)
{
    if (!zeilenDatei(pfad, anzahl, 8))
        return false;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    const QByteArray begriffe = datei.readAll();
    datei.close();
    return schreiben(pfad, raetselText(begriffe));
}

const std::map<QString, Fall> &faelle()
{
    static const std::map<QString, Fall> alle{
        {"begriffe-100mib-kurz",
         {"Begriffe laden, 100 MiB in 10485760 Zeilen (zehnmal die Kapazitaet)",
          [](const QString &p) { return zeilenDatei(p, (qsizetype(100) << 20) / 10, 8); }, Fall::Begriffe}},
        {"begriffe-100mib-kapazitaet",
         {"Begriffe laden, 100 MiB in 1048576 Zeilen (genau die Kapazitaet)",
          [](const QString &p) { return zeilenDatei(p, ListenKapazitaet, 98); }, Fall::Begriffe}},
        {"begriffe-10mib-zeile",
         {"Begriffe laden, eine Zeile von 10 MiB",
          [](const QString &p) { return schreiben(p, "KURZ\r\n" + QByteArray(10 << 20, 'W') + "\r\nENDE\r\n"); },
          Fall::Begriffe}},
        {"begriffe-zufall",
         {"Begriffe laden, 1 MiB Zufallsbytes ohne Null",
          [](const QString &p) { return schreiben(p, zufallsBytes(1 << 20, 2, true)); }, Fall::Begriffe}},
        {"raetsel-10000",
         {"Raetsel laden, 10000 Begriffe",
          [](const QString &p) { return raetselMitZeilen(p, 10000); }, Fall::Raetsel}},
        {"raetsel-ueber-kapazitaet",
         {"Raetsel laden, 1048581 Begriffe (ueber der Kapazitaet)",
          [](const QString &p) { return raetselMitZeilen(p, ListenKapazitaet + 5); }, Fall::Raetsel}},
        {"raetsel-10mib-begriff",
         {"Raetsel laden, ein Begriff von 10 MiB",
          [](const QString &p) { return schreiben(p, raetselText(QByteArray(10 << 20, 'B') + "\r\n")); },
          Fall::Raetsel}},
        {"editor-100mib",
         {"Editor laden, 100 MiB",
          [](const QString &p) { return zeilenDatei(p, (qsizetype(100) << 20) / 10, 8); }, Fall::Editor}},
        {"editor-10mib-zeile",
         {"Editor laden, eine Zeile von 10 MiB",
          [](const QString &p) { return schreiben(p, QByteArray(10 << 20, 'W')); }, Fall::Editor}},
        {"editor-zufall",
         {"Editor laden, 1 MiB Zufallsbytes ohne Null",
          [](const QString &p) { return schreiben(p, zufallsBytes(1 << 20, 4, true)); }, Fall::Editor}},
    };
    return alle;
}

int messen(const Fall &fall)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(fall.befehl == Fall::Raetsel ? QStringLiteral("datei.wfg")
                                                                      : QStringLiteral("datei.txt"));
    if (!fall.anlegen(pfad))
        return 1;
    SkriptDialoge dialoge;
    dialoge.dateien << pfad;
    TWortfang w(dialoge);
    TBegriffEditor ed(dialoge);
    QWidget &fenster = fall.befehl == Fall::Editor ? static_cast<QWidget &>(ed) : w;
    fenster.show();
    if (!QTest::qWaitForWindowExposed(&fenster))
        return 1;
    const long vorherKb = spitzenspeicherKb();

    QElapsedTimer uhr;
    uhr.start();
    switch (fall.befehl) {
    case Fall::Begriffe:
        w.Oeffnen->trigger();
        break;
    case Fall::Raetsel:
        w.LadenS->trigger();
        break;
    case Fall::Editor:
        ed.Laden->trigger();
        break;
    }
    fenster.repaint();
    QCoreApplication::processEvents();
    const double sekunden = uhr.nsecsElapsed() / 1e9;

    QString ergebnis = dialoge.meldungen.isEmpty() ? QStringLiteral("geladen") : dialoge.letzterText();
    if (fall.befehl == Fall::Editor)
        ergebnis += QStringLiteral(", ") + ed.LabelD->text();
    else
        ergebnis += QStringLiteral(", %1 / %2").arg(w.LabelB->text(), w.LabelS->text());
    std::printf("%s: %.2f s bis zur Anzeige, Spitzenspeicher %.0f MB (vorher %.0f MB); %s\n", fall.beschreibung,
                sekunden, spitzenspeicherKb() / 1024.0, vorherKb / 1024.0, qPrintable(ergebnis));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    eigeneEinstellungen();
    QApplication app(argc, argv);
    if (argc >= 2) {
        const auto fall = faelle().find(QString::fromLocal8Bit(argv[1]));
        if (fall == faelle().end()) {
            std::fprintf(stderr, "unbekannter Fall %s\n", argv[1]);
            return 2;
        }
        return messen(fall->second);
    }
    int fehler = 0;
    for (const auto &[name, fall] : faelle()) {
        std::fflush(stdout);
        fehler |= QProcess::execute(QCoreApplication::applicationFilePath(), {name}) != 0;
    }
    return fehler;
}
