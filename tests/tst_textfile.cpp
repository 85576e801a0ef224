// Text files: the line rules of the reader, the writer, and reading and
// writing real files with their failure texts.
#include "BoeseDateien.h"
#include "Fehler.h"
#include "TextDatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Checks the line rules on bytes in memory through TextZeilen and TextAusZeilen, then on real
// files through DateiSchreiben, DateiLesen and DateiInhalt. Each slot ending in _data fills a
// table, and Qt Test runs the slot of the same name without that ending once per row, where QFETCH
// picks the columns up by name. The file tests share no state, since each works in a QTemporaryDir
// of its own that is removed at the end of the slot. Failures must arrive as a thrown Fehler,
// whose meldung() is compared with the expected German text.
class TstTextfile : public QObject
{
    Q_OBJECT
private slots:
    void zeilen_data();
    void zeilen();
    void schreiber_data();
    void schreiber();
    void alleBytesUeberstehen();
    void dateiRundweg();
    void dateiFehlt();
    void verzeichnisStattDatei();
    void nichtErstellbar();
    void ueberschreibtUndLeert();
    void grundAufDeutsch_data();
    void grundAufDeutsch();
};

void TstTextfile::zeilen_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QByteArray>>("zeilen");
    using Z = QList<QByteArray>;
    // No bytes give no line at all, whereas a lone line end below gives one empty line: an end
    // closes a line, and nothing after the last end counts as another.
    QTest::newRow("leer") << QByteArray() << Z{};
    QTest::newRow("eine Zeile ohne Ende") << QByteArray("HAUS") << Z{"HAUS"};
    QTest::newRow("CR LF") << QByteArray("A\r\nB\r\n") << Z{"A", "B"};
    QTest::newRow("CR LF, letzte ohne Ende") << QByteArray("A\r\nB") << Z{"A", "B"};
    QTest::newRow("einzelnes CR") << QByteArray("A\rB\r") << Z{"A", "B"};
    QTest::newRow("einzelnes LF") << QByteArray("A\nB\n") << Z{"A", "B"};
    // Only CR directly followed by LF is one end. Here LF closes "A", CR closes an empty line, and
    // "B" is the unfinished rest.
    QTest::newRow("LF CR gibt leere Zeile") << QByteArray("A\n\rB") << Z{"A", "", "B"};
    QTest::newRow("gemischt") << QByteArray("A\r\nB\nC\rD") << Z{"A", "B", "C", "D"};
    QTest::newRow("nur CR LF") << QByteArray("\r\n") << Z{""};
    QTest::newRow("nur LF") << QByteArray("\n") << Z{""};
    QTest::newRow("nur CR") << QByteArray("\r") << Z{""};
    QTest::newRow("zwei CR LF") << QByteArray("\r\n\r\n") << Z{"", ""};
    // The first CR stands alone and closes "A"; the second pairs with the LF and closes the empty
    // line.
    QTest::newRow("CR CR LF") << QByteArray("A\r\r\nB") << Z{"A", "", "B"};
    QTest::newRow("leere Zeilen in der Mitte") << QByteArray("A\r\n\r\nB\r\n") << Z{"A", "", "B"};
    QTest::newRow("keine leere letzte Zeile") << QByteArray("A\r\nB\r\n") << Z{"A", "B"};
    // The length is passed explicitly because QByteArray would otherwise stop at the first NUL of
    // the literal, and the reader would never get to see it.
    QTest::newRow("NUL beendet den Text") << QByteArray("AB\0CD\r\nEF", 10) << Z{"AB"};
    QTest::newRow("NUL nach Zeilenende") << QByteArray("AB\r\n\0CD", 7) << Z{"AB"};
    // The CR has already closed "AB" when the NUL stops the reading, so neither the LF nor "CD"
    // adds a line.
    QTest::newRow("NUL zwischen CR und LF") << QByteArray("AB\r\0\nCD", 7) << Z{"AB"};
    QTest::newRow("NUL am Anfang") << QByteArray("\0AB", 3) << Z{};
    QTest::newRow("Leerzeichen bleiben") << QByteArray(" A \t\r\n") << Z{" A \t"};
    // High bytes must come back unconverted, even 0x81, which has no character in Windows-1252.
    QTest::newRow("Windows-1252") << QByteArray("\xC4PFEL\r\n\x80\x81\x9F\xFF") << Z{"\xC4PFEL", "\x80\x81\x9F\xFF"};
}

void TstTextfile::zeilen()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QByteArray>, zeilen);
    QCOMPARE(TextZeilen(bytes), zeilen);
}

void TstTextfile::schreiber_data()
{
    QTest::addColumn<QList<QByteArray>>("zeilen");
    QTest::addColumn<QByteArray>("bytes");
    using Z = QList<QByteArray>;
    QTest::newRow("keine Zeile") << Z{} << QByteArray();
    QTest::newRow("eine leere Zeile") << Z{""} << QByteArray("\r\n");
    QTest::newRow("zwei Zeilen") << Z{"A", "B"} << QByteArray("A\r\nB\r\n");
    QTest::newRow("leere in der Mitte") << Z{"A", "", "B"} << QByteArray("A\r\n\r\nB\r\n");
    QTest::newRow("Windows-1252") << Z{"\xC4\xD6\xDC\xDF"} << QByteArray("\xC4\xD6\xDC\xDF\r\n");
}

void TstTextfile::schreiber()
{
    QFETCH(QList<QByteArray>, zeilen);
    QFETCH(QByteArray, bytes);
    QCOMPARE(TextAusZeilen(zeilen), bytes);
    // The way back works because the writer ends the last line with CR LF too: {""} becomes one
    // line end and stays distinct from the empty list. It holds only for lines without NUL, CR or
    // LF.
    QCOMPARE(TextZeilen(TextAusZeilen(zeilen)), zeilen);
}

void TstTextfile::alleBytesUeberstehen()
{
    // Every byte but NUL, CR and LF stays inside a line, through a file too.
    QByteArray zeile;
    // The counter is an int because an 8-bit one could never reach 256 and the loop would not end.
    // The line gets 253 bytes.
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
            zeile += char(b);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pfad = dir.filePath("bytes.txt");
    // Writing the line twice also puts a line end between the highest byte, 0xFF, and the lowest,
    // 0x01.
    DateiSchreiben(pfad, {zeile, zeile});
    QCOMPARE(DateiLesen(pfad), (QList<QByteArray>{zeile, zeile}));
}

void TstTextfile::dateiRundweg()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pfad = dir.filePath("liste.txt");
    const QList<QByteArray> zeilen{"APFEL", "\xC4PFEL", "", "BIRNE"};
    DateiSchreiben(pfad, zeilen);
    // Reads the bytes back with plain QFile, so that a mistake shared by writer and reader cannot
    // hide. Without QIODevice::Text the CR LF pairs arrive untranslated.
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("APFEL\r\n\xC4PFEL\r\n\r\nBIRNE\r\n"));
    QCOMPARE(DateiInhalt(pfad), QByteArray("APFEL\r\n\xC4PFEL\r\n\r\nBIRNE\r\n"));
    QCOMPARE(DateiLesen(pfad), zeilen);
}

void TstTextfile::dateiFehlt()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pfad = dir.filePath("fehlt.txt");
    try {
        DateiLesen(pfad);
        QFAIL("no failure");
    } catch (const Fehler &f) {
        const QString anfang = QStringLiteral("Datei %1 kann nicht geöffnet werden. ").arg(QFileInfo(pfad).absoluteFilePath());
        QVERIFY2(f.meldung().startsWith(anfang), qPrintable(f.meldung()));
        // Only the presence of a reason is checked here; grundAufDeutsch compares the exact
        // wording.
        QVERIFY2(f.meldung().size() > anfang.size(), "the system's reason follows");
    }
}

void TstTextfile::verzeichnisStattDatei()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    try {
        // On Linux a plain open() for reading accepts a directory and only the read fails, yet the
        // message must speak of opening.
        DateiInhalt(dir.path());
        QFAIL("no failure");
    } catch (const Fehler &f) {
        QVERIFY2(f.meldung().startsWith(QStringLiteral("Datei %1 kann nicht geöffnet werden. ")
                                            .arg(QFileInfo(dir.path()).absoluteFilePath())),
                 qPrintable(f.meldung()));
    }
}

void TstTextfile::nichtErstellbar()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pfad = dir.filePath("fehlt/liste.txt");
    try {
        DateiSchreiben(pfad, {"A"});
        QFAIL("no failure");
    } catch (const Fehler &f) {
        // This message puts the path in quotes, unlike the one for opening.
        const QString anfang = QStringLiteral("Datei \"%1\" kann nicht erstellt werden. ").arg(QFileInfo(pfad).absoluteFilePath());
        QVERIFY2(f.meldung().startsWith(anfang), qPrintable(f.meldung()));
    }
    QVERIFY(!QFileInfo::exists(pfad));
}

void TstTextfile::ueberschreibtUndLeert()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pfad = dir.filePath("liste.txt");
    DateiSchreiben(pfad, {"EINS", "ZWEI", "DREI"});
    // Three bytes replace eighteen, so any remains of the longer content would show up in the
    // comparison.
    DateiSchreiben(pfad, {"X"});
    QCOMPARE(DateiInhalt(pfad), QByteArray("X\r\n"));
    // An empty list must leave an empty file, not remove it. The listing below then shows that no
    // other visible file was left beside it.
    DateiSchreiben(pfad, {});
    QCOMPARE(DateiInhalt(pfad), QByteArray());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"liste.txt"});
}

void TstTextfile::grundAufDeutsch_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<bool>("schreiben");
    QTest::newRow("Datei fehlt") << "fehlt" << false;
    QTest::newRow("Ordner fehlt") << "fehlt" << true;
    QTest::newRow("Name zu lang") << "lang" << false;
    QTest::newRow("Ordner lesen") << "Ordner" << false;
    QTest::newRow("Ordner schreiben") << "Ordner" << true;
    QTest::newRow("Ordner ohne Recht, lesen") << "ohne Recht" << false;
    QTest::newRow("Ordner ohne Recht, schreiben") << "ohne Recht" << true;
}

// CTest runs this under LC_ALL=C.UTF-8, where the system gives its reasons
// in English; the program gives them in German all the same.
void TstTextfile::grundAufDeutsch()
{
    QFETCH(QString, art);
    QFETCH(bool, schreiben);
    using namespace BoeseDateien;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Permission bits do not stop root, so the two "ohne Recht" rows need another obstacle when
    // the tests run as root.
    const bool root = ::geteuid() == 0;
    // Declared outside the branches so that it lives through the call under test, and after dir so
    // that it is destroyed before dir removes the folder.
    std::unique_ptr<KleinesDateisystem> dateisystem;
    QString pfad;
    QString grund;
    if (art == "fehlt") {
        pfad = dir.filePath(schreiben ? "fehlt/liste.txt" : "fehlt.txt");
        grund = "Datei oder Verzeichnis nicht gefunden";
    } else if (art == "lang") {
        // With its ending the name has 304 characters, above the 255 bytes that usual Linux file
        // systems allow.
        pfad = dir.filePath(QString(300, QLatin1Char('n')) + ".txt");
        grund = "Dateiname zu lang";
    } else if (art == "Ordner") {
        pfad = dir.path();
        grund = "Ist ein Verzeichnis";
    } else if (!schreiben) {
        // A folder the user may not enter; root may enter any, so for root a
        // file that refuses root too.
        const QString ordner = dir.filePath("zu");
        QVERIFY(QDir().mkpath(ordner));
        pfad = QDir(ordner).filePath("liste.txt");
        // The qualified name is needed because the fetched bool schreiben hides the function. The
        // file has to be written before the folder is closed.
        QVERIFY(BoeseDateien::schreiben(pfad, "A\r\n"));
        if (root) {
            QString warum;
            pfad = ohneLeserecht(dir, warum);
            if (pfad.isEmpty())
                QSKIP(qPrintable(warum));
        } else {
            QVERIFY(::chmod(QFile::encodeName(ordner).constData(), 0) == 0);
        }
        grund = "Zugriff verweigert";
    } else {
        // A folder without write permission; root writes into any, so for
        // root a read-only file system.
        const QString ordner = dir.filePath("nurlesen");
        QVERIFY(QDir().mkpath(ordner));
        pfad = QDir(ordner).filePath("liste.txt");
        if (root) {
            dateisystem = std::make_unique<KleinesDateisystem>(ordner, 64);
            if (!dateisystem->eingehaengt())
                QSKIP("root darf hier kein Dateisystem einhängen");
            QVERIFY(dateisystem->nurLesen());
            grund = "Schreibgeschütztes Dateisystem";
        } else {
            // 0555 keeps reading and entering allowed, so only creating the file is refused.
            QVERIFY(::chmod(QFile::encodeName(ordner).constData(), 0555) == 0);
            grund = "Zugriff verweigert";
        }
    }

    // Stays empty if nothing is thrown, which makes the final comparison fail. The folder rights
    // are restored before that comparison, because a failing QCOMPARE leaves the slot at once and
    // dir could not clear a closed folder; for rows without these folders chmod merely fails.
    QString meldung;
    try {
        if (schreiben)
            DateiSchreiben(pfad, {"A"});
        else
            DateiLesen(pfad);
    } catch (const Fehler &f) {
        meldung = f.meldung();
    }
    ::chmod(QFile::encodeName(dir.filePath("zu")).constData(), 0755);
    ::chmod(QFile::encodeName(dir.filePath("nurlesen")).constData(), 0755);
    const QString voll = QFileInfo(pfad).absoluteFilePath();
    QCOMPARE(meldung, schreiben ? Meldung::dateiNichtErstellen(voll, grund) : Meldung::dateiNichtOeffnen(voll, grund));
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TstTextfile)
#include "tst_textfile.moc"
