// The program-wide error box: the full-stop rule, the caption made of the
// program file's name, and the fixed German failure texts.
#include "Fehler.h"

#include <QFileInfo>
#include <QTest>

#include <cerrno>

// Checks text functions by comparing their results with fixed strings, without opening a box or
// touching a file. Three tests are driven by tables: a data slot fills the rows, and the slot of
// the same name fetches one row per run and compares. The last of them joins the parts, since the
// text of an error holds its message, closed by the full-stop rule that the first table tests
// alone. The tests share no state, so the wording and the rows are all that ties them together.
class TstFehlertext : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls a slot ending in "_data" before its namesake and does not count it as a test.
    // The names must match, or the test runs without its rows.
    void schlusspunkt_data();
    void schlusspunkt();
    void programmtitel_data();
    void programmtitel();
    void meldungen();
    void fehlerTraegtMeldung();
    void zweiteZeile_data();
    void zweiteZeile();
};

void TstFehlertext::schlusspunkt_data()
{
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("gezeigt");
    // QCOMPARE treats a null and an empty QString as equal, so this row only demands that no full
    // stop is added to nothing.
    QTest::newRow("leer") << QString() << QString();
    QTest::newRow("Buchstabe") << "Fehler" << "Fehler.";
    QTest::newRow("Fragezeichen") << "Wirklich?" << "Wirklich?.";
    QTest::newRow("Ausrufezeichen") << "geht nicht!" << "geht nicht!";
    QTest::newRow("Klammer zu") << "Maximum (3)" << "Maximum (3)";
    QTest::newRow("Punkt") << "Ende." << "Ende.";
    // The rows fit a rule by character code: a last character up to "." (0x2E) stays alone, a
    // later one gets a full stop. So "," (0x2C) and "-" (0x2D) add nothing, while "/" (0x2F) does.
    QTest::newRow("Komma (vor dem Punkt)") << "a," << "a,";
    QTest::newRow("Bindestrich (vor dem Punkt)") << "a-" << "a-";
    QTest::newRow("Leerzeichen") << "a " << "a ";
    QTest::newRow("Anführungszeichen") << "Datei \"x\"" << "Datei \"x\"";
    QTest::newRow("Schrägstrich (nach dem Punkt)") << "a/" << "a/.";
    QTest::newRow("Ziffer") << "Zeile 7" << "Zeile 7.";
    QTest::newRow("Doppelpunkt") << "Grund:" << "Grund:.";
    QTest::newRow("Umlaut") << "Bereichsprüfung" << "Bereichsprüfung.";
    QTest::newRow("ü am Ende") << "zurück" << "zurück.";
    QTest::newRow("Stream-Schreibfehler") << "Stream-Schreibfehler" << "Stream-Schreibfehler.";
}

void TstFehlertext::schlusspunkt()
{
    QFETCH(QString, meldung);
    QFETCH(QString, gezeigt);
    QCOMPARE(mitSchlusspunkt(meldung), gezeigt);
}

void TstFehlertext::programmtitel_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("titel");
    QTest::newRow("Programm") << "/usr/bin/DizevezeRudezavud" << "Dizevezerudezavud";
    QTest::newRow("mit Endung") << "/opt/prog/DIZEVEZE.EXE" << "Dizeveze";
    // The title ends at the first dot of the file name, not at the last: "Wort.Fang.exe" gives
    // "Wort", not "Wort.fang".
    QTest::newRow("erster Punkt") << "Wort.Fang.exe" << "Wort";
    QTest::newRow("ohne Ordner") << "Gitterfinder" << "Gitterfinder";
    QTest::newRow("erster bleibt klein") << "/x/wortfang" << "wortfang";
    // The first character is kept as it is and only the rest becomes lower case, beyond ASCII too:
    // "ÄRGER" turns into "Ärger".
    QTest::newRow("Umlaut") << "/x/\u00C4RGER.exe" << "\u00C4rger";
    QTest::newRow("ein Zeichen") << "/x/Q.exe" << "Q";
    QTest::newRow("Punkt vorn") << "/x/.versteckt" << "";
    // The folder is cut off before the first dot is looked for; otherwise "/a.b/PROG" would end
    // inside the folder's name.
    QTest::newRow("Punkt im Ordner") << "/a.b/PROG" << "Prog";
}

void TstFehlertext::programmtitel()
{
    QFETCH(QString, datei);
    QFETCH(QString, titel);
    QCOMPARE(programmTitel(datei), titel);
}

void TstFehlertext::meldungen()
{
    QCOMPARE(Meldung::dateiNichtOeffnen("/tmp/a.txt", "Datei nicht gefunden"),
             QStringLiteral("Datei /tmp/a.txt kann nicht geöffnet werden. Datei nicht gefunden"));
    // The path stands in quotation marks here, but not in the message about opening.
    QCOMPARE(Meldung::dateiNichtErstellen("/tmp/a.txt", "Zugriff verweigert"),
             QStringLiteral("Datei \"/tmp/a.txt\" kann nicht erstellt werden. Zugriff verweigert"));
    QCOMPARE(Meldung::streamSchreibfehler(), QStringLiteral("Stream-Schreibfehler"));
    QCOMPARE(Meldung::memoKapazitaet(), QStringLiteral("Text überschreitet Memo-Kapazität"));
    QCOMPARE(Meldung::zeileNichtEinfuegen(), QStringLiteral("Zeile kann nicht eingefügt werden"));
    QCOMPARE(Meldung::listenindex(5), QStringLiteral("Listenindex überschreitet das Maximum (5)"));
    // The index is printed as given, so a negative one keeps its sign.
    QCOMPARE(Meldung::listenindex(-1), QStringLiteral("Listenindex überschreitet das Maximum (-1)"));
    QCOMPARE(Meldung::bereichspruefung(), QStringLiteral("Fehler bei Bereichsprüfung"));
    // A path or reason holding "%2" is taken as it stands.
    QCOMPARE(Meldung::dateiNichtOeffnen("/tmp/%2.txt", "x"),
             QStringLiteral("Datei /tmp/%2.txt kann nicht geöffnet werden. x"));
}

void TstFehlertext::fehlerTraegtMeldung()
{
    try {
        // Catching by reference keeps the whole object; a copy into std::exception would lose the
        // Fehler part, and the dynamic_cast below would throw std::bad_cast.
        throw Fehler(QStringLiteral("Fehler bei Bereichsprüfung"));
    } catch (const std::exception &e) {
        // The "ü" takes two bytes in UTF-8, so this comparison fails if what() returns another
        // encoding.
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Fehler bei Bereichsprüfung"));
        QCOMPARE(dynamic_cast<const Fehler &>(e).meldung(), QStringLiteral("Fehler bei Bereichsprüfung"));
    }
}

// The box's text: the first line with its full stop as before, then the
// file's name and a sentence about what is wrong.
void TstFehlertext::zweiteZeile_data()
{
    QTest::addColumn<int>("art"); // 0 open, 1 create, 2 write
    QTest::addColumn<int>("fehlercode");
    QTest::addColumn<QString>("text");
    // The message names the file by its full path: on Windows with a drive.
    const QString voll = QFileInfo(QStringLiteral("/tmp/ordner/liste.txt")).absoluteFilePath();
    // Both beginnings end with a blank, and each row adds the system's reason, the line break and
    // the second line.
    const QString offen = QStringLiteral("Datei %1 kann nicht geöffnet werden. ").arg(voll);
    const QString neu = QStringLiteral("Datei \"%1\" kann nicht erstellt werden. ").arg(voll);
    QTest::newRow("fehlt") << 0 << ENOENT
                           << offen + "Datei oder Verzeichnis nicht gefunden.\nliste.txt: Die Datei gibt es nicht (mehr).";
    QTest::newRow("kein Leserecht") << 0 << EACCES
                                    << offen + "Zugriff verweigert.\nliste.txt: Du hast kein Recht, diese Datei zu lesen.";
    // The same code as in the first row gets another sentence: ENOENT means a missing file when
    // opening, but a missing folder when creating.
    QTest::newRow("Ordner fehlt") << 1 << ENOENT
                                  << neu + "Datei oder Verzeichnis nicht gefunden.\nliste.txt: Den Ordner gibt es nicht (mehr).";
    QTest::newRow("schreibgeschuetzt") << 1 << EROFS
                                       << neu + "Schreibgeschütztes Dateisystem.\nliste.txt: Auf diesen Datenträger "
                                                "kann nichts geschrieben werden.";
    // For a write error the first line holds neither path nor reason, so only the second line
    // tells which file and why.
    QTest::newRow("Platte voll") << 2 << ENOSPC
                                 << "Stream-Schreibfehler.\nliste.txt: Auf dem Datenträger ist kein Platz mehr.";
#ifdef EDQUOT // Windows has no disk quota code
    QTest::newRow("Kontingent") << 2 << EDQUOT
                                << "Stream-Schreibfehler.\nliste.txt: Dein Speicherplatz auf dem Datenträger ist "
                                   "aufgebraucht.";
#endif
    // Code 0 gives no cause, so a general sentence takes the place of the reason.
    QTest::newRow("ohne Code") << 2 << 0
                               << "Stream-Schreibfehler.\nliste.txt: Die Datei konnte nicht vollständig geschrieben "
                                  "werden.";
}

void TstFehlertext::zweiteZeile()
{
    QFETCH(int, art);
    QFETCH(int, fehlercode);
    QFETCH(QString, text);
    // Must name the same file as the path in the data slot, whose expected texts are built from
    // it.
    const QString pfad = QStringLiteral("/tmp/ordner/liste.txt");
    // Every value of art other than 0 and 1 ends up as a write error.
    const Fehler f = art == 0   ? oeffnenFehler(pfad, fehlercode)
                     : art == 1 ? erstellenFehler(pfad, fehlercode)
                                : schreibFehler(pfad, fehlercode);
    QCOMPARE(f.text(), text);
    // The first line is the message as it always was.
    QCOMPARE(mitSchlusspunkt(f.meldung()), text.section(QLatin1Char('\n'), 0, 0));
    // An error made from a message alone has no second line and no line break, just the closed
    // message. This does not depend on the row.
    QCOMPARE(Fehler(QStringLiteral("Fehler bei Bereichsprüfung")).text(),
             QStringLiteral("Fehler bei Bereichsprüfung."));
}

// Starts the tests with a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TstFehlertext)
#include "tst_fehlertext.moc"
