// Text files: the line rules of the reader, the choice between UTF-16, UTF-8
// and Windows-1252, composed form, the writers, and reading and writing real files with their
// failure texts.
#include "BoeseDateien.h"
#include "Cp1252.h"
#include "Fehler.h"
#include "Lesewege.h"
#include "Testdateien.h"
#include "TextDatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// Checks the reading and writing of text by two routes that must agree: TextLesen on bytes held in
// memory, and TextdateiLesen on the same bytes put into a temporary file. Qt Test calls the
// private slots one after another and feeds a slot from the rows of the slot of the same name with
// _data, where there is one. The in-memory result often serves as the yardstick for the block-wise
// file reader, so many rows put a critical byte at or behind a block's end. Results come back as
// lines plus a list of foreign lines, which the tests compare in a short text form. The slots
// share no state: those that need files make their own temporary folder, so they can run singly.
class TstTextdatei : public QObject
{
    Q_OBJECT
private slots:
    void zeilen_data();
    void zeilen();
    void schreiber_data();
    void schreiber();
    void lesen_data();
    void lesen();
    void begrenztOhneAusgelassene();
    void dateiLiestWeiterHinterAusgelassenen();
    void weiterlesenNachCrAmBlockende();
    void weiterlesenFindetWindows1252();
    void utf16DateiInBloecken();
    void kodierungAufGanzerDatei_data();
    void kodierungAufGanzerDatei();
    void begriffsdatei_data();
    void begriffsdatei();
    void langeZeilenAmOrt_data();
    void langeZeilenAmOrt();
    void fortschrittUndAbbruch();
    void kodierungErkannt_data();
    void kodierungErkannt();
    void kodieren_data();
    void kodieren();
    void ausText_data();
    void ausText();
    void textWieGeschrieben();
    void meldungAusgelassen();
    void meldungNenntUnsichtbaresMitCode_data();
    void meldungNenntUnsichtbaresMitCode();
    void alleBytesUeberstehen();
    void dateiRundweg();
    void dateiFehlt();
    void verzeichnisStattDatei();
    void nichtErstellbar();
    void ueberschreibtUndLeert();
    void ganzOderGarNicht_data();
    void ganzOderGarNicht();
    void grundAufDeutsch_data();
    void grundAufDeutsch();
};

void TstTextdatei::zeilen_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The column type must match the streamed value exactly, which is why the rows spell out
    // QByteArray and Z instead of passing bare literals.
    QTest::addColumn<QList<QByteArray>>("zeilen");
    using Z = QList<QByteArray>;
    // Empty input has no line at all, while a lone line end, as in the row "nur LF", has one empty
    // line.
    QTest::newRow("leer") << QByteArray() << Z{};
    QTest::newRow("eine Zeile ohne Ende") << QByteArray("HAUS") << Z{"HAUS"};
    QTest::newRow("CR LF") << QByteArray("A\r\nB\r\n") << Z{"A", "B"};
    QTest::newRow("CR LF, letzte ohne Ende") << QByteArray("A\r\nB") << Z{"A", "B"};
    QTest::newRow("einzelnes CR") << QByteArray("A\rB\r") << Z{"A", "B"};
    QTest::newRow("einzelnes LF") << QByteArray("A\nB\n") << Z{"A", "B"};
    // LF followed by CR is no pair: the LF ends "A", the CR then ends an empty line, and "B" is
    // the unfinished last line.
    QTest::newRow("LF CR gibt leere Zeile") << QByteArray("A\n\rB") << Z{"A", "", "B"};
    QTest::newRow("gemischt") << QByteArray("A\r\nB\nC\rD") << Z{"A", "B", "C", "D"};
    QTest::newRow("nur CR LF") << QByteArray("\r\n") << Z{""};
    QTest::newRow("nur LF") << QByteArray("\n") << Z{""};
    QTest::newRow("nur CR") << QByteArray("\r") << Z{""};
    QTest::newRow("zwei CR LF") << QByteArray("\r\n\r\n") << Z{"", ""};
    // The first CR ends "A"; the second pairs with the LF and ends one empty line. Taking CR CR LF
    // as a single end would lose that line, taking it as three ends would give two empty ones.
    QTest::newRow("CR CR LF") << QByteArray("A\r\r\nB") << Z{"A", "", "B"};
    QTest::newRow("leere Zeilen in der Mitte") << QByteArray("A\r\n\r\nB\r\n") << Z{"A", "", "B"};
    QTest::newRow("keine leere letzte Zeile") << QByteArray("A\r\nB\r\n") << Z{"A", "B"};
    // The length has to be given because a QByteArray made from a bare literal stops at the first
    // NUL. The 10 covers the nine characters written and the literal's own terminator.
    QTest::newRow("NUL beendet den Text") << QByteArray("AB\0CD\r\nEF", 10) << Z{"AB"};
    QTest::newRow("NUL nach Zeilenende") << QByteArray("AB\r\n\0CD", 7) << Z{"AB"};
    // The CR alone already ends "AB". The NUL then ends the text, so the LF behind it is never
    // paired with the CR and adds no empty line.
    QTest::newRow("NUL zwischen CR und LF") << QByteArray("AB\r\0\nCD", 7) << Z{"AB"};
    // A NUL in first place gives no line, not one empty line.
    QTest::newRow("NUL am Anfang") << QByteArray("\0AB", 3) << Z{};
    QTest::newRow("Leerzeichen bleiben") << QByteArray(" A \t\r\n") << Z{" A \t"};
    // 0x81 has no character assigned in Windows-1252, yet it has to come through as a plain byte,
    // since splitting into lines looks only at CR, LF and NUL.
    QTest::newRow("Windows-1252") << QByteArray("\xC4PFEL\r\n\x80\x81\x9F\xFF") << Z{"\xC4PFEL", "\x80\x81\x9F\xFF"};
}

void TstTextdatei::zeilen()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QByteArray>, zeilen);
    QCOMPARE(TextZeilen(bytes), zeilen);
}

void TstTextdatei::schreiber_data()
{
    QTest::addColumn<QList<QByteArray>>("zeilen");
    QTest::addColumn<QByteArray>("bytes");
    using Z = QList<QByteArray>;
    // No lines and one empty line must differ in the bytes, nothing against CR LF, or the way back
    // could not tell them apart.
    QTest::newRow("keine Zeile") << Z{} << QByteArray();
    QTest::newRow("eine leere Zeile") << Z{""} << QByteArray("\r\n");
    QTest::newRow("zwei Zeilen") << Z{"A", "B"} << QByteArray("A\r\nB\r\n");
    QTest::newRow("leere in der Mitte") << Z{"A", "", "B"} << QByteArray("A\r\n\r\nB\r\n");
    QTest::newRow("Windows-1252") << Z{"\xC4\xD6\xDC\xDF"} << QByteArray("\xC4\xD6\xDC\xDF\r\n");
}

void TstTextdatei::schreiber()
{
    QFETCH(QList<QByteArray>, zeilen);
    QFETCH(QByteArray, bytes);
    QCOMPARE(TextAusZeilen(zeilen), bytes);
    // The way back works because the writer ends the last line too: {""} becomes CR LF and is read
    // as one empty line. It holds only for lines without CR, LF or NUL, which the rows respect.
    QCOMPARE(TextZeilen(TextAusZeilen(zeilen)), zeilen);
}

namespace {

// A left-out line in short: index, characters before the foreign one, that
// character (or "ungültig"), the line as written.
QStringList kurz(const QList<FremdeZeile> &fremde)
{
    // Both numbers count from 0, so "2:2:Ж:ABЖ" is the third line with two characters before the
    // foreign one. The last two parts go into one arg call, which fills both places in a single
    // pass; a percent sign in the character can therefore not be taken for a place to fill.
    QStringList k;
    for (const FremdeZeile &f : fremde)
        k << QStringLiteral("%1:%2:%3:%4")
                 .arg(f.nummer)
                 .arg(f.spalte)
                 .arg(f.ungueltig ? QStringLiteral("ungültig") : f.zeichen, f.text);
    return k;
}
} // namespace

// Bytes of a file as the readers take them: the lines that load, in
// Windows-1252, and the lines left out.
void TstTextdatei::lesen_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QByteArray>>("lesbar");
    QTest::addColumn<QStringList>("fremde");
    using Z = QList<QByteArray>;
    const QStringList keine;
    const QByteArray bom = "\xEF\xBB\xBF";
    // The literal is split before "E" because a hex escape takes in every hex digit that follows:
    // \x9FE would be one oversized value. The same split appears wherever a letter from A to F
    // follows an escape.
    const QByteArray utf8 = "\xC3\x84PFEL\r\n\xC3\x96LBAUM\r\nSTRA\xC3\x9F" "E\r\n";
    const Z deutsch{"\xC4PFEL", "\xD6LBAUM", "STRA\xDF" "E"};

    QTest::newRow("ASCII") << QByteArray("APFEL\r\nBIRNE") << Z{"APFEL", "BIRNE"} << keine;
    QTest::newRow("Windows-1252 mit Umlauten")
        << QByteArray("\xC4PFEL\r\n\xD6LBAUM\r\nSTRA\xDF" "E\r\n") << deutsch << keine;
    QTest::newRow("UTF-8 ohne BOM") << utf8 << deutsch << keine;
    QTest::newRow("UTF-8 mit BOM") << bom + utf8 << deutsch << keine;
    QTest::newRow("BOM vor ASCII") << bom + "HAUS\r\n" << Z{"HAUS"} << keine;
    QTest::newRow("nur BOM") << bom << Z{} << keine;
    // The mark settles the encoding as UTF-8, so bytes that are no UTF-8 make their lines foreign
    // instead of turning the whole text into Windows-1252. "STRA" puts the bad byte of the third
    // line at column 4.
    QTest::newRow("BOM vor Windows-1252")
        << bom + "HAUS\r\n\xC4PFEL\r\nSTRA\xDF" "E" << Z{"HAUS"}
        << QStringList{QStringLiteral("1:0:ungültig:\uFFFDPFEL"), QStringLiteral("2:4:ungültig:STRA\uFFFDE")};
    // Without a mark, one incomplete sequence at the very end is enough to make the whole text
    // Windows-1252. The first line then keeps C3 84 as two characters.
    QTest::newRow("abgeschnittene Folge am Ende")
        << QByteArray("\xC3\x84PFEL\r\n\xC3") << Z{"\xC3\x84PFEL", "\xC3"} << keine;
    // E2 82 is the start of a three-byte sequence. Each of its two bytes becomes a U+FFFD of its
    // own, and the line is still named once, at the first of them.
    QTest::newRow("abgeschnittene Folge nach BOM")
        << bom + "\xC3\x84PFEL\r\nHAUS\xE2\x82" << Z{"\xC4PFEL"}
        << QStringList{QStringLiteral("1:4:ungültig:HAUS\uFFFD\uFFFD")};
    // Line indices count the lines that load as well: "HAUS" is 1, so the next foreign line is 2.
    // The emoji is given as one whole character although QString stores it in two units.
    QTest::newRow("ausserhalb Windows-1252")
        << QByteArray("\xC5\x81\xC3\xB3" "d\xC5\xBA\r\nHAUS\r\nAB\xD0\x96\r\n\xF0\x9F\x98\x80\r\nGr\xC3\xB6\xC3\x9F" "e")
        << Z{"HAUS", "Gr\xF6\xDF" "e"}
        << QStringList{QStringLiteral("0:0:Ł:Łódź"), QStringLiteral("2:2:Ж:ABЖ"), QStringLiteral("3:0:😀:😀")};
    // The 0xFF stands behind the NUL, outside the text, so it must not take part in the choice of
    // encoding: the "Ä" before it is still read as UTF-8.
    QTest::newRow("NUL im UTF-8") << QByteArray("\xC3\x84PFEL\r\nHA\0US\xFF\r\n", 16) << Z{"\xC4PFEL", "HA"}
                                  << keine;
    // Here the only bytes beyond ASCII lie behind the NUL, so neither encoding would change the
    // result; what counts is that they add nothing to "HAUS".
    QTest::newRow("NUL vor dem ersten Umlaut")
        << QByteArray("HAUS\0\xC3\x84", 7) << Z{"HAUS"} << keine;
    // U+0081 and its four companions map to the bytes of the same number that Windows-1252 leaves
    // unassigned. U+0080 has no such place, because byte 0x80 is the euro sign, so its line is
    // left out.
    QTest::newRow("Euro und undefinierte Bytes")
        << QByteArray("\xE2\x82\xAC\r\n\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D\r\n\xC2\x80")
        << Z{"\x80", "\x81\x8D\x8F\x90\x9D"} << QStringList{QStringLiteral("2:0:\u0080:\u0080")};
    QTest::newRow("Zeilenregeln im UTF-8") << QByteArray("\xC3\x84\n\r\xC3\x96\r\xC3\x9C\r\n")
                                           << Z{"\xC4", "", "\xD6", "\xDC"} << keine;
    // C0 AF would be a two-byte form of a character that fits in one byte, which UTF-8 forbids.
    // The valid C3 84 behind it does not help: the whole text falls back to Windows-1252.
    QTest::newRow("ueberlange Form") << QByteArray("\xC0\xAF\xC3\x84") << Z{"\xC0\xAF\xC3\x84"} << keine;
    // ED A0 80 would be U+D800, a surrogate, which UTF-8 may not encode; so these are three
    // Windows-1252 characters.
    QTest::newRow("Surrogat") << QByteArray("\xED\xA0\x80") << Z{"\xED\xA0\x80"} << keine;
    // F4 90 80 80 would be U+110000, one past the last code point.
    QTest::newRow("jenseits U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << Z{"\xF4\x90\x80\x80"} << keine;
    // UTF-16 by its byte-order mark, then by the rules of UTF-8 text.
    const QString obst = QStringLiteral("Äpfel\r\nStraße\nÖl\rrote Beete");
    const Z obstBytes{"\xC4pfel", "Stra\xDF" "e", "\xD6l", "rote Beete"};
    QTest::newRow("UTF-16 LE") << utf16(obst) << obstBytes << keine;
    QTest::newRow("UTF-16 BE") << utf16(obst, false) << obstBytes << keine;
    QTest::newRow("UTF-16 nur BOM") << QByteArray("\xFF\xFE") << Z{} << keine;
    // The emoji is a surrogate pair, two UTF-16 units, and must be named as one character at
    // column 1 rather than as a broken half.
    QTest::newRow("UTF-16 ausserhalb Windows-1252")
        << utf16(QStringLiteral("A\U0001F600\r\nŁ\r\nB\r\n")) << Z{"B"}
        << QStringList{QStringLiteral("0:1:\U0001F600:A\U0001F600"), QStringLiteral("1:0:Ł:Ł")};
    // In little-endian UTF-16 each ASCII letter carries a zero byte, which must not end the text.
    // Only the unit 00 00 after the line end does, so "B" is not read.
    QTest::newRow("UTF-16 NUL-Zeichen beendet den Text")
        << QByteArray("\xFF\xFE" "A\0\r\0\n\0\0\0B\0", 12) << Z{"A"} << keine;
    // D800 is followed by "B" instead of a low surrogate, and DC00 has no high one before it. Each
    // becomes a single U+FFFD, and the "B" after the first must not be swallowed as its partner.
    QTest::newRow("UTF-16 Surrogat ohne Partner")
        << QByteArray("\xFF\xFE" "A\0\x00\xD8" "B\0\n\0\x00\xDC\n\0C\0", 16) << Z{"C"}
        << QStringList{QStringLiteral("0:1:ungültig:A\uFFFDB"), QStringLiteral("1:0:ungültig:\uFFFD")};
    // Nine bytes are the mark, three whole units and half a unit. The half becomes a U+FFFD behind
    // "B", so the last line is foreign at column 1.
    QTest::newRow("UTF-16 ungerades Byte in der letzten Zeile")
        << QByteArray("\xFF\xFE" "A\0\n\0B\0C", 9) << Z{"A"} << QStringList{QStringLiteral("1:1:ungültig:B\uFFFD")};
    // The odd byte follows a finished line, so it opens a line of its own, which holds only the
    // U+FFFD, instead of being dropped.
    QTest::newRow("UTF-16 ungerades Byte nach dem Zeilenende")
        << QByteArray("\xFE\xFF\0A\0\n" "B", 7) << Z{"A"} << QStringList{QStringLiteral("1:0:ungültig:\uFFFD")};
    // Decomposed letters are composed first; what stays outside the code page
    // is left out.
    QTest::newRow("zerlegte Umlaute") << QByteArray("A\xCC\x88pfel\nO\xCC\x88l\nstra\xC3\x9F" "e\nu\xCC\x88")
                                      << Z{"\xC4pfel", "\xD6l", "stra\xDF" "e", "\xFC"} << keine;
    QTest::newRow("zerlegt in UTF-16")
        << utf16(QStringLiteral("A\u0308PFEL"), false) << Z{"\xC4PFEL"} << keine;
    // U+212B, the Angstrom sign, has "Å" (U+00C5) as its composed form, and that is in the code
    // page as 0xC5.
    QTest::newRow("Angstrom-Zeichen wird Å") << QByteArray("\xE2\x84\xAB") << Z{"\xC5"} << keine;
    // The combining mark comes before the "A" and so has no letter to join; it stays as it is and
    // makes the line foreign at column 0.
    QTest::newRow("Trema ohne Grundbuchstaben")
        << QByteArray("\xCC\x88" "A\r\nB") << Z{"B"} << QStringList{QStringLiteral("0:0:\u0308:\u0308A")};
    // The column counts in the composed form: A and U+0308 make one "Ä", so "Ł" is at column 1,
    // not 2. The text kept for the message is still the decomposed one, as it was written.
    QTest::newRow("zerlegt, dann fremd")
        << QByteArray("A\xCC\x88\xC5\x81") << Z{} << QStringList{QStringLiteral("0:1:Ł:A\u0308Ł")};
    // The same counting for bytes that cannot be decoded. The mark is needed here; without it the
    // 0xFF would make the text Windows-1252 and nothing would be foreign.
    QTest::newRow("zerlegt, dann ungueltig")
        << QByteArray("\xEF\xBB\xBF" "A\xCC\x88\xFF") << Z{} << QStringList{QStringLiteral("0:1:ungültig:A\u0308\uFFFD")};
    // Windows-1252 text whose bytes happen to form UTF-8 is read as UTF-8:
    // "Ã©" is far less likely in a term list than "é" written as UTF-8.
    QTest::newRow("Windows-1252, das gueltiges UTF-8 ist") << QByteArray("CAF\xC3\xA9") << Z{"CAF\xE9"} << keine;
}

void TstTextdatei::lesen()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QByteArray>, lesbar);
    QFETCH(QStringList, fremde);
    GeleseneZeilen gelesen = TextLesen(bytes);
    QCOMPARE(kurz(gelesen.fremde), fremde);
    // The list of lines holds both kinds, the ones that load and the ones left out; lesbareNehmen
    // then yields the first kind alone.
    QCOMPARE(gelesen.zeilen.size(), lesbar.size() + fremde.size());
    // A left-out line stands among the lines as it was written.
    for (const FremdeZeile &f : gelesen.fremde)
        QCOMPARE(gelesen.zeilen.at(f.nummer), f.text);
    QCOMPARE(alsCp1252(gelesen.lesbareNehmen()), lesbar);

    // Every reader of a file takes the same lines.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pfad = dir.filePath(QStringLiteral("liste.txt"));
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    // Closing writes out what QFile still buffers; without it the reader below could find an empty
    // or shortened file.
    f.close();
    GeleseneZeilen ausDatei = TextdateiLesen(pfad);
    QCOMPARE(kurz(ausDatei.fremde), fremde);
    QCOMPARE(alsCp1252(ausDatei.lesbareNehmen()), lesbar);
}

// The limit counts the lines that load; lines left out come on top.
void TstTextdatei::begrenztOhneAusgelassene()
{
    // The lines are Ł, A, Ł, B, C. With a limit of 2, reading goes on until "B" has loaded: four
    // lines come back, two of them foreign, and "C" is not touched.
    const QByteArray bytes = "\xC5\x81\r\nA\r\n\xC5\x81\r\nB\r\nC\r\n";
    GeleseneZeilen gelesen = TextLesen(bytes, 2);
    QCOMPARE(gelesen.zeilen.size(), 4);
    QCOMPARE(gelesen.fremde.size(), 2);
    QCOMPARE(alsCp1252(gelesen.lesbareNehmen()), (QList<QByteArray>{"A", "B"}));
    // With a limit of 0 nothing is read, not even the foreign line that stands before the first
    // one that would load.
    QCOMPARE(TextLesen(bytes, 0).zeilen.size(), 0);
}

// A file read in blocks: more than a block of left-out lines before the
// lines asked for.
void TstTextdatei::dateiLiestWeiterHinterAusgelassenen()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pfad = dir.filePath(QStringLiteral("fremd.txt"));
    QByteArray bytes;
    // 400000 lines of four bytes are 1600000 bytes, more than the 1048576 of a block. The first
    // block therefore yields no line that loads, and the reader must go on although it got
    // nothing.
    for (int i = 0; i < 400000; ++i)
        bytes += "\xC5\x81\r\n";
    bytes += "A\r\nB\r\nC\r\n";
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    GeleseneZeilen gelesen = TextdateiLesen(pfad, {2});
    QCOMPARE(gelesen.fremde.size(), 400000);
    QCOMPARE(alsCp1252(gelesen.lesbareNehmen()), (QList<QByteArray>{"A", "B"}));
}

// An empty line, then `anzahl` lines of "Ł", which a UTF-8 text leaves out,
// four bytes each: the CR of a line is the first block's last byte.
static QByteArray nachAusgelassenen(int anzahl, const QByteArray &danach)
{
    // The single LF shifts the lines of four bytes by one, which puts each CR at an offset of the
    // form 4k + 3. The last byte of the first MiB, offset 1048575, is such a place.
    QByteArray bytes = "\n";
    for (int i = 0; i < anzahl; ++i)
        bytes += "\xC5\x81\r\n";
    return bytes + danach;
}

// Reading on after left-out lines where the first block ends between the CR
// and the LF of a line end: the LF completes that line end and makes no empty
// line of its own.
void TstTextdatei::weiterlesenNachCrAmBlockende()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pfad = dir.filePath(QStringLiteral("cr.txt"));
    const QByteArray bytes = nachAusgelassenen(400000, "A\r\nB\r\nC\r\n");
    // Guards the setup: if the helper or the block size were changed without the other, the test
    // would go on passing without reaching the case it is for.
    QCOMPARE(bytes.at((1 << 20) - 1), '\r');
    dateiSchreiben(pfad, bytes);
    GeleseneZeilen gelesen = TextdateiLesen(pfad, {3});
    QCOMPARE(gelesen.kodierung, Kodierung::Utf8);
    // One empty line from the leading LF, 400000 foreign lines, then "A" and "B". An LF taken for
    // a line end of its own at the block's end would add an empty line, use up the limit sooner
    // and lose "B".
    QCOMPARE(gelesen.zeilen.size(), 400003);
    QCOMPARE(gelesen.fremde.size(), 400000);
    // The foreign lines have the indices 1 to 400000; a line too many inside them would shift the
    // last one.
    QCOMPARE(gelesen.fremde.constLast().nummer, 400000);
    QCOMPARE(alsCp1252(gelesen.lesbareNehmen()), (QList<QByteArray>{"", "A", "B"}));
}

// Bytes that are no UTF-8 after a first block of UTF-8 whose lines were left
// out: the part read is Windows-1252 after all, every line of it counts.
void TstTextdatei::weiterlesenFindetWindows1252()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pfad = dir.filePath(QStringLiteral("spaet.txt"));
    // 300000 lines of four bytes reach past 1 MiB, so the byte C4 followed by "P", which is no
    // UTF-8, turns up only in the second block.
    const QByteArray bytes = nachAusgelassenen(300000, "\xC4PFEL\r\nA\r\n");
    dateiSchreiben(pfad, bytes);
    const GeleseneZeilen gelesen = TextdateiLesen(pfad, {3});
    QCOMPARE(gelesen.kodierung, Kodierung::Cp1252);
    QVERIFY(gelesen.fremde.isEmpty());
    // As Windows-1252 the bytes C5 81 are two characters that load. The first three lines of the
    // file now meet the limit of 3, although the first pass had already put the "Ł" lines aside as
    // foreign. The result has to be built anew from the start, not merely continued.
    QCOMPARE(alsCp1252(gelesen.zeilen), (QList<QByteArray>{"", "\xC5\x81", "\xC5\x81"}));
    QCOMPARE(alsCp1252(TextdateiLesen(pfad).zeilen), TextZeilen(bytes));
}

// A UTF-16 file larger than a block, read with a limit and whole: the
// lines across the block's end stay whole, the NUL character ends the text.
void TstTextdatei::utf16DateiInBloecken()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pfad = dir.filePath(QStringLiteral("utf16.txt"));
    QString text;
    Zeilen erwartet;
    // The number makes each line unique, so a line lost, doubled or cut at a block's end shows up
    // in the comparison. The growing count of digits also varies the line lengths.
    for (int i = 0; i < 100000; ++i) {
        const QString zeile = QStringLiteral("ÄPFEL%1").arg(i);
        text += zeile + QStringLiteral("\r\n");
        erwartet.append(nachCp1252(zeile));
    }
    // Nothing behind this character may appear in the result; `erwartet` has no "DANACH".
    text += QChar(0);
    text += QStringLiteral("DANACH\r\n");
    for (bool klein : {true, false}) {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(utf16(text, klein));
        f.close();
        // Makes sure that the file takes more than two blocks, so that there are two block ends to
        // cross.
        QVERIFY(f.size() > 2 * (1 << 20));
        GeleseneZeilen alle = TextdateiLesen(pfad);
        QCOMPARE(alle.kodierung, klein ? Kodierung::Utf16LE : Kodierung::Utf16BE);
        QVERIFY(alle.fremde.isEmpty());
        QCOMPARE(alsCp1252(alle.zeilen), erwartet);
        QCOMPARE(alsCp1252(TextdateiLesen(pfad, {3}).lesbareNehmen()), erwartet.mid(0, 3));
        // The first 80000 lines take about 1.9 million bytes, so this limit is reached only in the
        // second block, while the limit of 3 is reached in the first.
        QCOMPARE(alsCp1252(TextdateiLesen(pfad, {80000}).lesbareNehmen()), erwartet.mid(0, 80000));
    }
}

// What the main window keeps of a term list, as the whole text read at once
// says it: the lines that load, up to `hoechstens`; the lines left out
// (characters the code page lacks, longer than ZeilenGrenze) counted and
// the first ten named.
static GeleseneZeilen begriffeAusText(const QByteArray &bytes, qsizetype hoechstens)
{
    const GeleseneZeilen g = TextLesen(bytes);
    GeleseneZeilen d;
    // Walks the foreign lines in step with the index below. This relies on TextLesen listing them
    // in ascending order of `nummer`; an entry out of order would stop the walk, and the rest
    // would pass as ordinary lines.
    auto fremd = g.fremde.cbegin();
    // Only the naming stops at GenannteAusgelassene; the count goes on, so the two differ as soon
    // as more lines are left out.
    const auto nennen = [&d](const FremdeZeile &f) {
        if (d.fremde.size() < GenannteAusgelassene)
            d.fremde << f;
        ++d.ausgelassen;
    };
    // The loop ends once enough lines are kept, so lines left out behind the last kept one are
    // neither counted nor named. The reader compared with this must stop at the same place.
    for (qsizetype i = 0; i < g.zeilen.size() && d.zeilen.size() < hoechstens; ++i) {
        if (fremd != g.fremde.cend() && fremd->nummer == i) {
            // A line in another alphabet is a term; bytes that are no text are not.
            // A U+FEFF before its first letter is dropped.
            if (fremd->ungueltig)
                nennen(*fremd);
            else
                d.zeilen << (fremd->text.startsWith(QChar(0xFEFF)) ? fremd->text.mid(1) : fremd->text);
            // Moves on for a kept foreign line just as for a named one; otherwise the later
            // foreign lines would never match the index again.
            ++fremd;
        } else if (g.zeilen.at(i).size() > ZeilenGrenze) {
            FremdeZeile f;
            f.nummer = i;
            f.zuLang = true;
            // Forty characters are enough to recognise the line; the comparison in begriffsdatei
            // cuts the reader's text to the same length.
            f.text = g.zeilen.at(i).left(40);
            nennen(f);
        } else {
            d.zeilen << g.zeilen.at(i);
        }
    }
    return d;
}

// A term list read as the main window reads it.
static GeleseneZeilen begriffslisteLesen(const QString &pfad, qsizetype hoechstens, const Fortschritt &fortschritt = {})
{
    // The third value limits how many lines left out are kept with their text, so a file with very
    // many of them does not fill the memory; `ausgelassen` still gives their full number.
    return TextdateiLesen(pfad, {hoechstens, Zeilenwahl::auslassen, GenannteAusgelassene, fortschritt});
}

// The choice between UTF-8 and Windows-1252 is made on the whole file, also
// when its first bytes beyond ASCII come in its last line or after the first
// block of 1 MiB: every reader of the file takes the lines that the whole
// text read at once gives.
void TstTextdatei::kodierungAufGanzerDatei_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Kodierung>("kodierung");
    QTest::addColumn<QByteArray>("letzte"); // the last line, as Windows-1252

    // 14 bytes times 80000 are 1120000, past the 1048576 of the first block. What is appended to
    // it is therefore seen only in the second block.
    const QByteArray ascii = QByteArray("APFEL\r\nBIRNE\r\n").repeated(80000); // over a block
    QVERIFY(ascii.size() > (1 << 20));
    const QByteArray aepfelUtf8 = "\xC3\x84PFEL";
    // The only bytes beyond ASCII stand in an unfinished line, so the choice has to include what
    // remains after the last line end.
    QTest::newRow("Umlaut in der letzten Zeile ohne Zeilenende")
        << "APFEL\r\nBIRNE\r\n" + aepfelUtf8 << Kodierung::Utf8 << QByteArray("\xC4PFEL");
    QTest::newRow("Umlaut in der letzten Zeile mit Zeilenende")
        << "APFEL\r\nBIRNE\r\n" + aepfelUtf8 + "\r\n" << Kodierung::Utf8 << QByteArray("\xC4PFEL");
    // The last line "Z" is plain ASCII; the encoding has to be known from the line before it.
    QTest::newRow("Umlaut erst im zweiten Block") << ascii + aepfelUtf8 + "\r\nZ" << Kodierung::Utf8 << QByteArray("Z");
    QTest::newRow("Umlaut im zweiten Block, letzte Zeile")
        << ascii + aepfelUtf8 << Kodierung::Utf8 << QByteArray("\xC4PFEL");
    QTest::newRow("Windows-1252 erst im zweiten Block")
        << ascii + "\xC4PFEL" << Kodierung::Cp1252 << QByteArray("\xC4PFEL");
    // UTF-8 in the second block, a byte that is no UTF-8 in the third: the
    // whole text is Windows-1252, the second block's "Ä" two characters.
    QTest::newRow("UTF-8 im zweiten Block, Windows-1252 im dritten")
        << ascii + aepfelUtf8 + "\r\n" + ascii + "\xC4RGER" << Kodierung::Cp1252 << QByteArray("\xC4RGER");
    // A line too long to be kept still counts for the choice.
    QTest::newRow("Windows-1252 nur in einer zu langen Zeile")
        << "A\r\n" + QByteArray(ZeilenGrenze + 10, 'W') + "\xC4\r\n" + aepfelUtf8 << Kodierung::Cp1252
        << QByteArray("\xC3\x84PFEL");
    // The umlaut stands at the end of a line that the term list drops. Its text goes, but it must
    // still decide for UTF-8.
    QTest::newRow("UTF-8 nur in einer zu langen Zeile")
        << "A\r\n" + QByteArray(ZeilenGrenze + 10, 'W') + aepfelUtf8 + "\r\nB" << Kodierung::Utf8
        << QByteArray("B");
    // Text with nothing beyond ASCII is reported as Windows-1252, although it would be valid UTF-8
    // as well.
    QTest::newRow("nur ASCII") << ascii + "ENDE" << Kodierung::Cp1252 << QByteArray("ENDE");
}

void TstTextdatei::kodierungAufGanzerDatei()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Kodierung, kodierung);
    QFETCH(QByteArray, letzte);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pfad = dir.filePath(QStringLiteral("liste.txt"));
    dateiSchreiben(pfad, bytes);

    // The whole text read at once is the yardstick; it is first checked against the row, so that
    // the comparisons below do not merely show two readers wrong in the same way.
    const GeleseneZeilen ganz = TextLesen(bytes);
    QCOMPARE(ganz.kodierung, kodierung);
    QCOMPARE(nachCp1252(ganz.zeilen.constLast()), letzte);

    const GeleseneZeilen gelesen = TextdateiLesen(pfad);
    QCOMPARE(gelesen.kodierung, kodierung);
    QVERIFY(gelesen.zeilen == ganz.zeilen);

    Zeilen kurze;
    // Windows-1252 has one byte to a character, so the size of these byte strings is the number of
    // characters that ZeilenGrenze limits. This suits the rows here, whose lines all fit the code
    // page.
    for (const QByteArray &zeile : alsCp1252(ganz.zeilen))
        if (zeile.size() <= ZeilenGrenze)
            kurze << zeile;
    QStringList kurzeTexte;
    for (const QByteArray &zeile : std::as_const(kurze))
        kurzeTexte << ausCp1252(zeile);
    QVERIFY(begriffslisteLesen(pfad, AlleZeilen).zeilen == kurzeTexte);
    const GeleseneZeilen begrenzt = TextdateiLesen(pfad, {AlleZeilen, Zeilenwahl::langeAmOrt});
    QCOMPARE(begrenzt.kodierung, kodierung);
    // Lines that are too long are shortened but keep their place, so the number of lines equals
    // that of the full text, unlike in the term list above.
    QCOMPARE(begrenzt.zeilen.size(), ganz.zeilen.size());
    QCOMPARE(nachCp1252(begrenzt.zeilen.constLast()), letzte);
}

void TstTextdatei::begriffsdatei_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qsizetype>("hoechstens");
    QTest::addColumn<qsizetype>("ausgelassen");
    const qsizetype alle = AlleZeilen;
    const qsizetype mib = qsizetype(1) << 20;
    const QByteArray ue = QString(QChar(0xFC)).toUtf8();
    // The counts are wrapped in qsizetype because the column wants exactly that type; a plain 0 is
    // an int and would be refused.
    QTest::newRow("kurze Zeilen") << QByteArray("BIRNE\r\nAPFEL\r\n") << alle << qsizetype(0);
    // At 5 MiB the line covers several blocks, some of which hold no line end at all. "ENDE" must
    // still be found as the line after it.
    QTest::newRow("lange Zeile in der Mitte")
        << QByteArray("KURZ\r\n") + QByteArray(5 * mib, 'W') + "\r\nENDE\r\n" << alle << qsizetype(1);
    // No line end ever comes, so the long line has to be counted when the file ends.
    QTest::newRow("lange Zeile am Ende ohne Zeilenende") << "A\n" + QByteArray(5 * mib / 2, 'L') << alle
                                                         << qsizetype(1);
    // The CR is the last byte of the second MiB and the LF the first of the third. Were the pair
    // torn apart, an empty line would stand before "B".
    QTest::newRow("vollstaendig gelesene lange Zeile") << QByteArray(2 * mib - 1, 'X') + "\r\nB\r\n" << alle
                                                       << qsizetype(1);
    // The same split at the end of the fourth MiB, after more blocks that belong wholly to the
    // long line.
    QTest::newRow("CR der langen Zeile am Blockende") << QByteArray(4 * mib - 1, 'X') + "\r\nB\r\n" << alle
                                                      << qsizetype(1);
    // The limit itself is still allowed: a line is too long only from ZeilenGrenze + 1 characters,
    // as the next row shows.
    QTest::newRow("genau die Grenze") << QByteArray(ZeilenGrenze, 'W') + "\r\nB" << alle << qsizetype(0);
    QTest::newRow("ein Zeichen mehr") << QByteArray(ZeilenGrenze + 1, 'W') + "\r\nB" << alle << qsizetype(1);
    // Each "ü" takes two bytes in UTF-8, so bytes and characters differ in the long line, and a
    // block may end inside a letter. The umlauts on both sides show that decoding stays in step
    // across the dropped line.
    QTest::newRow("UTF-8") << QStringLiteral("ÄPFEL\r\n").toUtf8() + ue.repeated(ZeilenGrenze + 5)
                                  + QStringLiteral("\r\nBÄR\r\n").toUtf8()
                           << alle << qsizetype(1);
    const QString lang = QStringLiteral("ÄPFEL\r\n") + QString(ZeilenGrenze + 5, QLatin1Char('x'))
                         + QStringLiteral("\r\nBÄR\r\n");
    QTest::newRow("UTF-16") << utf16(lang) << alle << qsizetype(1);
    // Cutting off the last two characters removes the final CR LF, so "BÄR" ends with the file.
    QTest::newRow("UTF-16 big-endian ohne Zeilenende") << utf16(lang.chopped(2), false) << alle << qsizetype(1);
    // 25 lines of a lone surrogate, which is no text.
    QTest::newRow("25 ausgelassene") << utf16((QString(QChar(0xD800)) + QStringLiteral("\r\n")).repeated(25) + QStringLiteral("A\r\n"))
                                     << alle << qsizetype(25);
    // The counterpart of the row above: a letter outside the code page is a valid term for the
    // term list, so none of the 25 lines is left out.
    QTest::newRow("25 Zeilen mit Ł bleiben") << QByteArray("\xC5\x81\r\n").repeated(25) + "A\r\n" << alle << qsizetype(0);
    // The limit keeps the first two lines in the order of the file, "C" and "B"; nothing is
    // sorted.
    QTest::newRow("begrenzt") << QByteArray("C\nB\nA\nD\n") << qsizetype(2) << qsizetype(0);
    // Read as UTF-8 up to a last line that is none: the whole text is
    // Windows-1252, the "Ł" of the second line two characters.
    QTest::newRow("U+FEFF vor einem Begriff") << QByteArray("HAUS\r\n\xEF\xBB\xBF\xC5\x81\r\n\xEF\xBB\xBF\r\n") << alle
                                              << qsizetype(0);
    // 0x8F is a continuation byte with no start before it, hence no UTF-8. It also has no
    // character assigned in Windows-1252, yet the line loads there, so nothing is left out.
    QTest::newRow("UTF-8 bis zur letzten Zeile") << QByteArray("HAUS\r\n\xC5\x81\r\nZ\x8F") << alle << qsizetype(0);
    // Each line of 3.5 MiB begins right after the last one ended, so the reader has to leave one
    // long line and enter the next inside the same block.
    QTest::newRow("lange Zeilen hintereinander") << (QByteArray(7 * mib / 2, 'W') + "\n").repeated(3) + "Z"
                                                 << alle << qsizetype(3);
    // The NUL ends the text inside the long line: the line counts once, and "DANACH" is never
    // seen.
    QTest::newRow("Null in der langen Zeile") << QByteArray(4 * mib, 'W') + QByteArray(1, '\0') + "\nDANACH"
                                              << alle << qsizetype(1);
    // The proof against UTF-8 comes only after the long line has been dropped. "ÄPFEL", taken as
    // UTF-8 until then, must come out with two characters in place of its "Ä".
    QTest::newRow("nach der langen Zeile Windows-1252")
        << QStringLiteral("ÄPFEL\r\n").toUtf8() + QByteArray(4 * mib, 'W') + "\r\n\xC4RGER\r\n" << alle
        << qsizetype(1);
}

// The reader that holds only what it keeps takes the same lines as the whole
// text read at once, and names the same left-out lines.
void TstTextdatei::begriffsdatei()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qsizetype, hoechstens);
    QFETCH(qsizetype, ausgelassen);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pfad = dir.filePath(QStringLiteral("liste.txt"));
    dateiSchreiben(pfad, bytes);

    const GeleseneZeilen erwartet = begriffeAusText(bytes, hoechstens);
    const GeleseneZeilen gelesen = begriffslisteLesen(pfad, hoechstens);
    QCOMPARE(gelesen.ausgelassen, ausgelassen);
    QCOMPARE(erwartet.ausgelassen, ausgelassen);
    QVERIFY(gelesen.zeilen == erwartet.zeilen);
    // With 25 lines left out only the first GenannteAusgelassene are listed; with fewer, each of
    // them is.
    QCOMPARE(gelesen.fremde.size(), std::min(ausgelassen, GenannteAusgelassene));
    for (qsizetype i = 0; i < gelesen.fremde.size(); ++i) {
        const FremdeZeile &ist = gelesen.fremde.at(i);
        const FremdeZeile &soll = erwartet.fremde.at(i);
        QCOMPARE(ist.nummer, soll.nummer);
        QCOMPARE(ist.zuLang, soll.zuLang);
        // The reader may keep a longer beginning than the 40 characters of the yardstick, so only
        // that much is compared.
        if (ist.zuLang)
            QCOMPARE(ist.text.left(40), soll.text);
        else
            QCOMPARE(kurz({ist}), kurz({soll}));
    }
    if (ausgelassen > 0) {
        // The number is passed beside the list because the list is capped: from the list alone the
        // message would report too few lines.
        const QString meldung = Meldung::ausgelassen(gelesen.fremde, gelesen.ausgelassen);
        QVERIFY2(meldung.startsWith(ausgelassen == 1 ? QStringLiteral("1 Begriff wurde ausgelassen:")
                                                     : QStringLiteral("%1 Begriffe wurden ausgelassen:").arg(ausgelassen)),
                 qPrintable(meldung));
        // Here 25 lines left out and ten named give "und 15 weitere". No row leaves exactly one
        // over, so the singular form is tested in meldungAusgelassen.
        if (ausgelassen > GenannteAusgelassene)
            QVERIFY(meldung.contains(QStringLiteral("\nund %1 weitere\n").arg(ausgelassen - GenannteAusgelassene)));
    }
}

void TstTextdatei::langeZeilenAmOrt_data()
{
    // Borrows the whole table. The columns for the limit and the count remain unused here, since
    // this way of reading takes all lines and leaves none out.
    begriffsdatei_data();
}

// Read with the long lines in their place, a file gives every line of the
// whole text read at once, in its place: a line longer than ZeilenGrenze by
// its beginning only, named in `fremde` as too long beside the lines the code
// page cannot hold. Nothing is left out.
void TstTextdatei::langeZeilenAmOrt()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pfad = dir.filePath(QStringLiteral("raetsel.wfg"));
    dateiSchreiben(pfad, bytes);

    const GeleseneZeilen ganz = TextLesen(bytes);
    const GeleseneZeilen amOrt = TextdateiLesen(pfad, {AlleZeilen, Zeilenwahl::langeAmOrt});
    QCOMPARE(amOrt.kodierung, ganz.kodierung);
    QCOMPARE(amOrt.ausgelassen, qsizetype(0));
    QCOMPARE(amOrt.zeilen.size(), ganz.zeilen.size());
    QList<QPair<qsizetype, bool>> erwartet; // line, too long
    // Goes through the foreign lines in step with the index, as in begriffeAusText, and needs the
    // same ascending order.
    auto fremd = ganz.fremde.cbegin();
    for (qsizetype i = 0; i < ganz.zeilen.size(); ++i) {
        const bool zuLang = ganz.zeilen.at(i).size() > ZeilenGrenze;
        const bool fremde = fremd != ganz.fremde.cend() && fremd->nummer == i;
        if (fremde)
            ++fremd;
        // A line that is both foreign and too long is expected only once, marked as too long.
        if (zuLang || fremde)
            erwartet.append({i, zuLang});
        if (!zuLang) {
            QVERIFY(amOrt.zeilen.at(i) == ganz.zeilen.at(i));
            continue;
        }
        // A shortened line must keep some text, at most 200 characters, and that text must be a
        // true beginning of the full line.
        QVERIFY(!amOrt.zeilen.at(i).isEmpty());
        QVERIFY(amOrt.zeilen.at(i).size() <= 200);
        QVERIFY(ganz.zeilen.at(i).startsWith(amOrt.zeilen.at(i)));
    }
    QList<QPair<qsizetype, bool>> genannt;
    for (const FremdeZeile &f : amOrt.fremde)
        genannt.append({f.nummer, f.zuLang});
    // Compares the order as well: both kinds of named lines have to come mixed in the order of the
    // file, not one kind after the other.
    QCOMPARE(genannt, erwartet);
}

// A read tells its progress after every block, up to the file's size, and
// stops with Abbruch when the answer is no.
void TstTextdatei::fortschrittUndAbbruch()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pfad = dir.filePath(QStringLiteral("gross.txt"));
    // Nine bytes times 400000 are 3600000, three full blocks of 1 MiB and a rest. That makes the
    // four reports asked for below.
    const QByteArray bytes = QByteArray("BEGRIFF\r\n").repeated(400000);
    dateiSchreiben(pfad, bytes);
    QList<qint64> gemeldet;
    const auto merken = [&](qint64 gelesen, qint64 gesamt) {
        gemeldet << gelesen;
        // The answer tells the reader whether to go on. A wrong total would answer no and end the
        // read with Abbruch, so the total is checked at each report.
        return gesamt == bytes.size();
    };
    QCOMPARE(begriffslisteLesen(pfad, AlleZeilen, merken).zeilen.size(), 400000);
    QVERIFY(gemeldet.size() >= 4);
    QVERIFY(std::is_sorted(gemeldet.cbegin(), gemeldet.cend()));
    QCOMPARE(gemeldet.last(), qint64(bytes.size()));

    int antworten = 0;
    // Says yes at the first report and no at the second.
    const auto zweimal = [&](qint64, qint64) { return ++antworten < 2; };
    QVERIFY_THROWS_EXCEPTION(Abbruch, TextdateiLesen(pfad, {AlleZeilen, Zeilenwahl::alle, AlleZeilen, zweimal}));
    // After the no, the reader must not ask again: a count of 3 would mean that it read on.
    QCOMPARE(antworten, 2);
}

void TstTextdatei::kodierungErkannt_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Kodierung>("kodierung");
    QTest::newRow("ASCII") << QByteArray("HAUS\r\n") << Kodierung::Cp1252;
    QTest::newRow("Windows-1252") << QByteArray("\xC4PFEL") << Kodierung::Cp1252;
    QTest::newRow("UTF-8") << QByteArray("\xC3\x84PFEL") << Kodierung::Utf8;
    // The text itself is plain ASCII; only the mark sets this case apart from the first row.
    QTest::newRow("UTF-8 mit BOM") << QByteArray("\xEF\xBB\xBFHAUS") << Kodierung::Utf8MitBom;
    QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFEH\0", 4) << Kodierung::Utf16LE;
    QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF\0H", 4) << Kodierung::Utf16BE;
    // The mark alone is enough to recognise the encoding, even with no character behind it.
    QTest::newRow("UTF-16 ohne Text") << QByteArray("\xFE\xFF") << Kodierung::Utf16BE;
    // Half a mark is none, and 0xFF is no UTF-8, so only Windows-1252 remains.
    QTest::newRow("ein Byte FF") << QByteArray("\xFF") << Kodierung::Cp1252;
}

void TstTextdatei::kodierungErkannt()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Kodierung, kodierung);
    QCOMPARE(TextLesen(bytes).kodierung, kodierung);
    QCOMPARE(IstUtf16(bytes), kodierung == Kodierung::Utf16LE || kodierung == Kodierung::Utf16BE);
}

// Lines written in an encoding: each followed by CR LF, behind the
// encoding's byte-order mark; read back, the same lines in that encoding.
void TstTextdatei::kodieren_data()
{
    QTest::addColumn<Kodierung>("kodierung");
    QTest::addColumn<QByteArray>("bytes");
    // "Ł" has no place in the code page and is written as a question mark; this is the one row
    // where the text changes on its way.
    QTest::newRow("Windows-1252") << Kodierung::Cp1252 << QByteArray("\xC4PFEL\r\n?\r\n\r\n");
    QTest::newRow("UTF-8") << Kodierung::Utf8 << QByteArray("\xC3\x84PFEL\r\n\xC5\x81\r\n\r\n");
    QTest::newRow("UTF-8 mit BOM") << Kodierung::Utf8MitBom
                                   << QByteArray("\xEF\xBB\xBF\xC3\x84PFEL\r\n\xC5\x81\r\n\r\n");
    // The length is given because the data is full of zero bytes: 2 for the mark, 14 for "ÄPFEL"
    // with its line end, 6 for "Ł" with its own and 4 for the empty line make 26.
    QTest::newRow("UTF-16 LE") << Kodierung::Utf16LE
                               << QByteArray("\xFF\xFE\xC4\0P\0F\0E\0L\0\r\0\n\0\x41\x01\r\0\n\0\r\0\n\0", 26);
    QTest::newRow("UTF-16 BE") << Kodierung::Utf16BE
                               << QByteArray("\xFE\xFF\0\xC4\0P\0F\0E\0L\0\r\0\n\x01\x41\0\r\0\n\0\r\0\n", 26);
}

void TstTextdatei::kodieren()
{
    QFETCH(Kodierung, kodierung);
    QFETCH(QByteArray, bytes);
    // The empty last line shows that a closing CR LF CR LF is kept as a line and not trimmed away.
    const QStringList zeilen{QStringLiteral("ÄPFEL"), QStringLiteral("Ł"), QString()};
    QCOMPARE(TextKodieren(zeilen, kodierung), bytes);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pfad = dir.filePath(QStringLiteral("liste.txt"));
    DateiSchreiben(pfad, zeilen, kodierung);
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bytes);
    const GeleseneZeilen gelesen = TextdateiLesen(pfad);
    // For the two encodings written without a mark, recognition rests on the "Ä": C3 84 is valid
    // UTF-8, while C4 followed by "P" is not. Plain ASCII lines would come back as Windows-1252 in
    // both cases.
    QCOMPARE(gelesen.kodierung, kodierung);
    QCOMPARE(TextAusGelesenen(gelesen),
             kodierung == Kodierung::Cp1252 ? QStringLiteral("ÄPFEL\r\n?\r\n\r\n")
                                            : QStringLiteral("ÄPFEL\r\nŁ\r\n\r\n"));
}

// What a person typed into the memo, as it is saved.
void TstTextdatei::ausText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QStringList>("fremde");
    QTest::newRow("Windows-1252") << QStringLiteral("Äpfel\nStraße\r\n€\u0081")
                                  << QStringList{"Äpfel", "Straße", "€\u0081"} << QStringList{};
    // The foreign line stays among the lines and is also named, so the caller can point at it
    // instead of losing it.
    QTest::newRow("Zeichen ausserhalb") << QStringLiteral("Äpfel\nGdańsk\rÖl")
                                        << QStringList{"Äpfel", "Gdańsk", "Öl"} << QStringList{"1:3:ń:Gdańsk"};
    // In typed text U+FEFF is a character like any other and is foreign to the code page. It is
    // not taken for a byte-order mark, as it would be at the start of a file.
    QTest::newRow("U+FEFF am Anfang") << QStringLiteral("\uFEFFHAUS") << QStringList{QStringLiteral("\uFEFFHAUS")}
                                      << QStringList{"0:0:\uFEFF:\uFEFFHAUS"};
    QTest::newRow("Emoji") << QStringLiteral("A\nB😀") << QStringList{"A", "B😀"} << QStringList{"1:1:😀:B😀"};
    // The letter typed in two parts comes back composed, and the final LF adds no empty third
    // line.
    QTest::newRow("zusammengesetzt") << QStringLiteral("A\u0308rger\nZo\u00EB\n") << QStringList{"Ärger", "Zoë"}
                                     << QStringList{};
    QTest::newRow("Null beendet den Text") << QStringLiteral("A\nB") + QChar(0) + QStringLiteral("C\nD")
                                           << QStringList{"A", "B"} << QStringList{};
}

void TstTextdatei::ausText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, zeilen);
    QFETCH(QStringList, fremde);
    const GeleseneZeilen gelesen = ZeilenAusText(text);
    QCOMPARE(gelesen.zeilen, zeilen);
    QCOMPARE(kurz(gelesen.fremde), fremde);
}

// The editor shows lines left out as they were written, the others from
// Windows-1252.
void TstTextdatei::textWieGeschrieben()
{
    const GeleseneZeilen gelesen = TextLesen("\xC3\x84PFEL\r\n\xC5\x81" "\xC3\xB3" "d\xC5\xBA\r\n\xE2\x82\xAC");
    // The source has no line end after "€", but the text for the editor closes each line with CR
    // LF.
    QCOMPARE(TextAusGelesenen(gelesen), QStringLiteral("ÄPFEL\r\nŁódź\r\n€\r\n"));
    QCOMPARE(TextAusGelesenen(TextLesen("\xC4\r\n")), QStringLiteral("Ä\r\n"));
}

void TstTextdatei::meldungAusgelassen()
{
    const GeleseneZeilen eine = TextLesen("HAUS\r\n\xC5\x81\xC3\xB3" "d\xC5\xBA");
    // The message counts from 1 for its reader, so the line with index 1 is called "Zeile 2".
    QCOMPARE(Meldung::ausgelassen(eine.fremde),
             QStringLiteral("1 Begriff wurde ausgelassen:\n"
                            "Zeile 2: „Łódź“ enthält „Ł“, ein Zeichen, das es in Windows-1252 nicht gibt\n"
                            "Alle anderen Begriffe wurden geladen."));
    // With the mark present, C4 before "P" counts as broken UTF-8. The message then speaks of
    // invalid bytes, since there is no character to name.
    const GeleseneZeilen kaputt = TextLesen("\xEF\xBB\xBF\xC4PFEL");
    QCOMPARE(Meldung::ausgelassen(kaputt.fremde),
             QStringLiteral("1 Begriff wurde ausgelassen:\n"
                            "Zeile 1: „\uFFFDPFEL“ enthält Bytes, die kein gültiges UTF-8 sind.\n"
                            "Alle anderen Begriffe wurden geladen."));
    QCOMPARE(Meldung::nichtSpeicherbar(eine.fremde.first()),
             QStringLiteral("Zeile 2 enthält „Ł“, ein Zeichen, das es in Windows-1252 nicht gibt: „Łódź“\n"
                            "Bitte ändere die Zeile, dann speichere noch einmal. Es wurde nichts gespeichert."));

    // At most ten are named, each cut to 40 characters; then how many more.
    for (int anzahl : {11, 13}) {
        QByteArray bytes;
        // "Ł" comes after 50 letters, beyond the 40 that are shown, so the message must take the
        // character from its own field and not from the shortened text. The counts 11 and 13 leave
        // one and three lines unnamed, for the singular and the plural.
        for (int i = 0; i < anzahl; ++i)
            bytes += QByteArray(50, 'X') + "\xC5\x81\r\n";
        const QString text = Meldung::ausgelassen(TextLesen(bytes).fremde);
        QVERIFY2(text.startsWith(QStringLiteral("%1 Begriffe wurden ausgelassen:\nZeile 1: „%2…“ enthält")
                                     .arg(anzahl)
                                     .arg(QString(40, QLatin1Char('X')))),
                 qPrintable(text));
        // The heading ends with a line break, so the first named line is counted too and the
        // number is exactly ten.
        QCOMPARE(text.count(QStringLiteral("\nZeile ")), 10);
        QVERIFY(text.contains(QStringLiteral("\nZeile 10: ")));
        QVERIFY2(text.endsWith(anzahl == 11 ? QStringLiteral("\nund 1 weiterer\nAlle anderen Begriffe wurden geladen.")
                                            : QStringLiteral("\nund 3 weitere\nAlle anderen Begriffe wurden geladen.")),
                 qPrintable(text));
    }
}

// A character that shows nothing on its own is named by its code.
void TstTextdatei::meldungNenntUnsichtbaresMitCode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QString fehlt = QStringLiteral(", ein Zeichen, das es in Windows-1252 nicht gibt");
    QTest::newRow("Trema ohne Grundbuchstaben")
        << QByteArray("\xCC\x88" "A") << QStringLiteral("Zeile 1: „\u0308A“ enthält U+0308") + fehlt;
    // U+0080 is a control character and not the euro sign, which only shares its number as a
    // Windows-1252 byte.
    QTest::newRow("Steuerzeichen U+0080") << QByteArray("A\xC2\x80")
                                           << QStringLiteral("Zeile 1: „A\u0080“ enthält U+0080") + fehlt;
    QTest::newRow("Formatzeichen") << QByteArray("AB\xE2\x80\x8B" "C")
                                   << QStringLiteral("Zeile 1: „AB\u200BC“ enthält U+200B") + fehlt;
    // A wide space is not quite invisible, but between quotation marks it could be taken for an
    // ordinary one.
    QTest::newRow("Geviertleerzeichen") << QByteArray("A\xE2\x80\x83" "B")
                                        << QStringLiteral("Zeile 1: „A\u2003B“ enthält U+2003") + fehlt;
    // The bytes give U+E0001, which QString holds as a surrogate pair. The code must be worked out
    // from both halves, or the message would name a surrogate.
    QTest::newRow("ausserhalb der ersten Ebene") << QByteArray("\xF3\xA0\x80\x81")
                                                 << QStringLiteral("Zeile 1: „\U000E0001“ enthält U+E0001") + fehlt;
    // The counter-case: a character that can be seen is quoted itself, without its code.
    QTest::newRow("sichtbar bleibt wie es ist") << QByteArray("\xC5\x81")
                                                << QStringLiteral("Zeile 1: „Ł“ enthält „Ł“") + fehlt;
    // D800 stands alone here. The message has to name UTF-16, the encoding found by the mark, and
    // not UTF-8.
    QTest::newRow("ungueltiges UTF-16") << QByteArray("\xFF\xFE\x00\xD8", 4)
                                        << QStringLiteral("Zeile 1: „\uFFFD“ enthält Bytes, die kein gültiges UTF-16 sind.");
}

void TstTextdatei::meldungNenntUnsichtbaresMitCode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const GeleseneZeilen gelesen = TextLesen(bytes);
    QCOMPARE(gelesen.fremde.size(), 1);
    QCOMPARE(Meldung::ausgelassen(gelesen.fremde),
             QStringLiteral("1 Begriff wurde ausgelassen:\n") + text + QStringLiteral("\nAlle anderen Begriffe wurden geladen."));
}

void TstTextdatei::alleBytesUeberstehen()
{
    // Every byte but NUL, CR and LF stays inside a line, through a file too.
    QByteArray zeile;
    // Begins at 1 because a NUL would end the text; with CR and LF left out as well, 253 different
    // bytes remain.
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
            zeile += char(b);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pfad = dir.filePath("bytes.txt");
    DateiSchreiben(pfad, {zeile, zeile});
    // The bytes come back unchanged because the line is no valid UTF-8: 0x80 follows 0x7F, a
    // continuation byte without a start. The file is therefore read as Windows-1252, byte for
    // byte.
    QCOMPARE(alsCp1252(TextdateiLesen(pfad).zeilen), (QList<QByteArray>{zeile, zeile}));
}

void TstTextdatei::dateiRundweg()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pfad = dir.filePath("liste.txt");
    const QList<QByteArray> zeilen{"APFEL", "\xC4PFEL", "", "BIRNE"};
    DateiSchreiben(pfad, zeilen);
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Read with plain QFile first, so that an error shared by the program's own writer and reader
    // could not hide.
    QCOMPARE(f.readAll(), QByteArray("APFEL\r\n\xC4PFEL\r\n\r\nBIRNE\r\n"));
    QCOMPARE(DateiInhalt(pfad), QByteArray("APFEL\r\n\xC4PFEL\r\n\r\nBIRNE\r\n"));
    QCOMPARE(alsCp1252(TextdateiLesen(pfad).zeilen), zeilen);
}

void TstTextdatei::dateiFehlt()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pfad = dir.filePath("fehlt.txt");
    try {
        TextdateiLesen(pfad);
        // Reached only if nothing was thrown; it marks the test as failed and returns.
        QFAIL("no failure");
    } catch (const Fehler &f) {
        // Only the beginning is fixed here, with the absolute path. The reason behind it depends
        // on the system, and grundAufDeutsch checks it word for word.
        const QString anfang = QStringLiteral("Datei %1 kann nicht geöffnet werden. ").arg(QFileInfo(pfad).absoluteFilePath());
        QVERIFY2(f.meldung().startsWith(anfang), qPrintable(f.meldung()));
        QVERIFY2(f.meldung().size() > anfang.size(), "the system's reason follows");
    }
}

void TstTextdatei::verzeichnisStattDatei()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    try {
        // A folder must fail with the message of a file that cannot be opened, not be read as
        // empty content.
        DateiInhalt(dir.path());
        QFAIL("no failure");
    } catch (const Fehler &f) {
        QVERIFY2(f.meldung().startsWith(QStringLiteral("Datei %1 kann nicht geöffnet werden. ")
                                            .arg(QFileInfo(dir.path()).absoluteFilePath())),
                 qPrintable(f.meldung()));
    }
}

void TstTextdatei::nichtErstellbar()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder "fehlt" does not exist, and the writer is expected to fail rather than create it.
    const QString pfad = dir.filePath("fehlt/liste.txt");
    try {
        DateiSchreiben(pfad, {"A"});
        QFAIL("no failure");
    } catch (const Fehler &f) {
        const QString anfang = QStringLiteral("Datei \"%1\" kann nicht erstellt werden. ").arg(QFileInfo(pfad).absoluteFilePath());
        QVERIFY2(f.meldung().startsWith(anfang), qPrintable(f.meldung()));
    }
    QVERIFY(!QFileInfo::exists(pfad));
}

void TstTextdatei::ueberschreibtUndLeert()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pfad = dir.filePath("liste.txt");
    DateiSchreiben(pfad, {"EINS", "ZWEI", "DREI"});
    // The shorter content has to replace the longer one wholly; writing over the old bytes would
    // leave the end of the first text behind "X".
    DateiSchreiben(pfad, {"X"});
    QCOMPARE(DateiInhalt(pfad), QByteArray("X\r\n"));
    // An empty list still writes: the file remains, with no bytes in it.
    DateiSchreiben(pfad, {});
    QCOMPARE(DateiInhalt(pfad), QByteArray());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"liste.txt"});
}

void TstTextdatei::grundAufDeutsch_data()
{
    // The kind of obstacle picks the branch in grundAufDeutsch, and the second column says whether
    // that path is read or written.
    QTest::addColumn<QString>("art");
    QTest::addColumn<bool>("schreiben");
    QTest::newRow("Datei fehlt") << "fehlt" << false;
    QTest::newRow("Ordner fehlt") << "fehlt" << true;
    QTest::newRow("Name zu lang") << "lang" << false;
    QTest::newRow("Ordner lesen") << "Ordner" << false;
    QTest::newRow("Ordner schreiben") << "Ordner" << true;
    QTest::newRow("Ordner ohne Recht, lesen") << "ohne Recht" << false;
    QTest::newRow("Ordner ohne Recht, schreiben") << "ohne Recht" << true;
}

// CTest runs this under LC_ALL=C.UTF-8, where the system gives its reasons
// in English; the program gives them in German all the same.
void TstTextdatei::grundAufDeutsch()
{
    QFETCH(QString, art);
    QFETCH(bool, schreiben);
    using namespace BoeseDateien;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
#ifdef Q_OS_LINUX
    const bool root = ::geteuid() == 0;
    // Declared outside the branches, so that it lives until the write has been tried. Being
    // declared after `dir`, it is destroyed before `dir` removes the folder that it is set up on.
    std::unique_ptr<KleinesDateisystem> dateisystem;
#else
    if (art == "ohne Recht")
        QSKIP("folders without permission bits are Linux's: Windows guards its folders with access lists");
    // Windows has its own word for a name past the length limit: under Wine
    // the path is not found.
    if (art == "lang")
        QSKIP("a name too long is told as Linux tells it only on Linux");
#endif
    QString pfad;
    QString grund;
    if (art == "fehlt") {
        // For writing, the folder is missing, since a missing file alone would simply be created.
        // Both cases give the same reason.
        pfad = dir.filePath(schreiben ? "fehlt/liste.txt" : "fehlt.txt");
        grund = "Datei oder Verzeichnis nicht gefunden";
    } else if (art == "lang") {
        // With its ending the name has 304 characters; Linux file systems commonly allow 255
        // bytes.
        pfad = dir.filePath(QString(300, QLatin1Char('n')) + ".txt");
        grund = "Dateiname zu lang";
    } else if (art == "Ordner") {
        pfad = dir.path();
        grund = "Ist ein Verzeichnis";
#ifdef Q_OS_LINUX
    } else if (!schreiben) {
        // A folder the user may not enter; root may enter any, so for root a
        // file that refuses root too.
        const QString ordner = dir.filePath("zu");
        QVERIFY(QDir().mkpath(ordner));
        pfad = QDir(ordner).filePath("liste.txt");
        // The file must be written before the folder is closed below. The name needs its namespace
        // because the local bool `schreiben` hides the function in spite of the using directive.
        QVERIFY(BoeseDateien::schreiben(pfad, "A\r\n"));
        if (root) {
            QString warum;
            pfad = ohneLeserecht(dir, warum);
            if (pfad.isEmpty())
                QSKIP(qPrintable(warum));
        } else {
            // Mode 0 also takes away the right to pass through the folder, so opening the file
            // fails even though the file itself is readable.
            QVERIFY(::chmod(QFile::encodeName(ordner).constData(), 0) == 0);
        }
        grund = "Zugriff verweigert";
    } else {
        // A folder without write permission; root writes into any, so for
        // root a read-only file system.
        const QString ordner = dir.filePath("nurlesen");
        QVERIFY(QDir().mkpath(ordner));
        pfad = QDir(ordner).filePath("liste.txt");
        if (root) {
            dateisystem = std::make_unique<KleinesDateisystem>(ordner, 64);
            if (!dateisystem->eingehaengt())
                QSKIP("root darf hier kein Dateisystem einhängen");
            QVERIFY(dateisystem->nurLesen());
            grund = "Schreibgeschütztes Dateisystem";
        } else {
            // 0555 still lets the user enter and list the folder, but not create a file in it.
            QVERIFY(::chmod(QFile::encodeName(ordner).constData(), 0555) == 0);
            grund = "Zugriff verweigert";
        }
#endif
    }

    // The message is only stored and compared after the rights are restored. A failing comparison
    // returns at once and would otherwise leave a folder that the temporary directory cannot clear
    // away. If nothing is thrown, the message stays empty and the comparison fails.
    QString meldung;
    try {
        if (schreiben)
            DateiSchreiben(pfad, {"A"});
        else
            TextdateiLesen(pfad);
    } catch (const Fehler &f) {
        meldung = f.meldung();
    }
#ifdef Q_OS_LINUX
    ::chmod(QFile::encodeName(dir.filePath("zu")).constData(), 0755);
    ::chmod(QFile::encodeName(dir.filePath("nurlesen")).constData(), 0755);
#endif
    const QString voll = QFileInfo(pfad).absoluteFilePath();
    QCOMPARE(meldung, schreiben ? Meldung::dateiNichtErstellen(voll, grund) : Meldung::dateiNichtOeffnen(voll, grund));
}

// A writer that stops half-way (a painter that fails, a write cut short)
// leaves the earlier file as it was and no temporary file beside it; the
// message is the one of a write that could not be completed.
void TstTextdatei::ganzOderGarNicht_data()
{
    QTest::addColumn<bool>("wirft");
    QTest::newRow("meldet Misserfolg") << false;
    QTest::newRow("wirft") << true;
}

void TstTextdatei::ganzOderGarNicht()
{
    QFETCH(bool, wirft);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pfad = dir.filePath("alt.pdf");
    // This earlier content is what must survive the failed write.
    dateiSchreiben(pfad, "ALT");
    QString meldung;
    try {
        GanzSchreiben(pfad, [wirft](QIODevice &datei) {
            // Bytes are already written when the failure comes, so leaving the old file alone
            // cannot be put down to nothing having been done.
            datei.write(QByteArray(100000, 'N'));
            if (wirft)
                throw Fehler(QStringLiteral("Malen ging nicht"));
            // Returning false is the second way to report failure. GanzSchreiben has to turn it
            // into a Fehler with its own message, while an exception from the writer passes
            // through with its own text.
            return false;
        });
    } catch (const Fehler &f) {
        meldung = f.text();
    }
    QCOMPARE(meldung, wirft ? QStringLiteral("Malen ging nicht.")
                            : QStringLiteral("Stream-Schreibfehler.\nalt.pdf: Die Datei konnte nicht vollständig "
                                             "geschrieben werden."));
    QCOMPARE(DateiInhalt(pfad), QByteArray("ALT"));
    // Hidden files are listed as well, so a temporary file with a leading dot would be noticed
    // too.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"alt.pdf"});

    // After the failures a normal write must still go through and replace the old content
    // completely, here by the form that takes ready bytes.
    GanzSchreiben(pfad, QByteArray("NEU"));
    QCOMPARE(DateiInhalt(pfad), QByteArray("NEU"));
}

// Runs without a graphical application, so no display is needed. The include after it brings in
// the code that moc generates for a Q_OBJECT class declared in a source file.
QTEST_GUILESS_MAIN(TstTextdatei)
#include "tst_textdatei.moc"
