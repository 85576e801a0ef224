// The puzzle as a document, without a window: the level a loaded or made
// puzzle hands the class set, the puzzle its hide command makes beside a
// sheet of the class set, whether the work is saved after each command (a
// failed load included), and the files used last.
#include "Raetseldokument.h"
#include "ArbeitsblattFenster.h"
#include "EigeneEinstellungen.h"
#include "SkriptDialoge.h"
#include "SkriptQuellen.h"

#include "Fehler.h"
#include "Loesen.h"
#include "Raetseldatei.h"

#include <QFile>
#include <QPrinter>
#include <QSpinBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString RaetselFrage = QStringLiteral("Das Rätsel ist noch nicht gespeichert. Vorher speichern?");

// An 8 × 8 grid of X with `wort` written from (spalte, zeile) one step of
// (ds, dz) per letter.
Gitter gitterMit(const Suchwort &wort, int spalte, int zeile, int ds, int dz)
{
    Gitter feld;
    feld.seiteSetzen(8);
    std::fill(feld.zellen.begin(), feld.zellen.begin() + feld.zellenzahl(), Zeichen(u'X'));
    for (const Zeichen buchstabe : wort) {
        feld(spalte, zeile) = buchstabe;
        spalte += ds;
        zeile += dz;
    }
    return feld;
}

QString zeilen(const Gitter &feld)
{
    QStringList reihen;
    for (int zeile = 0; zeile < feld.seite(); ++zeile) {
        QString reihe;
        for (int spalte = 0; spalte < feld.seite(); ++spalte)
            reihe += feld(spalte, zeile);
        reihen.append(reihe);
    }
    return reihen.join(QLatin1Char('\n'));
}
} // namespace

class TstRaetseldokument : public QObject
{
    Q_OBJECT

    QTemporaryDir m_ordner;
    SkriptDialoge m_dialoge;
    Dateiwahl m_lesen, m_speichern;
    std::unique_ptr<Raetseldokument> m_dok;
    FesterZufall m_zufall;
    StehendeUhr m_uhr;

    QString datei(const QString &name) const { return m_ordner.filePath(name); }
    // The hide command, every question answered "A&lle Ja"; its draws from
    // `zufall` where given.
    void verstecken(const Suchwoerter &begriffe, Zufall *zufall = nullptr)
    {
        Versteckumgebung umgebung{
            zufall ? *zufall : m_zufall,
            m_uhr,
            [](const Suchwort &) { return int(DialogAlleJa); },
            [] {},
            [this](const Suchwort &wort) { m_dok->suchbegriffe().add(wort); },
        };
        m_dok->verstecken(begriffe, int(begriffe.size()), umgebung);
    }
    int fragen() const
    {
        return int(std::count_if(m_dialoge.meldungen.begin(), m_dialoge.meldungen.end(),
                                 [](const Gezeigt &g) { return g.text == RaetselFrage; }));
    }

private slots:
    void initTestCase() { eigeneEinstellungen(); }
    void init()
    {
        QSettings(QSettings::IniFormat, QSettings::UserScope, "Dizevezerudezavud", "Dizevezerudezavud").clear();
        m_dialoge = SkriptDialoge();
        m_lesen = m_speichern = Dateiwahl();
        m_dok = std::make_unique<Raetseldokument>(m_dialoge, m_lesen, m_speichern);
    }

    void stufeGeladen_data();
    void stufeGeladen();
    void stufeGemacht();
    void wieEinBlattDesKlassensatzes_data();
    void loesungswortAusDenEinstellungen_data();
    void loesungswortAusDenEinstellungen();
    void wieEinBlattDesKlassensatzes();
    void ungespeichert_data();
    void ungespeichert();
    void zuletzt_data();
    void zuletzt();
    void verschwundeneDatei();
};

// A puzzle from a file is as hard as the narrowest directions its terms
// need, whatever the menu has ticked for the next one.
void TstRaetseldokument::stufeGeladen_data()
{
    QTest::addColumn<Gitter>("feld");
    QTest::addColumn<Richtungen>("stufe");
    QTest::newRow("nach rechts") << gitterMit("HAUS", 0, 0, 1, 0) << Richtungen::leicht;
    QTest::newRow("nach unten") << gitterMit("HAUS", 2, 1, 0, 1) << Richtungen::leicht;
    QTest::newRow("schräg abwärts") << gitterMit("HAUS", 0, 0, 1, 1) << Richtungen::mittel;
    QTest::newRow("schräg aufwärts") << gitterMit("HAUS", 1, 7, 1, -1) << Richtungen::mittel;
    QTest::newRow("nach links") << gitterMit("HAUS", 7, 3, -1, 0) << Richtungen::schwer;
    QTest::newRow("schräg nach oben links") << gitterMit("HAUS", 7, 7, -1, -1) << Richtungen::schwer;
}

void TstRaetseldokument::stufeGeladen()
{
    QFETCH(Gitter, feld);
    QFETCH(Richtungen, stufe);
    const QString pfad = datei(QStringLiteral("haus.wfg"));
    RaetselSpeichern(pfad, feld, {"HAUS"});
    for (Richtungen menue : {Richtungen::leicht, Richtungen::schwer}) {
        m_dok->richtungenWaehlen(menue);
        QVERIFY(m_dok->raetselLaden(pfad).isEmpty());
        QCOMPARE(m_dok->raetsel().Feld.seite(), 8);
        QCOMPARE(m_dok->stufe(), stufe);
    }
}

// A puzzle made here keeps the directions it was made with, even where its
// terms happen to lie in easier ones; a puzzle from a file is judged by
// where they lie.
void TstRaetseldokument::stufeGemacht()
{
    // On a grid smaller than 20 × 20 every draw fits the empty grid; each
    // Random(n) answered 1 lays the term from cell (1, 1) downwards.
    m_dok->groesseWechseln(12);
    m_zufall.wert = 1;
    m_dok->richtungenWaehlen(Richtungen::schwer);
    verstecken({"Haus"});
    QCOMPARE(m_dok->suchbegriffListe(), Suchwoerter{"HAUS"});
    const Gitter &feld = m_dok->raetsel().Feld;
    QString senkrecht;
    for (int zeile = 1; zeile <= 4; ++zeile)
        senkrecht += feld(1, zeile);
    QCOMPARE(senkrecht, QStringLiteral("HAUS"));
    QCOMPARE(m_dok->stufe(), Richtungen::schwer);
    // The menu's setting for the next puzzle is not this one's level.
    m_dok->richtungenWaehlen(Richtungen::leicht);
    QCOMPARE(m_dok->stufe(), Richtungen::schwer);

    // Saved and loaded again it is still the puzzle made here; in the next
    // run it is a puzzle from a file.
    const QString pfad = datei(QStringLiteral("haus.wfg"));
    m_dialoge.dateien = {pfad};
    QVERIFY(m_dok->speichernUnter());
    QVERIFY(m_dok->raetselLaden(pfad).isEmpty());
    QCOMPARE(m_dok->stufe(), Richtungen::schwer);
    m_dok = std::make_unique<Raetseldokument>(m_dialoge, m_lesen, m_speichern);
    QVERIFY(m_dok->raetselLaden(pfad).isEmpty());
    QCOMPARE(m_dok->stufe(), Richtungen::leicht);
}

// After a hide that placed a term, each command leaves the work saved or
// not, and the document's file; the question before throwing it away comes
// exactly while it is unsaved.
void TstRaetseldokument::ungespeichert_data()
{
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<bool>("ungespeichert");
    QTest::addColumn<QString>("datei"); // the document's file afterwards
    QTest::newRow("versteckt") << "" << true << "";
    QTest::newRow("nichts versteckt") << "nichts versteckt" << false << "";
    QTest::newRow("gespeichert") << "speichern" << false << "neu.wfg";
    QTest::newRow("Speichern abgebrochen") << "abbrechen" << true << "";
    QTest::newRow("neuer Versuch") << "neu" << false << "";
    QTest::newRow("neue Größe") << "Größe" << false << "";
    QTest::newRow("Begriffsliste geladen") << "Begriffe" << false << "liste.txt";
    QTest::newRow("Rätsel geladen") << "Rätsel" << false << "alt.wfg";
    // The file fails before anything is taken: the puzzle on screen is the
    // one made, still unsaved, and no file of its own.
    QTest::newRow("Rätseldatei kaputt") << "kaputt" << true << "";
}

void TstRaetseldokument::ungespeichert()
{
    QFETCH(QString, befehl);
    QFETCH(bool, ungespeichert);
    QFETCH(QString, datei);
    RaetselSpeichern(this->datei(QStringLiteral("alt.wfg")), gitterMit("BAUM", 0, 0, 1, 0), {"BAUM"});
    QFile kaputt(this->datei(QStringLiteral("kaputt.wfg")));
    QVERIFY(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("ZU KURZ\r\n");
    kaputt.close();
    m_dok->groesseWechseln(12);
    verstecken(befehl == "nichts versteckt" ? Suchwoerter{} : Suchwoerter{"HAUS"});

    if (befehl == "speichern" || befehl == "abbrechen") {
        m_dialoge.dateien = {befehl == "speichern" ? this->datei(QStringLiteral("neu.wfg")) : QString()};
        QCOMPARE(m_dok->speichernUnter(), befehl == "speichern");
    } else if (befehl == "neu") {
        m_dok->neu();
    } else if (befehl == "Größe") {
        m_dok->groesseWechseln(10);
        QCOMPARE(m_dok->raetsel().Feld.seite(), 10);
    } else if (befehl == "Begriffe") {
        QFile liste(this->datei(QStringLiteral("liste.txt")));
        QVERIFY(liste.open(QIODevice::WriteOnly));
        liste.write("Tor\r\nBaum\r\n");
        liste.close();
        QVERIFY(m_dok->begriffslisteLaden(liste.fileName()).fremde.isEmpty());
        QCOMPARE(m_dok->begriffe().liste().eintraege(), (Suchwoerter{"Baum", "Tor"}));
        QVERIFY(m_dok->suchbegriffListe().isEmpty());
    } else if (befehl == "Rätsel") {
        QVERIFY(m_dok->raetselLaden(this->datei(QStringLiteral("alt.wfg"))).isEmpty());
        QCOMPARE(m_dok->suchbegriffListe(), Suchwoerter{"BAUM"});
    } else if (befehl == "kaputt") {
        const Gitter vorher = m_dok->raetsel().Feld;
        QVERIFY_THROWS_EXCEPTION(Fehler, m_dok->raetselLaden(this->datei(QStringLiteral("kaputt.wfg"))));
        QVERIFY(m_dok->raetsel().Feld == vorher);
        QCOMPARE(m_dok->suchbegriffListe(), Suchwoerter{"HAUS"});
    }

    QCOMPARE(m_dok->ungespeichert(), ungespeichert);
    QCOMPARE(m_dok->datei(), datei.isEmpty() ? QString() : this->datei(datei));
    const int vorher = fragen();
    m_dialoge.antworten = {DialogNein};
    QVERIFY(m_dok->vorherSpeichern());
    QCOMPARE(fragen() - vorher, ungespeichert ? 1 : 0);
}

// Each kind keeps its own list, newest first, each file once, at most eight,
// and says when it changed so the menus can follow.
void TstRaetseldokument::zuletzt_data()
{
    QTest::addColumn<QStringList>("benutzt");
    QTest::addColumn<QStringList>("liste");
    QTest::newRow("neueste zuerst") << QStringList{"a", "b", "c"} << QStringList{"c", "b", "a"};
    QTest::newRow("jede Datei einmal") << QStringList{"a", "b", "a"} << QStringList{"a", "b"};
    QTest::newRow("höchstens acht") << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}
                                    << QStringList{"9", "8", "7", "6", "5", "4", "3", "2"};
}

void TstRaetseldokument::zuletzt()
{
    QFETCH(QStringList, benutzt);
    QFETCH(QStringList, liste);
    using Art = Raetseldokument::Dateiart;
    QSignalSpy geaendert(m_dok.get(), &Raetseldokument::zuletztGeaendert);
    for (const QString &name : benutzt)
        m_dok->benutzt(Art::Raetsel, datei(name + QStringLiteral(".wfg")));
    QStringList erwartet;
    for (const QString &name : liste)
        erwartet << datei(name + QStringLiteral(".wfg"));
    QCOMPARE(m_dok->zuletzt(Art::Raetsel), erwartet);
    QCOMPARE(geaendert.size(), benutzt.size());
    QCOMPARE(m_dok->ordner(Art::Raetsel), m_ordner.path());
    QVERIFY(m_dok->zuletzt(Art::Begriffsliste).isEmpty());
    QVERIFY(m_dok->ordner(Art::Begriffsliste).isEmpty());

    // Read again by the next document, as by the next run.
    m_dok = std::make_unique<Raetseldokument>(m_dialoge, m_lesen, m_speichern);
    QCOMPARE(m_dok->zuletzt(Art::Raetsel), erwartet);
}

// A file used last that is gone leaves the list when it is chosen; the
// load that follows then says it is gone. An unsaved puzzle is asked about
// first, and "Abbrechen" leaves the list alone.
void TstRaetseldokument::verschwundeneDatei()
{
    using Art = Raetseldokument::Dateiart;
    const QString weg = datei(QStringLiteral("weg.wfg"));
    const QString da = datei(QStringLiteral("da.wfg"));
    RaetselSpeichern(da, gitterMit("HAUS", 0, 0, 1, 0), {"HAUS"});
    m_dok->benutzt(Art::Raetsel, weg);
    m_dok->benutzt(Art::Raetsel, da);
    m_dok->groesseWechseln(12);
    verstecken({"BAUM"});
    QSignalSpy geaendert(m_dok.get(), &Raetseldokument::zuletztGeaendert);

    m_dialoge.antworten = {DialogAbbruch};
    QVERIFY(!m_dok->zuletztWaehlen(Art::Raetsel, weg));
    QCOMPARE(m_dok->zuletzt(Art::Raetsel), (QStringList{da, weg}));
    QVERIFY(m_lesen.dateiName.isEmpty());

    m_dialoge.antworten = {DialogNein};
    QVERIFY(m_dok->zuletztWaehlen(Art::Raetsel, weg));
    QCOMPARE(m_dok->zuletzt(Art::Raetsel), QStringList{da});
    QCOMPARE(geaendert.size(), 1);
    QCOMPARE(m_lesen.dateiName, weg);
    QCOMPARE(fragen(), 2);
}

// The hide command answered "A&lle Ja" and a further sheet of the class set
// make their puzzles by one road: the same draws give the same grid, the
// same hidden terms and the same Lösungswort, in every size and level. The
// terms stand in the list's order, so the class set takes them in the order
// the hide command did.
void TstRaetseldokument::wieEinBlattDesKlassensatzes_data()
{
    QTest::addColumn<int>("seite");
    QTest::addColumn<Richtungen>("richtungen");
    QTest::addColumn<QString>("loesungswort");
    QTest::addColumn<Suchwoerter>("begriffe");
    QTest::addColumn<quint32>("saat");
    QTest::addColumn<bool>("genau"); // the Lösungswort comes out at the first draw
    QTest::newRow("20 × 20, schwer") << 20 << Richtungen::schwer << QString()
                                     << Suchwoerter{"APFEL", "BIRNE", "KIRSCHE", "PFLAUME", "QUITTE", "TRAUBE"}
                                     << quint32(20270104) << false;
    QTest::newRow("12 × 12, mittel, Lösungswort")
        << 12 << Richtungen::mittel << QStringLiteral("Bauernhof")
        << Suchwoerter{"ESEL", "HUND", "IGEL", "KATZE", "KUH", "MAUS", "PFERD", "ZIEGE"} << quint32(7) << false;
    QTest::newRow("8 × 8, leicht, zwei Wörter") << 8 << Richtungen::leicht << QStringLiteral("gute Nacht")
                                                << Suchwoerter{"BAUM", "HAUS", "TOR"} << quint32(41) << false;
    QTest::newRow("15 × 15, schwer, Lösungswort, die Liste voll")
        << 15 << Richtungen::schwer << QStringLiteral("Sommerferien")
        << Suchwoerter{"BADESEE", "EIS", "FREIBAD", "HITZE", "MEER", "REISE", "SANDBURG", "SONNE", "STRAND",
                       "URLAUB", "WELLEN", "ZELT"}
        << quint32(1234567) << false;
    QTest::newRow("12 × 12, schwer, Lösungswort, das aufgeht")
        << 12 << Richtungen::schwer << QStringLiteral("Gemüse ist gesund und schmeckt gut")
        << Suchwoerter{"AUBERGINE", "BÄRLAUCH", "BLUMENKOHL", "BOHNE",   "BROKKOLI", "ERBSE",  "FENCHEL",
                       "GRÜNKOHL",  "GURKE",    "KÜRBIS",     "MÖHRE",   "PAPRIKA",  "RADIESCHEN", "RETTICH",
                       "RÜBE",      "SPINAT",   "TOMATE",     "WEISSKOHL", "ZUCCHINI"}
        << quint32(5) << true;
}

// The further sheet draws as the hide drew. Where the Lösungswort does not
// come out, the sheet is drawn again, so the hide's draws are only the
// first of the sheet's.
void TstRaetseldokument::wieEinBlattDesKlassensatzes()
{
    QFETCH(int, seite);
    QFETCH(Richtungen, richtungen);
    QFETCH(QString, loesungswort);
    QFETCH(Suchwoerter, begriffe);
    QFETCH(quint32, saat);
    QFETCH(bool, genau);
    m_dok->groesseWechseln(seite);
    m_dok->richtungenWaehlen(richtungen);
    m_dialoge.texte = {loesungswort};
    m_dok->loesungswortFragen();

    Mitschrift zufallHier(saat);
    verstecken(begriffe, &zufallHier);
    QCOMPARE(m_dok->suchbegriffListe(), begriffe);
    QCOMPARE(m_dok->loesungswort().leer(), loesungswort.isEmpty());
    QCOMPARE(LoesungswortGenau(m_dok->gebautesRaetsel()), genau);

    QPrinter drucker;
    Dateiwahl pdf;
    Mitschrift zufallDort(saat);
    StehendeUhr uhr;
    TArbeitsblatt blatt(m_dialoge, drucker, pdf, zufallDort, uhr);
    blatt.raetselSetzen(m_dok->gebautesRaetsel());
    blatt.Klassensatz->setValue(2);
    const QList<GebautesRaetsel> satz = blatt.satz();
    QCOMPARE(satz.size(), 2);
    const GebautesRaetsel &weiteres = satz.at(1);
    QCOMPARE(weiteres.versteckt, begriffe);
    QCOMPARE(weiteres.loesungswort, m_dok->loesungswort());
    QCOMPARE(weiteres.richtungen, richtungen);
    if (genau || loesungswort.isEmpty()) {
        QCOMPARE(zeilen(weiteres.feld), zeilen(m_dok->raetsel().Feld));
        QCOMPARE(zufallDort.bereiche, zufallHier.bereiche);
    } else {
        QCOMPARE(zufallDort.bereiche.mid(0, zufallHier.bereiche.size()), zufallHier.bereiche);
        QVERIFY(zufallDort.bereiche.size() > zufallHier.bereiche.size());
    }
}

// The Lösungswort kept from the last run is read as it was written, and
// taken apart into words once, when the document starts: the next hide
// writes those words into the free cells, and the question proposes the
// text as it stands. Typed anew, it is kept with single blanks.
void TstRaetseldokument::loesungswortAusDenEinstellungen_data()
{
    QTest::addColumn<QString>("gespeichert");
    QTest::addColumn<Suchwoerter>("woerter");
    QTest::newRow("zwei Wörter") << "gute Nacht" << Suchwoerter{"GUTE", "NACHT"};
    QTest::newRow("Leerraum von Hand") << "  Fuß \t ball " << Suchwoerter{"FUSS", "BALL"};
    QTest::newRow("Zeichen, die keine Zelle nimmt") << "Tor 日本" << Suchwoerter{"TOR"};
    QTest::newRow("ohne Buchstaben") << "– ?" << Suchwoerter{};
}

void TstRaetseldokument::loesungswortAusDenEinstellungen()
{
    QFETCH(QString, gespeichert);
    QFETCH(Suchwoerter, woerter);
    const auto einstellungen = [] {
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "Dizevezerudezavud",
                                           "Dizevezerudezavud");
    };
    einstellungen()->setValue("Raetsel/Loesungswort", gespeichert);
    m_dok = std::make_unique<Raetseldokument>(m_dialoge, m_lesen, m_speichern);
    QCOMPARE(m_dok->naechstesLoesungswort().woerter, woerter);

    m_dok->groesseWechseln(8);
    m_zufall.wert = 0;
    verstecken({"HAUS"});
    QCOMPARE(m_dok->suchbegriffListe(), Suchwoerter{"HAUS"});
    const Suchwort buchstaben = woerter.join(QString());
    QCOMPARE(m_dok->loesungswort().woerter, woerter);
    const QList<Zelle> frei = UebrigeZellen(m_dok->raetsel().Feld, {"HAUS"});
    QVERIFY(frei.size() >= buchstaben.size());
    for (qsizetype i = 0; i < buchstaben.size(); ++i)
        QCOMPARE(m_dok->raetsel().Feld(frei[i].spalte, frei[i].zeile), buchstaben[i]);

    // The question proposes what was kept; what is typed is kept as the
    // setting, with its blanks made single, and read so by the next start.
    m_dialoge.texte = {QStringLiteral("  Bis   morgen ")};
    m_dok->loesungswortFragen();
    QCOMPARE(m_dialoge.texteingaben.last().at(2), gespeichert);
    QCOMPARE(einstellungen()->value("Raetsel/Loesungswort").toString(), QStringLiteral("Bis morgen"));
    QCOMPARE(m_dok->naechstesLoesungswort().woerter, (Suchwoerter{"BIS", "MORGEN"}));
    m_dok = std::make_unique<Raetseldokument>(m_dialoge, m_lesen, m_speichern);
    QCOMPARE(m_dok->naechstesLoesungswort().woerter, (Suchwoerter{"BIS", "MORGEN"}));
}

QTEST_MAIN(TstRaetseldokument)
#include "tst_raetseldokument.moc"
