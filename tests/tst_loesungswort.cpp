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

// The hidden forms of a list of the bench's.
Suchwoerter listenWoerter(const QString &liste)
{
    Suchwoerter woerter;
    for (const QString &zeile : TextdateiLesen(QStringLiteral(LISTEN "/") + liste).zeilen)
        woerter.append(Versteckform(zeile));
    return woerter;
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
    void klassensatzBlatt_data();
    void klassensatzBlatt();
    void klassensatzBlattBestes();
    void seitenMitGenauem_data();
    void seitenMitGenauem();
    void seitenZeile_data();
    void seitenZeile();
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
        << QStringLiteral("Wer jeden Tag Obst isst bleibt gesund und froh de") << 8 << 10;
    QTest::newRow("20 Gemüse, 12 Buchstaben") << QStringLiteral("gemuese20.txt") << 12
                                              << QStringLiteral("Wer jeden Tag O") << 8 << 10;
    // Near both ends of what the terms allow: 11 free cells when no two
    // share a letter, about 39 when they share as many as they can.
    QTest::newRow("20 Gemüse, 14 Buchstaben") << QStringLiteral("gemuese20.txt") << 12
                                              << QStringLiteral("Wer jeden Tag Obs") << 9 << 10;
    QTest::newRow("20 Gemüse, 36 Buchstaben")
        << QStringLiteral("gemuese20.txt") << 12 << QStringLiteral("Wer jeden Tag Obst isst bleibt gesund und fr")
        << 9 << 10;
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

// A further sheet of a class set: drawn again until its Lösungswort comes
// out exactly. One that comes out at the first draw, and one without a
// Lösungswort, is the very puzzle RaetselBauen makes, with the same draws;
// any other is exact after more draws from the same generator.
void TstLoesungswort::klassensatzBlatt_data()
{
    QTest::addColumn<QString>("liste");
    QTest::addColumn<int>("seite");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("nachgezogen"); // of the seeds, at least this many need a further draw
    // The packer alone comes out in every one of these hides with 40
    // letters, and in some with 14, where so few free cells leave hardly a
    // letter shared.
    QTest::newRow("60 Nomen, 40 Buchstaben")
        << QStringLiteral("nomen60.txt") << 20 << QStringLiteral("Wer jeden Tag Obst isst bleibt gesund und froh de")
        << 0;
    QTest::newRow("60 Nomen, 14 Buchstaben")
        << QStringLiteral("nomen60.txt") << 20 << QStringLiteral("Wer jeden Tag Obs") << 1;
    QTest::newRow("Gemüse, das aufgeht") << QStringLiteral("gemuese20.txt") << 12
                                         << QStringLiteral("Gemüse ist gesund und schmeckt gut") << 0;
    QTest::newRow("ohne Lösungswort") << QStringLiteral("obst30.txt") << 15 << QString() << 0;
}

void TstLoesungswort::klassensatzBlatt()
{
    QFETCH(QString, liste);
    QFETCH(int, seite);
    QFETCH(QString, text);
    QFETCH(int, nachgezogen);
    const Suchwoerter woerter = listenWoerter(liste);
    const Loesungswort lw = LoesungswortAusText(text);
    int nachgezogene = 0;
    for (quint32 saat = 1; saat <= 8; ++saat) {
        StehendeUhr uhr;
        Zufallsgenerator einmal(saat);
        const GebautesRaetsel erstes = RaetselBauen(seite, Richtungen::schwer, woerter, einmal, uhr, lw);
        Zufallsgenerator zufall(saat);
        const GebautesRaetsel blatt = KlassensatzBlattBauen(seite, Richtungen::schwer, woerter, zufall, uhr, lw);
        if (lw.leer() || LoesungswortGenau(erstes)) {
            QCOMPARE(zeilen(blatt.feld), zeilen(erstes.feld));
            QCOMPARE(blatt.versteckt, erstes.versteckt);
            QCOMPARE(blatt.loesungswort, erstes.loesungswort);
            QCOMPARE(zufall.Random(1 << 30), einmal.Random(1 << 30));
            continue;
        }
        ++nachgezogene;
        QVERIFY2(LoesungswortGenau(blatt), qPrintable(QStringLiteral("Saat %1").arg(saat)));
        QCOMPARE(blatt.loesungswort, lw);
        QVERIFY(blatt.versteckt.size() >= erstes.versteckt.size());
        for (const Suchwort &wort : blatt.versteckt)
            QCOMPARE(VorkommenFinden(blatt.feld, wort).size(), 1);
        QVERIFY(zufall.Random(1 << 30) != einmal.Random(1 << 30));
    }
    QVERIFY2(nachgezogene >= nachgezogen, qPrintable(QString::number(nachgezogene)));
    if (nachgezogen == 0 && !lw.leer())
        QCOMPARE(nachgezogene, 0);
}

// A Lösungswort too short to come out at this size: the sheet is drawn
// 20 times, no more, and keeps the best draw: the most terms, then the
// fewest cells left beside the Lösungswort, whose letters stand in the
// first leftover cells.
void TstLoesungswort::klassensatzBlattBestes()
{
    const Suchwoerter woerter = listenWoerter(QStringLiteral("gemuese20.txt"));
    const Loesungswort lw = LoesungswortAusText(QStringLiteral("Mahlzeit"));
    for (quint32 saat = 1; saat <= 2; ++saat) {
        StehendeUhr uhr;
        Zufallsgenerator zuege(saat);
        qsizetype meisteBegriffe = 0;
        qsizetype wenigsteFrei = FeldZellen;
        for (int zug = 0; zug < BlattZiehungenHoechstens; ++zug) {
            const GebautesRaetsel r = RaetselBauen(12, Richtungen::schwer, woerter, zuege, uhr, lw);
            const qsizetype frei = UebrigeZellen(r.feld, r.versteckt).size();
            if (r.versteckt.size() > meisteBegriffe)
                wenigsteFrei = frei;
            else if (r.versteckt.size() == meisteBegriffe)
                wenigsteFrei = std::min(wenigsteFrei, frei);
            meisteBegriffe = std::max(meisteBegriffe, r.versteckt.size());
        }
        Zufallsgenerator zufall(saat);
        const GebautesRaetsel blatt = KlassensatzBlattBauen(12, Richtungen::schwer, woerter, zufall, uhr, lw);
        QVERIFY(!LoesungswortGenau(blatt));
        QCOMPARE(blatt.loesungswort, lw);
        QCOMPARE(blatt.versteckt.size(), meisteBegriffe);
        QCOMPARE(UebrigeZellen(blatt.feld, blatt.versteckt).size(), wenigsteFrei);
        QCOMPARE(zufall.Random(1 << 30), zuege.Random(1 << 30));
    }
}

// The sizes the summary names for a Lösungswort that did not come out:
// those where the terms, all placed, can leave exactly its letters free,
// never the size of the hide itself.
void TstLoesungswort::seitenMitGenauem_data()
{
    QTest::addColumn<QString>("liste");
    QTest::addColumn<int>("laengstens"); // the list's terms up to this many letters
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("ausser");
    QTest::addColumn<QList<int>>("seiten");
    const QString gesund = QStringLiteral("Gemüse ist gesund und schmeckt gut");
    // 130 letters: 10 × 10 cannot hold them, 15 × 15 leaves some 90 cells free.
    QTest::newRow("19 Gemüse, 29 Buchstaben") << QStringLiteral("gemuese20.txt") << 12 << gesund << 20
                                              << QList<int>{12};
    QTest::newRow("19 Gemüse, 29 Buchstaben, nicht die eigene Größe")
        << QStringLiteral("gemuese20.txt") << 12 << gesund << 12 << QList<int>{};
    // "SUESSKARTOFFEL" has 14 letters: no 12 × 12 for it.
    QTest::newRow("20 Gemüse, 29 Buchstaben") << QStringLiteral("gemuese20.txt") << 20 << gesund << 20
                                              << QList<int>{};
    QTest::newRow("19 Gemüse, 8 Buchstaben") << QStringLiteral("gemuese20.txt") << 12 << QStringLiteral("Mahlzeit")
                                             << 15 << QList<int>{};
    // 407 letters: no smaller grid holds them.
    QTest::newRow("60 Nomen, 40 Buchstaben")
        << QStringLiteral("nomen60.txt") << 20 << QStringLiteral("Wer jeden Tag Obst isst bleibt gesund und froh de")
        << 20 << QList<int>{};
}

void TstLoesungswort::seitenMitGenauem()
{
    QFETCH(QString, liste);
    QFETCH(int, laengstens);
    QFETCH(QString, text);
    QFETCH(int, ausser);
    QFETCH(QList<int>, seiten);
    Suchwoerter woerter;
    for (const Suchwort &wort : listenWoerter(liste))
        if (wort.size() <= laengstens)
            woerter.append(wort);
    const Suchwort buchstaben = LoesungswortAusText(text).buchstaben();
    for (quint32 saat = 1; saat <= 2; ++saat) {
        StehendeUhr uhr;
        Zufallsgenerator proben(saat);
        QCOMPARE(SeitenMitGenauemLoesungswort(woerter, Richtungen::schwer, buchstaben, ausser, proben, uhr), seiten);
    }
}

void TstLoesungswort::seitenZeile_data()
{
    QTest::addColumn<QList<int>>("seiten");
    QTest::addColumn<QString>("zeile");
    QTest::newRow("keine") << QList<int>{}
                           << QStringLiteral("Bei keiner anderen Größe ging das Lösungswort in Proben genau auf.");
    QTest::newRow("eine") << QList<int>{15} << QStringLiteral("Genau aufgehen würde das Lösungswort bei 15 × 15.");
    QTest::newRow("zwei") << QList<int>{12, 15}
                          << QStringLiteral("Genau aufgehen würde das Lösungswort bei 12 × 12 oder 15 × 15.");
    QTest::newRow("drei") << QList<int>{8, 10, 20}
                          << QStringLiteral("Genau aufgehen würde das Lösungswort bei 8 × 8, 10 × 10 oder 20 × 20.");
}

void TstLoesungswort::seitenZeile()
{
    QFETCH(QList<int>, seiten);
    QFETCH(QString, zeile);
    QCOMPARE(LoesungswortSeitenZeile(seiten), zeile);
}

QTEST_GUILESS_MAIN(TstLoesungswort)
#include "tst_loesungswort.moc"
