// What every window relies on before the first one is built: German standard
// dialogs and stand-ins for the Windows fonts.
#include "Dialoge.h"
#include "Oberflaeche.h"
#include "Plattform.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QScreen>
#include <QTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

class TstOberflaeche : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void deutscheStandarddialoge_data();
    void deutscheStandarddialoge();
    void schriften_data();
    void schriften();
    void schriftenNachladen_data();
    void schriftenNachladen();
    void mitgelieferteSchriften();
    void zentriertBeimErstenZeigen();
    void dateifilter_data();
    void dateifilter();
    void dateitypen_data();
    void dateitypen();
    void dialogOrdner_data();
    void dialogOrdner();
};

void TstOberflaeche::initTestCase()
{
    // Every window gets the stand-ins, also in a program that never calls
    // oberflaecheEinrichten, like most window tests.
    QVERIFY(!QFont::substitutes(QStringLiteral("Arial")).isEmpty());
    QVERIFY(!QFont::substitutes(QStringLiteral("Kids")).isEmpty());
    oberflaecheEinrichten(*qApp);
}

void TstOberflaeche::deutscheStandarddialoge_data()
{
    QTest::addColumn<QByteArray>("kontext");
    QTest::addColumn<QByteArray>("englisch");
    QTest::addColumn<QString>("deutsch");
    QTest::newRow("Abbrechen") << QByteArray("QPlatformTheme") << QByteArray("Cancel") << "Abbrechen";
    QTest::newRow("Oeffnen") << QByteArray("QFileDialog") << QByteArray("&Open") << "&Öffnen";
    QTest::newRow("Drucken") << QByteArray("QPrintDialog") << QByteArray("Print") << "Drucken";
}

void TstOberflaeche::deutscheStandarddialoge()
{
    QFETCH(QByteArray, kontext);
    QFETCH(QByteArray, englisch);
    QFETCH(QString, deutsch);
    // translate() hands back the source text when it finds no entry, so a missing translation
    // shows up here as the English word. Context and source must match exactly, including the
    // ampersand that marks the shortcut letter.
    QCOMPARE(QCoreApplication::translate(kontext.constData(), englisch.constData()), deutsch);
}

void TstOberflaeche::schriften_data()
{
    QTest::addColumn<QString>("windows");
    QTest::addColumn<bool>("festeBreite");
    QTest::newRow("Arial") << "Arial" << false;
    QTest::newRow("Courier New") << "Courier New" << true;
    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << false;
}

void TstOberflaeche::schriften()
{
    QFETCH(QString, windows);
    QFETCH(bool, festeBreite);
    QVERIFY(!QFont::substitutes(windows).isEmpty());
    QFont schrift(windows);
    schrift.setPixelSize(11);
    // QFontInfo names the font the system really matched; QFont::family() would only repeat the
    // family asked for.
    const QFontInfo info(schrift);
    QVERIFY2(QFont::substitutes(windows).contains(info.family(), Qt::CaseInsensitive),
             qPrintable(info.family()));
    QCOMPARE(info.fixedPitch(), festeBreite);
}

// A shipped font is registered only where the system lacks the face it
// stands in for; files that are missing or no font are passed over. An
// empty `echt` stands for a face the system has.
void TstOberflaeche::schriftenNachladen_data()
{
    QTest::addColumn<QString>("echt");
    QTest::addColumn<QStringList>("dateien");
    QTest::addColumn<QStringList>("familien");
    const QString fehlt = QStringLiteral("Gibtsnicht Grotesk");
    QTest::newRow("Gesicht fehlt") << fehlt << QStringList{"Ersatz.ttf"} << QStringList{"DejaVu Sans"};
    QTest::newRow("Gesicht da") << QString() << QStringList{"Ersatz.ttf"} << QStringList();
    QTest::newRow("Datei fehlt") << fehlt << QStringList{"Fehlt.ttf"} << QStringList();
    QTest::newRow("keine Schrift") << fehlt << QStringList{"Text.ttf"} << QStringList();
    QTest::newRow("eine von dreien") << fehlt << QStringList{"Fehlt.ttf", "Text.ttf", "Ersatz.ttf"}
                                     << QStringList{"DejaVu Sans"};
}

void TstOberflaeche::schriftenNachladen()
{
    QFETCH(QString, echt);
    QFETCH(QStringList, dateien);
    QFETCH(QStringList, familien);
    QTemporaryDir ordner;
    QVERIFY(QFile::copy(QStringLiteral(SCHRIFTDATEI), ordner.filePath(QStringLiteral("Ersatz.ttf"))));
    QFile text(ordner.filePath(QStringLiteral("Text.ttf")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("Das ist keine Schrift.\n");
    text.close();
    if (echt.isEmpty())
        echt = QFontDatabase::families().value(0);
    QVERIFY(!echt.isEmpty());
    const QStringList geladen = ::schriftenNachladen(ordner.path(), echt, dateien);
    // Fonts from a folder that is about to go are no use to the later tests.
    QFontDatabase::removeAllApplicationFonts();
    QCOMPARE(geladen, familien);
}

// The fonts the Windows build gathers for its setup are the ones the
// program looks for, no file missing and none carried in vain.
void TstOberflaeche::mitgelieferteSchriften()
{
#ifdef SCHRIFTENORDNER
    QStringList gesammelt = QDir(QStringLiteral(SCHRIFTENORDNER)).entryList(QDir::Files);
    QStringList gesucht = mitgelieferteSchriftdateien();
    gesammelt.sort();
    gesucht.sort();
    QVERIFY(!gesucht.isEmpty());
    QCOMPARE(gesammelt, gesucht);
#else
    QSKIP("Only the Windows build gathers the fonts its setup carries");
#endif
}

void TstOberflaeche::zentriertBeimErstenZeigen()
{
    QWidget fenster;
    fenster.setFixedSize(300, 200);
    beimErstenZeigenZentrieren(&fenster);
    // An explicit position near the corner, so the window can only end up in the middle if the
    // first showing overrides it.
    fenster.move(5, 5);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    // Retried, because the window system may settle position and frame some time after the window
    // is exposed.
    QTRY_COMPARE(fenster.frameGeometry().center(), fenster.screen()->availableGeometry().center());

    // Afterwards it opens where the user left it.
    fenster.hide();
    fenster.move(40, 30);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    // A fixed wait instead of a retried comparison: a retry would succeed at once and miss a
    // centring that comes late.
    QTest::qWait(100);
    QCOMPARE(fenster.frameGeometry().topLeft(), QPoint(40, 30));
}

void TstOberflaeche::dateifilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("speichern");
    QTest::addColumn<QString>("gezeigt");
    // The expected text is whatever stands before the bar, unchanged: the blank before the bar
    // stays here, and the PDF row has none.
    QTest::newRow("Begriffe laden") << "Wortfangdateien (*.txt) |*.txt" << false << "Wortfangdateien (*.txt) ";
    QTest::newRow("Rätsel laden") << "Wortfangdateien (*.wfg) |*.wfg" << false << "Wortfangdateien (*.wfg) ";
    QTest::newRow("Rätsel speichern") << "Wortfangdateien (*.wfg) |*.wfg" << true << "Wortfangdateien (*.wfg) ";
    QTest::newRow("Editor laden") << "Wortdateien (*.txt) |*.txt" << false << "Wortdateien (*.txt) ";
    QTest::newRow("Editor speichern") << "Wortdateien (*.txt) |*.txt" << true << "Wortdateien (*.txt) ";
    QTest::newRow("PDF speichern") << "PDF-Dateien (*.pdf)|*.pdf" << true << "PDF-Dateien (*.pdf)";
}

// The file types as the real dialog lists them, each description once.
void TstOberflaeche::dateifilter()
{
    QFETCH(QString, filter);
    QFETCH(bool, speichern);
    QFETCH(QString, gezeigt);
    QStringList liste;
    QStringList muster;
    QTimer warten;
    connect(&warten, &QTimer::timeout, [&] {
        // Null until the dialog is up; the handler then returns and the timer tries again 10 ms
        // later.
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        warten.stop();
        // Looks up the type list by the object name it has inside Qt's own dialog. If it is not
        // found, the list stays empty and the comparison below fails.
        if (auto *typen = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
            for (int i = 0; i < typen->count(); ++i)
                liste << typen->itemText(i);
        muster = dialog->nameFilters();
        // Rejecting ends the blocking call and makes it report that nothing was chosen.
        dialog->reject();
    });
    warten.start(10);
    QtDialoge dialoge;
    Dateiwahl wahl;
    wahl.filter = filter;
    const bool gewaehlt = speichern ? dialoge.speichern(nullptr, wahl) : dialoge.oeffnen(nullptr, wahl);
    QVERIFY(!gewaehlt);
    QCOMPARE(liste, QStringList{gezeigt});
    // The dialog still filters by the pattern after the bar.
    QCOMPARE(muster.size(), 1);
    // For "PDF-Dateien (*.pdf)|*.pdf" the part after the bar is "*.pdf", so the dialog's name
    // filter must end in "(*.pdf)".
    QVERIFY2(muster.first().endsWith(QStringLiteral("(%1)").arg(filter.section(QLatin1Char('|'), 1))),
             qPrintable(muster.first()));
}

// A save dialog with two file types proposes the one chosen last, lists
// both, and gives back the one the user leaves chosen. Choosing the other
// type changes the extension of the proposed name; a name typed with the
// other type's extension chooses that type, one typed without gets the
// chosen type's.
void TstOberflaeche::dateitypen_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("vorschlag");
    QTest::addColumn<bool>("wechseln");
    // An empty text means nothing is typed and the proposed name is saved as it stands.
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("gewaehlt");
    QTest::newRow("PNG wie vorgeschlagen") << 0 << "bild.png" << false << QString() << "bild.png" << 0;
    QTest::newRow("SVG wie vorgeschlagen") << 1 << "bild.svg" << false << QString() << "bild.svg" << 1;
    QTest::newRow("zu SVG gewechselt") << 0 << "bild.png" << true << QString() << "bild.svg" << 1;
    QTest::newRow("ohne Endung getippt") << 1 << "bild.svg" << false << "neu" << "neu.svg" << 1;
    QTest::newRow("gewechselt, ohne Endung getippt") << 0 << "bild.png" << true << "neu" << "neu.svg" << 1;
    QTest::newRow("Endung des anderen getippt") << 1 << "bild.svg" << false << "neu.png" << "neu.png" << 0;
}

void TstOberflaeche::dateitypen()
{
    QFETCH(int, typ);
    QFETCH(QString, vorschlag);
    QFETCH(bool, wechseln);
    QFETCH(QString, getippt);
    QFETCH(QString, name);
    QFETCH(int, gewaehlt);
    QTemporaryDir ordner;
    QStringList liste;
    // Matches no row's type, so the comparison fails if the handler never gets to read the index.
    int gezeigt = -1;
    QTimer warten;
    connect(&warten, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        warten.stop();
        auto *typen = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        auto *eingabe = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // Without both fields the dialog cannot be operated. Rejecting it lets the test fail at
        // the result of speichern instead of waiting for ever.
        if (!typen || !eingabe) {
            dialog->reject();
            return;
        }
        for (int i = 0; i < typen->count(); ++i)
            liste << typen->itemText(i);
        gezeigt = typen->currentIndex();
        if (wechseln) {
            typen->setFocus();
            // One step down goes from PNG at index 0 to SVG at index 1, so the rows that switch
            // have to start with type 0. A key press counts as the user's choice, which setting
            // the index from code would not.
            QTest::keyClick(typen, Qt::Key_Down);
        }
        if (!getippt.isEmpty()) {
            eingabe->setFocus();
            // Selected first, so the typed name replaces the proposal instead of being inserted
            // into it.
            eingabe->selectAll();
            QTest::keyClicks(eingabe, getippt);
        }
        // Enter saves, as the dialog's default button does.
        QTest::keyClick(eingabe, Qt::Key_Return);
    });
    warten.start(10);
    QtDialoge dialoge;
    Dateiwahl wahl;
    wahl.filter = QStringLiteral("PNG-Bilder (*.png)|*.png|SVG-Bilder (*.svg)|*.svg");
    // Stays png in every row, although "neu" typed under type 1 must become "neu.svg": the chosen
    // type outranks this default.
    wahl.standardEndung = QStringLiteral("png");
    // Type and name go in as the proposal and come back as the result. In the row that switches to
    // SVG, 0 and "bild.png" go in, 1 and "bild.svg" come out, while the index noted on opening is
    // still 0.
    wahl.typ = typ;
    wahl.dateiName = ordner.filePath(vorschlag);
    QVERIFY(dialoge.speichern(nullptr, wahl));
    QCOMPARE(liste, (QStringList{"PNG-Bilder (*.png)", "SVG-Bilder (*.svg)"}));
    QCOMPARE(gezeigt, typ);
    QCOMPARE(wahl.dateiName, ordner.filePath(name));
    QCOMPARE(wahl.typ, gewaehlt);
}

// The name chosen last is proposed in its own folder, wherever the folder
// the command names is; that folder is where the dialog opens while no name
// was chosen, or when the name's folder is gone.
void TstOberflaeche::dialogOrdner_data()
{
    QTest::addColumn<QString>("ordner");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("offenIn");
    QTest::addColumn<QString>("vorgeschlagen");
    QTest::newRow("nur der Ordner") << "listen" << "" << "listen" << "";
    QTest::newRow("Name im Ordner") << "listen" << "listen/a.txt" << "listen" << "a.txt";
    QTest::newRow("Name anderswo") << "listen" << "raetsel/p.wfg" << "raetsel" << "p.wfg";
    // The folder "fort" is never created by the test, so the dialog has to fall back to "listen"
    // and drop the name as well.
    QTest::newRow("Ordner des Namens fort") << "listen" << "fort/p.wfg" << "listen" << "";
    QTest::newRow("ohne Ordner") << "" << "raetsel/p.wfg" << "raetsel" << "p.wfg";
}

void TstOberflaeche::dialogOrdner()
{
    QFETCH(QString, ordner);
    QFETCH(QString, name);
    QFETCH(QString, offenIn);
    QFETCH(QString, vorgeschlagen);
    QTemporaryDir tmp;
    QDir(tmp.path()).mkpath("listen");
    QDir(tmp.path()).mkpath("raetsel");
    QString gesehenIn, gesehenName;
    QTimer warten;
    connect(&warten, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        warten.stop();
        gesehenIn = dialog->directory().absolutePath();
        if (auto *feld = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            gesehenName = feld->text();
        dialog->reject();
    });
    warten.start(10);
    Dateiwahl wahl;
    // The pattern admits only .txt, yet two rows expect "p.wfg" in the name field: the proposal
    // does not depend on the file type.
    wahl.filter = QStringLiteral("Wortfangdateien (*.txt) |*.txt");
    // An empty column has to stay an empty string; filePath would turn it into a path in the
    // temporary directory, which is no longer "no folder".
    wahl.ordner = ordner.isEmpty() ? QString() : tmp.filePath(ordner);
    wahl.dateiName = name.isEmpty() ? QString() : tmp.filePath(name);
    QtDialoge().oeffnen(nullptr, wahl);
    QCOMPARE(gesehenIn, tmp.filePath(offenIn));
    QCOMPARE(gesehenName, vorgeschlagen);
}

// Creates the QApplication that the widgets and qApp need. The moc output is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TstOberflaeche)
#include "tst_oberflaeche.moc"
