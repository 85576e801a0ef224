// The worksheet dialog's choices for its readers, driven as a teacher does:
// "Förder&ung" and what it sets, the directions it leaves for the next hide,
// the instruction that follows the puzzle until the teacher writes her own,
// and the choices the settings keep for the next run.
#include "ArbeitsblattFenster.h"
#include "Bedienung.h"
#include "EigeneEinstellungen.h"
#include "LinuxWerkzeuge.h"
#include "SkriptDialoge.h"
#include "TWortfang.h"
#include "Zufall.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

const char Tiere[] = "ADLER\r\nBIENE\r\nDACHS\r\nELEFANT\r\nFUCHS\r\nGIRAFFE\r\nHAMSTER\r\nIGEL\r\n";

// The fonts pdffonts names in a PDF, without their subset prefix.
QStringList pdfSchriften(const QString &pfad)
{
    const WerkzeugErgebnis e = linuxWerkzeugAusfuehren("pdffonts", {pfad});
    QStringList namen;
    const QStringList zeilen = QString::fromUtf8(e.ausgabe).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &zeile : zeilen.mid(2))
        namen << zeile.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('+'), -1);
    return namen;
}

} // namespace

class TstLesehilfen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { eigeneEinstellungen(); }
    void init();
    void cleanup();

    void foerderung();
    void foerderungBeiLeicht();
    void anleitungFolgtDemRaetsel();
    void wahlBleibtUeberDenLauf();

private:
    // Loads the animals and hides the first `anzahl` of them, "A&lle Ja".
    void verstecken(int anzahl);
    void arbeitsblattOeffnen(const std::function<void(TArbeitsblatt &)> &bedienen);
    void neuesFenster();

    QTemporaryDir m_dir;
    SkriptDialoge *m_dialoge = nullptr;
    Zufallsgenerator *m_zufall = nullptr;
    TWortfang *m_w = nullptr;
};

void TstLesehilfen::init()
{
    QFile::remove(Einstellungen::benutzerDatei());
    m_dialoge = new SkriptDialoge;
    m_zufall = new Zufallsgenerator(20270104);
    m_w = new TWortfang(*m_dialoge, m_zufall);
}

void TstLesehilfen::cleanup()
{
    delete m_w;
    delete m_zufall;
    delete m_dialoge;
}

void TstLesehilfen::neuesFenster()
{
    delete m_w;
    m_w = new TWortfang(*m_dialoge, m_zufall);
}

void TstLesehilfen::verstecken(int anzahl)
{
    const QString pfad = m_dir.filePath(QStringLiteral("Tiere.txt"));
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Tiere);
    f.close();
    m_dialoge->dateien << pfad;
    m_w->Oeffnen->trigger();
    m_w->DatListe->clearSelection();
    for (int i = 0; i < anzahl; ++i)
        m_w->DatListe->selectionModel()->select(m_w->DatListe->model()->index(i, 0), QItemSelectionModel::Select);
    m_dialoge->antworten = {DialogAlleJa};
    m_w->Verstecken->trigger();
    m_dialoge->meldungen.clear();
}

void TstLesehilfen::arbeitsblattOeffnen(const std::function<void(TArbeitsblatt &)> &bedienen)
{
    m_dialoge->beiModal = [&](QDialog &d) { aktivBedienen(d, bedienen); };
    m_w->Arbeitsblatt->trigger();
    m_dialoge->beiModal = nullptr;
}

// A click on "Förder&ung" sets OpenDyslexic, large print, more room in the
// grid and the word bank in colour, and "leicht" in the menu for the next
// hide; the dialog says that the puzzle on screen keeps its directions.
// Each choice can be changed afterwards, and the PDF is in the face chosen.
void TstLesehilfen::foerderung()
{
    verstecken(8);
    QVERIFY(m_w->Schwer->isChecked());
    const QString pdf = m_dir.filePath(QStringLiteral("foerderung.pdf"));
    arbeitsblattOeffnen([&](TArbeitsblatt &blatt) {
        QCOMPARE(blatt.Schrift->currentText(), QStringLiteral("Standard (Arial)"));
        QVERIFY(!blatt.FoerderungHinweis->isVisible());
        QTest::mouseClick(blatt.FoerderungKnopf, Qt::LeftButton);
        QCOMPARE(blatt.Schrift->currentText(), QStringLiteral("OpenDyslexic – bei Lese-Rechtschreib-Schwäche"));
        QCOMPARE(blatt.Schriftgroesse->currentText(), QStringLiteral("groß"));
        QVERIFY(blatt.MehrAbstand->isChecked());
        QVERIFY(blatt.FarbigeListe->isChecked());
        QVERIFY(m_w->Leicht->isChecked());
        // The puzzle on screen keeps its level.
        QCOMPARE(blatt.SatzStufe->text(), QStringLiteral("Weitere Blätter: 20 × 20, schwer"));
        QVERIFY(blatt.FoerderungHinweis->isVisible());
        QCOMPARE(blatt.FoerderungHinweis->text(),
                 QStringLiteral("Die Richtungen „leicht“ gelten ab dem nächsten „Verstecken“; dieses Rätsel "
                                "bleibt, wie es ist."));
        QVERIFY(blatt.wahl().schrift == Malbefehl::Schrift::OpenDyslexic);
        QVERIFY(blatt.wahl().groesse == Buchstabengroesse::gross);
        // A starting point: the room in the grid goes off again by its key.
        // A check box's key clicks it a moment later, as a button shows it.
        QTest::keyClick(&blatt, Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(!blatt.MehrAbstand->isChecked());
        QVERIFY(!blatt.wahl().weiterAbstand);
        m_dialoge->dateien << pdf;
        QTest::keyClick(&blatt, Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(QFile::exists(pdf));
    });
    QVERIFY(m_dialoge->meldungen.isEmpty());
    const QStringList schriften = pdfSchriften(pdf);
    QVERIFY2(!schriften.isEmpty(), "pdffonts fehlt (poppler-utils)");
    for (const QString &s : schriften)
        QVERIFY2(s.startsWith(QStringLiteral("OpenDyslexic")), qPrintable(schriften.join(QLatin1Char(' '))));
    // The next hide is "leicht".
    verstecken(8);
    arbeitsblattOeffnen([&](TArbeitsblatt &blatt) {
        QCOMPARE(blatt.SatzStufe->text(), QStringLiteral("Weitere Blätter: 20 × 20, leicht"));
    });
}

// On a puzzle that is "leicht" already, the dialog says so.
void TstLesehilfen::foerderungBeiLeicht()
{
    m_w->Leicht->trigger();
    verstecken(4);
    arbeitsblattOeffnen([&](TArbeitsblatt &blatt) {
        QTest::mouseClick(blatt.FoerderungKnopf, Qt::LeftButton);
        QCOMPARE(blatt.FoerderungHinweis->text(),
                 QStringLiteral("Die Wörter stehen schon nur waagerecht und senkrecht („leicht“)."));
        QVERIFY(m_w->Leicht->isChecked());
    });
}

// The instruction proposes what fits the puzzle and follows it while the
// teacher leaves it as it is; her own text stays across new puzzles; an
// emptied field gets the proposal back.
void TstLesehilfen::anleitungFolgtDemRaetsel()
{
    m_w->Leicht->trigger();
    verstecken(8);
    arbeitsblattOeffnen([&](TArbeitsblatt &blatt) {
        QVERIFY(!blatt.AnleitungZeigen->isChecked());
        QVERIFY(!blatt.AnleitungText->isEnabled());
        QTest::keyClick(&blatt, Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(blatt.AnleitungZeigen->isChecked());
        QVERIFY(blatt.AnleitungText->isEnabled());
        QCOMPARE(blatt.AnleitungText->text(),
                 QStringLiteral("Finde die 8 Wörter. Sie stehen waagerecht und senkrecht."));
        QVERIFY(blatt.wahl().anleitung);
        QVERIFY(blatt.wahl().anleitungText.isEmpty());
    });
    verstecken(5);
    arbeitsblattOeffnen([&](TArbeitsblatt &blatt) {
        QCOMPARE(blatt.AnleitungText->text(),
                 QStringLiteral("Finde die 5 Wörter. Sie stehen waagerecht und senkrecht."));
        blatt.AnleitungText->setFocus();
        blatt.AnleitungText->selectAll();
        QTest::keyClicks(blatt.AnleitungText, QStringLiteral("Suche die Tiere!"));
        QCOMPARE(blatt.wahl().anleitungText, QStringLiteral("Suche die Tiere!"));
    });
    verstecken(3);
    arbeitsblattOeffnen([&](TArbeitsblatt &blatt) {
        QCOMPARE(blatt.AnleitungText->text(), QStringLiteral("Suche die Tiere!"));
        blatt.AnleitungText->setFocus();
        blatt.AnleitungText->selectAll();
        QTest::keyClick(blatt.AnleitungText, Qt::Key_Delete);
        QTest::keyClick(blatt.AnleitungText, Qt::Key_Tab);
        QCOMPARE(blatt.AnleitungText->text(),
                 QStringLiteral("Finde die 3 Wörter. Sie stehen waagerecht und senkrecht."));
        QVERIFY(blatt.wahl().anleitungText.isEmpty());
    });
}

// Face, size, room, colour, "Klasse" and the instruction with the teacher's
// own text are there again in the next run; an unchanged instruction is
// proposed anew there.
void TstLesehilfen::wahlBleibtUeberDenLauf()
{
    verstecken(6);
    arbeitsblattOeffnen([&](TArbeitsblatt &blatt) {
        blatt.Schrift->setFocus();
        QTest::keyClick(blatt.Schrift, Qt::Key_Down);
        QCOMPARE(blatt.Schrift->currentText(), QStringLiteral("Andika – für Leseanfänger"));
        blatt.Schriftgroesse->setFocus();
        QTest::keyClick(blatt.Schriftgroesse, Qt::Key_End);
        QCOMPARE(blatt.Schriftgroesse->currentText(), QStringLiteral("sehr groß"));
        QTest::keyClick(&blatt, Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(blatt.Klasse->isChecked());
        QTest::keyClick(&blatt, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(blatt.FarbigeListe->isChecked());
        QVERIFY(blatt.wahl().klasse);
        QTest::keyClick(&blatt, Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(blatt.AnleitungZeigen->isChecked());
    });
    neuesFenster();
    verstecken(4);
    arbeitsblattOeffnen([&](TArbeitsblatt &blatt) {
        QCOMPARE(blatt.Schrift->currentText(), QStringLiteral("Andika – für Leseanfänger"));
        QCOMPARE(blatt.Schriftgroesse->currentText(), QStringLiteral("sehr groß"));
        QVERIFY(blatt.Klasse->isChecked());
        QVERIFY(blatt.FarbigeListe->isChecked());
        QVERIFY(!blatt.MehrAbstand->isChecked());
        QVERIFY(blatt.AnleitungZeigen->isChecked());
        QCOMPARE(blatt.AnleitungText->text(),
                 QStringLiteral("Finde die 4 Wörter. Sie stehen waagerecht, senkrecht und schräg, auch rückwärts."));
        blatt.AnleitungText->setFocus();
        blatt.AnleitungText->selectAll();
        QTest::keyClicks(blatt.AnleitungText, QStringLiteral("Wer findet alle?"));
    });
    neuesFenster();
    verstecken(4);
    arbeitsblattOeffnen([&](TArbeitsblatt &blatt) {
        QCOMPARE(blatt.AnleitungText->text(), QStringLiteral("Wer findet alle?"));
        QCOMPARE(blatt.wahl().anleitungText, QStringLiteral("Wer findet alle?"));
    });
}

QTEST_MAIN(TstLesehilfen)
#include "tst_lesehilfen.moc"
