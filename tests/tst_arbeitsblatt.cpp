// The worksheet and its key as draw commands in 0.1 mm: where the heading,
// the grid, the terms and the rings stand, and when the terms go on.
#include "Arbeitsblatt.h"
#include "Cp1252.h"
#include "Loesen.h"

#include <QHash>
#include <QRegularExpression>
#include <QLine>
#include <QSet>
#include <QTest>

Q_DECLARE_METATYPE(Blattwahl::Liste)

namespace {

// A4 with the margins of a PDF (10 pt), in 0.1 mm.
Blattformat a4()
{
    Blattformat f;
    f.druckbereich = QRect(35, 35, 2100 - 70, 2970 - 70);
    return f;
}

Gitter xGitter()
{
    Gitter g;
    g.zellen.fill('X');
    return g;
}

Suchwoerter begriffe(int anzahl, int laenge)
{
    Suchwoerter liste;
    for (int i = 0; i < anzahl; ++i)
        liste.append((QString::number(i) + QString(laenge, u'W')).left(laenge));
    return liste;
}

// Terms written as Windows-1252 bytes, as the text the program holds them in.
Suchwoerter woerter(const QList<QByteArray> &bytes)
{
    Suchwoerter w;
    for (const QByteArray &b : bytes)
        w.append(ausCp1252(b));
    return w;
}

bool mittig(const Malbefehl &b) { return b.ausrichtung == Malbefehl::Ausrichtung::Mitte; }
bool rechtsbuendig(const Malbefehl &b) { return b.ausrichtung == Malbefehl::Ausrichtung::Rechts; }

QList<Malbefehl> texte(const Malseite &seite)
{
    QList<Malbefehl> t;
    for (const Malbefehl &b : seite)
        if (b.art == Malbefehl::Art::Text)
            t.append(b);
    return t;
}

// The grid letters of a page: the texts set in square boxes.
QList<Malbefehl> buchstaben(const Malseite &seite)
{
    QList<Malbefehl> t;
    for (const Malbefehl &b : texte(seite))
        if (b.breite == b.hoehe && mittig(b))
            t.append(b);
    return t;
}

QStringList begriffsTexte(const QList<Malseite> &seiten, int von, int bis)
{
    QStringList t;
    for (int s = von; s < bis; ++s)
        for (const Malbefehl &b : texte(seiten.at(s)))
            if (!mittig(b) && b.text != QStringLiteral("Suchbegriffe:"))
                t.append(b.text);
    return t;
}

QStringList erwartet(const Suchwoerter &liste) { return liste; }

// Everything drawn lies within the printable area.
bool imDruckbereich(const Malseite &seite, const Blattformat &f, QString *was)
{
    const QRect bereich(0, 0, f.druckbereich.width(), f.druckbereich.height());
    for (const Malbefehl &b : seite) {
        QRect r(b.x, b.y, b.breite, b.hoehe);
        if (b.art == Malbefehl::Art::Ring)
            r = QRect(QPoint(std::min(b.x, b.x2) - b.radius, std::min(b.y, b.y2) - b.radius),
                      QPoint(std::max(b.x, b.x2) + b.radius, std::max(b.y, b.y2) + b.radius));
        if (!bereich.contains(r)) {
            *was = b.text;
            return false;
        }
    }
    return true;
}

// The terms of a page: the texts of the list, without its heading line.
QList<Malbefehl> listenTexte(const Malseite &seite)
{
    QList<Malbefehl> t;
    for (const Malbefehl &b : texte(seite))
        if (!mittig(b) && !rechtsbuendig(b) && b.text != QStringLiteral("Suchbegriffe:"))
            t.append(b);
    return t;
}

// A puzzle whose grid is all `buchstabe` and whose terms all begin with it.
GebautesRaetsel raetsel(char buchstabe, int anzahl, int laenge)
{
    GebautesRaetsel r;
    r.feld.zellen.fill(buchstabe);
    for (int i = 0; i < anzahl; ++i)
        r.versteckt.append(QChar::fromLatin1(buchstabe) + (QString::number(i) + QString(laenge, u'W')).left(laenge - 1));
    return r;
}

// A puzzle with a Lösungswort in its first leftover cells, as a hide makes it.
GebautesRaetsel mitLoesungswort(Gitter feld, const Suchwoerter &begriffe, const QString &text)
{
    const Loesungswort lw = LoesungswortAusText(text);
    const QList<Zelle> uebrige = UebrigeZellen(feld, begriffe);
    for (int i = 0; i < lw.laenge(); ++i)
        feld(uebrige[i].spalte, uebrige[i].zeile) = lw.buchstaben()[i];
    return {feld, begriffe, lw};
}

// The boxes of the Lösungswort: the outlines as large as a letter's box.
QList<Malbefehl> kaestchen(const Malseite &seite)
{
    QList<Malbefehl> k;
    for (const Malbefehl &b : seite)
        if (b.art == Malbefehl::Art::Rahmen && b.breite == Blatt::LoesungsKasten && b.hoehe == b.breite)
            k.append(b);
    return k;
}

} // namespace

class TstArbeitsblatt : public QObject
{
    Q_OBJECT
private slots:
    void seiteA4();
    void seitenzahl_data();
    void seitenzahl();
    void anderesPapier_data();
    void anderesPapier();
    void ohneNameUndLoesung();
    void spaltenNachBreite();
    void loesungsseite();
    void ringe_data();
    void ringe();
    void kleineGitter_data();
    void kleineGitter();
    void ueberschriftJenseitsVonWindows1252();
    void begriffBreite_data();
    void begriffBreite();
    void vorschlag_data();
    void vorschlag();
    void klassensatz_data();
    void klassensatz();
    void klassensatzNummer();
    void kleinbuchstaben_data();
    void kleinbuchstaben();
    void listeWaechst_data();
    void listeWaechst();
    void gitterBild_data();
    void gitterBild();
    void loesungswort_data();
    void loesungswort();
    void loesungswortImKlassensatz();
    void anleitung_data();
    void anleitung();
    void anleitungAufDemBlatt();
    void anleitungJeBlattDesSatzes();
    void klasse_data();
    void klasse();
    void buchstabengroesse_data();
    void buchstabengroesse();
    void schriftUeberall_data();
    void schriftUeberall();
    void farbigeListe();
    void listentext_data();
    void listentext();
    void hinweiseUndSchluessel();
    void nurDieAnzahl();
    void wieGeschriebenAus();
};

// Heading, name line, a grid 180 mm wide centred on the sheet with a frame,
// "Suchbegriffe:" under it and every term after a tick box; then the key.
void TstArbeitsblatt::seiteA4()
{
    const Blattformat f = a4();
    const Suchwoerter liste = begriffe(15, 8);
    const QList<Malseite> seiten = ArbeitsblattSeiten(xGitter(), liste, {QStringLiteral("Obst"), true, true}, f);
    QCOMPARE(seiten.size(), 2);
    const Malseite &seite = seiten.at(0);

    const Malbefehl &kopf = seite.at(0);
    QCOMPARE(kopf.text, QStringLiteral("Obst"));
    QVERIFY(kopf.fett && mittig(kopf));
    QVERIFY(kopf.groesse >= 180 && kopf.groesse <= 220);
    QCOMPARE(kopf.x + kopf.breite / 2, 1050 - 35);
    QCOMPARE(kopf.y, 120 - 35);
    const Malbefehl &name = seite.at(1);
    QCOMPARE(name.text, QStringLiteral("Name: ________________   Datum: ____________"));
    QVERIFY(name.groesse >= 110 && name.groesse <= 120);
    QVERIFY(mittig(name) && !name.fett);
    QVERIFY(name.y >= kopf.y + kopf.hoehe);

    const QList<Malbefehl> gitter = buchstaben(seite);
    QCOMPARE(gitter.size(), 400);
    QSet<QPoint> zellen;
    for (const Malbefehl &b : gitter) {
        QCOMPARE(b.text, QStringLiteral("X"));
        QCOMPARE(b.breite, 90);
        QVERIFY(!b.fett);
        QCOMPARE(b.farbe, Farbe::Schwarz);
        // A capital at least 45 % of the cell high.
        QVERIFY(b.groesse / 10.0 * 254 / 72 * Blatt::Versalhoehe >= 0.45 * b.breite);
        QVERIFY(b.y >= name.y + name.hoehe);
        zellen.insert(QPoint(b.x, b.y));
    }
    QCOMPARE(zellen.size(), 400);
    const int links = gitter.first().x;
    QCOMPARE(links + 900, 1050 - 35); // centred on the sheet, 180 mm wide

    int rahmen = 0;
    for (const Malbefehl &b : seite)
        if (b.art == Malbefehl::Art::Rahmen && b.breite == 1800) {
            ++rahmen;
            QCOMPARE(QRect(b.x, b.y, b.breite, b.hoehe), QRect(links, gitter.first().y, 1800, 1800));
        }
    QCOMPARE(rahmen, 1);

    // The list under the grid, each term with a tick box left of it.
    const QList<Malbefehl> alle = texte(seite);
    const auto kopfzeile = std::find_if(alle.begin(), alle.end(),
                                        [](const Malbefehl &b) { return b.text == QStringLiteral("Suchbegriffe:"); });
    QVERIFY(kopfzeile != alle.end());
    QVERIFY(kopfzeile->y >= gitter.first().y + 1800);
    QCOMPARE(begriffsTexte(seiten, 0, 1), erwartet(liste));
    for (const Malbefehl &b : alle) {
        if (mittig(b) || b.text == QStringLiteral("Suchbegriffe:"))
            continue;
        QVERIFY(b.groesse >= 120);
        QVERIFY(b.y > kopfzeile->y);
        QVERIFY(b.x + b.breite <= links + 1800);
        const bool kaestchen = std::any_of(seite.begin(), seite.end(), [&](const Malbefehl &k) {
            return k.art == Malbefehl::Art::Rahmen && k.breite == k.hoehe && k.x + k.breite < b.x
                && b.x - (k.x + k.breite) < 30 && k.y > b.y && k.y + k.hoehe < b.y + b.hoehe;
        });
        QVERIFY2(kaestchen, qPrintable(b.text));
    }
    QString was;
    QVERIFY2(imDruckbereich(seite, f, &was), qPrintable(was));
    QVERIFY(seiten.at(1).at(0).text.startsWith(QStringLiteral("Lösung")));
}

// Up to 30 terms of 15 letters, even the widest ones, fit under a grid of
// 8 mm cells; more terms shrink the cells down to 6 mm, then the list goes
// on. No term is lost, and nothing leaves the printable area.
void TstArbeitsblatt::seitenzahl_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("laenge");
    QTest::addColumn<int>("seitenJeBlatt");
    QTest::addColumn<int>("kleinsteZelle");
    QTest::addColumn<int>("groessteZelle");
    QTest::newRow("1 Begriff") << 1 << 4 << 1 << 90 << 90;
    QTest::newRow("30 mal 15 W") << 30 << 15 << 1 << 80 << 90;
    QTest::newRow("60 Begriffe") << 60 << 6 << 1 << 60 << 90;
    QTest::newRow("60 mal 15 W") << 60 << 15 << 2 << 60 << 60;
    QTest::newRow("400 Begriffe") << 400 << 12 << 5 << 60 << 60;
}

void TstArbeitsblatt::seitenzahl()
{
    QFETCH(int, anzahl);
    QFETCH(int, laenge);
    QFETCH(int, seitenJeBlatt);
    QFETCH(int, kleinsteZelle);
    QFETCH(int, groessteZelle);
    const Blattformat f = a4();
    const Suchwoerter liste = begriffe(anzahl, laenge);
    const QList<Malseite> seiten = ArbeitsblattSeiten(xGitter(), liste, {QStringLiteral("T"), true, true}, f);
    QCOMPARE(seiten.size(), 2 * seitenJeBlatt);
    const int zelle = buchstaben(seiten.at(0)).first().breite;
    QVERIFY2(zelle >= kleinsteZelle && zelle <= groessteZelle, qPrintable(QString::number(zelle)));
    QCOMPARE(buchstaben(seiten.at(seitenJeBlatt)).first().breite, zelle);
    QCOMPARE(begriffsTexte(seiten, 0, seitenJeBlatt), erwartet(liste));
    QCOMPARE(begriffsTexte(seiten, seitenJeBlatt, 2 * seitenJeBlatt), erwartet(liste));
    for (const Malseite &seite : seiten) {
        QString was;
        QVERIFY2(imDruckbereich(seite, f, &was), qPrintable(was));
    }
}

// On other paper the grid is as wide as fits 15 mm from the edges, and
// within the printable area, centred on the sheet.
void TstArbeitsblatt::anderesPapier_data()
{
    QTest::addColumn<QSize>("papier");
    QTest::addColumn<QRect>("bereich");
    QTest::addColumn<int>("zelle");
    QTest::newRow("Letter") << QSize(2159, 2794) << QRect(64, 64, 2159 - 128, 2794 - 128) << 90;
    QTest::newRow("A5") << QSize(1480, 2100) << QRect(50, 50, 1380, 2000) << 59;
    QTest::newRow("breiter Druckerrand") << QSize(2100, 2970) << QRect(250, 50, 1800, 2870) << 80;
}

void TstArbeitsblatt::anderesPapier()
{
    QFETCH(QSize, papier);
    QFETCH(QRect, bereich);
    QFETCH(int, zelle);
    Blattformat f;
    f.papierBreite = papier.width();
    f.papierHoehe = papier.height();
    f.druckbereich = bereich;
    const Suchwoerter liste = begriffe(10, 6);
    const QList<Malseite> seiten = ArbeitsblattSeiten(xGitter(), liste, {QStringLiteral("T"), true, false}, f);
    QCOMPARE(seiten.size(), 1);
    const QList<Malbefehl> gitter = buchstaben(seiten.at(0));
    QCOMPARE(gitter.first().breite, zelle);
    QVERIFY(qAbs(gitter.first().x + 10 * zelle - (papier.width() / 2 - bereich.left())) <= 1);
    QString was;
    QVERIFY2(imDruckbereich(seiten.at(0), f, &was), qPrintable(was));
    QCOMPARE(begriffsTexte(seiten, 0, 1), erwartet(liste));
}

void TstArbeitsblatt::ohneNameUndLoesung()
{
    const QList<Malseite> seiten =
        ArbeitsblattSeiten(xGitter(), {"HAUS"}, {QStringLiteral("Tiere"), false, false}, a4());
    QCOMPARE(seiten.size(), 1);
    for (const Malbefehl &b : seiten.at(0))
        QVERIFY(!b.text.startsWith(QStringLiteral("Name")));
    // The grid stays where it is with the line, so sheet and key match.
    const QList<Malseite> mit = ArbeitsblattSeiten(xGitter(), {"HAUS"}, {QStringLiteral("Tiere"), true, false}, a4());
    QCOMPARE(buchstaben(seiten.at(0)).first().y, buchstaben(mit.at(0)).first().y);
    QCOMPARE(mit.at(0).size(), seiten.at(0).size() + 1);
}

// As many columns as fit the grid's width, each as wide as its longest term
// needs; filled down each column in list order.
void TstArbeitsblatt::spaltenNachBreite()
{
    Suchwoerter liste;
    for (int i = 0; i < 12; ++i)
        liste.append(QString(i == 5 ? 20 : 4, QChar(u'A' + i)));
    // Room for four lines of terms under the grid, so the list cannot grow
    // into fewer, longer columns.
    Blattformat f = a4();
    f.druckbereich.setBottom(2465);
    const QList<Malseite> seiten = ArbeitsblattSeiten(xGitter(), liste, {QStringLiteral("T"), true, false}, f);
    QCOMPARE(seiten.size(), 1);
    QList<Malbefehl> eintraege;
    for (const Malbefehl &b : texte(seiten.at(0)))
        if (!mittig(b) && b.text != QStringLiteral("Suchbegriffe:"))
            eintraege.append(b);
    QCOMPARE(eintraege.size(), 12);
    QList<int> spalten;
    for (const Malbefehl &b : eintraege)
        if (!spalten.contains(b.x))
            spalten.append(b.x);
    QVERIFY2(spalten.size() >= 3, qPrintable(QString::number(spalten.size())));
    const int zeilen = (12 + int(spalten.size()) - 1) / int(spalten.size());
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(eintraege.at(i).x, spalten.at(i / zeilen));
        QCOMPARE(eintraege.at(i).y, eintraege.at(0).y + (i % zeilen) * (eintraege.at(1).y - eintraege.at(0).y));
    }
    // The column of the long term is wider than the others, and it still
    // has room for it.
    const int lang = 5 / zeilen;
    const int breiteLang = spalten.at(lang + 1) - spalten.at(lang);
    const int breiteKurz = spalten.at(lang == 0 ? 2 : 1) - spalten.at(lang == 0 ? 1 : 0);
    QVERIFY(breiteLang > breiteKurz);
    QVERIFY(eintraege.at(5).breite >= BegriffBreite(liste.at(5), eintraege.at(5).groesse));
}

// The key: "Lösung – " and the heading, no name line, the letters of terms
// bold black, the filler light grey, in the places of the worksheet.
void TstArbeitsblatt::loesungsseite()
{
    Gitter g = xGitter();
    for (int k = 0; k < 4; ++k)
        g(2 + k, 0) = "HAUS"[k];
    const QList<Malseite> seiten =
        ArbeitsblattSeiten(g, {"HAUS"}, {QStringLiteral("Tiere"), true, true}, a4());
    QCOMPARE(seiten.size(), 2);
    const Malseite &loesung = seiten.at(1);
    QCOMPARE(loesung.at(0).text, QStringLiteral("Lösung – Tiere"));
    for (const Malbefehl &b : loesung)
        QVERIFY(!b.text.startsWith(QStringLiteral("Name")));
    const QList<Malbefehl> blatt = buchstaben(seiten.at(0));
    const QList<Malbefehl> schluessel = buchstaben(loesung);
    QCOMPARE(schluessel.size(), 400);
    int fett = 0;
    for (int i = 0; i < 400; ++i) {
        const Malbefehl &b = schluessel.at(i);
        QCOMPARE(QPoint(b.x, b.y), QPoint(blatt.at(i).x, blatt.at(i).y));
        QCOMPARE(b.text, blatt.at(i).text);
        const bool imBegriff = b.text != QStringLiteral("X");
        QCOMPARE(b.fett, imBegriff);
        QCOMPARE(b.farbe, imBegriff ? Farbe::Schwarz : Farbe::Hellgrau);
        fett += b.fett;
    }
    QCOMPARE(fett, 4);
}

// One ring for each place of each term, from the centre of its first cell
// to that of its last; a palindrome and a term listed twice get one.
void TstArbeitsblatt::ringe_data()
{
    QTest::addColumn<QList<QByteArray>>("liste");
    QTest::addColumn<QList<QLine>>("erwartet"); // first and last cell
    QTest::newRow("waagrecht") << QList<QByteArray>{"HAUS"} << QList<QLine>{QLine(2, 0, 5, 0)};
    QTest::newRow("rueckwaerts") << QList<QByteArray>{"SUAH"} << QList<QLine>{QLine(5, 0, 2, 0)};
    QTest::newRow("diagonal rueckwaerts") << QList<QByteArray>{"MUAB"} << QList<QLine>{QLine(13, 13, 10, 10)};
    QTest::newRow("senkrecht, Palindrom, doppelt") << QList<QByteArray>{"OTTO", "OTTO"}
                                                   << QList<QLine>{QLine(7, 4, 7, 7)};
    QTest::newRow("ein Buchstabe") << QList<QByteArray>{"Q"} << QList<QLine>{QLine(19, 19, 19, 19)};
    QTest::newRow("fehlt") << QList<QByteArray>{"FEHLT"} << QList<QLine>{};
}

void TstArbeitsblatt::ringe()
{
    QFETCH(QList<QByteArray>, liste);
    QFETCH(QList<QLine>, erwartet);
    Gitter g = xGitter();
    for (int k = 0; k < 4; ++k) {
        g(2 + k, 0) = "HAUS"[k];
        g(7, 4 + k) = "OTTO"[k];
        g(10 + k, 10 + k) = "BAUM"[k];
    }
    g(19, 19) = 'Q';
    const QList<Malseite> seiten = ArbeitsblattSeiten(g, woerter(liste), {QStringLiteral("T"), true, true}, a4());
    const QList<Malbefehl> gitter = buchstaben(seiten.at(1));
    const int zelle = gitter.first().breite;
    const QPoint ecke(gitter.first().x, gitter.first().y);
    auto mitte = [&](int spalte, int zeile) { return ecke + QPoint(spalte * zelle + zelle / 2, zeile * zelle + zelle / 2); };
    QList<QLine> ringe;
    for (const Malbefehl &b : seiten.at(1))
        if (b.art == Malbefehl::Art::Ring) {
            ringe.append(QLine(b.x, b.y, b.x2, b.y2));
            QVERIFY(b.radius > zelle * 0.36 && b.radius < zelle / 2);
            QVERIFY(b.strich > 0);
        }
    QList<QLine> soll;
    for (const QLine &l : erwartet)
        soll.append(QLine(mitte(l.x1(), l.y1()), mitte(l.x2(), l.y2())));
    QCOMPARE(ringe, soll);
    for (const Malbefehl &b : seiten.at(0))
        QVERIFY(b.art != Malbefehl::Art::Ring);
}

// A smaller grid fills the same 180 mm with larger cells: every cell of it
// once, centred on the sheet, and the key rings a term at its own cells.
void TstArbeitsblatt::kleineGitter_data()
{
    QTest::addColumn<int>("n");
    for (int n : Feldseiten)
        QTest::addRow("%d x %d", n, n) << n;
}

void TstArbeitsblatt::kleineGitter()
{
    QFETCH(int, n);
    Gitter g;
    g.seiteSetzen(n);
    g.zellen.fill('X');
    // BAUM from the bottom-right corner up to the left.
    for (int k = 0; k < 4; ++k)
        g(n - 1 - k, n - 1 - k) = "BAUM"[k];
    const QList<Malseite> seiten = ArbeitsblattSeiten(g, {"MUAB"}, {QStringLiteral("T"), true, true}, a4());
    QCOMPARE(seiten.size(), 2);

    const QList<Malbefehl> gitter = buchstaben(seiten.at(1));
    QCOMPARE(gitter.size(), n * n);
    const int zelle = gitter.first().breite;
    QVERIFY2(n * zelle <= 1800 && n * zelle > 1800 - n, qPrintable(QString::number(zelle)));
    const QPoint ecke(gitter.first().x, gitter.first().y);
    QVERIFY(std::abs(ecke.x() + n * zelle / 2 - (1050 - 35)) <= 10);
    QSet<QPoint> zellen;
    for (const Malbefehl &b : gitter)
        zellen.insert(QPoint(b.x - ecke.x(), b.y - ecke.y()) / zelle);
    QCOMPARE(zellen.size(), n * n);
    for (const QPoint &z : zellen)
        QVERIFY(z.x() >= 0 && z.x() < n && z.y() >= 0 && z.y() < n);

    auto mitte = [&](int spalte, int zeile) { return ecke + QPoint(spalte * zelle + zelle / 2, zeile * zelle + zelle / 2); };
    QList<QLine> ringe;
    for (const Malbefehl &b : seiten.at(1))
        if (b.art == Malbefehl::Art::Ring)
            ringe.append(QLine(b.x, b.y, b.x2, b.y2));
    QCOMPARE(ringe, QList<QLine>{QLine(mitte(n - 4, n - 4), mitte(n - 1, n - 1))});
}

// The heading is the teacher's free text; it stays as typed.
void TstArbeitsblatt::ueberschriftJenseitsVonWindows1252()
{
    const QString text = QStringLiteral("Wisła 😀 – Łódź");
    const QList<Malseite> seiten = ArbeitsblattSeiten(xGitter(), {"HAUS"}, {text, true, true}, a4());
    QCOMPARE(seiten.at(0).at(0).text, text);
    QCOMPARE(seiten.at(1).at(0).text, QStringLiteral("Lösung – ") + text);
}

void TstArbeitsblatt::begriffBreite_data()
{
    QTest::addColumn<QByteArray>("begriff");
    QTest::addColumn<int>("groesse");
    QTest::addColumn<int>("breite");
    // 12 pt is 42.33 in 0.1 mm; a W is 0.944 of it, an @ 1.02.
    QTest::newRow("leer") << QByteArray() << 120 << 0;
    QTest::newRow("W") << QByteArray("W") << 120 << 40;
    QTest::newRow("15 W") << QByteArray(15, 'W') << 120 << 600;
    QTest::newRow("@") << QByteArray("@") << 120 << 44;
    QTest::newRow("Æ") << QByteArray("\xC6") << 240 << 87;
}

void TstArbeitsblatt::begriffBreite()
{
    QFETCH(QByteArray, begriff);
    QFETCH(int, groesse);
    QFETCH(int, breite);
    QCOMPARE(BegriffBreite(ausCp1252(begriff), groesse), breite);
}

void TstArbeitsblatt::vorschlag_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("ueberschrift");
    QTest::newRow("Rätsel") << "/home/l/Obst und Gemüse.wfg" << QStringLiteral("Obst und Gemüse");
    QTest::newRow("Liste") << "/home/l/tiere.txt" << "tiere";
    QTest::newRow("zwei Punkte") << "/a/klasse.5a.wfg" << "klasse.5a";
    QTest::newRow("keine") << QString() << "Wortfang";
}

void TstArbeitsblatt::vorschlag()
{
    QFETCH(QString, datei);
    QFETCH(QString, ueberschrift);
    QCOMPARE(UeberschriftVorschlag(datei), ueberschrift);
}

// The sheets of a class set one after another, each followed by the pages
// its list goes on to, then the keys in the same order. Each page is named
// here by what it is and by the puzzle it belongs to, known from the grid's
// letter and the terms' first letter.
void TstArbeitsblatt::klassensatz_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<bool>("loesung");
    QTest::addColumn<int>("begriffe");
    QTest::addColumn<int>("laenge");
    QTest::addColumn<QStringList>("folge");
    QTest::newRow("einer") << 1 << true << 5 << 6 << QStringList{"Blatt A", "Lösung A"};
    QTest::newRow("drei mit Lösung")
        << 3 << true << 5 << 6 << QStringList{"Blatt A", "Blatt B", "Blatt C", "Lösung A", "Lösung B", "Lösung C"};
    QTest::newRow("drei ohne Lösung") << 3 << false << 5 << 6 << QStringList{"Blatt A", "Blatt B", "Blatt C"};
    QTest::newRow("zwei, Liste auf zwei Seiten")
        << 2 << true << 60 << 15
        << QStringList{"Blatt A", "weiter A", "Blatt B", "weiter B", "Lösung A", "weiter A", "Lösung B", "weiter B"};
}

void TstArbeitsblatt::klassensatz()
{
    QFETCH(int, anzahl);
    QFETCH(bool, loesung);
    QFETCH(int, begriffe);
    QFETCH(int, laenge);
    QFETCH(QStringList, folge);
    QList<GebautesRaetsel> satz;
    for (int k = 0; k < anzahl; ++k)
        satz.append(raetsel(char('A' + k), begriffe, laenge));
    const Blattformat f = a4();
    const QList<Malseite> seiten = KlassensatzSeiten(satz, {QStringLiteral("T"), true, loesung}, f);

    QStringList gefunden;
    QHash<QString, QStringList> listen; // the terms of each sheet and key
    QString teil;                        // the sheet or key a page belongs to
    for (const Malseite &seite : seiten) {
        const QList<Malbefehl> t = texte(seite);
        const QList<Malbefehl> gitter = buchstaben(seite);
        const QList<Malbefehl> liste = listenTexte(seite);
        QVERIFY(!liste.isEmpty());
        const QString raetselName = liste.first().text.left(1);
        QString art;
        if (t.first().text == QStringLiteral("T"))
            art = QStringLiteral("Blatt");
        else if (t.first().text.startsWith(QStringLiteral("Lösung")))
            art = QStringLiteral("Lösung");
        else
            art = QStringLiteral("weiter");
        gefunden.append(art + QLatin1Char(' ') + raetselName);
        if (art != QStringLiteral("weiter")) {
            teil = gefunden.last();
            QCOMPARE(gitter.size(), 400);
            for (const Malbefehl &b : gitter)
                QCOMPARE(b.text, raetselName);
        }
        for (const Malbefehl &b : liste)
            listen[teil].append(b.text);
        QString was;
        QVERIFY2(imDruckbereich(seite, f, &was), qPrintable(was));
    }
    QCOMPARE(gefunden, folge);
    for (const GebautesRaetsel &r : satz) {
        const QString name = QString(r.versteckt.first().at(0));
        QCOMPARE(listen.value("Blatt " + name), erwartet(r.versteckt));
        if (loesung)
            QCOMPARE(listen.value("Lösung " + name), erwartet(r.versteckt));
    }
}

// "Nr. k" stands flush right on the heading's line of each sheet of a set,
// the heading centred clear of it; the key says the number in its heading.
// A single sheet has no number at all.
void TstArbeitsblatt::klassensatzNummer()
{
    const Blattformat f = a4();
    const QString lang(200, QLatin1Char('M'));
    const QList<GebautesRaetsel> satz{raetsel('A', 3, 5), raetsel('B', 3, 5)};
    const QList<Malseite> seiten = KlassensatzSeiten(satz, {lang, true, true}, f);
    QCOMPARE(seiten.size(), 4);
    for (int k = 0; k < 2; ++k) {
        const Malseite &seite = seiten.at(k);
        const Malbefehl &kopf = seite.at(0);
        QCOMPARE(kopf.text, lang);
        const auto nr = std::find_if(seite.begin(), seite.end(), [](const Malbefehl &b) { return rechtsbuendig(b); });
        QVERIFY(nr != seite.end());
        QCOMPARE(nr->text, QStringLiteral("Nr. %1").arg(k + 1));
        QVERIFY(!mittig(*nr) && !nr->fett);
        QCOMPARE(nr->y, kopf.y);
        QCOMPARE(nr->hoehe, kopf.hoehe);
        // Flush with the right edge of the heading's room on the sheet, wide
        // enough for the number, and the heading clear of it.
        const Malbefehl &name = seite.at(2);
        QVERIFY(name.text.startsWith(QStringLiteral("Name:")));
        QCOMPARE(nr->x + nr->breite, name.x + name.breite);
        QVERIFY(nr->breite >= BegriffBreite("Nr. 40", nr->groesse));
        QVERIFY(kopf.x + kopf.breite <= nr->x);
        QCOMPARE(kopf.x + kopf.breite / 2, name.x + name.breite / 2);
    }
    QCOMPARE(seiten.at(2).at(0).text, QStringLiteral("Lösung – ") + lang + QStringLiteral(" – Nr. 1"));
    QCOMPARE(seiten.at(3).at(0).text, QStringLiteral("Lösung – ") + lang + QStringLiteral(" – Nr. 2"));
    for (const Malseite &seite : seiten.mid(2))
        for (const Malbefehl &b : seite)
            QVERIFY(!rechtsbuendig(b));

    // One puzzle: the worksheet as it always was.
    const QList<Malseite> einer = KlassensatzSeiten({satz.first()}, {lang, true, true}, f);
    QCOMPARE(einer, ArbeitsblattSeiten(satz.first().feld, satz.first().versteckt, {lang, true, true}, f));
    for (const Malseite &seite : einer)
        for (const Malbefehl &b : seite)
            QVERIFY2(!rechtsbuendig(b) && !b.text.contains(QStringLiteral("Nr.")), qPrintable(b.text));
}

// In small letters the sheet and the key are the same pages, in the same
// places and sizes, the rings included: only the grid's letters and the
// terms are lower case. Heading, name line and "Suchbegriffe:" stay.
void TstArbeitsblatt::kleinbuchstaben_data()
{
    QTest::addColumn<QByteArray>("begriff");
    QTest::addColumn<QString>("klein");
    QTest::newRow("HAUS") << QByteArray("HAUS") << QStringLiteral("haus");
    QTest::newRow("ÄPFEL") << QByteArray("\xC4PFEL") << QStringLiteral("äpfel");
    QTest::newRow("STRASSE") << QByteArray("STRASSE") << QStringLiteral("strasse");
    QTest::newRow("ŒUVRE") << QByteArray("\x8CUVRE") << QStringLiteral("œuvre");
}

void TstArbeitsblatt::kleinbuchstaben()
{
    QFETCH(QByteArray, begriff);
    QFETCH(QString, klein);
    Gitter g = xGitter();
    for (int k = 0; k < begriff.size(); ++k)
        g(3 + k, 2 + k) = zeichenAusCp1252(begriff[k]);
    const Suchwoerter liste{ausCp1252(begriff), "OTTO"};
    Blattwahl wahl{QStringLiteral("Obst ÄSS"), true, true};
    const QList<Malseite> gross = ArbeitsblattSeiten(g, liste, wahl, a4());
    wahl.kleinbuchstaben = true;
    const QList<Malseite> seiten = ArbeitsblattSeiten(g, liste, wahl, a4());
    QCOMPARE(seiten.size(), gross.size());
    int geaendert = 0;
    for (int s = 0; s < seiten.size(); ++s) {
        QCOMPARE(seiten.at(s).size(), gross.at(s).size());
        for (int i = 0; i < seiten.at(s).size(); ++i) {
            Malbefehl b = seiten.at(s).at(i);
            const Malbefehl &a = gross.at(s).at(i);
            const bool buchstabe = b.art == Malbefehl::Art::Text && mittig(b) && b.breite == b.hoehe;
            const bool begriffText = listenTexte(gross.at(s)).contains(a);
            if (buchstabe || begriffText) {
                QCOMPARE(b.text, a.text.toLower());
                geaendert += b.text != a.text;
                b.text = a.text;
            }
            QCOMPARE(b, a); // all else as in capitals
        }
    }
    // Every letter of the grid and every term, on the sheet and on the key.
    QCOMPARE(geaendert, 2 * (400 + 2));
    QVERIFY(listenTexte(seiten.at(0)).first().text == klein || listenTexte(seiten.at(0)).last().text == klein);
    QCOMPARE(seiten.at(1).at(0).text, QStringLiteral("Lösung – Obst ÄSS"));
}

// The list grows with the room under the grid: up to the grid letters' size
// or 20 pt, with its heading line, tick boxes and lines in proportion, and
// never onto another page. A list that fills its room at 12 pt stays there.
void TstArbeitsblatt::listeWaechst_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("laenge");
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");
    QTest::newRow("8 x 8, sechs Begriffe") << 8 << 6 << 6 << 200 << 200;
    QTest::newRow("10 x 10, zwölf Begriffe") << 10 << 12 << 8 << 200 << 200;
    QTest::newRow("20 x 20, drei Begriffe") << 20 << 3 << 8 << 190 << 195;
    QTest::newRow("20 x 20, 15 Begriffe") << 20 << 15 << 8 << 170 << 195;
    QTest::newRow("30 mal 15 W") << 20 << 30 << 15 << 120 << 120;
    QTest::newRow("60 mal 15 W, zwei Seiten") << 20 << 60 << 15 << 120 << 120;
}

void TstArbeitsblatt::listeWaechst()
{
    QFETCH(int, n);
    QFETCH(int, anzahl);
    QFETCH(int, laenge);
    QFETCH(int, von);
    QFETCH(int, bis);
    Gitter g;
    g.seiteSetzen(n);
    g.zellen.fill('X');
    const Suchwoerter liste = begriffe(anzahl, laenge);
    const Blattformat f = a4();
    const QList<Malseite> seiten = ArbeitsblattSeiten(g, liste, {QStringLiteral("T"), true, false}, f);
    const int buchstabe = buchstaben(seiten.at(0)).first().groesse;

    const QList<Malbefehl> eintraege = listenTexte(seiten.at(0));
    QVERIFY(!eintraege.isEmpty());
    const int groesse = eintraege.first().groesse;
    QVERIFY2(groesse >= von && groesse <= bis, qPrintable(QString::number(groesse)));
    QVERIFY(groesse <= std::min(200, buchstabe));
    QList<int> zeilen;
    for (const Malbefehl &b : texte(seiten.at(0))) {
        if (mittig(b))
            continue;
        // The list's heading line at the size of the terms.
        QCOMPARE(b.groesse, groesse);
        if (b.text != QStringLiteral("Suchbegriffe:") && !zeilen.contains(b.y))
            zeilen.append(b.y);
    }
    // Lines 5.2 mm apart at 12 pt, tick boxes as high as a capital.
    if (zeilen.size() > 1)
        QVERIFY(qAbs(zeilen.at(1) - zeilen.at(0) - 52.0 * groesse / 120) <= 1);
    for (const Malbefehl &b : seiten.at(0))
        if (b.art == Malbefehl::Art::Rahmen && b.breite < 100)
            QVERIFY(qAbs(b.hoehe - 30.0 * groesse / 120) <= 1);
    for (const Malseite &seite : seiten) {
        QString was;
        QVERIFY2(imDruckbereich(seite, f, &was), qPrintable(was));
    }
    QCOMPARE(begriffsTexte(seiten, 0, int(seiten.size())), erwartet(liste));
}

// The picture: the grid in its frame and every term under it, no heading
// and no name line, `BildRand` round about; grid and list in the sizes of
// the sheet when the sheet holds them all.
void TstArbeitsblatt::gitterBild_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<bool>("klein");
    QTest::newRow("20 x 20, 15 Begriffe") << 20 << 15 << false;
    QTest::newRow("8 x 8, klein") << 8 << 6 << true;
    QTest::newRow("400 Begriffe") << 20 << 400 << false;
}

void TstArbeitsblatt::gitterBild()
{
    QFETCH(int, n);
    QFETCH(int, anzahl);
    QFETCH(bool, klein);
    Gitter g;
    g.seiteSetzen(n);
    g.zellen.fill('X');
    const Suchwoerter liste = begriffe(anzahl, 8);
    const Blattbild bild = GitterBild(g, liste, klein);
    const Malseite blatt = ArbeitsblattSeiten(g, liste, {QStringLiteral("T"), true, false}, Blattformat()).first();

    const QList<Malbefehl> gitter = buchstaben(bild.befehle);
    QCOMPARE(gitter.size(), n * n);
    const int zelle = gitter.first().breite;
    QCOMPARE(zelle, buchstaben(blatt).first().breite);
    QCOMPARE(QPoint(gitter.first().x, gitter.first().y), QPoint(Blatt::BildRand, Blatt::BildRand));
    for (const Malbefehl &b : gitter)
        QCOMPARE(b.text, klein ? QStringLiteral("x") : QStringLiteral("X"));
    QCOMPARE(bild.breite, n * zelle + 2 * Blatt::BildRand);
    const bool rahmen = std::any_of(bild.befehle.begin(), bild.befehle.end(), [&](const Malbefehl &b) {
        return b.art == Malbefehl::Art::Rahmen
            && QRect(b.x, b.y, b.breite, b.hoehe) == QRect(Blatt::BildRand, Blatt::BildRand, n * zelle, n * zelle);
    });
    QVERIFY(rahmen);

    const QList<Malbefehl> eintraege = listenTexte(bild.befehle);
    QStringList namen;
    int unten = 0;
    for (const Malbefehl &b : bild.befehle) {
        QVERIFY2(!b.text.startsWith(QStringLiteral("Name")) && b.text != QStringLiteral("T"), qPrintable(b.text));
        QVERIFY(b.x >= 0 && b.y >= 0 && b.x + b.breite <= bild.breite && b.y + b.hoehe <= bild.hoehe);
        unten = std::max(unten, b.y + b.hoehe);
    }
    QCOMPARE(unten + Blatt::BildRand, bild.hoehe);
    for (const Malbefehl &b : eintraege)
        namen.append(b.text);
    QStringList soll = erwartet(liste);
    if (klein)
        for (QString &t : soll)
            t = t.toLower();
    QCOMPARE(namen, soll);
    // The sizes of the sheet where it holds the whole list.
    if (listenTexte(blatt).size() == anzahl)
        QCOMPARE(eintraege.first().groesse, listenTexte(blatt).first().groesse);
}


// Under the terms "Lösungswort:", a box per letter, the words half a box
// apart, and the line that says where the letters are; the key fills the
// boxes and shades the cells the letters stand in, their letters black.
void TstArbeitsblatt::loesungswort_data()
{
    QTest::addColumn<int>("seite");
    QTest::addColumn<Suchwoerter>("begriffe");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hinweis");
    QTest::newRow("mehr Felder frei")
        << 20 << Suchwoerter{"HAUS"} << QStringLiteral("Ab cde")
        << QStringLiteral("Die ersten 5 Buchstaben, die übrig bleiben, ergeben Zeile für Zeile gelesen das Lösungswort.");
    QTest::newRow("genau") << 8 << Suchwoerter{"HAUS", "KLMNOPQR"} << QStringLiteral("zo ot")
                           << QStringLiteral("Die Buchstaben, die übrig bleiben, ergeben Zeile für Zeile gelesen "
                                             "das Lösungswort.");
    QTest::newRow("40 Buchstaben, 150 Begriffe")
        << 20 << begriffe(150, 12) << QStringLiteral("ABCDEFGHIJ KLMNOPQRST ABCDEFGHIJ KLMNOPQRST")
        << QStringLiteral("Die ersten 40 Buchstaben, die übrig bleiben, ergeben Zeile für Zeile gelesen das "
                          "Lösungswort.");
}

void TstArbeitsblatt::loesungswort()
{
    QFETCH(int, seite);
    QFETCH(Suchwoerter, begriffe);
    QFETCH(QString, text);
    QFETCH(QString, hinweis);
    Gitter g = xGitter();
    g.seiteSetzen(seite);
    for (int zeile = 0; zeile < seite; ++zeile)
        for (int spalte = 0; spalte < seite; ++spalte)
            g(spalte, zeile) = zeile == 0 ? (spalte < 4 ? "HAUS"[spalte] : 'X') : seite == 8 ? "KLMNOPQR"[spalte] : 'X';
    const GebautesRaetsel r = mitLoesungswort(g, begriffe, text);
    const Blattformat f = a4();
    const QList<Malseite> seiten = KlassensatzSeiten({r}, {QStringLiteral("T"), true, true}, f);
    const int blattSeiten = int(seiten.size()) / 2;
    const Malseite &blatt = seiten.at(0);
    const Malseite &schluessel = seiten.at(blattSeiten);
    const Suchwort wortBuchstaben = r.loesungswort.buchstaben();

    for (const Malseite *s : {&blatt, &schluessel}) {
        QString was;
        QVERIFY2(imDruckbereich(*s, f, &was), qPrintable(was));
        const QList<Malbefehl> t = texte(*s);
        const auto kopf = std::find_if(t.begin(), t.end(),
                                       [](const Malbefehl &b) { return b.text == QStringLiteral("Lösungswort:"); });
        QVERIFY(kopf != t.end());
        QVERIFY(kopf->fett);
        // Under the last term of the page.
        for (const Malbefehl &b : listenTexte(*s))
            if (b.text != QStringLiteral("Lösungswort:") && b.text != hinweis)
                QVERIFY(b.y + b.hoehe <= kopf->y);
        const QList<Malbefehl> k = kaestchen(*s);
        QCOMPARE(k.size(), wortBuchstaben.size());
        QVERIFY(k.first().y >= kopf->y + kopf->hoehe);
        // Letter after letter, a word's boxes side by side, half a box
        // between the words.
        int i = 0;
        for (const Suchwort &wort : r.loesungswort.woerter) {
            for (int j = 0; j < wort.size(); ++j, ++i) {
                if (i == 0 || k[i].y != k[i - 1].y)
                    continue;
                const int abstand = j == 0 ? Blatt::LoesungsKasten * 3 / 2 : Blatt::LoesungsKasten;
                QCOMPARE(k[i].x - k[i - 1].x, abstand);
            }
        }
        const auto zeile = std::find_if(t.begin(), t.end(), [&](const Malbefehl &b) { return b.text == hinweis; });
        QVERIFY(zeile != t.end());
        QVERIFY(zeile->y >= k.last().y + k.last().hoehe);
    }

    // The sheet's boxes are empty, no cell shaded.
    for (const Malbefehl &b : blatt) {
        QVERIFY(b.art != Malbefehl::Art::Flaeche);
        if (b.art == Malbefehl::Art::Text)
            for (const Malbefehl &k : kaestchen(blatt))
                QVERIFY(QRect(b.x, b.y, b.breite, b.hoehe) != QRect(k.x, k.y, k.breite, k.hoehe));
    }
    // The key's boxes hold the letters in order, and the cells they came
    // from are shaded, in the same order.
    const QList<Malbefehl> k = kaestchen(schluessel);
    QList<Malbefehl> gefuellt, grund;
    for (const Malbefehl &b : schluessel) {
        if (b.art == Malbefehl::Art::Flaeche)
            grund.append(b);
        if (b.art == Malbefehl::Art::Text)
            for (const Malbefehl &kasten : k)
                if (QRect(b.x, b.y, b.breite, b.hoehe) == QRect(kasten.x, kasten.y, kasten.breite, kasten.hoehe))
                    gefuellt.append(b);
    }
    QString inKaestchen;
    for (const Malbefehl &b : gefuellt)
        inKaestchen += b.text;
    QCOMPARE(inKaestchen, wortBuchstaben);
    QCOMPARE(grund.size(), wortBuchstaben.size());
    const QList<Malbefehl> gitter = buchstaben(schluessel).mid(0, seite * seite);
    const QList<Zelle> uebrige = UebrigeZellen(r.feld, r.versteckt);
    for (int i = 0; i < grund.size(); ++i) {
        QCOMPARE(grund[i].farbe, Farbe::Loesungsgrund);
        const Malbefehl &zelle = gitter.at(uebrige[i].zeile * seite + uebrige[i].spalte);
        QCOMPARE(QRect(grund[i].x, grund[i].y, grund[i].breite, grund[i].hoehe),
                 QRect(zelle.x, zelle.y, zelle.breite, zelle.hoehe));
        QCOMPARE(zelle.text, QString(wortBuchstaben[i]));
        QCOMPARE(zelle.farbe, Farbe::Schwarz);
    }
    // The other filler letters stay grey.
    const Malbefehl &naechste = gitter.at(uebrige.value(wortBuchstaben.size()).zeile * seite
                                            + uebrige.value(wortBuchstaben.size()).spalte);
    if (uebrige.size() > wortBuchstaben.size())
        QCOMPARE(naechste.farbe, Farbe::Hellgrau);
}

// Every sheet of a class set has the boxes of its own Lösungswort; a puzzle
// of the set that has none has none.
void TstArbeitsblatt::loesungswortImKlassensatz()
{
    const GebautesRaetsel mit = mitLoesungswort(xGitter(), {"HAUS"}, QStringLiteral("Tor"));
    GebautesRaetsel ohne = mit;
    ohne.loesungswort = {};
    const QList<Malseite> seiten =
        KlassensatzSeiten({mit, ohne, mit}, {QStringLiteral("T"), true, true}, a4());
    QCOMPARE(seiten.size(), 6);
    const QList<int> kaestchenJeSeite{3, 0, 3, 3, 0, 3};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(kaestchen(seiten.at(i)).size(), kaestchenJeSeite[i]);
        const bool kopf = std::any_of(seiten.at(i).begin(), seiten.at(i).end(), [](const Malbefehl &b) {
            return b.text == QStringLiteral("Lösungswort:");
        });
        QCOMPARE(kopf, kaestchenJeSeite[i] > 0);
    }
}

QTEST_APPLESS_MAIN(TstArbeitsblatt)
// The instruction names the number of terms and the lines they run along,
// and with a Lösungswort where to read it.
void TstArbeitsblatt::anleitung_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("richtungen");
    QTest::addColumn<int>("laenge");
    QTest::addColumn<int>("uebrige");
    QTest::addColumn<QString>("text");
    QTest::newRow("leicht") << 12 << int(Richtungen::leicht) << 0 << 0
                            << QStringLiteral("Finde die 12 Wörter. Sie stehen waagerecht und senkrecht.");
    QTest::newRow("mittel") << 7 << int(Richtungen::mittel) << 0 << 0
                            << QStringLiteral("Finde die 7 Wörter. Sie stehen waagerecht, senkrecht und schräg, "
                                              "aber nie rückwärts.");
    QTest::newRow("schwer") << 30 << int(Richtungen::schwer) << 0 << 0
                            << QStringLiteral("Finde die 30 Wörter. Sie stehen waagerecht, senkrecht und schräg, "
                                              "auch rückwärts.");
    QTest::newRow("ein Wort, leicht") << 1 << int(Richtungen::leicht) << 0 << 0
                                      << QStringLiteral("Finde das Wort. Es steht waagerecht oder senkrecht.");
    QTest::newRow("ein Wort, schwer")
        << 1 << int(Richtungen::schwer) << 0 << 0
        << QStringLiteral("Finde das Wort. Es steht waagerecht, senkrecht oder schräg, auch rückwärts.");
    QTest::newRow("Lösungswort in allen übrigen Zellen")
        << 12 << int(Richtungen::leicht) << 5 << 5
        << QStringLiteral("Finde die 12 Wörter. Sie stehen waagerecht und senkrecht. Die übrigen Buchstaben "
                          "ergeben der Reihe nach das Lösungswort.");
    QTest::newRow("Lösungswort in den ersten übrigen Zellen")
        << 12 << int(Richtungen::mittel) << 5 << 9
        << QStringLiteral("Finde die 12 Wörter. Sie stehen waagerecht, senkrecht und schräg, aber nie rückwärts. "
                          "Die ersten 5 übrigen Buchstaben ergeben der Reihe nach das Lösungswort.");
}

void TstArbeitsblatt::anleitung()
{
    QFETCH(int, anzahl);
    QFETCH(int, richtungen);
    QFETCH(int, laenge);
    QFETCH(int, uebrige);
    QFETCH(QString, text);
    QCOMPARE(Anleitung(anzahl, Richtungen(richtungen), laenge, uebrige), text);
}

// On the sheet the instruction stands under the name line in two lines'
// room, the grid and the list lower by that room; the key has none, but
// its grid lies where the sheet's does. A text the teacher wrote stands as
// written.
void TstArbeitsblatt::anleitungAufDemBlatt()
{
    GebautesRaetsel r = raetsel('X', 12, 8);
    r.richtungen = Richtungen::leicht;
    Blattwahl wahl{QStringLiteral("Obst"), true, true};
    const QList<Malseite> ohne = KlassensatzSeiten({r}, wahl, a4());
    wahl.anleitung = true;
    const QList<Malseite> mit = KlassensatzSeiten({r}, wahl, a4());
    QCOMPARE(mit.size(), 2);

    const Malbefehl &name = mit.at(0).at(1);
    QVERIFY(name.text.startsWith(QStringLiteral("Name:")));
    const Malbefehl &zeile = mit.at(0).at(2);
    QCOMPARE(zeile.text, QStringLiteral("Finde die 12 Wörter. Sie stehen waagerecht und senkrecht."));
    QCOMPARE(zeile.zeilen, 2);
    QVERIFY(mittig(zeile));
    QCOMPARE(zeile.groesse, name.groesse);
    QVERIFY(zeile.y >= name.y + name.hoehe);
    const int gitterOben = buchstaben(mit.at(0)).first().y;
    QVERIFY(zeile.y + zeile.hoehe <= gitterOben);
    const int tiefer = gitterOben - buchstaben(ohne.at(0)).first().y;
    QVERIFY2(tiefer >= zeile.hoehe, qPrintable(QString::number(tiefer)));
    QVERIFY(listenTexte(mit.at(0)).first().y > gitterOben + 20 * buchstaben(mit.at(0)).first().breite);

    for (const Malbefehl &b : texte(mit.at(1)))
        QVERIFY2(!b.text.startsWith(QStringLiteral("Finde")), qPrintable(b.text));
    QCOMPARE(buchstaben(mit.at(1)).first().y, gitterOben);

    wahl.anleitungText = QStringLiteral("Suche die Früchte!");
    QCOMPARE(KlassensatzSeiten({r}, wahl, a4()).at(0).at(2).text, QStringLiteral("Suche die Früchte!"));
}

// In a class set each sheet counts its own terms and names its own level;
// a Lösungswort adds where to read it.
void TstArbeitsblatt::anleitungJeBlattDesSatzes()
{
    GebautesRaetsel erstes = raetsel('X', 12, 8);
    erstes.richtungen = Richtungen::mittel;
    GebautesRaetsel zweites = raetsel('X', 11, 8);
    zweites.richtungen = Richtungen::mittel;
    Gitter feld = xGitter();
    const GebautesRaetsel mitWort = mitLoesungswort(feld, {QStringLiteral("XXXX")}, QStringLiteral("OTTO"));
    Blattwahl wahl{QStringLiteral("Obst"), true, false};
    wahl.anleitung = true;
    const QList<Malseite> seiten = KlassensatzSeiten({erstes, zweites, mitWort}, wahl, a4());
    QCOMPARE(seiten.size(), 3);
    auto anleitungVon = [](const Malseite &seite) {
        for (const Malbefehl &b : seite)
            if (b.art == Malbefehl::Art::Text && b.zeilen == 2)
                return b.text;
        return QString();
    };
    QCOMPARE(anleitungVon(seiten.at(0)), Anleitung(12, Richtungen::mittel));
    QCOMPARE(anleitungVon(seiten.at(1)), Anleitung(11, Richtungen::mittel));
    QVERIFY2(anleitungVon(seiten.at(2)).endsWith(QStringLiteral(" Die ersten 4 übrigen Buchstaben ergeben der Reihe "
                                                                "nach das Lösungswort.")),
             qPrintable(anleitungVon(seiten.at(2))));
}

// "Klasse:" stands between name and date when chosen; without the name
// line there is none.
void TstArbeitsblatt::klasse_data()
{
    QTest::addColumn<bool>("nameUndDatum");
    QTest::addColumn<bool>("klasse");
    QTest::addColumn<QString>("zeile");
    QTest::newRow("Name und Datum") << true << false << QStringLiteral("Name: ________________   Datum: ____________");
    QTest::newRow("mit Klasse") << true << true
                                << QStringLiteral("Name: ________________   Klasse: ______   Datum: ____________");
    QTest::newRow("ohne Namenszeile") << false << true << QString();
}

void TstArbeitsblatt::klasse()
{
    QFETCH(bool, nameUndDatum);
    QFETCH(bool, klasse);
    QFETCH(QString, zeile);
    Blattwahl wahl{QStringLiteral("Obst"), nameUndDatum, true};
    wahl.klasse = klasse;
    const QList<Malseite> seiten = ArbeitsblattSeiten(xGitter(), begriffe(10, 6), wahl, a4());
    QStringList namenszeilen;
    for (const Malseite &seite : seiten)
        for (const Malbefehl &b : texte(seite))
            if (b.text.startsWith(QStringLiteral("Name:")))
                namenszeilen << b.text;
    QCOMPARE(namenszeilen, zeile.isEmpty() ? QStringList() : QStringList{zeile});
    // The grid stands where it stands without "Klasse:".
    wahl.klasse = false;
    QCOMPARE(buchstaben(seiten.at(0)).first().y, buchstaben(ArbeitsblattSeiten(xGitter(), begriffe(10, 6), wahl, a4()).at(0)).first().y);
}

// Larger letters: the terms at least 16 or 20 pt, the cells no smaller than
// 8 or 9 mm; the list has fewer terms a line and goes on where it must, no
// term lost, nothing outside the printable area, no two terms' boxes
// overlapping.
void TstArbeitsblatt::buchstabengroesse_data()
{
    QTest::addColumn<int>("groesse");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<int>("zelle");
    QTest::addColumn<int>("seiten"); // of the sheet
    QTest::newRow("normal, 30 Begriffe") << int(Buchstabengroesse::normal) << 30 << 120 << 60 << 1;
    QTest::newRow("groß, 12 Begriffe") << int(Buchstabengroesse::gross) << 12 << 160 << 80 << 1;
    QTest::newRow("groß, 30 Begriffe") << int(Buchstabengroesse::gross) << 30 << 160 << 80 << 2;
    QTest::newRow("sehr groß, 8 Begriffe") << int(Buchstabengroesse::sehrGross) << 8 << 200 << 90 << 1;
    QTest::newRow("sehr groß, 12 Begriffe") << int(Buchstabengroesse::sehrGross) << 12 << 200 << 90 << 2;
    QTest::newRow("sehr groß, 30 Begriffe") << int(Buchstabengroesse::sehrGross) << 30 << 200 << 90 << 2;
}

void TstArbeitsblatt::buchstabengroesse()
{
    QFETCH(int, groesse);
    QFETCH(int, anzahl);
    QFETCH(int, punkte);
    QFETCH(int, zelle);
    QFETCH(int, seiten);
    const Suchwoerter liste = begriffe(anzahl, 8);
    Blattwahl wahl{QStringLiteral("Obst"), true, false};
    wahl.groesse = Buchstabengroesse(groesse);
    wahl.anleitung = true;
    const Blattformat f = a4();
    const QList<Malseite> blaetter = ArbeitsblattSeiten(xGitter(), liste, wahl, f);
    QCOMPARE(blaetter.size(), seiten);
    QVERIFY(buchstaben(blaetter.at(0)).first().breite >= zelle);
    QCOMPARE(begriffsTexte(blaetter, 0, seiten).filter(QRegularExpression("^\\d")), erwartet(liste));
    for (const Malseite &seite : blaetter) {
        QString was;
        QVERIFY2(imDruckbereich(seite, f, &was), qPrintable(was));
        const QList<Malbefehl> eintraege = listenTexte(seite);
        for (const Malbefehl &b : eintraege) {
            if (!liste.contains(b.text))
                continue;
            QVERIFY2(b.groesse >= punkte, qPrintable(QString::number(b.groesse)));
            // Each term's text as wide as the layout counts it, clear of the others.
            const QRect rb(b.x, b.y, BegriffBreite(b.text, b.groesse), b.hoehe);
            for (const Malbefehl &c : eintraege)
                if (&c != &b && liste.contains(c.text))
                    QVERIFY2(!rb.intersects(QRect(c.x, c.y, BegriffBreite(c.text, c.groesse), c.hoehe)),
                             qPrintable(b.text + QLatin1Char(' ') + c.text));
        }
    }
}

// Every text of the sheet, the key and the picture is in the chosen face,
// and a wider face makes the list's columns wider.
void TstArbeitsblatt::schriftUeberall_data()
{
    QTest::addColumn<int>("schrift");
    QTest::newRow("Andika") << int(Malbefehl::Schrift::Andika);
    QTest::newRow("OpenDyslexic") << int(Malbefehl::Schrift::OpenDyslexic);
    QTest::newRow("Kids") << int(Malbefehl::Schrift::Kids);
}

void TstArbeitsblatt::schriftUeberall()
{
    QFETCH(int, schrift);
    Blattwahl wahl{QStringLiteral("Obst"), true, true};
    wahl.schrift = Malbefehl::Schrift(schrift);
    wahl.anleitung = true;
    const GebautesRaetsel r = mitLoesungswort(xGitter(), begriffe(12, 8), QStringLiteral("OTTO"));
    QList<Malseite> seiten = KlassensatzSeiten({r, r}, wahl, a4());
    seiten.append(GitterBild(r.feld, r.versteckt, wahl).befehle);
    int texteGezaehlt = 0;
    for (const Malseite &seite : seiten)
        for (const Malbefehl &b : texte(seite)) {
            QVERIFY2(b.schrift == wahl.schrift, qPrintable(b.text));
            ++texteGezaehlt;
        }
    QVERIFY(texteGezaehlt > 4 * 400);
    const Suchwort wort = QStringLiteral("Wasserœ…");
    QVERIFY(BegriffBreite(wort, 120, wahl.schrift) >= BegriffBreite(wort, 120) * (schrift == int(Malbefehl::Schrift::Kids) ? 1 : 1.1));
}

// A word bank in colour: one coloured ground under the whole list, a little
// beyond its heading line, tick boxes and terms, painted before them; the
// list stands where it stands on white.
void TstArbeitsblatt::farbigeListe()
{
    Blattwahl wahl{QStringLiteral("Obst"), true, true};
    const QList<Malseite> weiss = ArbeitsblattSeiten(xGitter(), begriffe(12, 8), wahl, a4());
    wahl.farbigeListe = true;
    const QList<Malseite> bunt = ArbeitsblattSeiten(xGitter(), begriffe(12, 8), wahl, a4());
    QCOMPARE(bunt.size(), weiss.size());
    for (qsizetype s = 0; s < bunt.size(); ++s) {
        QList<Malbefehl> gruende;
        Malseite ohneGrund;
        qsizetype stelle = -1;
        for (qsizetype i = 0; i < bunt.at(s).size(); ++i) {
            const Malbefehl &b = bunt.at(s).at(i);
            if (b.art == Malbefehl::Art::Flaeche && b.farbe == Farbe::Wortbank) {
                gruende.append(b);
                stelle = i;
            } else {
                ohneGrund.append(b);
            }
        }
        QCOMPARE(gruende.size(), 1);
        QCOMPARE(ohneGrund, weiss.at(s));
        const QRect grund(gruende.first().x, gruende.first().y, gruende.first().breite, gruende.first().hoehe);
        const QList<Malbefehl> liste = listenTexte(bunt.at(s));
        for (qsizetype i = 0; i < bunt.at(s).size(); ++i) {
            const Malbefehl &b = bunt.at(s).at(i);
            const bool inDerListe = liste.contains(b) || b.text == QStringLiteral("Suchbegriffe:")
                || (b.art == Malbefehl::Art::Rahmen && b.breite < 100);
            if (!inDerListe)
                continue;
            QVERIFY(i > stelle);
            QVERIFY2(grund.contains(QRect(b.x, b.y, b.art == Malbefehl::Art::Text ? BegriffBreite(b.text, b.groesse) : b.breite, b.hoehe)),
                     qPrintable(b.text));
        }
    }
}

void TstArbeitsblatt::listentext_data()
{
    using Liste = Blattwahl::Liste;
    QTest::addColumn<QString>("versteckt");
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<bool>("wieGeschrieben");
    QTest::addColumn<Liste>("liste");
    QTest::addColumn<bool>("klein");
    QTest::addColumn<QString>("blatt");
    QTest::addColumn<QString>("schluessel");
    const QString fuss = QStringLiteral("Fu\u00df");
    QTest::newRow("wie geschrieben") << "FUSS" << fuss << true << Liste::woerter << false << fuss << fuss;
    QTest::newRow("Suchform") << "FUSS" << fuss << false << Liste::woerter << false << "FUSS" << "FUSS";
    QTest::newRow("klein, wie geschrieben") << "FUSS" << fuss << true << Liste::woerter << true << fuss << fuss;
    QTest::newRow("klein, ohne Zeile") << "FUSS" << "" << true << Liste::woerter << true << "fuss" << "fuss";
    QTest::newRow("klein, groß geschrieben") << "ADLER" << "ADLER" << true << Liste::woerter << true << "adler"
                                             << "adler";
    QTest::newRow("Bindestrich") << "ANNEMARIE" << "Anne-Marie" << true << Liste::hinweise << false
                                 << "Anne-Marie" << "Anne-Marie";
    QTest::newRow("Vokabel als Hinweis") << "DOG" << "Hund = dog" << true << Liste::hinweise << false << "Hund"
                                         << QStringLiteral("Hund \u2013 DOG");
    QTest::newRow("Vokabel als Wort") << "DOG" << "Hund = dog" << true << Liste::woerter << false << "dog"
                                      << QStringLiteral("Hund \u2013 DOG");
    QTest::newRow("Vokabel als Suchform") << "DOG" << "Hund = dog" << false << Liste::woerter << false << "DOG"
                                          << QStringLiteral("Hund \u2013 DOG");
    QTest::newRow("Vokabel, klein") << "DOG" << "Hund = dog" << true << Liste::anzahl << true << "Hund"
                                    << QStringLiteral("Hund \u2013 dog");
    QTest::newRow("Hinweis") << "HUND" << "bellt und wedelt = Hund" << true << Liste::hinweise << false
                             << "bellt und wedelt" << QStringLiteral("bellt und wedelt \u2013 HUND");
    // A right-to-left override would show "ezteK"; an escape a box.
    QTest::newRow("Richtungszeichen") << "CAT" << QStringLiteral("\u202EKatze\u202C = cat\u001B") << true
                                      << Liste::hinweise << false << "Katze" << QStringLiteral("Katze \u2013 CAT");
    QTest::newRow("Steuerzeichen im geladenen Begriff") << QStringLiteral("ZE\u001B[31mROT") << "" << true
                                                        << Liste::woerter << false << "ZE[31mROT" << "ZE[31mROT";
}

// What the list and the key give a term, by its line and the choices.
void TstArbeitsblatt::listentext()
{
    QFETCH(QString, versteckt);
    QFETCH(QString, zeile);
    QFETCH(bool, wieGeschrieben);
    QFETCH(Blattwahl::Liste, liste);
    QFETCH(bool, klein);
    QFETCH(QString, blatt);
    QFETCH(QString, schluessel);
    Blattwahl wahl;
    wahl.wieGeschrieben = wieGeschrieben;
    wahl.liste = liste;
    wahl.kleinbuchstaben = klein;
    QCOMPARE(Listentext(versteckt, zeile, wahl, false), blatt);
    QCOMPARE(Listentext(versteckt, zeile, wahl, true), schluessel);
}

namespace {
// DOG across the top row, CAT down the first column below it, the rest X.
GebautesRaetsel vokabeln()
{
    GebautesRaetsel r;
    r.feld.seiteSetzen(8);
    r.feld.zellen.fill('X');
    for (int i = 0; i < 3; ++i) {
        r.feld(i, 0) = QStringLiteral("DOG").at(i);
        r.feld(0, i + 2) = QStringLiteral("CAT").at(i);
    }
    r.versteckt = {"CAT", "DOG"};
    r.zeilen = {"Katze = cat", "Hund = dog"};
    return r;
}
} // namespace

// "Hund = dog": the grid holds DOG, the sheet lists "Hund", the key
// "Hund – DOG"; grid and list stand in the same places on both, in the
// order of the clues (the puzzle has CAT before DOG).
void TstArbeitsblatt::hinweiseUndSchluessel()
{
    const GebautesRaetsel r = vokabeln();
    Blattwahl wahl;
    wahl.ueberschrift = "Tiere";
    const QList<Malseite> seiten = KlassensatzSeiten({r}, wahl, a4());
    QCOMPARE(seiten.size(), 2);
    QCOMPARE(begriffsTexte(seiten, 0, 1), (QStringList{"Hund", "Katze"}));
    QCOMPARE(begriffsTexte(seiten, 1, 2), (QStringList{QStringLiteral("Hund \u2013 DOG"),
                                                       QStringLiteral("Katze \u2013 CAT")}));
    // Listed as words, the list keeps the puzzle's order.
    wahl.liste = Blattwahl::Liste::woerter;
    QCOMPARE(begriffsTexte(KlassensatzSeiten({r}, wahl, a4()), 0, 1), (QStringList{"cat", "dog"}));
    wahl.liste = Blattwahl::Liste::hinweise;
    const QList<Malbefehl> blattGitter = buchstaben(seiten.at(0));
    const QList<Malbefehl> schluesselGitter = buchstaben(seiten.at(1));
    QCOMPARE(blattGitter.size(), 64);
    QCOMPARE(schluesselGitter.size(), 64);
    QString zeile;
    for (int i = 0; i < 64; ++i) {
        QCOMPARE(QPoint(blattGitter[i].x, blattGitter[i].y), QPoint(schluesselGitter[i].x, schluesselGitter[i].y));
        QCOMPARE(blattGitter[i].text, schluesselGitter[i].text);
        if (i < 8)
            zeile += blattGitter[i].text;
    }
    QCOMPARE(zeile, QStringLiteral("DOGXXXXX"));
    const QList<Malbefehl> blattListe = listenTexte(seiten.at(0));
    const QList<Malbefehl> schluesselListe = listenTexte(seiten.at(1));
    QList<QPoint> blattOrte, schluesselOrte;
    for (const Malbefehl &b : blattListe)
        blattOrte << QPoint(b.x, b.y);
    for (const Malbefehl &b : schluesselListe)
        if (b.text.contains(QChar(0x2013)))
            schluesselOrte << QPoint(b.x, b.y);
    QCOMPARE(blattOrte, schluesselOrte);
    // The key rings both English words.
    int ringe = 0;
    for (const Malbefehl &b : seiten.at(1))
        ringe += b.art == Malbefehl::Art::Ring;
    QCOMPARE(ringe, 2);
}

// "nur die Anzahl": the sheet says how many terms there are instead of
// listing them, with no box to tick; the key lists them all.
void TstArbeitsblatt::nurDieAnzahl()
{
    QCOMPARE(AnzahlText(1), QStringLiteral("Im Gitter ist 1 Wort versteckt."));
    QCOMPARE(AnzahlText(12), QStringLiteral("Im Gitter sind 12 W\u00f6rter versteckt."));
    Blattwahl wahl;
    wahl.liste = Blattwahl::Liste::anzahl;
    // Enough terms for a second page of the list: the sheet has none.
    GebautesRaetsel viele = raetsel('A', 150, 15);
    const QList<Malseite> seiten = KlassensatzSeiten({vokabeln(), viele}, wahl, a4());
    int mitAnzahl = 0;
    QStringList blattTexte;
    for (const Malbefehl &b : texte(seiten.at(0)))
        blattTexte << b.text;
    QVERIFY(blattTexte.contains(AnzahlText(2)));
    QVERIFY(!blattTexte.contains(QStringLiteral("Suchbegriffe:")));
    QVERIFY(!blattTexte.contains(QStringLiteral("Hund")));
    for (const Malbefehl &b : seiten.at(0))
        QVERIFY(b.art != Malbefehl::Art::Rahmen || b.breite > 100);
    for (const Malseite &seite : seiten)
        for (const Malbefehl &b : texte(seite))
            mitAnzahl += b.text == AnzahlText(150);
    QCOMPARE(mitAnzahl, 1);
    // Heading, "Nr. 2", name line, the grid and the count.
    QCOMPARE(texte(seiten.at(1)).size(), 3 + 400 + 1);
    // The keys follow: that of the vocabulary, then that of the long list
    // on as many pages as with the list of clues.
    wahl.liste = Blattwahl::Liste::hinweise;
    const QList<Malseite> mitListe = KlassensatzSeiten({vokabeln(), viele}, wahl, a4());
    const qsizetype schluessel = mitListe.size() / 2;
    QCOMPARE(seiten.size(), 2 + schluessel);
    QCOMPARE(seiten.mid(2), mitListe.mid(schluessel));
}

// "Wörter wie geschrieben" off, or a puzzle from a file without written
// forms: the pages are those of the hidden forms alone, command for command.
void TstArbeitsblatt::wieGeschriebenAus()
{
    GebautesRaetsel r = raetsel('B', 30, 6);
    const GebautesRaetsel ohne = r;
    for (const Suchwort &wort : std::as_const(r.versteckt))
        r.zeilen << wort.toLower() + QStringLiteral("-x");
    Blattwahl wahl;
    wahl.ueberschrift = "Namen";
    QVERIFY(KlassensatzSeiten({r}, wahl, a4()) != KlassensatzSeiten({ohne}, wahl, a4()));
    QCOMPARE(begriffsTexte(KlassensatzSeiten({r}, wahl, a4()), 0, 1).first(), r.zeilen.first());
    wahl.wieGeschrieben = false;
    QCOMPARE(KlassensatzSeiten({r}, wahl, a4()), KlassensatzSeiten({ohne}, wahl, a4()));
    wahl.kleinbuchstaben = true;
    QCOMPARE(KlassensatzSeiten({r}, wahl, a4()), KlassensatzSeiten({ohne}, wahl, a4()));
}

#include "tst_arbeitsblatt.moc"
