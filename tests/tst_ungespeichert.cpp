// Nothing made is thrown away without a question: an unsaved puzzle before
// the window closes, a load or a size change; an unsaved term list in the
// editor before its load and before the program ends; and a save over an
// existing file.
#include "TWortfang.h"
#include "WortEditor.h"
#include "Bedienung.h"
#include "EigeneEinstellungen.h"
#include "SkriptDialoge.h"
#include "Testdateien.h"

#include "Befehl.h"
#include "Oberflaeche.h"
#include "Raetseldatei.h"
#include "TextDatei.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {
// Compared word for word with the box the program shows, so a change of the wording there has to
// be made here too.
const QString RaetselFrage = QStringLiteral("Das Rätsel ist noch nicht gespeichert. Vorher speichern?");
const QString ListenFrage = QStringLiteral("Die Begriffsliste ist noch nicht gespeichert. Vorher speichern?");

void einstellungenLeeren()
{
    // Settings left by one test must not reach the next, so init() empties them before it builds
    // the window. The format, scope and both names together choose the store that is cleared.
    QSettings(QSettings::IniFormat, QSettings::UserScope, "Dizevezerudezavud", "Dizevezerudezavud").clear();
}

// Scripted dialogs, except that message boxes and save dialogs become the
// program's real ones once asked to.
class TeilsEchteDialoge : public SkriptDialoge
{
public:
    // Both switches start as false, and init() makes a new object for each test and each data row,
    // so a test that turns one on does not affect the next.
    bool echteMeldungen = false;
    bool echteSpeicherwahl = false;

    int meldung(QWidget *eltern, Meldungstyp typ, const QString &text, Knoepfe knoepfe) override
    {
        if (!echteMeldungen)
            return SkriptDialoge::meldung(eltern, typ, text, knoepfe);
        // The base class is bypassed on this path, so the box is noted here for the checks on
        // `meldungen`. That happens before the call, because the real box holds up the caller
        // until it is answered.
        meldungen.append({meldungsTitel(typ), typ, text, knoepfe});
        return QtDialoge().meldung(eltern, typ, text, knoepfe);
    }
    bool speichern(QWidget *eltern, Dateiwahl &wahl) override
    {
        if (!echteSpeicherwahl)
            return SkriptDialoge::speichern(eltern, wahl);
        // The choice is noted as the program passed it in, before the real dialog gets it by
        // reference.
        dateiDialoge.append(wahl);
        return QtDialoge().speichern(eltern, wahl);
    }
};

// What a command may change: grid, lists, labels, the size ticked.
struct Zustand
{
    QString feld;
    QStringList such, dat;
    QString labelS, labelB;
    int seite;
    // Fields are compared one by one. A field added to the struct has to be added here as well, or
    // a change in it would go unnoticed by the checks that a stopped command left everything
    // alone.
    bool operator==(const Zustand &z) const
    {
        return feld == z.feld && such == z.such && dat == z.dat && labelS == z.labelS && labelB == z.labelB
               && seite == z.seite;
    }
};

Zustand zustand(const TWortfang &w)
{
    Zustand z;
    const Gitter &feld = w.raetsel().Feld;
    // The cells are strung together without separators. A grid of side 8 gives 64 characters, so
    // grids of different sides already differ in the length of the string.
    for (int i = 0; i < feld.seite() * feld.seite(); ++i)
        z.feld += feld.zellen[size_t(i)];
    for (int i = 0; i < w.SuchListe->count(); ++i)
        z.such << w.SuchListe->item(i);
    for (int i = 0; i < w.DatListe->count(); ++i)
        z.dat << w.DatListe->item(i);
    z.labelS = w.LabelS->text();
    z.labelB = w.LabelB->text();
    // Stays 0 when no size is ticked. `Groessen` and `Feldseiten` are read with the same index, so
    // their entries must keep the same order.
    z.seite = 0;
    for (int i = 0; i < w.Groessen.size(); ++i)
        if (w.Groessen[i]->isChecked())
            z.seite = Feldseiten[size_t(i)];
    return z;
}

// The bytes "&Speichern" writes for the puzzle.
QByteArray raetselBytes(const Gitter &feld, const Suchwoerter &begriffe)
{
    // The expected bytes come from the program's own writer. The tests therefore check that the
    // right puzzle reached the file, not the file format as such.
    return RaetselText(feld, begriffe);
}

// The buttons of a message box from left to right.
QStringList knopfTexte(QWidget *box)
{
    QList<QPushButton *> knoepfe = box->findChildren<QPushButton *>();
    // findChildren() follows the object tree, not the screen, so the buttons are sorted by their x
    // position. That needs a box that is already laid out, which is why the callers ask while it
    // is open.
    std::sort(knoepfe.begin(), knoepfe.end(), [](QPushButton *a, QPushButton *b) { return a->x() < b->x(); });
    QStringList texte;
    for (QPushButton *k : knoepfe)
        texte << k->text();
    return texte;
}
} // namespace

// Qt Test runs init() and cleanup() around each test function and, where there is a _data
// function, around each of its rows. The window, dialogs and generator are thus new every time,
// while the temporary folder is shared by all tests.
class TstUngespeichert : public QObject
{
    Q_OBJECT
    TeilsEchteDialoge *m_dialoge = nullptr;
    Zufallsgenerator *m_zufall = nullptr;
    TWortfang *m_w = nullptr;
    QTemporaryDir m_dir;

    QString datei(const QString &name) const { return m_dir.filePath(name); }
    void raetselMachen();
    void zeigen();
    void befehlGeben(const QString &befehl);

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void frageVorBefehl_data();
    void frageVorBefehl();
    void keineFrage_data();
    void keineFrage();
    void speichernScheitert();
    void echteFrage_data();
    void echteFrage();
    void editorBeimEnde_data();
    void editorBeimEnde();
    void beideFragen();
    void ueberschreiben_data();
    void ueberschreiben();
    void druckInDatei_data();
    void druckInDatei();
};

void TstUngespeichert::initTestCase()
{
    eigeneEinstellungen();
    // Qt's own questions in German, as in the program.
    oberflaecheEinrichten(*qApp);
}

void TstUngespeichert::init()
{
    einstellungenLeeren();
    m_dialoge = new TeilsEchteDialoge;
    // The fixed seed gives the generator the same starting point in every test, so the puzzles do
    // not change from run to run.
    m_zufall = new Zufallsgenerator(20261216);
    m_w = new TWortfang(*m_dialoge, m_zufall);
}

void TstUngespeichert::cleanup()
{
    // The window goes first, because it was built with the generator and the dialogs and could
    // still use them while it is destroyed.
    delete m_w;
    delete m_zufall;
    delete m_dialoge;
}

// Leaves the window with an unsaved puzzle of three terms. It goes through the program's own
// actions, loading a list, selecting it and hiding it, so that the window itself comes to regard
// the puzzle as unsaved.
void TstUngespeichert::raetselMachen()
{
    dateiSchreiben(datei("begriffe.txt"), "HAUS\r\nBAUM\r\nTISCH\r\n");
    m_dialoge->dateien << datei("begriffe.txt");
    m_w->Oeffnen->trigger();
    m_w->DatListe->selectAll();
    m_dialoge->antworten = {DialogAlleJa};
    m_w->Verstecken->trigger();
    QCOMPARE(m_w->SuchListe->count(), 3);
    // The boxes and dialogs of the preparation are dropped, so the tests can count from zero, and
    // no unused answer is left over for a later question.
    m_dialoge->meldungen.clear();
    m_dialoge->dateiDialoge.clear();
    m_dialoge->antworten.clear();
}

// Key presses for menus need the active window, so this waits until the platform has really
// activated it.
void TstUngespeichert::zeigen()
{
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
}

// Each command as a user gives it: the desktop's close (Alt+F4, the close
// box) reaches the window as the platform's close request, the menu entries
// by their access keys.
void TstUngespeichert::befehlGeben(const QString &befehl)
{
    // Showing comes first for two reasons: windowHandle() is null until the native window exists,
    // and a window found hidden afterwards must then have been closed by the command.
    zeigen();
    if (befehl == "Alt+F4")
        m_w->windowHandle()->close();
    else if (befehl == "Beenden")
        menueTasten(m_w, {Qt::Key_D, Qt::Key_B});
    else if (befehl == "Laden")
        menueTasten(m_w, {Qt::Key_W, Qt::Key_L});
    else if (befehl == "Begriffe laden")
        menueTasten(m_w, {Qt::Key_D, Qt::Key_L});
    else if (befehl == "Größe")
        menueTasten(m_w, {Qt::Key_R, Qt::Key_G, Qt::Key_8});
    else
        QFAIL(qPrintable(befehl));
}

void TstUngespeichert::frageVorBefehl_data()
{
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QString>("gespeichertAls"); // the save dialog's answer after Ja
    QTest::addColumn<bool>("weiter");
    // Five commands with four answers each make 20 rows. The names contain umlauts, so they are
    // read as UTF-8 when turned into a QString.
    for (const char *befehl : {"Alt+F4", "Beenden", "Laden", "Begriffe laden", "Größe"}) {
        const QString b = QString::fromUtf8(befehl);
        QTest::addRow("%s, Abbrechen", befehl) << b << int(DialogAbbruch) << QString() << false;
        QTest::addRow("%s, Nein", befehl) << b << int(DialogNein) << QString() << true;
        QTest::addRow("%s, Ja", befehl) << b << int(DialogJa) << QStringLiteral("sicher.wfg") << true;
        // An empty name makes the scripted save dialog count as cancelled. Ja without a finished
        // save must then stop the command just as Abbrechen does.
        QTest::addRow("%s, Ja, Speichern abgebrochen", befehl) << b << int(DialogJa) << QString() << false;
    }
}

void TstUngespeichert::frageVorBefehl()
{
    QFETCH(QString, befehl);
    QFETCH(int, antwort);
    QFETCH(QString, gespeichertAls);
    QFETCH(bool, weiter);
    raetselMachen();
    // State, grid and terms are copied before the command, because a size change or a load may
    // replace them, and the saved file has to match the old puzzle.
    const Zustand vorher = zustand(*m_w);
    const Gitter raetsel = m_w->raetsel().Feld;
    const Suchwoerter begriffe = m_w->SuchListe->eintraege().eintraege();
    m_dialoge->antworten = {antwort};
    m_dialoge->dateien = {gespeichertAls.isEmpty() ? QString() : datei(gespeichertAls)};
    // In the row "Ja, Speichern abgebrochen" the empty name answers the save dialog. A load that
    // went on regardless would find this list next and change the state compared below.
    if (!weiter)
        m_dialoge->dateien << datei("begriffe.txt"); // a load must not get it

    befehlGeben(befehl);

    QCOMPARE(m_dialoge->meldungen.size(), 1);
    const Gezeigt frage = m_dialoge->meldungen.first();
    QCOMPARE(frage.text, RaetselFrage);
    QCOMPARE(frage.titel, anwendungsTitel());
    QCOMPARE(frage.knoepfe, Knopf::Ja | Knopf::Nein | Knopf::Abbrechen);
    const bool laedt = weiter && (befehl == "Laden" || befehl == "Begriffe laden");
    // One dialog for a save and one for a load. "Laden, Ja" gives 1 + 1 = 2, "Laden, Nein" 0 + 1 =
    // 1, "Alt+F4, Ja" 1 + 0 = 1, and "Laden, Abbrechen" none.
    QCOMPARE(m_dialoge->dateiDialoge.size(), (antwort == DialogJa ? 1 : 0) + (laedt ? 1 : 0));
    if (antwort == DialogJa) {
        QCOMPARE(m_dialoge->dateiDialoge.first().filter, QStringLiteral("Wortfangdateien (*.wfg) |*.wfg"));
        QVERIFY(m_dialoge->dateiDialoge.first().ueberschreibenFragen);
    }
    if (!gespeichertAls.isEmpty()) {
        QVERIFY(QFile::exists(datei(gespeichertAls)));
        // Uses the copies taken before the command: after "Größe, Ja" the window already holds a
        // grid of side 8, but the file must contain the puzzle from before.
        QCOMPARE(dateiBytes(datei(gespeichertAls)), raetselBytes(raetsel, begriffe));
    }

    if (!weiter) {
        QVERIFY(m_w->isVisible());
        QVERIFY(zustand(*m_w) == vorher);
        return;
    }
    if (befehl == "Alt+F4" || befehl == "Beenden") {
        QVERIFY(!m_w->isVisible());
    } else if (befehl == "Größe") {
        QCOMPARE(m_w->raetsel().Feld.seite(), 8);
        QCOMPARE(zustand(*m_w).seite, 8);
    } else {
        // The load dialog is the last one opened, after a possible save dialog. Its default
        // extension tells whether puzzles or term lists were asked for; no name is left for it, so
        // nothing is loaded.
        QCOMPARE(m_dialoge->dateiDialoge.last().standardEndung,
                 befehl == "Laden" ? QStringLiteral("wfg") : QStringLiteral("txt"));
        QVERIFY(m_w->isVisible());
    }
}

// The requests for a new puzzle ask nothing, nor does a puzzle that is saved
// or loaded, nor a grid without a puzzle.
void TstUngespeichert::keineFrage_data()
{
    // `vorher` names how the unsaved puzzle is dealt with before the command. When it is empty, no
    // puzzle is made at all.
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("befehl");
    QTest::newRow("nach dem Start") << "" << "Alt+F4";
    QTest::newRow("gespeichert, Alt+F4") << "Speichern" << "Alt+F4";
    QTest::newRow("gespeichert, Laden") << "Speichern" << "Laden";
    QTest::newRow("geladen, Größe") << "Rätsel laden" << "Größe";
    QTest::newRow("neuer Versuch, Begriffe laden") << "neuer Versuch" << "Begriffe laden";
    QTest::newRow("Begriffe geladen, Beenden") << "Begriffe laden" << "Beenden";
    QTest::newRow("Größe geändert, Alt+F4") << "Größe" << "Alt+F4";
    // A hide that placed nothing leaves filler letters alone: no work.
    QTest::newRow("nichts versteckt, Alt+F4") << "nichts versteckt" << "Alt+F4";
    QTest::newRow("nichts versteckt, Laden") << "nichts versteckt" << "Laden";
    QTest::newRow("nichts versteckt, Begriffe laden") << "nichts versteckt" << "Begriffe laden";
}

void TstUngespeichert::keineFrage()
{
    QFETCH(QString, vorher);
    QFETCH(QString, befehl);
    if (!vorher.isEmpty()) {
        raetselMachen();
        // "&Verstecken" over an unsaved puzzle asks nothing: the one box is
        // its summary.
        m_dialoge->antworten = {DialogAlleJa};
        m_w->Verstecken->trigger();
        // raetselMachen() has cleared its own boxes, so both counted here belong to this second
        // hide, and the summary is the last of them.
        QCOMPARE(m_dialoge->meldungen.size(), 2);
        QCOMPARE(m_dialoge->meldungen.last().typ, Meldungstyp::Information);
        m_dialoge->meldungen.clear();
        if (vorher == "Speichern") {
            m_dialoge->dateien << datei("fertig.wfg");
            m_w->SpeichernS->trigger();
        } else if (vorher == "Rätsel laden") {
            m_dialoge->dateien << datei("fertig.wfg");
            m_w->SpeichernS->trigger();
            m_dialoge->antworten = {DialogAlleJa};
            m_w->Verstecken->trigger(); // unsaved again
            m_dialoge->meldungen.clear();
            // The second hide made the puzzle unsaved again, so this load asks first. Nein lets it
            // go on, and the loaded puzzle then counts as saved.
            m_dialoge->antworten = {DialogNein};
            m_dialoge->dateien << datei("fertig.wfg");
            m_w->LadenS->trigger();
            QCOMPARE(m_dialoge->meldungen.size(), 1); // the question before this load
            m_dialoge->meldungen.clear();
        } else if (vorher == "neuer Versuch") {
            m_w->Neu->trigger();
        } else if (vorher == "Begriffe laden") {
            m_dialoge->antworten = {DialogNein};
            m_dialoge->dateien << datei("begriffe.txt");
            m_w->Oeffnen->trigger();
            QCOMPARE(m_dialoge->meldungen.size(), 1);
            m_dialoge->meldungen.clear();
        } else if (vorher == "Größe") {
            m_dialoge->antworten = {DialogNein};
            befehlGeben("Größe");
            QCOMPARE(m_dialoge->meldungen.size(), 1);
            m_dialoge->meldungen.clear();
        } else if (vorher == "nichts versteckt") {
            zeigen();
            m_w->DatListe->clearSelection();
            QTest::keyClick(m_w, Qt::Key_V, Qt::AltModifier);
            QCOMPARE(m_dialoge->meldungen.size(), 1); // the summary alone
            QVERIFY(m_dialoge->meldungen.first().text.startsWith(QStringLiteral("von 3 Begriffen wurden 0 eingefügt!")));
            // A dot stands for an empty cell. Finding none shows that the grid was filled up
            // although no term was placed, so letters in the grid alone must not bring up the
            // question.
            for (int c = 0; c < m_w->raetsel().Feld.seite(); ++c)
                for (int r = 0; r < m_w->raetsel().Feld.seite(); ++r)
                    QVERIFY(m_w->raetsel().Feld(c, r) != '.');
            m_dialoge->meldungen.clear();
        }
    }
    m_dialoge->antworten = {DialogAbbruch}; // would stop the command if asked
    befehlGeben(befehl);
    QCOMPARE(m_dialoge->meldungen.size(), 0);
    if (befehl == "Alt+F4" || befehl == "Beenden")
        QVERIFY(!m_w->isVisible());
}

// A save that fails stops the command after its error box.
void TstUngespeichert::speichernScheitert()
{
    raetselMachen();
    m_dialoge->antworten = {DialogJa};
    // The folder "fehlt" is never made in the temporary folder, so the file cannot be created. Two
    // boxes follow: the question and then the error.
    m_dialoge->dateien = {datei("fehlt/raetsel.wfg")};
    befehlGeben("Alt+F4");
    QCOMPARE(m_dialoge->meldungen.size(), 2);
    QCOMPARE(m_dialoge->meldungen.last().titel, anwendungsTitel());
    QVERIFY2(m_dialoge->meldungen.last().text.contains(QStringLiteral("kann nicht erstellt werden")),
             qPrintable(m_dialoge->meldungen.last().text));
    QVERIFY(m_w->isVisible());

    // Still unsaved: the next close asks again.
    m_dialoge->meldungen.clear();
    // Nein closes the window without another attempt to save. The single box shows that the failed
    // save had not marked the puzzle as saved.
    m_dialoge->antworten = {DialogNein};
    befehlGeben("Alt+F4");
    QCOMPARE(m_dialoge->meldungen.size(), 1);
    QVERIFY(!m_w->isVisible());
}

// The real question, answered the way a user answers it.
void TstUngespeichert::echteFrage_data()
{
    QTest::addColumn<QString>("handlung");
    QTest::addColumn<bool>("offen");
    QTest::newRow("Escape") << "Escape" << true;
    QTest::newRow("Klick auf Abbrechen") << "Abbrechen" << true;
    QTest::newRow("Schließfeld") << "Schließfeld" << true;
    QTest::newRow("Alt+N") << "Alt+N" << false;
    // Return goes to the box and not to a certain button, so it presses the default one, Ja. The
    // save dialog is still scripted and has no name to give, so it counts as cancelled and the
    // window stays open.
    QTest::newRow("Enter, Speichern abgebrochen") << "Enter" << true;
}

void TstUngespeichert::echteFrage()
{
    QFETCH(QString, handlung);
    QFETCH(bool, offen);
    raetselMachen();
    m_dialoge->echteMeldungen = true;
    QString titel, text;
    QStringList knoepfe;
    // The steps must be set up before the command, since the real box blocks inside befehlGeben()
    // until something answers it. What they saw is written into the locals above, which are
    // declared first and so outlive `bedienung`.
    Bedienung bedienung({[&](QWidget *box) {
        titel = box->windowTitle();
        if (auto *l = box->findChild<QLabel *>(QStringLiteral("meldungstext")))
            text = l->text();
        knoepfe = knopfTexte(box);
        box->activateWindow();
        if (!QTest::qWaitForWindowActive(box))
            return false;
        if (handlung == "Escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else if (handlung == "Abbrechen")
            QTest::mouseClick(qobject_cast<Meldungsbox *>(box)->knopf(Knopf::Abbrechen), Qt::LeftButton);
        else if (handlung == "Schließfeld")
            box->windowHandle()->close();
        else if (handlung == "Alt+N")
            QTest::keyClick(box, Qt::Key_N, Qt::AltModifier);
        else
            QTest::keyClick(box, Qt::Key_Return);
        return true;
    }});

    befehlGeben("Alt+F4");

    QVERIFY(bedienung.fertig());
    QCOMPARE(titel, anwendungsTitel());
    QCOMPARE(text, RaetselFrage);
    // The texts keep their "&" marks. The one before the N is what lets Alt+N press Nein in the
    // row of that name.
    QCOMPARE(knoepfe, (QStringList{"&Ja", "&Nein", "Abbrechen"}));
    QCOMPARE(m_w->isVisible(), offen);
    QCOMPARE(m_dialoge->dateiDialoge.size(), handlung == "Enter" ? 1 : 0);
}

// The editor keeps its text for the run when its window closes; at the end
// of the program an unsaved list is asked about.
void TstUngespeichert::editorBeimEnde_data()
{
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QString>("gespeichertAls");
    QTest::addColumn<bool>("offen");
    QTest::newRow("Abbrechen") << int(DialogAbbruch) << QString() << true;
    QTest::newRow("Nein") << int(DialogNein) << QString() << false;
    QTest::newRow("Ja") << int(DialogJa) << QStringLiteral("liste.txt") << false;
    QTest::newRow("Ja, Speichern abgebrochen") << int(DialogJa) << QString() << true;
}

void TstUngespeichert::editorBeimEnde()
{
    QFETCH(int, antwort);
    QFETCH(QString, gespeichertAls);
    QFETCH(bool, offen);
    TBegriffEditor editor(*m_dialoge, m_w);
    QDialog info, regeln;
    m_w->fensterSetzen(&editor, &info, &regeln);
    zeigen();
    // Plays the user while the editor runs as a modal dialog: the word is typed by keys, and the
    // window is then closed through the platform's close request.
    m_dialoge->beiModal = [&](QDialog &d) {
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QTest::keyClicks(editor.Wortschatz, QStringLiteral("zebra"));
        d.windowHandle()->close();
        QVERIFY(!d.isVisible());
    };
    m_w->Editor->trigger();
    QVERIFY(m_dialoge->meldungen.isEmpty()); // closing the editor asks nothing
    QCOMPARE(editor.Wortschatz->toPlainText(), QStringLiteral("zebra"));

    m_dialoge->antworten = {antwort};
    m_dialoge->dateien = {gespeichertAls.isEmpty() ? QString() : datei(gespeichertAls)};
    befehlGeben("Alt+F4");

    // No puzzle was made in this test, so the list's question is the only one.
    QCOMPARE(m_dialoge->meldungen.size(), 1);
    QCOMPARE(m_dialoge->meldungen.first().text, ListenFrage);
    QCOMPARE(m_dialoge->meldungen.first().titel, anwendungsTitel());
    QCOMPARE(m_dialoge->meldungen.first().knoepfe, Knopf::Ja | Knopf::Nein | Knopf::Abbrechen);
    QCOMPARE(m_w->isVisible(), offen);
    // The word was typed in small letters; the file holds it in capitals, ended by CR and LF.
    if (!gespeichertAls.isEmpty())
        QCOMPARE(dateiBytes(datei(gespeichertAls)), QByteArray("ZEBRA\r\n"));
}

// Both unsaved: the puzzle is asked about first; Abbrechen at either stops.
void TstUngespeichert::beideFragen()
{
    TBegriffEditor editor(*m_dialoge, m_w);
    QDialog info, regeln;
    m_w->fensterSetzen(&editor, &info, &regeln);
    editor.Wortschatz->setPlainText(QStringLiteral("zebra"));
    raetselMachen();

    // The answers are given in the order of the questions: Nein lets the puzzle go, and Abbrechen
    // at the list then stops the close.
    m_dialoge->antworten = {DialogNein, DialogAbbruch};
    befehlGeben("Alt+F4");
    QCOMPARE(m_dialoge->meldungen.size(), 2);
    QCOMPARE(m_dialoge->meldungen[0].text, RaetselFrage);
    QCOMPARE(m_dialoge->meldungen[1].text, ListenFrage);
    QVERIFY(m_w->isVisible());

    m_dialoge->meldungen.clear();
    // The puzzle is asked about again although it was answered with Nein before. That answer holds
    // for one attempt only and does not mark the puzzle as saved.
    m_dialoge->antworten = {DialogNein, DialogNein};
    befehlGeben("Beenden");
    QCOMPARE(m_dialoge->meldungen.size(), 2);
    QVERIFY(!m_w->isVisible());
}

// The real save dialog over an existing file: Qt's question, and "&Nein"
// keeps the old file byte for byte.
void TstUngespeichert::ueberschreiben_data()
{
    QTest::addColumn<bool>("ersetzen");
    QTest::newRow("Nein") << false;
    QTest::newRow("Ja") << true;
}

void TstUngespeichert::ueberschreiben()
{
    QFETCH(bool, ersetzen);
    raetselMachen();
    const QString pfad = datei("alt.wfg");
    // The length is given because the data contains a zero byte, at which a plain string would
    // end: 12 letters and blank, CR and LF, then two more bytes make 16.
    const QByteArray alt("alter Inhalt\r\n\x00\xFF", 16);
    dateiSchreiben(pfad, alt);
    m_dialoge->echteSpeicherwahl = true;
    QString frage;
    QStringList knoepfe;
    // A step returns false when the window it is shown is not the one it waits for, and true once
    // it has acted. The third step has work only after Nein.
    Bedienung bedienung({
        [&](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            if (!dialog)
                return false;
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!name)
                return false;
            name->clear();
            // The full path is typed, so it does not matter which folder the dialog opened in.
            QTest::keyClicks(name, pfad);
            QTest::keyClick(name, Qt::Key_Return);
            return true;
        },
        [&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box)
                return false;
            frage = box->text();
            knoepfe = knopfTexte(box);
            // The button is found by its standard role and not by its text, which is translated.
            QTest::mouseClick(box->button(ersetzen ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
            return true;
        },
        [&](QWidget *w) {
            // After "&Nein" the save dialog is still open: the user gives up.
            if (!qobject_cast<QFileDialog *>(w))
                return false;
            QTest::keyClick(w, Qt::Key_Escape);
            return true;
        },
    });
    if (ersetzen)
        m_dialoge->antworten = {DialogNein}; // the close at the end
    m_w->SpeichernS->trigger();

    QVERIFY2(frage.contains(QStringLiteral("alt.wfg")) && frage.contains(QStringLiteral("existiert bereits")),
             qPrintable(frage));
    QVERIFY2(knoepfe.contains(QStringLiteral("&Nein")), qPrintable(knoepfe.join(',')));
    if (ersetzen) {
        // Read after the save, which leaves the grid and the terms in the window as they were, so
        // the file can be compared with them directly.
        QCOMPARE(dateiBytes(pfad), raetselBytes(m_w->raetsel().Feld, m_w->SuchListe->eintraege().eintraege()));
        // Saved: the window closes without a question.
        befehlGeben("Alt+F4");
        QVERIFY(!m_w->isVisible());
        QVERIFY(m_dialoge->meldungen.isEmpty());
    } else {
        QTRY_VERIFY(bedienung.fertig());
        // The old content, with its zero byte, must still be there unchanged after Nein.
        QCOMPARE(dateiBytes(pfad), alt);
        // Not saved: the window still asks.
        m_dialoge->echteSpeicherwahl = false;
        m_dialoge->antworten = {DialogAbbruch};
        befehlGeben("Alt+F4");
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QVERIFY(m_w->isVisible());
    }
}

// Printing to a file that exists: Qt's print dialog asks too.
void TstUngespeichert::druckInDatei_data() { ueberschreiben_data(); }

void TstUngespeichert::druckInDatei()
{
#ifdef Q_OS_WIN
    // Windows' print dialog serves real printers only ("Cannot be used on
    // non-native printers"); printing into a PDF file is Qt's own dialog.
    QSKIP("Qt's own print dialog, which prints into files, is not the one on Windows");
#endif
    QFETCH(bool, ersetzen);
    const QString pfad = datei("blatt.pdf");
    const QByteArray alt("altes Blatt");
    dateiSchreiben(pfad, alt);
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pfad);
    QString frage;
    Bedienung bedienung({
        [&](QWidget *w) {
            auto *dialog = qobject_cast<QPrintDialog *>(w);
            // A window that is no print dialog gives a null pointer here, and the next test then
            // returns false instead of using it.
            auto *knoepfe = dialog ? dialog->findChild<QDialogButtonBox *>() : nullptr;
            if (!knoepfe || !knoepfe->button(QDialogButtonBox::Ok))
                return false;
            QTest::mouseClick(knoepfe->button(QDialogButtonBox::Ok), Qt::LeftButton);
            return true;
        },
        [&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box)
                return false;
            frage = box->text();
            QTest::mouseClick(box->button(ersetzen ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
            return true;
        },
        [&](QWidget *w) {
            if (!qobject_cast<QPrintDialog *>(w))
                return false;
            QTest::keyClick(w, Qt::Key_Escape);
            return true;
        },
    });
    // Only the dialog is run. Nothing is painted on the printer afterwards, so the old content
    // must remain even after Ja.
    const bool gedruckt = QtDialoge().drucken(nullptr, drucker);
    QVERIFY2(frage.contains(QStringLiteral("blatt.pdf")) && frage.contains(QStringLiteral("existiert bereits")),
             qPrintable(frage));
    QCOMPARE(gedruckt, ersetzen);
    // With Ja the print dialog closes at once and the third step is never used, so fertig() is
    // false. With Nein the dialog stays open, Escape is pressed as the third step, and fertig() is
    // true.
    QCOMPARE(bedienung.fertig(), !ersetzen); // after Ja nothing is left to give up
    QCOMPARE(dateiBytes(pfad), alt);          // the dialog itself writes nothing
}

QTEST_MAIN(TstUngespeichert)
#include "tst_ungespeichert.moc"
