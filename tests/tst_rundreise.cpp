// What the program writes, it reads back: a puzzle file or a term list that
// a reader accepts, saved, loads as the same grid, terms and lines, and saved
// again gives the same bytes. Edge inputs from a table, then puzzles and
// lists drawn by a seeded generator.
#include "Begriffsliste.h"
#include "Cp1252.h"
#include "Fehler.h"
#include "Raetseldatei.h"
#include "Rundreise.h"
#include "Testdateien.h"

#include <QTemporaryDir>
#include <QTest>
#include <random>

Q_DECLARE_METATYPE(Kodierung)

namespace {

// Characters a cell or a term may hold that look like structure or are
// easily lost: the separator, signs and digits, blanks and tabs, controls,
// the undefined bytes of the code page, bidirectional controls, line and
// paragraph separators of Unicode, letters of other alphabets, and byte
// pairs of Windows-1252 that are valid UTF-8.
const QString Heikle = QStringLiteral("%0123456789+-*/ \t\x01\x1b\x7f") + QChar(0x81) + QChar(0x8D)
                       + QChar(0x8F) + QChar(0x90) + QChar(0x9D) + QChar(0x85) + QChar(0x2028) + QChar(0x2029)
                       + QChar(0x202E) + QChar(0x202A) + QChar(0x200F) + QChar(0x2066) + QChar(0x061C)
                       + QChar(0xFEFF) + QChar(0xFFFD) + QChar(0x037E) + QChar(0x017F) + QChar(0x212B)
                       + QChar(0x0301)
                       + QStringLiteral("ABCÄÖÜßäöüÊ¿Ã„Â€ï»¿ÿþ.ŁĞΩЖԱაש€ƒ…");

// A drawn character: mostly capitals, else one of the above.
QChar zeichen(std::mt19937 &zufall)
{
    const unsigned wurf = zufall() % 100;
    if (wurf < 50)
        return QChar(u'A' + char16_t(zufall() % 26));
    if (wurf < 60) {
        // Any byte of the code page but CR, LF and 0, which no line holds.
        int b;
        do
            b = int(zufall() % 256);
        while (b == 0 || b == '\r' || b == '\n');
        return zeichenAusCp1252(char(b));
    }
    return Heikle.at(qsizetype(zufall() % unsigned(Heikle.size())));
}

QString wort(std::mt19937 &zufall, int hoechstens)
{
    QString w;
    for (int i = int(zufall() % unsigned(hoechstens + 1)); i > 0; --i)
        w += zeichen(zufall);
    return w;
}

// A character a cell can hold after a load: one that composition (NFC)
// leaves alone and that is no combining mark, which the reader joins to the
// letter before it.
QChar zelle(std::mt19937 &zufall)
{
    for (;;) {
        const QChar c = zeichen(zufall);
        if (QString(c).normalized(QString::NormalizationForm_C) == QString(c) && !c.isMark())
            return c;
    }
}

// Whether every character fits Windows-1252, so a file of them has no mark.
bool inCp1252(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return cp1252Byte(c.unicode()) >= 0; });
}

} // namespace

class TstRundreise : public QObject
{
    Q_OBJECT

private slots:
    void raetselDatei_data();
    void raetselDatei();
    void raetselZufall_data();
    void raetselZufall();
    void liste_data();
    void liste();
    void listeZufall_data();
    void listeZufall();
    void editor_data();
    void editor();
};

void TstRundreise::raetselDatei_data()
{
    QTest::addColumn<QByteArray>("datei");
    const QByteArray reihen = QByteArray("ABCDEFGHIJKLMNOPQRST\r\n").repeated(19);
    const QByteArray mitMarke = "\xEF\xBB\xBF";
    QTest::newRow("die 32 Bytes des Fuzzers") << mitMarke + QByteArray::fromBase64("QTw0Njg6PDJAQkRgRk5HVVlFzILCvyUNCiUN//9HVTY=");
    QTest::newRow("Windows-1252 mit Ê¿") << "AAAAAAAAAAAAAAAAAA\xC4P\r\n" + reihen + "%\r\nXX\xCA\xBF\r\n";
    QTest::newRow("Prozent und Zeichen") << "%%%%%%%%%%0123456789\r\n" + reihen + "%\r\n%\r\n+-\r\n";
    QTest::newRow("Steuerzeichen") << QByteArray("\x01\x02\x1b\x7f\t       \x81\x8d\x8f\x90\x9d\x85\xa0\xad\r\n") + reihen
                                              + "%\r\nZE\x1b[31mROT\r\n";
    QTest::newRow("Bidi in UTF-8") << mitMarke + "\xE2\x80\xAE" "KATZE\xE2\x80\xACXXXXXXXXXXXXX\r\n" + reihen
                                              + "%\r\n\xE2\x80\xAE" "KATZE\xE2\x80\xAC\r\n";
    QTest::newRow("Zeilentrenner in UTF-8") << mitMarke + "\xE2\x80\xA8\xE2\x80\xA9\xC2\x85QQQQQQQQQQQQQQQQQ\r\n" + reihen
                                                       + "%\r\n\xE2\x80\xA8\r\n";
    QTest::newRow("Marke als Zelle") << mitMarke + "\xEF\xBB\xBFQQQQQQQQQQQQQQQQQQQ\r\n" + reihen + "%\r\n";
    QTest::newRow("ï»¿ als Zellen") << mitMarke + "\xC3\xAF\xC2\xBB\xC2\xBFQQQQQQQQQQQQQQQQQ\r\n" + reihen + "%\r\n";
    QTest::newRow("8 × 8") << QByteArray("ABCDEFG%\r\n").repeated(8) + "%\r\nABC\r\n\r\n";
    QTest::newRow("leere Begriffe") << QByteArray("ABCDEFGHIJKLMNOPQRST\r\n") + reihen + "%\r\n\r\n\r\n";
    QTest::newRow("Begriff wie eine Marke") << QByteArray("ABCDEFGHIJKLMNOPQRST\r\n") + reihen
                                                        + "%\r\n\xEF\xBB\xBF\r\n\xFF\xFE\r\n";
    QTest::newRow("Schreibweisen") << QByteArray("HAUSABCDEFGHIJKLMNOP\r\n") + reihen
                                             + "%\r\nHAUS\r\nSTRASSE\r\n%\r\nHaus\r\nStra\xDF" "e\r\n";
    // Blank and "%" terms never read as written forms: no block appears
    // where none was written.
    QTest::newRow("leere und %-Begriffe")
        << QByteArray("ABCDEFGHIJKLMNOPQRST\r\n") + reihen + "%\r\n%\r\n\r\n%\r\n\r\n%\r\n";
    QTest::newRow("fremde Buchstaben") << mitMarke + "ŁĞΩЖԱაשAAAAAAAAAAAAA\r\n" + reihen + "%\r\nŁÓDŹ\r\n";
}

// Loaded from its file as the window loads it, saved, it loads back the
// same and saves to the same bytes.
void TstRundreise::raetselDatei()
{
    QFETCH(QByteArray, datei);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("raetsel.wfg");
    dateiSchreiben(pfad, datei);
    // Rows that the file does not reach keep what the grid held: a cleared
    // grid, as in the window.
    Gitter feld;
    feld.leeren();
    SortierteListe liste;
    GeschriebeneFormen geschrieben;
    try {
        RaetselLaden(RaetselDateiZeilen(pfad), feld, liste, {}, {}, &geschrieben);
    } catch (const Fehler &f) {
        QFAIL(qPrintable(f.text()));
    }
    QCOMPARE(raetselZurueck(feld, liste, Sortierung(), geschriebeneFormen(liste, geschrieben)), QString());
    // And the saved file, read from disk by the same road, once more.
    RaetselSpeichern(pfad, feld, liste.eintraege());
    Gitter wieder;
    SortierteListe wiederListe;
    QVERIFY(RaetselLaden(RaetselDateiZeilen(pfad), wieder, wiederListe).isEmpty());
    QCOMPARE(wieder, feld);
    QCOMPARE(wiederListe.eintraege(), liste.eintraege());
    QCOMPARE(dateiBytes(pfad), RaetselText(wieder, wiederListe.eintraege()));
}

void TstRundreise::raetselZufall_data()
{
    QTest::addColumn<unsigned>("saat");
    for (unsigned saat : {1u, 2u, 3u, 45u, 1252u, 65001u})
        QTest::addRow("Saat %u", saat) << saat;
}

// Puzzles of any side, their cells and terms drawn from the characters
// above: each round trip holds, 200 per seed.
void TstRundreise::raetselZufall()
{
    QFETCH(unsigned, saat);
    std::mt19937 zufall(saat);
    const Sortierung sortierung;
    int ohneMarke = 0;
    for (int runde = 0; runde < 200; ++runde) {
        Gitter feld;
        feld.seiteSetzen(Feldseiten[zufall() % Feldseiten.size()]);
        // Most puzzles only of capitals, so that Windows-1252 files come up.
        const bool schlicht = zufall() % 2 == 0;
        for (int i = 0; i < feld.zellenzahl(); ++i)
            feld.zellen[size_t(i)] = schlicht ? QChar(u'A' + char16_t(zufall() % 26)) : zelle(zufall);
        // Terms in composed form, as a load gives them.
        QStringList begriffe;
        for (int i = int(zufall() % 8); i > 0; --i)
            begriffe.append(wort(zufall, 12).normalized(QString::NormalizationForm_C));
        SortierteListe liste(sortierung);
        liste.setzen(begriffe);
        const QString grund = raetselZurueck(feld, liste, sortierung);
        if (!grund.isEmpty())
            QFAIL(qPrintable(QStringLiteral("Runde %1: %2").arg(runde).arg(grund)));
        if (!RaetselText(feld, liste.eintraege()).startsWith("\xEF\xBB\xBF"))
            ++ohneMarke;
    }
    // The draw reaches both kinds of file.
    QVERIFY(ohneMarke > 0);
    QVERIFY(ohneMarke < 200);
}

void TstRundreise::liste_data()
{
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<Kodierung>("kodierung");
    QTest::addColumn<bool>("mitMarke");
    const QStringList paar{QStringLiteral("Ê¿")};
    QTest::newRow("Ê¿ in Windows-1252") << paar << Kodierung::Cp1252 << true;
    QTest::newRow("Ê¿ unter anderen") << QStringList{"APFEL", "Ê¿", "ZEBRA"} << Kodierung::Cp1252 << true;
    QTest::newRow("Ã„ in Windows-1252") << QStringList{"Ã„PFEL"} << Kodierung::Cp1252 << true;
    QTest::newRow("ÄPFEL bleibt ohne Marke") << QStringList{"ÄPFEL", "Ê¿"} << Kodierung::Cp1252 << false;
    QTest::newRow("ï»¿ vorn") << QStringList{"ï»¿HUND", "KATZE"} << Kodierung::Cp1252 << true;
    QTest::newRow("ÿþ vorn") << QStringList{"ÿþHUND"} << Kodierung::Cp1252 << true;
    QTest::newRow("þÿ vorn") << QStringList{"þÿHUND"} << Kodierung::Cp1252 << true;
    QTest::newRow("nur ASCII") << QStringList{"HUND", "", "KATZE"} << Kodierung::Cp1252 << false;
    QTest::newRow("Steuerzeichen") << QStringList{"ZE\x1b[31mROT", "\t", "\x7f"} << Kodierung::Cp1252 << false;
    QTest::newRow("UTF-8 ohne Marke") << QStringList{"ŁÓDŹ", "Ê¿"} << Kodierung::Utf8 << false;
    QTest::newRow("UTF-8 mit Marke") << QStringList{"ŁÓDŹ", QString(QChar(0x202E)) + "KATZE"} << Kodierung::Utf8MitBom
                                     << true;
    QTest::newRow("UTF-16") << QStringList{"ŁÓDŹ", "Ê¿"} << Kodierung::Utf16LE << false;
}

// A list saved as the editor saves it reads back as the same lines, and a
// second save gives the same bytes; Windows-1252 that would read as UTF-8
// gets the mark.
void TstRundreise::liste()
{
    QFETCH(QStringList, zeilen);
    QFETCH(Kodierung, kodierung);
    QFETCH(bool, mitMarke);
    QCOMPARE(listeZurueck(zeilen, kodierung), QString());
    Kodierung gewaehlt = kodierung;
    QCOMPARE(LesbarKodieren(zeilen, gewaehlt).startsWith("\xEF\xBB\xBF"), mitMarke);
    if (kodierung == Kodierung::Cp1252)
        QCOMPARE(gewaehlt, mitMarke ? Kodierung::Utf8MitBom : Kodierung::Cp1252);
    else
        QCOMPARE(gewaehlt, kodierung);
}

void TstRundreise::listeZufall_data()
{
    QTest::addColumn<unsigned>("saat");
    QTest::addColumn<Kodierung>("kodierung");
    for (unsigned saat : {7u, 45u, 2027u}) {
        QTest::addRow("Windows-1252, Saat %u", saat) << saat << Kodierung::Cp1252;
        QTest::addRow("UTF-8, Saat %u", saat) << saat << Kodierung::Utf8;
        QTest::addRow("UTF-16 BE, Saat %u", saat) << saat << Kodierung::Utf16BE;
    }
}

// Lists drawn from the characters above, in Windows-1252 only where the code
// page holds them: the editor's saved form of each reads back the same.
void TstRundreise::listeZufall()
{
    QFETCH(unsigned, saat);
    QFETCH(Kodierung, kodierung);
    std::mt19937 zufall(saat);
    const Sortierung sortierung;
    int markiert = 0;
    for (int runde = 0; runde < 300; ++runde) {
        QStringList zeilen;
        for (int i = 1 + int(zufall() % 6); i > 0; --i)
            zeilen.append(wort(zufall, 4));
        const bool passt = std::all_of(zeilen.begin(), zeilen.end(), inCp1252);
        if (kodierung == Kodierung::Cp1252 && !passt)
            continue;
        // As the editor holds them: composed, in saved form.
        const QStringList gespeichert = BegriffstexteOrdnen(ZeilenAusText(zeilen.join(u'\n')), sortierung);
        const QString grund = listeZurueck(gespeichert, kodierung);
        if (!grund.isEmpty())
            QFAIL(qPrintable(QStringLiteral("Runde %1: %2").arg(runde).arg(grund)));
        Kodierung gewaehlt = kodierung;
        LesbarKodieren(gespeichert, gewaehlt);
        markiert += gewaehlt != kodierung;
    }
    // In Windows-1252 the draw meets lists that need the mark.
    QVERIFY(kodierung != Kodierung::Cp1252 || markiert > 0);
}

void TstRundreise::editor_data()
{
    QTest::addColumn<QByteArray>("datei");
    // The fuzzer's find: "ſ" keeps the line in UTF-8, U+037E composes to ";".
    QTest::newRow("griechisches Fragezeichen") << QByteArray::fromBase64("a8W/zb4fClg=");
    QTest::newRow("zerlegtes Ł mit Punkt") << QByteArray("\xC5\x81" "A\xCC\x87\r\nb\r\n");
    QTest::newRow("Ångström-Zeichen") << QByteArray("\xE2\x84\xAB" "\xC5\x81\r\n");
    QTest::newRow("ſ allein") << QByteArray("\xC5\xBF" "a\r\n");
    QTest::newRow("Windows-1252") << QByteArray("\xEA\xBF\r\nhund\r\n");
}

// A file loaded into the editor and saved, as a list read from that file and
// as one of one's own: it reads back as the saved lines, and saved again
// gives the same bytes.
void TstRundreise::editor()
{
    QFETCH(QByteArray, datei);
    const GeleseneZeilen gelesen = TextLesen(datei);
    const GeleseneZeilen memo = ZeilenAusText(TextAusGelesenen(gelesen));
    const Sortierung sortierung;
    QCOMPARE(editorZurueck(memo, false, gelesen.kodierung, sortierung), QString());
    QCOMPARE(editorZurueck(memo, true, gelesen.kodierung, sortierung), QString());
}

QTEST_GUILESS_MAIN(TstRundreise)
#include "tst_rundreise.moc"
