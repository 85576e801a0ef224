// The filler letters "wie in den Begriffen": each letter of the fill
// alphabet drawn with a weight of 4 k × its count in the hidden terms plus
// the count of all their letters, under the same guards as the even draw.
#include "Feld.h"
#include "SkriptQuellen.h"

#include <QHash>
#include <QTest>

namespace {
// An empty N × N grid.
Gitter leer(int seite)
{
    Gitter g;
    g.seiteSetzen(seite);
    g.leeren();
    return g;
}
} // namespace

class TstFuellung : public QObject
{
    Q_OBJECT
private slots:
    void verteilung_data();
    void verteilung();
    void wachenGelten_data();
    void wachenGelten();
    void ohneBuchstabenGleich();
};

// 200 empty 20 × 20 grids filled by frequency: each letter's share lies
// within 0.006 of its weight's share (80,000 draws: about four standard
// deviations), every letter of the alphabet turns up, and the letters the
// terms lack stay as rare as one fifth of the even share.
void TstFuellung::verteilung_data()
{
    QTest::addColumn<QStringList>("begriffe");
    QTest::newRow("Tiere mit Ä") << QStringList{"BAER", "KAEFER", "HAESCHEN", "IGEL", "KATZE", "HUND"};
    QTest::newRow("Ä Ö Ü selten") << QStringList{"SCHUETZE", "LOEWE", "BAER", "TIGER", "ZEBRA", "PFERD"};
    QTest::newRow("ein Begriff") << QStringList{"KAFFEE"};
    QTest::newRow("Griechisch") << QStringList{"ΑΛΦΑ", "ΒΗΤΑ", "ΓΑΜΜΑ"};
}

void TstFuellung::verteilung()
{
    QFETCH(QStringList, begriffe);
    const Suchwoerter woerter(begriffe.begin(), begriffe.end());
    const Suchwort alphabet = Fuellalphabet(woerter);
    const int k = int(alphabet.size());
    QHash<QChar, int> inBegriffen;
    int alle = 0;
    for (const Suchwort &w : woerter)
        for (const QChar c : w) {
            ++inBegriffen[c];
            ++alle;
        }
    const double summe = 4.0 * k * alle + double(k) * alle;

    Zufallsgenerator zufall(20270104);
    QHash<QChar, int> gezogen;
    int zellen = 0;
    for (int i = 0; i < 200; ++i) {
        Gitter g = leer(20);
        FeldAuffuellen(g, zufall, woerter, Fuellung::wieBegriffe);
        for (int c = 0; c < 20; ++c)
            for (int r = 0; r < 20; ++r) {
                QVERIFY(alphabet.contains(g(c, r)));
                ++gezogen[g(c, r)];
                ++zellen;
            }
    }
    for (const QChar c : alphabet) {
        const double erwartet = (4.0 * k * inBegriffen.value(c) + alle) / summe;
        const double anteil = double(gezogen.value(c)) / zellen;
        QVERIFY2(qAbs(anteil - erwartet) < 0.006,
                 qPrintable(QStringLiteral("%1: %2 statt %3").arg(c).arg(anteil).arg(erwartet)));
        QVERIFY2(gezogen.value(c) > 0, qPrintable(QString(c)));
        if (!inBegriffen.contains(c))
            QVERIFY(qAbs(anteil - 1.0 / (5 * k)) < 0.006);
    }
}

// The guards hold for the draw by frequency: a letter that would complete a
// hidden term a second time, or a rude word, is drawn again, and each draw
// is one Random over the summed weights. The grid is full but for one cell
// after "HUN" or "ARSC" at the top left; the term is HUND: weights 108 for
// H, U, N, D, 4 for the others, 520 in all; D's draws are 12 ... 119, H's
// 132 ... 239.
void TstFuellung::wachenGelten_data()
{
    QTest::addColumn<QString>("vorne");
    QTest::addColumn<QList<int>>("folge");
    QTest::addColumn<QChar>("zelle");
    QTest::newRow("zweites HUND") << "HUN" << QList<int>{12, 0} << QChar(u'A');
    QTest::newRow("zweites HUND, dann B") << "HUN" << QList<int>{119, 50, 4} << QChar(u'B');
    QTest::newRow("Schimpfwort") << "ARSC" << QList<int>{132, 0} << QChar(u'A');
    QTest::newRow("frei") << "HUN" << QList<int>{0} << QChar(u'A');
}

void TstFuellung::wachenGelten()
{
    QFETCH(QString, vorne);
    QFETCH(QList<int>, folge);
    QFETCH(QChar, zelle);
    Gitter g = leer(8);
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 8; ++r)
            g(c, r) = u'Q';
    for (int c = 0; c < vorne.size(); ++c)
        g(c, 0) = vorne[c];
    g(int(vorne.size()), 0) = LeereZelle;
    SkriptZufall zufall(folge);
    FeldAuffuellen(g, zufall, {QStringLiteral("HUND")}, Fuellung::wieBegriffe);
    QCOMPARE(g(int(vorne.size()), 0), zelle);
    QCOMPARE(zufall.aufrufe, QList<int>(folge.size(), 520));
    QVERIFY(zufall.werte.isEmpty());
}

// Terms without a letter of their fill alphabet (none at all) fill evenly:
// one Random(26) for each empty cell.
void TstFuellung::ohneBuchstabenGleich()
{
    Gitter g = leer(8);
    Mitschrift zufall(1);
    FeldAuffuellen(g, zufall, {}, Fuellung::wieBegriffe);
    QCOMPARE(zufall.bereiche, QList<int>(64, 26));
}

QTEST_GUILESS_MAIN(TstFuellung)
#include "tst_fuellung.moc"
