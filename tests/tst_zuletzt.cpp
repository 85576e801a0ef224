// The files used last: "Zuletzt &verwendet" in "&Datei" (term lists) and in
// "&Wortfang" (puzzles), kept in the settings across a restart, and the
// folder each kind of file dialog opens in.
#include "TWortfang.h"
#include "WortEditor.h"
#include "Bedienung.h"
#include "EigeneEinstellungen.h"
#include "SkriptDialoge.h"
#include "Testdateien.h"

#include "Befehl.h"
#include "Einstellungen.h"
#include "Raetseldatei.h"
#include "TextDatei.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {
void einstellungenLeeren()
{
    QSettings(QSettings::IniFormat, QSettings::UserScope, "Dizevezerudezavud", "Dizevezerudezavud").clear();
}

// The program's real file dialogs, answered as a user does: the folder the
// dialog shows and the name in its name field are noted, then the next name
// of `dateien` is typed there and Enter pressed; an empty name cancels.
class EchteDateidialoge : public SkriptDialoge
{
public:
    struct Anblick
    {
        QString ordner, name;
    };
    QList<Anblick> gesehen;

    bool oeffnen(QWidget *eltern, Dateiwahl &wahl) override { return echt(eltern, wahl, false); }
    bool speichern(QWidget *eltern, Dateiwahl &wahl) override { return echt(eltern, wahl, true); }

private:
    bool echt(QWidget *eltern, Dateiwahl &wahl, bool speichern)
    {
        dateiDialoge.append(wahl);
        const QString name = dateien.isEmpty() ? QString() : dateien.takeFirst();
        Bedienung bedienung({[this, name](QWidget *fenster) {
            auto *dialog = qobject_cast<QFileDialog *>(fenster);
            auto *feld = fenster->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!dialog || !feld)
                return false;
            gesehen.append({dialog->directory().absolutePath(), feld->text()});
            if (name.isEmpty()) {
                QTest::keyClick(feld, Qt::Key_Escape);
                return true;
            }
            feld->setFocus();
            feld->selectAll();
            QTest::keyClicks(feld, name);
            QTest::keyClick(feld, Qt::Key_Return);
            return true;
        }});
        return speichern ? QtDialoge().speichern(eltern, wahl) : QtDialoge().oeffnen(eltern, wahl);
    }
};

QStringList texte(const QMenu *menue)
{
    QStringList t;
    for (QAction *a : menue->actions())
        t << a->text();
    return t;
}

QStringList tipps(const QMenu *menue)
{
    QStringList t;
    for (QAction *a : menue->actions())
        t << a->toolTip();
    return t;
}

// A puzzle of dots with the one term given.
QByteArray raetsel(const QByteArray &begriff)
{
    Gitter feld;
    feld.seiteSetzen(GroessteSeite);
    feld.leeren();
    return RaetselText(feld, {begriff});
}
} // namespace

class TstZuletzt : public QObject
{
    Q_OBJECT
    SkriptDialoge *m_dialoge = nullptr;
    TWortfang *m_w = nullptr;
    QTemporaryDir m_dir;

    // A file in a folder of the temporary folder, the folder made as needed.
    QString datei(const QString &ordner, const QString &name, const QByteArray &inhalt);
    void begriffeLaden(const QString &pfad);
    void raetselLaden(const QString &pfad);
    void neustart();
    void waehlen(Qt::Key menue);

private slots:
    void initTestCase() { eigeneEinstellungen(); }
    void init();
    void cleanup();

    void leer();
    void neuesteZuerstNachNeustart();
    void hoechstensAcht();
    void eintragLaedt_data();
    void eintragLaedt();
    void eintragFragtVorher();
    void dateiFort_data();
    void dateiFort();
    void kaufmannsUnd();
    void ordner();
    void editorListen();
    void namensvorschlag_data();
    void namensvorschlag();
};

void TstZuletzt::init()
{
    einstellungenLeeren();
    m_dialoge = new SkriptDialoge;
    m_w = new TWortfang(*m_dialoge);
}

void TstZuletzt::cleanup()
{
    delete m_w;
    delete m_dialoge;
}

QString TstZuletzt::datei(const QString &ordner, const QString &name, const QByteArray &inhalt)
{
    QDir(m_dir.path()).mkpath(ordner);
    const QString pfad = QDir(m_dir.filePath(ordner)).filePath(name);
    dateiSchreiben(pfad, inhalt);
    return pfad;
}

void TstZuletzt::begriffeLaden(const QString &pfad)
{
    m_dialoge->dateien << pfad;
    m_w->Oeffnen->trigger();
}

void TstZuletzt::raetselLaden(const QString &pfad)
{
    m_dialoge->dateien << pfad;
    m_w->LadenS->trigger();
}

void TstZuletzt::neustart()
{
    delete m_w;
    m_w = new TWortfang(*m_dialoge);
}

// The first entry of "Zuletzt &verwendet" in the menu with the access key,
// chosen by keys.
void TstZuletzt::waehlen(Qt::Key menue)
{
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
    QTest::keyClick(m_w, menue, Qt::AltModifier);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_V);
    QMenu *zuletzt = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(zuletzt == m_w->ZuletztBegriffe || zuletzt == m_w->ZuletztRaetsel);
    if (!zuletzt->activeAction())
        QTest::keyClick(zuletzt, Qt::Key_Down);
    QTest::keyClick(zuletzt, Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void TstZuletzt::leer()
{
    QVERIFY(m_w->ZuletztBegriffe->actions().isEmpty());
    QVERIFY(m_w->ZuletztRaetsel->actions().isEmpty());
    QVERIFY(!m_w->ZuletztBegriffe->menuAction()->isEnabled());
    QVERIFY(!m_w->ZuletztRaetsel->menuAction()->isEnabled());
}

void TstZuletzt::neuesteZuerstNachNeustart()
{
    const QString a = datei("listen", "a.txt", "HAUS\r\n");
    const QString b = datei("listen", "b.txt", "BAUM\r\n");
    const QString p = datei("raetsel", "p.wfg", raetsel("HAUS"));
    begriffeLaden(a);
    begriffeLaden(b);
    raetselLaden(p);
    QVERIFY(m_dialoge->meldungen.isEmpty());

    neustart();
    QCOMPARE(texte(m_w->ZuletztBegriffe), (QStringList{"b.txt", "a.txt"}));
    const QString listen = QDir::toNativeSeparators(m_dir.filePath("listen"));
    QCOMPARE(tipps(m_w->ZuletztBegriffe), (QStringList{listen, listen}));
    QCOMPARE(texte(m_w->ZuletztRaetsel), QStringList{"p.wfg"});
    QCOMPARE(tipps(m_w->ZuletztRaetsel), QStringList{QDir::toNativeSeparators(m_dir.filePath("raetsel"))});
    QVERIFY(m_w->ZuletztBegriffe->menuAction()->isEnabled());

    // A file used again moves to the top, once.
    begriffeLaden(a);
    QCOMPARE(texte(m_w->ZuletztBegriffe), (QStringList{"a.txt", "b.txt"}));
    // A saved puzzle is a puzzle used.
    m_dialoge->dateien << m_dir.filePath("raetsel/neu.wfg");
    m_w->SpeichernS->trigger();
    QCOMPARE(texte(m_w->ZuletztRaetsel), (QStringList{"neu.wfg", "p.wfg"}));
}

void TstZuletzt::hoechstensAcht()
{
    for (int i = 1; i <= 9; ++i)
        begriffeLaden(datei("listen", QStringLiteral("%1.txt").arg(i), "HAUS\r\n"));
    QCOMPARE(texte(m_w->ZuletztBegriffe),
             (QStringList{"9.txt", "8.txt", "7.txt", "6.txt", "5.txt", "4.txt", "3.txt", "2.txt"}));
    neustart();
    QCOMPARE(m_w->ZuletztBegriffe->actions().size(), 8);
}

void TstZuletzt::eintragLaedt_data()
{
    QTest::addColumn<bool>("istRaetsel");
    QTest::newRow("Begriffsliste") << false;
    QTest::newRow("Rätsel") << true;
}

// As if chosen in the open dialog, but without it.
void TstZuletzt::eintragLaedt()
{
    QFETCH(bool, istRaetsel);
    const QString liste = datei("listen", "tiere.txt", "ZEBRA\r\nAFFE\r\n");
    const QString puzzle = datei("raetsel", "tiere.wfg", raetsel("ZEBRA"));
    begriffeLaden(liste);
    raetselLaden(puzzle);
    begriffeLaden(datei("listen", "leer.txt", "\r\n"));
    if (!istRaetsel) // the list is not the newest one: make it so
        begriffeLaden(liste);
    neustart();
    const int dialoge = m_dialoge->dateiDialoge.size();

    waehlen(istRaetsel ? Qt::Key_W : Qt::Key_D);

    QCOMPARE(m_dialoge->dateiDialoge.size(), dialoge);
    QVERIFY(m_dialoge->meldungen.isEmpty());
    QCOMPARE(m_w->DateiLesen.dateiName, istRaetsel ? puzzle : liste);
    if (istRaetsel) {
        QCOMPARE(m_w->SuchListe->item(0), QByteArray("ZEBRA"));
        QCOMPARE(m_w->LabelS->text(), QStringLiteral("Suchbegriffe - 1"));
    } else {
        QCOMPARE(m_w->DatListe->count(), 2);
        QCOMPARE(m_w->LabelB->text(), QStringLiteral("Begriffe - 2"));
    }
}

// The entry is a load like any other: an unsaved puzzle is asked about.
void TstZuletzt::eintragFragtVorher()
{
    const QString liste = datei("listen", "tiere.txt", "ZEBRA\r\nAFFE\r\n");
    begriffeLaden(liste);
    m_w->DatListe->selectAll();
    m_dialoge->antworten = {DialogAlleJa};
    m_w->Verstecken->trigger();
    const Gitter vorher = m_w->raetsel().Feld;
    m_dialoge->meldungen.clear();

    m_dialoge->antworten = {DialogAbbruch};
    waehlen(Qt::Key_D);
    QCOMPARE(m_dialoge->meldungen.size(), 1);
    QCOMPARE(m_dialoge->meldungen.first().text,
             QStringLiteral("Das Rätsel ist noch nicht gespeichert. Vorher speichern?"));
    QVERIFY(m_w->raetsel().Feld == vorher);
    QCOMPARE(m_w->SuchListe->count(), 2);

    m_dialoge->antworten = {DialogNein};
    waehlen(Qt::Key_D);
    QCOMPARE(m_w->SuchListe->count(), 0);
    QCOMPARE(m_w->LabelB->text(), QStringLiteral("Begriffe - 2"));
}

void TstZuletzt::dateiFort_data()
{
    QTest::addColumn<bool>("istRaetsel");
    QTest::newRow("Begriffsliste") << false;
    QTest::newRow("Rätsel") << true;
}

// A file that is gone: the usual message, and it leaves the list.
void TstZuletzt::dateiFort()
{
    QFETCH(bool, istRaetsel);
    const QString endung = istRaetsel ? "wfg" : "txt";
    const QByteArray inhalt = istRaetsel ? raetsel("HAUS") : QByteArray("HAUS\r\n");
    const QString bleibt = datei("d", "bleibt." + endung, inhalt);
    const QString fort = datei("d", "fort." + endung, inhalt);
    for (const QString &pfad : {bleibt, fort})
        istRaetsel ? raetselLaden(pfad) : begriffeLaden(pfad);
    QMenu *menue = istRaetsel ? m_w->ZuletztRaetsel : m_w->ZuletztBegriffe;
    QCOMPARE(texte(menue), (QStringList{"fort." + endung, "bleibt." + endung}));
    QVERIFY(QFile::remove(fort));

    waehlen(istRaetsel ? Qt::Key_W : Qt::Key_D);

    QCOMPARE(m_dialoge->meldungen.size(), 1);
    QCOMPARE(m_dialoge->meldungen.first().titel, anwendungsTitel());
    const QString text = m_dialoge->meldungen.first().text;
    QVERIFY2(text.startsWith("Datei " + fort + " kann nicht geöffnet werden. "), qPrintable(text));
    QCOMPARE(texte(menue), QStringList{"bleibt." + endung});
    neustart();
    menue = istRaetsel ? m_w->ZuletztRaetsel : m_w->ZuletztBegriffe;
    QCOMPARE(texte(menue), QStringList{"bleibt." + endung});
}

// "&" in a name is shown, not taken as an access key.
void TstZuletzt::kaufmannsUnd()
{
    begriffeLaden(datei("Max & Moritz", "Tom & Jerry.txt", "HAUS\r\n"));
    QCOMPARE(texte(m_w->ZuletztBegriffe), QStringList{"Tom && Jerry.txt"});
    QCOMPARE(tipps(m_w->ZuletztBegriffe), QStringList{QDir::toNativeSeparators(m_dir.filePath("Max & Moritz"))});
}

// Term lists and puzzles each have their folder, kept across a restart.
void TstZuletzt::ordner()
{
    const QString listen = m_dir.filePath("listen");
    const QString raetselOrdner = m_dir.filePath("raetsel");
    begriffeLaden(datei("listen", "a.txt", "HAUS\r\n"));
    raetselLaden(datei("raetsel", "p.wfg", raetsel("HAUS")));
    neustart();

    m_w->Oeffnen->trigger(); // cancelled
    QCOMPARE(m_dialoge->dateiDialoge.last().ordner, listen);
    m_w->LadenS->trigger();
    QCOMPARE(m_dialoge->dateiDialoge.last().ordner, raetselOrdner);
    m_w->SpeichernS->trigger();
    QCOMPARE(m_dialoge->dateiDialoge.last().ordner, raetselOrdner);

    // A puzzle saved elsewhere moves the puzzles' folder, not the lists'.
    QDir(m_dir.path()).mkpath("neu");
    m_dialoge->dateien << m_dir.filePath("neu/q.wfg");
    m_w->SpeichernS->trigger();
    m_w->LadenS->trigger();
    QCOMPARE(m_dialoge->dateiDialoge.last().ordner, m_dir.filePath("neu"));
    m_w->Oeffnen->trigger();
    QCOMPARE(m_dialoge->dateiDialoge.last().ordner, listen);
}

// The editor's term lists are term lists too: its dialogs open in their
// folder, and what it loads or saves is offered in "&Datei".
void TstZuletzt::editorListen()
{
    TBegriffEditor editor(*m_dialoge, m_w);
    QDialog info, regeln;
    m_w->fensterSetzen(&editor, &info, &regeln);
    begriffeLaden(datei("listen", "a.txt", "HAUS\r\n"));

    m_dialoge->dateien << datei("andere", "b.txt", "BAUM\r\n");
    editor.Laden->trigger();
    QCOMPARE(m_dialoge->dateiDialoge.last().ordner, m_dir.filePath("listen"));
    QCOMPARE(texte(m_w->ZuletztBegriffe), (QStringList{"b.txt", "a.txt"}));

    editor.Wortschatz->setPlainText(QStringLiteral("zebra"));
    QDir(m_dir.path()).mkpath("neu");
    m_dialoge->dateien << m_dir.filePath("neu/c.txt");
    editor.Speichern->trigger();
    QCOMPARE(m_dialoge->dateiDialoge.last().ordner, m_dir.filePath("andere"));
    QCOMPARE(texte(m_w->ZuletztBegriffe), (QStringList{"c.txt", "b.txt", "a.txt"}));
    m_w->Oeffnen->trigger();
    QCOMPARE(m_dialoge->dateiDialoge.last().ordner, m_dir.filePath("neu"));
    QVERIFY(m_dialoge->meldungen.isEmpty());
}

void TstZuletzt::namensvorschlag_data()
{
    // The dialog, its file's extension, and the command that moves the
    // folder kept for that kind of file somewhere else meanwhile.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("endung");
    QTest::addColumn<QString>("anderer");
    QTest::newRow("Begriffe laden") << "Begriffe laden" << "txt" << "Editor laden";
    QTest::newRow("Rätsel laden") << "Rätsel laden" << "wfg" << "Rätsel speichern";
    QTest::newRow("Rätsel speichern") << "Rätsel speichern" << "wfg" << "Rätsel laden";
    QTest::newRow("Editor laden") << "Editor laden" << "txt" << "Begriffe laden";
    QTest::newRow("Editor speichern") << "Editor speichern" << "txt" << "Begriffe laden";
}

// Each file dialog proposes the name last chosen in it, in that name's
// folder, for the rest of the run, wherever another dialog has moved the
// kept folder meanwhile. The kept folder is where a dialog starts only while
// nothing was chosen in it in this run.
void TstZuletzt::namensvorschlag()
{
    QFETCH(QString, dialog);
    QFETCH(QString, endung);
    QFETCH(QString, anderer);
    const QByteArray inhalt = endung == "wfg" ? raetsel("HAUS") : QByteArray("HAUS\r\n");
    // A folder of the row's own, its name typed as ASCII.
    const QString zeile = QString::fromUtf8(QTest::currentDataTag()).replace("ä", "ae");
    // The folder a run before this one kept for both kinds of file.
    const QString frueher = QFileInfo(datei(zeile + "/frueher", "alt." + endung, inhalt)).absolutePath();
    {
        Einstellungen vorher;
        vorher.setzen("Ordner/Begriffslisten", frueher);
        vorher.setzen("Ordner/Raetsel", frueher);
    }
    // A load finds the file, a save makes it.
    auto ziel = [&](const QString &befehl, const QString &ordner, const QString &name) {
        return befehl.endsWith("laden") ? datei(ordner, name, inhalt)
                                        : (QDir(m_dir.path()).mkpath(ordner), m_dir.filePath(ordner + "/" + name));
    };
    const QString erst = ziel(dialog, zeile + "/erst", "x." + endung);
    const QString zweit = ziel(anderer, zeile + "/zweit", "y." + endung);

    EchteDateidialoge echte;
    delete m_w;
    m_w = new TWortfang(echte);
    TBegriffEditor editor(echte, m_w);
    QDialog info, regeln;
    m_w->fensterSetzen(&editor, &info, &regeln);
    if (dialog == "Editor speichern")
        editor.Wortschatz->setPlainText(QStringLiteral("zebra"));
    // A command of the main window by its keys; the editor's by its entry.
    auto befehl = [&](const QString &name) {
        if (name == "Editor laden")
            return editor.Laden->trigger();
        if (name == "Editor speichern")
            return editor.Speichern->trigger();
        m_w->show();
        m_w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_w));
        const QMap<QString, QList<Qt::Key>> tasten = {{"Begriffe laden", {Qt::Key_D, Qt::Key_L}},
                                                      {"Rätsel laden", {Qt::Key_W, Qt::Key_L}},
                                                      {"Rätsel speichern", {Qt::Key_W, Qt::Key_S}}};
        menueTasten(m_w, tasten.value(name));
    };

    echte.dateien << QString(); // looked at, cancelled
    befehl(dialog);
    QCOMPARE(echte.gesehen.size(), 1);
    QCOMPARE(echte.gesehen.last().ordner, frueher);
    QCOMPARE(echte.gesehen.last().name, QString());

    echte.dateien << erst;
    befehl(dialog);
    QTRY_COMPARE(echte.gesehen.size(), 2);
    QVERIFY(QFileInfo::exists(erst));
    echte.dateien << zweit;
    befehl(anderer);
    QCOMPARE(echte.gesehen.size(), 3);

    echte.dateien << QString();
    befehl(dialog);
    QCOMPARE(echte.gesehen.size(), 4);
    QCOMPARE(echte.gesehen.last().ordner, QFileInfo(erst).absolutePath());
    QCOMPARE(echte.gesehen.last().name, "x." + endung);
    QVERIFY(echte.meldungen.isEmpty());
}

QTEST_MAIN(TstZuletzt)
#include "tst_zuletzt.moc"
