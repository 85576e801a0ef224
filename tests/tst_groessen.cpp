// Puzzles of every size from 8 × 8 to 20 × 20 and with easy, medium and hard
// directions: the grid, the draw, the fill, the search, the file and the
// printed page of an N × N puzzle.
#include "Drucklayout.h"
#include "LeeresGitter.h"
#include "Fehler.h"
#include "Platzierung.h"
#include "Lesewege.h"
#include "Raetseldatei.h"
#include "SkriptQuellen.h"
#include "Suche.h"

#include <QSet>
#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(Richtungen)
Q_DECLARE_METATYPE(Zeilen)

namespace {

using Start = std::pair<int, int>; // column, row

QByteArray wortDerLaenge(int laenge)
{
    QByteArray w;
    for (int i = 0; i < laenge; ++i)
        w += char('A' + i % 26);
    return w;
}

QSet<Start> rechteck(int spalteVon, int spalteBis, int zeileVon, int zeileBis)
{
    QSet<Start> s;
    for (int c = spalteVon; c <= spalteBis; ++c)
        for (int r = zeileVon; r <= zeileBis; ++r)
            s.insert({c, r});
    return s;
}

// Every start cell from which a term of L letters lies inside an N × N
// grid, for 1 <= L <= N.
QSet<Start> tabelle(int N, int L, int d)
{
    switch (d) {
    case 1:
        return rechteck(L - 1, N - 1, 0, N - L);
    case 2:
        return rechteck(0, N - 1, 0, N - L);
    case 3:
        return rechteck(0, N - L, 0, N - L);
    default:
        return rechteck(0, N - L, 0, N - 1);
    }
}

// The allowed (direction, backwards) pairs in the order the first Random
// call picks them.
QList<std::pair<int, bool>> paare(Richtungen r)
{
    switch (r) {
    case Richtungen::leicht:
        return {{2, false}, {4, false}};
    case Richtungen::mittel:
        return {{2, false}, {3, false}, {4, false}, {1, true}};
    case Richtungen::schwer:
        break;
    }
    return {{1, false}, {2, false}, {3, false}, {4, false}, {1, true}, {2, true}, {3, true}, {4, true}};
}

// The directions (Richtungsschritt 1 ... 8) in which a forward reading of
// a term placed along the allowed pairs runs.
QSet<int> leserichtungen(Richtungen r)
{
    switch (r) {
    case Richtungen::leicht:
        return {2, 4};
    case Richtungen::mittel:
        return {2, 3, 4, 5};
    case Richtungen::schwer:
        break;
    }
    return {1, 2, 3, 4, 5, 6, 7, 8};
}

// Terms of 3 ... 8 letters that read differently backwards.
QList<QByteArray> zufallsBegriffe(Zufallsgenerator &z, int anzahl)
{
    QList<QByteArray> begriffe;
    while (begriffe.size() < anzahl) {
        QByteArray w(3 + z.Random(6), Qt::Uninitialized);
        for (char &c : w)
            c = char('A' + z.Random(26));
        QByteArray rueck = w;
        std::reverse(rueck.begin(), rueck.end());
        if (rueck != w)
            begriffe.append(w);
    }
    return begriffe;
}

// Whether `w` stands somewhere along one of the search directions given,
// every cell compared without marking.
bool stehtIn(const Gitter &g, const QByteArray &w, const QSet<int> &richtungen)
{
    for (int d : richtungen) {
        const Schritt s = Richtungsschritt[d];
        for (int c = 0; c < g.seite(); ++c)
            for (int r = 0; r < g.seite(); ++r) {
                bool passt = true;
                for (int k = 0; k < w.size() && passt; ++k)
                    passt = g.imFeld(c + k * s.spalte, r + k * s.zeile) && g(c + k * s.spalte, r + k * s.zeile) == w[k];
                if (passt)
                    return true;
            }
    }
    return false;
}

QByteArray reihe(const Gitter &g, int zeile)
{
    QString r;
    for (int spalte = 0; spalte < g.seite(); ++spalte)
        r += g(spalte, zeile);
    return nachCp1252(r);
}

} // namespace

class TstGroessen : public QObject
{
    Q_OBJECT
private slots:
    void seiteSetzen();
    void vergleich();
    void auffuellen_data();
    void auffuellen();

    void ziehungen_data();
    void ziehungen();
    void pruefungNurErlaubte_data();
    void pruefungNurErlaubte();
    void versteckteBegriffeLesbar_data();
    void versteckteBegriffeLesbar();

    void sucheAmRand();
    void loesung();

    void rundreise_data();
    void rundreise();
    void dateiErkennung_data();
    void dateiErkennung();
    void kleineDateiMitKurzerZeile();

    void druckseite();
    void loesungsseite();
};

void TstGroessen::seiteSetzen()
{
    Gitter g;
    QCOMPARE(g.seite(), 20);
    for (int c = 0; c < 20; ++c)
        for (int r = 0; r < 20; ++r)
            g(c, r) = char('A' + (c + r) % 26);

    // The cells that stand in both grids keep their column and row.
    g.seiteSetzen(10);
    QCOMPARE(g.seite(), 10);
    QCOMPARE(g.zellenzahl(), 100);
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r)
            QCOMPARE(g(c, r), char('A' + (c + r) % 26));
    QCOMPARE(g.zellen[size_t(3 * 10 + 4)], char('A' + 7)); // stride 10
    QVERIFY(g.imFeld(9, 9));
    QVERIFY(!g.imFeld(10, 0));
    QVERIFY(!g.imFeld(0, 10));

    // Growing gives the new cells ".".
    g.seiteSetzen(15);
    for (int c = 0; c < 15; ++c)
        for (int r = 0; r < 15; ++r)
            QCOMPARE(g(c, r), c < 10 && r < 10 ? char('A' + (c + r) % 26) : LeereZelle);

    g.leeren();
    for (int i = 0; i < 225; ++i)
        QCOMPARE(g.zellen[size_t(i)], LeereZelle);
    QCOMPARE(g.zellen[225], '\0'); // leeren touches only the cells of the side
}

void TstGroessen::vergleich()
{
    Gitter a = leer(8);
    Gitter b = leer(8);
    // Bytes past the 64 cells mean nothing.
    b.zellen[64] = 'Q';
    b.zellen[399] = 'Q';
    QVERIFY(a == b);
    b(7, 7) = 'Q';
    QVERIFY(a != b);

    // The same bytes in a grid of another side are another grid.
    Gitter c = leer(10);
    Gitter d;
    d.zellen = c.zellen;
    QVERIFY(c != d);
}

void TstGroessen::auffuellen_data()
{
    QTest::addColumn<int>("seite");
    for (int n : Feldseiten)
        QTest::addRow("%d", n) << n;
}

// One Random(26) per empty cell, column by column, and no cell outside N × N.
void TstGroessen::auffuellen()
{
    QFETCH(int, seite);
    Gitter g = leer(seite);
    g(0, 0) = 'X';
    g(seite - 1, seite - 1) = 'Y';
    if (seite < GroessteSeite)
        g.zellen[size_t(seite * seite)] = '#';

    QList<int> werte;
    for (int i = 0; i < seite * seite - 2; ++i)
        werte << i % 26;
    SkriptZufall zufall(werte);
    FeldAuffuellen(g, zufall);
    QCOMPARE(zufall.aufrufe, QList<int>(seite * seite - 2, 26));
    int k = 0;
    for (int c = 0; c < seite; ++c)
        for (int r = 0; r < seite; ++r) {
            if ((c == 0 && r == 0) || (c == seite - 1 && r == seite - 1))
                continue;
            QCOMPARE(g(c, r), char('A' + k++ % 26));
        }
    QCOMPARE(g(0, 0), 'X');
    QCOMPARE(g(seite - 1, seite - 1), 'Y');
    if (seite < GroessteSeite)
        QCOMPARE(g.zellen[size_t(seite * seite)], '#');
}

void TstGroessen::ziehungen_data()
{
    QTest::addColumn<int>("seite");
    QTest::addColumn<Richtungen>("richtungen");
    QTest::addColumn<int>("laenge");
    const std::pair<const char *, Richtungen> arten[] = {
        {"leicht", Richtungen::leicht}, {"mittel", Richtungen::mittel}, {"schwer", Richtungen::schwer}};
    for (int n : {8, 15})
        for (const auto &[name, r] : arten)
            for (int L : {1, 3, n - 2, n, n + 1})
                QTest::addRow("%dx%d %s L=%d", n, n, name, L) << n << r << L;
}

// Every answer of the random source enumerated: the first call picks one of
// the allowed pairs in their fixed order, the start column and row are drawn
// from N - L + 1 values along the line and N across it, so every draw lies
// inside the grid, and the fitting start cells are every cell from which the
// term lies inside: a term of N letters fits, one of N + 1 does not.
void TstGroessen::ziehungen()
{
    QFETCH(int, seite);
    QFETCH(Richtungen, richtungen);
    QFETCH(int, laenge);
    const QByteArray wort = wortDerLaenge(laenge);
    const Gitter feld = leer(seite);
    const QList<std::pair<int, bool>> erlaubt = paare(richtungen);

    QMap<std::pair<int, bool>, QSet<Start>> gefunden;
    Aufzaehler zufall;
    do {
        const auto platz = Ziehung(feld, wort, zufall, richtungen);
        const QList<Aufzaehler::Stelle> lauf = zufall.lauf();
        QCOMPARE(lauf[0].n, int(erlaubt.size()));
        const auto [d, rueck] = erlaubt[lauf[0].wert];
        if (laenge > seite) {
            QCOMPARE(lauf.size(), 1);
            QVERIFY(!platz);
            continue;
        }
        const int laengs = seite - laenge + 1;
        const QList<int> bereiche{int(erlaubt.size()), d == 2 ? seite : laengs, d == 4 ? seite : laengs};
        QCOMPARE(zufall.bereiche(), bereiche);
        QVERIFY(platz.has_value());
        QCOMPARE(platz->richtung, d);
        QCOMPARE(platz->rueckwaerts, rueck);
        QCOMPARE(platz->spalte, d == 1 ? laenge - 1 + lauf[1].wert : lauf[1].wert);
        QCOMPARE(platz->zeile, lauf[2].wert);
        gefunden[{d, rueck}].insert({platz->spalte, platz->zeile});
    } while (zufall.weiter());

    if (laenge > seite) {
        QVERIFY(gefunden.isEmpty());
        return;
    }
    for (const auto &paar : gefunden.keys())
        QVERIFY(erlaubt.contains(paar));
    for (const auto &paar : erlaubt)
        QCOMPARE(gefunden.value(paar), tabelle(seite, laenge, paar.first));
}

void TstGroessen::pruefungNurErlaubte_data()
{
    QTest::addColumn<Richtungen>("richtungen");
    QTest::addColumn<int>("richtung");
    QTest::addColumn<bool>("rueckwaerts");
    QTest::addColumn<bool>("vorhanden");
    const std::pair<const char *, Richtungen> arten[] = {
        {"leicht", Richtungen::leicht}, {"mittel", Richtungen::mittel}, {"schwer", Richtungen::schwer}};
    for (const auto &[name, r] : arten)
        for (int d = 1; d <= 4; ++d)
            for (bool rueck : {false, true})
                QTest::addRow("%s d=%d%s", name, d, rueck ? " rueckwaerts" : "")
                    << r << d << rueck << paare(r).contains({d, rueck});
}

// On an 8 × 8 grid of "X" with exactly one place for ABC, the exhaustive
// check finds it only where that line is allowed, and the search then gives
// up at once, the clock standing still.
void TstGroessen::pruefungNurErlaubte()
{
    QFETCH(Richtungen, richtungen);
    QFETCH(int, richtung);
    QFETCH(bool, rueckwaerts);
    QFETCH(bool, vorhanden);

    Gitter feld;
    feld.seiteSetzen(8);
    std::fill(feld.zellen.begin(), feld.zellen.end(), 'X');
    Platz platz;
    platz.richtung = richtung;
    platz.rueckwaerts = rueckwaerts;
    platz.spalte = richtung == 1 ? 3 : 0;
    platz.zeile = richtung == 1 ? 4 : 0;
    platz.text = rueckwaerts ? QByteArray("CBA") : QByteArray("ABC");
    Einschreiben(feld, platz);

    QCOMPARE(PlatzVorhanden(feld, "ABC", richtungen), vorhanden);
    Zufallsgenerator zufall(7);
    StehendeUhr uhr;
    const auto gefunden = Positionssuche(feld, "ABC", zufall, uhr, richtungen);
    QCOMPARE(gefunden.has_value(), vorhanden);
    if (gefunden) {
        QCOMPARE(gefunden->richtung, richtung);
        QCOMPARE(gefunden->rueckwaerts, rueckwaerts);
    }
}

void TstGroessen::versteckteBegriffeLesbar_data()
{
    QTest::addColumn<int>("seite");
    QTest::addColumn<Richtungen>("richtungen");
    QTest::addColumn<int>("anzahl");
    QTest::newRow("10x10 leicht, 8 Begriffe") << 10 << Richtungen::leicht << 8;
    QTest::newRow("8x8 leicht, 8 Begriffe") << 8 << Richtungen::leicht << 8;
    QTest::newRow("15x15 mittel, 20 Begriffe") << 15 << Richtungen::mittel << 20;
}

// Hidden with "Yes to all" for many seeds: every placed term reads forwards
// along an allowed direction. (Crossing terms can by chance spell one in
// another direction too; which lines the draws take is pinned above.)
void TstGroessen::versteckteBegriffeLesbar()
{
    QFETCH(int, seite);
    QFETCH(Richtungen, richtungen);
    QFETCH(int, anzahl);
    const QSet<int> erlaubt = leserichtungen(richtungen);
    int platziert = 0;
    for (quint32 saat = 1; saat <= 40; ++saat) {
        Zufallsgenerator zufall(saat);
        const Suchwoerter begriffe = texte(zufallsBegriffe(zufall, anzahl));
        Raetsel r;
        r.Feld.seiteSetzen(seite);
        r.Feld.leeren();
        r.richtungen = richtungen;
        r.Antwort = DialogAlleJa;
        StehendeUhr uhr;
        Suchwoerter aufgenommen;
        Versteckumgebung u{zufall, uhr, [](const Suchwort &) { return int(DialogAlleJa); }, [] {},
                           [&](const Suchwort &w) { aufgenommen.append(w); }};
        for (const Suchwort &w : begriffe)
            WortVerstecken(r, w, u);
        platziert += int(aufgenommen.size());
        for (const Suchwort &w : aufgenommen) {
            QVERIFY2(stehtIn(r.Feld, nachCp1252(w), erlaubt), qPrintable(QStringLiteral("%1, Saat %2").arg(w).arg(saat)));
        }
    }
    QVERIFY(platziert > 40 * anzahl / 2);
}

// A term along the last column of an 8 × 8 grid is found there; one that
// would run past the edge is not, although a 20 × 20 grid would hold it.
void TstGroessen::sucheAmRand()
{
    Gitter g = leer(8);
    for (int r = 0; r < 4; ++r)
        g(7, 4 + r) = "HAUS"[r];
    QList<Vorkommen> stellen = VorkommenFinden(g, "HAUS");
    QCOMPARE(stellen.size(), 1);
    QCOMPARE(stellen[0], (Vorkommen{7, 4, 2, 4}));

    QVERIFY(VorkommenFinden(g, "HAUSX").isEmpty());
    QVERIFY(VorkommenFinden(g, QByteArray(9, '.')).isEmpty()); // longer than the side

    Gitter zaehler = leer(8);
    int treffer = 0;
    VorkommenMarkieren(zaehler, ".", [&] { ++treffer; });
    QCOMPARE(treffer, 8 * 64);
}

void TstGroessen::loesung()
{
    Gitter g = leer(10);
    for (int c = 0; c < 10; ++c)
        g(c, 9) = "ABCDEFGHIJ"[c];
    const Loesung l = LoesungFinden(g, {"ABCDEFGHIJ", "DCB"});
    QCOMPARE(l.anzahl(), 10);
    for (int c = 0; c < 10; ++c) {
        QVERIFY(l(c, 9));
        QVERIFY(!l(c, 8));
    }
}

void TstGroessen::rundreise_data()
{
    QTest::addColumn<int>("seite");
    for (int n : Feldseiten)
        QTest::addRow("%d", n) << n;
}

// Saved as N lines of N characters, "%" and the terms; loaded back into a
// grid of another side, the same puzzle.
void TstGroessen::rundreise()
{
    QFETCH(int, seite);
    Gitter g = leer(seite);
    Zufallsgenerator z{quint32(seite)};
    FeldAuffuellen(g, z);
    const Suchwoerter begriffe{"APFEL", "BIRNE"};
    const Zeilen zeilen = alsCp1252(RaetselZeilen(g, begriffe));
    QCOMPARE(zeilen.size(), seite + 1 + 2);
    for (int i = 0; i < seite; ++i)
        QCOMPARE(zeilen[i], reihe(g, i));
    QCOMPARE(zeilen[seite], QByteArray("%"));
    QCOMPARE(RaetselSeite(GeleseneZeilen{alsText(zeilen), {}}), seite);

    Gitter geladen;
    geladen.seiteSetzen(seite == 8 ? 20 : 8);
    SortierteListe liste;
    RaetselLaden(zeilen, geladen, liste);
    QVERIFY(geladen == g);
    QCOMPARE(liste.eintraege(), begriffe);
}

void TstGroessen::dateiErkennung_data()
{
    QTest::addColumn<Zeilen>("zeilen");
    QTest::addColumn<int>("seite");
    QTest::addColumn<QString>("fehler");
    auto quadrat = [](int zeilen, int breite) { return Zeilen(zeilen, QByteArray(breite, 'Q')); };
    const QString bereich = QStringLiteral("Fehler bei Bereichsprüfung");
    QTest::newRow("8 x 8") << quadrat(8, 8) + Zeilen{"%", "T"} << 8 << QString();
    QTest::newRow("12 x 12") << quadrat(12, 12) + Zeilen{"%"} << 12 << QString();
    QTest::newRow("15 x 15") << quadrat(15, 15) + Zeilen{"%", "%", ""} << 15 << QString();
    QTest::newRow("20 x 20") << quadrat(20, 20) + Zeilen{"%"} << 20 << QString();
    // Everything else by the rules of a 20 × 20 grid.
    QTest::newRow("9 x 9, not offered") << quadrat(9, 9) + Zeilen{"%"} << 20 << bereich;
    QTest::newRow("10 lines of 11") << quadrat(10, 11) + Zeilen{"%"} << 20 << bereich;
    QTest::newRow("10 lines of 20") << quadrat(10, 20) + Zeilen{"%"} << 20 << QString();
    QTest::newRow("11 lines of 10") << quadrat(11, 10) + Zeilen{"%"} << 20 << bereich;
    QTest::newRow("10 x 10 without separator") << quadrat(10, 10) << 20 << bereich;
    QTest::newRow("no separator") << Zeilen{} << 20 << QStringLiteral("Listenindex überschreitet das Maximum (0)");
    QTest::newRow("10 x 10, separator with a blank") << quadrat(10, 10) + Zeilen{"% "} << 20 << bereich;
}

void TstGroessen::dateiErkennung()
{
    QFETCH(Zeilen, zeilen);
    QFETCH(int, seite);
    QFETCH(QString, fehler);
    QCOMPARE(RaetselSeite(GeleseneZeilen{alsText(zeilen), {}}), seite);
    Gitter g = leer(10);
    SortierteListe liste;
    liste.setzen({"ALT"});
    QString meldung;
    try {
        RaetselLaden(zeilen, g, liste);
    } catch (const Fehler &f) {
        meldung = f.meldung();
    }
    QCOMPARE(meldung, fehler);
    QCOMPARE(g.seite(), seite);
    if (fehler.isEmpty())
        QCOMPARE(g(seite - 1, std::min<int>(seite, int(zeilen.indexOf("%"))) - 1), 'Q');
}

// Ten lines of ten characters, one of them nine long: read as a 20 × 20 grid,
// it stops in the first line with today's message and leaves what the rules
// of a stopped load say: the list emptied, the ten characters of line 1 in
// row 0, every other cell as it was.
void TstGroessen::kleineDateiMitKurzerZeile()
{
    Zeilen zeilen(10, QByteArray("ABCDEFGHIJ"));
    zeilen[6] = "ABCDEFGHI";
    zeilen << "%" << "HAUS";
    Gitter g;
    g.zellen.fill('#');
    SortierteListe liste;
    liste.setzen({"ALT"});
    QString meldung;
    try {
        RaetselLaden(zeilen, g, liste);
    } catch (const Fehler &f) {
        meldung = f.meldung();
    }
    QCOMPARE(meldung, QStringLiteral("Fehler bei Bereichsprüfung"));
    QCOMPARE(liste.count(), 0);
    QCOMPARE(g.seite(), 20);
    QCOMPARE(reihe(g, 0), QByteArray("ABCDEFGHIJ") + QByteArray(10, '#'));
    QCOMPARE(reihe(g, 1), QByteArray(20, '#'));
}

// A 10 × 10 puzzle prints ten rows of 20 characters; the lines below follow
// the grid as on a 20 × 20 page, ten lines further up.
void TstGroessen::druckseite()
{
    Gitter g = leer(10);
    g(0, 0) = 'A';
    g(9, 9) = 'Z';
    const QList<Malseite> seiten = RaetselSeiten(g, {"EINS", "ZWEI"}, QDate(2026, 12, 16), 2800);
    QCOMPARE(seiten.size(), 1);
    const Malseite &s = seiten[0];
    QCOMPARE(s.size(), 1 + 10 + 3 + 1 + 1 + 1);
    for (int n = 1; n <= 10; ++n) {
        QCOMPARE(s[n].y, 120 + 43 * n);
        QCOMPARE(s[n].text.size(), 20);
    }
    QCOMPARE(s[1].text, QByteArray("A . . . . . . . . . "));
    QCOMPARE(s[10].text, QByteArray(". . . . . . . . . Z "));
    QCOMPARE(s[14].text, QByteArray("Deine Suchbegriffe:"));
    QCOMPARE(s[14].y, 120 + 43 * 14);
    QCOMPARE(s[16].y, 120 + 43 * 16);
    QCOMPARE(s[16].text, QByteArray("EINS") + QByteArray(26, ' ') + "ZWEI" + QByteArray(26, ' '));
}

// The key of an 8 × 8 puzzle: eight rows, the term's cells boxed.
void TstGroessen::loesungsseite()
{
    Gitter g = leer(8);
    Zufallsgenerator z(3);
    for (int c = 0; c < 3; ++c)
        g(5 + c, 7) = "OHR"[c];
    FeldAuffuellen(g, z, {"OHR"});
    const QList<Malseite> seiten = LoesungsSeiten(g, {"OHR"}, QDate(2026, 12, 16), 2800);
    QCOMPARE(seiten.size(), 1);
    int kaesten = 0;
    QSet<int> zeilen;
    for (const Malbefehl &b : seiten[0]) {
        if (b.y > 120 && b.y <= 120 + 43 * 8)
            zeilen.insert(b.y);
        if (b.art == Malbefehl::Art::Rahmen) {
            ++kaesten;
            QCOMPARE(b.y, 120 + 43 * 8);
            QVERIFY(b.spalte >= 10 && b.spalte <= 14);
        }
        if (b.text == "Deine Suchbegriffe:")
            QCOMPARE(b.y, 120 + 43 * 12);
    }
    QCOMPARE(kaesten, 3);
    QCOMPARE(zeilen.size(), 8);
}

QTEST_GUILESS_MAIN(TstGroessen)
#include "tst_groessen.moc"
