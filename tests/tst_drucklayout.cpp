// The printed page as lines of text in 0.1 mm: heading, grid, terms three to
// a line, and further pages only where the terms do not fit.
#include "Cp1252.h"
#include "Drucklayout.h"
#include "SkriptQuellen.h"

#include <QTest>

namespace {

constexpr int A4Hoehe = 2870; // printable height of an A4 sheet with small margins
const QDate Datum(2026, 3, 14);

Gitter beispielGitter()
{
    Gitter g;
    g.leeren();
    g(0, 0) = 'A';
    g(1, 0) = '\xC4';
    g(19, 0) = 'z';
    g(5, 19) = '\xDF';
    return g;
}

Suchwoerter begriffe(int anzahl)
{
    Suchwoerter liste;
    for (int i = 0; i < anzahl; ++i)
        liste.append(QStringLiteral("B") + QString::number(i));
    return liste;
}

QByteArray feldBreit(const QByteArray &begriff) { return begriff.leftJustified(30, ' '); }

} // namespace

class TstDrucklayout : public QObject
{
    Q_OBJECT
private slots:
    void ueberschrift();
    void seitenaufbau();
    void gitterzeilen();
    void begriffszeilen_data();
    void begriffszeilen();
    void seitenumbruch_data();
    void seitenumbruch();
    void winzigeSeite();
    void begriffeDrucken();

    void loesungsUeberschrift();
    void loesungsGitter_data();
    void loesungsGitter();
    void loesungWieRaetsel_data();
    void loesungWieRaetsel();
};

void TstDrucklayout::ueberschrift()
{
    QCOMPARE(RaetselUeberschrift(Datum), QStringLiteral("Gitterfinder - Muster-Lernsoftware - 2026"));
    QCOMPARE(RaetselUeberschrift(QDate(1999, 12, 31)), QStringLiteral("Gitterfinder - Muster-Lernsoftware - 1999"));
    QCOMPARE(BegriffeUeberschrift(Datum), QStringLiteral("Begriffe - Muster-Lernsoftware - 2026"));
}

// Every line at x = 100 and y = 120 + 43 n; the heading bold, the rest regular.
void TstDrucklayout::seitenaufbau()
{
    const QList<Malseite> seiten = RaetselSeiten(beispielGitter(), {"HAUS"}, Datum, A4Hoehe);
    QCOMPARE(seiten.size(), 1);
    const Malseite &seite = seiten.at(0);
    QCOMPARE(seite.size(), 27);
    for (int n = 0; n < seite.size(); ++n) {
        QCOMPARE(seite.at(n).x, 100);
        QCOMPARE(seite.at(n).y, 120 + 43 * n);
        QCOMPARE(seite.at(n).fett, n == 0);
        // Plain text lines in black: nothing of the answer key's pieces.
        QCOMPARE(seite.at(n).spalte, 0);
        QCOMPARE(seite.at(n).farbe, Farbe::Schwarz);
        QCOMPARE(seite.at(n).art, Malbefehl::Art::Text);
    }
    QCOMPARE(seite.at(0).text, RaetselUeberschrift(Datum));
    QCOMPARE(seite.at(1).y, 163);
    QCOMPARE(seite.at(20).y, 980);
    for (int n : {21, 22, 23, 25})
        QCOMPARE(seite.at(n).text, QStringLiteral(" "));
    QCOMPARE(seite.at(24).text, QStringLiteral("Deine Suchbegriffe:"));
    QCOMPARE(seite.at(24).y, 1152);
    QCOMPARE(seite.at(26).y, 1238);
}

// Each cell followed by a blank; "." cells print as dots.
void TstDrucklayout::gitterzeilen()
{
    const Malseite seite = RaetselSeiten(beispielGitter(), {"HAUS"}, Datum, A4Hoehe).at(0);
    QCOMPARE(seite.at(1).text, text("A \xC4 . . . . . . . . . . . . . . . . . z "));
    QCOMPARE(seite.at(2).text, text(". . . . . . . . . . . . . . . . . . . . "));
    QCOMPARE(seite.at(20).text, text(". . . . . \xDF . . . . . . . . . . . . . . "));
    for (int n = 1; n <= 20; ++n) {
        QCOMPARE(seite.at(n).text.size(), 40);
        QVERIFY(seite.at(n).text.endsWith(' '));
    }
}

void TstDrucklayout::begriffszeilen_data()
{
    QTest::addColumn<QList<QByteArray>>("suchbegriffe");
    QTest::addColumn<QList<QByteArray>>("zeilen");

    const QByteArray lang30(30, 'L');
    const QByteArray lang31 = QByteArray(30, 'M') + "X";
    QTest::newRow("ein Begriff") << QList<QByteArray>{"HAUS"} << QList<QByteArray>{feldBreit("HAUS")};
    QTest::newRow("drei Begriffe") << QList<QByteArray>{"AFFE", "BAUM", "\xC4PFEL"}
                                   << QList<QByteArray>{feldBreit("AFFE") + feldBreit("BAUM")
                                                        + feldBreit("\xC4PFEL")};
    QTest::newRow("vier Begriffe") << QList<QByteArray>{"AFFE", "BAUM", "HAUS", "ZOO"}
                                   << QList<QByteArray>{feldBreit("AFFE") + feldBreit("BAUM") + feldBreit("HAUS"),
                                                        feldBreit("ZOO")};
    QTest::newRow("fuenf Begriffe") << QList<QByteArray>{"B0", "B1", "B2", "B3", "B4"}
                                    << QList<QByteArray>{feldBreit("B0") + feldBreit("B1") + feldBreit("B2"),
                                                         feldBreit("B3") + feldBreit("B4")};
    QTest::newRow("30 Zeichen") << QList<QByteArray>{lang30, "HAUS"}
                                << QList<QByteArray>{lang30 + feldBreit("HAUS")};
    QTest::newRow("31 Zeichen") << QList<QByteArray>{"AFFE", lang31, "HAUS"}
                                << QList<QByteArray>{feldBreit("AFFE") + lang31 + feldBreit("HAUS")};
    QTest::newRow("leerer Begriff") << QList<QByteArray>{""} << QList<QByteArray>{QByteArray(30, ' ')};
    QTest::newRow("keine Begriffe") << QList<QByteArray>{} << QList<QByteArray>{};
}

// Term lines from n = 26 on, in list order, three terms each.
void TstDrucklayout::begriffszeilen()
{
    QFETCH(QList<QByteArray>, suchbegriffe);
    QFETCH(QList<QByteArray>, zeilen);
    const QList<Malseite> seiten = RaetselSeiten(beispielGitter(), texte(suchbegriffe), Datum, A4Hoehe);
    QCOMPARE(seiten.size(), 1);
    const Malseite &seite = seiten.at(0);
    QCOMPARE(seite.size(), 26 + zeilen.size());
    for (int i = 0; i < zeilen.size(); ++i) {
        QCOMPARE(seite.at(26 + i).text, text(zeilen.at(i)));
        QCOMPARE(seite.at(26 + i).y, 1238 + 43 * i);
        QVERIFY(!seite.at(26 + i).fett);
    }
}

// A line fits while y + 40 stays within the page height. Lines that do not
// fit continue on new pages from y = 120; the first page stays as it is.
void TstDrucklayout::seitenumbruch_data()
{
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QList<int>>("zeilenJeSeite");

    QTest::newRow("eine Zeile passt genau") << 1278 << 1 << QList<int>{27};
    QTest::newRow("eine Zeile knapp zu tief") << 1277 << 1 << QList<int>{26, 1};
    // On A4, term lines up to n = 63 (y = 2829) fit: 38 lines, 114 terms.
    QTest::newRow("A4 voll") << A4Hoehe << 114 << QList<int>{64};
    QTest::newRow("A4 ein Begriff mehr") << A4Hoehe << 115 << QList<int>{64, 1};
    QTest::newRow("A4 zwei Folgeseiten") << A4Hoehe << 114 + 3 * 64 + 3 << QList<int>{64, 64, 1};
    QTest::newRow("Gitter passt nicht") << 600 << 3 << QList<int>{11, 11, 5};
}

void TstDrucklayout::seitenumbruch()
{
    QFETCH(int, hoehe);
    QFETCH(int, anzahl);
    QFETCH(QList<int>, zeilenJeSeite);

    const Suchwoerter liste = begriffe(anzahl);
    const QList<Malseite> seiten = RaetselSeiten(beispielGitter(), liste, Datum, hoehe);
    const QList<Malseite> ohneGrenze = RaetselSeiten(beispielGitter(), liste, Datum, 1000000);
    QCOMPARE(ohneGrenze.size(), 1);

    QList<int> gesehen;
    QStringList texte;
    for (const Malseite &seite : seiten) {
        gesehen.append(int(seite.size()));
        for (int i = 0; i < seite.size(); ++i) {
            QCOMPARE(seite.at(i).x, 100);
            QCOMPARE(seite.at(i).y, 120 + 43 * i);
            QVERIFY(seite.at(i).y + 40 <= hoehe);
            texte.append(seite.at(i).text);
        }
    }
    QCOMPARE(gesehen, zeilenJeSeite);

    // Nothing lost, nothing doubled, the order kept.
    QStringList alle;
    for (const Malbefehl &z : ohneGrenze.at(0))
        alle.append(z.text);
    QCOMPARE(texte, alle);
    QVERIFY(seiten.at(0).at(0).fett);
}

// A page too short for even one line still takes one, so printing ends.
void TstDrucklayout::winzigeSeite()
{
    const QList<Malseite> seiten = RaetselSeiten(beispielGitter(), begriffe(4), Datum, 50);
    QCOMPARE(seiten.size(), 28);
    for (const Malseite &seite : seiten) {
        QCOMPARE(seite.size(), 1);
        QCOMPARE(seite.at(0).y, 120);
    }
}

// The term list: bold heading, a free line, one term per line, more pages as needed.
void TstDrucklayout::begriffeDrucken()
{
    const QList<Malseite> eine = BegriffeSeiten({"AFFE", text("\xC4PFEL"), ""}, Datum, A4Hoehe);
    QCOMPARE(eine.size(), 1);
    const Malseite erwartet{Zeilentext(BegriffeUeberschrift(Datum), 100, 120, true),
                            Zeilentext("AFFE", 100, 206, false),
                            Zeilentext(text("\xC4PFEL"), 100, 249, false),
                            Zeilentext("", 100, 292, false)};
    QCOMPARE(eine.at(0), erwartet);

    // A term is printed without its control characters and the controls of
    // the direction of writing, as the list shows it.
    const QList<Malseite> steuer =
        BegriffeSeiten({QStringLiteral("\u202EKATZE\u202C"), QStringLiteral("ZE\x1b[31mROT")}, Datum, A4Hoehe);
    QCOMPARE(steuer.at(0).at(1), Zeilentext("KATZE", 100, 206, false));
    QCOMPARE(steuer.at(0).at(2), Zeilentext("ZE[31mROT", 100, 249, false));

    // (2830 - 206) / 43 + 1 = 62 terms on the first page, 64 on each next one.
    const QList<Malseite> drei = BegriffeSeiten(begriffe(62 + 64 + 1), Datum, A4Hoehe);
    QCOMPARE(drei.size(), 3);
    QCOMPARE(drei.at(0).size(), 63);
    QCOMPARE(drei.at(1).size(), 64);
    QCOMPARE(drei.at(1).at(0), Zeilentext("B62", 100, 120, false));
    QCOMPARE(drei.at(2).size(), 1);
    QCOMPARE(drei.at(2).at(0).text, QStringLiteral("B126"));
    QCOMPARE(BegriffeSeiten(begriffe(62), Datum, A4Hoehe).size(), 1);
}

void TstDrucklayout::loesungsUeberschrift()
{
    QCOMPARE(LoesungsUeberschrift(Datum), QStringLiteral("Lösung - Gitterfinder - Muster-Lernsoftware - 2026"));
    const Malbefehl kopf = LoesungsSeiten(beispielGitter(), {"HAUS"}, Datum, A4Hoehe).at(0).at(0);
    QCOMPARE(kopf, Zeilentext(LoesungsUeberschrift(Datum), 100, 120, true));
}

namespace {
Malbefehl stueck(const QString &text, int y, int spalte, bool schluessel)
{
    return Zeilentext(text, 100, y, schluessel, spalte, schluessel ? Farbe::Schwarz : Farbe::Hellgrau);
}
Malbefehl kasten(int y, int spalte) { return Zeilenkasten(100, y, spalte, 1); }
} // namespace

// A key row: runs of filler cells grey and regular, runs of key cells bold
// black, each run placed by its first character; then a box around every
// key letter. Row 0 of the grid is "HAUSXX...", with HAUS hidden from
// column 0 and OTTO down column 19.
void TstDrucklayout::loesungsGitter_data()
{
    QTest::addColumn<int>("zeile");
    QTest::addColumn<Malseite>("erwartet");

    const int y0 = 163;
    const QByteArray zwoelfX = QByteArray("X ").repeated(15);
    QTest::newRow("Begriff am Anfang, einer am Ende")
        << 0
        << Malseite{stueck("H A U S ", y0, 0, true), stueck(zwoelfX, y0, 8, false), stueck("O ", y0, 38, true),
                      kasten(y0, 0), kasten(y0, 2), kasten(y0, 4), kasten(y0, 6), kasten(y0, 38)};
    QTest::newRow("nur am Ende") << 1
                                 << Malseite{stueck(QByteArray("X ").repeated(19), y0 + 43, 0, false),
                                               stueck("T ", y0 + 43, 38, true), kasten(y0 + 43, 38)};
    QTest::newRow("ohne Schlüssel") << 5 << Malseite{stueck(QByteArray("X ").repeated(20), y0 + 5 * 43, 0, false)};
}

void TstDrucklayout::loesungsGitter()
{
    QFETCH(int, zeile);
    QFETCH(Malseite, erwartet);
    Gitter feld;
    feld.zellen.fill('X');
    for (int c = 0; c < 4; ++c)
        feld(c, 0) = "HAUS"[c];
    for (int r = 0; r < 4; ++r)
        feld(19, r) = "OTTO"[r];
    const Malseite seite = LoesungsSeiten(feld, {"HAUS", "OTTO"}, Datum, A4Hoehe).at(0);
    const int y = 163 + 43 * zeile;
    Malseite reihe;
    for (const Malbefehl &z : seite)
        if (z.y == y)
            reihe.append(z);
    QCOMPARE(reihe.size(), erwartet.size());
    for (int i = 0; i < erwartet.size(); ++i)
        QCOMPARE(reihe.at(i), erwartet.at(i));
}

// The key is the puzzle page with another heading and grid: the lines
// outside the grid, their places and the page breaks are the same.
void TstDrucklayout::loesungWieRaetsel_data()
{
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("anzahl");
    QTest::newRow("eine Seite") << A4Hoehe << 4;
    QTest::newRow("A4 ein Begriff mehr") << A4Hoehe << 115;
    QTest::newRow("Gitter passt nicht") << 600 << 3;
}

void TstDrucklayout::loesungWieRaetsel()
{
    QFETCH(int, hoehe);
    QFETCH(int, anzahl);
    Suchwoerter liste = begriffe(anzahl);
    Gitter feld = beispielGitter();
    feld(3, 3) = 'B';
    feld(4, 3) = '0'; // B0 hidden in row 3
    const QList<Malseite> raetsel = RaetselSeiten(feld, liste, Datum, hoehe);
    const QList<Malseite> loesung = LoesungsSeiten(feld, liste, Datum, hoehe);
    QCOMPARE(loesung.size(), raetsel.size());
    bool kastenGesehen = false;
    for (int s = 0; s < raetsel.size(); ++s) {
        // Each puzzle line has its pieces on the key at the same height; a
        // grid row's pieces put together give its text again.
        for (const Malbefehl &zeile : raetsel.at(s)) {
            if (zeile.fett) {
                QCOMPARE(s, 0);
                QCOMPARE(loesung.at(0).at(0), Zeilentext(LoesungsUeberschrift(Datum), 100, zeile.y, true));
                continue;
            }
            QString zusammen(zeile.text.size(), u' ');
            int stuecke = 0;
            for (const Malbefehl &l : loesung.at(s)) {
                if (l.y != zeile.y)
                    continue;
                ++stuecke;
                if (l.art == Malbefehl::Art::Rahmen) {
                    kastenGesehen = true;
                    continue;
                }
                QVERIFY(l.spalte + l.text.size() <= zusammen.size());
                zusammen.replace(l.spalte, l.text.size(), l.text);
            }
            QVERIFY(stuecke > 0);
            QCOMPARE(zusammen, zeile.text);
        }
        QCOMPARE(loesung.at(s).last().y, raetsel.at(s).last().y);
    }
    QVERIFY(kastenGesehen);
}

QTEST_GUILESS_MAIN(TstDrucklayout)
#include "tst_drucklayout.moc"
