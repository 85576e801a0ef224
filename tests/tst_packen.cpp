// Packing the rest of a hide command's terms together after "Yes to all",
// and the hide command's sequence around it: drawn and asked about until that
// answer, packed after it, and the reason for every term left out.
#include "Packen.h"
#include "LeeresGitter.h"
#include "Raetselbau.h"
#include "Begriffsliste.h"
#include "SkriptQuellen.h"
#include "Suche.h"
#include "TextDatei.h"
#include "Wortwache.h"

#include <QSet>
#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(Richtungen)

namespace {

// The hidden forms of a term list kept with the benchmarks.
Suchwoerter liste(const char *name)
{
    Suchwoerter woerter;
    for (const QString &zeile : TextdateiLesen(QStringLiteral(LISTEN "/") + QLatin1String(name)).zeilen)
        woerter.append(Versteckform(zeile));
    return woerter;
}

int linienNummer(const Platz &p) { return p.richtung * 2 + (p.rueckwaerts ? 1 : 0); }

QSet<int> erlaubteNummern(Richtungen r)
{
    QSet<int> n;
    for (const Linie &l : ErlaubteLinien(r))
        n.insert(l.richtung * 2 + (l.rueckwaerts ? 1 : 0));
    return n;
}

// The cells of a place, column by column as in Gitter.
QList<int> zellen(const Gitter &g, const Platz &p)
{
    QList<int> z;
    const Schritt s = Richtungsschritt[p.richtung];
    for (int i = 0; i < p.text.size(); ++i)
        z.append((p.spalte + i * s.spalte) * g.seite() + p.zeile + i * s.zeile);
    return z;
}

// Writes the places into `feld` one after another, each checked: its text is
// the term (reversed when it says so), it lies inside the grid along an
// allowed line, and it crosses only empty cells and equal letters. Returns
// an empty string when all is well, else what is wrong.
QString einschreibenGeprueft(Gitter &feld, const Suchwoerter &woerter,
                             const QList<std::optional<Platz>> &plaetze, Richtungen richtungen)
{
    if (plaetze.size() != woerter.size())
        return QStringLiteral("%1 Plätze für %2 Begriffe").arg(plaetze.size()).arg(woerter.size());
    QSet<QList<int>> belegt;
    for (qsizetype i = 0; i < plaetze.size(); ++i) {
        if (!plaetze[i])
            continue;
        const Platz &p = *plaetze[i];
        Suchwort erwartet = woerter[i];
        if (p.rueckwaerts)
            std::reverse(erwartet.begin(), erwartet.end());
        if (p.text != erwartet)
            return QStringLiteral("Text von %1").arg(woerter[i]);
        if (!erlaubteNummern(richtungen).contains(linienNummer(p)))
            return QStringLiteral("%1 auf einer Linie, die nicht erlaubt ist").arg(woerter[i]);
        const Schritt s = Richtungsschritt[p.richtung];
        for (int k = 0; k < p.text.size(); ++k) {
            const int c = p.spalte + k * s.spalte;
            const int r = p.zeile + k * s.zeile;
            if (!feld.imFeld(c, r))
                return QStringLiteral("%1 ragt hinaus").arg(woerter[i]);
            if (feld(c, r) != LeereZelle && feld(c, r) != p.text[k])
                return QStringLiteral("%1 kreuzt einen anderen Buchstaben").arg(woerter[i]);
        }
        const QList<int> z = zellen(feld, p);
        if (belegt.contains(z))
            return QStringLiteral("%1 liegt genau auf einem anderen").arg(woerter[i]);
        belegt.insert(z);
        Einschreiben(feld, p);
    }
    return {};
}

int anzahl(const QList<std::optional<Platz>> &plaetze)
{
    return int(std::count_if(plaetze.begin(), plaetze.end(), [](const auto &p) { return p.has_value(); }));
}

// What a hide command shows and asks, for comparing two runs.
struct Ablauf
{
    QList<int> antworten;
    Suchwoerter fragen;
    Suchwoerter aufgenommen;
    int anzeigen = 0;
};

Versteckumgebung umgebung(Zufall &zufall, Uhr &uhr, Ablauf &a)
{
    return Versteckumgebung{
        zufall,
        uhr,
        [&a](const Suchwort &wort) {
            a.fragen.append(wort);
            if (a.antworten.isEmpty())
                throw std::logic_error("question asked without a scripted answer");
            return a.antworten.takeFirst();
        },
        [&a] { ++a.anzeigen; },
        [&a](const Suchwort &wort) { a.aufgenommen.append(wort); },
    };
}

} // namespace

class TstPacken : public QObject
{
    Q_OBJECT
private slots:
    void allePlatziert_data();
    void allePlatziert();
    void richtungenVerteilt_data();
    void richtungenVerteilt();
    void zufaellig();
    void seitenlangerBegriff_data();
    void seitenlangerBegriff();
    void umVorhandeneHerum();
    void gleicherBegriffZweimal();
    void keinPlatzEndetNachRunden_data();
    void keinPlatzEndetNachRunden();
    void verteilt_data();
    void verteilt();
    void jederBegriffEinmal_data();
    void jederBegriffEinmal();
    void keinZweitesVorkommen_data();
    void keinZweitesVorkommen();
    void gleicheSaatGleichesRaetsel();

    void ohneAlleJaWieBisher();
    void alleJaPacktDenRest();
    void frueherAufgegebeneWerdenGepackt();
    void verbleib_data();
    void verbleib();
    void raetselBauenWieAlleJaBeiDerErstenFrage();
    void ueberfuellt_data();
    void ueberfuellt();
    void ueberfuelltUmVorhandene();
};

void TstPacken::allePlatziert_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("seite");
    QTest::addColumn<Richtungen>("richtungen");
    QTest::addColumn<int>("hoechstens"); // terms that fit the empty grid alone
    QTest::newRow("60 Nomen, 20 x 20, schwer") << "nomen60.txt" << 20 << Richtungen::schwer << 60;
    QTest::newRow("20 Gemüse, 12 x 12, schwer") << "gemuese20.txt" << 12 << Richtungen::schwer << 19;
    QTest::newRow("30 Obst, 15 x 15, mittel") << "obst30.txt" << 15 << Richtungen::mittel << 30;
    QTest::newRow("8 Tiere, 8 x 8, leicht") << "tiere8.txt" << 8 << Richtungen::leicht << 8;
}

// Class lists packed into an empty grid, 50 times each: every term that fits
// the empty grid gets a place in at least 49 of them, each place inside the
// grid along an allowed line and crossing only equal letters.
void TstPacken::allePlatziert()
{
    QFETCH(QString, datei);
    QFETCH(int, seite);
    QFETCH(Richtungen, richtungen);
    QFETCH(int, hoechstens);
    const Suchwoerter woerter = liste(qPrintable(datei));
    int passend = 0;
    for (const Suchwort &w : woerter)
        passend += PacktInLeeresFeld(w, seite);
    QCOMPARE(passend, hoechstens);

    int vollstaendig = 0;
    for (quint32 saat = 1; saat <= 50; ++saat) {
        Zufallsgenerator zufall(saat);
        StehendeUhr uhr;
        const QList<std::optional<Platz>> plaetze = BegriffePacken(leer(seite), richtungen, woerter, zufall, uhr);
        Gitter feld = leer(seite);
        const QString fehler = einschreibenGeprueft(feld, woerter, plaetze, richtungen);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        for (qsizetype i = 0; i < woerter.size(); ++i)
            if (plaetze[i])
                QVERIFY(!VorkommenFinden(feld, woerter[i]).isEmpty());
        vollstaendig += anzahl(plaetze) == hoechstens;
    }
    QVERIFY2(vollstaendig >= 49, qPrintable(QString::number(vollstaendig)));
}

void TstPacken::richtungenVerteilt_data()
{
    QTest::addColumn<Richtungen>("richtungen");
    QTest::newRow("leicht") << Richtungen::leicht;
    QTest::newRow("mittel") << Richtungen::mittel;
    QTest::newRow("schwer") << Richtungen::schwer;
}

// Over many hides every allowed line carries some of the terms, and none
// more than twice its fair share.
void TstPacken::richtungenVerteilt()
{
    QFETCH(Richtungen, richtungen);
    const Suchwoerter woerter = liste("nomen60.txt").mid(0, 40);
    const QSet<int> erlaubt = erlaubteNummern(richtungen);
    QHash<int, int> je;
    int alle = 0;
    for (quint32 saat = 1; saat <= 30; ++saat) {
        Zufallsgenerator zufall(saat);
        StehendeUhr uhr;
        for (const auto &p : BegriffePacken(leer(20), richtungen, woerter, zufall, uhr))
            if (p) {
                ++je[linienNummer(*p)];
                ++alle;
            }
    }
    const double gerecht = double(alle) / double(erlaubt.size());
    for (int linie : erlaubt) {
        QVERIFY2(je.value(linie) > gerecht / 4, qPrintable(QStringLiteral("Linie %1: %2 von %3").arg(linie).arg(je.value(linie)).arg(alle)));
        QVERIFY2(je.value(linie) <= 2 * gerecht, qPrintable(QStringLiteral("Linie %1: %2 von %3").arg(linie).arg(je.value(linie)).arg(alle)));
    }
    QCOMPARE(QSet<int>(je.keyBegin(), je.keyEnd()) - erlaubt, QSet<int>());
}

// Two hides of the same list lay the terms differently.
void TstPacken::zufaellig()
{
    const Suchwoerter woerter = liste("tiere8.txt");
    QSet<QString> felder;
    for (quint32 saat = 1; saat <= 5; ++saat) {
        Zufallsgenerator zufall(saat);
        StehendeUhr uhr;
        Gitter feld = leer(8);
        const auto plaetze = BegriffePacken(feld, Richtungen::leicht, woerter, zufall, uhr);
        QVERIFY(einschreibenGeprueft(feld, woerter, plaetze, Richtungen::leicht).isEmpty());
        felder.insert(gitterText(feld));
    }
    QCOMPARE(felder.size(), 5);
}

void TstPacken::seitenlangerBegriff_data()
{
    QTest::addColumn<int>("seite");
    QTest::addColumn<Richtungen>("richtungen");
    QTest::addColumn<QByteArray>("wort");
    QTest::addColumn<bool>("passt");
    const QByteArray zwanzig = "ABCDEFGHIJKLMNOPQRST";
    for (const auto &[name, r] : {std::pair{"leicht", Richtungen::leicht}, std::pair{"mittel", Richtungen::mittel},
                                  std::pair{"schwer", Richtungen::schwer}}) {
        QTest::addRow("SCHULHOF 8 x 8 %s", name) << 8 << r << QByteArray("SCHULHOF") << true;
        QTest::addRow("SCHULHOFS 8 x 8 %s", name) << 8 << r << QByteArray("SCHULHOFS") << false;
        QTest::addRow("20 Buchstaben 20 x 20 %s", name) << 20 << r << zwanzig << true;
        QTest::addRow("21 Buchstaben 20 x 20 %s", name) << 20 << r << zwanzig + "U" << false;
    }
}

// A term as long as the side fits the empty grid, along every allowed line
// that is long enough, and each such line is taken now and then.
void TstPacken::seitenlangerBegriff()
{
    QFETCH(int, seite);
    QFETCH(Richtungen, richtungen);
    QFETCH(QByteArray, wort);
    QFETCH(bool, passt);
    QCOMPARE(PacktInLeeresFeld(wort, seite), passt);
    QSet<int> linien;
    for (quint32 saat = 1; saat <= 60; ++saat) {
        Zufallsgenerator zufall(saat);
        StehendeUhr uhr;
        const auto plaetze = BegriffePacken(leer(seite), richtungen, {wort}, zufall, uhr);
        QCOMPARE(plaetze.size(), 1);
        QCOMPARE(plaetze[0].has_value(), passt);
        if (!passt)
            continue;
        Gitter feld = leer(seite);
        QVERIFY(einschreibenGeprueft(feld, {wort}, plaetze, richtungen).isEmpty());
        linien.insert(linienNummer(*plaetze[0]));
    }
    if (passt)
        QCOMPARE(linien, erlaubteNummern(richtungen));
}

// Letters already in the grid stay where they are; new terms cross them only
// on equal letters, and use the shared letters where they can.
void TstPacken::umVorhandeneHerum()
{
    Gitter feld = leer(8);
    const QByteArray zeile = "XXXXXXX.";
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            feld(c, r) = r == 3 ? "HAUSBOOT"[c] : zeile[c];
    // Only column 7 has room, three cells above the T of HAUSBOOT and four
    // below it: TOR could go above, but goes down from the T, sharing it;
    // QQQQQ finds no room, and HAUSBOOT would only lie on itself.
    const Suchwoerter woerter{"TOR", "QQQQQ", "HAUSBOOT"};
    for (quint32 saat = 1; saat <= 10; ++saat) {
        Zufallsgenerator zufall(saat);
        StehendeUhr uhr;
        const auto plaetze = BegriffePacken(feld, Richtungen::leicht, woerter, zufall, uhr);
        Gitter danach = feld;
        QVERIFY(einschreibenGeprueft(danach, woerter, plaetze, Richtungen::leicht).isEmpty());
        QVERIFY(plaetze[0].has_value());
        QCOMPARE(plaetze[0]->spalte, 7);
        QCOMPARE(plaetze[0]->zeile, 3);
        QVERIFY(!plaetze[1].has_value());
        QVERIFY(!plaetze[2].has_value());
    }
}

// The same term twice gets two places, not the same cells twice.
void TstPacken::gleicherBegriffZweimal()
{
    Zufallsgenerator zufall(3);
    StehendeUhr uhr;
    const Suchwoerter woerter{"HAUS", "HAUS", "MAUS"};
    const auto plaetze = BegriffePacken(leer(8), Richtungen::schwer, woerter, zufall, uhr);
    QCOMPARE(anzahl(plaetze), 3);
    Gitter feld = leer(8);
    const QString fehler = einschreibenGeprueft(feld, woerter, plaetze, Richtungen::schwer);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    QVERIFY(zellen(feld, *plaetze[0]) != zellen(feld, *plaetze[1]));
}

void TstPacken::keinPlatzEndetNachRunden_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("schritt"); // seconds the clock moves per reading
    QTest::addColumn<int>("ablesungen");
    QTest::newRow("stehende Uhr: die Höchstzahl der Runden") << 1000.0 << 0.0 << PackRunden;
    // A busy machine: 30 ms a round is far from the safety net.
    QTest::newRow("laufende Uhr: ebenso viele Runden") << 1000.0 << 0.03 << PackRunden;
    // Readings 1.5 and 3.0 s after the start: the second is past the
    // safety net, so two rounds are made.
    QTest::newRow("hängende Maschine: das Sicherheitsnetz") << 1000.0 << 1.5 << 3;
    QTest::newRow("über Mitternacht") << 86399.0 << 1.5 << 3;
}

// A term without room makes the packer try again, but not for ever: it
// stops after its rounds, or when a clock reading shows the machine hung far
// beyond any ordinary list, and the rest keep their places.
void TstPacken::keinPlatzEndetNachRunden()
{
    QFETCH(double, start);
    QFETCH(double, schritt);
    QFETCH(int, ablesungen);
    struct Uhrwerk : Uhr
    {
        double start = 0;
        double schritt = 0;
        int ablesungen = 0;
        double SekundenJetzt() override { return std::fmod(start + schritt * ablesungen++, 86400.0); }
    } uhr;
    uhr.start = start;
    uhr.schritt = schritt;
    Zufallsgenerator zufall(5);
    // One free row of eight cells: KATZE and HUN fill it; ZZZZZZ, taken
    // first as the longest, leaves room for neither, so the best round is
    // one that puts it last.
    const Suchwoerter woerter{"KATZE", "HUN", "ZZZZZZ"};
    Gitter feld = leer(8);
    for (int c = 0; c < 8; ++c)
        for (int r = 1; r < 8; ++r)
            feld(c, r) = 'X';
    const auto plaetze = BegriffePacken(feld, Richtungen::leicht, woerter, zufall, uhr);
    QCOMPARE(uhr.ablesungen, ablesungen);
    QVERIFY(!plaetze[2] || (!plaetze[0] && !plaetze[1]));
    // All its rounds give the best a good chance.
    if (schritt == 0.0)
        QVERIFY(plaetze[0] && plaetze[1]);
}

// Answered only "Yes" and "No", the hide command draws and asks exactly as
// the placement of one term after another always has: the same Random calls,
// the same questions, the same grid.
void TstPacken::ohneAlleJaWieBisher()
{
    const Suchwoerter woerter{"HAUS", "", "BAUM", "ZULANGFUERDASFELDXXX", "TISCH", "LAMPE"};
    const QList<int> antworten{DialogJa, DialogNein, DialogJa, DialogAbbruch, DialogJa};

    Raetsel neu;
    neu.Feld.leeren();
    neu.Antwort = DialogNein;
    Mitschrift zufallNeu(11);
    StehendeUhr uhrNeu;
    Ablauf neuAblauf{antworten, {}, {}, 0};
    Versteckumgebung u = umgebung(zufallNeu, uhrNeu, neuAblauf);
    const QList<Verbleib> verbleib = BegriffeVerstecken(neu, woerter, u);

    Raetsel alt;
    alt.Feld.leeren();
    alt.Antwort = DialogNein;
    Mitschrift zufallAlt(11);
    StehendeUhr uhrAlt;
    Ablauf altAblauf{antworten, {}, {}, 0};
    Versteckumgebung v = umgebung(zufallAlt, uhrAlt, altAblauf);
    for (const Suchwort &w : woerter)
        if (!w.isEmpty())
            WortVerstecken(alt, w, v);

    QCOMPARE(zufallNeu.bereiche, zufallAlt.bereiche);
    QCOMPARE(neuAblauf.fragen, altAblauf.fragen);
    QCOMPARE(neuAblauf.aufgenommen, altAblauf.aufgenommen);
    QCOMPARE(neuAblauf.anzeigen, altAblauf.anzeigen);
    QCOMPARE(neu.Feld, alt.Feld);
    QCOMPARE(neuAblauf.fragen.size(), 5);
    QCOMPARE(verbleib, (QList<Verbleib>{Verbleib::versteckt, Verbleib::leer, Verbleib::versteckt,
                                        Verbleib::zuLang, Verbleib::versteckt, Verbleib::versteckt}));
}

// After "Yes to all" nothing more is asked; the terms placed so far keep
// their cells, and the rest, 60 nouns in all, are packed around them.
void TstPacken::alleJaPacktDenRest()
{
    const Suchwoerter woerter = liste("nomen60.txt");
    Raetsel r;
    r.Feld.leeren();
    r.Antwort = DialogNein;
    Mitschrift zufall(21);
    StehendeUhr uhr;
    Ablauf ablauf{{DialogJa, DialogAlleJa}, {}, {}, 0};
    Versteckumgebung u = umgebung(zufall, uhr, ablauf);
    const QList<Verbleib> verbleib = BegriffeVerstecken(r, woerter, u);

    // The first two drawn and asked about as one after another.
    Raetsel zwei;
    zwei.Feld.leeren();
    zwei.Antwort = DialogNein;
    Mitschrift zufallZwei(21);
    Ablauf ablaufZwei{{DialogJa, DialogAlleJa}, {}, {}, 0};
    Versteckumgebung v = umgebung(zufallZwei, uhr, ablaufZwei);
    WortVerstecken(zwei, woerter[0], v);
    WortVerstecken(zwei, woerter[1], v);
    QCOMPARE(zufall.bereiche.mid(0, zufallZwei.bereiche.size()), zufallZwei.bereiche);
    QCOMPARE(ablauf.fragen, (Suchwoerter{woerter[0], woerter[1]}));
    for (int i = 0; i < FeldZellen; ++i)
        if (zwei.Feld.zellen[size_t(i)] != LeereZelle)
            QCOMPARE(r.Feld.zellen[size_t(i)], zwei.Feld.zellen[size_t(i)]);

    QCOMPARE(verbleib, QList<Verbleib>(60, Verbleib::versteckt));
    // Taken in list order, the rest shown once.
    QCOMPARE(ablauf.aufgenommen, woerter);
    QCOMPARE(ablauf.anzeigen, ablaufZwei.anzeigen + 1);
    for (const Suchwort &w : woerter)
        QVERIFY2(!VorkommenFinden(r.Feld, w).isEmpty(), qPrintable(w));
}

// A term the draws gave up before "Yes to all" (20 letters never fit a draw
// on 20 × 20) is packed with the rest.
void TstPacken::frueherAufgegebeneWerdenGepackt()
{
    const QByteArray zwanzig = "ABCDEFGHIJKLMNOPQRST";
    const Suchwoerter woerter{zwanzig, "HAUS", zwanzig + "U", "MAUS"};
    Raetsel r;
    r.Feld.leeren();
    r.Antwort = DialogNein;
    Zufallsgenerator zufall(8);
    StehendeUhr uhr;
    Ablauf ablauf{{DialogAlleJa}, {}, {}, 0};
    Versteckumgebung u = umgebung(zufall, uhr, ablauf);
    const QList<Verbleib> verbleib = BegriffeVerstecken(r, woerter, u);
    QCOMPARE(ablauf.fragen, Suchwoerter{"HAUS"});
    QCOMPARE(verbleib,
             (QList<Verbleib>{Verbleib::versteckt, Verbleib::versteckt, Verbleib::zuLang, Verbleib::versteckt}));
    QCOMPARE(ablauf.aufgenommen, (Suchwoerter{"HAUS", zwanzig, "MAUS"}));
    QVERIFY(!VorkommenFinden(r.Feld, zwanzig).isEmpty());
}

void TstPacken::verbleib_data()
{
    QTest::addColumn<int>("antwort");
    QTest::addColumn<Richtungen>("richtungen");
    QTest::newRow("Ja, leicht") << int(DialogJa) << Richtungen::leicht;
    QTest::newRow("Alle Ja, leicht") << int(DialogAlleJa) << Richtungen::leicht;
    QTest::newRow("Ja, schwer") << int(DialogJa) << Richtungen::schwer;
    QTest::newRow("Alle Ja, schwer") << int(DialogAlleJa) << Richtungen::schwer;
}

// On 8 × 8: a term of 13 letters is too long, one of 8 fits, a second one of
// 8 that shares no letter finds no room once the grid is nearly full, and an
// empty hidden form is nothing to hide; drawn or packed alike.
void TstPacken::verbleib()
{
    QFETCH(int, antwort);
    QFETCH(Richtungen, richtungen);
    Raetsel r;
    r.Feld = leer(8);
    for (int c = 0; c < 8; ++c)
        for (int z = 1; z < 8; ++z)
            r.Feld(c, z) = 'X';
    r.richtungen = richtungen;
    r.Antwort = DialogNein;
    Zufallsgenerator zufall(4);
    StehendeUhr uhr;
    Ablauf ablauf{{antwort}, {}, {}, 0};
    Versteckumgebung u = umgebung(zufall, uhr, ablauf);
    const QList<Verbleib> verbleib =
        BegriffeVerstecken(r, {"SCHMETTERLING", "SCHULHOF", "", "KLASSENZ"}, u);
    QCOMPARE(verbleib, (QList<Verbleib>{Verbleib::zuLang, Verbleib::versteckt, Verbleib::leer, Verbleib::keinPlatz}));
    QCOMPARE(ablauf.aufgenommen, Suchwoerter{"SCHULHOF"});
}

// RaetselBauen makes the very puzzle that the hide command makes when its
// first question is answered "Yes to all": the same grid, the same terms.
void TstPacken::raetselBauenWieAlleJaBeiDerErstenFrage()
{
    const Suchwoerter woerter = liste("gemuese20.txt");
    for (quint32 saat : {1u, 2u, 3u}) {
        Zufallsgenerator zufall(saat);
        StehendeUhr uhr;
        const GebautesRaetsel gebaut = RaetselBauen(12, Richtungen::schwer, woerter, zufall, uhr);

        Raetsel r;
        r.Feld = leer(12);
        r.Antwort = DialogNein;
        Zufallsgenerator zufall2(saat);
        Ablauf ablauf{{DialogAlleJa}, {}, {}, 0};
        Versteckumgebung u = umgebung(zufall2, uhr, ablauf);
        BegriffeVerstecken(r, woerter, u);
        QCOMPARE(ablauf.fragen.size(), 1);
        FeldAuffuellen(r.Feld, zufall2, ablauf.aufgenommen);
        QCOMPARE(gebaut.feld, r.Feld);
        Suchwoerter inListenfolge;
        for (const Suchwort &w : woerter)
            if (ablauf.aufgenommen.contains(w))
                inListenfolge.append(w);
        QCOMPARE(gebaut.versteckt, inListenfolge);
        QCOMPARE(gebaut.versteckt.size(), 19);
    }
}

void TstPacken::verteilt_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("seite");
    QTest::addColumn<Richtungen>("richtungen");
    QTest::addColumn<double>("leereBloeckeHoechstens");
    QTest::newRow("15 Tiere, 20 x 20, schwer") << "tiere15.txt" << 20 << Richtungen::schwer << 0.5;
    QTest::newRow("8 Tiere, 8 x 8, leicht") << "tiere8.txt" << 8 << Richtungen::leicht << 2.0;
    QTest::newRow("30 Obst, 15 x 15, mittel") << "obst30.txt" << 15 << Richtungen::mittel << 0.5;
}

// A list that leaves room is spread over the whole grid: on average hardly a
// block of the 4 x 4 split, and no row or column, stays without a term
// letter; every term still gets in.
void TstPacken::verteilt()
{
    QFETCH(QString, datei);
    QFETCH(int, seite);
    QFETCH(Richtungen, richtungen);
    QFETCH(double, leereBloeckeHoechstens);
    const Suchwoerter woerter = liste(qPrintable(datei));
    constexpr int Laeufe = 30;
    int leereBloecke = 0;
    int leereLinien = 0;
    for (quint32 saat = 1; saat <= Laeufe; ++saat) {
        Zufallsgenerator zufall(saat);
        StehendeUhr uhr;
        const auto plaetze = BegriffePacken(leer(seite), richtungen, woerter, zufall, uhr);
        QCOMPARE(anzahl(plaetze), int(woerter.size()));
        Gitter feld = leer(seite);
        QVERIFY(einschreibenGeprueft(feld, woerter, plaetze, richtungen).isEmpty());
        QSet<int> bloecke;
        QSet<int> spalten;
        QSet<int> zeilen;
        for (int c = 0; c < seite; ++c)
            for (int r = 0; r < seite; ++r)
                if (feld(c, r) != LeereZelle) {
                    bloecke.insert(c * 4 / seite * 4 + r * 4 / seite);
                    spalten.insert(c);
                    zeilen.insert(r);
                }
        leereBloecke += 16 - int(bloecke.size());
        leereLinien += 2 * seite - int(spalten.size() + zeilen.size());
    }
    QVERIFY2(double(leereBloecke) / Laeufe <= leereBloeckeHoechstens, qPrintable(QString::number(leereBloecke)));
    QVERIFY2(double(leereLinien) / Laeufe <= 1.0, qPrintable(QString::number(leereLinien)));
}

void TstPacken::jederBegriffEinmal_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("seite");
    QTest::addColumn<Richtungen>("richtungen");
    QTest::newRow("60 Nomen, 20 x 20, schwer") << "nomen60.txt" << 20 << Richtungen::schwer;
    QTest::newRow("60 Nomen, 12 x 12, schwer (übervoll)") << "nomen60.txt" << 12 << Richtungen::schwer;
    QTest::newRow("20 Gemüse, 12 x 12, schwer") << "gemuese20.txt" << 12 << Richtungen::schwer;
    QTest::newRow("30 Obst, 15 x 15, mittel") << "obst30.txt" << 15 << Richtungen::mittel;
    QTest::newRow("8 Tiere, 8 x 8, leicht") << "tiere8.txt" << 8 << Richtungen::leicht;
}

// Whole puzzles, packed and filled: every hidden term stands exactly once in
// the eight directions, a place inside a longer hidden term aside.
void TstPacken::jederBegriffEinmal()
{
    QFETCH(QString, datei);
    QFETCH(int, seite);
    QFETCH(Richtungen, richtungen);
    const Suchwoerter woerter = liste(qPrintable(datei));
    for (quint32 saat = 1; saat <= 20; ++saat) {
        Zufallsgenerator zufall(saat);
        StehendeUhr uhr;
        const GebautesRaetsel r = RaetselBauen(seite, richtungen, woerter, zufall, uhr);
        QVERIFY(!r.versteckt.isEmpty());
        for (const Suchwort &w : r.versteckt)
            QVERIFY2(FreieVorkommen(r.feld, w, r.versteckt) == 1,
                     qPrintable(QStringLiteral("Saat %1: %2").arg(saat).arg(w)));
    }
}

void TstPacken::keinZweitesVorkommen_data()
{
    QTest::addColumn<QList<QByteArray>>("zeilen"); // the grid's first rows; the rest is X
    QTest::addColumn<QList<QByteArray>>("imFeld");
    QTest::addColumn<QByteArray>("wort");
    QTest::addColumn<bool>("platziert");
    // SS shares the S of HAUS going right or going down; down it would
    // complete HAUS in row 1 as well, so it always goes right.
    QTest::newRow("würde HAUS ein zweites Mal bilden")
        << QList<QByteArray>{"HAUS....", "HAU.XXXX"} << QList<QByteArray>{"HAUS"} << QByteArray("SS") << true;
    // Two other terms spell HAUS already: hidden again, it would stand twice.
    QTest::newRow("steht schon im Feld") << QList<QByteArray>{"HAUS...."} << QList<QByteArray>{"HA", "US"}
                                         << QByteArray("HAUS") << false;
    // HAUS stands twice already, across and down through one A: the second
    // time it is marked is already in the grid.
    QTest::newRow("steht schon zweimal, über Kreuz")
        << QList<QByteArray>{".H......", "HAUS....", ".U......", ".S......"} << QList<QByteArray>{"HAUS"}
        << QByteArray("HAUS") << false;
    // Inside a longer term it does not count.
    QTest::newRow("steht in einem längeren")
        << QList<QByteArray>{"HAUSBOOT", "........"} << QList<QByteArray>{"HAUSBOOT"} << QByteArray("HAUS") << true;
    // Marked twice, a term may stand twice.
    QTest::newRow("zweimal in der Liste")
        << QList<QByteArray>{"HAUS....", "........"} << QList<QByteArray>{"HAUS"} << QByteArray("HAUS") << true;
}

// No place the packer chooses makes a hidden term stand a second time.
void TstPacken::keinZweitesVorkommen()
{
    QFETCH(QList<QByteArray>, zeilen);
    QFETCH(QList<QByteArray>, imFeld);
    QFETCH(QByteArray, wort);
    QFETCH(bool, platziert);
    Gitter feld = leer(8);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            feld(c, r) = r < zeilen.size() ? zeichenAusCp1252(zeilen[r][c]) : Zeichen(u'X');
    for (quint32 saat = 1; saat <= 20; ++saat) {
        Zufallsgenerator zufall(saat);
        StehendeUhr uhr;
        const auto plaetze = BegriffePacken(feld, Richtungen::leicht, {text(wort)}, zufall, uhr, texte(imFeld));
        QCOMPARE(plaetze[0].has_value(), platziert);
        if (!platziert)
            continue;
        Gitter danach = feld;
        QVERIFY(einschreibenGeprueft(danach, {text(wort)}, plaetze, Richtungen::leicht).isEmpty());
        const Suchwoerter alle = texte(imFeld + QList<QByteArray>{wort});
        for (const Suchwort &w : alle)
            QCOMPARE(FreieVorkommen(danach, w, alle), int(alle.count(w)));
    }
}

// The packer counts its work, not the time: with the clock standing still
// and with a clock that races 20 ms a reading, as on a busy machine, the same
// seed gives the same puzzle, byte for byte, on a list too long for the grid
// (so the packer works as long as it may).
void TstPacken::gleicheSaatGleichesRaetsel()
{
    struct Rennuhr : Uhr
    {
        double jetzt = 3600.0;
        int ablesungen = 0;
        double SekundenJetzt() override
        {
            ++ablesungen;
            return jetzt += 0.02;
        }
    };
    const Suchwoerter woerter = liste("nomen60.txt");
    for (quint32 saat : {7u, 8u}) {
        Zufallsgenerator zufallStill(saat);
        StehendeUhr still;
        const GebautesRaetsel a = RaetselBauen(12, Richtungen::schwer, woerter, zufallStill, still);
        Zufallsgenerator zufallRennt(saat);
        Rennuhr rennt;
        const GebautesRaetsel b = RaetselBauen(12, Richtungen::schwer, woerter, zufallRennt, rennt);
        // As many rounds either way, and many of them.
        QCOMPARE(rennt.ablesungen, still.ablesungen);
        QVERIFY(still.ablesungen > 10);
        QCOMPARE(gitterText(b.feld), gitterText(a.feld));
        QCOMPARE(b.versteckt, a.versteckt);
        QVERIFY(a.versteckt.size() < woerter.size());
    }
}

void TstPacken::ueberfuellt_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("seite");
    QTest::addColumn<Richtungen>("richtungen");
    QTest::newRow("60 Nomen, 12 x 12, schwer") << "nomen60.txt" << 12 << Richtungen::schwer;
    QTest::newRow("30 Obst, 9 x 9, mittel") << "obst30.txt" << 9 << Richtungen::mittel;
    QTest::newRow("60 Nomen, 14 x 14, schwer") << "nomen60.txt" << 14 << Richtungen::schwer;
}

// A list with more letters than cells: the search after the rounds places
// at least as many terms as the rounds alone in every hide, and more over
// all of them; at least 30 % of what it places runs diagonally; every place
// is sound and no term stands twice.
void TstPacken::ueberfuellt()
{
    QFETCH(QString, datei);
    QFETCH(int, seite);
    QFETCH(Richtungen, richtungen);
    const Suchwoerter woerter = liste(qPrintable(datei));
    int mitSuche = 0;
    int ohneSuche = 0;
    int schraege = 0;
    for (quint32 saat = 1; saat <= 8; ++saat) {
        StehendeUhr uhr;
        Zufallsgenerator zufall(saat);
        const auto plaetze = BegriffePacken(leer(seite), richtungen, woerter, zufall, uhr);
        Zufallsgenerator zufallOhne(saat);
        const auto nurRunden = BegriffePacken(leer(seite), richtungen, woerter, zufallOhne, uhr, {}, {},
                                              Packaufwand{PackRunden, PackArbeit, 0});
        QVERIFY2(anzahl(plaetze) >= anzahl(nurRunden), qPrintable(QString::number(saat)));
        QVERIFY(anzahl(plaetze) < woerter.size());
        mitSuche += anzahl(plaetze);
        ohneSuche += anzahl(nurRunden);
        Gitter feld = leer(seite);
        const QString fehler = einschreibenGeprueft(feld, woerter, plaetze, richtungen);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        Suchwoerter platziert;
        for (qsizetype i = 0; i < woerter.size(); ++i)
            if (plaetze[i]) {
                platziert.append(woerter[i]);
                schraege += plaetze[i]->richtung % 2 == 1;
            }
        for (const Suchwort &w : platziert)
            QVERIFY2(FreieVorkommen(feld, w, platziert) == platziert.count(w), qPrintable(w));
    }
    QVERIFY2(mitSuche > ohneSuche, qPrintable(QStringLiteral("%1 gegen %2").arg(mitSuche).arg(ohneSuche)));
    QVERIFY2(schraege * 100 >= 30 * mitSuche, qPrintable(QStringLiteral("%1 von %2").arg(schraege).arg(mitSuche)));
}

// An over-full list around terms that already stand, as after some "Ja"
// answers: the search lets only its own terms make way, so every letter
// already in the grid stays where it was, and no term stands twice.
void TstPacken::ueberfuelltUmVorhandene()
{
    const Suchwoerter imFeld{"SCHULHOF", "PAUSE"};
    Gitter feld = leer(12);
    Einschreiben(feld, Platz{4, false, 2, 0, imFeld[0]});
    Einschreiben(feld, Platz{2, false, 11, 3, imFeld[1]});
    const Suchwoerter woerter = liste("nomen60.txt");
    int platziertGesamt = 0;
    for (quint32 saat = 1; saat <= 6; ++saat) {
        StehendeUhr uhr;
        Zufallsgenerator zufall(saat);
        const auto plaetze = BegriffePacken(feld, Richtungen::schwer, woerter, zufall, uhr, imFeld);
        Gitter danach = feld;
        const QString fehler = einschreibenGeprueft(danach, woerter, plaetze, Richtungen::schwer);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        for (int c = 0; c < 12; ++c)
            for (int r = 0; r < 12; ++r)
                if (feld(c, r) != LeereZelle)
                    QCOMPARE(danach(c, r), feld(c, r));
        Suchwoerter alle = imFeld;
        for (qsizetype i = 0; i < woerter.size(); ++i)
            if (plaetze[i])
                alle.append(woerter[i]);
        for (const Suchwort &w : alle)
            QVERIFY2(FreieVorkommen(danach, w, alle) == alle.count(w), qPrintable(w));
        QVERIFY(anzahl(plaetze) < woerter.size());
        platziertGesamt += anzahl(plaetze);
    }
    QVERIFY(platziertGesamt > 6 * 20);
}

QTEST_GUILESS_MAIN(TstPacken)
#include "tst_packen.moc"
