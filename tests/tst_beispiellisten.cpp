// The example lists of "Bei&spiellisten": each one a sound term list (in
// the program's sorted order, no term twice, 12 to 25 terms, Windows-1252
// with CR LF as the editor saves a list) that hides completely on 20 × 20,
// on the smallest grid its longest term fits and in the size and directions
// its index names; the index names every list once, with a grade whose
// terms fit its pupils' grids; chosen from the menu by keys, loaded as
// "Begriffe &laden" loads a file, after the question about an unsaved
// puzzle, and kept in "Zuletzt &verwendet" under its theme. A list chosen
// there sets its size and directions for its puzzles, not the settings.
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
#include <QSet>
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
    for (const QString &name :
         QDir(QStringLiteral(":/beispiele")).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
        themen << QFileInfo(name).completeBaseName();
    return themen;
}

// A teacher's own list.
bool schreiben(const QString &pfad, const QByteArray &bytes)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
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

// The lists of the compiled-in index, in its order.
QList<Beispielliste> listenDesVerzeichnisses()
{
    QList<Beispielliste> listen;
    for (const Beispielstufe &stufe : Beispielstufen())
        listen << stufe.listen;
    return listen;
}

// A list's terms by their hidden forms. In a line "Hund = dog" the word
// after "=" is the one the grid hides.
Suchwoerter versteckformen(const Zeilen &zeilen)
{
    Suchwoerter formen;
    for (const QByteArray &zeile : zeilen) {
        const QString text = ausCp1252(zeile);
        formen << Versteckform(text.mid(text.indexOf(QLatin1Char('=')) + 1));
    }
    return formen;
}

// The longest term a grade's pupils get: short words for the first grids,
// longer ones from the third class on and again from the fifth.
int hoechstensFuer(const QString &klasse)
{
    if (klasse == QLatin1String("Klasse 1 und 2"))
        return 8;
    if (klasse == QLatin1String("Klasse 3 und 4"))
        return 12;
    if (klasse == QLatin1String("ab Klasse 5"))
        return 15;
    return 0;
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
    void verzeichnisLesen_data();
    void verzeichnisLesen();
    void verzeichnisNenntJedeListe();
    void passtZurKlasse_data();
    void passtZurKlasse();
    void verstecktInSeinerGroesse_data();
    void verstecktInSeinerGroesse();
    void eigeneListeBehaeltDieEinstellungen();
    void passendKommtZurueck();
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

// The entry of a theme, in the submenu of its grade.
QAction *TstBeispiellisten::eintrag(const QString &thema) const
{
    for (QAction *stufe : m_w->Beispiele->actions())
        if (stufe->menu())
            for (QAction *a : stufe->menu()->actions())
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
// grades stand in order, each a submenu with its digit as access key, and
// no two entries of a grade share an access key, so each theme is three
// keys away.
void TstBeispiellisten::menueNenntJedeDatei()
{
    QStringList themen, titel;
    QString stufentasten;
    for (QAction *stufe : m_w->Beispiele->actions()) {
        QVERIFY2(stufe->menu(), qPrintable(stufe->text()));
        titel << stufe->text();
        const qsizetype ziffer = stufe->text().indexOf(QLatin1Char('&')) + 1;
        QVERIFY2(ziffer > 0 && stufe->text().at(ziffer).isDigit(), qPrintable(stufe->text()));
        QVERIFY(!stufentasten.contains(stufe->text().at(ziffer)));
        stufentasten += stufe->text().at(ziffer);
        QString tasten;
        for (QAction *a : stufe->menu()->actions()) {
            const qsizetype und = a->text().indexOf(QLatin1Char('&'));
            QVERIFY2(und >= 0 && und + 1 < a->text().size(), qPrintable(a->text()));
            const QChar taste = a->text().at(und + 1).toLower();
            QVERIFY2(taste.isLetter() && !tasten.contains(taste), qPrintable(a->text()));
            tasten += taste;
            themen << QString(a->text()).remove(QLatin1Char('&'));
            QCOMPARE(a->data().toString(), Beispielpfad(themen.last()));
        }
    }
    QCOMPARE(titel, QStringList({"Klasse &1 und 2", "Klasse &3 und 4", "ab Klasse &5"}));
    QStringList sortiert = themen;
    sortiert.sort();
    QCOMPARE(sortiert, themenDerDateien());
    QVERIFY(themen.contains(QStringLiteral("Tiere")));
}

void TstBeispiellisten::verzeichnisLesen_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("fehler");
    QTest::addColumn<QStringList>("gelesen"); // grade, entry, theme, side, directions
    const QStringList zwei = {"Klasse 1 und 2|&Tiere|Tiere|10|leicht", "ab Klasse 5|L&änder Europas|Länder Europas|15|schwer"};
    const QByteArray gut = "; Kommentar\n\n[Klasse 1 und 2]\n&Tiere = 10, leicht\n[ab Klasse 5]\n"
                           "  L&änder Europas=15 ,schwer  \r\n";
    QTest::newRow("gut") << gut << QStringList() << zwei;
    QTest::newRow("mit Byte-Order-Mark") << QByteArray("\xEF\xBB\xBF") + gut << QStringList() << zwei;
    QTest::newRow("vor der ersten Klasse")
        << QByteArray("&Obst = 10, leicht\n") + gut << QStringList({"Zeile 1: „&Obst = 10, leicht“ steht vor der ersten Klassenstufe."})
        << zwei;
    QTest::newRow("ohne Gleichheitszeichen")
        << gut + "&Obst 10, leicht\n" << QStringList({"Zeile 7: „&Obst 10, leicht“ nennt nicht Thema = Größe, Richtungen."})
        << zwei;
    QTest::newRow("ohne Richtungen") << gut + "&Obst = 10\n"
                                     << QStringList({"Zeile 7: „&Obst = 10“ nennt nicht Thema = Größe, Richtungen."}) << zwei;
    QTest::newRow("ohne Thema") << gut + " = 10, leicht\n"
                                << QStringList({"Zeile 7: „= 10, leicht“ nennt nicht Thema = Größe, Richtungen."}) << zwei;
    QTest::newRow("Größe nicht im Menü")
        << gut + "&Obst = 11, leicht\n" << QStringList({"Zeile 7: „11“ ist keine Größe des Menüs."}) << zwei;
    QTest::newRow("Größe keine Zahl")
        << gut + "&Obst = zehn, leicht\n" << QStringList({"Zeile 7: „zehn“ ist keine Größe des Menüs."}) << zwei;
    QTest::newRow("Richtungen unbekannt")
        << gut + "&Obst = 10, Leicht\n" << QStringList({"Zeile 7: „Leicht“ sind keine Richtungen des Menüs."}) << zwei;
    QTest::newRow("Klasse ohne Klammer")
        << gut + "[Klasse 3 und 4\n" << QStringList({"Zeile 7: „[Klasse 3 und 4“ ist keine Klassenstufe in eckigen Klammern."})
        << zwei;
    QTest::newRow("Klasse leer") << gut + "[ ]\n"
                                 << QStringList({"Zeile 7: „[ ]“ ist keine Klassenstufe in eckigen Klammern."}) << zwei;
}

// The index reader takes a grade per section and a list per line, with
// blanks around its parts and either line end; every line it cannot use
// it names by number and leaves out, keeping all the others.
void TstBeispiellisten::verzeichnisLesen()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, fehler);
    QFETCH(QStringList, gelesen);
    const Beispielverzeichnis verzeichnis = BeispielverzeichnisLesen(text);
    QCOMPARE(verzeichnis.fehler, fehler);
    QStringList listen;
    for (const Beispielstufe &stufe : verzeichnis.stufen)
        for (const Beispielliste &l : stufe.listen) {
            QCOMPARE(l.klasse, stufe.name);
            listen << QStringList({l.klasse, l.eintrag, l.thema, QString::number(l.seite),
                                   QLatin1String(richtungsName(l.richtungen))})
                          .join(QLatin1Char('|'));
        }
    QCOMPARE(listen, gelesen);
}

// The index inside the program reads without a fault, names each list file
// once and no theme without its file, and the menu is made of it.
void TstBeispiellisten::verzeichnisNenntJedeListe()
{
    QFile datei(QStringLiteral(":/beispiele/index.ini"));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const Beispielverzeichnis verzeichnis = BeispielverzeichnisLesen(datei.readAll());
    QCOMPARE(verzeichnis.fehler, QStringList());
    QStringList themen;
    for (const Beispielliste &l : listenDesVerzeichnisses()) {
        QVERIFY2(hoechstensFuer(l.klasse) > 0, qPrintable(l.klasse));
        QVERIFY2(QFileInfo::exists(Beispielpfad(l.thema)), qPrintable(l.thema));
        themen << l.thema;
    }
    QStringList sortiert = themen;
    sortiert.sort();
    QCOMPARE(sortiert, themenDerDateien());
    QCOMPARE(Beispielstufen().size(), verzeichnis.stufen.size());
    QCOMPARE(QSet<QString>(themen.begin(), themen.end()).size(), themen.size());
}

void TstBeispiellisten::passtZurKlasse_data()
{
    QTest::addColumn<QString>("thema");
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<int>("seite");
    for (const Beispielliste &l : listenDesVerzeichnisses())
        QTest::newRow(qPrintable(l.thema)) << l.thema << l.klasse << l.seite;
}

// No hidden form is longer than the grid the list is made for, nor than
// its grade's pupils get, and none stands twice.
void TstBeispiellisten::passtZurKlasse()
{
    QFETCH(QString, thema);
    QFETCH(QString, klasse);
    QFETCH(int, seite);
    const Suchwoerter formen = versteckformen(alsCp1252(TextLesen(inhalt(Beispielpfad(thema))).zeilen));
    QVERIFY(!formen.isEmpty());
    const int hoechstens = std::min(seite, hoechstensFuer(klasse));
    for (const Suchwort &form : formen) {
        QVERIFY2(form.size() <= hoechstens,
                 qPrintable(QStringLiteral("%1: %2 Buchstaben, höchstens %3").arg(form).arg(form.size()).arg(hoechstens)));
        QVERIFY2(formen.count(form) == 1, qPrintable(form));
    }
}

void TstBeispiellisten::verstecktInSeinerGroesse_data()
{
    QTest::addColumn<QString>("thema");
    QTest::addColumn<int>("seite");
    QTest::addColumn<int>("richtungen");
    for (const Beispielliste &l : listenDesVerzeichnisses())
        QTest::newRow(qPrintable(l.thema)) << l.thema << l.seite << int(l.richtungen);
}

// Chosen in the menu over a teacher's 20 × 20 in all directions, the list
// ticks its own size and directions; all marked and hidden with "A&lle Ja",
// every term finds a place in a grid of that size, running only in those
// directions, five puzzles in a row; the summary names size and directions.
void TstBeispiellisten::verstecktInSeinerGroesse()
{
    QFETCH(QString, thema);
    QFETCH(int, seite);
    QFETCH(int, richtungen);
    QCOMPARE(m_w->raetsel().richtungen, Richtungen::schwer);
    QAction *a = eintrag(thema);
    QVERIFY(a);
    a->trigger();
    QVERIFY(m_w->Groessen[qsizetype(std::find(Feldseiten.begin(), Feldseiten.end(), seite) - Feldseiten.begin())]
                ->isChecked());
    QVERIFY(QList<QAction *>({m_w->Leicht, m_w->Mittel, m_w->Schwer})[richtungen]->isChecked());
    const Zeilen zeilen = alsCp1252(TextLesen(inhalt(Beispielpfad(thema))).zeilen);
    Suchwoerter formen = versteckformen(zeilen);
    m_w->DatListe->selectAll();
    const QString hinweis = QStringLiteral("Größe %1 × %1 und Richtungen „%2“, wie für „%3“")
                                .arg(seite)
                                .arg(QLatin1String(richtungsName(Richtungen(richtungen))), thema);
    for (int versuch = 0; versuch < 5; ++versuch) {
        m_dialoge->antworten = {DialogAlleJa};
        m_w->Verstecken->trigger();
        QCOMPARE(m_w->raetsel().Feld.seite(), seite);
        QVERIFY2(m_w->SuchListe->count() == zeilen.size(), qPrintable(m_dialoge->letzterText()));
        QVERIFY2(m_dialoge->letzterText().contains(hinweis), qPrintable(m_dialoge->letzterText()));
        QVERIFY(int(EngsteRichtungen(m_w->raetsel().Feld, formen)) <= richtungen);
        QCOMPARE(m_w->raetsel().richtungen, Richtungen(richtungen));
    }
}

// The example's size and directions hold while it is loaded and reach no
// setting: the teacher's own list next gets the teacher's 15 × 15 and
// "mittel" again, and so does a new start; a size chosen over the example
// is the teacher's and is kept.
void TstBeispiellisten::eigeneListeBehaeltDieEinstellungen()
{
    QTemporaryDir ordner;
    const QString eigene = ordner.filePath(QStringLiteral("Eigene.txt"));
    QVERIFY(schreiben(eigene, "Baum\r\nBlatt\r\nWurzel\r\n"));
    m_w->Groessen[3]->trigger();
    m_w->Mittel->trigger();
    QCOMPARE(einstellungen()->value("Raetsel/Groesse").toInt(), 15);

    eintrag(QStringLiteral("Tiere"))->trigger();
    QVERIFY(m_w->Groessen[1]->isChecked());
    QVERIFY(m_w->Leicht->isChecked());
    QCOMPARE(m_w->raetsel().Feld.seite(), 10);
    QCOMPARE(einstellungen()->value("Raetsel/Groesse").toInt(), 15);
    QCOMPARE(einstellungen()->value("Raetsel/Richtungen").toString(), QStringLiteral("mittel"));

    delete m_w;
    m_w = new TWortfang(*m_dialoge, m_zufall, &m_uhr);
    QVERIFY(m_w->Groessen[3]->isChecked());
    QVERIFY(m_w->Mittel->isChecked());
    eintrag(QStringLiteral("Tiere"))->trigger();
    m_dialoge->dateien << eigene;
    m_w->Oeffnen->trigger();
    QCOMPARE(begriffe(), QStringList({"Baum", "Blatt", "Wurzel"}));
    QVERIFY(m_w->Groessen[3]->isChecked());
    QVERIFY(m_w->Mittel->isChecked());
    QCOMPARE(m_w->raetsel().Feld.seite(), 15);
    m_w->DatListe->selectAll();
    m_dialoge->antworten = {DialogAlleJa};
    m_w->Verstecken->trigger();
    QCOMPARE(m_w->raetsel().Feld.seite(), 15);
    QCOMPARE(m_w->raetsel().richtungen, Richtungen::mittel);
    QCOMPARE(m_dialoge->letzterText(), QStringLiteral("von 3 Begriffen wurden 3 eingefügt!"));

    m_dialoge->antworten = {DialogNein};
    eintrag(QStringLiteral("Tiere"))->trigger();
    m_w->Groessen[2]->trigger();
    QCOMPARE(m_w->raetsel().Feld.seite(), 12);
    QCOMPARE(einstellungen()->value("Raetsel/Groesse").toInt(), 12);
    m_dialoge->dateien << eigene;
    m_w->Oeffnen->trigger();
    QVERIFY(m_w->Groessen[2]->isChecked());
    QVERIFY(m_w->Mittel->isChecked());
}

// "passend" is the teacher's choice too: an example list stands in its
// recommended size while it is loaded, and the teacher's own list after it
// is sized to fit again.
void TstBeispiellisten::passendKommtZurueck()
{
    QTemporaryDir ordner;
    const QString eigene = ordner.filePath(QStringLiteral("Eigene.txt"));
    QVERIFY(schreiben(eigene, "Baum\r\nBlatt\r\nWurzel\r\n"));
    m_dialoge->antworten = {DialogNein};
    m_w->GroessePassend->trigger();
    QVERIFY(m_w->GroessePassend->isChecked());

    eintrag(QStringLiteral("Tiere"))->trigger();
    QVERIFY(m_w->Groessen[1]->isChecked());
    QVERIFY(!m_w->GroessePassend->isChecked());
    m_w->DatListe->selectAll();
    m_dialoge->antworten = {DialogAlleJa};
    m_w->Verstecken->trigger();
    QCOMPARE(m_w->raetsel().Feld.seite(), 10);
    QCOMPARE(einstellungen()->value("Raetsel/Groesse").toString(), QStringLiteral("passend"));

    m_dialoge->antworten = {DialogNein};
    m_dialoge->dateien << eigene;
    m_w->Oeffnen->trigger();
    QVERIFY(m_w->GroessePassend->isChecked());
    m_w->DatListe->selectAll();
    m_dialoge->antworten = {DialogAlleJa};
    m_w->Verstecken->trigger();
    QCOMPARE(m_w->raetsel().Feld.seite(), 8);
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
    QVERIFY2(zeilen.size() >= 12 && zeilen.size() <= 25, qPrintable(QString::number(zeilen.size())));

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
        // The smallest grid the longest term fits, unless the list is made
        // for a larger one: a first grade's short words are no 8 × 8 puzzle.
        const std::optional<Beispielliste> angaben = Beispielangaben(Beispielpfad(thema));
        const int kleinste = std::max(kleinsteSeite(alsCp1252(TextLesen(inhalt(Beispielpfad(thema))).zeilen)),
                                      angaben ? angaben->seite : 0);
        QTest::addRow("%s, 20", qPrintable(thema)) << thema << 20;
        if (kleinste != 20)
            QTest::addRow("%s, %d", qPrintable(thema), kleinste) << thema << kleinste;
    }
}

// Chosen in the menu, the list stands in "Begriffe" as its file holds it;
// with the size then chosen in "&Größe", all marked and hidden with
// "A&lle Ja" at the first question, every term finds a place, in five
// puzzles one after another.
void TstBeispiellisten::verstecktGanz()
{
    QFETCH(QString, thema);
    QFETCH(int, seite);
    const Zeilen zeilen = alsCp1252(TextLesen(inhalt(Beispielpfad(thema))).zeilen);
    QAction *a = eintrag(thema);
    QVERIFY(a);
    a->trigger();
    m_w->Groessen[qsizetype(std::find(Feldseiten.begin(), Feldseiten.end(), seite) - Feldseiten.begin())]
        ->trigger();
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
// "Bei&spiellisten" > "Klasse 1 und 2" > "Tiere", all marked, "Verstecken",
// "A&lle Ja", in the size and directions the index names for "Tiere", which
// the summary names. No box greets the user first. Another list over the
// unsaved puzzle asks first; "Abbrechen" keeps the puzzle, "&Nein" loads
// the list.
void TstBeispiellisten::perTastenWaehlenUndVerstecken()
{
    zeigen();
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(m_dialoge->meldungen.isEmpty());
    const std::optional<Beispielliste> angaben = Beispielangaben(Beispielpfad(QStringLiteral("Tiere")));
    QVERIFY(angaben);
    QCOMPARE(angaben->klasse, QStringLiteral("Klasse 1 und 2"));
    QCOMPARE(angaben->richtungen, Richtungen::leicht);
    QVERIFY(angaben->seite < GroessteSeite);

    menueTasten(m_w, {Qt::Key_D, Qt::Key_S, Qt::Key_1, Qt::Key_T});
    const Zeilen tiere = alsCp1252(TextLesen(inhalt(Beispielpfad(QStringLiteral("Tiere")))).zeilen);
    QCOMPARE(m_w->DatListe->count(), tiere.size());
    QCOMPARE(begriffe().first(), QStringLiteral("Adler"));
    QVERIFY(m_dialoge->meldungen.isEmpty());

    m_w->DatListe->setFocus();
    QTest::keyClick(m_w->DatListe, Qt::Key_A, Qt::ControlModifier);
    m_dialoge->antworten = {DialogAlleJa};
    QTest::keyClick(m_w, Qt::Key_V, Qt::AltModifier);
    QCOMPARE(m_w->SuchListe->count(), tiere.size());
    QCOMPARE(m_w->raetsel().Feld.seite(), angaben->seite);
    QVERIFY(EngsteRichtungen(m_w->raetsel().Feld, versteckformen(tiere)) == Richtungen::leicht);
    QCOMPARE(m_w->raetsel().richtungen, Richtungen::leicht);
    QVERIFY2(m_dialoge->letzterText().endsWith(
                 QStringLiteral("Größe %1 × %1 und Richtungen „leicht“, wie für „Tiere“ (Klasse 1 und 2) empfohlen.")
                     .arg(angaben->seite)),
             qPrintable(m_dialoge->letzterText()));
    QVERIFY(!einstellungen()->contains("Raetsel/Groesse"));
    QVERIFY(!einstellungen()->contains("Raetsel/Richtungen"));
    const Gitter &feld = m_w->raetsel().Feld;
    QVERIFY(std::none_of(feld.zellen.begin(), feld.zellen.begin() + feld.zellenzahl(),
                         [](Zeichen z) { return z == LeereZelle; }));
    const Gitter raetsel = feld;

    const qsizetype vorher = m_dialoge->meldungen.size();
    m_dialoge->antworten = {DialogAbbruch};
    menueTasten(m_w, {Qt::Key_D, Qt::Key_S, Qt::Key_1, Qt::Key_O});
    QCOMPARE(m_dialoge->meldungen.size(), vorher + 1);
    QCOMPARE(m_dialoge->letzterText(), RaetselFrage);
    QCOMPARE(m_w->SuchListe->count(), tiere.size());
    QCOMPARE(begriffe().first(), QStringLiteral("Adler"));
    QVERIFY(m_w->raetsel().Feld.zellen == raetsel.zellen);

    m_dialoge->antworten = {DialogNein};
    menueTasten(m_w, {Qt::Key_D, Qt::Key_S, Qt::Key_1, Qt::Key_O});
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
    QVERIFY(schreiben(eigene, "Baum\r\nBlatt\r\n"));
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
