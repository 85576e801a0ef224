// The random draw, the position search with its time budget, and
// the confirm-or-retry loop of WortVerstecken.
#include "Platzierung.h"
#include "Raetselbau.h"
#include "Suche.h"
#include "SkriptQuellen.h"

#include <QSet>
#include <QTime>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

using Start = std::pair<int, int>; // column, row
// Makes Gitter usable as a QTest column type, which addColumn<Gitter> and QFETCH(Gitter, ...) need
// in the data-driven tests below.
Q_DECLARE_METATYPE(Gitter)

namespace {

// Runs through A to Z and starts again at A after 26 letters. Up to length 26 the letters all
// differ, so from length 2 on a term can be told from its reversal, and a shifted or swapped
// letter shows up. Length 0 gives an empty array.
QByteArray wortDerLaenge(int laenge)
{
    QByteArray w;
    for (int i = 0; i < laenge; ++i)
        w += char('A' + i % 26);
    return w;
}

// Both ends count. A range whose end lies below its start gives an empty set, and tabelle relies
// on that: direction 1 with L = 10 asks for columns 9 to 8 and so gets no cells.
QSet<Start> rechteck(int spalteVon, int spalteBis, int zeileVon, int zeileBis)
{
    QSet<Start> s;
    for (int c = spalteVon; c <= spalteBis; ++c)
        for (int r = zeileVon; r <= zeileBis; ++r)
            s.insert({c, r});
    return s;
}

// The start cells that pass the bounds test, as the placement rules give them: the
// table for 1 <= L <= 18, the five lines for L = 19, none from L = 20 on,
// and for L = 0 every cell of the drawn ranges whose cell one step before
// the start lies inside the grid.
QSet<Start> tabelle(int L, int d)
{
    if (L >= 20)
        return {};
    // L = 19 needs its own table because 19 - L is 0 and Random(0) still answers 0. The general
    // formulas below would give column range 0 to -1, an empty set, although column 0 is drawn and
    // fits.
    if (L == 19) {
        switch (d) {
        case 1:
            return {};
        case 2:
            return {{0, 0}, {0, 1}};
        case 3:
            return {{0, 0}};
        default:
            return {{0, 0}, {1, 0}};
        }
    }
    // With no letters the end cell is the one before the start. For direction 4 that is column -
    // 1, so column 0 drops out; for direction 1 it is (column + 1, row - 1), which lies inside for
    // every drawn cell.
    if (L == 0) {
        switch (d) {
        case 1:
            return rechteck(0, 18, 1, 19);
        case 2:
            return rechteck(0, 18, 1, 18);
        case 3:
            return rechteck(1, 18, 1, 18);
        default:
            return rechteck(1, 18, 0, 18);
        }
    }
    // Each rectangle is the drawn range cut down to the starts whose last letter stays in the
    // grid. Direction 1 with L = 3 draws columns 0 to 15 and rows 4 to 19; the term runs two
    // columns left and two rows down, which leaves columns 2 to 15 and rows 4 to 17.
    switch (d) {
    case 1:
        return rechteck(L - 1, 18 - L, L + 1, 20 - L);
    case 2:
        // The row is drawn from 0 to 18 whatever the length, so short terms are limited by the
        // draw and longer ones by the grid edge: L = 1 gives min(18, 19) = 18, L = 5 gives min(18,
        // 15) = 15.
        return rechteck(0, 18 - L, 0, std::min(18, 20 - L));
    case 3:
        // Nothing is cut off here: the largest start, 18 - L, puts the last letter in column and
        // row 17, so each drawn start of this direction passes.
        return rechteck(0, 18 - L, 0, 18 - L);
    default:
        return rechteck(0, std::min(18, 20 - L), 0, 18 - L);
    }
}

// The ranges of the Random calls of one draw, by direction: Random(8), then
// the column, then the row.
QList<int> erwarteteBereiche(int L, int d)
{
    // From 20 letters on the draw must stop after the direction, since 19 - L would be negative.
    if (L >= 20)
        return {8};
    switch (d) {
    case 1:
        return {8, 19 - L, 19 - L};
    case 2:
        return {8, 19 - L, 19};
    case 3:
        return {8, 19 - L, 19 - L};
    default:
        return {8, 19, 19 - L};
    }
}

// Takes the term by value, so the reversal works on its own copy and the caller's term stays as it
// was.
QByteArray umgedreht(QByteArray w)
{
    std::reverse(w.begin(), w.end());
    return w;
}

// One event of WortVerstecken as the window sees it, with the grid of that moment.
struct Ereignis
{
    char art; // 'A' anzeigen, 'F' frage, 'N' aufnehmen
    Suchwort wort;
    // A copy, not a reference: the grid goes on changing after the event, and the tests compare
    // the states before and after an answer.
    Gitter feld;
};

// Records what WortVerstecken does through its callbacks and supplies the scripted answers. It
// keeps growing when one test hides several terms, so indices and counts refer to the whole test
// so far.
struct Protokoll
{
    QList<Ereignis> ereignisse;
    QList<int> antworten; // answers of the question, in order
    // Packs the order of events into a short string, so that one comparison checks the whole
    // sequence: "AFNA" is show, ask, record, show.
    QByteArray arten() const
    {
        QByteArray a;
        for (const Ereignis &e : ereignisse)
            a += e.art;
        return a;
    }
    int anzahl(char art) const
    {
        return int(std::count_if(ereignisse.begin(), ereignisse.end(),
                                 [art](const Ereignis &e) { return e.art == art; }));
    }
    // The recorded terms in order, duplicates included.
    Suchwoerter aufgenommen() const
    {
        Suchwoerter w;
        for (const Ereignis &e : ereignisse)
            if (e.art == 'N')
                w.append(e.wort);
        return w;
    }
};

// Wires the three callbacks to the record. They hold references to r and p, so both must outlive
// the returned environment. The members are filled by position: random source, clock, question,
// display, recording.
Versteckumgebung umgebung(Raetsel &r, Zufall &zufall, Uhr &uhr, Protokoll &p)
{
    return Versteckumgebung{
        zufall,
        uhr,
        [&r, &p](const Suchwort &wort) {
            // The event is stored before the answer is looked up, so the record includes a
            // question nobody scripted. Such a question then throws instead of getting some
            // default answer that might hide a wrong prompt.
            p.ereignisse.append({'F', wort, r.Feld});
            if (p.antworten.isEmpty())
                throw std::logic_error("question asked without a scripted answer");
            return p.antworten.takeFirst();
        },
        [&r, &p] { p.ereignisse.append({'A', {}, r.Feld}); },
        [&r, &p](const Suchwort &wort) { p.ereignisse.append({'N', wort, r.Feld}); },
    };
}

Gitter leeresFeld()
{
    Gitter g;
    g.leeren();
    return g;
}

// A grid of "X" with the given cells set.
Gitter xFeld(QList<std::tuple<int, int, char>> zellen)
{
    Gitter g;
    // The fill has to come first, as it would overwrite the single cells set below. Passing '.'
    // for a cell opens a gap in the otherwise full grid.
    g.zellen.fill('X');
    for (const auto &[c, r, z] : zellen)
        g(c, r) = z;
    return g;
}

// The program's generator, counting its calls.
class ZaehlenderZufall : public Zufall
{
public:
    explicit ZaehlenderZufall(quint32 saat) : m_generator(saat) {}
    // Counts single Random calls, not draws; a draw of a term shorter than 20 letters makes three
    // of them.
    qint64 aufrufe = 0;
    int Random(int n) override
    {
        ++aufrufe;
        return m_generator.Random(n);
    }

private:
    Zufallsgenerator m_generator;
};

// A clock that stands still for 10 000 readings and then jumps a second
// ahead: a search that waits for its budget ends, and the test can tell.
class GrenzUhr : public Uhr
{
public:
    int ablesungen = 0;
    bool gesprungen() const { return ablesungen > 10000; }
    // The count goes up before the comparison, so reading 10 000 still gives 1000.0 and reading 10
    // 001 is the first to give 1001.0. The jump of one second is well past the budget of 0.1 s.
    double SekundenJetzt() override { return ++ablesungen > 10000 ? 1001.0 : 1000.0; }
};

// A clock that moves on by `schritt` seconds with every reading, through
// midnight.
class TickendeUhr : public Uhr
{
public:
    TickendeUhr(double ab, double je) : start(ab), schritt(je) {}
    double start;
    double schritt;
    int ablesungen = 0;
    // The count goes up after use, so the first reading is exactly `start`. The remainder by 86400
    // makes the clock fall back to 0 at midnight, as a time of day does.
    double SekundenJetzt() override { return std::fmod(start + schritt * ablesungen++, 86400.0); }
};

} // namespace

// Each private slot is a test that QTest calls by itself; a slot ending in _data fills the table
// for the slot of the same name, which then runs once per row. The tests build their grids, clocks
// and random sources locally, so they don't depend on the order in which they run.
class TstPlatzierung : public QObject
{
    Q_OBJECT
private slots:
    void richtungstabelle();

    // These slots check a single draw, Ziehung: which starts it accepts, how it uses the random
    // answers, and when letters collide.
    void startzellen_data();
    void startzellen();
    void spalteVorZeile_data();
    void spalteVorZeile();
    void konflikt_data();
    void konflikt();

    // These slots check the repeated draw, Positionssuche, and the check PlatzVorhanden that lets
    // it give up early.
    void budget_data();
    void budget();
    void keinPlatz_data();
    void keinPlatz();
    void einzigerPlatz_data();
    void einzigerPlatz();
    void budgetOhneTreffer_data();
    void budgetOhneTreffer();
    void pruefungWieZiehungen();
    void systemuhrZeigtOrtszeit();

    // From here on the whole loop of WortVerstecken is checked, through the events it reports and
    // the state it leaves in the puzzle.
    void ablehnungStelltFeldWiederHer();
    void ablehnungDannAufgegeben();
    void jaZuAllen();
    void jaZuAllenOhneFrage();
    void geschlossenZaehltAlsJa();
    void jaFragtWeiter();
    void fragetext_data();
    void fragetext();
    void rueckwaertsGeschriebenVorwaertsAufgenommen();
    void aufgegebenOhneFolgen();
    void leererBegriff();
    void punktImBegriff();
    void gleicherBegriffAufGleichenZellen();
    void raetselBauen();
};

void TstPlatzierung::richtungstabelle()
{
    // Directions count from 1, this array from 0, hence d - 1. Rows grow downwards, so {-1, 1}
    // runs down and to the left.
    const Schritt erwartet[4] = {{-1, 1}, {0, 1}, {1, 1}, {1, 0}};
    for (int d = 1; d <= 4; ++d) {
        QCOMPARE(Richtungsschritt[d].spalte, erwartet[d - 1].spalte);
        QCOMPARE(Richtungsschritt[d].zeile, erwartet[d - 1].zeile);
    }
    // The scripted times in budget_data and the 52 steps in budgetOhneTreffer are worked out for
    // this value and must be redone if it changes.
    QCOMPARE(Suchbudget, 0.1);
}

void TstPlatzierung::startzellen_data()
{
    QTest::addColumn<int>("laenge");
    // The lengths sit at the turning points: 9 is the last that fits direction 1 and 10 the first
    // that does not, 18 draws from Random(1), 19 from Random(0), and from 20 on just the direction
    // is drawn.
    for (int L : {0, 1, 2, 9, 10, 18, 19, 20, 21, 40})
        QTest::addRow("L=%d", L) << L;
}

// Every possible answer of the random source, enumerated: the fitting draws on
// an empty grid are exactly the start cells of the table, in both
// orientations, and every draw asks for the ranges the placement uses, in order.
void TstPlatzierung::startzellen()
{
    QFETCH(int, laenge);
    const QByteArray wort = wortDerLaenge(laenge);
    const Gitter feld = leeresFeld();

    // Indexed by orientation and direction; directions start at 1, so slot 0 of the second index
    // stays unused.
    QSet<Start> gefunden[2][5];
    qint64 ziehungen = 0;
    Aufzaehler zufall;
    do {
        const auto platz = Ziehung(feld, text(wort), zufall);
        const QList<Aufzaehler::Stelle> lauf = zufall.lauf();
        QVERIFY(!lauf.isEmpty());
        QCOMPARE(lauf[0].n, 8);
        // The answer of Random(8) carries both facts: the remainder by 4 gives the direction, and
        // 4 or more means reversed. Answer 6 gives 6 % 4 + 1 = 3, reversed.
        const int d = lauf[0].wert % 4 + 1;
        const bool rueck = lauf[0].wert >= 4;
        // Compared before the fit is looked at, so that failing draws too must ask for the right
        // ranges.
        QCOMPARE(zufall.bereiche(), erwarteteBereiche(laenge, d));
        ++ziehungen;
        if (!platz)
            continue;
        QCOMPARE(platz->richtung, d);
        QCOMPARE(platz->rueckwaerts, rueck);
        QCOMPARE(platz->spalte, lauf[1].wert);
        // Direction 1 counts its row from the bottom: an answer of 3 means row 16.
        QCOMPARE(platz->zeile, d == 1 ? 19 - lauf[2].wert : lauf[2].wert);
        QCOMPARE(platz->text, rueck ? umgedreht(wort) : wort);
        const Start s{platz->spalte, platz->zeile};
        // Two different answers must not lead to the same start in the same direction and
        // orientation; otherwise some places would be drawn more often than others.
        QVERIFY(!gefunden[rueck][d].contains(s));
        gefunden[rueck][d].insert(s);
    } while (zufall.weiter());

    // Works out how many answer sequences there must be, to prove that the enumeration was
    // complete. For L = 3 the directions give 256 + 304 + 256 + 304 = 1120, doubled for the two
    // orientations to 2240.
    qint64 moeglich = 0;
    for (int d = 1; d <= 4; ++d) {
        const QList<int> b = erwarteteBereiche(laenge, d);
        qint64 n = 1;
        for (int i = 1; i < b.size(); ++i)
            n *= std::max(b[i], 1);
        moeglich += 2 * n;
    }
    QCOMPARE(ziehungen, laenge >= 20 ? 8 : moeglich);

    for (int rueck = 0; rueck < 2; ++rueck) {
        for (int d = 1; d <= 4; ++d) {
            const QSet<Start> soll = tabelle(laenge, d);
            // Prints the differing cells first, because the QCOMPARE after it ends the test
            // function on a mismatch.
            if (gefunden[rueck][d] != soll) {
                for (const Start &s : soll - gefunden[rueck][d])
                    qWarning("missing: d=%d rev=%d (%d,%d)", d, rueck, s.first, s.second);
                for (const Start &s : gefunden[rueck][d] - soll)
                    qWarning("extra: d=%d rev=%d (%d,%d)", d, rueck, s.first, s.second);
            }
            QCOMPARE(gefunden[rueck][d], soll);
        }
    }

    // The rule in words.
    for (int rueck = 0; rueck < 2; ++rueck) {
        for (int d = 1; d <= 4; ++d) {
            for (const Start &s : gefunden[rueck][d]) {
                if (laenge >= 1)
                    QVERIFY(s.first != 19 || (d == 4 && laenge >= 2));
                // Row 19 can be drawn by direction 1 alone, as 19 - 0; the other directions take
                // their row straight from the answer, which is 18 at most.
                if (laenge == 1 && s.second == 19)
                    QCOMPARE(d, 1);
            }
        }
    }
    // Nine letters leave direction 1 just four starts: columns 0 to 9 are drawn and 8 or more is
    // needed, rows 10 to 19 are drawn and 11 or less is needed.
    if (laenge == 9)
        QCOMPARE(gefunden[0][1], rechteck(8, 9, 10, 11));
    // With ten letters the drawn column is 8 at most, while the term needs eight or more... nine
    // columns to its left, so no start remains.
    if (laenge >= 10)
        QVERIFY(gefunden[0][1].isEmpty() && gefunden[1][1].isEmpty());
}

// `werte` are the answers handed out in order, `bereiche` the ranges the draw must ask for in
// return. Most rows use different numbers for column and row, so that a swapped order shows.
void TstPlatzierung::spalteVorZeile_data()
{
    QTest::addColumn<QByteArray>("wort");
    QTest::addColumn<QList<int>>("werte");
    QTest::addColumn<int>("richtung");
    QTest::addColumn<bool>("rueckwaerts");
    QTest::addColumn<int>("spalte");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<QList<int>>("bereiche");
    // L = 3: Random(16) for the length-bound draws.
    QTest::newRow("1: Spalte, dann Zeile = 19 - zweiter Wert")
        << QByteArray("ABC") << QList<int>{0, 4, 3} << 1 << false << 4 << 16 << QList<int>{8, 16, 16};
    QTest::newRow("2: Spalte Random(19-L), Zeile Random(19)")
        << QByteArray("ABC") << QList<int>{1, 7, 15} << 2 << false << 7 << 15 << QList<int>{8, 16, 19};
    QTest::newRow("3: beide Random(19-L)")
        << QByteArray("ABC") << QList<int>{2, 15, 14} << 3 << false << 15 << 14 << QList<int>{8, 16, 16};
    QTest::newRow("4: Spalte Random(19), Zeile Random(19-L)")
        << QByteArray("ABC") << QList<int>{3, 17, 2} << 4 << false << 17 << 2 << QList<int>{8, 19, 16};
    // Random answer 4 is direction 1 reversed; column 5 is taken as it is and the row is 19 - 4 =
    // 15. Reversal changes the letters, not the start cell or the ranges.
    QTest::newRow("5 = 1 rückwärts")
        << QByteArray("ABC") << QList<int>{4, 5, 4} << 1 << true << 5 << 15 << QList<int>{8, 16, 16};
    QTest::newRow("8 = 4 rückwärts")
        << QByteArray("ABC") << QList<int>{7, 0, 0} << 4 << true << 0 << 0 << QList<int>{8, 19, 16};
    // 19 - 19 = 0 for both coordinates, so both calls ask for Random(0) and the term lies on the
    // diagonal from (0, 0) to (18, 18).
    QTest::newRow("L=19: Random(0) gibt 0")
        << wortDerLaenge(19) << QList<int>{2, 0, 0} << 3 << false << 0 << 0 << QList<int>{8, 0, 0};
}

void TstPlatzierung::spalteVorZeile()
{
    QFETCH(QByteArray, wort);
    QFETCH(QList<int>, werte);
    QFETCH(int, richtung);
    QFETCH(bool, rueckwaerts);
    QFETCH(int, spalte);
    QFETCH(int, zeile);
    QFETCH(QList<int>, bereiche);
    SkriptZufall zufall(werte);
    const auto platz = Ziehung(leeresFeld(), wort, zufall);
    // Must come before the fields are read: an empty optional has none.
    QVERIFY(platz.has_value());
    QCOMPARE(zufall.aufrufe, bereiche);
    QCOMPARE(platz->richtung, richtung);
    QCOMPARE(platz->rueckwaerts, rueckwaerts);
    QCOMPARE(platz->spalte, spalte);
    QCOMPARE(platz->zeile, zeile);
}

// The scripted answers pin the term to one line that lies inside the grid, so the bounds test
// passes in each row and the cell contents alone decide.
void TstPlatzierung::konflikt_data()
{
    QTest::addColumn<Gitter>("feld");
    QTest::addColumn<QByteArray>("wort");
    QTest::addColumn<QList<int>>("werte");
    QTest::addColumn<bool>("passt");

    // "HAUS" downwards from (0, 0): Random(8) = 1, column 0, row 0.
    const QList<int> senkrecht{1, 0, 0};
    // Reversed: "SUAH" from (0, 0) downwards.
    const QList<int> rueck{5, 0, 0};
    auto mit = [](QList<std::tuple<int, int, char>> zellen) {
        Gitter g = leeresFeld();
        for (const auto &[c, r, z] : zellen)
            g(c, r) = z;
        return g;
    };
    QTest::newRow("leer") << leeresFeld() << QByteArray("HAUS") << senkrecht << true;
    QTest::newRow("gleicher Buchstabe") << mit({{0, 1, 'A'}}) << QByteArray("HAUS") << senkrecht << true;
    // A term may lie wholly on letters already there, without filling a single free cell.
    QTest::newRow("alle Zellen gleich") << mit({{0, 0, 'H'}, {0, 1, 'A'}, {0, 2, 'U'}, {0, 3, 'S'}})
                                        << QByteArray("HAUS") << senkrecht << true;
    // The clash sits on the last letter, so a check that stops one cell short would miss it.
    QTest::newRow("anderer Buchstabe am Ende") << mit({{0, 3, 'X'}}) << QByteArray("HAUS") << senkrecht << false;
    QTest::newRow("klein gegen groß") << mit({{0, 1, 'a'}}) << QByteArray("HAUS") << senkrecht << false;
    // A free cell is marked by '.', so a zero byte counts as a foreign letter.
    QTest::newRow("Code 0 ist nicht leer") << mit({{0, 2, '\0'}}) << QByteArray("HAUS") << senkrecht << false;
    // (1, 1) is beside the line and (0, 4) is the cell right after the S in row 3; neither belongs
    // to the term.
    QTest::newRow("Zelle neben der Linie zählt nicht") << mit({{1, 1, 'X'}, {0, 4, 'X'}})
                                                      << QByteArray("HAUS") << senkrecht << true;
    QTest::newRow("rückwärts: erster Buchstabe ist S") << mit({{0, 0, 'S'}}) << QByteArray("HAUS") << rueck << true;
    QTest::newRow("rückwärts: H oben passt nicht") << mit({{0, 0, 'H'}}) << QByteArray("HAUS") << rueck << false;
    // A dot in the term is no wildcard: it is compared like a letter and clashes with the X. On a
    // free cell, in the next row, it matches because both are '.'.
    QTest::newRow("Punkt im Begriff gegen Buchstaben") << mit({{0, 1, 'X'}}) << QByteArray("H.US") << senkrecht
                                                       << false;
    QTest::newRow("Punkt im Begriff auf Punkt") << leeresFeld() << QByteArray("H.US") << senkrecht << true;
    // One Latin-1 byte fills one cell, so the umlaut takes part like any other letter, and its
    // lower-case form is a different byte.
    QTest::newRow("Umlaut byte-genau") << mit({{0, 0, '\xC4'}}) << QByteArray("\xC4RGER") << senkrecht << true;
    QTest::newRow("ä gegen Ä") << mit({{0, 0, '\xE4'}}) << QByteArray("\xC4RGER") << senkrecht << false;
}

void TstPlatzierung::konflikt()
{
    QFETCH(Gitter, feld);
    QFETCH(QByteArray, wort);
    QFETCH(QList<int>, werte);
    QFETCH(bool, passt);
    SkriptZufall zufall(werte);
    QCOMPARE(Ziehung(feld, text(wort), zufall).has_value(), passt);
    // Holds for failing rows too: the cells are looked at after direction, column and row have
    // been drawn, so a clash never shortens the sequence of random calls.
    QCOMPARE(zufall.aufrufe.size(), 3);
}

// The first entry of `zeiten` is the start of the search, each further one the reading after a
// failed draw. `ablesungen` is therefore one more than the failed draws in these short scripts.
void TstPlatzierung::budget_data()
{
    QTest::addColumn<QByteArray>("wort");
    QTest::addColumn<QList<int>>("werte");
    QTest::addColumn<QList<double>>("zeiten");
    QTest::addColumn<bool>("gefunden");
    QTest::addColumn<int>("ablesungen");
    QTest::addColumn<QList<int>>("aufrufe");

    const QByteArray zwanzig = wortDerLaenge(20);
    // The limit itself still belongs to the budget: the two readings at 0.1 allow another draw,
    // 0.10000001 ends the search. The term can't fit anywhere, yet all four draws must happen, so
    // the check for a free place must not cut in this early.
    QTest::newRow("20 Buchstaben: genau 0,1 s geht weiter, danach Schluss")
        << zwanzig << QList<int>{0, 0, 0, 0} << QList<double>{0.0, 0.05, 0.1, 0.1, 0.10000001} << false << 5
        << QList<int>{8, 8, 8, 8};
    QTest::newRow("20 Buchstaben: erste Ablesung über 0,1 s")
        << zwanzig << QList<int>{3} << QList<double>{0.5, 0.6000001} << false << 2 << QList<int>{8};
    QTest::newRow("20 Buchstaben: Uhr weit voraus") << zwanzig << QList<int>{7} << QList<double>{100.0, 50000.0}
                                                    << false << 2 << QList<int>{8};
    // Times after midnight are smaller than the start, so the elapsed time has to wrap. From
    // 86399.95 the readings give 0.04, 0.05, 0.09 and then 0.11 s, the first past the budget.
    QTest::newRow("über Mitternacht")
        << zwanzig << QList<int>{0, 1, 2, 3} << QList<double>{86399.95, 86399.99, 0.0, 0.04, 0.06} << false << 5
        << QList<int>{8, 8, 8, 8};
    // 0.02 s before midnight plus 0.2 s after it make 0.22 s, so one draw is all there is.
    QTest::newRow("über Mitternacht, sofort darüber")
        << zwanzig << QList<int>{0} << QList<double>{86399.98, 0.2} << false << 2 << QList<int>{8};
    // "HAUS": Random(8) = 0 with column 0 fails (end column -3); 1, 0, 0 fits.
    QTest::newRow("passende Ziehung: keine Ablesung danach")
        << QByteArray("HAUS") << QList<int>{0, 0, 0, 1, 0, 0} << QList<double>{0.0, 0.1} << true << 2
        << QList<int>{8, 15, 15, 8, 15, 19};
    QTest::newRow("erste Ziehung wird immer gemacht")
        << QByteArray("HAUS") << QList<int>{1, 0, 0} << QList<double>{12345.0} << true << 1
        << QList<int>{8, 15, 19};
    // The budget is tested between draws: the failed draw is completed with its three calls, and
    // the reading of 0.2 s then ends the search.
    QTest::newRow("Fehlziehung nach dem Budget: Schluss")
        << QByteArray("HAUS") << QList<int>{0, 0, 0} << QList<double>{0.0, 0.2} << false << 2
        << QList<int>{8, 15, 15};
}

void TstPlatzierung::budget()
{
    QFETCH(QByteArray, wort);
    QFETCH(QList<int>, werte);
    QFETCH(QList<double>, zeiten);
    QFETCH(bool, gefunden);
    QFETCH(int, ablesungen);
    QFETCH(QList<int>, aufrufe);
    SkriptZufall zufall(werte);
    SkriptUhr uhr(zeiten);
    const auto platz = Positionssuche(leeresFeld(), wort, zufall, uhr);
    QCOMPARE(platz.has_value(), gefunden);
    QCOMPARE(uhr.ablesungen, ablesungen);
    QCOMPARE(zufall.aufrufe, aufrufe);
    // Both scripts must be used up; leftovers would mean that the search stopped sooner than the
    // row describes.
    QVERIFY(zufall.werte.isEmpty());
    QVERIFY(uhr.zeiten.isEmpty());
}

void TstPlatzierung::keinPlatz_data()
{
    QTest::addColumn<Gitter>("feld");
    QTest::addColumn<QByteArray>("wort");
    QTest::addColumn<QByteArray>("gegenprobe"); // a term that does fit this grid
    // "AB" finds neither a free cell nor a matching letter, while "XX" fits without changing
    // anything, since equal letters may be shared.
    QTest::newRow("volles Feld") << xFeld({}) << QByteArray("AB") << QByteArray("XX");
    QTest::newRow("20 Buchstaben, leeres Feld") << leeresFeld() << wortDerLaenge(20) << wortDerLaenge(19);
    // Room in the grid, but at start cells no draw gives: a horizontal term
    // never starts in row 19, a vertical one of two letters never in column 19.
    QTest::newRow("waagrecht nur in Zeile 19")
        << xFeld({{10, 19, '.'}, {11, 19, '.'}}) << QByteArray("AB") << QByteArray("XA");
    QTest::newRow("senkrecht nur in Spalte 19")
        << xFeld({{19, 5, '.'}, {19, 6, '.'}}) << QByteArray("AB") << QByteArray("XA");
    // Three X cells block all five lines: (0, 1) and (1, 0) lie on the lines down and to the
    // right, (1, 1) on the diagonal. With 18 letters there are other starts, so that term still
    // fits.
    QTest::newRow("19 Buchstaben: die fünf Linien belegt, sonst leer")
        << gitterAusZeilen({".X", "XX"}) << wortDerLaenge(19) << wortDerLaenge(18);
    // Gaps on even columns and rows never touch, not even diagonally. A term of two new letters
    // needs two neighbouring gaps and fails; "XA" needs one gap beside an X and fits.
    Gitter luecken = xFeld({});
    for (int c = 0; c < GroessteSeite; c += 2)
        for (int r = 0; r < GroessteSeite; r += 2)
            luecken(c, r) = '.';
    QTest::newRow("einzelne Lücken") << luecken << QByteArray("AB") << QByteArray("XA");
    QTest::newRow("einzelne Lücken, Buchstaben passen nicht") << luecken << QByteArray("YA") << QByteArray("XA");
}

// No draw can fit: the search gives up after a few draws, without waiting for
// a clock that never moves. Another term still finds its place in the same grid.
void TstPlatzierung::keinPlatz()
{
    QFETCH(Gitter, feld);
    QFETCH(QByteArray, wort);
    QFETCH(QByteArray, gegenprobe);
    QVERIFY(!PlatzVorhanden(feld, text(wort)));
    // A fixed seed makes the number of calls the same in each run, which the limit below depends
    // on.
    ZaehlenderZufall zufall(42);
    GrenzUhr uhr;
    QVERIFY(!Positionssuche(feld, text(wort), zufall, uhr));
    QVERIFY(!uhr.gesprungen());
    // 3000 calls are 1000 draws of three calls each. The bound shows that the search gave up
    // because of the check and not because the budget ran out.
    QVERIFY2(zufall.aufrufe <= 3000, qPrintable(QString::number(zufall.aufrufe)));

    QVERIFY(PlatzVorhanden(feld, gegenprobe));
    // Uses the same clock again, so its count of readings covers both searches and the last line
    // speaks for the two together.
    QVERIFY(Positionssuche(feld, gegenprobe, zufall, uhr).has_value());
    QVERIFY(!uhr.gesprungen());
}

// Each grid leaves a single fitting draw, and the expected columns name it: direction, orientation
// and start.
void TstPlatzierung::einzigerPlatz_data()
{
    QTest::addColumn<Gitter>("feld");
    QTest::addColumn<QByteArray>("wort");
    QTest::addColumn<int>("richtung");
    QTest::addColumn<bool>("rueckwaerts");
    QTest::addColumn<int>("spalte");
    QTest::addColumn<int>("zeile");
    // The A already in the grid fixes the orientation; with two free cells the reversed term would
    // fit as well.
    QTest::newRow("waagrecht in der Mitte")
        << xFeld({{5, 5, 'A'}, {6, 5, '.'}}) << QByteArray("AB") << 4 << false << 5 << 5;
    // Direction 1 at the edge of its ranges: column 16, row 19 - 1.
    QTest::newRow("Richtung 1 am Rand")
        << xFeld({{16, 18, 'A'}, {15, 19, '.'}}) << QByteArray("AB") << 1 << false << 16 << 18;
    // The B at the start cell clashes with the A of the forward term, so the reversed "BA" is the
    // one way in.
    QTest::newRow("nur rückwärts") << xFeld({{0, 0, 'B'}, {1, 1, '.'}}) << QByteArray("AB") << 3 << true << 0 << 0;
    // The X in column 0 rules out that start, and the term fills columns 1 to 19 of row 0, up to
    // the right edge.
    QTest::newRow("19 Buchstaben")
        << gitterAusZeilen({"XA..................", "XXXXXXXXXXXXXXXXXXXX"}, 'X') << wortDerLaenge(19) << 4
        << false << 1 << 0;
}

// Exactly one draw fits. A generator finds it, however many draws that
// takes; and a scripted search that fails long enough for the check to run
// still makes exactly its scripted calls and takes the place when it comes.
void TstPlatzierung::einzigerPlatz()
{
    QFETCH(Gitter, feld);
    QFETCH(QByteArray, wort);
    QFETCH(int, richtung);
    QFETCH(bool, rueckwaerts);
    QFETCH(int, spalte);
    QFETCH(int, zeile);
    QVERIFY(PlatzVorhanden(feld, text(wort)));

    // Three seeds, so that the result doesn't hang on one lucky sequence. The jump of the clock
    // must not be reached either: the place has to be found within the first 10 000 readings.
    for (quint32 saat : {1u, 2u, 3u}) {
        Zufallsgenerator zufall(saat);
        GrenzUhr uhr;
        const auto platz = Positionssuche(feld, text(wort), zufall, uhr);
        QVERIFY(platz.has_value());
        QVERIFY(!uhr.gesprungen());
        QCOMPARE(platz->richtung, richtung);
        QCOMPARE(platz->rueckwaerts, rueckwaerts);
        QCOMPARE(platz->spalte, spalte);
        QCOMPARE(platz->zeile, zeile);
    }

    // Direction 1 from column 0 never fits a term of two letters or more.
    QList<int> werte;
    // Enough failures to make the search run its check for a free place. The check must then let
    // it go on, and must not use up any random answers itself.
    constexpr int Fehlversuche = 500;
    for (int i = 0; i < Fehlversuche; ++i)
        werte << 0 << 0 << 0;
    // Turns the expected place back into random answers, the reverse of what the draw does.
    // Direction 1 at column 16, row 18 becomes 0, 16, 1.
    werte << richtung - 1 + (rueckwaerts ? 4 : 0) << spalte << (richtung == 1 ? 19 - zeile : zeile);
    SkriptZufall zufall(werte);
    StehendeUhr uhr;
    const auto platz = Positionssuche(feld, text(wort), zufall, uhr);
    QVERIFY(platz.has_value());
    QCOMPARE(platz->richtung, richtung);
    QCOMPARE(platz->rueckwaerts, rueckwaerts);
    QCOMPARE(platz->spalte, spalte);
    QCOMPARE(platz->zeile, zeile);
    QVERIFY(zufall.werte.isEmpty());
    // Three calls for each of the 501 draws, 1503 in all.
    QCOMPARE(zufall.aufrufe.size(), 3 * (Fehlversuche + 1));
    // Not a reading after every failed draw.
    QVERIFY2(uhr.ablesungen < Fehlversuche / 2, qPrintable(QString::number(uhr.ablesungen)));
}

void TstPlatzierung::budgetOhneTreffer_data()
{
    QTest::addColumn<double>("start");
    // Steps of 1/512 s keep every reading exact: the 52nd step is the first
    // past 0.1 s.
    QTest::newRow("mittags") << 43200.0;
    // The 26th step lands exactly on midnight, so half of the 52 steps lie before it and half
    // after.
    QTest::newRow("über Mitternacht") << 86400.0 - 26.0 / 512;
}

// A place exists but the draws never hit it: the budget still ends the
// search, at the first reading after it, also across midnight.
void TstPlatzierung::budgetOhneTreffer()
{
    QFETCH(double, start);
    FesterZufall zufall(0); // direction 1 from column 0, every time
    TickendeUhr uhr(start, 1.0 / 512);
    // Makes sure that the early exit for a hopeless grid can't be what ends the search.
    QVERIFY(PlatzVorhanden(leeresFeld(), "AB"));
    QVERIFY(!Positionssuche(leeresFeld(), "AB", zufall, uhr));
    // One reading at the start and 52 after it: 51/512 s is still below 0.1 s, 52/512 s is about
    // 0.1016 s. The search has to stop at that reading and not at a later one.
    QCOMPARE(uhr.ablesungen, 1 + 52);
}

// The check enumerates exactly what the draws can give: on random grids it
// says yes precisely when some sequence of Random answers makes Ziehung fit.
void TstPlatzierung::pruefungWieZiehungen()
{
    // The fixed seed gives the same 300 grids and terms in each run, so a failure can be repeated.
    Zufallsgenerator z(7);
    int ja = 0;
    int nein = 0;
    const int laengen[] = {0, 1, 2, 3, 5, 9, 10, 18, 19, 20};
    for (int fall = 0; fall < 300; ++fall) {
        Gitter feld = leeresFeld();
        // Between 250 and 400 writes to random cells. Some cells are hit more than once, so fewer
        // are filled in the end.
        const int belegt = 250 + z.Random(151);
        // With A and B alone, in the grid as in the term, letters often match by chance. This
        // gives many cases in which a place exists through shared letters.
        for (int i = 0; i < belegt; ++i)
            feld.zellen[size_t(z.Random(FeldZellen))] = char('A' + z.Random(2));
        QByteArray wort;
        for (int i = laengen[z.Random(10)]; i > 0; --i)
            wort += char('A' + z.Random(2));

        bool irgendeine = false;
        Aufzaehler alle;
        // Tries answer sequences until one fits. When none does, all of them have been tried,
        // which makes a "no" here certain.
        do
            irgendeine |= Ziehung(feld, text(wort), alle).has_value();
        while (!irgendeine && alle.weiter());
        QVERIFY2(PlatzVorhanden(feld, text(wort)) == irgendeine,
                 qPrintable(QStringLiteral("%1\n%2").arg(QString::fromLatin1(wort), gitterText(feld))));
        (irgendeine ? ja : nein)++;
    }
    // Guards the test itself: if nearly all cases came out the same way, a check that always gave
    // that answer would pass unnoticed.
    QVERIFY(ja >= 30 && nein >= 30);
}

void TstPlatzierung::systemuhrZeigtOrtszeit()
{
    Systemuhr uhr;
    int gelesen = 0;
    // Up to 200 tries for 100 good readings, as a try that straddles midnight doesn't count.
    for (int versuch = 0; versuch < 200 && gelesen < 100; ++versuch) {
        // The clock under test is read between two readings of the system time, so its value must
        // lie between them, whole milliseconds included.
        const QTime vor = QTime::currentTime();
        const double t = uhr.SekundenJetzt();
        const QTime nach = QTime::currentTime();
        if (nach < vor)
            continue; // midnight in between
        QVERIFY(t >= 0.0 && t < 86400.0);
        const double ms = t * 1000.0;
        // The clock is expected to deliver whole milliseconds; the factor 1000 may bring a tiny
        // rounding error, which QCOMPARE tolerates for doubles.
        QCOMPARE(ms, std::round(ms));
        QVERIFY2(vor.msecsSinceStartOfDay() <= qRound64(ms) && qRound64(ms) <= nach.msecsSinceStartOfDay(),
                 qPrintable(QStringLiteral("%1 not within %2 ... %3")
                                .arg(t)
                                .arg(vor.toString("HH:mm:ss.zzz"), nach.toString("HH:mm:ss.zzz"))));
        ++gelesen;
        // Mostly 1 ms, with a longer pause at each tenth try, so the readings spread over more
        // than a second and over different fractions of it.
        QTest::qSleep(versuch % 10 == 0 ? 120 : 1);
    }
    QVERIFY(gelesen >= 50);
}

void TstPlatzierung::ablehnungStelltFeldWiederHer()
{
    Raetsel r;
    r.Feld = leeresFeld();
    // Earlier terms: HAUS down column 0, and some other letters about.
    const QByteArray haus = "HAUS";
    for (int i = 0; i < 4; ++i)
        r.Feld(0, i) = haus[i];
    // Letters outside A to Z and a cell at the far corner, to show that the restored grid is the
    // same byte for byte.
    r.Feld(7, 7) = 'q';
    r.Feld(19, 19) = '\xDF';
    // Right behind the F of the first HOF, which covers columns 0 to 2 of row 0.
    r.Feld(3, 0) = 'X';
    // Fills the copy with a foreign character, so restoring from an old copy instead of one made
    // for this term would show at once.
    r.FeldKopie.zellen.fill('?');
    r.Antwort = DialogNein;
    const Gitter vorher = r.Feld;

    // First: HOF to the right from (0, 0), sharing the H; rejected. Second
    // search: one failing draw (the clock moved on, but the budget is fresh),
    // then HOF downwards from (5, 5); accepted with Yes.
    SkriptZufall zufall({3, 0, 0, 0, 0, 0, 1, 5, 5});
    SkriptUhr uhr({0.0, 5000.0, 5000.05});
    Protokoll p;
    p.antworten = {DialogNein, DialogJa};
    Versteckumgebung u = umgebung(r, zufall, uhr, p);
    QVERIFY(WortVerstecken(r, "HOF", u));

    // Show, ask, No, show the restored grid; then show the second place, ask, Yes, record, show.
    // The failed draw in between leaves no event.
    QCOMPARE(p.arten(), QByteArray("AFAAFNA"));
    Gitter erster = vorher;
    erster(1, 0) = 'O';
    erster(2, 0) = 'F';
    QCOMPARE(gitterText(p.ereignisse[0].feld), gitterText(erster));
    QCOMPARE(p.ereignisse[1].wort, QByteArray("HOF"));
    // After No: exactly the grid before, the shared H included.
    QCOMPARE(gitterText(p.ereignisse[2].feld), gitterText(vorher));
    QCOMPARE(p.ereignisse[2].feld, vorher);
    Gitter zweiter = vorher;
    zweiter(5, 5) = 'H';
    zweiter(5, 6) = 'O';
    zweiter(5, 7) = 'F';
    QCOMPARE(p.ereignisse[3].feld, zweiter);
    QCOMPARE(p.ereignisse[5].wort, QByteArray("HOF"));
    QCOMPARE(r.Feld, zweiter);
    QCOMPARE(r.Antwort, quint16(DialogJa));
    // Three draws of three calls: direction 4 asks for 19 and 16, direction 1 for 16 and 16,
    // direction 2 for 16 and 19.
    QCOMPARE(zufall.aufrufe, (QList<int>{8, 19, 16, 8, 16, 16, 8, 16, 19}));
    // One reading starts the first search, which fits at once; the second search takes one at its
    // start and one after its failed draw.
    QCOMPARE(uhr.ablesungen, 3);
}

void TstPlatzierung::ablehnungDannAufgegeben()
{
    Raetsel r;
    r.Feld = leeresFeld();
    r.Feld(10, 10) = 'K';
    // A Yes left over from an earlier term doesn't skip the question; the event string below
    // contains the F.
    r.Antwort = DialogJa;
    const Gitter vorher = r.Feld;
    SkriptZufall zufall({1, 0, 0, 0, 0, 0});
    // The second search starts at 1.0, fails its one draw and reads 1.2, past the budget. The term
    // is given up after the rejection.
    SkriptUhr uhr({0.0, 1.0, 1.2});
    Protokoll p;
    p.antworten = {DialogNein};
    Versteckumgebung u = umgebung(r, zufall, uhr, p);
    QVERIFY(!WortVerstecken(r, "HAUS", u));
    QCOMPARE(p.arten(), QByteArray("AFA"));
    QCOMPARE(r.Feld, vorher);
    // The last answer stays in the puzzle even though the term was not placed.
    QCOMPARE(r.Antwort, quint16(DialogNein));
}

void TstPlatzierung::jaZuAllen()
{
    Raetsel r;
    r.Feld = leeresFeld();
    r.Antwort = DialogNein; // as the hide command sets it
    // EINS, ZWEI, DREI downwards in columns 0, 1, 2.
    SkriptZufall zufall({1, 0, 0, 1, 1, 0, 1, 2, 0});
    StehendeUhr uhr;
    Protokoll p;
    p.antworten = {DialogAlleJa};
    Versteckumgebung u = umgebung(r, zufall, uhr, p);
    for (const char *w : {"EINS", "ZWEI", "DREI"})
        QVERIFY(WortVerstecken(r, w, u));
    QCOMPARE(p.anzahl('F'), 1);
    // Just the first term asks. The other two are shown, recorded and shown again, because the
    // answer is kept in r.Antwort between the calls.
    QCOMPARE(p.arten(), QByteArray("AFNA" "ANA" "ANA"));
    QCOMPARE(p.aufgenommen(), (Suchwoerter{"EINS", "ZWEI", "DREI"}));
    QCOMPARE(r.Antwort, quint16(DialogAlleJa));
    QVERIFY(zufall.werte.isEmpty());

    // The next hide command starts with No again and asks.
    r.Antwort = DialogNein;
    zufall.werte = {1, 3, 0};
    p.antworten = {DialogJa};
    QVERIFY(WortVerstecken(r, "VIER", u));
    // The record still holds the question from the first round, so one more makes 2.
    QCOMPARE(p.anzahl('F'), 2);
}

void TstPlatzierung::jaZuAllenOhneFrage()
{
    Raetsel r;
    r.Feld = leeresFeld();
    r.Antwort = DialogAlleJa;
    SkriptZufall zufall({7, 0, 0});
    StehendeUhr uhr;
    // No answers are scripted, so a question would throw and fail the test.
    Protokoll p;
    Versteckumgebung u = umgebung(r, zufall, uhr, p);
    QVERIFY(WortVerstecken(r, "OTTO", u));
    QCOMPARE(p.arten(), QByteArray("ANA"));
    QCOMPARE(r.Antwort, quint16(DialogAlleJa));
}

void TstPlatzierung::geschlossenZaehltAlsJa()
{
    Raetsel r;
    r.Feld = leeresFeld();
    r.Antwort = DialogNein;
    SkriptZufall zufall({1, 0, 0, 1, 1, 0});
    StehendeUhr uhr;
    Protokoll p;
    p.antworten = {DialogAbbruch, DialogAbbruch};
    Versteckumgebung u = umgebung(r, zufall, uhr, p);
    QVERIFY(WortVerstecken(r, "EINS", u));
    // The closed dialog is kept as the answer, but unlike DialogAlleJa it doesn't stop the next
    // term from asking.
    QCOMPARE(r.Antwort, quint16(DialogAbbruch));
    QVERIFY(WortVerstecken(r, "ZWEI", u));
    QCOMPARE(p.arten(), QByteArray("AFNA" "AFNA"));
    QCOMPARE(p.aufgenommen(), (Suchwoerter{"EINS", "ZWEI"}));
    QCOMPARE(r.Feld(0, 0), 'E');
    QCOMPARE(r.Feld(1, 0), 'Z');
}

void TstPlatzierung::jaFragtWeiter()
{
    Raetsel r;
    r.Feld = leeresFeld();
    r.Antwort = DialogNein;
    SkriptZufall zufall({1, 0, 0, 1, 1, 0});
    StehendeUhr uhr;
    Protokoll p;
    p.antworten = {DialogJa, DialogJa};
    Versteckumgebung u = umgebung(r, zufall, uhr, p);
    QVERIFY(WortVerstecken(r, "EINS", u));
    QVERIFY(WortVerstecken(r, "ZWEI", u));
    // A plain Yes holds for one term: the second call asks again.
    QCOMPARE(p.anzahl('F'), 2);
    QCOMPARE(r.Antwort, quint16(DialogJa));
}

void TstPlatzierung::fragetext_data()
{
    QTest::addColumn<QByteArray>("wort");
    QTest::addColumn<QByteArray>("frage");
    QTest::newRow("HAUS") << QByteArray("HAUS") << QByteArray("Zufrieden mit HAUS?");
    QTest::newRow("leer") << QByteArray() << QByteArray("Zufrieden mit ?");
    QTest::newRow("Umlaute") << QByteArray("\xC4RGER \xDF") << QByteArray("Zufrieden mit \xC4RGER \xDF?");
    QTest::newRow("Punkt") << QByteArray("A.B") << QByteArray("Zufrieden mit A.B?");
}

void TstPlatzierung::fragetext()
{
    QFETCH(QByteArray, wort);
    QFETCH(QByteArray, frage);
    QCOMPARE(Zufriedenfrage(text(wort)), text(frage));

    Raetsel r;
    r.Feld = leeresFeld();
    r.Antwort = DialogNein;
    // Reversed, so the question shows the term as the list holds it.
    SkriptZufall zufall({5, 0, 1});
    StehendeUhr uhr;
    Protokoll p;
    p.antworten = {DialogJa};
    Versteckumgebung u = umgebung(r, zufall, uhr, p);
    QVERIFY(WortVerstecken(r, text(wort), u));
    // Event 0 is the display of the placed term, so the question is event 1.
    QCOMPARE(p.ereignisse[1].art, 'F');
    QCOMPARE(p.ereignisse[1].wort, text(wort));
}

void TstPlatzierung::rueckwaertsGeschriebenVorwaertsAufgenommen()
{
    Raetsel r;
    r.Feld = leeresFeld();
    r.Antwort = DialogNein;
    // Random(8) = 4, so d = 5: direction 1 reversed, from column 6, row 19 - 2 = 17.
    SkriptZufall zufall({4, 6, 2});
    StehendeUhr uhr;
    Protokoll p;
    p.antworten = {DialogJa};
    Versteckumgebung u = umgebung(r, zufall, uhr, p);
    QVERIFY(WortVerstecken(r, "ABC", u));
    // The last letter goes on the start cell and the rest runs down and to the left, ending with
    // the A in the bottom row.
    QCOMPARE(r.Feld(6, 17), 'C');
    QCOMPARE(r.Feld(5, 18), 'B');
    QCOMPARE(r.Feld(4, 19), 'A');
    QCOMPARE(p.ereignisse[1].wort, QStringLiteral("ABC"));
    QCOMPARE(p.aufgenommen(), Suchwoerter{"ABC"});
    // Counts the filled cells, so that a letter written anywhere else would be noticed.
    int belegt = 0;
    for (Zeichen z : r.Feld.zellen)
        belegt += z != '.';
    QCOMPARE(belegt, 3);
}

void TstPlatzierung::aufgegebenOhneFolgen()
{
    Raetsel r;
    r.Feld = leeresFeld();
    r.Feld(2, 2) = 'M';
    r.Antwort = DialogJa;
    r.FeldKopie.zellen.fill('#');
    // A copy of the whole puzzle, to show that a failed search changes neither grid, backup copy
    // nor answer. The backup may therefore be taken only once a place is found.
    const Raetsel vorher = r;
    FesterZufall zufall(0);
    // The reading at 0.05 allows a second draw, the one at 0.2 ends the search, hence two calls of
    // Random(8).
    SkriptUhr uhr({0.0, 0.05, 0.2});
    Protokoll p;
    Versteckumgebung u = umgebung(r, zufall, uhr, p);
    QVERIFY(!WortVerstecken(r, wortDerLaenge(20), u));
    QVERIFY(p.ereignisse.isEmpty());
    QCOMPARE(r.Feld, vorher.Feld);
    QCOMPARE(r.FeldKopie, vorher.FeldKopie);
    QCOMPARE(r.Antwort, vorher.Antwort);
    QCOMPARE(zufall.aufrufe, (QList<int>{8, 8}));
}

void TstPlatzierung::leererBegriff()
{
    Raetsel r;
    r.Feld = leeresFeld();
    r.Antwort = DialogNein;
    const Gitter vorher = r.Feld;
    // Direction 1 from (0, 19): the cell one step before is (1, 18), inside.
    SkriptZufall zufall({0, 0, 0});
    StehendeUhr uhr;
    Protokoll p;
    p.antworten = {DialogJa};
    Versteckumgebung u = umgebung(r, zufall, uhr, p);
    QVERIFY(WortVerstecken(r, QByteArray(), u));
    QCOMPARE(zufall.aufrufe, (QList<int>{8, 19, 19}));
    // An empty term writes nothing, yet it goes through the same steps as any other: shown, asked
    // about and recorded.
    QCOMPARE(r.Feld, vorher);
    QCOMPARE(p.arten(), QByteArray("AFNA"));
    QCOMPARE(p.aufgenommen(), Suchwoerter{Suchwort()});

    // Direction 4 from column 0: the cell before is column -1, outside.
    SkriptZufall links({3, 0, 5});
    QVERIFY(!Ziehung(vorher, QByteArray(), links));
}

void TstPlatzierung::punktImBegriff()
{
    Raetsel r;
    r.Feld = leeresFeld();
    r.Antwort = DialogAlleJa;
    SkriptZufall zufall({3, 2, 4});
    StehendeUhr uhr;
    Protokoll p;
    Versteckumgebung u = umgebung(r, zufall, uhr, p);
    QVERIFY(WortVerstecken(r, "A.B", u));
    QCOMPARE(r.Feld(2, 4), 'A');
    // The dot is written as it is, and the cell then looks like a free one, so a later term may
    // put a letter there.
    QCOMPARE(r.Feld(3, 4), '.');
    QCOMPARE(r.Feld(4, 4), 'B');
}

void TstPlatzierung::gleicherBegriffAufGleichenZellen()
{
    Raetsel r;
    r.Feld = leeresFeld();
    r.Antwort = DialogAlleJa;
    // The same answers twice, so the second HAUS meets its own letters on all four cells and fits.
    SkriptZufall zufall({2, 3, 3, 2, 3, 3});
    StehendeUhr uhr;
    Protokoll p;
    Versteckumgebung u = umgebung(r, zufall, uhr, p);
    QVERIFY(WortVerstecken(r, "HAUS", u));
    const Gitter einmal = r.Feld;
    QVERIFY(WortVerstecken(r, "HAUS", u));
    QCOMPARE(r.Feld, einmal);
    // The term is recorded twice although the grid doesn't change; duplicates are not filtered
    // out.
    QCOMPARE(p.aufgenommen(), (Suchwoerter{"HAUS", "HAUS"}));
}

// A puzzle made in one go holds each term that fits, in the order given,
// skips an empty form and a term too long for the grid, and leaves no dot.
void TstPlatzierung::raetselBauen()
{
    Zufallsgenerator zufall(7);
    // The real clock, so the search budget runs in real time here, unlike in the scripted tests.
    Systemuhr uhr;
    // BAUMHAUSTUER has 12 letters and can't fit a side of 10; the empty term is left out too,
    // although WortVerstecken by itself would accept one.
    const Suchwoerter woerter = {"HAUS", "", "BAUMHAUSTUER", "MAUS", "ROSE"};
    const GebautesRaetsel r = RaetselBauen(10, Richtungen::mittel, woerter, zufall, uhr);
    QCOMPARE(r.feld.seite(), 10);
    QCOMPARE(r.versteckt, (Suchwoerter{"HAUS", "MAUS", "ROSE"}));
    // Looks the terms up in the finished grid, which shows that filling the free cells has not
    // overwritten any of their letters.
    for (const Suchwort &wort : r.versteckt)
        QVERIFY2(!VorkommenFinden(r.feld, wort).isEmpty(), qPrintable(wort));
    for (int spalte = 0; spalte < 10; ++spalte)
        for (int zeile = 0; zeile < 10; ++zeile)
            QVERIFY(r.feld(spalte, zeile) >= 'A' && r.feld(spalte, zeile) <= 'Z');
}

// Supplies a main without a graphical application, as the window is replaced by callbacks. The
// .moc include after it is needed because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_GUILESS_MAIN(TstPlatzierung)
#include "tst_platzierung.moc"
