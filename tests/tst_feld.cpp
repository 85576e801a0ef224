// The grid model, its snapshot, the random fill and the draw rule.
#include "Feld.h"
#include "SkriptQuellen.h"

#include <QTest>

class TstFeld : public QObject
{
    Q_OBJECT
private slots:
    void frischesFeldHaeltNull();
    void spaltenweiseGespeichert();
    void leerenFuelltAllePunkte();
    void sichernUndZuruecksetzen();

    void auffuellenReihenfolge_data();
    void auffuellenReihenfolge();
    void auffuellenLaesstAnderesStehen();

    void zeichenregel_data();
    void zeichenregel();
    void zeichenregelAlleBytes();
};

void TstFeld::frischesFeldHaeltNull()
{
    const Raetsel r;
    for (char z : r.Feld.zellen)
        QCOMPARE(int(z), 0);
    for (char z : r.FeldKopie.zellen)
        QCOMPARE(int(z), 0);
}

void TstFeld::spaltenweiseGespeichert()
{
    Gitter g;
    for (int c = 0; c < FeldSeite; ++c)
        for (int r = 0; r < FeldSeite; ++r)
            g(c, r) = char(c * FeldSeite + r);
    for (int i = 0; i < FeldZellen; ++i)
        QCOMPARE(int(static_cast<unsigned char>(g.zellen[size_t(i)])), i % 256);
    // Row 0 read from left to right is every 20th byte of the block.
    g(19, 0) = 'Z';
    QCOMPARE(g.zellen[19 * 20], 'Z');
    g(0, 19) = 'Y';
    QCOMPARE(g.zellen[19], 'Y');
}

void TstFeld::leerenFuelltAllePunkte()
{
    Gitter g;
    g(3, 4) = 'X';
    g.leeren();
    for (char z : g.zellen)
        QCOMPARE(z, '.');
}

void TstFeld::sichernUndZuruecksetzen()
{
    Raetsel r;
    for (int i = 0; i < FeldZellen; ++i)
        r.Feld.zellen[size_t(i)] = char(i * 7);
    const Gitter vorher = r.Feld;
    r.sichern();
    QCOMPARE(r.FeldKopie, vorher);
    r.Feld(0, 0) = 'Q';
    r.Feld(19, 19) = 'Q';
    r.Feld.leeren();
    r.zuruecksetzen();
    QCOMPARE(r.Feld, vorher);
    QCOMPARE(r.FeldKopie, vorher);
}

Q_DECLARE_METATYPE(Gitter)

void TstFeld::auffuellenReihenfolge_data()
{
    QTest::addColumn<Gitter>("feld");
    QTest::addColumn<QList<int>>("werte");
    QTest::addColumn<Gitter>("erwartet");

    Gitter voll;
    voll.zellen.fill('X');

    // Empty cells at (1,0), (0,5), (0,19) and (19,0): filled column by
    // column, so in the order (0,5), (0,19), (1,0), (19,0).
    Gitter vier = voll;
    vier(1, 0) = '.';
    vier(0, 5) = '.';
    vier(0, 19) = '.';
    vier(19, 0) = '.';
    Gitter vierDanach = voll;
    vierDanach(0, 5) = 'A';
    vierDanach(0, 19) = 'B';
    vierDanach(1, 0) = 'C';
    vierDanach(19, 0) = 'Z';
    QTest::newRow("vier Punkte, Spalte vor Zeile") << vier << QList<int>{0, 1, 2, 25} << vierDanach;

    QTest::newRow("kein Punkt") << voll << QList<int>{} << voll;
    QTest::newRow("frisches Feld (Code 0)") << Gitter{} << QList<int>{} << Gitter{};

    Gitter leer;
    leer.leeren();
    QList<int> alle;
    Gitter leerDanach;
    for (int i = 0; i < FeldZellen; ++i) {
        alle.append(i % 26);
        leerDanach.zellen[size_t(i)] = char('A' + i % 26);
    }
    QTest::newRow("400 Punkte") << leer << alle << leerDanach;
}

void TstFeld::auffuellenReihenfolge()
{
    QFETCH(Gitter, feld);
    QFETCH(QList<int>, werte);
    QFETCH(Gitter, erwartet);
    SkriptZufall zufall(werte);
    FeldAuffuellen(feld, zufall);
    QCOMPARE(zufall.aufrufe, QList<int>(werte.size(), 26));
    QVERIFY(zufall.werte.isEmpty());
    QCOMPARE(gitterText(feld), gitterText(erwartet));
    QCOMPARE(feld, erwartet);
}

void TstFeld::auffuellenLaesstAnderesStehen()
{
    // Letters of hidden terms, umlauts, ß, lower case, digits and code 0
    // survive; only "." is replaced, and only by "A" ... "Z".
    Gitter g;
    g.leeren();
    const QByteArray besonders = "\xC4\xD6\xDC\xE4\xF6\xFC\xDF" "az09 ?";
    for (int i = 0; i < besonders.size(); ++i)
        g(i, 3) = besonders[i];
    g(19, 19) = 0;
    const Gitter vorher = g;
    for (int wert = 0; wert < 26; ++wert) {
        Gitter h = vorher;
        FesterZufall zufall(wert);
        FeldAuffuellen(h, zufall);
        QCOMPARE(zufall.aufrufe.size(), FeldZellen - besonders.size() - 1);
        for (int i = 0; i < FeldZellen; ++i) {
            const char alt = vorher.zellen[size_t(i)];
            const char neu = h.zellen[size_t(i)];
            if (alt == '.')
                QCOMPARE(neu, char('A' + wert));
            else
                QCOMPARE(neu, alt);
        }
    }
}

void TstFeld::zeichenregel_data()
{
    QTest::addColumn<char>("zelle");
    QTest::addColumn<bool>("hervorgehoben");
    QTest::newRow("a") << 'a' << true;
    QTest::newRow("z") << 'z' << true;
    QTest::newRow("ä") << '\xE4' << true;
    QTest::newRow("ö") << '\xF6' << true;
    QTest::newRow("ü") << '\xFC' << true;
    QTest::newRow("ß") << '\xDF' << true;
    QTest::newRow("A") << 'A' << false;
    QTest::newRow("Z") << 'Z' << false;
    QTest::newRow("Ä") << '\xC4' << false;
    QTest::newRow("Ö") << '\xD6' << false;
    QTest::newRow("Ü") << '\xDC' << false;
    QTest::newRow(".") << '.' << false;
    QTest::newRow("0") << '0' << false;
    QTest::newRow("9") << '9' << false;
    QTest::newRow("Code 0") << '\0' << false;
    QTest::newRow("é (klein, nicht in der Regel)") << '\xE9' << false;
    QTest::newRow("š") << '\x9A' << false;
    QTest::newRow("ÿ") << '\xFF' << false;
    QTest::newRow("µ") << '\xB5' << false;
}

void TstFeld::zeichenregel()
{
    QFETCH(char, zelle);
    QFETCH(bool, hervorgehoben);
    QCOMPARE(istHervorgehoben(zelle), hervorgehoben);
    const ZellFarben f = zellFarben(zelle);
    if (hervorgehoben) {
        QCOMPARE(f.schrift, 0xFFFF00u); // yellow
        QCOMPARE(f.grund, 0x0000FFu);   // blue
    } else {
        QCOMPARE(f.schrift, 0x000000u); // black
        QCOMPARE(f.grund, 0xFFFFFFu);   // white
    }
}

void TstFeld::zeichenregelAlleBytes()
{
    // Exactly the 30 characters of the rule, written as the rule lists them.
    const QByteArray regel = "qwertzuiop\xFC" "asdfghjkl\xF6\xE4" "yxcvbnm\xDF";
    QCOMPARE(regel.size(), 30);
    int gelb = 0;
    for (int b = 0; b < 256; ++b) {
        const bool soll = regel.contains(char(b));
        QCOMPARE(istHervorgehoben(char(b)), soll);
        const ZellFarben f = zellFarben(char(b));
        QCOMPARE(f.schrift, soll ? 0xFFFF00u : 0x000000u);
        QCOMPARE(f.grund, soll ? 0x0000FFu : 0xFFFFFFu);
        gelb += soll;
    }
    QCOMPARE(gelb, 30);
}

QTEST_GUILESS_MAIN(TstFeld)
#include "tst_feld.moc"
