// What a teacher meets when the next puzzle comes, by keys: the worksheet
// dialog asks for its class set anew and offers the leftover letters as a
// Lösungswort only for a loaded puzzle; the open dialog proposes the last
// file of the kind it opens, though term lists and puzzles share it.
#include "TWortfang.h"
#include "ArbeitsblattFenster.h"
#include "Bedienung.h"
#include "EigeneEinstellungen.h"
#include "GanzeListe.h"
#include "SkriptDialoge.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

class TstNaechstesRaetsel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { eigeneEinstellungen(); }
    void init();
    void cleanup();

    void klassensatzJeRaetsel();
    void uebrigeNurGeladen();
    void vorschlagJeArt_data();
    void vorschlagJeArt();

private:
    // Opens the worksheet by keys; `bedienen` works it, then it is closed.
    void arbeitsblatt(const std::function<void(TArbeitsblatt &)> &bedienen);
    void verstecken();
    QString datei(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
    SkriptDialoge *m_dialoge = nullptr;
    Zufallsgenerator *m_zufall = nullptr;
    TWortfang *m_w = nullptr;
};

void TstNaechstesRaetsel::init()
{
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Dizevezerudezavud"),
              QStringLiteral("Dizevezerudezavud"))
        .clear();
    m_dialoge = new SkriptDialoge;
    m_zufall = new Zufallsgenerator(20270104);
    m_w = new TWortfang(*m_dialoge, m_zufall);
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
}

void TstNaechstesRaetsel::cleanup()
{
    delete m_w;
    delete m_zufall;
    delete m_dialoge;
}

void TstNaechstesRaetsel::arbeitsblatt(const std::function<void(TArbeitsblatt &)> &bedienen)
{
    // The scripted door returns at once; the dialog is worked once the
    // menu has closed, as a user would.
    QDialog *dialog = nullptr;
    m_dialoge->beiModal = [&](QDialog &d) { dialog = &d; };
    menueTasten(m_w, {Qt::Key_W, Qt::Key_A});
    m_dialoge->beiModal = nullptr;
    QVERIFY(dialog);
    aktivBedienen<TArbeitsblatt>(*dialog, [&](TArbeitsblatt &blatt) {
        blatt.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &blatt);
        bedienen(blatt);
    });
    m_w->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), m_w);
}

void TstNaechstesRaetsel::verstecken()
{
    m_dialoge->antworten = {DialogAlleJa};
    QTest::keyClick(m_w, Qt::Key_V, Qt::AltModifier);
}

// A class set of 25 stays for the same puzzle; the next one starts at 1.
void TstNaechstesRaetsel::klassensatzJeRaetsel()
{
    ganzeListeVerstecken(m_w, *m_dialoge, QStringLiteral(LISTEN "/tiere8.txt"), Qt::Key_0);
    arbeitsblatt([](TArbeitsblatt &blatt) {
        QCOMPARE(blatt.Klassensatz->value(), 1);
        QTest::keyClick(&blatt, Qt::Key_K, Qt::AltModifier);
        QVERIFY(blatt.Klassensatz->hasFocus());
        QTest::keyClick(blatt.Klassensatz, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(blatt.Klassensatz, QStringLiteral("25"));
        QCOMPARE(blatt.Klassensatz->value(), 25);
    });
    arbeitsblatt([](TArbeitsblatt &blatt) { QCOMPARE(blatt.Klassensatz->value(), 25); });

    verstecken();
    arbeitsblatt([](TArbeitsblatt &blatt) { QCOMPARE(blatt.Klassensatz->value(), 1); });

    // A loaded puzzle is a new one too.
    arbeitsblatt([](TArbeitsblatt &blatt) {
        QTest::keyClick(&blatt, Qt::Key_K, Qt::AltModifier);
        QTest::keyClick(blatt.Klassensatz, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(blatt.Klassensatz, QStringLiteral("25"));
    });
    const QString puzzle = datei("haus.wfg");
    {
        QFile f(puzzle);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("HAUSABCD\r\n" + QByteArray("EFGHIJKL\r\n").repeated(7) + "%\r\nHAUS\r\n");
    }
    m_dialoge->dateien << puzzle;
    m_dialoge->antworten = {DialogNein};
    menueTasten(m_w, {Qt::Key_W, Qt::Key_L});
    QVERIFY(m_dialoge->dateien.isEmpty());
    arbeitsblatt([](TArbeitsblatt &blatt) { QCOMPARE(blatt.Klassensatz->value(), 1); });
}

// The vegetables on 12 × 12 leave few cells free. Just hidden without a
// Lösungswort, those hold random filler, and the dialog offers nothing;
// saved and loaded again, they may be one, and it offers them; the step
// back to the puzzle just made offers nothing again.
void TstNaechstesRaetsel::uebrigeNurGeladen()
{
    ganzeListeVerstecken(m_w, *m_dialoge, QStringLiteral(LISTEN "/gemuese20.txt"), Qt::Key_2);
    QVERIFY(m_w->dokument().loesungswort().leer());
    QVERIFY(!LoesungswortDerUebrigen(m_w->raetsel().Feld, m_w->SuchListe->eintraege().eintraege()).leer());
    arbeitsblatt([](TArbeitsblatt &blatt) { QVERIFY(!blatt.LoesungswortUebrige->isVisible()); });

    const QString puzzle = datei("gemuese.wfg");
    m_dialoge->dateien << puzzle << puzzle;
    menueTasten(m_w, {Qt::Key_W, Qt::Key_S});
    menueTasten(m_w, {Qt::Key_W, Qt::Key_L});
    QVERIFY(m_dialoge->dateien.isEmpty());
    arbeitsblatt([](TArbeitsblatt &blatt) { QVERIFY(blatt.LoesungswortUebrige->isVisible()); });

    QTest::keyClick(m_w, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!m_w->dokument().geladen());
    arbeitsblatt([](TArbeitsblatt &blatt) { QVERIFY(!blatt.LoesungswortUebrige->isVisible()); });
}

void TstNaechstesRaetsel::vorschlagJeArt_data()
{
    QTest::addColumn<QString>("weg"); // how the files were chosen
    QTest::newRow("im Dialog") << "Dialog";
    QTest::newRow("Zuletzt verwendet") << "Zuletzt";
    QTest::newRow("noch kein Rätsel") << "ohne Rätsel";
}

// A puzzle, then a term list: "&Laden" proposes the puzzle, "Begriffe
// &laden" the list, whichever came last, and never the other kind's file.
void TstNaechstesRaetsel::vorschlagJeArt()
{
    QFETCH(QString, weg);
    const QString puzzle = datei("haus.wfg");
    const QString liste = datei("tiere.txt");
    {
        QFile p(puzzle), l(liste);
        QVERIFY(p.open(QIODevice::WriteOnly) && l.open(QIODevice::WriteOnly));
        p.write("HAUSABCD\r\n" + QByteArray("EFGHIJKL\r\n").repeated(7) + "%\r\nHAUS\r\n");
        l.write("HUND\r\nKATZE\r\n");
    }
    const bool raetsel = weg != "ohne Rätsel";
    if (raetsel) {
        m_dialoge->dateien << puzzle;
        menueTasten(m_w, {Qt::Key_W, Qt::Key_L});
    }
    m_dialoge->dateien << liste;
    menueTasten(m_w, {Qt::Key_D, Qt::Key_L});
    if (weg == "Zuletzt") {
        // Each loaded once more from its "Zuletzt verwendet".
        menueTasten(m_w, {Qt::Key_W, Qt::Key_V, Qt::Key_Return});
        menueTasten(m_w, {Qt::Key_D, Qt::Key_V, Qt::Key_Return});
        QCOMPARE(m_w->DatListe->count(), 2);
    }
    QVERIFY(m_dialoge->dateien.isEmpty());
    QVERIFY(m_dialoge->meldungen.isEmpty());

    const QString vorschlag = raetsel ? puzzle : QString();
    m_dialoge->dateien << QString() << QString() << QString();
    menueTasten(m_w, {Qt::Key_W, Qt::Key_L});
    QCOMPARE(m_dialoge->dateiDialoge.last().dateiName, vorschlag);
    menueTasten(m_w, {Qt::Key_D, Qt::Key_L});
    QCOMPARE(m_dialoge->dateiDialoge.last().dateiName, liste);
    // A cancelled dialog leaves the proposal of the other kind as it was.
    menueTasten(m_w, {Qt::Key_W, Qt::Key_L});
    QCOMPARE(m_dialoge->dateiDialoge.last().dateiName, vorschlag);
    QVERIFY(!m_dialoge->dateiDialoge.last().dateiName.endsWith(QStringLiteral(".txt")));
}

QTEST_MAIN(TstNaechstesRaetsel)
#include "tst_naechstesraetsel.moc"
