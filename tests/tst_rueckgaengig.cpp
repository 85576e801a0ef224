// "&Bearbeiten" > "&Rückgängig" and "&Wiederherstellen" of the main window,
// by keys: each command that replaces the puzzle can be taken back, and the
// puzzle comes back as it was, grid, terms, marks, Lösungswort and all.
#include "TWortfang.h"
#include "Bedienung.h"
#include "EigeneEinstellungen.h"
#include "GanzeListe.h"
#include "SkriptDialoge.h"

#include "Cp1252.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// All a teacher sees of the puzzle, and whether it counts as saved, one
// line each, so a failure shows what differs.
QStringList zustand(const TWortfang &w)
{
    const Gitter &feld = w.raetsel().Feld;
    QString zeilen;
    for (int zeile = 0; zeile < feld.seite(); ++zeile) {
        for (int spalte = 0; spalte < feld.seite(); ++spalte)
            zeilen += w.Ausgabe->zellText(spalte, zeile);
        zeilen += QLatin1Char('/');
    }
    QString raster;
    for (int zeile = 0; zeile < feld.seite(); ++zeile)
        for (int spalte = 0; spalte < feld.seite(); ++spalte)
            raster += feld(spalte, zeile);
    QStringList suchbegriffe, begriffe, marken;
    for (int i = 0; i < w.SuchListe->count(); ++i)
        suchbegriffe << w.SuchListe->item(i);
    for (int i = 0; i < w.DatListe->count(); ++i) {
        begriffe << w.DatListe->item(i);
        if (w.DatListe->markiert(i))
            marken << QString::number(i);
    }
    QString groesse;
    for (QAction *a : w.Groesse->actions())
        if (a->isChecked())
            groesse = a->text();
    const QString richtungen = w.Leicht->isChecked()   ? QStringLiteral("leicht")
                               : w.Mittel->isChecked() ? QStringLiteral("mittel")
                               : w.Schwer->isChecked() ? QStringLiteral("schwer")
                                                       : QString();
    const Raetseldokument &dok = w.dokument();
    return {QStringLiteral("Gitter: ") + raster,
            QStringLiteral("gezeigt: ") + zeilen,
            QStringLiteral("Größe: ") + groesse,
            QStringLiteral("Richtungen: ") + richtungen + QLatin1Char('/') + QString::number(int(w.raetsel().richtungen)),
            QStringLiteral("Suchbegriffe: ") + suchbegriffe.join(QLatin1Char(',')),
            QStringLiteral("Begriffe: ") + begriffe.join(QLatin1Char(',')),
            QStringLiteral("markiert: ") + marken.join(QLatin1Char(',')),
            QStringLiteral("LabelS: ") + w.LabelS->text(),
            QStringLiteral("LabelB: ") + w.LabelB->text(),
            QStringLiteral("Lösungswort: ") + dok.loesungswort().woerter.join(QLatin1Char(' ')),
            QStringLiteral("ungespeichert: ") + (dok.ungespeichert() ? QStringLiteral("ja") : QStringLiteral("nein")),
            QStringLiteral("Datei: ") + dok.datei()};
}

} // namespace

class TstRueckgaengig : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { eigeneEinstellungen(); }
    void init();
    void cleanup();

    void menue();
    void zurueckUndVor_data();
    void zurueckUndVor();
    void mehrereSchritte();
    void hoechstensZehn();
    void abgebrochenesLadenLaesstKeinenSchritt();
    void zurueckZurBeispielliste();

private:
    void zurueck() { QTest::keyClick(m_w, Qt::Key_Z, Qt::ControlModifier); }
    void vor() { QTest::keyClick(m_w, Qt::Key_Y, Qt::ControlModifier); }
    // The vegetables with the Lösungswort "Obst ist gut" on 12 × 12.
    void erstesRaetsel();
    void verstecken();
    QString datei(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
    SkriptDialoge *m_dialoge = nullptr;
    Zufallsgenerator *m_zufall = nullptr;
    TWortfang *m_w = nullptr;
};

void TstRueckgaengig::init()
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

void TstRueckgaengig::cleanup()
{
    delete m_w;
    delete m_zufall;
    delete m_dialoge;
}

void TstRueckgaengig::erstesRaetsel()
{
    m_dialoge->texte << QStringLiteral("Obst ist gut");
    menueTasten(m_w, {Qt::Key_R, Qt::Key_L});
    ganzeListeVerstecken(m_w, *m_dialoge, QStringLiteral(LISTEN "/gemuese20.txt"), Qt::Key_2);
    QCOMPARE(m_w->dokument().loesungswort().woerter.join(QString()), QStringLiteral("OBSTISTGUT"));
}

void TstRueckgaengig::verstecken()
{
    m_dialoge->antworten = {DialogAlleJa};
    QTest::keyClick(m_w, Qt::Key_V, Qt::AltModifier);
}

// After "&Datei", each with its key; both entries wait for a step.
void TstRueckgaengig::menue()
{
    const QList<QAction *> leiste = m_w->menuBar()->actions();
    QCOMPARE(leiste.at(1)->text(), QStringLiteral("&Bearbeiten"));
    QCOMPARE(leiste.at(1)->menu(), m_w->Bearbeiten);
    QCOMPARE(m_w->Bearbeiten->actions(), (QList<QAction *>{m_w->Rueckgaengig, m_w->Wiederherstellen}));
    QCOMPARE(m_w->Rueckgaengig->text(), QStringLiteral("&Rückgängig"));
    QCOMPARE(m_w->Wiederherstellen->text(), QStringLiteral("&Wiederherstellen"));
    QCOMPARE(m_w->Rueckgaengig->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(m_w->Wiederherstellen->shortcut(), QKeySequence(QStringLiteral("Ctrl+Y")));
    // No two entries of the menu bar share an access key.
    QSet<QChar> tasten;
    for (QAction *a : leiste) {
        const QChar taste = a->text().at(a->text().indexOf(QLatin1Char('&')) + 1).toLower();
        QVERIFY2(!tasten.contains(taste), qPrintable(a->text()));
        tasten << taste;
    }
    QVERIFY(!m_w->Rueckgaengig->isEnabled());
    QVERIFY(!m_w->Wiederherstellen->isEnabled());

    // Alt+B, R takes the step back as Ctrl+Z does.
    erstesRaetsel();
    const QStringList erstes = zustand(*m_w);
    verstecken();
    QVERIFY(m_w->Rueckgaengig->isEnabled());
    menueTasten(m_w, {Qt::Key_B, Qt::Key_R});
    QCOMPARE(zustand(*m_w), erstes);
    QVERIFY(m_w->Wiederherstellen->isEnabled());
}

void TstRueckgaengig::zurueckUndVor_data()
{
    QTest::addColumn<QString>("befehl");
    QTest::newRow("Verstecken") << "Verstecken";
    QTest::newRow("neuer Versuch") << "neuer Versuch";
    QTest::newRow("Größe") << "Größe";
    QTest::newRow("Laden") << "Laden";
    QTest::newRow("Begriffe laden") << "Begriffe laden";
    QTest::newRow("Beispielliste") << "Beispielliste";
}

// The first puzzle, unsaved, with a Lösungswort and fewer terms marked than
// it hides, is replaced by the command; Ctrl+Z brings it back exactly,
// Ctrl+Y the puzzle the command made.
void TstRueckgaengig::zurueckUndVor()
{
    QFETCH(QString, befehl);
    erstesRaetsel();
    // Ctrl+click takes the mark off the first two terms.
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(m_w->DatListe->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          m_w->DatListe->visualRect(m_w->DatListe->model()->index(i, 0)).center());
    QVERIFY(!m_w->DatListe->markiert(0) && !m_w->DatListe->markiert(1) && m_w->DatListe->markiert(2));
    const QStringList erstes = zustand(*m_w);

    const QString puzzle = datei("haus.wfg");
    {
        QFile f(puzzle);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("HAUSABCD\r\n" + QByteArray("EFGHIJKL\r\n").repeated(7) + "%\r\nHAUS\r\n");
    }
    m_dialoge->antworten = {DialogNein}; // the first puzzle is not saved first
    if (befehl == "Verstecken") {
        m_dialoge->antworten = {DialogAlleJa};
        QTest::keyClick(m_w, Qt::Key_V, Qt::AltModifier);
    } else if (befehl == "neuer Versuch") {
        menueTasten(m_w, {Qt::Key_D, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
    } else if (befehl == "Größe") {
        menueTasten(m_w, {Qt::Key_R, Qt::Key_G, Qt::Key_8});
    } else if (befehl == "Laden") {
        m_dialoge->dateien << puzzle;
        menueTasten(m_w, {Qt::Key_W, Qt::Key_L});
    } else if (befehl == "Beispielliste") {
        // "Tiere" brings its 10 × 10 and "leicht" along.
        menueTasten(m_w, {Qt::Key_D, Qt::Key_S, Qt::Key_1, Qt::Key_T});
        QVERIFY(m_w->Leicht->isChecked());
        QCOMPARE(m_w->raetsel().Feld.seite(), 10);
    } else {
        m_dialoge->dateien << QStringLiteral(LISTEN "/tiere8.txt");
        menueTasten(m_w, {Qt::Key_D, Qt::Key_L});
    }
    QVERIFY2(m_dialoge->dateien.isEmpty(), "the command did not run");
    const QStringList danach = zustand(*m_w);
    QVERIFY(danach != erstes);

    const int fragen = int(m_dialoge->meldungen.size());
    zurueck();
    QCOMPARE(zustand(*m_w), erstes);
    vor();
    QCOMPARE(zustand(*m_w), danach);
    zurueck();
    QCOMPARE(zustand(*m_w), erstes);
    QCOMPARE(m_dialoge->meldungen.size(), fragen); // a step asks nothing

    // The puzzle brought back is unsaved work again: the next load asks.
    m_dialoge->antworten = {DialogAbbruch};
    menueTasten(m_w, {Qt::Key_W, Qt::Key_L});
    QCOMPARE(m_dialoge->meldungen.size(), fragen + 1);
    QCOMPARE(m_dialoge->meldungen.last().text, QStringLiteral("Das Rätsel ist noch nicht gespeichert. Vorher speichern?"));
    QCOMPARE(zustand(*m_w), erstes);
}

// Steps go back one after the other and forward again; a new command
// after a step back leaves no step forward.
void TstRueckgaengig::mehrereSchritte()
{
    erstesRaetsel();
    QList<QStringList> raetsel{zustand(*m_w)};
    m_dialoge->antworten = {DialogNein};
    for (int i = 0; i < 2; ++i) {
        verstecken();
        raetsel << zustand(*m_w);
        QVERIFY(raetsel.last() != raetsel.at(raetsel.size() - 2));
    }
    zurueck();
    QCOMPARE(zustand(*m_w), raetsel.at(1));
    zurueck();
    QCOMPARE(zustand(*m_w), raetsel.at(0));
    // Back past the first puzzle, through its hide, the list's load and the
    // size chosen, to the empty start; a further Ctrl+Z changes nothing.
    int weiter = 0;
    while (m_w->Rueckgaengig->isEnabled() && weiter < 10) {
        zurueck();
        ++weiter;
    }
    QCOMPARE(weiter, 3);
    const QStringList anfang = zustand(*m_w);
    QVERIFY(anfang.contains(QStringLiteral("Begriffe: ")));
    QVERIFY(anfang.contains(QStringLiteral("Größe: 2&0 × 20")));
    zurueck();
    QCOMPARE(zustand(*m_w), anfang);
    for (int i = 0; i < weiter + 2; ++i)
        vor();
    QCOMPARE(zustand(*m_w), raetsel.at(2));
    QVERIFY(!m_w->Wiederherstellen->isEnabled());

    zurueck();
    verstecken();
    QVERIFY(!m_w->Wiederherstellen->isEnabled());
    const QStringList neu = zustand(*m_w);
    vor();
    QCOMPARE(zustand(*m_w), neu);
    zurueck();
    QCOMPARE(zustand(*m_w), raetsel.at(1));
}

// The oldest steps go: ten are kept.
void TstRueckgaengig::hoechstensZehn()
{
    QCOMPARE(Raetseldokument::Schritte, 10);
    erstesRaetsel();
    QList<QStringList> raetsel{zustand(*m_w)};
    for (int i = 0; i < 11; ++i) {
        verstecken();
        raetsel << zustand(*m_w);
    }
    for (int i = 0; i < 10; ++i) {
        QVERIFY(m_w->Rueckgaengig->isEnabled());
        zurueck();
    }
    QCOMPARE(zustand(*m_w), raetsel.at(1));
    QVERIFY(!m_w->Rueckgaengig->isEnabled());
}

// A load that fails or is cancelled replaced nothing, so it leaves no step.
void TstRueckgaengig::abgebrochenesLadenLaesstKeinenSchritt()
{
    erstesRaetsel();
    const QString kaputt = datei("kaputt.wfg");
    {
        QFile f(kaputt);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("ABC\r\n%\r\n");
    }
    m_dialoge->meldungen.clear();
    m_dialoge->antworten = {DialogNein, DialogNein};
    m_dialoge->dateien << kaputt << QString();
    menueTasten(m_w, {Qt::Key_W, Qt::Key_L});
    menueTasten(m_w, {Qt::Key_D, Qt::Key_L});
    QVERIFY(m_dialoge->dateien.isEmpty());
    QCOMPARE(m_dialoge->meldungen.size(), 3); // two questions and the error
    QVERIFY(m_dialoge->meldungen.at(1).text.startsWith(QStringLiteral("Fehler bei Bereichsprüfung.")));
    // The step back is the one the first puzzle's hide left: the list
    // before it was hidden.
    const QStringList erstes = zustand(*m_w);
    zurueck();
    QCOMPARE(m_w->SuchListe->count(), 0);
    QVERIFY(m_w->DatListe->count() > 0);
    QVERIFY(m_w->dokument().loesungswort().leer());
    vor();
    QCOMPARE(zustand(*m_w), erstes);
}

// An example list's puzzle comes back with the size and directions it was
// made in, after the teacher's own list took the teacher's choice back; the
// settings keep the teacher's choice throughout.
void TstRueckgaengig::zurueckZurBeispielliste()
{
    menueTasten(m_w, {Qt::Key_D, Qt::Key_S, Qt::Key_1, Qt::Key_T});
    m_w->DatListe->selectAll();
    verstecken();
    QCOMPARE(m_w->raetsel().Feld.seite(), 10);
    const QStringList beispiel = zustand(*m_w);

    m_dialoge->antworten = {DialogNein};
    m_dialoge->dateien << QStringLiteral(LISTEN "/tiere8.txt");
    menueTasten(m_w, {Qt::Key_D, Qt::Key_L});
    QVERIFY(m_dialoge->dateien.isEmpty());
    QCOMPARE(m_w->raetsel().Feld.seite(), GroessteSeite);
    QVERIFY(m_w->Schwer->isChecked());

    zurueck();
    QCOMPARE(zustand(*m_w), beispiel);
    QVERIFY(m_w->Groessen[1]->isChecked());
    QVERIFY(m_w->Leicht->isChecked());
    const QSettings einstellungen(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Dizevezerudezavud"),
                                  QStringLiteral("Dizevezerudezavud"));
    QVERIFY(!einstellungen.contains(QStringLiteral("Raetsel/Groesse")));
    QVERIFY(!einstellungen.contains(QStringLiteral("Raetsel/Richtungen")));
    vor();
    QCOMPARE(m_w->raetsel().Feld.seite(), GroessteSeite);
    QVERIFY(m_w->Schwer->isChecked());
}

QTEST_MAIN(TstRueckgaengig)
#include "tst_rueckgaengig.moc"
