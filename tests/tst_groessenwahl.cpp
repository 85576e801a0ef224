// "&Größe" > "passend": the side a hide command chooses by trial packings,
// the smallest in which every term has a place and, where one is set, the
// Lösungswort comes out exactly.
#include "Groessenwahl.h"

#include "Begriffsliste.h"
#include "Loesungswort.h"
#include "Packen.h"
#include "Raetselbau.h"
#include "SkriptQuellen.h"
#include "TextDatei.h"

#include <QElapsedTimer>
#include <QMap>
#include <QTest>

Q_DECLARE_METATYPE(Richtungen)

namespace {
Suchwoerter liste(const char *name)
{
    Suchwoerter woerter;
    for (const QString &zeile : TextdateiLesen(QStringLiteral(LISTEN "/") + QLatin1String(name)).zeilen)
        woerter.append(Versteckform(zeile));
    return woerter;
}

Suchwoerter formen(const QStringList &begriffe)
{
    Suchwoerter w;
    for (const QString &b : begriffe)
        w.append(Versteckform(b));
    return w;
}

// How many of `versuche` packings with seeds of their own place every term
// in an empty grid of `seite`.
int passendePackungen(const Suchwoerter &woerter, int seite, Richtungen richtungen, int versuche)
{
    StehendeUhr uhr;
    int passend = 0;
    for (int saat = 0; saat < versuche; ++saat) {
        Zufallsgenerator zufall(quint32(7000 + saat));
        passend += ProbePacken(woerter, seite, richtungen, {}, zufall, uhr).allePassen;
    }
    return passend;
}
} // namespace

class TstGroessenwahl : public QObject
{
    Q_OBJECT
private slots:
    void laengsterBegriff_data();
    void laengsterBegriff();
    void kleinsteMitAllen_data();
    void kleinsteMitAllen();
    void eineZiehungVomRaetsel();
    void loesungswortGenau();
    void loesungswortNirgendsGenau();
    void leereFormenZaehlenNicht();
};

// Few short terms beside the longest: the side is the smallest that the
// longest term fits, and none is too long for 20 × 20 but one of 21 letters.
void TstGroessenwahl::laengsterBegriff_data()
{
    QTest::addColumn<QStringList>("begriffe");
    QTest::addColumn<Richtungen>("richtungen");
    QTest::addColumn<int>("seite");
    QTest::addColumn<bool>("allePassen");
    QTest::newRow("kurz") << QStringList{"Hund", "Katze"} << Richtungen::schwer << 8 << true;
    QTest::newRow("8 Buchstaben") << QStringList{"Schulhof", "Ast"} << Richtungen::leicht << 8 << true;
    QTest::newRow("9 Buchstaben") << QStringList{"Igel", "Fledermaus"} << Richtungen::mittel << 10 << true;
    QTest::newRow("13 Buchstaben") << QStringList{"Schmetterling", "Ei"} << Richtungen::schwer << 15 << true;
    QTest::newRow("ß zählt doppelt") << QStringList{"Fußballspieler"} << Richtungen::leicht << 15 << true;
    QTest::newRow("16 Buchstaben") << QStringList{"Donaudampfschiff"} << Richtungen::schwer << 20 << true;
    QTest::newRow("21 Buchstaben") << QStringList{"Kraftfahrzeughaftpflicht", "Maus"} << Richtungen::schwer
                                   << 20 << false;
}

void TstGroessenwahl::laengsterBegriff()
{
    QFETCH(QStringList, begriffe);
    QFETCH(Richtungen, richtungen);
    QFETCH(int, seite);
    QFETCH(bool, allePassen);
    Zufallsgenerator zufall(42);
    StehendeUhr uhr;
    const Groessenwahl wahl = PassendeGroesse(formen(begriffe), richtungen, {}, zufall, uhr);
    QCOMPARE(wahl.seite, seite);
    QCOMPARE(wahl.allePassen, allePassen);
    QVERIFY(!wahl.loesungswortGenau);
}

// Lists whose size the letters decide, not the longest term: at the side
// chosen the hide places every term nearly always, and at every smaller side
// fewer than half of twenty packings of other seeds place them all.
void TstGroessenwahl::kleinsteMitAllen_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("anzahl"); // the first so many terms
    QTest::addColumn<Richtungen>("richtungen");
    QTest::newRow("25 Nomen schwer") << "nomen60.txt" << 25 << Richtungen::schwer;
    QTest::newRow("60 Nomen schwer") << "nomen60.txt" << 60 << Richtungen::schwer;
    QTest::newRow("30 Obst mittel") << "obst30.txt" << 30 << Richtungen::mittel;
    QTest::newRow("15 Tiere leicht") << "tiere15.txt" << 15 << Richtungen::leicht;
}

void TstGroessenwahl::kleinsteMitAllen()
{
    QFETCH(QString, datei);
    QFETCH(int, anzahl);
    QFETCH(Richtungen, richtungen);
    const Suchwoerter woerter = liste(qPrintable(datei)).mid(0, anzahl);
    QCOMPARE(woerter.size(), anzahl);
    Zufallsgenerator zufall(20270104);
    StehendeUhr uhr;
    QElapsedTimer zeit;
    zeit.start();
    const Groessenwahl wahl = PassendeGroesse(woerter, richtungen, {}, zufall, uhr);
    qInfo("%s: %d × %d in %lld ms", qPrintable(datei), wahl.seite, wahl.seite, zeit.elapsed());
    QVERIFY(wahl.allePassen);
    QVERIFY2(wahl.seite > Feldseiten.front(), "a list that needs no more than 8 × 8 shows nothing here");

    int gebaut = 0;
    for (quint32 saat = 1; saat <= 10; ++saat) {
        Zufallsgenerator z(saat);
        gebaut += RaetselBauen(wahl.seite, richtungen, woerter, z, uhr).versteckt.size() == woerter.size();
    }
    QVERIFY2(gebaut >= 9, qPrintable(QString::number(gebaut)));
    for (const int kleiner : Feldseiten)
        if (kleiner < wahl.seite)
            QVERIFY2(passendePackungen(woerter, kleiner, richtungen, 20) < 10, qPrintable(QString::number(kleiner)));

    // One seed, one side.
    Zufallsgenerator nochmal(20270104);
    QCOMPARE(PassendeGroesse(woerter, richtungen, {}, nochmal, uhr).seite, wahl.seite);
}

// The trials draw from a generator of their own: the puzzle's source gives
// one number, so the hide that follows draws as any hide does.
void TstGroessenwahl::eineZiehungVomRaetsel()
{
    Mitschrift zufall(5);
    StehendeUhr uhr;
    PassendeGroesse(liste("nomen60.txt"), Richtungen::schwer, {}, zufall, uhr);
    QCOMPARE(zufall.bereiche, QList<int>{1 << 30});
}

// 34 nouns, which 15 × 15 holds, and a Lösungswort of as many letters as
// trial packings there leave free most often: the side is 15 × 15, with
// exactly its letters free, and the hide at that side mostly comes out
// exactly as well.
void TstGroessenwahl::loesungswortGenau()
{
    const Suchwoerter woerter = liste("nomen60.txt").mid(0, 34);
    StehendeUhr uhr;
    QMap<int, int> haeufigkeit;
    for (quint32 saat = 1; saat <= 20; ++saat) {
        Zufallsgenerator z(saat);
        const Probepackung probe = ProbePacken(woerter, 15, Richtungen::schwer, {}, z, uhr);
        QVERIFY(probe.allePassen);
        ++haeufigkeit[probe.frei];
    }
    const int frei = std::max_element(haeufigkeit.begin(), haeufigkeit.end()).key();
    QVERIFY2(frei <= LoesungswortHoechstens, qPrintable(QString::number(frei)));
    const Loesungswort satz = LoesungswortAusText(QString(frei, QLatin1Char('E')));
    Zufallsgenerator zufall(3);
    const Groessenwahl wahl = PassendeGroesse(woerter, Richtungen::schwer, satz.buchstaben(), zufall, uhr);
    QCOMPARE(wahl.seite, 15);
    QVERIFY(wahl.allePassen);
    QVERIFY(wahl.loesungswortGenau);

    int genau = 0;
    for (quint32 saat = 1; saat <= 10; ++saat) {
        Zufallsgenerator z(saat);
        Raetsel r;
        Versteckumgebung ohneFragen{z, uhr, [](const Suchwort &) { return 10; }, [] {}, [](const Suchwort &) {}};
        genau += RaetselMachen(r, woerter, wahl.seite, Richtungen::schwer, satz, ohneFragen).loesungswort.genau();
    }
    qInfo("%d free cells: %d of 10 hides exact", frei, genau);
    QVERIFY2(genau >= 5, qPrintable(QString::number(genau)));
}

// A Lösungswort longer than any size can leave free for three short terms at
// 8 × 8 and shorter than what 10 × 10 leaves: the smallest side that holds
// the terms, not exact.
void TstGroessenwahl::loesungswortNirgendsGenau()
{
    const Suchwoerter woerter = formen({"Hund", "Katze", "Maus"});
    Zufallsgenerator zufall(9);
    StehendeUhr uhr;
    const Groessenwahl wahl =
        PassendeGroesse(woerter, Richtungen::leicht, Suchwort(40, QLatin1Char('A')), zufall, uhr);
    QCOMPARE(wahl.seite, 8);
    QVERIFY(wahl.allePassen);
    QVERIFY(!wahl.loesungswortGenau);
}

// A term without a hidden form asks for no room.
void TstGroessenwahl::leereFormenZaehlenNicht()
{
    Zufallsgenerator zufall(1);
    StehendeUhr uhr;
    const Groessenwahl wahl = PassendeGroesse({Suchwort(), QStringLiteral("HUND")}, Richtungen::schwer, {},
                                              zufall, uhr);
    QCOMPARE(wahl.seite, 8);
    QVERIFY(wahl.allePassen);
}

QTEST_GUILESS_MAIN(TstGroessenwahl)
#include "tst_groessenwahl.moc"
