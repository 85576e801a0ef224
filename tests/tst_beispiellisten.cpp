// The example lists of "Bei&spiellisten": each one a sound term list (in
// the program's sorted order, no term twice, 12 to 40 terms, Windows-1252
// with CR LF as the editor saves a list) that hides completely on 20 × 20
// and on the smallest grid its longest term fits; chosen from the menu by
// keys, loaded as "Begriffe &laden" loads a file, after the question about
// an unsaved puzzle, and kept in "Zuletzt &verwendet" under its theme.
#include "Bytezeilen.h"
#include "TWortfang.h"
#include "ArbeitsblattFenster.h"
#include "Bedienung.h"
#include "Beispiellisten.h"
#include "EigeneEinstellungen.h"
#include "SkriptDialoge.h"

#include "Begriffsliste.h"
#include "Cp1252.h"
#include "Sortierung.h"
#include "TextDatei.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString RaetselFrage = QStringLiteral("Das Rätsel ist noch nicht gespeichert. Vorher speichern?");

std::unique_ptr<QSettings> einstellungen()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "Dizevezerudezavud",
                                       "Dizevezerudezavud");
}

// The themes as the files inside the program name them.
QStringList themenDerDateien()
{
    QStringList themen;
    for (const QString &name : QDir(QStringLiteral(":/beispiele")).entryList(QDir::Files, QDir::Name))
        themen << QFileInfo(name).completeBaseName();
    return themen;
}

QByteArray inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The entries of the menu (not its section titles).
QList<QAction *> eintraege(const QMenu *menue)
{
    QList<QAction *> liste;
    for (QAction *a : menue->actions())
        if (!a->isSeparator())
            liste << a;
    return liste;
}

// The smallest side of the size menu that takes the longest hidden form.
int kleinsteSeite(const Zeilen &begriffe)
{
    qsizetype laengste = 0;
    for (const QByteArray &b : begriffe)
        laengste = std::max(laengste, ZeilenVersteckform(ausCp1252(b)).size());
    for (int seite : Feldseiten)
        if (seite >= laengste)
            return seite;
    return 0;
}

// A clock that stands still, so the packer always makes all its rounds and
// a run is the same on a busy machine.
class StehendeUhr : public Uhr
{
public:
    double SekundenJetzt() override { return 36000.0; }
};
} // namespace

class TstBeispiellisten : public QObject
{
    Q_OBJECT
    SkriptDialoge *m_dialoge = nullptr;
    Zufallsgenerator *m_zufall = nullptr;
    StehendeUhr m_uhr;
    TWortfang *m_w = nullptr;

    void zeigen();
    QAction *eintrag(const QString &thema) const;
    QStringList begriffe() const;

private slots:
    void initTestCase() { eigeneEinstellungen(); }
    void init();
    void cleanup();

    void menueNenntJedeDatei();
    void liste_data();
    void liste();
    void verstecktGanz_data();
    void verstecktGanz();
    void perTastenWaehlenUndVerstecken();
    void zuletztVerwendetUnterDemThema();
};

void TstBeispiellisten::init()
{
    einstellungen()->clear();
    m_dialoge = new SkriptDialoge;
    m_zufall = new Zufallsgenerator(20261216);
    m_w = new TWortfang(*m_dialoge, m_zufall, &m_uhr);
}

void TstBeispiellisten::cleanup()
{
    delete m_w;
    m_w = nullptr;
    delete m_zufall;
    delete m_dialoge;
}

void TstBeispiellisten::zeigen()
{
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
}

QAction *TstBeispiellisten::eintrag(const QString &thema) const
{
    for (QAction *a : eintraege(m_w->Beispiele))
        if (QString(a->text()).remove(QLatin1Char('&')) == thema)
            return a;
    return nullptr;
}

QStringList TstBeispiellisten::begriffe() const
{
    QStringList liste;
    for (int i = 0; i < m_w->DatListe->count(); ++i)
        liste << m_w->DatListe->item(i);
    return liste;
}

// Every file inside the program has its entry and every entry its file, the
// levels stand in order, and no two entries share an access key, so each
// theme is one key away.
void TstBeispiellisten::menueNenntJedeDatei()
{
    QStringList themen, titel;
    QString tasten;
    for (QAction *a : m_w->Beispiele->actions()) {
        if (a->isSeparator()) {
            titel << a->text();
            continue;
        }
        const qsizetype und = a->text().indexOf(QLatin1Char('&'));
        QVERIFY2(und >= 0 && und + 1 < a->text().size(), qPrintable(a->text()));
        const QChar taste = a->text().at(und + 1).toLower();
        QVERIFY2(taste.isLetter() && !tasten.contains(taste), qPrintable(a->text()));
        tasten += taste;
        themen << QString(a->text()).remove(QLatin1Char('&'));
    }
    QCOMPARE(titel, QStringList({"Klasse 1 und 2", "Klasse 3 und 4", "ab Klasse 5"}));
    QStringList sortiert = themen;
    sortiert.sort();
    QCOMPARE(sortiert, themenDerDateien());
    QVERIFY(themen.contains(QStringLiteral("Tiere")));
}

void TstBeispiellisten::liste_data()
{
    QTest::addColumn<QString>("thema");
    for (const QString &thema : themenDerDateien())
        QTest::newRow(qPrintable(thema)) << thema;
}

// Windows-1252 with CR LF after every line, as the editor writes a list, so
// a teacher's copy opens in every copy of the program; 12 to 40 terms of
// letters only (of a line "Hund = dog" the clue and the word each), each
// after the one before in the program's order (so none twice), and no hidden
// form within another, forwards or backwards, which a pupil would find twice.
void TstBeispiellisten::liste()
{
    QFETCH(QString, thema);
    const QByteArray bytes = inhalt(Beispielpfad(thema));
    const GeleseneZeilen gelesen = TextLesen(bytes);
    QCOMPARE(gelesen.kodierung, Kodierung::Cp1252);
    QVERIFY(gelesen.fremde.isEmpty());
    const Zeilen zeilen = alsCp1252(gelesen.zeilen);
    QCOMPARE(TextAusZeilen(zeilen), bytes);
    QVERIFY2(zeilen.size() >= 12 && zeilen.size() <= 40, qPrintable(QString::number(zeilen.size())));

    const Sortierung sortierung;
    Suchwoerter formen;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QByteArray &begriff = zeilen[i];
        const Begriffsteile teile = BegriffTeilen(ausCp1252(begriff));
        for (const QString &teil : {teile.hinweis, teile.wort}) {
            const QByteArray teilBytes = alsCp1252({teil}).value(0);
            QVERIFY2(std::all_of(teilBytes.begin(), teilBytes.end(), istBuchstabeOderZiffer), qPrintable(teil));
        }
        QVERIFY2(!teile.wort.isEmpty() && (teile.hinweis.isEmpty() || begriff.contains(" = ")),
                 qPrintable(ausCp1252(begriff)));
        if (i > 0)
            QVERIFY2(sortierung.vergleichen(ausCp1252(zeilen[i - 1]), ausCp1252(begriff)) < 0,
                     qPrintable(ausCp1252(zeilen[i - 1]) + QStringLiteral(" vor ") + ausCp1252(begriff)));
        formen << ZeilenVersteckform(ausCp1252(begriff));
    }
    for (const Suchwort &a : std::as_const(formen))
        for (const Suchwort &b : std::as_const(formen)) {
            if (&a == &b)
                continue;
            Suchwort rueckwaerts = b;
            std::reverse(rueckwaerts.begin(), rueckwaerts.end());
            QVERIFY2(!b.contains(a) && !rueckwaerts.contains(a), qPrintable(a + QStringLiteral(" in ") + b));
        }
}

void TstBeispiellisten::verstecktGanz_data()
{
    QTest::addColumn<QString>("thema");
    QTest::addColumn<int>("seite");
    for (const QString &thema : themenDerDateien()) {
        const int kleinste = kleinsteSeite(alsCp1252(TextLesen(inhalt(Beispielpfad(thema))).zeilen));
        QTest::addRow("%s, 20", qPrintable(thema)) << thema << 20;
        if (kleinste != 20)
            QTest::addRow("%s, %d", qPrintable(thema), kleinste) << thema << kleinste;
    }
}

// Chosen in the menu, the list stands in "Begriffe" as its file holds it;
// all marked and hidden with "A&lle Ja" at the first question, every term
// finds a place, in five puzzles one after another.
void TstBeispiellisten::verstecktGanz()
{
    QFETCH(QString, thema);
    QFETCH(int, seite);
    const Zeilen zeilen = alsCp1252(TextLesen(inhalt(Beispielpfad(thema))).zeilen);
    m_w->Groessen[qsizetype(std::find(Feldseiten.begin(), Feldseiten.end(), seite) - Feldseiten.begin())]
        ->trigger();
    QAction *a = eintrag(thema);
    QVERIFY(a);
    a->trigger();
    QCOMPARE(m_w->DatListe->count(), zeilen.size());
    QCOMPARE(m_w->LabelB->text(), QStringLiteral("Begriffe - %1").arg(zeilen.size()));
    for (const QByteArray &z : zeilen)
        QVERIFY(begriffe().contains(ausCp1252(z)));

    m_w->DatListe->selectAll();
    for (int versuch = 0; versuch < 5; ++versuch) {
        m_dialoge->antworten = {DialogAlleJa};
        m_w->Verstecken->trigger();
        QCOMPARE(m_w->raetsel().Feld.seite(), seite);
        QVERIFY2(m_w->SuchListe->count() == zeilen.size(), qPrintable(m_dialoge->letzterText()));
    }
}

// The first puzzle by keys, as the README shows it: "Datei" >
// "Bei&spiellisten" > "Tiere", all marked, "Verstecken", "A&lle Ja". No box
// greets the user first. Another list over the unsaved puzzle asks first;
// "Abbrechen" keeps the puzzle, "&Nein" loads the list.
void TstBeispiellisten::perTastenWaehlenUndVerstecken()
{
    zeigen();
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(m_dialoge->meldungen.isEmpty());

    menueTasten(m_w, {Qt::Key_D, Qt::Key_S, Qt::Key_T});
    const Zeilen tiere = alsCp1252(TextLesen(inhalt(Beispielpfad(QStringLiteral("Tiere")))).zeilen);
    QCOMPARE(m_w->DatListe->count(), tiere.size());
    QCOMPARE(begriffe().first(), QStringLiteral("Adler"));
    QVERIFY(m_dialoge->meldungen.isEmpty());

    m_w->DatListe->setFocus();
    QTest::keyClick(m_w->DatListe, Qt::Key_A, Qt::ControlModifier);
    m_dialoge->antworten = {DialogAlleJa};
    QTest::keyClick(m_w, Qt::Key_V, Qt::AltModifier);
    QCOMPARE(m_w->SuchListe->count(), tiere.size());
    const Gitter &feld = m_w->raetsel().Feld;
    QVERIFY(std::none_of(feld.zellen.begin(), feld.zellen.begin() + feld.zellenzahl(),
                         [](Zeichen z) { return z == LeereZelle; }));
    const Gitter raetsel = feld;

    const qsizetype vorher = m_dialoge->meldungen.size();
    m_dialoge->antworten = {DialogAbbruch};
    menueTasten(m_w, {Qt::Key_D, Qt::Key_S, Qt::Key_O});
    QCOMPARE(m_dialoge->meldungen.size(), vorher + 1);
    QCOMPARE(m_dialoge->letzterText(), RaetselFrage);
    QCOMPARE(m_w->SuchListe->count(), tiere.size());
    QCOMPARE(begriffe().first(), QStringLiteral("Adler"));
    QVERIFY(m_w->raetsel().Feld.zellen == raetsel.zellen);

    m_dialoge->antworten = {DialogNein};
    menueTasten(m_w, {Qt::Key_D, Qt::Key_S, Qt::Key_O});
    QCOMPARE(m_dialoge->letzterText(), RaetselFrage);
    QCOMPARE(begriffe().first(), QStringLiteral("Ananas"));
    QCOMPARE(m_w->SuchListe->count(), 0);
    QCOMPARE(m_w->LabelS->text(), QStringLiteral("Suchbegriffe"));
}

// "Zuletzt &verwendet" names the list by its theme and loads it again, also
// after a restart. The list has no folder: the open dialog goes on offering
// the file chosen in it last, in the folder of term lists, and the
// worksheet proposes the theme as heading and its PDF in the home folder.
void TstBeispiellisten::zuletztVerwendetUnterDemThema()
{
    QTemporaryDir ordner;
    const QString eigene = ordner.filePath(QStringLiteral("Eigene.txt"));
    {
        QFile f(eigene);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Baum\r\nBlatt\r\n");
    }
    m_dialoge->dateien << eigene;
    m_w->Oeffnen->trigger();
    QCOMPARE(begriffe(), QStringList({"Baum", "Blatt"}));

    eintrag(QStringLiteral("Wochentage und Monate"))->trigger();
    QCOMPARE(m_w->DatListe->count(), 22);
    QList<QAction *> zuletzt = eintraege(m_w->ZuletztBegriffe);
    QCOMPARE(zuletzt.size(), 2);
    QCOMPARE(zuletzt[0]->text(), QStringLiteral("Wochentage und Monate"));
    QCOMPARE(zuletzt[0]->toolTip(), QStringLiteral("Beispielliste des Programms"));
    QCOMPARE(zuletzt[1]->text(), QStringLiteral("Eigene.txt"));
    QCOMPARE(einstellungen()->value("Ordner/Begriffslisten").toString(), ordner.path());

    m_dialoge->dateien << QString();
    m_w->Oeffnen->trigger();
    QCOMPARE(m_dialoge->dateiDialoge.last().dateiName, eigene);
    QCOMPARE(m_dialoge->dateiDialoge.last().ordner, ordner.path());
    QCOMPARE(m_w->DatListe->count(), 22);

    m_dialoge->antworten = {DialogAlleJa};
    m_w->DatListe->selectAll();
    m_w->Verstecken->trigger();
    QString ueberschrift;
    m_dialoge->beiModal = [&ueberschrift](QDialog &fenster) {
        ueberschrift = qobject_cast<TArbeitsblatt *>(&fenster)->Ueberschrift->text();
    };
    m_w->Arbeitsblatt->trigger();
    QCOMPARE(ueberschrift, QStringLiteral("Wochentage und Monate"));
    QCOMPARE(m_w->DateiPdf.dateiName, QDir::home().filePath(QStringLiteral("Wochentage und Monate.pdf")));

    delete m_w;
    m_w = new TWortfang(*m_dialoge, m_zufall, &m_uhr);
    m_dialoge->dateien << eigene;
    m_w->Oeffnen->trigger();
    zuletzt = eintraege(m_w->ZuletztBegriffe);
    QCOMPARE(zuletzt[1]->text(), QStringLiteral("Wochentage und Monate"));
    zuletzt[1]->trigger();
    QCOMPARE(m_w->DatListe->count(), 22);
    QCOMPARE(begriffe().first(), QStringLiteral("April"));
    QCOMPARE(eintraege(m_w->ZuletztBegriffe)[0]->text(), QStringLiteral("Wochentage und Monate"));
}

QTEST_MAIN(TstBeispiellisten)
#include "tst_beispiellisten.moc"
