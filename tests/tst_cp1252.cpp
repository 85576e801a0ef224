// Windows-1252: the byte-exact round trip through QString for all 256 bytes,
// and the upper- and lower-case tables.
#include "Cp1252.h"

#include <QSet>
#include <QTest>

// Checks the conversion between Windows-1252 bytes and Unicode characters in both directions, and
// the change of case made directly on the bytes. Fixed rows pin down single characters, while two
// loops over the 256 byte values look for gaps the rows leave. The case tables are compared with
// Qt's Unicode mapping, which goes through the conversion functions, so a fault in those shows up
// in the case test as well.
class TstCp1252 : public QObject
{
    Q_OBJECT
private slots:
    void rundwegAlleBytes();
    void codepunkte_data();
    void codepunkte();
    void fremdeZeichenWerdenFragezeichen_data();
    void fremdeZeichenWerdenFragezeichen();
    void fallpaare_data();
    void fallpaare();
    void falltabellenWieUnicode();
    void grossbuchstabenText();
};

void TstCp1252::rundwegAlleBytes()
{
    QByteArray alle;
    for (int b = 0; b < 256; ++b)
        alle += char(b);
    const QString text = ausCp1252(alle);
    // The length comes first because the loop below reads text[b] for each byte; position and byte
    // value are the same number.
    QCOMPARE(text.size(), 256);
    QCOMPARE(nachCp1252(text), alle);
    for (int b = 0; b < 256; ++b) {
        QCOMPARE(zeichenAusCp1252(char(b)), text[b]);
        // The function for one character and the one for whole strings must agree.
        QCOMPARE(nachCp1252(QString(zeichenAusCp1252(char(b)))), QByteArray(1, char(b)));
    }
    // No two bytes share a character.
    QCOMPARE(QSet<QChar>(text.begin(), text.end()).size(), 256);
}

void TstCp1252::codepunkte_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("codepunkt");
    // Entries that repeat their own byte value, such as 0x0081, belong to bytes Windows-1252
    // leaves undefined. They map to the control character of that number, without which the round
    // trip would lose them.
    const char16_t oben[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    // The table starts at byte 0x80, hence the offset: 0x85 reads oben[5], which is 0x2026.
    for (int b = 0x80; b < 0xA0; ++b)
        QTest::addRow("0x%02X", b) << b << int(oben[b - 0x80]);
    QTest::newRow("NUL") << 0 << 0;
    QTest::newRow("A") << 0x41 << 0x41;
    QTest::newRow("7F") << 0x7F << 0x7F;
    QTest::newRow("NBSP") << 0xA0 << 0xA0;
    QTest::newRow("Ä") << 0xC4 << 0xC4;
    QTest::newRow("ß") << 0xDF << 0xDF;
    QTest::newRow("ÿ") << 0xFF << 0xFF;
}

void TstCp1252::codepunkte()
{
    QFETCH(int, byte);
    QFETCH(int, codepunkt);
    QCOMPARE(int(zeichenAusCp1252(char(byte)).unicode()), codepunkt);
    QCOMPARE(nachCp1252(QString(QChar(char16_t(codepunkt)))), QByteArray(1, char(byte)));
}

void TstCp1252::fremdeZeichenWerdenFragezeichen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // Byte 0x80 is taken by €, so the control character U+0080 has no byte of its own. The same
    // holds for U+009F, since 0x9F is Ÿ.
    QTest::newRow("U+0080") << QString(QChar(0x80)) << QByteArray("?");
    QTest::newRow("U+009F") << QString(QChar(0x9F)) << QByteArray("?");
    // Merely cutting the code to eight bits would turn U+0100 into NUL.
    QTest::newRow("U+0100") << QString(QChar(0x100)) << QByteArray("?");
    QTest::newRow("Griechisch") << QStringLiteral("A\u03A9B") << QByteArray("A?B");
    QTest::newRow("Euro bleibt") << QStringLiteral("5 \u20AC") << QByteArray("5 \x80");
    QTest::newRow("leer") << QString() << QByteArray();
}

void TstCp1252::fremdeZeichenWerdenFragezeichen()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(nachCp1252(text), bytes);
}

void TstCp1252::fallpaare_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("gross");
    QTest::addColumn<int>("klein");
    QTest::newRow("A") << 0x41 << 0x41 << 0x61;
    QTest::newRow("z") << 0x7A << 0x5A << 0x7A;
    QTest::newRow("ä") << 0xE4 << 0xC4 << 0xE4;
    QTest::newRow("Ä") << 0xC4 << 0xC4 << 0xE4;
    QTest::newRow("ö") << 0xF6 << 0xD6 << 0xF6;
    QTest::newRow("Ü") << 0xDC << 0xDC << 0xFC;
    // The capital would be two letters, SS, which a mapping from byte to byte cannot give.
    QTest::newRow("ß bleibt") << 0xDF << 0xDF << 0xDF;
    QTest::newRow("µ bleibt") << 0xB5 << 0xB5 << 0xB5;
    QTest::newRow("š") << 0x9A << 0x8A << 0x9A;
    QTest::newRow("Š") << 0x8A << 0x8A << 0x9A;
    QTest::newRow("œ") << 0x9C << 0x8C << 0x9C;
    QTest::newRow("ž") << 0x9E << 0x8E << 0x9E;
    // The two cases are not a fixed distance apart: ÿ and Ÿ differ by 0x60, š and Š by 0x10, ä and
    // Ä by 0x20.
    QTest::newRow("ÿ") << 0xFF << 0x9F << 0xFF;
    QTest::newRow("Ÿ") << 0x9F << 0x9F << 0xFF;
    // × and ÷ lie 0x20 apart in the midst of the letters, so shifting the whole range would turn
    // one into the other.
    QTest::newRow("× bleibt") << 0xD7 << 0xD7 << 0xD7;
    QTest::newRow("÷ bleibt") << 0xF7 << 0xF7 << 0xF7;
    QTest::newRow("à") << 0xE0 << 0xC0 << 0xE0;
    QTest::newRow("þ") << 0xFE << 0xDE << 0xFE;
    QTest::newRow("ƒ bleibt") << 0x83 << 0x83 << 0x83;
    QTest::newRow("Ziffer") << 0x35 << 0x35 << 0x35;
    QTest::newRow("Punkt") << 0x2E << 0x2E << 0x2E;
    QTest::newRow("undefiniert 0x81") << 0x81 << 0x81 << 0x81;
    QTest::newRow("NUL") << 0 << 0 << 0;
}

void TstCp1252::fallpaare()
{
    QFETCH(int, byte);
    QFETCH(int, gross);
    QFETCH(int, klein);
    // char may be signed, and 0xC4 would then arrive as -60 instead of 196.
    QCOMPARE(int(static_cast<unsigned char>(grossBuchstabe(char(byte)))), gross);
    QCOMPARE(int(static_cast<unsigned char>(kleinBuchstabe(char(byte)))), klein);
}

// Against Unicode's simple case mapping: a byte maps to the other case where
// that lies in the code page as a single character, and stays otherwise.
void TstCp1252::falltabellenWieUnicode()
{
    int paare = 0;
    for (int b = 0; b < 256; ++b) {
        const QChar c = zeichenAusCp1252(char(b));
        // A question mark means the other case is not in the code page, so the byte itself is
        // expected, as with µ. Byte 0x3F is a real question mark and must not be mistaken for
        // that.
        auto imCodePage = [](QChar z, char fallback) {
            const QByteArray r = nachCp1252(QString(z));
            return (r == "?" && z != QLatin1Char('?')) ? fallback : r[0];
        };
        const char gross = imCodePage(c.toUpper(), char(b));
        const char klein = imCodePage(c.toLower(), char(b));
        QCOMPARE(int(static_cast<unsigned char>(grossBuchstabe(char(b)))), int(static_cast<unsigned char>(gross)));
        QCOMPARE(int(static_cast<unsigned char>(kleinBuchstabe(char(b)))), int(static_cast<unsigned char>(klein)));
        // Adds one where the capital differs from the byte, so each pair is counted once, at its
        // small letter.
        paare += gross != char(b);
    }
    QCOMPARE(paare, 26 + 30 + 4); // a-z, à-þ without ÷, š œ ž ÿ
}

void TstCp1252::grossbuchstabenText()
{
    // ß and µ stay, so the text keeps its length in bytes.
    QCOMPARE(inGrossbuchstaben("stra\xDF" "e \xE4pfel 12 \xB5m"), QByteArray("STRA\xDF" "E \xC4PFEL 12 \xB5M"));
    QCOMPARE(inGrossbuchstaben(QByteArray()), QByteArray());
}

QTEST_GUILESS_MAIN(TstCp1252)
#include "tst_cp1252.moc"
