// The Lösungswort in the core: its hidden form, its letters in the free
// cells in reading order before the fill, what the summary says of it, and a
// whole puzzle made with one.
#include "Loesen.h"
#include "LeeresGitter.h"
#include "Loesungswort.h"
#include "Raetselbau.h"
#include "Begriffsliste.h"
#include "TextDatei.h"
#include "SkriptQuellen.h"
#include "Suche.h"
#include "Zufall.h"

#include <QTest>

namespace {

// The grid row by row, "/" between the rows.
QString zeilen(const Gitter &g)
{
    QString text;
    for (int zeile = 0; zeile < g.seite(); ++zeile) {
        if (zeile > 0)
            text += '/';
        for (int spalte = 0; spalte < g.seite(); ++spalte)
            text += g(spalte, zeile);
    }
    return text;
}

// An 8 × 8 grid with "HUND" across the top row from column 2, "MAUS" down
// column 0 from row 1: 56 free cells.
Gitter mitZweiBegriffen()
{
    Gitter g = leer(8);
    for (int k = 0; k < 4; ++k) {
        g(2 + k, 0) = "HUND"[k];
        g(0, 1 + k) = "MAUS"[k];
    }
    return g;
}

} // namespace

class TstLoesungswort : public QObject
{
    Q_OBJECT
private slots:
    void ausText_data();
    void ausText();
    void lesefolge();
    void stand_data();
    void stand();
    void keinZweitesVorkommen_data();
    void keinZweitesVorkommen();
    void uebrigeZellen();
    void raetselMitLoesungswort_data();
    void raetselMitLoesungswort();
    void packerZieltGenau_data();
    void packerZieltGenau();
    void gehtAuf_data();
    void gehtAuf();
};

void TstLoesungswort::ausText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QByteArray>>("woerter");
    QTest::newRow("Satz") << QStringLiteral("Gemüse ist gesund") << QList<QByteArray>{"GEM\xDCSE", "IST", "GESUND"};
    QTest::newRow("ß, Zeichen, Leerraum") << QStringLiteral("  Straße!\t T-Shirt 3x ")
                                            << QList<QByteArray>{"STRASSE", "TSHIRT", "3X"};
    QTest::newRow("Wort ohne Buchstaben") << QStringLiteral("Ja - nein") << QList<QByteArray>{"JA", "NEIN"};
    QTest::newRow("nur Zeichen") << QStringLiteral("!!! ?") << QList<QByteArray>{};
    QTest::newRow("leer") << QString() << QList<QByteArray>{};
}

void TstLoesungswort::ausText()
{
    QFETCH(QString, text);
    QFETCH(QList<QByteArray>, woerter);
    const Loesungswort lw = LoesungswortAusText(text);
    QCOMPARE(lw.woerter, texte(woerter));
    QCOMPARE(lw.leer(), woerter.isEmpty());
    QCOMPARE(lw.buchstaben(), ausCp1252(woerter.join()));
}

// Row by row from the top, each row from left to right, past the cells the
// terms hold; the cells after the last letter stay free for the fill.
void TstLoesungswort::lesefolge()
{
    Gitter g = mitZweiBegriffen();
    QVERIFY(InLesefolgeEinschreiben(g, "ABCDEFGHIJKLMN", {"HUND", "MAUS"}));
    QCOMPARE(zeilen(g), QStringLiteral("ABHUNDCD/MEFGHIJK/ALMN..../U......./S......./......../......../........"));
}

// The line of the summary, and whether the letters were written.
void TstLoesungswort::stand_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("besetzt"); // cells of the 8 × 8 grid that hold a letter first
    QTest::addColumn<bool>("gesetzt");
    QTest::addColumn<QString>("zeile");
    QTest::newRow("genau") << QStringLiteral("Gemüse ist gut") << 64 - 12 << true
                           << QStringLiteral("Die übrigen Buchstaben ergeben das Lösungswort.");
    QTest::newRow("mehr frei") << QStringLiteral("Obst") << 64 - 10 << true
                               << QStringLiteral("Das Lösungswort steht in den ersten 4 übrigen Buchstaben; "
                                                 "6 weitere Felder sind frei. Genau aufgehen würde hier ein "
                                                 "Lösungswort mit 10 Buchstaben.");
    QTest::newRow("ein Feld mehr") << QStringLiteral("Obst") << 64 - 5 << true
                                   << QStringLiteral("Das Lösungswort steht in den ersten 4 übrigen Buchstaben; "
                                                     "1 weiteres Feld ist frei. Genau aufgehen würde hier ein "
                                                     "Lösungswort mit 5 Buchstaben.");
    QTest::newRow("zu lang") << QStringLiteral("Gemüse ist gesund") << 64 - 12 << false
                             << QStringLiteral("Für das Lösungswort fehlen 3 freie Felder. Genau aufgehen würde hier "
                                               "ein Lösungswort mit 12 Buchstaben.");
    QTest::newRow("eins zu lang") << QStringLiteral("Obst") << 64 - 3 << false
                                  << QStringLiteral("Für das Lösungswort fehlt 1 freies Feld. Genau aufgehen würde hier "
                                                    "ein Lösungswort mit 3 Buchstaben.");
    QTest::newRow("ein Feld frei") << QStringLiteral("Obst") << 64 - 1 << false
                                   << QStringLiteral("Für das Lösungswort fehlen 3 freie Felder. Genau aufgehen würde "
                                                     "hier ein Lösungswort mit 1 Buchstaben.");
    QTest::newRow("kein Feld frei") << QStringLiteral("Obst") << 64 << false
                                    << QStringLiteral("Für das Lösungswort fehlen 4 freie Felder.");
    QTest::newRow("ohne") << QString() << 10 << false << QString();
}

void TstLoesungswort::stand()
{
    QFETCH(QString, text);
    QFETCH(int, besetzt);
    QFETCH(bool, gesetzt);
    QFETCH(QString, zeile);
    Gitter g = leer(8);
    for (int i = 0; i < besetzt; ++i)
        g.zellen[size_t(i)] = 'Z'; // column by column: whole columns from the left
    const Gitter vorher = g;
    const Loesungswort lw = LoesungswortAusText(text);
    const LoesungswortStand s = LoesungswortSetzen(g, lw, {"ZZ"});
    QCOMPARE(s.gesetzt(), gesetzt);
    QCOMPARE(s.frei, 64 - besetzt);
    QCOMPARE(LoesungswortZeile(s), zeile);
    if (!gesetzt) {
        QCOMPARE(g, vorher);
        return;
    }
    const QList<Zelle> frei = [&] {
        QList<Zelle> z;
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                if (vorher(c, r) == LeereZelle)
                    z.append({c, r});
        return z;
    }();
    QString gelesen;
    for (const Zelle &z : frei)
        gelesen += g(z.spalte, z.zeile);
    QCOMPARE(gelesen, lw.buchstaben() + QString(frei.size() - lw.laenge(), LeereZelle));
}

// A letter of the Lösungswort that would make a term stand a second time
// cannot be drawn again like a filler letter: the grid stays as it was.
void TstLoesungswort::keinZweitesVorkommen_data()
{
    QTest::addColumn<QByteArray>("buchstaben");
    QTest::addColumn<bool>("gesetzt");
    // Row 0 has four free cells around HUND; row 1 begins after the M.
    QTest::newRow("waagrecht in Zeile 1") << QByteArray("XXXXXXHUND") << false;
    QTest::newRow("rückwärts") << QByteArray("XXXXXXDNUH") << false;
    // Column 1 from the top: the 2nd, 5th, 12th and 19th free cell.
    QTest::newRow("senkrecht") << QByteArray("XMXXAXXXXXXUXXXXXXS") << false;
    QTest::newRow("senkrecht, anders") << QByteArray("XMXXAXXXXXXUXXXXXXT") << true;
    QTest::newRow("anders") << QByteArray("XXXXXXHUNT") << true;
}

void TstLoesungswort::keinZweitesVorkommen()
{
    QFETCH(QByteArray, buchstaben);
    QFETCH(bool, gesetzt);
    Gitter g = mitZweiBegriffen();
    const Gitter vorher = g;
    const LoesungswortStand s = LoesungswortSetzen(g, {{text(buchstaben)}}, {"HUND", "MAUS"});
    QCOMPARE(s.gesetzt(), gesetzt);
    QCOMPARE(s.doppelt, !gesetzt);
    if (!gesetzt) {
        QCOMPARE(g, vorher);
        QCOMPARE(LoesungswortZeile(s),
                 QStringLiteral("Das Lösungswort ließe einen Suchbegriff ein zweites Mal entstehen; "
                                "es wurde nicht eingesetzt."));
    }
    for (const Suchwort &wort : {Suchwort("HUND"), Suchwort("MAUS")})
        QCOMPARE(VorkommenFinden(g, wort).size(), 1);
}

// The cells no term covers, in reading order; their letters are offered as
// a Lösungswort up to 40 of them.
void TstLoesungswort::uebrigeZellen()
{
    Gitter g = leer(8);
    const char *reihen[] = {"QRHUNDST", "VWYZMAUS"};
    for (int zeile = 0; zeile < 8; ++zeile)
        for (int spalte = 0; spalte < 8; ++spalte)
            g(spalte, zeile) = zeile < 2 ? reihen[zeile][spalte] : "ABCDEFGH"[spalte];
    const Suchwoerter begriffe{"HUND", "MAUS", "ABCDEFGH"};
    const QList<Zelle> zellen = UebrigeZellen(g, begriffe);
    QCOMPARE(zellen.size(), 8);
    QCOMPARE(zellen.first(), (Zelle{0, 0}));
    QCOMPARE(zellen.at(4), (Zelle{0, 1}));
    QCOMPARE(zellen.last(), (Zelle{3, 1}));
    QCOMPARE(LoesungswortDerUebrigen(g, begriffe).woerter, Suchwoerter{"QRSTVWYZ"});
    // More than 40 leftover cells are no Lösungswort.
    QCOMPARE(UebrigeZellen(g, {"HUND"}).size(), 60);
    QVERIFY(LoesungswortDerUebrigen(g, {"HUND"}).leer());
}

// A puzzle made in one go holds the Lösungswort in its first leftover cells
// and each term once; one longer than the free cells is left out.
void TstLoesungswort::raetselMitLoesungswort_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("gesetzt");
    QTest::newRow("kurz") << QStringLiteral("Ja") << true;
    QTest::newRow("Satz") << QStringLiteral("Tiere im Zoo") << true;
    QTest::newRow("länger als das Gitter") << QStringLiteral("Sehr langes Lösungswort ohne Platz im kleinen Gitter")
                                           << false;
}

void TstLoesungswort::raetselMitLoesungswort()
{
    QFETCH(QString, text);
    QFETCH(bool, gesetzt);
    const Suchwoerter woerter{"AFFE", "ESEL", "IGEL", "LAMA", "REH", "BAER", "KATZE", "PFERD"};
    const Loesungswort lw = LoesungswortAusText(text);
    for (quint32 saat = 1; saat <= 20; ++saat) {
        Zufallsgenerator zufall(saat);
        StehendeUhr uhr;
        const GebautesRaetsel r = RaetselBauen(8, Richtungen::schwer, woerter, zufall, uhr, lw);
        QCOMPARE(r.loesungswort, gesetzt ? lw : Loesungswort{});
        for (const Suchwort &wort : r.versteckt)
            QCOMPARE(VorkommenFinden(r.feld, wort).size(), 1);
        if (!gesetzt)
            continue;
        QString uebrig;
        for (const Zelle &z : UebrigeZellen(r.feld, r.versteckt))
            uebrig += r.feld(z.spalte, z.zeile);
        QVERIFY2(uebrig.startsWith(lw.buchstaben()), qPrintable(uebrig));
    }
}

// After "Yes to all" the packer aims at as many free cells as the
// Lösungswort has letters, without leaving out a term for it: the same seeds
// place the same number of terms with and without it. Ten hides each; a
// Lösungswort far from the free cells the terms leave when spread out (40
// letters where 60 nouns leave 70 to 96, 12 where 20 vegetables leave 23 to
// 32) still comes out in several of them.
void TstLoesungswort::packerZieltGenau_data()
{
    QTest::addColumn<QString>("liste");
    QTest::addColumn<int>("seite");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mindestens"); // hides that come out exactly
    QTest::addColumn<int>("hoechstens");
    QTest::newRow("Gemüse") << QStringLiteral("gemuese20.txt") << 12
                            << QStringLiteral("Gemüse ist gesund und schmeckt gut") << 10 << 10;
    QTest::newRow("Gemüse, kurz") << QStringLiteral("gemuese20.txt") << 12 << QStringLiteral("Mahlzeit") << 0 << 0;
    QTest::newRow("Obst") << QStringLiteral("obst30.txt") << 15
                          << QStringLiteral("Wer jeden Tag Obst isst, bleibt gesund und froh") << 10 << 10;
    QTest::newRow("60 Nomen, 40 Buchstaben")
        << QStringLiteral("nomen60.txt") << 20
        << QStringLiteral("Wer jeden Tag Obst isst bleibt gesund und froh de") << 3 << 10;
    QTest::newRow("20 Gemüse, 12 Buchstaben") << QStringLiteral("gemuese20.txt") << 12
                                              << QStringLiteral("Wer jeden Tag O") << 3 << 10;
}

void TstLoesungswort::packerZieltGenau()
{
    QFETCH(QString, liste);
    QFETCH(int, seite);
    QFETCH(QString, text);
    QFETCH(int, mindestens);
    QFETCH(int, hoechstens);
    const bool genau = hoechstens > 0;
    Suchwoerter woerter;
    for (const QString &zeile : TextdateiLesen(QStringLiteral(LISTEN "/") + liste).zeilen)
        woerter.append(Versteckform(zeile));
    const Loesungswort lw = LoesungswortAusText(text);
    int exakt = 0;
    for (quint32 saat = 1; saat <= 10; ++saat) {
        StehendeUhr uhr;
        Zufallsgenerator ohneZufall(saat);
        const GebautesRaetsel ohne = RaetselBauen(seite, Richtungen::schwer, woerter, ohneZufall, uhr);
        Zufallsgenerator zufall(saat);
        const GebautesRaetsel mit = RaetselBauen(seite, Richtungen::schwer, woerter, zufall, uhr, lw);
        QCOMPARE(mit.versteckt, ohne.versteckt);
        for (const Suchwort &wort : mit.versteckt)
            QCOMPARE(VorkommenFinden(mit.feld, wort).size(), 1);
        const QList<Zelle> uebrige = UebrigeZellen(mit.feld, mit.versteckt);
        if (mit.loesungswort == lw && uebrige.size() == lw.laenge())
            ++exakt;
        // Too short to be reached: as few free cells as the packer can leave,
        // the Lösungswort in the first of them.
        if (!genau) {
            QCOMPARE(mit.loesungswort, lw);
            QVERIFY(uebrige.size() <= int(UebrigeZellen(ohne.feld, ohne.versteckt).size()));
        }
    }
    QVERIFY2(exakt >= mindestens && exakt <= hoechstens, qPrintable(QString::number(exakt)));
}

// Whether a Lösungswort comes out at a size, as the choice of a size asks
// it: yes where the packer can leave exactly that many cells, no where the
// terms, sharing all they can, still leave more.
void TstLoesungswort::gehtAuf_data()
{
    QTest::addColumn<int>("seite");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("genau");
    QTest::newRow("12 x 12, 29 Buchstaben") << 12 << QStringLiteral("Gemüse ist gesund und schmeckt gut") << true;
    QTest::newRow("12 x 12, 8 Buchstaben") << 12 << QStringLiteral("Mahlzeit") << false;
    // The terms spread out leave some 45 of 169 cells free.
    QTest::newRow("13 x 13, 40 Buchstaben")
        << 13 << QStringLiteral("Vierzig Buchstaben passen kaum ins kleine Feld") << true;
}

void TstLoesungswort::gehtAuf()
{
    QFETCH(int, seite);
    QFETCH(QString, text);
    QFETCH(bool, genau);
    Suchwoerter woerter;
    for (const QString &zeile : TextdateiLesen(QStringLiteral(LISTEN "/gemuese20.txt")).zeilen)
        woerter.append(Versteckform(zeile));
    const Loesungswort lw = LoesungswortAusText(text);
    for (quint32 saat = 1; saat <= 5; ++saat) {
        StehendeUhr uhr;
        Zufallsgenerator zufall(saat);
        const bool geht = LoesungswortGehtAuf(seite, Richtungen::schwer, woerter, lw, zufall, uhr);
        // The same seed makes the same puzzle, so the answer holds for it.
        Zufallsgenerator nochmal(saat);
        QCOMPARE(geht, genau);
        QCOMPARE(LoesungswortGenau(RaetselBauen(seite, Richtungen::schwer, woerter, nochmal, uhr, lw)), genau);
    }
}

QTEST_GUILESS_MAIN(TstLoesungswort)
#include "tst_loesungswort.moc"
