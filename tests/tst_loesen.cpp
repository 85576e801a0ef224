// The rules of solving on screen: the direction between two cells, snapping
// a pointer to one of the eight lines, which term a selection finds, which
// terms can be found at all, where a tip points, and the solving time as
// text.
#include "Loesen.h"
#include "SkriptQuellen.h"

#include <QTest>

using Funde = QList<std::optional<Strecke>>;
// QTest keeps the values of a data table by meta type, so the cell, the selection and the list of
// finds are registered here to serve as column types. The macro specialises a Qt template and
// therefore has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Zelle)
Q_DECLARE_METATYPE(Strecke)
Q_DECLARE_METATYPE(Funde)

namespace {
// The arguments are column, row, column, row, counted from 0. The order of the two ends carries
// meaning: (5, 2) to (9, 2) reads LAGER, (9, 2) to (5, 2) reads REGAL.
Strecke strecke(int c1, int r1, int c2, int r2) { return Strecke{{c1, r1}, {c2, r2}}; }

// HUND twice (row 0 and, written backwards, row 19), LAGER and its reverse
// REGAL, the palindrome ANNA, KATZE down, MAUS down-right, and one X.
Gitter raetsel()
{
    // The index of a string is the row and the index within it the column, so K of KATZE is (15,
    // 0) and M of MAUS is (10, 4). The tables below name these coordinates as numbers; moving a
    // letter here means changing them too.
    return gitterAusZeilen({
        "HUND...........K....",
        "...............A....",
        ".....LAGER.....T....",
        "...............Z....",
        "ANNA......M....E....",
        "...........A........",
        "............U.......",
        ".....REGAL...S......",
        "....................",
        ".........X..........",
        "....................",
        "....................",
        "....................",
        "....................",
        "....................",
        "....................",
        "....................",
        "....................",
        "....................",
        "................DNUH",
    });
}

// Cells are compared as text so that a failing QCOMPARE prints both coordinates.
QString text(const Zelle &z) { return QStringLiteral("(%1, %2)").arg(z.spalte).arg(z.zeile); }
} // namespace

// Qt Test calls each slot without the suffix once per row of the table that its "_data" partner
// fills, and QFETCH takes a column by its name. The values streamed into a row must match the
// addColumn calls in order and in exact type, which is why whole numbers in double columns are
// written 500.0. The rows share no state: the grid is built anew for every call that needs it.
class TstLoesen : public QObject
{
    Q_OBJECT
private slots:
    void richtung_data();
    void richtung();
    void einrasten_data();
    void einrasten();
    void gelesen_data();
    void gelesen();
    void gefunden_data();
    void gefunden();
    void findbar_data();
    void findbar();
    void tipp_data();
    void tipp();
    void zeit_data();
    void zeit();
};

void TstLoesen::richtung_data()
{
    QTest::addColumn<Zelle>("nach");
    QTest::addColumn<int>("erwartet");
    // From (5, 5); each direction one cell and several cells away.
    for (int d = 1; d <= 8; ++d) {
        // The expected number comes from the step table itself, so the test asks that richtungVon
        // undoes that table, whatever direction a number stands for.
        const Schritt s = Richtungsschritt[d];
        QTest::addRow("Richtung %d, ein Schritt", d) << Zelle{5 + s.spalte, 5 + s.zeile} << d;
        QTest::addRow("Richtung %d, vier Schritte", d) << Zelle{5 + 4 * s.spalte, 5 + 4 * s.zeile} << d;
    }
    // No movement gives 0, which is distinct from -1 for two cells that share no line. (6, 7)
    // below is 1 across and 2 down from (5, 5), so it lies on none of the eight.
    QTest::newRow("dieselbe Zelle") << Zelle{5, 5} << 0;
    QTest::newRow("Rösselsprung") << Zelle{6, 7} << -1;
    QTest::newRow("flach schräg") << Zelle{9, 4} << -1;
    QTest::newRow("steil schräg") << Zelle{4, 8} << -1;
}

void TstLoesen::richtung()
{
    QFETCH(Zelle, nach);
    QFETCH(int, erwartet);
    QCOMPARE(richtungVon(Zelle{5, 5}, nach), erwartet);
}

// The pointer is given in units of cells: cell (5, 5) reaches from 5.0 to 6.0 in both axes and its
// middle is 5.5, 5.5. The expected cell is the end of the snapped line, measured from the middle
// of the start cell.
void TstLoesen::einrasten_data()
{
    QTest::addColumn<int>("seite");
    QTest::addColumn<Zelle>("anfang");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<Zelle>("erwartet");

    const Zelle mitte{5, 5};
    QTest::newRow("auf der Mitte") << 20 << mitte << 5.5 << 5.5 << mitte;
    // The pointer is 0.45 and 0.4 off the middle. Its straight distance is about 0.6, but along
    // the diagonal that is only 0.425 of a step, so the line stays in the start cell.
    QTest::newRow("noch in der Startzelle") << 20 << mitte << 5.95 << 5.9 << mitte;
    QTest::newRow("knapp unter einer halben Zelle") << 20 << mitte << 5.95 << 5.5 << mitte;
    // 6.05 is 0.55 of a cell from the middle, past the half at which the next cell is taken; 5.95
    // in the row above is 0.45 and stays.
    QTest::newRow("über eine halbe Zelle") << 20 << mitte << 6.05 << 5.5 << Zelle{6, 5};
    // Exactly half a diagonal step, 0.5 in both axes, already counts as a whole one.
    QTest::newRow("Ecke der schrägen Nachbarzelle") << 20 << mitte << 6.0 << 6.0 << Zelle{6, 6};
    // Each of the eight directions, the pointer three cells off and a little
    // beside the line.
    QTest::newRow("rechts") << 20 << mitte << 8.5 << 6.2 << Zelle{8, 5};
    QTest::newRow("rechts unten") << 20 << mitte << 8.3 << 8.8 << Zelle{8, 8};
    QTest::newRow("unten") << 20 << mitte << 5.2 << 8.5 << Zelle{5, 8};
    QTest::newRow("links unten") << 20 << mitte << 2.5 << 8.9 << Zelle{2, 8};
    QTest::newRow("links") << 20 << mitte << 2.5 << 4.9 << Zelle{2, 5};
    QTest::newRow("links oben") << 20 << mitte << 2.9 << 2.2 << Zelle{2, 2};
    QTest::newRow("oben") << 20 << mitte << 6.1 << 2.5 << Zelle{5, 2};
    QTest::newRow("rechts oben") << 20 << mitte << 8.5 << 2.5 << Zelle{8, 2};
    // Between two lines the nearer one wins: 3 across and 1.9 down is nearer
    // the diagonal (32 degrees) than the row, and lands two steps along it.
    QTest::newRow("näher an der Schrägen") << 20 << mitte << 8.5 << 7.4 << Zelle{7, 7};
    // 3 across and 1.1 down is about 20 degrees, below the 22.5 at which the diagonal becomes
    // nearer, so the row wins and the sideways part is dropped.
    QTest::newRow("näher an der Zeile") << 20 << mitte << 8.5 << 6.6 << Zelle{8, 5};
    // The line stops at the edge, also where the pointer has left the grid.
    QTest::newRow("über den rechten Rand") << 20 << mitte << 31.0 << 5.5 << Zelle{19, 5};
    QTest::newRow("über den oberen Rand") << 20 << mitte << 5.5 << -7.0 << Zelle{5, 0};
    // The pointer is 8 cells away on the diagonal, but column 19 is reached after 2 steps. The
    // line stops there and keeps its direction, ending at (19, 1) rather than sliding on up the
    // edge.
    QTest::newRow("schräg an den Rand") << 20 << Zelle{17, 3} << 25.5 << -4.5 << Zelle{19, 1};
    QTest::newRow("kleines Feld") << 8 << Zelle{0, 0} << 100.0 << 100.0 << Zelle{7, 7};
    // From (6, 1) there are 6 steps to the left edge and 6 to the bottom one, so both limits meet
    // in the corner (0, 7).
    QTest::newRow("kleines Feld, links unten") << 8 << Zelle{6, 1} << -3.0 << 10.0 << Zelle{0, 7};
    QTest::newRow("Startzelle am Rand, nach außen") << 20 << Zelle{0, 10} << -3.0 << 10.5 << Zelle{0, 10};
}

void TstLoesen::einrasten()
{
    QFETCH(int, seite);
    QFETCH(Zelle, anfang);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(Zelle, erwartet);
    // The leading "::" is needed: inside the class the test slot of the same name hides the free
    // function.
    const Zelle ende = ::einrasten(seite, anfang, x, y);
    QCOMPARE(text(ende), text(erwartet));
}

void TstLoesen::gelesen_data()
{
    QTest::addColumn<Strecke>("auswahl");
    QTest::addColumn<QByteArray>("erwartet");
    QTest::newRow("vorwärts") << strecke(5, 2, 9, 2) << QByteArray("LAGER");
    QTest::newRow("rückwärts") << strecke(9, 2, 5, 2) << QByteArray("REGAL");
    QTest::newRow("senkrecht") << strecke(15, 0, 15, 4) << QByteArray("KATZE");
    QTest::newRow("schräg hinauf") << strecke(13, 7, 10, 4) << QByteArray("SUAM");
    QTest::newRow("eine Zelle") << strecke(9, 9, 9, 9) << QByteArray("X");
    QTest::newRow("keine Linie") << strecke(5, 2, 9, 3) << QByteArray();
    // Columns 20 and 21 do not exist. The result is empty, not the part NUH that still lies inside
    // the grid.
    QTest::newRow("Ende außerhalb") << strecke(17, 19, 21, 19) << QByteArray();
    QTest::newRow("Anfang außerhalb") << strecke(-1, 0, 3, 0) << QByteArray();
}

void TstLoesen::gelesen()
{
    QFETCH(Strecke, auswahl);
    QFETCH(QByteArray, erwartet);
    QCOMPARE(::gelesen(raetsel(), auswahl), erwartet);
}

// The finds run parallel to the terms: entry i holds where term i was found, or nullopt. The list
// may be shorter than the terms, and a missing entry counts as not found. The result is the index
// of the newly found term, or -1.
void TstLoesen::gefunden_data()
{
    QTest::addColumn<QList<QByteArray>>("begriffe");
    QTest::addColumn<Strecke>("auswahl");
    QTest::addColumn<Funde>("funde");
    QTest::addColumn<int>("erwartet");

    const QList<QByteArray> liste = {"ANNA", "HUND", "KATZE", "MAUS", "X"};
    QTest::newRow("vorwärts") << liste << strecke(15, 0, 15, 4) << Funde{} << 2;
    QTest::newRow("rückwärts gewählt") << liste << strecke(15, 4, 15, 0) << Funde{} << 2;
    QTest::newRow("schräg") << liste << strecke(10, 4, 13, 7) << Funde{} << 3;
    QTest::newRow("schräg, rückwärts gewählt") << liste << strecke(13, 7, 10, 4) << Funde{} << 3;
    QTest::newRow("ein Buchstabe") << liste << strecke(9, 9, 9, 9) << Funde{} << 4;
    QTest::newRow("Palindrom") << liste << strecke(3, 4, 0, 4) << Funde{} << 0;
    QTest::newRow("eine Zelle zu kurz") << liste << strecke(15, 0, 15, 3) << Funde{} << -1;
    QTest::newRow("eine Zelle zu lang") << liste << strecke(15, 0, 15, 5) << Funde{} << -1;
    QTest::newRow("falsche Linie") << liste << strecke(0, 0, 3, 3) << Funde{} << -1;
    QTest::newRow("keine Linie") << liste << strecke(0, 0, 4, 2) << Funde{} << -1;
    QTest::newRow("leere Liste") << QList<QByteArray>{} << strecke(15, 0, 15, 4) << Funde{} << -1;

    // The entry at index 2 belongs to KATZE; the two before it keep ANNA and HUND open.
    const Funde katze = {std::nullopt, std::nullopt, strecke(15, 0, 15, 4)};
    QTest::newRow("schon gefunden") << liste << strecke(15, 0, 15, 4) << katze << -1;
    QTest::newRow("schon gefunden, andersherum") << liste << strecke(15, 4, 15, 0) << katze << -1;
    QTest::newRow("ein anderer nach einem Fund") << liste << strecke(0, 0, 3, 0) << katze << 1;

    // A term hidden twice: each place finds one of the two entries once.
    const QList<QByteArray> doppelt = {"HUND", "HUND"};
    const Funde ersterHund = {strecke(0, 0, 3, 0)};
    QTest::newRow("doppelt, erste Stelle") << doppelt << strecke(0, 0, 3, 0) << Funde{} << 0;
    QTest::newRow("doppelt, zweite Stelle") << doppelt << strecke(19, 19, 16, 19) << ersterHund << 1;
    // The second HUND is still open, yet these cells have already been used for the first one, and
    // choosing them from the other end does not make them a new place.
    QTest::newRow("doppelt, erste Stelle noch einmal") << doppelt << strecke(3, 0, 0, 0) << ersterHund << -1;

    // LAGER and REGAL read each other backwards: the cells find the term
    // they read forwards, and the other only when that one is found already
    // elsewhere.
    const QList<QByteArray> paar = {"REGAL", "LAGER"};
    QTest::newRow("vorwärts vor rückwärts") << paar << strecke(5, 2, 9, 2) << Funde{} << 1;
    QTest::newRow("vorwärts vor rückwärts, andersherum") << paar << strecke(9, 2, 5, 2) << Funde{} << 0;
    QTest::newRow("rückwärts, wenn vorwärts gefunden")
        << paar << strecke(5, 2, 9, 2) << Funde{std::nullopt, strecke(9, 7, 5, 7)} << 0;
    // The selection reads REGAL, which is still open, but the same cells already count for LAGER.
    QTest::newRow("dieselben Zellen zählen einmal")
        << paar << strecke(9, 2, 5, 2) << Funde{std::nullopt, strecke(5, 2, 9, 2)} << -1;
}

void TstLoesen::gefunden()
{
    QFETCH(QList<QByteArray>, begriffe);
    QFETCH(Strecke, auswahl);
    QFETCH(Funde, funde);
    QFETCH(int, erwartet);
    QCOMPARE(gefundenerBegriff(raetsel(), auswahl, texte(begriffe), funde), erwartet);
}

// The answer has one entry per term in the order of the list. Where several terms compete for the
// same cells, the earlier entry gets the place, so the order of the list matters.
void TstLoesen::findbar_data()
{
    QTest::addColumn<QList<QByteArray>>("begriffe");
    QTest::addColumn<QList<bool>>("erwartet");
    QTest::newRow("alle im Feld") << QList<QByteArray>{"HUND", "KATZE", "MAUS"} << QList<bool>{true, true, true};
    QTest::newRow("einer nicht im Feld") << QList<QByteArray>{"IGEL", "KATZE"} << QList<bool>{false, true};
    // KATZE takes the one place that both could use, which leaves none for EZTAK.
    QTest::newRow("Kehrwort an derselben Stelle") << QList<QByteArray>{"KATZE", "EZTAK"} << QList<bool>{true, false};
    QTest::newRow("nur von unten nach oben") << QList<QByteArray>{"EZTAK", "EGIEF"} << QList<bool>{true, false};
    QTest::newRow("zwei Buchstaben, nicht im Feld") << QList<QByteArray>{"HX", "HU"} << QList<bool>{false, true};
    QTest::newRow("länger als das Feld") << QList<QByteArray>{QByteArray(21, 'A'), "X"} << QList<bool>{false, true};
    // An empty term is not findable and does not disturb the one after it.
    QTest::newRow("leer") << QList<QByteArray>{QByteArray(), "X"} << QList<bool>{false, true};
    // HUND stands twice, forwards and backwards: a third copy has no place.
    QTest::newRow("so oft, wie er steht") << QList<QByteArray>{"HUND", "HUND"} << QList<bool>{true, true};
    // Two places serve the entries 0 and 2; entry 3 goes without, while KATZE in between is
    // unaffected.
    QTest::newRow("öfter, als er steht")
        << QList<QByteArray>{"HUND", "KATZE", "HUND", "HUND"} << QList<bool>{true, true, true, false};
    // LAGER and REGAL read the same two places; ANNA reads hers both ways.
    QTest::newRow("Wort und Kehrwort teilen Plätze")
        << QList<QByteArray>{"REGAL", "LAGER", "LAGER"} << QList<bool>{true, true, false};
    // Both reading directions of ANNA cover the same four cells and count as one place.
    QTest::newRow("Palindrom an einer Stelle") << QList<QByteArray>{"ANNA", "ANNA"} << QList<bool>{true, false};
    QTest::newRow("ein Buchstabe an einer Stelle") << QList<QByteArray>{"X", "X"} << QList<bool>{true, false};
    QTest::newRow("Teil eines Begriffs") << QList<QByteArray>{"ATZ", "UND"} << QList<bool>{true, true};
    QTest::newRow("länger als seine Stelle") << QList<QByteArray>{"KATZEN"} << QList<bool>{false};
}

void TstLoesen::findbar()
{
    QFETCH(QList<QByteArray>, begriffe);
    QFETCH(QList<bool>, erwartet);
    QCOMPARE(findbareBegriffe(raetsel(), texte(begriffe)), erwartet);
}

// "ab" is the index at which the search for a term begins, and an empty "findbar" list excludes
// nothing. The expected cell is the one with the first letter of the term.
void TstLoesen::tipp_data()
{
    QTest::addColumn<QList<QByteArray>>("begriffe");
    QTest::addColumn<Funde>("funde");
    QTest::addColumn<QList<bool>>("findbar");
    QTest::addColumn<int>("ab");
    QTest::addColumn<int>("begriff"); // -1: no tip
    QTest::addColumn<Zelle>("zelle");

    const QList<QByteArray> liste = {"ANNA", "KATZE", "MAUS"};
    QTest::newRow("erster Begriff") << liste << Funde{} << QList<bool>{} << 0 << 0 << Zelle{0, 4};
    QTest::newRow("ab dem zweiten") << liste << Funde{} << QList<bool>{} << 1 << 1 << Zelle{15, 0};
    // A start of 5 with three terms comes out at index 2, the remainder of 5 by 3.
    QTest::newRow("über das Ende hinaus") << liste << Funde{} << QList<bool>{} << 5 << 2 << Zelle{10, 4};
    QTest::newRow("gefundene übersprungen")
        << liste << Funde{strecke(0, 4, 3, 4), strecke(15, 0, 15, 4)} << QList<bool>{} << 0 << 2
        << Zelle{10, 4};
    QTest::newRow("alle gefunden")
        << liste << Funde{strecke(0, 4, 3, 4), strecke(15, 0, 15, 4), strecke(10, 4, 13, 7)} << QList<bool>{}
        << 0 << -1 << Zelle{};
    QTest::newRow("nirgends im Feld")
        << QList<QByteArray>{"IGEL", "MAUS"} << Funde{} << QList<bool>{} << 0 << 1 << Zelle{10, 4};
    QTest::newRow("nichts steht im Feld")
        << QList<QByteArray>{"IGEL"} << Funde{} << QList<bool>{} << 0 << -1 << Zelle{};
    QTest::newRow("leere Liste") << QList<QByteArray>{} << Funde{} << QList<bool>{} << 0 << -1 << Zelle{};
    // The first letter of a term written backwards is at the end of its row.
    QTest::newRow("rückwärts versteckt")
        << QList<QByteArray>{"HUND", "HUND"} << Funde{strecke(0, 0, 3, 0)} << QList<bool>{} << 0 << 1
        << Zelle{19, 19};
    // Terms that cannot be found are passed over, whether or not they stand
    // somewhere.
    QTest::newRow("nicht findbare übergangen")
        << liste << Funde{} << QList<bool>{false, true, true} << 0 << 1 << Zelle{15, 0};
    // ANNA is findable but found, KATZE and MAUS are open but marked as not findable, so no tip is
    // left although both stand in the grid.
    QTest::newRow("nur nicht findbare übrig")
        << liste << Funde{strecke(0, 4, 3, 4)} << QList<bool>{true, false, false} << 1 << -1 << Zelle{};
}

void TstLoesen::tipp()
{
    QFETCH(QList<QByteArray>, begriffe);
    QFETCH(Funde, funde);
    QFETCH(QList<bool>, findbar);
    QFETCH(int, ab);
    QFETCH(int, begriff);
    QFETCH(Zelle, zelle);
    const std::optional<Tipp> t = tippFinden(raetsel(), texte(begriffe), funde, ab, findbar);
    // Checked before the fields are read: in the rows without a tip the optional is empty, and the
    // cell in the table is just a filler that is not compared.
    QCOMPARE(t.has_value(), begriff >= 0);
    if (t) {
        QCOMPARE(t->begriff, begriff);
        QCOMPARE(text(t->zelle), text(zelle));
    }
}

// Both times are seconds of the day, so a later moment can have the smaller number.
void TstLoesen::zeit_data()
{
    QTest::addColumn<double>("frueher");
    QTest::addColumn<double>("jetzt");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("null") << 500.0 << 500.0 << "0:00";
    QTest::newRow("unter einer Sekunde") << 500.0 << 500.99 << "0:00";
    // Parts of a second are cut off, not rounded: 59.9 seconds remain 0:59.
    QTest::newRow("59,9 Sekunden") << 500.0 << 559.9 << "0:59";
    QTest::newRow("eine Minute") << 500.0 << 560.0 << "1:00";
    QTest::newRow("3:41") << 36000.5 << 36221.5 << "3:41";
    QTest::newRow("knapp eine Stunde") << 0.0 << 3599.0 << "59:59";
    QTest::newRow("eine Stunde") << 0.0 << 3600.0 << "1:00:00";
    // 3725 is 3600 + 2 × 60 + 5. Once there are hours, the minutes get two digits.
    QTest::newRow("über eine Stunde") << 0.0 << 3725.0 << "1:02:05";
    // 10 seconds up to midnight at 86400 and 211 after it make 221, which is 3:41.
    QTest::newRow("über Mitternacht") << 86390.0 << 211.0 << "3:41";
}

void TstLoesen::zeit()
{
    QFETCH(double, frueher);
    QFETCH(double, jetzt);
    QFETCH(QString, erwartet);
    QCOMPARE(zeitText(sekundenSeit(frueher, jetzt)), erwartet);
}

// No application object is created, so the functions tested here have to work without one.
QTEST_APPLESS_MAIN(TstLoesen)
#include "tst_loesen.moc"
