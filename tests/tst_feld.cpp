// The grid model, its snapshot, the random fill and the draw rule.
#include "Feld.h"
#include "Platzierung.h"
#include "SkriptQuellen.h"
#include "Suche.h"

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
    void auffuellenOhneNeuesVorkommen_data();
    void auffuellenOhneNeuesVorkommen();
    void auffuellenWieBisher();
    void auffuellenZufaellig();
    void fuellalphabet_data();
    void fuellalphabet();
    void fuellalphabetSchriften_data();
    void fuellalphabetSchriften();
    void auffuellenMitWeiterenZeichen_data();
    void auffuellenMitWeiterenZeichen();

    void zeichenregel_data();
    void zeichenregel();
    void zeichenregelAlleBytes();
};

void TstFeld::frischesFeldHaeltNull()
{
    const Raetsel r;
    for (Zeichen z : r.Feld.zellen)
        QCOMPARE(int(z.unicode()), 0);
    for (Zeichen z : r.FeldKopie.zellen)
        QCOMPARE(int(z.unicode()), 0);
}

void TstFeld::spaltenweiseGespeichert()
{
    Gitter g;
    for (int c = 0; c < GroessteSeite; ++c)
        for (int r = 0; r < GroessteSeite; ++r)
            g(c, r) = QChar(c * GroessteSeite + r);
    for (int i = 0; i < FeldZellen; ++i)
        QCOMPARE(int(g.zellen[size_t(i)].unicode()), i);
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
    for (Zeichen z : g.zellen)
        QCOMPARE(z, '.');
}

void TstFeld::sichernUndZuruecksetzen()
{
    Raetsel r;
    for (int i = 0; i < FeldZellen; ++i)
        r.Feld.zellen[size_t(i)] = QChar(i * 7);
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
        g(i, 3) = zeichenAusCp1252(besonders[i]);
    g(19, 19) = QChar();
    const Gitter vorher = g;
    for (int wert = 0; wert < 26; ++wert) {
        Gitter h = vorher;
        FesterZufall zufall(wert);
        FeldAuffuellen(h, zufall);
        QCOMPARE(zufall.aufrufe.size(), FeldZellen - besonders.size() - 1);
        for (int i = 0; i < FeldZellen; ++i) {
            const Zeichen alt = vorher.zellen[size_t(i)];
            const Zeichen neu = h.zellen[size_t(i)];
            if (alt == '.')
                QCOMPARE(neu, char('A' + wert));
            else
                QCOMPARE(neu, alt);
        }
    }
}

namespace {
// Every place where `wort` stands, by the plain rule: each of its letters in
// a straight line, in any of the eight directions. Each place as its cells.
QList<QList<int>> stellen(const Gitter &g, const Suchwort &wort)
{
    QList<QList<int>> alle;
    const int schritte[8][2] = {{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}};
    for (int c = 0; c < GroessteSeite; ++c)
        for (int r = 0; r < GroessteSeite; ++r)
            for (const auto &s : schritte) {
                QList<int> zellen;
                for (int k = 0; k < wort.size(); ++k) {
                    const int sc = c + k * s[0], sr = r + k * s[1];
                    if (!g.imFeld(sc, sr) || g(sc, sr) != wort[k])
                        break;
                    zellen.append(sc * GroessteSeite + sr);
                }
                if (!wort.isEmpty() && zellen.size() == wort.size())
                    alle.append(zellen);
            }
    return alle;
}

// Passes the calls on to a real generator and counts them.
struct Zaehlend : Zufall
{
    Zufall &quelle;
    int aufrufe = 0;
    explicit Zaehlend(Zufall &echt) : quelle(echt) {}
    int Random(int n) override
    {
        ++aufrufe;
        return quelle.Random(n);
    }
};

QList<QByteArray> einzelbuchstaben(const QByteArray &ohne)
{
    QList<QByteArray> liste;
    for (char b = 'A'; b <= 'Z'; ++b)
        if (!ohne.contains(b))
            liste.append(QByteArray(1, b));
    return liste;
}
} // namespace

// A letter that would complete a hidden term is drawn again; the cells are
// still filled in their order. Row 0 of the grid is given, every other cell
// holds "X", so only the dots of row 0 are filled.
void TstFeld::auffuellenOhneNeuesVorkommen_data()
{
    QTest::addColumn<QByteArray>("zeile");
    QTest::addColumn<QList<QByteArray>>("begriffe");
    QTest::addColumn<QList<int>>("werte");
    QTest::addColumn<QByteArray>("danach");

    const int S = 'S' - 'A', U = 'U' - 'A';
    QTest::newRow("am Ende") << QByteArray("HAU.") << QList<QByteArray>{"HAUS"} << QList<int>{S, S, 0}
                             << QByteArray("HAUA");
    QTest::newRow("rückwärts gelesen") << QByteArray(".UAH") << QList<QByteArray>{"HAUS"} << QList<int>{S, 1}
                                       << QByteArray("BUAH");
    QTest::newRow("in der Mitte") << QByteArray("HA.S") << QList<QByteArray>{"HAUS"} << QList<int>{U, U, U, 2}
                                  << QByteArray("HACS");
    // The first filler cannot complete HAUS while the cell after it is
    // empty; the second one can.
    QTest::newRow("zwei Füller") << QByteArray("HA..") << QList<QByteArray>{"HAUS"} << QList<int>{U, S, 25}
                                 << QByteArray("HAUZ");
    // A term of one letter is completed by that letter alone.
    QTest::newRow("ein Buchstabe") << QByteArray(".") << QList<QByteArray>{"E", "HAUS"}
                                   << QList<int>{4, 4, 5} << QByteArray("F");
    // All 26 draws complete a term: the letters after the last one drawn
    // are tried in order, the first free one taken.
    QTest::newRow("26 Züge, dann der nächste freie") << QByteArray(".") << einzelbuchstaben("Z")
                                                     << QList<int>(26, 2) << QByteArray("Z");
    QTest::newRow("nach Z kommt A") << QByteArray(".") << einzelbuchstaben("B") << QList<int>(26, 24)
                                    << QByteArray("B");
    // A rude word is kept out the same way, without any term, whether it
    // crosses letters that stood before or lies wholly on filler letters.
    const int H = 'H' - 'A';
    QTest::newRow("Schimpfwort") << QByteArray("ARSC.") << QList<QByteArray>{} << QList<int>{H, 0}
                                 << QByteArray("ARSCA");
    QTest::newRow("Schimpfwort rückwärts") << QByteArray(".CSRA") << QList<QByteArray>{} << QList<int>{H, 1}
                                           << QByteArray("BCSRA");
    QTest::newRow("Schimpfwort nur aus Füllern")
        << QByteArray("....") << QList<QByteArray>{} << QList<int>{'F' - 'A', U, 'C' - 'A', 'K' - 'A', 'L' - 'A'}
        << QByteArray("FUCL");
    // Every letter completes a term: the last letter drawn stays.
    QTest::newRow("kein Buchstabe frei") << QByteArray(".") << einzelbuchstaben("")
                                         << (QList<int>(25, 0) << 7) << QByteArray("H");
}

void TstFeld::auffuellenOhneNeuesVorkommen()
{
    QFETCH(QByteArray, zeile);
    QFETCH(QList<QByteArray>, begriffe);
    QFETCH(QList<int>, werte);
    QFETCH(QByteArray, danach);
    Gitter feld = gitterAusZeilen({zeile}, 'X');
    SkriptZufall zufall(werte);
    FeldAuffuellen(feld, zufall, texte(begriffe));
    QCOMPARE(zufall.aufrufe, QList<int>(werte.size(), 26));
    QVERIFY(zufall.werte.isEmpty());
    QCOMPARE(gitterText(feld), gitterText(gitterAusZeilen({danach}, 'X')));
}

// When no filler letter completes a term, the fill draws exactly as it does
// without terms: one Random(26) per dot, in the same order, the same letters.
// Occurrences made by the terms' own letters (HAUS twice, ANN inside ANNA)
// stay.
void TstFeld::auffuellenWieBisher()
{
    Gitter feld;
    feld.leeren();
    Einschreiben(feld, {4, false, 2, 3, "HAUS"});
    Einschreiben(feld, {2, true, 10, 5, "HAUS"});
    Einschreiben(feld, {3, false, 0, 0, "ANNA"});
    Einschreiben(feld, {1, false, 15, 15, "ANN"});
    const QList<QByteArray> begriffe{"ANN", "ANNA", "HAUS", "HAUS"};
    // Letters from the whole alphabet except those of the terms.
    const QByteArray frei = "BCDEFGIJKLMOPQRTVWXYZ";
    int punkte = 0;
    for (Zeichen z : feld.zellen)
        punkte += z == LeereZelle;
    QList<int> werte;
    for (int i = 0; i < punkte; ++i)
        werte.append(frei[(i * 5) % frei.size()] - 'A');

    Gitter ohne = feld;
    SkriptZufall zufallOhne(werte);
    FeldAuffuellen(ohne, zufallOhne);
    SkriptZufall zufallMit(werte);
    FeldAuffuellen(feld, zufallMit, texte(begriffe));
    QCOMPARE(zufallMit.aufrufe, zufallOhne.aufrufe);
    QCOMPARE(zufallMit.aufrufe.size(), punkte);
    QCOMPARE(gitterText(feld), gitterText(ohne));
    QCOMPARE(stellen(feld, "HAUS").size(), 2);
    // In ANNA forwards and backwards, and the one hidden on its own.
    QCOMPARE(stellen(feld, "ANN").size(), 3);
}

// Many puzzles of short terms, where a chance letter often would complete
// one: after the fill every place of every term lies wholly on letters that
// stood before it.
void TstFeld::auffuellenZufaellig()
{
    Zufallsgenerator z(4711);
    StehendeUhr uhr;
    int nachgezogen = 0;
    for (int lauf = 0; lauf < 200; ++lauf) {
        Raetsel r;
        r.Feld.leeren();
        r.Antwort = DialogAlleJa;
        QList<QByteArray> begriffe;
        Versteckumgebung u{z, uhr, [](const Suchwort &) { return int(DialogAlleJa); }, [] {},
                           [&](const Suchwort &w) { begriffe.append(w.toLatin1()); }};
        for (int i = 0; i < 8; ++i) {
            QByteArray wort;
            for (int k = 0, n = 1 + z.Random(3); k < n; ++k)
                wort += char('A' + z.Random(26));
            WortVerstecken(r, wort, u);
        }
        const Gitter vorher = r.Feld;
        QHash<QByteArray, int> anzahlVorher;
        for (const QByteArray &w : begriffe)
            anzahlVorher[w] = int(stellen(vorher, text(w)).size());
        int punkte = 0;
        for (Zeichen c : vorher.zellen)
            punkte += c == LeereZelle;

        Zaehlend zaehlend(z);
        FeldAuffuellen(r.Feld, zaehlend, texte(begriffe));
        nachgezogen += zaehlend.aufrufe - punkte;

        for (int i = 0; i < FeldZellen; ++i) {
            const Zeichen alt = vorher.zellen[size_t(i)];
            const Zeichen neu = r.Feld.zellen[size_t(i)];
            QVERIFY(alt == LeereZelle ? (neu >= 'A' && neu <= 'Z') : neu == alt);
        }
        for (const QByteArray &w : begriffe) {
            for (const QList<int> &stelle : stellen(r.Feld, text(w)))
                for (int zelle : stelle)
                    QVERIFY2(vorher.zellen[size_t(zelle)] != LeereZelle,
                             qPrintable(QStringLiteral("%1 neu in Lauf %2").arg(QString::fromLatin1(w)).arg(lauf)));
            QCOMPARE(stellen(r.Feld, text(w)).size(), anzahlVorher[w]);
        }
    }
    // The runs did meet letters that had to be drawn again.
    QVERIFY(nachgezogen > 0);
}

void TstFeld::fuellalphabet_data()
{
    QTest::addColumn<QList<QByteArray>>("begriffe");
    QTest::addColumn<QByteArray>("dazu"); // after A ... Z
    QTest::newRow("ohne Begriffe") << QList<QByteArray>{} << QByteArray();
    QTest::newRow("nur A bis Z") << QList<QByteArray>{"HAUS", "ZOO"} << QByteArray();
    QTest::newRow("Ä, Ö, Ü zuerst, in dieser Folge")
        << QList<QByteArray>{"\xDC" "BER", "K\xD6LN", "\xC4PFEL", "M\xDC" "LL"} << QByteArray("\xC4\xD6\xDC");
    QTest::newRow("dann Ziffern und Buchstaben nach Bytewert")
        << QList<QByteArray>{"\xC9T\xC9", "R2D2", "\xDC" "BER", "\x8A" "KODA", "4711"}
        << QByteArray("\xDC" "1247" "\x8A\xC9");
    // Signs, and letters the grid would draw highlighted, never fill a cell.
    QTest::newRow("keine Zeichen, keine Kleinbuchstaben")
        << QList<QByteArray>{"A.B", "X-Y", "a\xE4\xDF", "\xB2\xBD"} << QByteArray();
}

void TstFeld::fuellalphabet()
{
    QFETCH(QList<QByteArray>, begriffe);
    QFETCH(QByteArray, dazu);
    QCOMPARE(Fuellalphabet(texte(begriffe)), text(QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ") + dazu));
}

// Terms in other scripts: the basic alphabet of each script they use, then
// their other letters and digits; no Latin letter unless a term has one.
void TstFeld::fuellalphabetSchriften_data()
{
    QTest::addColumn<QStringList>("begriffe");
    QTest::addColumn<QString>("alphabet");
    const QString latein = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QString griechisch = QStringLiteral("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ");
    const QString russisch = QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    QTest::newRow("Russisch") << QStringList{"ДОМ", "ЁЖИК", "ШКОЛА"} << russisch + QStringLiteral("Ё");
    QTest::newRow("Griechisch mit Ziffer") << QStringList{"ΛΟΓΟΣ", "Ό2"} << griechisch + QStringLiteral("2Ό");
    QTest::newRow("Latein und Russisch") << QStringList{"HAUS", "ДОМ"} << latein + russisch;
    QTest::newRow("Polnische Namen") << QStringList{"ŁUKASZ", "ÖMER"} << latein + QStringLiteral("ÖŁ");
    QTest::newRow("Hebräisch") << QStringList{"שלום"} << QStringLiteral("\u05D5\u05DC\u05DD\u05E9"); // in Unicode order
}

void TstFeld::fuellalphabetSchriften()
{
    QFETCH(QStringList, begriffe);
    QFETCH(QString, alphabet);
    QCOMPARE(Fuellalphabet(begriffe), alphabet);
}

// Row 0 of the grid is given, every other cell holds "X". Each empty cell
// draws Random(26 + k) for the k letters beyond A ... Z that the terms hold,
// and a letter that would complete a term is drawn again, as with A ... Z.
void TstFeld::auffuellenMitWeiterenZeichen_data()
{
    QTest::addColumn<QByteArray>("zeile");
    QTest::addColumn<QList<QByteArray>>("begriffe");
    QTest::addColumn<QList<int>>("werte");
    QTest::addColumn<int>("bereich");
    QTest::addColumn<QByteArray>("danach");
    QTest::newRow("Umlaute als Füller") << QByteArray("....") << QList<QByteArray>{"\xC4RGER", "\xD6L", "\xDC" "BER"}
                                        << QList<int>{26, 27, 28, 0} << 29 << QByteArray("\xC4\xD6\xDC" "A");
    QTest::newRow("Ziffern als Füller") << QByteArray("..") << QList<QByteArray>{"4711", "A1"} << QList<int>{26, 28}
                                        << 29 << QByteArray("17");
    QTest::newRow("Ü würde ÜBER vollenden, dann Ü") << QByteArray("\xDC" "BE.") << QList<QByteArray>{"\xDC" "BER"}
                                                  << QList<int>{17, 17, 26} << 27 << QByteArray("\xDC" "BE\xDC");
    QList<QByteArray> ohneA;
    for (char b = 'B'; b <= 'Z'; ++b)
        ohneA.append(QByteArray(1, b));
    ohneA << "\xC4" << "\xD6" << "\xDC";
    QTest::newRow("nach dem letzten Zeichen kommt A")
        << QByteArray(".") << ohneA << QList<int>(26, 28) << 29 << QByteArray("A");
}

void TstFeld::auffuellenMitWeiterenZeichen()
{
    QFETCH(QByteArray, zeile);
    QFETCH(QList<QByteArray>, begriffe);
    QFETCH(QList<int>, werte);
    QFETCH(int, bereich);
    QFETCH(QByteArray, danach);
    Gitter feld = gitterAusZeilen({zeile}, 'X');
    SkriptZufall zufall(werte);
    FeldAuffuellen(feld, zufall, texte(begriffe));
    QCOMPARE(zufall.aufrufe, QList<int>(werte.size(), bereich));
    QVERIFY(zufall.werte.isEmpty());
    QCOMPARE(gitterText(feld), gitterText(gitterAusZeilen({danach}, 'X')));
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
