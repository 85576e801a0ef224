// The files used last: "Zuletzt &verwendet" in "&Datei" (term lists) and in
// "&Wortfang" (puzzles), kept in the settings across a restart, and the
// folder each kind of file dialog opens in.
#include "TWortfang.h"
#include "WortEditor.h"
#include "EigeneEinstellungen.h"
#include "SkriptDialoge.h"
#include "Testdateien.h"

#include "Befehl.h"
#include "Raetseldatei.h"
#include "TextDatei.h"

#include <QDir>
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
    feld.seiteSetzen(FeldSeite);
    feld.leeren();
    return TextAusZeilen(RaetselZeilen(feld, {begriff}));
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
    begriffeLaden(datei("listen", "leer.txt", ""));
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

QTEST_MAIN(TstZuletzt)
#include "tst_zuletzt.moc"
