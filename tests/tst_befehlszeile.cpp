// The command line: the program's own answers to --help, --version and a
// wrong call, given without any display, and a file named on the command line
// ending in the same window state as the menu command that loads it.
#include "Befehlszeile.h"
#include "SkriptDialoge.h"
#include "TWortfang.h"
#include "EigeneEinstellungen.h"

#include "Cp1252.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

namespace {
#ifdef Q_OS_WIN
const QString Programmname = QStringLiteral("DizevezeRudezavud.exe");
#else
const QString Programmname = QStringLiteral("DizevezeRudezavud");
#endif
// Built from Programmname, which must stay defined above it: objects of one source file are
// initialised in the order of their definitions.
const QString Aufrufzeile = QStringLiteral("Aufruf: %1 [--help] [--version] [DATEI]\n").arg(Programmname);

// What the program prints of a text: on Windows its lines end in CR LF.
QString gedruckt(QString text)
{
#ifdef Q_OS_WIN
    // A text "a\nb\n" becomes "a\r\nb\r\n"; the expected texts in the test rows can thus be
    // written once, with plain line feeds.
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
#endif
    return text;
}

// A puzzle of two terms whose grid differs from every grid a term list leaves.
QByteArray raetselDatei()
{
    // The file layout is the grid's rows, a line with "%", then the terms, one to a line.
    QByteArray text;
    // Row n consists of twenty times the letter 'A' + n, so row 0 is all A and row 19 all T. A
    // single cell is then enough to tell which row of the file it came from.
    for (int zeile = 0; zeile < 20; ++zeile)
        text += QByteArray(20, char('A' + zeile)) + "\r\n";
    return text + "%\r\nZEBRA\r\nAFFE\r\n";
}

// The QFile closes as it goes out of scope, so the content is on disk when the function returns
// and a window can load it at once.
void schreiben(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// Everything a user can see of the window, and the file the open dialog
// proposes next, one line each so a difference shows where it lies.
QStringList zustand(const TWortfang &w)
{
    // The order of the entries is fixed: two states are compared entry by entry, and QCOMPARE
    // names the first index that differs. Something new goes in as a further entry, not into an
    // existing one.
    QStringList z;
    z << w.LabelB->text() << w.LabelS->text();
    // A marked term carries a star, so that two lists with the same terms but different marks
    // still differ: with the second of two marked, the line reads "EINS|ZWEI*".
    QStringList begriffe;
    for (int i = 0; i < w.DatListe->count(); ++i)
        begriffe << w.DatListe->item(i) + (w.DatListe->markiert(i) ? "*" : "");
    z << begriffe.join(QLatin1Char('|'));
    QStringList gesucht;
    for (int i = 0; i < w.SuchListe->count(); ++i)
        gesucht << w.SuchListe->item(i);
    z << gesucht.join(QLatin1Char('|'));
    // The puzzle's own cells are taken as hex, apart from the drawn ones below. Hex keeps blanks
    // and unprintable characters visible in the failure message.
    z << QString(w.raetsel().Feld.zellen.data(), FeldZellen).toUtf8().toHex();
    // The comma after each cell keeps empty cells countable: "A" followed by an empty cell gives
    // "A,,", the reverse order ",A,".
    QString zellen;
    for (int spalte = 0; spalte < GroessteSeite; ++spalte)
        for (int zeile = 0; zeile < GroessteSeite; ++zeile)
            zellen += w.Ausgabe->zellText(spalte, zeile) + QLatin1Char(',');
    z << zellen << w.DateiLesen.dateiName;
    return z;
}
} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a test once for each
// row that the slot of the same name with _data supplies.
class TstBefehlszeile : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this slot once before the first test, so the settings are in place before a
    // window is built.
    void initTestCase() { eigeneEinstellungen(); }
    void lesen_data();
    void lesen();
    void ohneProgrammnamen();
    void programmName_data();
    void programmName();
    void ausgabeBytes_data();
    void ausgabeBytes();
    void programm_data();
    void programm();
    void ohneAnzeige_data();
    void ohneAnzeige();
    void dateiWieMenue_data();
    void dateiWieMenue();
    void relativerPfad();
    void nameNichtUtf8_data();
    void nameNichtUtf8();
};

void TstBefehlszeile::lesen_data()
{
    // Each row holds the arguments without the program's name, which lesen() puts in front.
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("datei");
    // The enum values travel as int, a type that test columns and QCOMPARE handle without any
    // registration.
    const int fenster = int(Aufruf::Art::Fenster), hilfe = int(Aufruf::Art::Hilfe),
              version = int(Aufruf::Art::Version), fehler = int(Aufruf::Art::Fehler);
    QTest::newRow("ohne alles") << QStringList{} << fenster << QString();
    // The blank in the path must survive: it is one argument and must come back as one file.
    QTest::newRow("Rätsel") << QStringList{"/tmp/a b.wfg"} << fenster << "/tmp/a b.wfg";
    QTest::newRow("--help") << QStringList{"--help"} << hilfe << QString();
    // Asking for help wins over a file named before it, and the file is dropped from the result.
    QTest::newRow("-h mit Datei") << QStringList{"liste.txt", "-h"} << hilfe << QString();
    QTest::newRow("--version") << QStringList{"--version"} << version << QString();
    QTest::newRow("-v") << QStringList{"-v"} << version << QString();
    QTest::newRow("unbekannte Option") << QStringList{"--drucken", "x.wfg"} << fehler << QString();
    QTest::newRow("zwei Dateien") << QStringList{"a.txt", "b.txt"} << fehler << QString();
    // After "--" nothing counts as an option any more, so a name that begins with a dash can still
    // be given as a file.
    QTest::newRow("Datei mit Strich nach --") << QStringList{"--", "-liste.txt"} << fenster << "-liste.txt";
    // Qt's own options stay Qt's: QApplication takes them afterwards.
    QTest::newRow("Qt-Option") << QStringList{"-platform", "offscreen", "x.wfg"} << fenster << "x.wfg";
    // This option needs a value, so on its own it is a wrong call and not a start without a file.
    QTest::newRow("Qt-Option ohne Wert") << QStringList{"-style"} << fehler << QString();
}

void TstBefehlszeile::lesen()
{
    QFETCH(QStringList, argumente);
    QFETCH(int, art);
    QFETCH(QString, datei);
    // The first entry stands for the program's path, as in argv, and must not be taken for a file.
    const Aufruf aufruf = befehlszeileLesen(QStringList{"/usr/bin/DizevezeRudezavud"} + argumente);
    QCOMPARE(int(aufruf.art), art);
    QCOMPARE(aufruf.datei, datei);
    // The error text is filled exactly when the kind is Fehler; a caller may therefore print it
    // without a further check, and the other kinds leave it empty.
    QCOMPARE(aufruf.fehler.isEmpty(), art != int(Aufruf::Art::Fehler));
}

void TstBefehlszeile::ohneProgrammnamen()
{
    // A program may be started with no arguments at all, not even its name.
    const Aufruf aufruf = befehlszeileLesen({});
    // An empty list gives the same result as a list with the name alone: a window without a file.
    QCOMPARE(int(aufruf.art), int(Aufruf::Art::Fenster));
    QCOMPARE(aufruf.datei, QString());
}

// The name the usage line gives the program, by the path it was called by.
void TstBefehlszeile::programmName_data()
{
    // Each row carries the expectation for both systems, and programmName() compares the one for
    // the system it was built on. The name is the last part of the path; on Windows ".exe" is
    // added where it is missing.
    QTest::addColumn<QString>("aufgerufen");
    QTest::addColumn<QString>("aufLinux");
    QTest::addColumn<QString>("aufWindows");
    QTest::newRow("Pfad") << "/usr/bin/DizevezeRudezavud" << "DizevezeRudezavud" << "DizevezeRudezavud.exe";
    QTest::newRow("ohne Pfad") << "DizevezeRudezavud" << "DizevezeRudezavud" << "DizevezeRudezavud.exe";
    QTest::newRow("mit Endung") << "/opt/d/DizevezeRudezavud.exe" << "DizevezeRudezavud.exe"
                                << "DizevezeRudezavud.exe";
    // The ending is recognised in any case: "wortfang.EXE" stays as it is and does not become
    // "wortfang.EXE.exe".
    QTest::newRow("Endung groß") << "wortfang.EXE" << "wortfang.EXE" << "wortfang.EXE";
    QTest::newRow("umbenannt") << "/home/jürgen/bin/rätsel" << "rätsel" << "rätsel.exe";
    // With no name to go by, the usage line falls back on the program's standard name.
    QTest::newRow("ohne Namen") << "" << "DizevezeRudezavud" << "DizevezeRudezavud.exe";
}

void TstBefehlszeile::programmName()
{
    QFETCH(QString, aufgerufen);
    QFETCH(QString, aufLinux);
    QFETCH(QString, aufWindows);
#ifdef Q_OS_WIN
    // The leading :: is needed, since inside the class the plain name means the test slot, which
    // hides the function under test.
    QCOMPARE(::programmName(aufgerufen), aufWindows);
    // Windows' own paths, with backslashes.
    QCOMPARE(::programmName(QDir::toNativeSeparators(QStringLiteral("C:/Programme/") + aufgerufen)), aufWindows);
    QCOMPARE(aufrufZeile(::programmName(aufgerufen)),
             QStringLiteral("Aufruf: %1 [--help] [--version] [DATEI]\n").arg(aufWindows));
#else
    QCOMPARE(::programmName(aufgerufen), aufLinux);
    QCOMPARE(aufrufZeile(::programmName(aufgerufen)),
             QStringLiteral("Aufruf: %1 [--help] [--version] [DATEI]\n").arg(aufLinux));
#endif
}

void TstBefehlszeile::ausgabeBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("aufLinux");
    QTest::addColumn<QByteArray>("aufWindows");
    QTest::newRow("Zeilen") << "a\nb\n" << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n");
    QTest::newRow("Leerzeile") << "\n\n" << QByteArray("\n\n") << QByteArray("\r\n\r\n");
    // The text goes out as UTF-8, two bytes each for ö and ß, and no line end is added. The
    // literal is split before the "e" because a hex escape takes in every hex digit that follows
    // it.
    QTest::newRow("ohne Zeilenende") << "Größe" << QByteArray("Gr\xC3\xB6\xC3\x9F" "e")
                                     << QByteArray("Gr\xC3\xB6\xC3\x9F" "e");
    QTest::newRow("leer") << "" << QByteArray() << QByteArray();
}

void TstBefehlszeile::ausgabeBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, aufLinux);
    QFETCH(QByteArray, aufWindows);
#ifdef Q_OS_WIN
    QCOMPARE(::ausgabeBytes(text), aufWindows);
#else
    QCOMPARE(::ausgabeBytes(text), aufLinux);
#endif
}

void TstBefehlszeile::programm_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<QString>("fehler");
    // The help begins with the same usage line that ends an error text, so both rest on
    // Aufrufzeile.
    const QString hilfe = Aufrufzeile
                          + QStringLiteral("Wortsuchrätsel aus Begriffslisten erstellen, speichern und drucken.\n"
                                           "\n"
                                           "DATEI wird nach dem Start geladen: ein Rätsel (*.wfg) wie mit\n"
                                           "„Wortfang“ > „Laden“, jede andere Datei als Begriffsliste wie mit\n"
                                           "„Datei“ > „Begriffe laden“.\n"
                                           "\n"
                                           "Optionen:\n"
                                           "  -h, --help     zeigt diese Hilfe und beendet das Programm\n"
                                           "  -v, --version  zeigt die Version und beendet das Programm\n");
    // WORTFANG_VERSION must be defined as a string literal, since it is joined with its neighbours
    // at compile time.
    const QString version =
        QStringLiteral("Dizevezerudezavud Version " WORTFANG_VERSION "\n© Muster-Lernsoftware\n");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << hilfe << QString();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << hilfe << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QString();
    QTest::newRow("-v mit Datei") << QStringList{"x.wfg", "-v"} << 0 << version << QString();
    // A wrong call leaves standard output empty, writes its message and the usage line to standard
    // error and ends with 2. The message names the option without its dashes.
    QTest::newRow("unbekannte Option")
        << QStringList{"--gibtsnicht"} << 2 << QString()
        << Programmname + QStringLiteral(": Unbekannte Option „gibtsnicht“\n") + Aufrufzeile;
    QTest::newRow("zwei Dateien") << QStringList{"a.wfg", "b.txt"} << 2 << QString()
                                  << Programmname + QStringLiteral(": Es kann nur eine Datei geöffnet werden\n")
                                         + Aufrufzeile;
}

void TstBefehlszeile::programm()
{
    QFETCH(QStringList, argumente);
    QFETCH(int, code);
    QFETCH(QString, ausgabe);
    QFETCH(QString, fehler);
    // No display of any kind: had the program built a window, Qt would have
    // stopped it for want of one.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM has to go too: inherited from a test run set to "offscreen", it would let a
    // window be built without a display, and the test would no longer notice one.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        umgebung.remove(QString::fromLatin1(name));
    QProcess programm;
    programm.setProcessEnvironment(umgebung);
    programm.start(QStringLiteral(WORTFANG_PROGRAMM), argumente);
    // The wait also returns false if the program could not be started, so this check covers a
    // missing program as well as one that hangs.
    QVERIFY(programm.waitForFinished(60000));
    // Comes before the exit code is looked at, because that code means something only after a
    // normal exit.
    QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
    // The first mismatch ends the test. With standard error compared first, a failing program's
    // own message appears in the log and not merely a different exit code.
    QCOMPARE(QString::fromUtf8(programm.readAllStandardError()), gedruckt(fehler));
    QCOMPARE(QString::fromUtf8(programm.readAllStandardOutput()), gedruckt(ausgabe));
    QCOMPARE(programm.exitCode(), code);
}

void TstBefehlszeile::ohneAnzeige_data()
{
    QTest::addColumn<QString>("anzeige");
    QTest::addColumn<QString>("fehler");
    // An empty entry here means that DISPLAY is not set at all; ohneAnzeige() inserts the variable
    // only for a text that is not empty.
    QTest::newRow("DISPLAY leer") << QString()
                                  << QStringLiteral("DizevezeRudezavud: Keine Anzeige: die Umgebungsvariable "
                                                    "DISPLAY ist nicht gesetzt\n");
    // No X server listens there.
    QTest::newRow("antwortet nicht") << QStringLiteral(":4711")
                                     << QStringLiteral("DizevezeRudezavud: Keine Verbindung zur Anzeige „:4711“\n");
}

// Without a display the program says so in a line and ends with 1, rather
// than Qt aborting it with a message about platform plugins.
void TstBefehlszeile::ohneAnzeige()
{
#ifdef Q_OS_WIN
    QSKIP("Windows always has its desktop: the display check is Linux-only");
#endif
    QFETCH(QString, anzeige);
    QFETCH(QString, fehler);
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // XDG_SESSION_TYPE is removed in addition to the variables above, since Qt on Linux consults
    // it as well when it chooses its platform.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        umgebung.remove(QString::fromLatin1(name));
    if (!anzeige.isEmpty())
        umgebung.insert(QStringLiteral("DISPLAY"), anzeige);
    QProcess programm;
    programm.setProcessEnvironment(umgebung);
    // Started without arguments the program wants its window, so it has to reach the display
    // check; --help or --version would end before that.
    programm.start(QStringLiteral(WORTFANG_PROGRAMM), {});
    QVERIFY(programm.waitForFinished(60000));
    QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(programm.readAllStandardError()), fehler);
    // A missing display ends with 1, which a calling script can tell from the 2 of a wrong call.
    QCOMPARE(programm.exitCode(), 1);
}

void TstBefehlszeile::dateiWieMenue_data()
{
    // "raetsel" chooses the menu command to compare with, the labels are those after the load, and
    // "meldung" is the beginning of the expected error text, with %1 for the path. An empty
    // "meldung" means that the load succeeds.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<bool>("raetsel");
    QTest::addColumn<QString>("labelB");
    QTest::addColumn<QString>("labelS");
    QTest::addColumn<QString>("meldung");
    const QByteArray liste = "BIRNE\r\nAPFEL\r\nKIWI\r\n";
    const QString keineDatei;
    QTest::newRow("Rätsel") << "r.wfg" << raetselDatei() << true << "Begriffe"
                            << "Suchbegriffe - 2" << QString();
    // The ending decides between puzzle and term list regardless of case.
    QTest::newRow("Rätsel, Endung groß") << "R.WFG" << raetselDatei() << true << "Begriffe"
                                         << "Suchbegriffe - 2" << QString();
    QTest::newRow("Begriffsliste") << "liste.txt" << liste << false << "Begriffe - 3" << "Suchbegriffe"
                                   << QString();
    // Only the last ending counts: ".wfg" in the middle of a name does not make it a puzzle.
    QTest::newRow("andere Endung") << "liste.wfg.bak" << liste << false << "Begriffe - 3"
                                   << "Suchbegriffe" << QString();
    // The labels are those of the state before the load: two terms read, one of them hidden. A
    // failed load must leave them alone.
    QTest::newRow("Rätsel fehlt") << "fehlt.wfg" << QByteArray() << true << "Begriffe - 2"
                                  << "Suchbegriffe - 1" << "Datei %1 kann nicht geöffnet werden. ";
    QTest::newRow("Liste fehlt") << "fehlt.txt" << QByteArray() << false << "Begriffe - 2"
                                 << "Suchbegriffe - 1" << "Datei %1 kann nicht geöffnet werden. ";
    // The file exists, but its first grid row has 3 letters where raetselDatei() writes 20. The
    // error thus arises while reading, not while opening.
    QTest::newRow("Rätsel mit kurzer Zeile") << "kurz.wfg" << QByteArray("ABC\r\n%\r\n") << true
                                             << "Begriffe - 2" << "Suchbegriffe - 1"
                                             << "Fehler bei Bereichsprüfung.";
}

// Two windows in the same state: one loads the file through its menu, the
// other is started with the file. Both must end alike, error box included.
void TstBefehlszeile::dateiWieMenue()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, inhalt);
    QFETCH(bool, raetsel);
    QFETCH(QString, labelB);
    QFETCH(QString, labelS);
    QFETCH(QString, meldung);

    QTemporaryDir dir;
    const QString vorher = dir.filePath(QStringLiteral("vorher.txt"));
    schreiben(vorher, "EINS\r\nZWEI\r\n");
    const QString pfad = dir.filePath(name);
    // The file is left out only if a message is expected and there is no content: "fehlt.wfg" is
    // not written, while "kurz.wfg" is, despite its message.
    if (meldung.isEmpty() || !inhalt.isEmpty())
        schreiben(pfad, inhalt);

    SkriptDialoge menueDialoge, startDialoge;
    // Each window has a generator of its own with the same seed, so both draw the same numbers.
    // With a shared one, the draws of the first window would shift those of the second and the
    // grids could differ.
    Zufallsgenerator zufall1(7), zufall2(7);
    TWortfang menue(menueDialoge, &zufall1), start(startDialoge, &zufall2);
    // Both hold a term list with one term hidden, so a failed load visibly
    // leaves that state.
    for (auto [w, d] : {std::pair{&menue, &menueDialoge}, std::pair{&start, &startDialoge}}) {
        // The answer for a dialog is laid down before the action is triggered, as the scripted
        // dialog takes it from there during the call.
        d->dateien << vorher;
        w->Oeffnen->trigger();
        w->DatListe->setMarkiert(1, true);
        d->antworten = {DialogJa};
        w->Verstecken->trigger();
        // Saved, so that the menu's load asks nothing before it.
        d->dateien << dir.filePath(QStringLiteral("vorher.wfg"));
        w->SpeichernS->trigger();
        // Messages from the preparation are dropped, so the counts further down concern the load
        // alone. The list of file dialogs is kept and stands at two from here on: one for opening,
        // one for saving.
        d->meldungen.clear();
    }
    const QStringList ausgang = zustand(start);

    // The menu window is told by the row which command to use; the other gets nothing but the path
    // and has to choose by the ending.
    menueDialoge.dateien << pfad;
    (raetsel ? menue.LadenS : menue.Oeffnen)->trigger();

    bool sichtbarBeiMeldung = false;
    // Records whether the window was already showing when the error box came up; afterwards this
    // could no longer be told.
    startDialoge.beiMeldung = [&](const Gezeigt &) { sichtbarBeiMeldung = start.isVisible(); };
    start.starten(pfad);
    QVERIFY(start.isVisible());
    QCOMPARE(zustand(start), ausgang); // nothing before the event loop runs
    // Runs the event loop until the states agree. The file name is part of the state and becomes
    // the new path even when the load fails, so the wait cannot succeed before the load has been
    // attempted.
    QTRY_COMPARE(zustand(start), zustand(menue));

    QCOMPARE(start.LabelB->text(), labelB);
    QCOMPARE(start.LabelS->text(), labelS);
    QCOMPARE(start.DateiLesen.dateiName, pfad);
    QCOMPARE(startDialoge.dateiDialoge.size(), 2); // only the two before, no dialog for the file
    // Column 3 of row 19 holds 'A' + 19 = 'T', which shows that the grid came from the file with
    // its rows in the right order.
    if (raetsel && meldung.isEmpty())
        QCOMPARE(start.Ausgabe->zellText(3, 19), QStringLiteral("T"));

    QCOMPARE(startDialoge.meldungen.size(), meldung.isEmpty() ? 0 : 1);
    QCOMPARE(menueDialoge.meldungen.size(), startDialoge.meldungen.size());
    if (!meldung.isEmpty()) {
        const Gezeigt &box = startDialoge.meldungen.first();
        QVERIFY(sichtbarBeiMeldung);
        QCOMPARE(box.titel, QStringLiteral("tst_befehlszeile"));
        QCOMPARE(box.text, menueDialoge.meldungen.first().text);
        // Only the beginning is compared with the row, since a reason may follow it; the full text
        // was already matched against the menu's box.
        QVERIFY2(box.text.startsWith(meldung.arg(pfad)), qPrintable(box.text));
    }

    // The program runs on: the menu still works.
    startDialoge.dateien << vorher;
    start.Oeffnen->trigger();
    // Loading the first list again brings back both terms, the hidden one included.
    QCOMPARE(start.LabelB->text(), QStringLiteral("Begriffe - 2"));
}

void TstBefehlszeile::relativerPfad()
{
    QTemporaryDir dir;
    schreiben(dir.filePath(QStringLiteral("r.wfg")), raetselDatei());
    const QString arbeitsordner = QDir::currentPath();
    // The working folder belongs to the whole process, so it is remembered above and put back
    // below for the tests that follow.
    QVERIFY(QDir::setCurrent(dir.path()));
    SkriptDialoge dialoge;
    TWortfang w(dialoge);
    // The name takes the same way as in a real start: through the command line reader and then,
    // still relative, to the window.
    w.starten(befehlszeileLesen({QStringLiteral("DizevezeRudezavud"), QStringLiteral("r.wfg")}).datei);
    // The two terms ZEBRA and AFFE show that the load is done. The folder is changed back only
    // after this, as the load runs from the event loop.
    QTRY_COMPARE(w.SuchListe->count(), 2);
    QDir::setCurrent(arbeitsordner);
    // The dialog proposes the file by its full name, as if chosen in it.
    QCOMPARE(w.DateiLesen.dateiName, QFileInfo(dir.filePath(QStringLiteral("r.wfg"))).absoluteFilePath());
    QVERIFY(QFileInfo(w.DateiLesen.dateiName).isAbsolute());
    QVERIFY(dialoge.meldungen.isEmpty());
}

// A file whose name is Latin-1 bytes, as an old USB stick or archive leaves
// them: Qt's form of the name reaches no file, so the file is opened by the
// bytes the program was given; the name is shown as Qt decodes it.
void TstBefehlszeile::nameNichtUtf8_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("relativ");
    QTest::addColumn<bool>("vorhanden");
    QTest::newRow("Rätsel") << QByteArray("r\xE4tsel.wfg") << false << true;
    // The literal is split after \xFC because "b" is a hex digit and would otherwise be read as
    // part of the escape; "\xE4t" above needs no split.
    QTest::newRow("Begriffsliste, relativ") << QByteArray("\xFC" "bung.txt") << true << true;
    QTest::newRow("fehlt") << QByteArray("gr\xF6\xDF" "e.txt") << false << false;
}

void TstBefehlszeile::nameNichtUtf8()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps file names as UTF-16: no name is made of raw bytes there");
#endif
    QFETCH(QByteArray, name);
    QFETCH(bool, relativ);
    QFETCH(bool, vorhanden);
    QTemporaryDir dir;
    // The path is put together as bytes; a detour through QString would lose the byte that is not
    // valid UTF-8.
    const QByteArray absolut = QFile::encodeName(dir.path()) + '/' + name;
    const bool raetsel = name.endsWith(".wfg");
    if (vorhanden) {
        const QByteArray inhalt = raetsel ? raetselDatei() : QByteArray("BIRNE\r\nAPFEL\r\nKIWI\r\n");
        // The file is created by the system call, because QFile takes a QString and encodes it
        // itself, and so could not produce this name.
        const int fd = ::open(absolut.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, inhalt.constData(), size_t(inhalt.size())), ssize_t(inhalt.size()));
        ::close(fd);
    }
    const QString arbeitsordner = QDir::currentPath();
    if (relativ)
        QVERIFY(QDir::setCurrent(dir.path()));
    const QByteArray argument = relativ ? name : absolut;
    const QString gezeigt = QString::fromLocal8Bit(argument);
    // Makes sure of the premise: if the decoded name did reach the file, the test would pass
    // without the bytes ever being used.
    QVERIFY(!QFile::exists(gezeigt));

    const Aufruf aufruf = befehlszeileLesen({QStringLiteral("DizevezeRudezavud"), gezeigt});
    // Both lists describe the same call, entry for entry: the decoded arguments and their raw
    // bytes. This has to happen before starten(), which is given the decoded name alone.
    dateiNachBytes(aufruf, {QByteArray("DizevezeRudezavud"), argument});
    SkriptDialoge dialoge;
    TWortfang w(dialoge);
    w.starten(aufruf.datei);
    if (vorhanden) {
        // A puzzle is told by its 2 search terms, a term list by its 3 entries, so the count also
        // shows that the right kind of load ran.
        QTRY_COMPARE(raetsel ? w.SuchListe->count() : w.DatListe->count(), raetsel ? 2 : 3);
        QVERIFY(dialoge.meldungen.isEmpty());
    } else {
        QTRY_COMPARE(dialoge.meldungen.size(), 1);
        QVERIFY2(dialoge.letzterText().endsWith(QStringLiteral(": Die Datei gibt es nicht (mehr).")),
                 qPrintable(dialoge.letzterText()));
    }
    QDir::setCurrent(arbeitsordner);
}

// Supplies main() with the application object that the windows need. The include after it brings
// in the moc output, required here because the Q_OBJECT class is defined in a source file and not
// in a header.
QTEST_MAIN(TstBefehlszeile)
#include "tst_befehlszeile.moc"
