// Files a user can choose that are huge, random, unreadable or vanish, and
// file systems that are full or read-only: the main window and the editor
// load them or say why not with one of the program's messages, keep the state
// each command promises, and go on working afterwards.
#include "Bedienung.h"
#include "BoeseDateien.h"
#include "TWortfang.h"
#include "EigeneEinstellungen.h"
#include "SkriptDialoge.h"
#include "WortEditor.h"

#include "Arbeitsblatt.h"
#include "Befehl.h"
#include "Drucken.h"
#include "Begriffsliste.h"
#include "Cp1252.h"
#include "Fehler.h"
#include "Lesewege.h"
#include "Raetseldatei.h"
#include "../bench/Spitzenspeicher.h"

#include <QFileInfo>
#include <QPrinter>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <optional>

using namespace BoeseDateien;

namespace {

// Scripted dialogs that can remove the chosen file right after the dialog
// closed, before the command reads it.
const QString ListenFrage = QStringLiteral("Die Begriffsliste ist noch nicht gespeichert. Vorher speichern?");

class Dialogskript : public SkriptDialoge
{
public:
    bool entfernen = false;
    bool oeffnen(QWidget *fenster, Dateiwahl &wahl) override
    {
        const bool gewaehlt = SkriptDialoge::oeffnen(fenster, wahl);
        if (gewaehlt && entfernen)
            QFile::remove(wahl.dateiName);
        return gewaehlt;
    }
};

// The items as the Windows-1252 bytes the files hold them in.
QList<QByteArray> eintraege(const SortierteListe &liste)
{
    QList<QByteArray> bytes;
    for (const QString &eintrag : liste.eintraege())
        bytes.append(nachCp1252(eintrag));
    return bytes;
}
QList<QByteArray> eintraege(const Listenfeld *liste) { return eintraege(liste->eintraege()); }

QList<int> marken(const Listenfeld *liste)
{
    QList<int> m;
    for (int i = 0; i < liste->count(); ++i)
        if (liste->markiert(i))
            m << i;
    return m;
}

// Everything of the main window that a failed command may or may not touch.
struct Fensterzustand
{
    QList<QByteArray> datListe;
    QList<int> marken;
    QList<QByteArray> suchListe;
    Gitter feld;
    QStringList zellen;
    QString labelB;
    QString labelS;
};

Fensterzustand zustand(const TWortfang &w)
{
    Fensterzustand z{eintraege(w.DatListe), marken(w.DatListe), eintraege(w.SuchListe), w.raetsel().Feld,
                     {}, w.LabelB->text(), w.LabelS->text()};
    for (int spalte = 0; spalte < GroessteSeite; ++spalte)
        for (int zeile = 0; zeile < GroessteSeite; ++zeile)
            z.zellen << w.Ausgabe->zellText(spalte, zeile);
    return z;
}

void gleicherZustand(const Fensterzustand &ist, const Fensterzustand &soll)
{
    QCOMPARE(ist.datListe, soll.datListe);
    QCOMPARE(ist.marken, soll.marken);
    QCOMPARE(ist.suchListe, soll.suchListe);
    QVERIFY(ist.feld == soll.feld);
    QCOMPARE(ist.zellen, soll.zellen);
    QCOMPARE(ist.labelB, soll.labelB);
    QCOMPARE(ist.labelS, soll.labelS);
}

// The items sorted bytewise, to compare lists as multisets.
QList<QByteArray> bytewise(QList<QByteArray> liste)
{
    std::sort(liste.begin(), liste.end());
    return liste;
}

QString oeffnenAnfang(const QString &pfad)
{
    return QStringLiteral("Datei %1 kann nicht geöffnet werden. ").arg(QFileInfo(pfad).absoluteFilePath());
}

const QString zeileNichtEinfuegen = QStringLiteral("Zeile kann nicht eingefügt werden.");

// Twenty grid lines of 20 letters, the separator and the terms.
QByteArray raetselText(const QList<QByteArray> &begriffe)
{
    QList<QByteArray> zeilen;
    for (int i = 0; i < GroessteSeite; ++i)
        zeilen.append(QByteArray(1, char('A' + i)) + QByteArray("bcdefghijklmnopqrs") + char('A' + i));
    zeilen.append("%");
    zeilen.append(begriffe);
    return TextAusZeilen(zeilen);
}

#ifndef Q_OS_LINUX
// Windows keeps no named pipes among its files: there is none to hold open.
struct LeitungOhneSchreiber {};
#endif

// The kinds of file that cannot be read, made in `ordner`; an empty path
// with the reason in `warum` where the machine cannot offer one. Every name
// carries an extension, so the dialog adds none, as with a file picked from
// its list; a device or a kernel setting is reached through a link.
QString unlesbar(const QString &art, const QTemporaryDir &ordner, std::unique_ptr<LeitungOhneSchreiber> &leitung,
                 QString &warum)
{
    const auto verweis = [&](const QString &ziel) {
        const QString pfad = ordner.filePath(QStringLiteral("verweis.txt"));
        return !ziel.isEmpty() && QFile::link(ziel, pfad) ? pfad : QString();
    };
    if (art == "Ordner") {
        const QString pfad = ordner.filePath(QStringLiteral("ordner.txt"));
        return QDir().mkpath(pfad) ? pfad : QString();
    }
#ifndef Q_OS_LINUX
    Q_UNUSED(leitung);
    if (art == "Leitung" || art == "Geraet" || art == "ohne Leserecht") {
        warum = QStringLiteral("named pipes, devices among the files and read permission bits are Linux's");
        return {};
    }
#else
    if (art == "Leitung") {
        const QString pfad = ordner.filePath(QStringLiteral("leitung.txt"));
        leitung = std::make_unique<LeitungOhneSchreiber>(pfad);
        return leitung->angelegt() ? pfad : QString();
    }
    if (art == "Geraet")
        return verweis(QStringLiteral("/dev/zero"));
    if (art == "ohne Leserecht")
        return verweis(ohneLeserecht(ordner, warum));
#endif
    // "entfernt": the file exists until the dialog closes.
    const QString pfad = ordner.filePath(QStringLiteral("gleich-weg.txt"));
    return schreiben(pfad, "WEG\r\n") ? pfad : QString();
}

// The reason the program gives for each kind, after the file's path: German,
// although the tests run under an English locale.
QString grund(const QString &art)
{
    if (art == "Ordner")
        return QStringLiteral("Ist ein Verzeichnis.");
    if (art == "Leitung" || art == "Geraet")
        return QStringLiteral("Keine gewöhnliche Datei.");
    if (art == "ohne Leserecht")
        return QStringLiteral("Zugriff verweigert.");
    return QStringLiteral("Datei oder Verzeichnis nicht gefunden.");
}

// The second line of the message: the file's name and what a teacher can do
// something about.
QString zweiteZeile(const QString &pfad, const QString &art)
{
    QString satz = QStringLiteral("Die Datei gibt es nicht (mehr).");
    if (art == "Ordner")
        satz = QStringLiteral("Das ist ein Ordner, keine Datei.");
    else if (art == "Leitung" || art == "Geraet")
        satz = QStringLiteral("Das ist keine gewöhnliche Datei, sondern etwa eine Pipe oder ein Gerät.");
    else if (art == "ohne Leserecht")
        satz = QStringLiteral("Du hast kein Recht, diese Datei zu lesen.");
    return QLatin1Char('\n') + QFileInfo(pfad).fileName() + QStringLiteral(": ") + satz;
}

// The second line after a write that found the disk full, or the file size
// limit that stands in for it where no small file system can be mounted.
QString vollZeile(const QString &name, bool eingehaengt)
{
    return QLatin1Char('\n') + name + QStringLiteral(": ")
           + (eingehaengt ? QStringLiteral("Auf dem Datenträger ist kein Platz mehr.")
                          : QStringLiteral("Die Datei wird zu groß für den Datenträger."));
}

void unlesbareArten()
{
    QTest::addColumn<QString>("art");
    for (const char *art : {"Ordner", "Leitung", "Geraet", "ohne Leserecht", "entfernt"})
        QTest::newRow(art) << QString::fromLatin1(art);
}

} // namespace

class TstBoesedateien : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { eigeneEinstellungen(); }
    void init();
    void cleanup();

    void begriffeLaden_data();
    void begriffeLaden();
    void begriffeUnlesbar_data();
    void begriffeUnlesbar();
    void begriffeUeberKapazitaet();

    void raetselLaden_data();
    void raetselLaden();
    void raetselZufall_data();
    void raetselZufall();
    void raetselUnlesbar_data();
    void raetselUnlesbar();
    void raetselUeberKapazitaet();
    void raetselEineRiesigeZeile();
    void raetselSpeichernVoll();
    void raetselSpeichernNurLesen();
    void druckInDateiVoll();

    void editorLaden_data();
    void editorLaden();
    void editorUnlesbar_data();
    void editorUnlesbar();
    void editorSpeichernVoll();
    void editorSpeichernNurLesen();
    void speichernSchreibgeschuetzt_data();
    void speichernSchreibgeschuetzt();
    void jedeDateiGanzOderGarNicht_data();
    void jedeDateiGanzOderGarNicht();

private:
    // A window with a puzzle on screen: terms loaded, one hidden, one marked.
    void puzzleVorbereiten();
    // Loads a small list through the menu and checks that it arrives.
    void nochBrauchbar();
    // A folder on a full disk holding an earlier file `name`: a small file
    // system of its own, filled up, where this machine lets the test mount
    // one (`eingehaengt`); else an ordinary folder, and the caller writes
    // under a file size limit.
    QString volleOrdnerMitAlterDatei(const QString &name, const QByteArray &alt, bool &eingehaengt);

    QTemporaryDir *m_ordner = nullptr;
    Dialogskript *m_dialoge = nullptr;
    Zufallsgenerator *m_zufall = nullptr;
    TWortfang *m_w = nullptr;
#ifdef Q_OS_LINUX
    std::unique_ptr<KleinesDateisystem> m_dateisystem;
#endif
};

void TstBoesedateien::init()
{
    m_ordner = new QTemporaryDir;
    QVERIFY(m_ordner->isValid());
    m_dialoge = new Dialogskript;
    m_zufall = new Zufallsgenerator(20261215);
    m_w = new TWortfang(*m_dialoge, m_zufall);
}

void TstBoesedateien::cleanup()
{
    delete m_w;
    delete m_zufall;
    delete m_dialoge;
#ifdef Q_OS_LINUX
    m_dateisystem.reset();
#endif
    delete m_ordner;
}

void TstBoesedateien::puzzleVorbereiten()
{
    const QString pfad = m_ordner->filePath(QStringLiteral("vorher.txt"));
    QVERIFY(schreiben(pfad, "EINS\r\nZWEI\r\nDREI\r\n"));
    m_dialoge->dateien << pfad;
    m_w->Oeffnen->trigger();
    m_w->DatListe->setMarkiert(0, true);
    m_dialoge->antworten = {DialogAlleJa};
    m_w->Verstecken->trigger();
    m_w->DatListe->setMarkiert(1, true);
    QCOMPARE(eintraege(m_w->SuchListe), QList<QByteArray>{"DREI"});
    QCOMPARE(marken(m_w->DatListe), (QList<int>{0, 1}));
    // Saved, so that no question comes before a load.
    m_dialoge->dateien << m_ordner->filePath(QStringLiteral("vorher.wfg"));
    m_w->SpeichernS->trigger();
    m_dialoge->meldungen.clear();
}

void TstBoesedateien::nochBrauchbar()
{
    const QString pfad = m_ordner->filePath(QStringLiteral("danach.txt"));
    QVERIFY(schreiben(pfad, "BIRNE\r\nAPFEL\r\n"));
    m_dialoge->entfernen = false;
    m_dialoge->meldungen.clear();
    m_dialoge->dateien = {pfad};
    m_w->Oeffnen->trigger();
    QCOMPARE(m_dialoge->meldungen.size(), 0);
    QCOMPARE(eintraege(m_w->DatListe), (QList<QByteArray>{"APFEL", "BIRNE"}));
    QCOMPARE(m_w->LabelB->text(), QStringLiteral("Begriffe - 2"));
    QCOMPARE(m_w->Ausgabe->zellText(4, 4), QStringLiteral("."));
}

// Term lists that load: the list holds exactly the file's lines, sorted, and
// the window draws them.
void TstBoesedateien::begriffeLaden_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<qsizetype>("zeilen");  // lines of `zeichen` letters, when there is no `inhalt`
    QTest::addColumn<int>("zeichen");

    QTest::newRow("100 MiB, so viele Zeilen wie die Liste nimmt") << QByteArray() << ListenKapazitaet << 98;
    QTest::newRow("Zufallsbytes") << zufallsBytes(1 << 20, 1, false) << qsizetype(0) << 0;
    QTest::newRow("Zufallsbytes ohne Null") << zufallsBytes(1 << 20, 2, true) << qsizetype(0) << 0;
    QTest::newRow("eine Zeile von 10 MiB")
        << QByteArray("KURZ\r\n") + QByteArray(10 << 20, 'W') + QByteArray("\r\nENDE\r\n") << qsizetype(0) << 0;
    QTest::newRow("10 MiB ohne Zeilenende") << QByteArray(10 << 20, 'L') << qsizetype(0) << 0;
    QTest::newRow("eine Zeile von 1 MiB")
        << QByteArray("KURZ\r\n") + QByteArray(ZeilenGrenze, 'W') + QByteArray("\r\nENDE\r\n") << qsizetype(0) << 0;
}

// A line longer than 1 MiB is left out and named by its beginning; the
// message says which line of the file it was.
static QString langeZeileGemeldet(const QList<QByteArray> &zeilen)
{
    QList<FremdeZeile> lang;
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        if (zeilen.at(i).size() > ZeilenGrenze) {
            FremdeZeile f;
            f.nummer = i;
            f.zuLang = true;
            f.text = QString::fromLatin1(zeilen.at(i).left(41));
            lang << f;
        }
    return lang.isEmpty() ? QString() : Meldung::ausgelassen(lang);
}

void TstBoesedateien::begriffeLaden()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(qsizetype, zeilen);
    QFETCH(int, zeichen);
    const QString pfad = m_ordner->filePath(QStringLiteral("begriffe.txt"));
    if (zeilen > 0)
        QVERIFY(zeilenDatei(pfad, zeilen, zeichen));
    else
        QVERIFY(schreiben(pfad, inhalt));
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w));

    m_dialoge->dateien << pfad;
    m_w->Oeffnen->trigger();
    m_w->grab(); // draws the lists with whatever they now hold

    const QList<QByteArray> alle = TextZeilen(DateiInhalt(pfad));
    const QString lang = langeZeileGemeldet(alle);
    if (lang.isEmpty()) {
        QCOMPARE(m_dialoge->meldungen.size(), 0);
    } else {
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QCOMPARE(m_dialoge->letzterText(), lang);
        QVERIFY(lang.contains(QStringLiteral("ist länger als 1 MiB")));
    }
    QList<QByteArray> erwartet;
    for (const QByteArray &zeile : alle)
        if (zeile.size() <= ZeilenGrenze)
            erwartet << zeile;
    QCOMPARE(m_w->DatListe->count(), erwartet.size());
    QVERIFY(bytewise(eintraege(m_w->DatListe)) == bytewise(erwartet));
    const Sortierung sortierung;
    const QList<QByteArray> liste = eintraege(m_w->DatListe);
    for (qsizetype i = 1; i < liste.size(); ++i)
        QVERIFY2(sortierung.vergleichen(ausCp1252(liste.at(i - 1)), ausCp1252(liste.at(i))) <= 0, qPrintable(QString::number(i)));
    QCOMPARE(m_w->LabelB->text(), QStringLiteral("Begriffe - %1").arg(erwartet.size()));
    // A row shows its term, or of a very long one the beginning: a row 145
    // pixels wide has no room for more, and laying out millions of
    // characters would stall every repaint. It shows no control character
    // (Anzeigeform).
    for (qsizetype i = 0; i < liste.size(); i += 1 + liste.size() / 1000) {
        const QString gezeigt = m_w->DatListe->model()->index(int(i), 0).data().toString();
        const QString begriff = Anzeigeform(ausCp1252(liste.at(i)));
        if (liste.at(i).size() <= 100)
            QCOMPARE(gezeigt, begriff);
        else
            QVERIFY(gezeigt.size() >= Anzeigeform(ausCp1252(liste.at(i).left(100))).size() && gezeigt.size() <= 1000
                    && begriff.startsWith(gezeigt));
    }
    QFile::remove(pfad);
    nochBrauchbar();
}

// A file that cannot be read changes nothing: list, marks, puzzle, labels.
void TstBoesedateien::begriffeUnlesbar_data() { unlesbareArten(); }

void TstBoesedateien::begriffeUnlesbar()
{
    QFETCH(QString, art);
    puzzleVorbereiten();
    const Fensterzustand vorher = zustand(*m_w);
    std::unique_ptr<LeitungOhneSchreiber> leitung;
    QString warum;
    const QString pfad = unlesbar(art, *m_ordner, leitung, warum);
    if (pfad.isEmpty())
        QSKIP(qPrintable(warum));
    m_dialoge->entfernen = art == "entfernt";
    m_dialoge->dateien << pfad;

    m_w->Oeffnen->trigger();

    QCOMPARE(m_dialoge->meldungen.size(), 1);
    QCOMPARE(m_dialoge->meldungen.first().titel, anwendungsTitel());
    QCOMPARE(m_dialoge->meldungen.first().text, oeffnenAnfang(pfad) + grund(art) + zweiteZeile(pfad, art));
    gleicherZustand(zustand(*m_w), vorher);
    nochBrauchbar();
}

// 100 MiB of short lines, ten times what the list takes: the list keeps the
// first lines up to its capacity, unmarked, and refuses the next; the puzzle
// and the labels stay.
void TstBoesedateien::begriffeUeberKapazitaet()
{
    puzzleVorbereiten();
    const Fensterzustand vorher = zustand(*m_w);
    const QString pfad = m_ordner->filePath(QStringLiteral("riesig.txt"));
    const qsizetype zeilen = (qsizetype(100) << 20) / 10;
    QVERIFY(zeilenDatei(pfad, zeilen, 8));
    QCOMPARE(QFileInfo(pfad).size(), qint64(100) << 20);

    m_dialoge->dateien << pfad;
    m_w->Oeffnen->trigger();

    QCOMPARE(m_dialoge->meldungen.size(), 1);
    QCOMPARE(m_dialoge->meldungen.first().text,
             zeileNichtEinfuegen + QStringLiteral("\nriesig.txt: Die Liste fasst höchstens 1048576 Begriffe."));
    QCOMPARE(m_w->DatListe->count(), ListenKapazitaet);
    QCOMPARE(marken(m_w->DatListe), QList<int>{});
    const QList<QByteArray> ersteZeilen = alsCp1252(TextdateiLesen(pfad, {ListenKapazitaet}).zeilen);
    QVERIFY(bytewise(eintraege(m_w->DatListe)) == bytewise(ersteZeilen));
    Fensterzustand nachher = zustand(*m_w);
    nachher.datListe = vorher.datListe;
    nachher.marken = vorher.marken;
    gleicherZustand(nachher, vorher);
    QFile::remove(pfad);
    nochBrauchbar();
}

// Puzzle files that load: grid lines past 20 characters are cut, any number
// of terms up to the list's capacity, of any length.
void TstBoesedateien::raetselLaden_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<int>("begriffe");

    QList<QByteArray> zehntausend;
    for (int i = 0; i < 10000; ++i)
        zehntausend.append("BEGRIFF" + QByteArray::number(i));
    QTest::newRow("10000 Begriffe") << raetselText(zehntausend) << 10000;
    // A term line longer than 1 MiB is left out and named, as in a term list.
    QTest::newRow("Begriff von 10 MiB") << raetselText({QByteArray(10 << 20, 'B'), "KURZ"}) << 1;
    QByteArray langeGitterzeile = raetselText({"HAUS"});
    langeGitterzeile.insert(20, QByteArray(10 << 20, 'G'));
    QTest::newRow("Gitterzeile von 10 MiB") << langeGitterzeile << 1;
}

void TstBoesedateien::raetselLaden()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(int, begriffe);
    puzzleVorbereiten();
    const QString pfad = m_ordner->filePath(QStringLiteral("gross.wfg"));
    QVERIFY(schreiben(pfad, inhalt));
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w));

    m_dialoge->dateien << pfad;
    m_w->LadenS->trigger();
    m_w->grab();

    const QList<QByteArray> zeilen = TextZeilen(inhalt);
    QList<QByteArray> kurze;
    QList<QByteArray> gemeldet = zeilen;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        if (i > GroessteSeite && zeilen.at(i).size() <= ZeilenGrenze)
            kurze << zeilen.at(i);
        if (i <= GroessteSeite)
            gemeldet[i].clear(); // grid lines use their first 20 characters
    }
    const QString lang = langeZeileGemeldet(gemeldet);
    if (lang.isEmpty()) {
        QCOMPARE(m_dialoge->meldungen.size(), 0);
    } else {
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QCOMPARE(m_dialoge->letzterText(), lang);
    }
    QCOMPARE(m_w->SuchListe->count(), begriffe);
    QVERIFY(bytewise(eintraege(m_w->SuchListe)) == bytewise(kurze));
    for (int zeile = 0; zeile < GroessteSeite; ++zeile)
        for (int spalte = 0; spalte < GroessteSeite; ++spalte) {
            QCOMPARE(m_w->raetsel().Feld(spalte, zeile), zeilen.at(zeile).at(spalte));
            QCOMPARE(m_w->Ausgabe->zellText(spalte, zeile), QString(QChar::fromLatin1(zeilen.at(zeile).at(spalte))));
        }
    QCOMPARE(m_w->LabelS->text(), QStringLiteral("Suchbegriffe - %1").arg(begriffe));
    QCOMPARE(m_w->DatListe->count(), 0);
    QCOMPARE(m_w->LabelB->text(), QStringLiteral("Begriffe"));
    nochBrauchbar();
}

// Random bytes as a puzzle file: they load, or the load ends with one of the
// three messages of a malformed file, and the window keeps working.
void TstBoesedateien::raetselZufall_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    for (quint32 saat = 1; saat <= 4; ++saat) {
        QTest::addRow("Zufall %u", saat) << zufallsBytes(1 << 20, saat, false);
        QTest::addRow("Zufall ohne Null %u", saat) << zufallsBytes(1 << 20, saat, true);
    }
    // Random letters in lines of 20 to 29, the shape of a puzzle.
    Zufallsgenerator zufall(9);
    QByteArray aehnlich;
    for (int zeile = 0; zeile < 40; ++zeile) {
        for (int i = 20 + zufall.Random(10); i > 0; --i)
            aehnlich += char('A' + zufall.Random(26));
        aehnlich += zeile == 19 ? "\r\n%\r\n" : "\r\n";
    }
    QTest::newRow("Zufallsbuchstaben in Zeilen") << aehnlich;
}

void TstBoesedateien::raetselZufall()
{
    QFETCH(QByteArray, inhalt);
    puzzleVorbereiten();
    const QString pfad = m_ordner->filePath(QStringLiteral("zufall.wfg"));
    QVERIFY(schreiben(pfad, inhalt));
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w));

    // The core's own load of the same lines, on the same grid, says what the
    // window must hold afterwards: that puzzle, or the one before when the
    // load fails.
    const Gitter vorherFeld = m_w->raetsel().Feld;
    Gitter erwartetFeld = vorherFeld;
    SortierteListe erwartetListe;
    QString erwartet;
    QString erwartetGrund;
    QString erwartetHinweis; // a file that looks like a term list gets a third line
    try {
        RaetselLaden(TextZeilen(inhalt), erwartetFeld, erwartetListe);
    } catch (const Fehler &f) {
        erwartet = mitSchlusspunkt(f.meldung());
        erwartetGrund = f.grund();
        erwartetHinweis = f.hinweis().isEmpty() ? QString() : QStringLiteral("\n") + f.hinweis();
        erwartetFeld = vorherFeld;
        erwartetListe.setzen(m_w->SuchListe->eintraege().eintraege());
    }

    m_dialoge->dateien << pfad;
    m_w->LadenS->trigger();
    m_w->grab();

    QVERIFY(m_w->raetsel().Feld == erwartetFeld);
    QCOMPARE(eintraege(m_w->SuchListe), eintraege(erwartetListe));
    if (erwartet.isEmpty()) {
        QCOMPARE(m_dialoge->meldungen.size(), 0);
        QCOMPARE(m_w->LabelS->text(), QStringLiteral("Suchbegriffe - %1").arg(erwartetListe.count()));
        QCOMPARE(m_w->DatListe->count(), 0);
    } else {
        const QStringList erlaubt{QStringLiteral("Fehler bei Bereichsprüfung."),
                                  QStringLiteral("Listenindex überschreitet das Maximum (0)")};
        QVERIFY2(erlaubt.contains(erwartet), qPrintable(erwartet));
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QVERIFY(!erwartetGrund.isEmpty());
        QCOMPARE(m_dialoge->meldungen.first().text,
                 erwartet + QStringLiteral("\nzufall.wfg: ") + erwartetGrund + erwartetHinweis);
        QCOMPARE(m_w->DatListe->count(), 3);
    }
    nochBrauchbar();
}

void TstBoesedateien::raetselUnlesbar_data() { unlesbareArten(); }

void TstBoesedateien::raetselUnlesbar()
{
    QFETCH(QString, art);
    puzzleVorbereiten();
    const Fensterzustand vorher = zustand(*m_w);
    std::unique_ptr<LeitungOhneSchreiber> leitung;
    QString warum;
    const QString pfad = unlesbar(art, *m_ordner, leitung, warum);
    if (pfad.isEmpty())
        QSKIP(qPrintable(warum));
    m_dialoge->entfernen = art == "entfernt";
    m_dialoge->dateien << pfad;

    m_w->LadenS->trigger();

    QCOMPARE(m_dialoge->meldungen.size(), 1);
    QCOMPARE(m_dialoge->meldungen.first().text, oeffnenAnfang(pfad) + grund(art) + zweiteZeile(pfad, art));
    gleicherZustand(zustand(*m_w), vorher);
    nochBrauchbar();
}

// A puzzle file with more terms than the list takes cannot be read whole:
// the list refuses the first term it cannot take, and the window keeps the
// puzzle, the term list and the labels it had.
void TstBoesedateien::raetselUeberKapazitaet()
{
    puzzleVorbereiten();
    const Fensterzustand vorher = zustand(*m_w);
    const QString pfad = m_ordner->filePath(QStringLiteral("riesig.wfg"));
    const QString begriffePfad = m_ordner->filePath(QStringLiteral("begriffe.txt"));
    QVERIFY(zeilenDatei(begriffePfad, ListenKapazitaet + 5, 6));
    QByteArray text = raetselText({});
    text += DateiInhalt(begriffePfad);
    QFile::remove(begriffePfad);
    QVERIFY(schreiben(pfad, text));

    m_dialoge->dateien << pfad;
    m_w->LadenS->trigger();

    QCOMPARE(m_dialoge->meldungen.size(), 1);
    QCOMPARE(m_dialoge->meldungen.first().text,
             zeileNichtEinfuegen + QStringLiteral("\nriesig.wfg: Die Liste fasst höchstens 1048576 Begriffe."));
    gleicherZustand(zustand(*m_w), vorher);
    QFile::remove(pfad);
    nochBrauchbar();
}

static bool spitzeZuruecksetzen()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// A puzzle file of 1 GiB in one line, loaded by its keys: the grid line is
// read past, not held, so the load ends with the message that the separator
// is missing, in bounded memory, and changes nothing. How long it takes is
// measured by bench_badfiles.
void TstBoesedateien::raetselEineRiesigeZeile()
{
    puzzleVorbereiten();
    const Fensterzustand vorher = zustand(*m_w);
    const QString pfad = m_ordner->filePath(QStringLiteral("riesig.wfg"));
    {
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        const QByteArray block(4 << 20, 'A');
        for (int i = 0; i < 256; ++i)
            QVERIFY(datei.write(block) == block.size());
    }
    QCOMPARE(QFileInfo(pfad).size(), qint64(1) << 30);
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
    if (!spitzeZuruecksetzen())
        QSKIP("das System setzt den Spitzenspeicher nicht zurück");
    const long anfangKb = spitzenspeicherKb();

    m_dialoge->dateien << pfad;
    menueTasten(m_w, {Qt::Key_W, Qt::Key_L});

    const long zuwachsKb = spitzenspeicherKb() - anfangKb;
    QFile::remove(pfad);
    QCOMPARE(m_dialoge->meldungen.size(), 1);
    QCOMPARE(m_dialoge->letzterText(),
             QStringLiteral("Listenindex überschreitet das Maximum (0)\nriesig.wfg: Nach Zeile 1 fehlt die Zeile „%“, "
                            "die das Gitter von den Suchbegriffen trennt.\n"
                            "Begriffslisten lädt „Datei“ > „Begriffe laden“."));
    QVERIFY2(zuwachsKb < 100 * 1000, qPrintable(QStringLiteral("%1 KiB mehr").arg(zuwachsKb)));
    gleicherZustand(zustand(*m_w), vorher);
    nochBrauchbar();
}

QString TstBoesedateien::volleOrdnerMitAlterDatei(const QString &name, const QByteArray &alt, bool &eingehaengt)
{
    const QString ordner = m_ordner->filePath(QStringLiteral("voll"));
    if (!QDir().mkpath(ordner))
        return {};
#ifdef Q_OS_LINUX
    m_dateisystem = std::make_unique<KleinesDateisystem>(ordner, 64);
    eingehaengt = m_dateisystem->eingehaengt();
    if (!schreiben(QDir(ordner).filePath(name), alt) || (eingehaengt && !m_dateisystem->fuellen()))
        return {};
    return ordner;
#else
    Q_UNUSED(name);
    Q_UNUSED(alt);
    Q_UNUSED(eingehaengt);
    return {};
#endif
}

// Saving where the disk is full: a small file system of its own where this
// machine lets the test mount one, else a file size limit that stops the
// write after a few bytes. Either way the earlier file stays as it was.
void TstBoesedateien::raetselSpeichernVoll()
{
#ifndef Q_OS_LINUX
    QSKIP("a full disk is made with a small mounted file system or a file size limit, both Linux's");
#else
    puzzleVorbereiten();
    const QByteArray alt = "ALTES RAETSEL\r\n";
    bool eingehaengt = false;
    const QString ordner = volleOrdnerMitAlterDatei(QStringLiteral("alt.wfg"), alt, eingehaengt);
    QVERIFY(!ordner.isEmpty());
    const QString pfad = QDir(ordner).filePath(QStringLiteral("alt.wfg"));
    const QStringList dateienVorher = QDir(ordner).entryList(QDir::Files | QDir::Hidden);
    m_dialoge->dateien << pfad;

    {
        std::optional<Dateigroessengrenze> grenze;
        if (!eingehaengt)
            grenze.emplace(100);
        m_w->SpeichernS->trigger();
    }

    QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Stream-Schreibfehler.") + vollZeile("alt.wfg", eingehaengt));
    QCOMPARE(DateiInhalt(pfad), alt);
    QCOMPARE(QDir(ordner).entryList(QDir::Files | QDir::Hidden), dateienVorher);
    nochBrauchbar();
#endif
}

// "Begriffe drucken" into a file on a full disk, through the print dialog's
// file: the earlier file stays as it was, and the error box says why.
void TstBoesedateien::druckInDateiVoll()
{
#ifndef Q_OS_LINUX
    QSKIP("a full disk is made with a small mounted file system or a file size limit, both Linux's");
#else
    puzzleVorbereiten();
    const QByteArray alt = "%PDF-1.4 ALT\n";
    bool eingehaengt = false;
    const QString ordner = volleOrdnerMitAlterDatei(QStringLiteral("alt.pdf"), alt, eingehaengt);
    QVERIFY(!ordner.isEmpty());
    const QString pfad = QDir(ordner).filePath(QStringLiteral("alt.pdf"));
    const QStringList dateienVorher = QDir(ordner).entryList(QDir::Files | QDir::Hidden);
    m_dialoge->druckAntworten = {true};
    m_dialoge->druckDatei = pfad;

    {
        std::optional<Dateigroessengrenze> grenze;
        if (!eingehaengt)
            grenze.emplace(100);
        m_w->Drucken->trigger();
    }

    QCOMPARE(m_dialoge->druckDialoge, 1);
    QVERIFY2(m_dialoge->letzterText().startsWith(QStringLiteral("Stream-Schreibfehler.\nalt.pdf: ")),
             qPrintable(m_dialoge->letzterText()));
    QCOMPARE(DateiInhalt(pfad), alt);
    QCOMPARE(QDir(ordner).entryList(QDir::Files | QDir::Hidden), dateienVorher);
    nochBrauchbar();
#endif
}

// Saving into a folder that cannot be written: a file system mounted
// read-only, or for an ordinary user a folder without write permission.
void TstBoesedateien::raetselSpeichernNurLesen()
{
#ifndef Q_OS_LINUX
    QSKIP("a folder without write permission bits or a read-only mount is Linux's");
#else
    puzzleVorbereiten();
    const QString ordner = m_ordner->filePath(QStringLiteral("nurlesen"));
    QVERIFY(QDir().mkpath(ordner));
    const QString pfad = QDir(ordner).filePath(QStringLiteral("alt.wfg"));
    const QByteArray alt = "ALTES RAETSEL\r\n";
    if (::geteuid() == 0) {
        m_dateisystem = std::make_unique<KleinesDateisystem>(ordner, 64);
        if (!m_dateisystem->eingehaengt())
            QSKIP("root darf hier kein Dateisystem einhängen");
        QVERIFY(schreiben(pfad, alt));
        QVERIFY(m_dateisystem->nurLesen());
    } else {
        QVERIFY(schreiben(pfad, alt));
        QVERIFY(QFile::setPermissions(ordner, QFile::ReadOwner | QFile::ExeOwner));
    }
    m_dialoge->dateien << pfad;

    m_w->SpeichernS->trigger();
    QFile::setPermissions(ordner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(m_dialoge->meldungen.size(), 1);
    const QString text = m_dialoge->letzterText();
    QVERIFY2(text.startsWith(QStringLiteral("Datei \"%1\" kann nicht erstellt werden. ").arg(pfad)), qPrintable(text));
    QCOMPARE(DateiInhalt(pfad), alt);
    QCOMPARE(QDir(ordner).entryList(QDir::Files | QDir::Hidden), QStringList{"alt.wfg"});
    nochBrauchbar();
#endif
}

// The editor takes what fits its memo and refuses the rest with the memo's
// message; label and memo then stay as they were.
void TstBoesedateien::editorLaden_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<qsizetype>("zeilen");
    QTest::addColumn<QString>("meldung");

    const QString memoVoll =
        QStringLiteral("Text überschreitet Memo-Kapazität.\nliste.txt: Der Editor nimmt höchstens 4 MiB Text.");
    QTest::newRow("100 MiB") << QByteArray() << (qsizetype(100) << 20) / 10 << memoVoll;
    QTest::newRow("eine Zeile von 10 MiB") << QByteArray("KURZ\r\n") + QByteArray(10 << 20, 'W') << qsizetype(0)
                                           << memoVoll;
    QTest::newRow("Zufallsbytes") << zufallsBytes(1 << 20, 3, false) << qsizetype(0) << QString();
    QTest::newRow("Zufallsbytes ohne Null") << zufallsBytes(1 << 20, 4, true) << qsizetype(0) << QString();
}

void TstBoesedateien::editorLaden()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(qsizetype, zeilen);
    QFETCH(QString, meldung);
    const QString pfad = m_ordner->filePath(QStringLiteral("liste.txt"));
    if (zeilen > 0)
        QVERIFY(zeilenDatei(pfad, zeilen, 8));
    else
        QVERIFY(schreiben(pfad, inhalt));
    Dialogskript dialoge;
    TBegriffEditor ed(dialoge);
    ed.Wortschatz->setPlainText(QStringLiteral("haus"));
    ed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ed));
    dialoge.dateien << pfad;
    dialoge.antworten = {DialogNein}; // "haus" is not saved first

    ed.Laden->trigger();
    ed.grab();
    QCOMPARE(dialoge.meldungen.takeFirst().text, ListenFrage);

    if (meldung.isEmpty()) {
        QCOMPARE(dialoge.meldungen.size(), 0);
        const QList<QByteArray> erwartet = TextZeilen(DateiInhalt(pfad));
        QCOMPARE(TextZeilen(nachCp1252(ed.Wortschatz->document()->toRawText().replace(QChar::ParagraphSeparator, '\n'))),
                 erwartet);
        QCOMPARE(ed.LabelD->text(), QStringLiteral("liste.txt %1 Begriffe").arg(erwartet.size()));
    } else {
        QCOMPARE(dialoge.meldungen.size(), 1);
        QCOMPARE(dialoge.meldungen.first().text, meldung);
        QCOMPARE(ed.LabelD->text(), QStringLiteral("Noname.txt"));
        QCOMPARE(ed.Wortschatz->toPlainText(), QStringLiteral("haus"));
    }

    // Still usable: a small list loads and saves.
    QVERIFY(schreiben(pfad, "zebra\r\naffe\r\n"));
    ed.Wortschatz->clear(); // an empty memo: no question before the load
    dialoge.meldungen.clear();
    dialoge.dateien = {pfad, pfad};
    ed.Laden->trigger();
    ed.Speichern->trigger();
    QCOMPARE(dialoge.meldungen.size(), 0);
    QCOMPARE(DateiInhalt(pfad), QByteArray("AFFE\r\nZEBRA\r\n"));
}

void TstBoesedateien::editorUnlesbar_data() { unlesbareArten(); }

void TstBoesedateien::editorUnlesbar()
{
    QFETCH(QString, art);
    std::unique_ptr<LeitungOhneSchreiber> leitung;
    QString warum;
    const QString pfad = unlesbar(art, *m_ordner, leitung, warum);
    if (pfad.isEmpty())
        QSKIP(qPrintable(warum));
    Dialogskript dialoge;
    dialoge.entfernen = art == "entfernt";
    dialoge.dateien << pfad;
    TBegriffEditor ed(dialoge);
    ed.Wortschatz->setPlainText(QStringLiteral("haus"));
    dialoge.antworten = {DialogNein}; // "haus" is not saved first

    ed.Laden->trigger();

    QCOMPARE(dialoge.meldungen.takeFirst().text, ListenFrage);
    QCOMPARE(dialoge.meldungen.size(), 1);
    QCOMPARE(dialoge.meldungen.first().text, oeffnenAnfang(pfad) + grund(art) + zweiteZeile(pfad, art));
    QCOMPARE(ed.LabelD->text(), QStringLiteral("Noname.txt"));
    QCOMPARE(ed.Wortschatz->toPlainText(), QStringLiteral("haus"));
}

void TstBoesedateien::editorSpeichernVoll()
{
#ifndef Q_OS_LINUX
    QSKIP("a full disk is made with a small mounted file system or a file size limit, both Linux's");
#else
    const QByteArray alt = "ALTE LISTE\r\n";
    bool eingehaengt = false;
    const QString ordner = volleOrdnerMitAlterDatei(QStringLiteral("alt.txt"), alt, eingehaengt);
    QVERIFY(!ordner.isEmpty());
    const QString pfad = QDir(ordner).filePath(QStringLiteral("alt.txt"));
    const QStringList dateienVorher = QDir(ordner).entryList(QDir::Files | QDir::Hidden);
    Dialogskript dialoge;
    dialoge.dateien << pfad;
    TBegriffEditor ed(dialoge);
    ed.Wortschatz->setPlainText(QStringLiteral("zebra\naffe\n"));

    {
        std::optional<Dateigroessengrenze> grenze;
        if (!eingehaengt)
            grenze.emplace(10);
        ed.Speichern->trigger();
    }

    QCOMPARE(dialoge.letzterText(), QStringLiteral("Stream-Schreibfehler.") + vollZeile("alt.txt", eingehaengt));
    QCOMPARE(DateiInhalt(pfad), alt);
    QCOMPARE(QDir(ordner).entryList(QDir::Files | QDir::Hidden), dateienVorher);
    QCOMPARE(ed.Wortschatz->toPlainText(), QStringLiteral("AFFE\nZEBRA\n"));
#endif
}

void TstBoesedateien::editorSpeichernNurLesen()
{
#ifndef Q_OS_LINUX
    QSKIP("a folder without write permission bits or a read-only mount is Linux's");
#else
    const QString ordner = m_ordner->filePath(QStringLiteral("nurlesen"));
    QVERIFY(QDir().mkpath(ordner));
    const QString pfad = QDir(ordner).filePath(QStringLiteral("alt.txt"));
    const QByteArray alt = "ALTE LISTE\r\n";
    if (::geteuid() == 0) {
        m_dateisystem = std::make_unique<KleinesDateisystem>(ordner, 64);
        if (!m_dateisystem->eingehaengt())
            QSKIP("root darf hier kein Dateisystem einhängen");
        QVERIFY(schreiben(pfad, alt));
        QVERIFY(m_dateisystem->nurLesen());
    } else {
        QVERIFY(schreiben(pfad, alt));
        QVERIFY(QFile::setPermissions(ordner, QFile::ReadOwner | QFile::ExeOwner));
    }
    Dialogskript dialoge;
    dialoge.dateien << pfad;
    TBegriffEditor ed(dialoge);
    ed.Wortschatz->setPlainText(QStringLiteral("neu"));

    ed.Speichern->trigger();
    QFile::setPermissions(ordner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(dialoge.meldungen.size(), 1);
    const QString text = dialoge.letzterText();
    QVERIFY2(text.startsWith(QStringLiteral("Datei \"%1\" kann nicht erstellt werden. ").arg(pfad)), qPrintable(text));
    QCOMPARE(DateiInhalt(pfad), alt);
    QCOMPARE(ed.Wortschatz->toPlainText(), QStringLiteral("NEU\n"));
#endif
}

// Saving over a file that may not be written, in a folder that may: the
// message names the file as the cause, not the folder, and the file stays.
void TstBoesedateien::speichernSchreibgeschuetzt_data()
{
    QTest::addColumn<bool>("editor");
    QTest::newRow("Rätsel") << false;
    QTest::newRow("Begriffsliste im Editor") << true;
}

void TstBoesedateien::speichernSchreibgeschuetzt()
{
    QFETCH(bool, editor);
#ifndef Q_OS_LINUX
    QSKIP("the immutable flag that keeps even root from writing is Linux's");
#else
    const QString pfad = m_ordner->filePath(editor ? QStringLiteral("alt.txt") : QStringLiteral("alt.wfg"));
    const QByteArray alt = "ALT\r\n";
    QVERIFY(schreiben(pfad, alt));
    const Schreibschutz schutz(pfad);
    if (!schutz.gesetzt())
        QSKIP("dieses Dateisystem kennt keinen Schreibschutz für root");
    const QString erwartet = QStringLiteral("Datei \"%1\" kann nicht erstellt werden. Zugriff verweigert.\n%2: "
                                            "Die Datei ist schreibgeschützt.")
                                 .arg(pfad, QFileInfo(pfad).fileName());
    QString text;
    if (editor) {
        Dialogskript dialoge;
        dialoge.dateien << pfad;
        TBegriffEditor ed(dialoge);
        ed.show();
        QVERIFY(QTest::qWaitForWindowActive(&ed));
        QTest::keyClicks(ed.Wortschatz, QStringLiteral("neu"));
        menueTasten(&ed, {Qt::Key_D, Qt::Key_S});
        QCOMPARE(dialoge.meldungen.size(), 1);
        text = dialoge.letzterText();
    } else {
        puzzleVorbereiten();
        m_w->show();
        m_w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_w));
        m_dialoge->dateien << pfad;
        menueTasten(m_w, {Qt::Key_W, Qt::Key_S});
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        text = m_dialoge->letzterText();
    }
    QCOMPARE(text, erwartet);
    QCOMPARE(DateiInhalt(pfad), alt);
#endif
}

// Every kind of file the program writes goes the same way: a file that may
// not be written, a folder that is missing and a folder in the file's place
// give the same German message for each, and an earlier file stays as it was.
void TstBoesedateien::jedeDateiGanzOderGarNicht_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("fehler");
    for (const char *art : {"Textdatei", "Rätsel", "PDF", "PNG", "SVG", "Druck in eine Datei"})
        for (const char *fehler : {"schreibgeschützt", "Ordner fehlt", "Ordner unter dem Namen"})
            QTest::addRow("%s, %s", art, fehler) << QString::fromUtf8(art) << QString::fromUtf8(fehler);
}

void TstBoesedateien::jedeDateiGanzOderGarNicht()
{
    QFETCH(QString, art);
    QFETCH(QString, fehler);
    const QDir ordner(m_ordner->path());
    const QString name = QStringLiteral("alt.datei");
    QString pfad = ordner.filePath(name);
    const QByteArray alt = "ALT\r\n";
#ifdef Q_OS_LINUX
    std::optional<Schreibschutz> schutz;
#endif
    QString erwartet;
    if (fehler == "schreibgeschützt") {
#ifndef Q_OS_LINUX
        QSKIP("the immutable flag that keeps even root from writing is Linux's");
#else
        QVERIFY(schreiben(pfad, alt));
        schutz.emplace(pfad);
        if (!schutz->gesetzt())
            QSKIP("dieses Dateisystem kennt keinen Schreibschutz für root");
        erwartet = QStringLiteral("Zugriff verweigert.\n%1: Die Datei ist schreibgeschützt.");
#endif
    } else if (fehler == "Ordner fehlt") {
        pfad = ordner.filePath(QStringLiteral("fehlt/") + name);
        erwartet = QStringLiteral("Datei oder Verzeichnis nicht gefunden.\n%1: Den Ordner gibt es nicht (mehr).");
    } else {
        QVERIFY(ordner.mkpath(name));
        erwartet = QStringLiteral("Ist ein Verzeichnis.\n%1: Unter diesem Namen steht schon ein Ordner.");
    }
    erwartet = QStringLiteral("Datei \"%1\" kann nicht erstellt werden. ").arg(pfad) + erwartet.arg(name);
    const QStringList vorher = ordner.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    Gitter feld;
    feld.leeren();
    const Suchwoerter begriffe{Suchwort(QStringLiteral("HAUS"))};
    QString meldung;
    try {
        if (art == "Textdatei")
            DateiSchreiben(pfad, {QStringLiteral("HAUS")}, Kodierung::Cp1252);
        else if (art == "Rätsel")
            RaetselSpeichern(pfad, feld, begriffe);
        else if (art == "PDF")
            ArbeitsblattAlsPdf(pfad, feld, begriffe, {QStringLiteral("Tiere"), true, true});
        else if (art == "Druck in eine Datei") {
            QPrinter drucker;
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(pfad);
            BegriffeDrucken(drucker, begriffe, QDate(2027, 1, 4));
        }
        else
            GitterBildSpeichern(pfad, GitterBild(feld, begriffe, false), art == "SVG", QStringLiteral("Tiere"));
    } catch (const Fehler &f) {
        meldung = f.text();
    }

    QCOMPARE(meldung, erwartet);
    QCOMPARE(ordner.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), vorher);
    if (fehler == "schreibgeschützt")
        QCOMPARE(DateiInhalt(pfad), alt);
}

QTEST_MAIN(TstBoesedateien)
#include "tst_boesedateien.moc"
