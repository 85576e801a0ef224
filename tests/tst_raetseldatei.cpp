// The puzzle file: what saving writes, what loading accepts, and what a
// malformed file leaves behind.
#include "Cp1252.h"
#include "Fehler.h"
#include "Testdateien.h"
#include "Lesewege.h"
#include "Raetseldatei.h"
#include "Begriffsliste.h"
#include "SkriptQuellen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

Q_DECLARE_METATYPE(Zeilen)

namespace {

// A grid whose every cell holds `zeichen`, so that untouched rows show.
Gitter gefuellt(char zeichen)
{
    Gitter g;
    g.zellen.fill(zeichen);
    return g;
}

QByteArray reihe(const Gitter &g, int zeile)
{
    QString r;
    for (int spalte = 0; spalte < GroessteSeite; ++spalte)
        r += g(spalte, zeile);
    return nachCp1252(r);
}

// The items of a list as Windows-1252 bytes, as the tests write them.
QList<QByteArray> bytes(const SortierteListe &liste)
{
    QList<QByteArray> b;
    for (const QString &eintrag : liste.eintraege())
        b.append(nachCp1252(eintrag));
    return b;
}

// Twenty distinct grid lines of 20 characters: "A0..." to "T0...".
Zeilen zwanzigReihen()
{
    Zeilen z;
    for (int i = 0; i < GroessteSeite; ++i)
        z.append(QByteArray(1, char('A' + i)) + QByteArray("0123456789abcdefghi"));
    return z;
}

QByteArray mitEnden(const Zeilen &zeilen, const QByteArray &ende)
{
    QByteArray text;
    for (const QByteArray &z : zeilen)
        text += z + ende;
    return text;
}

// A puzzle file of these bytes loaded over a grid of "#" and a list holding
// "ALT", as the window loads one: what the error said, the lines left out.
struct Geladen
{
    Gitter feld;
    SortierteListe liste;
    QString meldung;
    QString grund;
    QList<qsizetype> nichtGeladen;
};
Geladen dateiLaden(const QByteArray &datei)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("test.wfg");
    dateiSchreiben(pfad, datei);
    Geladen g{gefuellt('#'), SortierteListe(), {}, {}, {}};
    g.liste.add("ALT");
    try {
        for (const FremdeZeile &f : RaetselDateiLaden(pfad, g.feld, g.liste))
            g.nichtGeladen << f.nummer;
    } catch (const Fehler &f) {
        g.meldung = f.meldung();
        g.grund = f.grund();
    }
    return g;
}

} // namespace

class TstRaetseldatei : public QObject
{
    Q_OBJECT
private slots:
    void hinUndZurueck();
    void dateiformat();
    void nullZellenAlsPunkte();
    void laden_data();
    void laden();
    void hinUndZurueckUtf8();
    void wieUtf8Lesbar_data();
    void wieUtf8Lesbar();
    void ladenUtf8_data();
    void ladenUtf8();
    void begriffeSortiert();
    void schreibweisen_data();
    void schreibweisen();
    void keineSchreibweisen_data();
    void keineSchreibweisen();
    void oeffnenScheitert();
    void speichernScheitert_data();
    void speichernScheitert();
};

// A hidden puzzle survives saving and loading unchanged, byte for byte.
void TstRaetseldatei::hinUndZurueck()
{
    Gitter feld;
    for (int i = 0; i < FeldZellen; ++i)
        feld.zellen[size_t(i)] = "ABCXYZ\xC4\xD6\xDC\xDF\xE4\xF6\xFCqz.1 "[i % 18];
    feld(3, 7) = '%';
    const QList<QByteArray> begriffe{"\xC4PFEL", "HAUS", "HAUS", "stra\xDF" "e", "%", ""};

    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("raetsel.wfg");
    RaetselSpeichern(pfad, feld, texte(begriffe));

    Gitter geladen = gefuellt('#');
    SortierteListe liste;
    liste.add("ALT");
    RaetselDateiLaden(pfad, geladen, liste);
    QCOMPARE(geladen, feld);
    QList<QByteArray> erwartet = begriffe;
    QList<QByteArray> gesehen = bytes(liste);
    std::sort(erwartet.begin(), erwartet.end());
    std::sort(gesehen.begin(), gesehen.end());
    QCOMPARE(gesehen, erwartet);
}

// Row k as line k + 1, "%", the terms, every line ending in CR LF.
void TstRaetseldatei::dateiformat()
{
    Gitter feld;
    feld.leeren();
    feld(0, 0) = 'A';
    feld(19, 0) = 'B';
    feld(0, 19) = 'C';
    feld(5, 3) = '\xDF';

    QByteArray erwartet;
    for (int zeile = 0; zeile < GroessteSeite; ++zeile) {
        QByteArray r(GroessteSeite, '.');
        if (zeile == 0) {
            r[0] = 'A';
            r[19] = 'B';
        }
        if (zeile == 19)
            r[0] = 'C';
        if (zeile == 3)
            r[5] = '\xDF';
        erwartet += r + "\r\n";
    }
    QCOMPARE(RaetselText(feld, {}), erwartet + "%\r\n");
    QCOMPARE(RaetselText(feld, {"ZEBRA", "AFFE"}), erwartet + "%\r\nZEBRA\r\nAFFE\r\n");
}

// A grid never cleared holds code 0; it is saved as dots, so the file loads
// again. Every other byte is written as it stands.
void TstRaetseldatei::nullZellenAlsPunkte()
{
    const Zeilen leer = alsCp1252(RaetselZeilen(Gitter(), {"HAUS"}));
    QCOMPARE(leer.size(), 22);
    for (int i = 0; i < GroessteSeite; ++i)
        QCOMPARE(leer.at(i), QByteArray(GroessteSeite, '.'));

    Gitter gemischt;
    gemischt(1, 0) = zeichenAusCp1252('\x80');
    gemischt(2, 0) = '\xFF';
    gemischt(3, 0) = '\x01';
    gemischt(4, 0) = 'a';
    QCOMPARE(TextZeilen(RaetselText(gemischt, {})).at(0), QByteArray(".\x80\xFF\x01" "a..............."));

    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("start.wfg");
    RaetselSpeichern(pfad, Gitter(), {});
    Gitter feld = gefuellt('#');
    SortierteListe liste;
    RaetselDateiLaden(pfad, feld, liste);
    QCOMPARE(feld, gefuellt('.'));
    QCOMPARE(liste.count(), 0);
}

// Each file is loaded into a grid of "#" with "ALT" in the list. `reihen`
// gives the rows expected from the top; the rows below them must still be "#".
void TstRaetseldatei::laden_data()
{
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<Zeilen>("reihen");
    QTest::addColumn<Zeilen>("begriffe");
    QTest::addColumn<QList<qsizetype>>("ausgelassen"); // line indices, from 0

    const QString bereich = Meldung::bereichspruefung();
    const QString index = Meldung::listenindex(0);
    const Zeilen zwanzig = zwanzigReihen();
    const QByteArray voll = zwanzig.at(0);
    const QByteArray rest(GroessteSeite, '#');

    QTest::newRow("vollstaendig") << mitEnden(zwanzig + Zeilen{"%", "HAUS"}, "\r\n") << QString() << zwanzig
                                  << Zeilen{"HAUS"} << QList<qsizetype>{};
    QTest::newRow("nur LF") << mitEnden(zwanzig + Zeilen{"%", "HAUS", "BAUM"}, "\n") << QString() << zwanzig
                            << Zeilen{"BAUM", "HAUS"} << QList<qsizetype>{};
    QTest::newRow("nur CR") << mitEnden(zwanzig + Zeilen{"%", "HAUS", "BAUM"}, "\r") << QString() << zwanzig
                            << Zeilen{"BAUM", "HAUS"} << QList<qsizetype>{};
    QTest::newRow("ohne Begriffe") << mitEnden(zwanzig + Zeilen{"%"}, "\r\n") << QString() << zwanzig << Zeilen{} << QList<qsizetype>{};
    QTest::newRow("5 Gitterzeilen") << mitEnden(zwanzig.mid(0, 5) + Zeilen{"%", "HAUS"}, "\r\n") << QString()
                                    << zwanzig.mid(0, 5) << Zeilen{"HAUS"} << QList<qsizetype>{};
    QTest::newRow("nur Trenner") << QByteArray("%") << QString() << Zeilen{} << Zeilen{} << QList<qsizetype>{};
    QTest::newRow("25 Zeichen") << QByteArray(voll + "VWXYZ\r\n%\r\n") << QString() << Zeilen{voll} << Zeilen{} << QList<qsizetype>{};
    QTest::newRow("Kleinbuchstaben und Blanks")
        << QByteArray("abc \xE4\xF6\xFC\xDF.. xyz  1234\r\n%\r\n") << QString()
        << Zeilen{"abc \xE4\xF6\xFC\xDF.. xyz  1234"} << Zeilen{} << QList<qsizetype>{};
    QTest::newRow("Prozent und Leerzeilen nach Trenner")
        << QByteArray("%\r\nHAUS\r\n\r\n%\r\n%\r\n\r\nBAUM") << QString() << Zeilen{}
        << Zeilen{"", "", "%", "%", "BAUM", "HAUS"} << QList<qsizetype>{};
    QTest::newRow("Leerzeile am Ende") << QByteArray("%\r\nHAUS\r\n\r\n") << QString() << Zeilen{}
                                       << Zeilen{"", "HAUS"} << QList<qsizetype>{};
    QTest::newRow("Byte-Order-Mark") << mitEnden(Zeilen{"\xEF\xBB\xBF" + voll, "%"}, "\r\n") << QString()
                                     << Zeilen{voll} << Zeilen{} << QList<qsizetype>{};

    // UTF-8: grid lines are measured in characters, and become the same
    // Windows-1252 bytes as in a Windows-1252 file.
    const QByteArray umlaute = "\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F" "EFGHIJKLMNOPQRST"; // 20 characters, 24 bytes
    QTest::newRow("UTF-8 Gitter und Begriffe")
        << mitEnden(Zeilen{umlaute, "%", "\xC3\x84PFEL", "HAUS"}, "\r\n") << QString()
        << Zeilen{"\xC4\xD6\xDC\xDF" "EFGHIJKLMNOPQRST"} << Zeilen{"HAUS", "\xC4PFEL"} << QList<qsizetype>{};
    QTest::newRow("UTF-8 Gitterzeile mit 19 Zeichen")
        << mitEnden(Zeilen{umlaute.left(umlaute.size() - 1), "%"}, "\r\n") << bereich
        << Zeilen{"\xC4\xD6\xDC\xDF" "EFGHIJKLMNOPQRS#"} << Zeilen{} << QList<qsizetype>{};
    QTest::newRow("Zeichen ausserhalb nach Spalte 20")
        << mitEnden(Zeilen{voll + "\xC5\x81", "%", "HAUS"}, "\r\n") << QString() << Zeilen{voll}
        << Zeilen{"HAUS"} << QList<qsizetype>{};
    QTest::newRow("BOM vor Windows-1252")
        << mitEnden(Zeilen{"\xEF\xBB\xBF" + voll, "%", "\xC4PFEL", "HAUS"}, "\r\n") << QString() << Zeilen{voll}
        << Zeilen{"HAUS"} << QList<qsizetype>{2};

    QTest::newRow("kurze Zeile") << mitEnden(Zeilen{voll, "ABCDE", "%", "HAUS"}, "\r\n") << bereich
                                 << Zeilen{voll, "ABCDE" + rest.left(15)} << Zeilen{} << QList<qsizetype>{};
    QTest::newRow("leere Zeile") << mitEnden(Zeilen{voll, "", "%"}, "\r\n") << bereich << Zeilen{voll}
                                 << Zeilen{} << QList<qsizetype>{};
    QTest::newRow("Prozent mit Blank") << mitEnden(Zeilen{"% ", "%", "HAUS"}, "\r\n") << bereich
                                       << Zeilen{"% " + rest.left(18)} << Zeilen{} << QList<qsizetype>{};
    QTest::newRow("21 Gitterzeilen") << mitEnden(zwanzig + Zeilen{"UUUUUUUUUUUUUUUUUUUU", "%"}, "\r\n")
                                     << bereich << zwanzig << Zeilen{} << QList<qsizetype>{};
    QTest::newRow("20 Zeilen ohne Trenner") << mitEnden(zwanzig, "\r\n") << index << zwanzig << Zeilen{} << QList<qsizetype>{};
    QTest::newRow("3 Zeilen ohne Trenner") << mitEnden(zwanzig.mid(0, 3), "\r\n") << index << zwanzig.mid(0, 3)
                                           << Zeilen{} << QList<qsizetype>{};
    QTest::newRow("leere Datei") << QByteArray() << index << Zeilen{} << Zeilen{} << QList<qsizetype>{};
    QTest::newRow("Nullbytes") << mitEnden(Zeilen(GroessteSeite, QByteArray(GroessteSeite, '\0')) + Zeilen{"%"}, "\r\n")
                               << index << Zeilen{} << Zeilen{} << QList<qsizetype>{};
}

void TstRaetseldatei::laden()
{
    QFETCH(QByteArray, datei);
    QFETCH(QString, meldung);
    QFETCH(Zeilen, reihen);
    QFETCH(Zeilen, begriffe);
    QFETCH(QList<qsizetype>, ausgelassen);

    const Geladen g = dateiLaden(datei);
    const Gitter &feld = g.feld;
    const SortierteListe &liste = g.liste;
    QCOMPARE(g.meldung, meldung);
    QCOMPARE(g.nichtGeladen, ausgelassen);
    for (int zeile = 0; zeile < GroessteSeite; ++zeile)
        QCOMPARE(reihe(feld, zeile), zeile < reihen.size() ? reihen.at(zeile) : QByteArray(GroessteSeite, '#'));
    QList<QByteArray> eintraege = bytes(liste);
    std::sort(eintraege.begin(), eintraege.end());
    QCOMPARE(eintraege, begriffe);
}

// A puzzle with letters beyond Windows-1252 is saved as UTF-8 behind its
// byte-order mark, in the same lines, and loads and saves again byte for byte.
void TstRaetseldatei::hinUndZurueckUtf8()
{
    Gitter feld;
    feld.seiteSetzen(12);
    const QString buchstaben = QStringLiteral("ДМИТРИЙŁŞỄËÖΩ");
    for (int i = 0; i < 144; ++i)
        feld.zellen[size_t(i)] = buchstaben[i % buchstaben.size()];
    const Suchwoerter begriffe{QStringLiteral("ŁUKASZ"), QStringLiteral("ДОМ"), QStringLiteral("ÄPFEL")};

    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("raetsel.wfg");
    RaetselSpeichern(pfad, feld, begriffe);
    const QByteArray gespeichert = DateiInhalt(pfad);
    QVERIFY(gespeichert.startsWith("\xEF\xBB\xBF"));
    QString erwartet;
    for (int zeile = 0; zeile < 12; ++zeile) {
        for (int spalte = 0; spalte < 12; ++spalte)
            erwartet += feld(spalte, zeile);
        erwartet += QStringLiteral("\r\n");
    }
    erwartet += QStringLiteral("%\r\nŁUKASZ\r\nДОМ\r\nÄPFEL\r\n");
    QCOMPARE(gespeichert, "\xEF\xBB\xBF" + erwartet.toUtf8());

    Gitter geladen;
    SortierteListe liste;
    RaetselDateiLaden(pfad, geladen, liste);
    QCOMPARE(geladen, feld);
    QStringList sortiert = begriffe;
    Sortierung().sortieren(sortiert);
    QCOMPARE(liste.eintraege(), sortiert);
    RaetselSpeichern(ordner.filePath("wieder.wfg"), geladen, begriffe);
    QCOMPARE(DateiInhalt(ordner.filePath("wieder.wfg")), gespeichert);
}

// A puzzle whose Windows-1252 bytes would read as UTF-8 ("Ê¿" is CA BF, "Ã„"
// C3 84) is written in UTF-8 with its mark, so it loads again as it was and
// saves again byte for byte; one whose bytes are no UTF-8 stays Windows-1252.
void TstRaetseldatei::wieUtf8Lesbar_data()
{
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<bool>("mitMarke");
    QTest::newRow("Ê¿") << QStringLiteral("A<468:<2@BD`FNGUYÊ¿%") << true;
    QTest::newRow("Ã„") << QStringLiteral("Ã„PFELXXXXXXXXXXXXXX") << true;
    QTest::newRow("Ä allein") << QStringLiteral("ÄPFELXXXXXXXXXXXXXXX") << false;
    QTest::newRow("Ê am Ende") << QStringLiteral("XXXXXXXXXXXXXXXXXXXÊ") << false;
}

void TstRaetseldatei::wieUtf8Lesbar()
{
    QFETCH(QString, zeile);
    QFETCH(bool, mitMarke);
    QCOMPARE(zeile.size(), 20);
    Gitter feld = gefuellt('Q');
    for (int spalte = 0; spalte < 20; ++spalte)
        feld(spalte, 0) = zeile.at(spalte);
    const Suchwoerter begriffe{QStringLiteral("QQQ")};

    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("raetsel.wfg");
    RaetselSpeichern(pfad, feld, begriffe);
    const QByteArray gespeichert = DateiInhalt(pfad);
    QCOMPARE(gespeichert.startsWith("\xEF\xBB\xBF"), mitMarke);
    if (!mitMarke)
        QCOMPARE(gespeichert.left(22), nachCp1252(zeile) + "\r\n");

    Gitter geladen;
    SortierteListe liste;
    RaetselDateiLaden(pfad, geladen, liste);
    QCOMPARE(geladen, feld);
    QCOMPARE(liste.eintraege(), QStringList(begriffe));
    RaetselSpeichern(ordner.filePath("wieder.wfg"), geladen, begriffe);
    QCOMPARE(DateiInhalt(ordner.filePath("wieder.wfg")), gespeichert);
}

// Letters beyond Windows-1252 go into the cells and the list; bytes that are
// no text, and characters no cell holds, stop the load at their place.
void TstRaetseldatei::ladenUtf8_data()
{
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<QString>("grund");
    QTest::addColumn<QStringList>("reihen");
    QTest::addColumn<QStringList>("begriffe");
    QTest::addColumn<QList<qsizetype>>("ausgelassen");
    const QByteArray voll = "ABCDEFGHIJKLMNOPQRST";
    const QString rest(GroessteSeite, QLatin1Char('#'));
    QTest::newRow("Zeichen ausserhalb im Gitter")
        << mitEnden(Zeilen{voll, "ABC\xC5\x81" + voll.left(16), "%", "HAUS"}, "\r\n") << QString()
        << QStringList{QString::fromLatin1(voll), QStringLiteral("ABCŁ") + QString::fromLatin1(voll.left(16))}
        << QStringList{"HAUS"} << QList<qsizetype>{};
    // A letter and its combining mark are one cell, as in a line the code
    // page holds; saved again, the row keeps its 20 cells.
    QTest::newRow("zerlegter Buchstabe neben Zeichen ausserhalb")
        << mitEnden(Zeilen{"\xC5\x81" "E\xCC\x82" + voll.left(18), "%", "E\xCC\x82\xC5\x81"}, "\r\n")
        << QString() << QStringList{QStringLiteral("ŁÊ") + QString::fromLatin1(voll.left(18))}
        << QStringList{QStringLiteral("ÊŁ")} << QList<qsizetype>{};
    QTest::newRow("Trenner mit Zeichen ausserhalb ist eine Gitterzeile")
        << mitEnden(Zeilen{"%\xC5\x81", "%", "HAUS"}, "\r\n")
        << QStringLiteral("Zeile 1 hat 2 statt 20 Buchstaben.") << QStringList{QStringLiteral("%Ł") + rest.left(18)}
        << QStringList{} << QList<qsizetype>{};
    QTest::newRow("Begriffe ausserhalb werden geladen, Emoji nicht")
        << mitEnden(Zeilen{voll, "%", "\xC5\x81\xC3\xB3" "d\xC5\xBA", "GR\xC3\x96\xC3\x9F" "E", "\xF0\x9F\x98\x80"}, "\r\n")
        << QString() << QStringList{QString::fromLatin1(voll)} << QStringList{"GRÖßE", "Łódź"} << QList<qsizetype>{4};
    QTest::newRow("ungültiges Byte im Gitter")
        << ("\xEF\xBB\xBF" + mitEnden(Zeilen{"AB\xFF" + voll.left(17), "%"}, "\r\n"))
        << QStringLiteral("Zeile 1 enthält an Stelle 3 Bytes, die kein gültiges UTF-8 sind.")
        << QStringList{QStringLiteral("AB") + rest.left(18)} << QStringList{} << QList<qsizetype>{};
    QTest::newRow("einzelnes Surrogat im Gitter")
        << ("\xEF\xBB\xBF" + mitEnden(Zeilen{"\xED\xA0\x80" + voll.left(19), "%"}, "\r\n"))
        << QStringLiteral("Zeile 1 enthält an Stelle 1 Bytes, die kein gültiges UTF-8 sind.")
        << QStringList{rest} << QStringList{} << QList<qsizetype>{};
}

void TstRaetseldatei::ladenUtf8()
{
    QFETCH(QByteArray, datei);
    QFETCH(QString, grund);
    QFETCH(QStringList, reihen);
    QFETCH(QStringList, begriffe);
    QFETCH(QList<qsizetype>, ausgelassen);

    const Geladen g = dateiLaden(datei);
    const Gitter &feld = g.feld;
    const SortierteListe &liste = g.liste;
    QCOMPARE(g.grund, grund);
    QCOMPARE(g.nichtGeladen, ausgelassen);
    for (int zeile = 0; zeile < reihen.size(); ++zeile)
        for (int spalte = 0; spalte < GroessteSeite; ++spalte)
            QCOMPARE(feld(spalte, zeile), reihen.at(zeile).at(spalte));
    QStringList eintraege = liste.eintraege();
    std::sort(eintraege.begin(), eintraege.end());
    QCOMPARE(eintraege, begriffe);
}

// Terms stand in the list's order, whatever their order in the file.
void TstRaetseldatei::schreibweisen_data()
{
    QTest::addColumn<QStringList>("begriffe");
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("Namen") << QStringList{"ANNEMARIE", "MIASOPHIE", "OBRIEN", "BEN"}
                           << QStringList{"Anne-Marie", "Mia Sophie", "O'Brien", ""} << false;
    QTest::newRow("ß und Umlaut")
        << QStringList{"FUSS", "STRASSE", "B\u00c4R"}
        << QStringList{QStringLiteral("Fu\u00df"), QStringLiteral("Stra\u00dfe"), QStringLiteral("B\u00e4r")} << false;
    QTest::newRow("Vokabeln und Hinweis") << QStringList{"DOG", "CAT", "HUND"}
                                          << QStringList{"Hund = dog", "Katze=cat", "bellt und wedelt = Hund"}
                                          << false;
    const QString sofia = QStringLiteral("\u03a3\u03bf\u03c6\u03af\u03b1");
    QTest::newRow("Griechisch") << QStringList{Versteckform(sofia)} << QStringList{sofia} << true;
    QTest::newRow("Schreibweise außerhalb von Windows-1252")
        << QStringList{"DOG"} << QStringList{QStringLiteral("\u0141apa = dog")} << true;
}

// The lines the terms were written as stand behind a second "%", one for
// each term in the order of the terms, and come back beside their terms;
// the list of hidden terms holds the terms alone. A term without a line of
// its own stands there as itself. Lines that all equal their terms leave
// the file byte for byte as without them.
void TstRaetseldatei::schreibweisen()
{
    QFETCH(QStringList, begriffe);
    QFETCH(QStringList, zeilen);
    QFETCH(bool, utf8);
    Gitter feld;
    feld.seiteSetzen(8);
    feld.leeren();
    const QByteArray text = RaetselText(feld, begriffe, zeilen);
    const GeleseneZeilen gelesen = TextLesen(text, 0);
    QCOMPARE(gelesen.kodierung, utf8 ? Kodierung::Utf8MitBom : Kodierung::Cp1252);
    QStringList erwartet = RaetselZeilen(feld, begriffe);
    erwartet << "%";
    for (qsizetype i = 0; i < begriffe.size(); ++i)
        erwartet << (zeilen.at(i).isEmpty() ? begriffe.at(i) : zeilen.at(i));
    QCOMPARE(TextLesen(text).zeilen, erwartet);

    Gitter geladen;
    SortierteListe liste;
    liste.add("ALT");
    GeschriebeneFormen geschrieben;
    RaetselLaden(TextLesen(text), geladen, liste, {}, {}, &geschrieben);
    QCOMPARE(geladen, feld);
    QStringList sortiert = begriffe;
    Sortierung().sortieren(sortiert);
    QCOMPARE(liste.eintraege(), sortiert);
    QCOMPARE(geschrieben.formen, begriffe);
    const qsizetype ab = feld.seite() + 1 + begriffe.size() + 1;
    QCOMPARE(geschrieben.zeilen, erwartet.mid(ab));
    // In the sorted order each term finds its own line again.
    const QStringList zugeordnet = ZeilenZuordnen(liste.eintraege(), geschrieben.formen, geschrieben.zeilen);
    for (qsizetype i = 0; i < sortiert.size(); ++i)
        QCOMPARE(zugeordnet.at(i), erwartet.at(ab + begriffe.indexOf(sortiert.at(i))));

    QCOMPARE(RaetselText(feld, begriffe, begriffe), RaetselText(feld, begriffe));
    QCOMPARE(RaetselText(feld, begriffe, QStringList(begriffe.size())), RaetselText(feld, begriffe));
}

void TstRaetseldatei::keineSchreibweisen_data()
{
    QTest::addColumn<Zeilen>("nachDemGitter");
    QTest::newRow("eine Zeile zu wenig") << Zeilen{"FUSS", "HAUS", "%", "Fu\xDF"};
    QTest::newRow("eine Zeile zu viel") << Zeilen{"FUSS", "%", "Fu\xDF", "Haus"};
    QTest::newRow("ergibt nicht den Begriff") << Zeilen{"FUSS", "HAUS", "%", "Fu\xDF", "Maus"};
    QTest::newRow("alle gleich") << Zeilen{"A", "%", "A"};
    QTest::newRow("Reihenfolge vertauscht") << Zeilen{"FUSS", "HAUS", "%", "Haus", "Fu\xDF"};
    QTest::newRow("% als erster Begriff") << Zeilen{"%", "FUSS"};
    QTest::newRow("zwei Trenner") << Zeilen{"FUSS", "%", "%", "Fu\xDF"};
}

// A file made before: whatever follows its first "%" is terms, also a
// second "%" and the lines behind it, unless they are written forms of
// exactly the terms before it.
void TstRaetseldatei::keineSchreibweisen()
{
    QFETCH(Zeilen, nachDemGitter);
    Zeilen datei = zwanzigReihen();
    datei << "%";
    datei += nachDemGitter;
    Gitter feld;
    SortierteListe liste;
    GeschriebeneFormen geschrieben;
    geschrieben.formen << "ALT";
    RaetselLaden(GeleseneZeilen{alsText(datei), {}}, feld, liste, {}, {}, &geschrieben);
    QStringList erwartet = alsText(nachDemGitter);
    Sortierung().sortieren(erwartet);
    QCOMPARE(liste.eintraege(), erwartet);
    QVERIFY(geschrieben.formen.isEmpty());
    QVERIFY(geschrieben.zeilen.isEmpty());
}

void TstRaetseldatei::begriffeSortiert()
{
    Gitter feld;
    SortierteListe liste;
    RaetselLaden({"%", "ZEBRA", "BIRNE", "\xC4PFEL", "APFEL", "birne"}, feld, liste);
    QCOMPARE(bytes(liste), (QList<QByteArray>{"APFEL", "\xC4PFEL", "BIRNE", "birne", "ZEBRA"}));
}

// A file that cannot be opened changes neither the grid nor the list.
void TstRaetseldatei::oeffnenScheitert()
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("fehlt.wfg");
    Gitter feld = gefuellt('#');
    SortierteListe liste;
    liste.add("ALT");
    try {
        RaetselDateiLaden(pfad, feld, liste);
        QFAIL("kein Fehler");
    } catch (const Fehler &f) {
        QVERIFY2(f.meldung().startsWith(QStringLiteral("Datei %1 kann nicht geöffnet werden. ").arg(pfad)),
                 qPrintable(f.meldung()));
    }
    QCOMPARE(feld, gefuellt('#'));
    QCOMPARE(bytes(liste), QList<QByteArray>{"ALT"});
}

// A save that fails leaves an earlier file of that name as it was and no
// stray file beside it.
void TstRaetseldatei::speichernScheitert_data()
{
    QTest::addColumn<QString>("art");
    QTest::newRow("Ordner ist eine Datei") << "ordner";
    QTest::newRow("Schreiben bricht ab") << "voll";
}

void TstRaetseldatei::speichernScheitert()
{
    QFETCH(QString, art);
    QTemporaryDir ordner;
    QString pfad = ordner.filePath("alt.wfg");
    const QByteArray alt = "ALTER INHALT\r\n";
    dateiSchreiben(pfad, alt);

    Gitter feld;
    feld.leeren();
    QString meldung;
    if (art == "ordner") {
        // The target's folder is a regular file: the file cannot be created.
        pfad = ordner.filePath("alt.wfg/raetsel.wfg");
        try {
            RaetselSpeichern(pfad, feld, {"HAUS"});
        } catch (const Fehler &f) {
            meldung = f.meldung();
        }
        QVERIFY2(meldung.startsWith(QStringLiteral("Datei \"%1\" kann nicht erstellt werden. ").arg(pfad)),
                 qPrintable(meldung));
        pfad = ordner.filePath("alt.wfg");
    } else {
#ifndef Q_OS_UNIX
        QSKIP("a file size limit that fills the disk is Linux's");
#else
        // Running as root, permissions do not stop a write; a file size limit
        // does, in the middle of the new file.
        rlimit vorher{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &vorher), 0);
        const auto signalVorher = std::signal(SIGXFSZ, SIG_IGN);
        rlimit grenze = vorher;
        grenze.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &grenze), 0);
        try {
            RaetselSpeichern(pfad, feld, Suchwoerter(1000, QStringLiteral("EIN RECHT LANGER BEGRIFF")));
        } catch (const Fehler &f) {
            meldung = f.meldung();
        }
        setrlimit(RLIMIT_FSIZE, &vorher);
        std::signal(SIGXFSZ, signalVorher);
        QCOMPARE(meldung, Meldung::streamSchreibfehler());
#endif
    }
    QCOMPARE(dateiBytes(pfad), alt);
    QCOMPARE(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"alt.wfg"});
}

QTEST_GUILESS_MAIN(TstRaetseldatei)
#include "tst_raetseldatei.moc"
