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
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

using namespace BoeseDateien;

namespace {

// One entry of the table in faelle(). messen() calls anlegen with a path in a fresh folder, then
// lets befehl choose the file's ending, the window to show and the action to trigger.
struct Fall
{
    const char *beschreibung;
    // Makes the file; returns false when it could not.
    std::function<bool(const QString &pfad)> anlegen;
    enum Befehl { Begriffe, Raetsel, Editor, EditorSpeichern } befehl;
};

// A file of `groesse` bytes, really written (not sparse), as `muster`
// repeated; the last one cut where the size ends.
bool wiederholt(const QString &pfad, qint64 groesse, const QByteArray &muster)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    // Holds as many whole repeats as fit into 4 MiB, so a pattern of 100 bytes gives 41943
    // repeats, 4194300 bytes. The pattern must have at least one byte and at most 4 MiB: a longer
    // one gives an empty block, and the loop below would never end.
    const QByteArray block = muster.repeated((qsizetype(4) << 20) / muster.size());
    for (qint64 rest = groesse; rest > 0; rest -= block.size()) {
        // The last block is written only in part. For 1 GiB in lines of 100 bytes, 256 blocks
        // leave 1024 bytes: ten whole lines and 24 bytes of an eleventh.
        const qint64 n = std::min<qint64>(rest, block.size());
        if (datei.write(block.constData(), n) != n)
            return false;
    }
    return true;
}

// The program's own progress dialog, watched: whether it was seen, and the
// longest time the window went without taking its events during the load.
class BeobachteteDialoge : public SkriptDialoge
{
public:
    bool gezeigt = false;
    qint64 laengstePauseMs = 0;
    // The time from the command to its save dialog, which is cancelled.
    const QElapsedTimer *uhr = nullptr;
    // Stays at -1 when no save dialog was asked for; messen() tests for that before it prints the
    // time.
    double bisSpeicherdialog = -1;

    bool speichern(QWidget *eltern, Dateiwahl &wahl) override
    {
        // Taken before the scripted answer, so the figure holds only the command's own work up to
        // the dialog.
        if (uhr)
            bisSpeicherdialog = uhr->nsecsElapsed() / 1e9;
        return SkriptDialoge::speichern(eltern, wahl);
    }

    std::unique_ptr<Fortschrittsanzeige> fortschritt(QWidget *eltern, const QString &text) override
    {
        // Wraps the real display and passes each report on, so the command meets the same delays
        // and the same answer to go on or stop as without the watching.
        struct Anzeige : Fortschrittsanzeige
        {
            std::unique_ptr<Fortschrittsanzeige> echt;
            QWidget *eltern;
            BeobachteteDialoge &d;
            QElapsedTimer seit;
            Anzeige(std::unique_ptr<Fortschrittsanzeige> e, QWidget *w, BeobachteteDialoge &dialoge)
                : echt(std::move(e)), eltern(w), d(dialoge)
            {
                seit.start();
            }
            bool melden(qint64 erledigt, qint64 gesamt) override
            {
                // restart() returns the time since the previous report, or since the display was
                // made, and begins the next gap. The time spent in the real melden() below
                // therefore counts towards the next gap; what follows the last report is not
                // measured.
                d.laengstePauseMs = std::max(d.laengstePauseMs, seit.restart());
                const bool weiter = echt->melden(erledigt, gesamt);
                // Looked up after the real report, since the dialog may become visible only during
                // it. The search goes through the children of eltern, which must not be null.
                if (const auto *dialog = eltern->findChild<QProgressDialog *>(); dialog && dialog->isVisible())
                    d.gezeigt = true;
                return weiter;
            }
        };
        // Takes the display from QtDialoge instead of the scripted base class, so that a real
        // dialog can appear. The QtDialoge object is gone after this statement, so the display
        // must not depend on it.
        return std::make_unique<Anzeige>(QtDialoge().fortschritt(eltern, text), eltern, *this);
    }
};

QByteArray raetselText(const QByteArray &begriffe)
{
    QByteArray text;
    for (int i = 0; i < GroessteSeite; ++i)
        text += "ABCDEFGHIJKLMNOPQRST\r\n";
    // The line with "%" ends the rows of letters; whatever the caller passes follows as the terms,
    // unchecked, so a case can put a single huge term there.
    return text + "%\r\n" + begriffe;
}

bool raetselMitZeilen(const QString &pfad, qsizetype anzahl)
{
    // The path serves twice: first for the bare lines of terms, then, once they are read back, for
    // the whole puzzle that replaces them.
    if (!zeilenDatei(pfad, anzahl, 8))
        return false;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    const QByteArray begriffe = datei.readAll();
    // Closed before schreiben() opens the same path for writing.
    datei.close();
    return schreiben(pfad, raetselText(begriffe));
}

const std::map<QString, Fall> &faelle()
{
    // Built once, on the first call; the files themselves are made only when a case runs. The keys
    // are the names given on the command line, and the map's order is the order of a full run.
    // Line counts follow from the bytes per line: 8 letters and the line end make 10, so 100 MiB
    // gives 10485760 lines, while 98 letters make 100, so 1048576 lines fill the same size.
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
        {"begriffe-1gb-eine-zeile",
         {"Begriffe laden, 1 GiB in einer Zeile (geschrieben, nicht sparse)",
          [](const QString &p) { return wiederholt(p, qint64(1) << 30, "W"); }, Fall::Begriffe}},
        {"begriffe-1gb-ausgelassen",
         {"Begriffe laden, 1 GiB UTF-8 in Zeilen von 100 Bytes, alle mit einem Zeichen, das Windows-1252 fehlt",
          [](const QString &p) {
              return wiederholt(p, qint64(1) << 30, QByteArray("\xC5\x81") + QByteArray(96, 'A') + "\r\n");
          },
          Fall::Begriffe}},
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
        {"raetsel-256mib-eine-zeile",
         {"Raetsel laden, 256 MiB in einer Zeile (geschrieben, nicht sparse)",
          [](const QString &p) { return wiederholt(p, qint64(256) << 20, "A"); }, Fall::Raetsel}},
        {"raetsel-1gib-eine-zeile",
         {"Raetsel laden, 1 GiB in einer Zeile (geschrieben, nicht sparse)",
          [](const QString &p) { return wiederholt(p, qint64(1) << 30, "A"); }, Fall::Raetsel}},
        {"editor-100mib",
         {"Editor laden, 100 MiB",
          [](const QString &p) { return zeilenDatei(p, (qsizetype(100) << 20) / 10, 8); }, Fall::Editor}},
        {"editor-10mib-zeile",
         {"Editor laden, eine Zeile von 10 MiB",
          [](const QString &p) { return schreiben(p, QByteArray(10 << 20, 'W')); }, Fall::Editor}},
        {"editor-4mib-kurz",
         {"Editor laden, 4 MiB in 419430 Zeilen von 8 Buchstaben",
          [](const QString &p) { return zeilenDatei(p, (qsizetype(4) << 20) / 10, 8); }, Fall::Editor}},
        {"editor-speichern-4mib",
         {"Editor speichern, 4 MiB in 419430 Zeilen von 8 Buchstaben, bis zum Dateidialog (abgebrochen)",
          [](const QString &p) { return zeilenDatei(p, (qsizetype(4) << 20) / 10, 8); }, Fall::EditorSpeichern}},
        {"editor-zufall",
         {"Editor laden, 1 MiB Zufallsbytes ohne Null",
          [](const QString &p) { return schreiben(p, zufallsBytes(1 << 20, 4, true)); }, Fall::Editor}},
    };
    return alle;
}

// Returns 1 only when the case could not be set up. A command that refuses the file still gives 0,
// and its message goes into the printed line.
int messen(const Fall &fall)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(fall.befehl == Fall::Raetsel ? QStringLiteral("datei.wfg")
                                                                      : QStringLiteral("datei.txt"));
    if (!fall.anlegen(pfad))
        return 1;
    // Declared before both windows, so it is destroyed after them. Both windows are built in every
    // case, though only one is shown.
    BeobachteteDialoge dialoge;
    TWortfang w(dialoge);
    TBegriffEditor ed(dialoge);
    const bool editor = fall.befehl == Fall::Editor || fall.befehl == Fall::EditorSpeichern;
    if (fall.befehl == Fall::EditorSpeichern) {
        // The text as typed or pasted: in small letters, so that saving has
        // every line to change.
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly))
            return 1;
        // No path is queued in this case, in contrast to the loading ones below.
        ed.Wortschatz->setPlainText(QString::fromLatin1(datei.readAll()).toLower());
    } else {
        dialoge.dateien << pfad;
    }
    QWidget &fenster = editor ? static_cast<QWidget &>(ed) : w;
    fenster.show();
    // Keeps the window's first appearance out of the measured time.
    if (!QTest::qWaitForWindowExposed(&fenster))
        return 1;
    // The mark never falls, and making the file ran in this same process. The earlier value shows
    // how much of the final peak was there before the command.
    const long vorherKb = spitzenspeicherKb();

    QElapsedTimer uhr;
    dialoge.uhr = &uhr;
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
    case Fall::EditorSpeichern:
        ed.Speichern->trigger();
        break;
    }
    // repaint() draws at once instead of queueing a paint, and the events still waiting are
    // handled before the clock is read, so the time includes showing the result.
    fenster.repaint();
    QCoreApplication::processEvents();
    const double sekunden = uhr.nsecsElapsed() / 1e9;

    // Without a message the load counts as done; otherwise the last message shown is the result.
    QString ergebnis = dialoge.meldungen.isEmpty() ? QStringLiteral("geladen") : dialoge.letzterText();
    if (editor)
        ergebnis += QStringLiteral(", ") + ed.LabelD->text();
    if (dialoge.bisSpeicherdialog >= 0)
        ergebnis += QStringLiteral("; Dateidialog nach %1 s").arg(dialoge.bisSpeicherdialog, 0, 'f', 2);
    else
        ergebnis += QStringLiteral(", %1 / %2").arg(w.LabelB->text(), w.LabelS->text());
    if (dialoge.gezeigt)
        ergebnis += QStringLiteral("; Fortschrittsdialog gezeigt, längste Pause ohne Ereignisse %1 ms")
                        .arg(dialoge.laengstePauseMs);
    // Where the system does not tell the peak, the -1 becomes a figure that rounds to zero. The
    // result is cut to 300 characters, as a message or label may be long.
    std::printf("%s: %.2f s bis zur Anzeige, Spitzenspeicher %.0f MB (vorher %.0f MB); %s\n", fall.beschreibung,
                sekunden, spitzenspeicherKb() / 1024.0, vorherKb / 1024.0, qPrintable(ergebnis.left(300)));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must be set before QApplication is built, which picks its platform then; the child processes
    // inherit it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    eigeneEinstellungen();
    QApplication app(argc, argv);
    if (argc >= 2) {
        const auto fall = faelle().find(QString::fromLocal8Bit(argv[1]));
        // Both calls of faelle() return the same static map, so the two iterators may be compared.
        // An unknown name ends with 2, apart from the 1 of a failed case.
        if (fall == faelle().end()) {
            std::fprintf(stderr, "unbekannter Fall %s\n", argv[1]);
            return 2;
        }
        return messen(fall->second);
    }
    int fehler = 0;
    for (const auto &[name, fall] : faelle()) {
        std::fflush(stdout);
        // Waits for each child before the next starts, so the cases do not compete for memory or
        // time. A child that crashes or does not start also gives a value other than 0; the run
        // goes on, and the final exit code is 1.
        fehler |= QProcess::execute(QCoreApplication::applicationFilePath(), {name}) != 0;
    }
    return fehler;
}
