// Marking every occurrence of a term, in scan order, with a repaint
// after each one.
#include "Platzierung.h"
#include "SkriptQuellen.h"
#include "Suche.h"

#include <QTest>

// Lets a Gitter be a column of a test table; the macro has to stand outside any namespace and
// before the first use in a table.
Q_DECLARE_METATYPE(Gitter)

namespace {

Gitter leeresFeld()
{
    Gitter g;
    g.leeren();
    return g;
}

// The text in Windows-1252, one byte a cell.
void schreiben(Gitter &g, int c, int r, int d, const QByteArray &text)
{
    // Letter k lands k steps from (c, r), so the caller must choose a start from which the whole
    // text stays in the grid. "HAUS" from (10, 10) in direction 7 ends at (7, 7).
    for (int k = 0; k < text.size(); ++k)
        g(c + k * Richtungsschritt[d].spalte, r + k * Richtungsschritt[d].zeile) = zeichenAusCp1252(text[k]);
}

// Runs the search and keeps the grid as it stood at every repaint.
struct Lauf
{
    // One full copy of the grid for each repaint, in order, so a test can look at the states
    // between two hits and not just at the end.
    QList<Gitter> bilder;
    int treffer = 0;
    Lauf(Gitter &feld, const QByteArray &wort)
    {
        // The search changes the caller's `feld` itself; the callback copies it at that moment.
        // After construction `feld` is therefore the marked grid.
        treffer = VorkommenMarkieren(feld, text(wort), [&] { bilder.append(feld); });
    }
};

} // namespace

// The tests cover the marking search, which changes the grid, and the two functions that leave it
// alone, VorkommenFinden and LoesungFinden. The last test ties the three together by demanding the
// same cells from each.
class TstSuche : public QObject
{
    Q_OBJECT
private slots:
    void richtungstabelle();
    void alleAchtRichtungen_data();
    void alleAchtRichtungen();
    void faelle_data();
    void faelle();
    void einBuchstabeAnJederZelle();
    void einBuchstabeVollesFeld();
    void gemeinsameStartzelle();
    void zweiVorkommenNacheinander();
    void kleinbuchstabenformen_data();
    void kleinbuchstabenformen();
    void ohneNeuzeichnen();
    void sichernMarkierenZuruecksetzen();

    void vorkommenFinden_data();
    void vorkommenFinden();
    void loesung_data();
    void loesung();
    void loesungWieHervorhebung();
};

// The directions count from 1, the expected array from 0. The numbers matter beyond the table:
// they give the order in which hits from one start cell come, and they appear in the results of
// VorkommenFinden. Opposite directions are four apart, such as 4 (right) and 8 (left).
void TstSuche::richtungstabelle()
{
    const Schritt erwartet[8] = {{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}};
    for (int d = 1; d <= 8; ++d) {
        QCOMPARE(Richtungsschritt[d].spalte, erwartet[d - 1].spalte);
        QCOMPARE(Richtungsschritt[d].zeile, erwartet[d - 1].zeile);
    }
}

void TstSuche::alleAchtRichtungen_data()
{
    QTest::addColumn<int>("richtung");
    for (int d = 1; d <= 8; ++d)
        QTest::addRow("Richtung %d", d) << d;
}

// The start at (10, 10) leaves room for four letters every way.
void TstSuche::alleAchtRichtungen()
{
    QFETCH(int, richtung);
    Gitter feld = leeresFeld();
    schreiben(feld, 10, 10, richtung, "HAUS");
    Gitter erwartet = leeresFeld();
    schreiben(erwartet, 10, 10, richtung, "haus");
    Lauf lauf(feld, "HAUS");
    QCOMPARE(lauf.treffer, 1);
    QCOMPARE(lauf.bilder.size(), 1);
    // The single repaint already shows the whole word in small letters, so the callback comes
    // after the last letter and not after each one. Comparing as text first gives a readable
    // message if it fails.
    QCOMPARE(gitterText(lauf.bilder[0]), gitterText(erwartet));
    QCOMPARE(feld, erwartet);
}

// `neuzeichnen` is the expected number of repaints and at the same time the expected number of
// hits.
void TstSuche::faelle_data()
{
    QTest::addColumn<Gitter>("feld");
    QTest::addColumn<QByteArray>("wort");
    QTest::addColumn<Gitter>("erwartet");
    QTest::addColumn<int>("neuzeichnen");

    auto zeilen = [](QList<QByteArray> z, char rest = '.') { return gitterAusZeilen(z, rest); };

    // Row 5: "...AAA" in columns 3 to 5.
    QTest::newRow("AA in AAA: nur die linken zwei")
        << zeilen({"", "", "", "", "", "...AAA"}) << QByteArray("AA") << zeilen({"", "", "", "", "", "...aaA"}) << 1;
    // Read from the left, the word turns into small letters; the last A is then an "a" and can't
    // start the same word backwards.
    QTest::newRow("ANNA nur einmal") << zeilen({"ANNA"}) << QByteArray("ANNA") << zeilen({"anna"}) << 1;
    QTest::newRow("ANNA senkrecht nur einmal") << zeilen({"A", "N", "N", "A"}) << QByteArray("ANNA")
                                               << zeilen({"a", "n", "n", "a"}) << 1;
    // Four A in a square: from (0,0) downwards, down-right and right; then
    // every other A is already marked and never a start again.
    QTest::newRow("AA im Quadrat: drei Vorkommen") << zeilen({"AA", "AA"}) << QByteArray("AA")
                                                   << zeilen({"aa", "aa"}) << 3;
    // An empty term matches nowhere, and the callback is not called for it.
    QTest::newRow("leerer Begriff") << zeilen({"ANNA"}) << QByteArray() << zeilen({"ANNA"}) << 0;
    QTest::newRow("leerer Begriff, frisches Feld") << Gitter{} << QByteArray() << Gitter{} << 0;
    // Three fitting letters out of four are not enough, and nothing may stay marked from such an
    // attempt.
    QTest::newRow("nicht vorhanden") << zeilen({"HAUS"}) << QByteArray("MAUS") << zeilen({"HAUS"}) << 0;
    QTest::newRow("über den Rand hinaus") << zeilen({"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                                                     "", "", "", "..................HA"})
                                          << QByteArray("HAU")
                                          << zeilen({"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                                                     "", "", "", "..................HA"})
                                          << 0;
    QTest::newRow("21 Buchstaben nie") << Gitter{} << QByteArray(21, 'A') << Gitter{} << 0;
    Gitter vollA;
    // Here every cell would fit, so the length alone must rule the term out: no line of the grid
    // has 21 cells.
    vollA.zellen.fill('A');
    QTest::newRow("21 Buchstaben im vollen Feld nie") << vollA << QByteArray(21, 'A') << vollA << 0;
    // The longest term that fits: it fills the row from the first cell to the last and counts
    // once, not a second time backwards.
    QTest::newRow("20 Buchstaben in einer Zeile")
        << zeilen({"", "", "", "", "", "", "", "QQQQQQQQQQQQQQQQQQQQ"}) << QByteArray(20, 'Q')
        << zeilen({"", "", "", "", "", "", "", "qqqqqqqqqqqqqqqqqqqq"}) << 1;
    // The small letters match as they are, and only the H changes when the word is marked.
    QTest::newRow("Kleinbuchstaben im Feld passen nur zu sich") << zeilen({"Haus"}) << QByteArray("Haus")
                                                                << zeilen({"haus"}) << 1;
    // The case is not evened out before comparing: "a" in the grid is not the "A" of the term. A
    // marked cell drops out of later matches for the same reason.
    QTest::newRow("Kleinbuchstaben im Feld, Begriff groß") << zeilen({"Haus"}) << QByteArray("HAUS")
                                                           << zeilen({"Haus"}) << 0;
    QTest::newRow("ä im Feld bleibt ä") << zeilen({"B\xE4r"}) << QByteArray("B\xE4r") << zeilen({"b\xE4r"}) << 1;
    QTest::newRow("Groß und klein sind verschieden") << zeilen({"hAUS"}) << QByteArray("HAUS") << zeilen({"hAUS"})
                                                     << 0;
    // A hidden term reversed is found from its first letter, at the far end.
    QTest::newRow("rückwärts versteckt") << zeilen({"SUAH"}) << QByteArray("HAUS") << zeilen({"suah"}) << 1;
    // Characters without a small form stay unchanged in a marked word, so a hit can't be read from
    // them.
    QTest::newRow("Ziffern und Punkte bleiben") << zeilen({"A1.B"}) << QByteArray("A1.B") << zeilen({"a1.b"}) << 1;
}

void TstSuche::faelle()
{
    QFETCH(Gitter, feld);
    QFETCH(QByteArray, wort);
    QFETCH(Gitter, erwartet);
    QFETCH(int, neuzeichnen);
    Lauf lauf(feld, wort);
    QCOMPARE(gitterText(feld), gitterText(erwartet));
    QCOMPARE(feld, erwartet);
    QCOMPARE(lauf.bilder.size(), neuzeichnen);
    QCOMPARE(lauf.treffer, neuzeichnen);
    // last() must not be called on an empty list, which is what the rows without a hit leave
    // behind.
    if (neuzeichnen > 0)
        QCOMPARE(lauf.bilder.last(), erwartet);
}

void TstSuche::einBuchstabeAnJederZelle()
{
    Gitter feld;
    feld.zellen.fill('X');
    // The list is in scan order, column by column and downwards within a column, so (0, 19) comes
    // before (7, 3). It holds all four corners, where most directions lead straight out of the
    // grid.
    const QList<std::pair<int, int>> stellen{{0, 0}, {0, 19}, {7, 3}, {19, 0}, {19, 19}};
    for (const auto &[c, r] : stellen)
        feld(c, r) = 'E';
    Lauf lauf(feld, "E");
    // A single letter has no second letter to look for, so all eight directions count as hits,
    // even in a corner: 5 cells give 40.
    QCOMPARE(lauf.treffer, 8 * int(stellen.size()));
    QCOMPARE(lauf.bilder.size(), 8 * int(stellen.size()));
    // The first cell in scan order is marked at the first repaint, the second
    // at the ninth.
    QCOMPARE(lauf.bilder[0](0, 0), 'e');
    // Repaints 0 to 7 belong to the first cell, so the second is still a capital in the eighth
    // picture and turns small in the ninth.
    QCOMPARE(lauf.bilder[7](0, 19), 'E');
    QCOMPARE(lauf.bilder[8](0, 19), 'e');
    QCOMPARE(lauf.bilder[8](7, 3), 'E');
    Gitter erwartet;
    erwartet.zellen.fill('X');
    for (const auto &[c, r] : stellen)
        erwartet(c, r) = 'e';
    QCOMPARE(feld, erwartet);
}

// The same rule on a full grid of Ä: each cell gives eight hits, although it is already small
// after the first. The start letter is thus compared once per cell and not again for each
// direction.
void TstSuche::einBuchstabeVollesFeld()
{
    Gitter feld;
    feld.zellen.fill('\xC4');
    Lauf lauf(feld, "\xC4");
    QCOMPARE(lauf.treffer, 8 * FeldZellen);
    for (Zeichen z : feld.zellen)
        QCOMPARE(z, '\xE4');
}

void TstSuche::gemeinsameStartzelle()
{
    // A at (5,5), B below it and B right of it: direction 2 comes before 4.
    Gitter feld = leeresFeld();
    feld(5, 5) = 'A';
    feld(5, 6) = 'B';
    feld(6, 5) = 'B';
    // The first hit turns the shared A into "a", and the second must be found all the same.
    // Downwards is tried first, so the first picture still has the B on the right as a capital.
    Lauf lauf(feld, "AB");
    QCOMPARE(lauf.treffer, 2);
    QCOMPARE(lauf.bilder.size(), 2);
    QCOMPARE(lauf.bilder[0](5, 5), 'a');
    QCOMPARE(lauf.bilder[0](5, 6), 'b');
    QCOMPARE(lauf.bilder[0](6, 5), 'B');
    QCOMPARE(lauf.bilder[1](6, 5), 'b');
    QCOMPARE(feld(5, 5), 'a');
    QCOMPARE(feld(5, 6), 'b');
    QCOMPARE(feld(6, 5), 'b');
}

void TstSuche::zweiVorkommenNacheinander()
{
    // Once hidden, once by chance; column 2 comes before column 12 in the scan.
    Gitter feld = gitterAusZeilen({"", "", "", "..HUT", "", "", "", "", "", "", "", "", "", "", "", "",
                                   "............T", "............U", "............H"},
                                  'X');
    // The second HUT is read upwards from its H at (12, 18), by way of the U at (12, 17), to the T
    // at (12, 16).
    Lauf lauf(feld, "HUT");
    QCOMPARE(lauf.treffer, 2);
    QCOMPARE(lauf.bilder.size(), 2);
    QCOMPARE(lauf.bilder[0](2, 3), 'h');
    QCOMPARE(lauf.bilder[0](4, 3), 't');
    QCOMPARE(lauf.bilder[0](12, 18), 'H');
    QCOMPARE(lauf.bilder[1](12, 18), 'h');
    QCOMPARE(lauf.bilder[1](12, 17), 'u');
    QCOMPARE(lauf.bilder[1](12, 16), 't');
}

// The small form can't be had by adding a fixed number to the byte: Ä goes from \xC4 to \xE4, but
// Š from \x8A to \x9A and Ÿ from \x9F to \xFF. The sign × at \xD7 must stay, although \x20 more
// would make it ÷. ß is small already and stays too.
void TstSuche::kleinbuchstabenformen_data()
{
    QTest::addColumn<QByteArray>("wort");
    QTest::addColumn<QByteArray>("markiert");
    QTest::newRow("ÄÖÜ") << QByteArray("\xC4\xD6\xDC") << QByteArray("\xE4\xF6\xFC");
    QTest::newRow("STRAßE") << QByteArray("STRA\xDF" "E") << QByteArray("stra\xDF" "e");
    QTest::newRow("Š Œ Ž Ÿ") << QByteArray("\x8A\x8C\x8E\x9F") << QByteArray("\x9A\x9C\x9E\xFF");
    QTest::newRow("Ziffern, µ, ×") << QByteArray("A1\xB5\xD7") << QByteArray("a1\xB5\xD7");
    QTest::newRow("É È Ø") << QByteArray("\xC9\xC8\xD8") << QByteArray("\xE9\xE8\xF8");
}

void TstSuche::kleinbuchstabenformen()
{
    QFETCH(QByteArray, wort);
    QFETCH(QByteArray, markiert);
    Gitter feld = leeresFeld();
    // Direction 4 writes to the right, so the word takes the first cells of the top row.
    schreiben(feld, 0, 0, 4, wort);
    Gitter erwartet = leeresFeld();
    schreiben(erwartet, 0, 0, 4, markiert);
    Lauf lauf(feld, wort);
    QCOMPARE(lauf.treffer, 1);
    QCOMPARE(gitterText(feld), gitterText(erwartet));
}

// An empty callback is allowed, and the hits are counted without it. Both words start at (0, 0),
// one downwards and one to the right, which makes 2; their far ends are small by then and start
// nothing.
void TstSuche::ohneNeuzeichnen()
{
    Gitter feld = gitterAusZeilen({"ANNA", "N", "N", "A"});
    QCOMPARE(VorkommenMarkieren(feld, "ANNA", {}), 2);
    QCOMPARE(feld, gitterAusZeilen({"anna", "n", "n", "a"}));
}

void TstSuche::sichernMarkierenZuruecksetzen()
{
    Raetsel r;
    r.Feld = gitterAusZeilen({"HAUS", "AXXX", "UXXX", "SXXX"}, 'H');
    const Gitter vorher = r.Feld;
    // The copy has to be taken before the marking, because small letters alone don't tell which
    // cells were capitals before.
    r.sichern();
    QVERIFY(VorkommenMarkieren(r.Feld, "HAUS", {}) > 0);
    QVERIFY(r.Feld != vorher);
    r.zuruecksetzen();
    QCOMPARE(r.Feld, vorher);
    // Resetting leaves the copy as it was, so it still holds the unmarked grid afterwards.
    QCOMPARE(r.FeldKopie, vorher);
}

// Needed for the column of type QList<Vorkommen> in the next table.
Q_DECLARE_METATYPE(Vorkommen)

// The places of one term, as the highlight finds them, without touching the grid.
void TstSuche::vorkommenFinden_data()
{
    // A place is written as column, row, direction and length: {2, 5, 6, 3} starts at column 2,
    // row 5 and runs three cells upwards.
    QTest::addColumn<Gitter>("feld");
    QTest::addColumn<QByteArray>("wort");
    QTest::addColumn<QList<Vorkommen>>("erwartet");

    QTest::newRow("waagerecht") << gitterAusZeilen({"", ".HAUS"}) << QByteArray("HAUS")
                                << QList<Vorkommen>{{1, 1, 4, 4}};
    // Written up and to the left from (9, 9): found from its first letter.
    Gitter diagonal = leeresFeld();
    schreiben(diagonal, 9, 9, 7, "HAUS");
    QTest::newRow("Diagonale rückwärts") << diagonal << QByteArray("HAUS") << QList<Vorkommen>{{9, 9, 7, 4}};
    // The places come in scan order, so the one starting in column 0 is listed before the one in
    // column 2.
    QTest::newRow("zweimal") << gitterAusZeilen({"HUT", "", "", "..T", "..U", "..H"}) << QByteArray("HUT")
                             << QList<Vorkommen>{{0, 0, 4, 3}, {2, 5, 6, 3}};
    QTest::newRow("ANNA einmal") << gitterAusZeilen({"ANNA"}) << QByteArray("ANNA")
                                 << QList<Vorkommen>{{0, 0, 4, 4}};
    // ANN stands in ANNA forwards from the left; read back from the right
    // its first N is already marked, as on screen.
    QTest::newRow("ANN in ANNA") << gitterAusZeilen({"ANNA"}) << QByteArray("ANN") << QList<Vorkommen>{{0, 0, 4, 3}};
    QTest::newRow("fehlt") << gitterAusZeilen({"ANNA"}) << QByteArray("OTTO") << QList<Vorkommen>{};
    QTest::newRow("leer") << gitterAusZeilen({"ANNA"}) << QByteArray() << QList<Vorkommen>{};
}

void TstSuche::vorkommenFinden()
{
    QFETCH(Gitter, feld);
    QFETCH(QByteArray, wort);
    QFETCH(QList<Vorkommen>, erwartet);
    const Gitter vorher = feld;
    const QList<Vorkommen> gefunden = VorkommenFinden(feld, wort);
    // The sizes are compared first; a mismatch ends the test here, so the loop below can't read
    // past the end of `gefunden`.
    QCOMPARE(gefunden.size(), erwartet.size());
    for (qsizetype i = 0; i < erwartet.size(); ++i) {
        QCOMPARE(gefunden[i].spalte, erwartet[i].spalte);
        QCOMPARE(gefunden[i].zeile, erwartet[i].zeile);
        QCOMPARE(gefunden[i].richtung, erwartet[i].richtung);
        QCOMPARE(gefunden[i].laenge, erwartet[i].laenge);
    }
    // The finder has to treat used letters as the highlight does, yet the grid passed in must come
    // back unchanged.
    QCOMPARE(feld, vorher);
}

// The key of several terms: "#" marks a key cell in the expected rows.
void TstSuche::loesung_data()
{
    QTest::addColumn<Gitter>("feld");
    QTest::addColumn<QList<QByteArray>>("begriffe");
    QTest::addColumn<QList<QByteArray>>("schluessel");

    // HUT stands in the top row and upwards in column 3, BAUM downwards in column 1: 3 + 3 + 4
    // makes 10 key cells.
    QTest::newRow("zwei Begriffe, einer zweimal")
        << gitterAusZeilen({"HUTX", "XBXT", "XAXU", "XUXH", "XMXX"}, 'X') << QList<QByteArray>{"HUT", "BAUM"}
        << QList<QByteArray>{"###", ".#.#", ".#.#", ".#.#", ".#"};
    // Each term must be looked for in the unmarked letters. If ANN left its marks behind, ANNA
    // would no longer be found and the fourth cell would be missing.
    QTest::newRow("ANNA und ANN") << gitterAusZeilen({"ANNA"}, 'X') << QList<QByteArray>{"ANN", "ANNA"}
                                  << QList<QByteArray>{"####"};
    QTest::newRow("nur ANN") << gitterAusZeilen({"ANNA"}, 'X') << QList<QByteArray>{"ANN"}
                             << QList<QByteArray>{"###"};
    // As with the highlight, the middle A is used up by the first place, so the third cell is not
    // part of the key.
    QTest::newRow("AA in AAA") << gitterAusZeilen({"AAA"}, 'X') << QList<QByteArray>{"AA"}
                               << QList<QByteArray>{"##"};
    QTest::newRow("Diagonale rückwärts") << gitterAusZeilen({"S", ".U", "..A", "...H"}, 'X')
                                         << QList<QByteArray>{"HAUS"}
                                         << QList<QByteArray>{"#", ".#", "..#", "...#"};
    // A term of the list that is not in the grid, or empty, or too long,
    // adds nothing.
    QTest::newRow("fehlt, leer, zu lang") << gitterAusZeilen({"HAUS"}, 'X')
                                          << QList<QByteArray>{"MAUS", "", QByteArray(21, 'X')}
                                          << QList<QByteArray>{};
    QTest::newRow("keine Begriffe") << gitterAusZeilen({"HAUS"}, 'X') << QList<QByteArray>{}
                                    << QList<QByteArray>{};
}

void TstSuche::loesung()
{
    QFETCH(Gitter, feld);
    QFETCH(QList<QByteArray>, begriffe);
    QFETCH(QList<QByteArray>, schluessel);
    const Gitter vorher = feld;
    const Loesung l = LoesungFinden(feld, texte(begriffe));
    const Gitter erwartet = gitterAusZeilen(schluessel);
    int anzahl = 0;
    // Every cell up to the greatest side is compared, so a cell too many is noticed as well as one
    // missing, and the message names its place.
    for (int c = 0; c < GroessteSeite; ++c)
        for (int r = 0; r < GroessteSeite; ++r) {
            QVERIFY2(l(c, r) == (erwartet(c, r) == '#'), qPrintable(QStringLiteral("Zelle (%1, %2)").arg(c).arg(r)));
            anzahl += erwartet(c, r) == '#';
        }
    // The count is checked against the marks in the expected rows; a cell that two terms share
    // counts once.
    QCOMPARE(l.anzahl(), anzahl);
    QCOMPARE(feld, vorher);
}

// On a grid of four letters, where terms stand many times and overlap,
// the key of each short term is exactly the cells the highlight marks.
void TstSuche::loesungWieHervorhebung()
{
    const QByteArray buchstaben = "ABNa";
    Gitter feld;
    // A fixed start value gives the same letters on every run; the multiplication wraps around at
    // 32 bits, which is well defined for an unsigned type.
    quint32 x = 12345;
    for (Zeichen &z : feld.zellen) {
        x = x * 1103515245u + 12345u;
        // The letter comes from the upper bits, since the lowest bits of such a generator repeat
        // after a few steps.
        z = buchstaben[int((x >> 16) % 4)];
    }
    // Starting from one empty term, each round hangs each of the four letters on every term so
    // far: 4 terms, then 16, then 64.
    QList<QByteArray> begriffe{""};
    for (int laenge = 1; laenge <= 3; ++laenge) {
        QList<QByteArray> laenger;
        for (const QByteArray &b : begriffe)
            for (char c : buchstaben)
                laenger.append(b + c);
        begriffe = laenger;
        int gefunden = 0;
        for (const QByteArray &wort : begriffe) {
            // Each term gets a fresh copy, as marks left by the one before would hide letters from
            // it.
            Gitter markiert = feld;
            VorkommenMarkieren(markiert, wort, {});
            const Loesung l = LoesungFinden(feld, {wort});
            // A capital the highlight marked turned lower case; an "a" stays.
            for (int c = 0; c < GroessteSeite; ++c)
                for (int r = 0; r < GroessteSeite; ++r)
                    if (feld(c, r) != 'a')
                        QVERIFY2(l(c, r) == (markiert(c, r) != feld(c, r)),
                                 qPrintable(QStringLiteral("%1 bei (%2, %3)").arg(QString::fromLatin1(wort)).arg(c).arg(r)));
            // Not every term has to occur in the grid, so this counts those that do.
            gefunden += l.anzahl() > 0;
            // The key is the cells of the places the highlight finds.
            QSet<int> zellen;
            // A cell is numbered column times GroessteSeite plus row, the numbering of `l.zellen`.
            // The set drops cells that several places share: AA in a square of four A has three
            // places with six letters, but only four cells. Unlike the comparison above, this one
            // covers the cells with an "a" too.
            for (const Vorkommen &v : VorkommenFinden(feld, wort))
                for (int k = 0; k < v.laenge; ++k)
                    zellen.insert((v.spalte + k * Richtungsschritt[v.richtung].spalte) * GroessteSeite + v.zeile
                                  + k * Richtungsschritt[v.richtung].zeile);
            QCOMPARE(l.anzahl(), int(zellen.size()));
            // With the counts equal, finding each of these cells in the key proves that both hold
            // the same cells.
            for (int i : zellen)
                QVERIFY(l.zellen[size_t(i)]);
        }
        // Without a single hit at this length the comparisons would only have matched empty keys
        // with empty keys.
        QVERIFY(gefunden > 0);
    }
}

QTEST_GUILESS_MAIN(TstSuche)
#include "tst_suche.moc"
