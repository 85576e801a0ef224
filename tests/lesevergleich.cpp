// A helper for comparing two builds of the readers and writers of text, not
// run by CTest. It makes a folder of files that try every line rule and
// encoding the readers know (and a few hundred random ones), and prints what
// the program makes of each: the terms a term list load yields with the lines
// left out and their message, the grid and terms of a puzzle load or its
// exact message, the text the editor shows and the bytes it saves back.
// Run the same program from two builds over the same folder and compare the
// two outputs with diff:
//
//   lesevergleich erzeugen ORDNER
//   lesevergleich ausgeben ORDNER > alt.txt   (and the same with the other build)
#include "Begriffsliste.h"
#include "Cp1252.h"
#include "Fehler.h"
#include "Raetseldatei.h"
#include "SkriptDialoge.h"
#include "TextDatei.h"
#include "WortEditor.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <cstdio>

namespace {

// The program's blocks are 1 MiB; lines and sequences are put across that edge.
constexpr qsizetype MiB = qsizetype(1) << 20;

// A small generator of its own, so that the folder is the same on every run.
class Wuerfel
{
public:
    // The seed is the whole starting state, so equal seeds give equal sequences.
    explicit Wuerfel(quint32 saat) : m_zustand(saat) {}
    quint32 zahl(quint32 n)
    {
        // Unsigned arithmetic wraps at 32 bits, which is the modulus of this generator; no
        // overflow handling is needed.
        m_zustand = m_zustand * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after a few steps, so the lowest eight are
        // dropped before the remainder is taken. For n = 0 the answer is 0 instead of a division
        // by zero, but the state has moved on all the same.
        return n == 0 ? 0 : (m_zustand >> 8) % n;
    }

private:
    // Every call changes it, so one draw more or less in erzeugen() changes all the random files
    // made after it.
    quint32 m_zustand;
};

// Writes each UTF-16 unit as two bytes without checking pairs, so a lone surrogate gets into the
// file as it is. With `klein`, U+00C4 becomes C4 00, otherwise 00 C4; the mark takes the same path
// and becomes FF FE or FE FF.
QByteArray utf16(const QString &text, bool klein, bool mitBom = true)
{
    QByteArray bytes;
    const QString alles = mitBom ? QChar(0xFEFF) + text : text;
    for (const QChar c : alles) {
        const char hoch = char(c.unicode() >> 8);
        const char tief = char(c.unicode() & 0xFF);
        bytes += klein ? tief : hoch;
        bytes += klein ? hoch : tief;
    }
    return bytes;
}

// Builds `seite` rows from one template, cut to `seite` bytes, not characters. A template shorter
// than that is used whole: side 10 cuts the 20 letters to ten, side 21 leaves them at 20.
QByteArray gitter(int seite, const QByteArray &zeile, const QByteArray &ende)
{
    QByteArray bytes;
    for (int i = 0; i < seite; ++i)
        bytes += zeile.left(seite) + ende;
    return bytes;
}

// Pieces the random files are made of: line ends, bytes 0, Windows-1252's
// high bytes, UTF-8 sequences valid and broken.
QByteArray zufallsstueck(Wuerfel &w)
{
    // Pieces written as plain literals end at their first byte 0, so the piece that is a byte 0
    // has to be built by length. The generator picks by index: a piece added, removed or moved
    // changes the random files.
    static const QList<QByteArray> stuecke = {
        "\r\n", "\r", "\n", "\n\r", QByteArray(1, '\0'), "\x80", "\x81", "\x8D", "\x8F", "\x90", "\x9D", "\x9F",
        "\xC4", "\xE4", "\xDF", "\xFF", "\xC3\x84", "\xC5\x81", "\xD0\x94", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
        "\xCC\x88", "\xC3", "\xE2\x82", "\xED\xA0\x80", "\xC0\xAF", "\xEF\xBB\xBF", "HAUS", "%", " ", "a", "Z",
        "ABCDEFGHIJKLMNOPQRST", "\xFF\xFE", "\xFE\xFF"};
    return stuecke.at(qsizetype(w.zahl(quint32(stuecke.size()))));
}

// Fills the folder with the fixtures. Nothing in it is deleted first: files of the same name are
// overwritten, others stay and are listed by ausgeben() too.
void erzeugen(const QString &ordnerName)
{
    QDir().mkpath(ordnerName);
    const QDir ordner(ordnerName);
    int nummer = 0;
    // Puts a running number of four digits before the name, as in 0001-zeilen-0-0, so that sorting
    // by name gives the order of creation. A file that cannot be written is reported on stderr and
    // the run goes on; its number stays used.
    const auto datei = [&](const QString &name, const QByteArray &bytes) {
        QFile f(ordner.filePath(QStringLiteral("%1-%2").arg(++nummer, 4, 10, QLatin1Char('0')).arg(name)));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            std::fprintf(stderr, "kann %s nicht schreiben\n", qPrintable(f.fileName()));
    };

    // The line rules, each line end with each kind of text.
    const QList<QByteArray> enden = {"\r\n", "\r", "\n", "\n\r"};
    // ASCII, Windows-1252 bytes, UTF-8 that Windows-1252 could hold, UTF-8 that it could not, and
    // a letter with a combining mark. One literal is split before the d because a hex escape takes
    // in every hex digit that follows: \xB3d would be read as a single escape.
    const QList<QByteArray> texte = {"Haus", "\xC4pfel \xDF\x80\x9F", "\xC3\x84pfel \xC3\x9F", "\xC5\x81\xC3\xB3" "d\xC5\xBA",
                                     "A\xCC\x88rger"};
    for (qsizetype e = 0; e < enden.size(); ++e)
        for (qsizetype t = 0; t < texte.size(); ++t) {
            // The first file has an empty line in the middle and no line end after its last text;
            // the second ends with a line end.
            const QByteArray &z = texte.at(t);
            datei(QStringLiteral("zeilen-%1-%2").arg(e).arg(t), z + enden.at(e) + z + enden.at(e) + enden.at(e) + z);
            datei(QStringLiteral("zeilen-ende-%1-%2").arg(e).arg(t), z + enden.at(e) + z + enden.at(e));
        }
    datei("gemischt", "A\r\nB\rC\nD\n\rE\r\r\nF\n\nG");
    datei("leer", QByteArray());
    datei("nur-crlf", "\r\n");
    datei("nur-cr", "\r\r\r");
    datei("nur-lf", "\n\n");
    datei("lf-cr", "\n\r");
    datei("nur-null", QByteArray(5, '\0'));
    for (int stelle : {0, 1, 4, 5, 9})
        datei(QStringLiteral("null-%1").arg(stelle), QByteArray("HAUS\r\nBAUM\r\n").insert(stelle, '\0') + "\xC3\x84");
    // Every byte on a line of its own, and all of them in one line.
    QByteArray jedes, alle;
    // Byte 0 is left out because it ends the text. CR and LF get no line of their own, but they do
    // stand in `alle`, where 0A is followed by 0B and 0D by 0E, so each of them is a line end by
    // itself.
    for (int b = 1; b < 256; ++b) {
        if (b != '\r' && b != '\n')
            jedes += char(b) + QByteArray("\r\n");
        alle += char(b);
    }
    datei("jedes-byte", jedes);
    datei("alle-bytes", alle);
    for (int b : {0x80, 0x81, 0x8D, 0x8F, 0x90, 0x9D, 0x9F, 0xA0, 0xC4, 0xFF})
        datei(QStringLiteral("byte-%1").arg(b, 2, 16), "HAUS\r\n" + QByteArray(1, char(b)) + "BAUM\r\n");
    // UTF-8, with and without its mark, and broken in each way.
    const QList<QByteArray> utf8 = {"\xC3\x84pfel", "\xD0\x94\xD0\xBE\xD0\xBC", "\xF0\x9F\x98\x80", "e\xCC\x81",
                                    "\xE2\x82\xAC", "\xEF\xBB\xBF"};
    // The last sequence is the byte-order mark itself, here in the middle of a text rather than at
    // its start.
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        datei(QStringLiteral("utf8-%1").arg(i), "HAUS\r\n" + utf8.at(i) + "\r\nBAUM\r\n");
        datei(QStringLiteral("utf8-bom-%1").arg(i), "\xEF\xBB\xBFHAUS\r\n" + utf8.at(i) + "\r\nBAUM");
    }
    // A continuation byte without a lead, sequences cut short after one and two bytes, an overlong
    // form, an encoded surrogate, a lead byte beyond the range, U+110000 as the first value past
    // Unicode's end, and an overlong three-byte form.
    const QList<QByteArray> kaputt = {"\x80", "\xC3", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF5\x80\x80\x80",
                                      "\xF4\x90\x80\x80", "\xE0\x80\x80"};
    for (qsizetype i = 0; i < kaputt.size(); ++i) {
        // A valid sequence comes first, so the text looks like UTF-8 until the second line breaks
        // it.
        datei(QStringLiteral("utf8-kaputt-%1").arg(i), "\xC3\x84pfel\r\nB" + kaputt.at(i) + "X\r\nC");
        datei(QStringLiteral("utf8-bom-kaputt-%1").arg(i), "\xEF\xBB\xBF\xC3\x84pfel\r\nB" + kaputt.at(i) + "\r\nC");
    }
    // UTF-16 both ways, with and without its mark, and broken.
    for (bool klein : {true, false}) {
        const QString k = klein ? QStringLiteral("le") : QStringLiteral("be");
        datei("utf16-" + k, utf16(QStringLiteral("Haus\r\nÄpfel\nŁódź\r😀\n\rEnde"), klein));
        datei("utf16-ende-" + k, utf16(QStringLiteral("Haus\r\n"), klein));
        datei("utf16-null-" + k, utf16(QStringLiteral("Haus\r\nB") + QChar(0) + QStringLiteral("aum"), klein));
        // A high surrogate without its partner inside a line, and a low one as the last unit of
        // the text.
        datei("utf16-einsam-" + k, utf16(QStringLiteral("A") + QChar(0xD800) + QStringLiteral("B\r\n") + QChar(0xDC00), klein));
        // The extra byte is half a unit: here it follows text, in the next file it follows a line
        // end, where no whole unit stands on the last line.
        datei("utf16-ungerade-" + k, utf16(QStringLiteral("Haus\r\nBaum"), klein) + "X");
        datei("utf16-ungerade-nach-ende-" + k, utf16(QStringLiteral("Haus\r\n"), klein) + "X");
        // Without the mark, H is the bytes 48 00 or 00 48, so a byte 0 comes second or first in
        // the file.
        datei("utf16-ohne-bom-" + k, utf16(QStringLiteral("Haus\r\nBaum"), klein, false));
        datei("utf16-nur-bom-" + k, utf16(QString(), klein));
        datei("utf16-zusatz-" + k, utf16(QStringLiteral("A") + QChar(0x0308) + QStringLiteral("rger"), klein));
    }
    // Lines longer than 1 MiB and lines across the block edge.
    datei("lang-ascii", "HAUS\r\n" + QByteArray(MiB + 10, 'A') + "\r\nBAUM\r\n");
    // Exactly 1,048,576 bytes in the line, and one more in the next file: the two sides of a
    // length of 1 MiB.
    datei("lang-genau", "HAUS\r\n" + QByteArray(MiB, 'A') + "\r\nBAUM\r\n");
    datei("lang-eins-mehr", "HAUS\r\n" + QByteArray(MiB + 1, 'A') + "\r\nBAUM\r\n");
    datei("lang-am-ende", "HAUS\r\n" + QByteArray(3 * MiB, 'A'));
    datei("lang-cp1252", "HAUS\r\n" + QByteArray(MiB + 5, '\xC4') + "\r\nBAUM\r\n");
    // Here bytes and characters part: 524,291 characters fill 1,048,582 bytes, so the line is
    // longer than 1 MiB only when counted in bytes. The next two files exceed it in characters as
    // well.
    datei("lang-utf8", "HAUS\r\n" + QByteArray("\xC3\x84").repeated(MiB / 2 + 3) + "\r\nBAUM\r\n");
    datei("lang-utf8-zeichen", "HAUS\r\n" + QByteArray("\xC3\x84").repeated(MiB + 3) + "\r\n\xC5\x81\r\nBAUM");
    datei("lang-utf8-fremd", "HAUS\r\n" + QByteArray("\xD0\x94").repeated(MiB + 3) + "\r\nBAUM\r\n");
    // The text is valid UTF-8 up to the end of the long line, where a lead byte is followed by CR.
    datei("lang-dann-kaputt", "\xC3\x84\r\n" + QByteArray(MiB + 10, 'A') + "\xC3\r\nBAUM\r\n");
    datei("lang-utf16", utf16(QStringLiteral("Haus\r\n") + QString(MiB + 2, QLatin1Char('A')) + QStringLiteral("\r\nBaum"), true));
    // The same split for UTF-16: about half a Mi of characters, but 14 bytes more than 1 MiB.
    datei("lang-utf16-be", utf16(QStringLiteral("Haus\r\n") + QString(MiB / 2 + 7, QChar(0x0141)) + QStringLiteral("\r\nBaum"), false));
    // Moves what follows `vorn` across the block edge byte by byte. `vorn` has MiB + verschub - 1
    // bytes, so at 0 the CR is the last byte of the first block and the LF the first of the
    // second; at -1 both are before the edge, at 1 both behind it.
    for (qsizetype verschub : {-2, -1, 0, 1, 2}) {
        const QByteArray vorn(MiB + verschub - 1, 'A');
        datei(QStringLiteral("kante-crlf%1").arg(verschub), vorn + "\r\nB\r\n");
        datei(QStringLiteral("kante-lfcr%1").arg(verschub), vorn + "\n\rB");
        // The start replaces as many bytes of `vorn` as it adds, so the sequences keep their
        // place: at 0 the edge splits the first one, at -2 the second.
        datei(QStringLiteral("kante-utf8%1").arg(verschub), "HAUS\r\n" + vorn.mid(6) + "\xC3\x84\xC5\x81\r\nB");
        // At -1 the cut-off sequence ends exactly at the edge, and only the next block shows that
        // its third byte is absent.
        datei(QStringLiteral("kante-kaputt%1").arg(verschub), "\xC3\x84\r\n" + vorn.mid(4) + "\xE2\x82\r\nB");
        datei(QStringLiteral("kante-null%1").arg(verschub), vorn + QByteArray(1, '\0') + "B\r\n");
        // The mark counts as two bytes and each step moves by a whole unit: at 0 the CR fills the
        // last two bytes of the block and the LF the first two of the next.
        datei(QStringLiteral("kante-utf16%1").arg(verschub),
              utf16(QString(MiB / 2 + verschub - 2, QLatin1Char('A')) + QStringLiteral("\r\nÄ\r\n"), true));
    }
    QByteArray kurzeZeilen;
    // Each line carries its own offset in the file (WORT0, WORT7, ...), so no two are alike and a
    // lost or doubled one shows.
    while (kurzeZeilen.size() < 2 * MiB + 100)
        kurzeZeilen += "WORT" + QByteArray::number(kurzeZeilen.size()) + "\r\n";
    datei("viele-zeilen", kurzeZeilen);
    // The first byte above ASCII comes only after two full blocks; the next file is UTF-8 from its
    // first line and breaks at its end.
    datei("viele-zeilen-dann-utf8", kurzeZeilen + "\xC3\x84pfel\r\n");
    datei("viele-zeilen-dann-kaputt", "\xC3\x84\r\n" + kurzeZeilen + "\xC3\r\n");

    // Puzzle files, whole and broken.
    const QByteArray reihe = "ABCDEFGHIJKLMNOPQRST";
    for (qsizetype e = 0; e < enden.size(); ++e) {
        const QByteArray &ende = enden.at(e);
        datei(QStringLiteral("raetsel-%1").arg(e), gitter(20, reihe, ende) + "%" + ende + "HAUS" + ende + "BAUM" + ende);
        datei(QStringLiteral("raetsel-10-%1").arg(e), gitter(10, reihe, ende) + "%" + ende + "HAUS");
    }
    datei("raetsel-umlaute", gitter(20, "\xC4\xD6\xDC\xDF" + reihe.mid(4), "\r\n") + "%\r\n\xC4PFEL\r\n");
    datei("raetsel-utf8", "\xEF\xBB\xBF" + gitter(20, "\xC5\x81" + reihe.mid(1), "\r\n") + "%\r\n\xC5\x81\xC3\x93" "D\xC5\xB9\r\n\xF0\x9F\x98\x80\r\n");
    datei("raetsel-utf8-kaputt", "\xEF\xBB\xBF" + gitter(20, "AB\xFF" + reihe, "\r\n") + "%\r\n");
    datei("raetsel-utf8-ohne-bom", gitter(20, "\xC3\x84" + reihe.mid(1), "\r\n") + "%\r\nHAUS\r\n");
    // A row is 22 bytes with its line end, so offset 25 is the fourth letter of the second row;
    // that row keeps 17 letters.
    datei("raetsel-kurz", gitter(20, reihe, "\r\n").replace(25, 3, "") + "%\r\nHAUS\r\n");
    datei("raetsel-ohne-trenner", gitter(20, reihe, "\r\n"));
    datei("raetsel-21", gitter(21, reihe, "\r\n") + "%\r\n");
    datei("raetsel-trenner-blank", "% \r\n%\r\nHAUS\r\n");
    datei("raetsel-leer-zeile", reihe + "\r\n\r\n%\r\n");
    datei("raetsel-liste", "HAUS\r\nBAUM\r\nAPFELBAUM\r\n");
    datei("raetsel-nullbytes", gitter(20, QByteArray(20, '\0'), "\r\n") + "%\r\n");
    datei("raetsel-lange-begriffe", gitter(20, reihe, "\r\n") + "%\r\nHAUS\r\n" + QByteArray(MiB + 3, 'B') + "\r\nBAUM\r\n");
    datei("raetsel-lange-reihe", reihe + QByteArray(MiB + 3, 'B') + "\r\n" + gitter(19, reihe, "\r\n") + "%\r\nHAUS\r\n");
    datei("raetsel-utf16", utf16(QString::fromLatin1(gitter(20, reihe, "\r\n")) + QStringLiteral("%\r\nÄPFEL\r\n"), true));
    datei("raetsel-zusatz", "\xEF\xBB\xBF" + gitter(20, "E\xCC\x82" + reihe.mid(1), "\r\n") + "%\r\nE\xCC\x82\r\n");
    datei("raetsel-surrogat", "\xEF\xBB\xBF" + gitter(20, "\xF0\x9F\x98\x80" + reihe.mid(1), "\r\n") + "%\r\n");

    // Random files of those pieces, small, and a few past the first block.
    Wuerfel w(20270104);
    for (int i = 0; i < 160; ++i) {
        QByteArray bytes;
        const int stuecke = int(w.zahl(40));
        // About one file in four starts with a mark. The pieces behind it are not converted, so
        // after a UTF-16 mark their bytes are simply read in pairs.
        if (w.zahl(4) == 0)
            bytes += w.zahl(2) ? "\xEF\xBB\xBF" : (w.zahl(2) ? "\xFF\xFE" : "\xFE\xFF");
        for (int k = 0; k < stuecke; ++k)
            bytes += zufallsstueck(w);
        // Eight of the files: the filler ends 0 to 7 bytes before the block edge, so the random
        // bytes lie across it or begin right at it. A mark drawn before then stands inside the
        // text.
        if (i % 20 == 0)
            bytes = QByteArray(MiB - qsizetype(w.zahl(8)), 'A') + bytes;
        datei(QStringLiteral("zufall-%1").arg(i), bytes);
    }
    for (int i = 0; i < 40; ++i) {
        QByteArray bytes = gitter(20, reihe, "\r\n") + "%\r\n";
        // Any offset within the 443 bytes of grid and separator, so the piece may hit a row, a
        // line end or the line with the percent sign.
        const int stelle = int(w.zahl(quint32(bytes.size())));
        bytes.insert(stelle, zufallsstueck(w));
        for (int k = int(w.zahl(6)); k > 0; --k)
            bytes += zufallsstueck(w) + "\r\n";
        datei(QStringLiteral("raetsel-zufall-%1").arg(i), bytes);
    }
}

// A text shown so that every character can be told apart: printable ASCII as
// it is, the rest as \u{...}; a long text by its length, its hash and its
// beginning.
QString gezeigt(const QString &text)
{
    // The backslash is escaped too, so an escape in the output cannot be mistaken for text, and
    // line ends are escaped, so a value stays on one line of the output. The cut at 120 units
    // comes before the escaping; what lies behind it shows only in the length and the hash.
    QString aus;
    const QString stueck = text.left(120);
    for (const QChar c : stueck) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F && c != QLatin1Char('\\'))
            aus += c;
        else
            aus += QStringLiteral("\\u{%1}").arg(c.unicode(), 0, 16);
    }
    if (text.size() > stueck.size())
        aus += QStringLiteral("... (%1 Zeichen, %2)")
                   .arg(text.size())
                   .arg(QString::fromLatin1(
                       QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex()));
    return aus;
}

QString gezeigt(const QByteArray &bytes)
{
    QString aus;
    // char may be signed, so without the cast to uchar a byte such as C4 would compare as negative
    // and print wrongly. Always two digits: \xc4.
    for (const char b : bytes.left(120))
        aus += (uchar(b) >= 0x20 && uchar(b) < 0x7F && b != '\\') ? QString(QChar::fromLatin1(b))
                                                                  : QStringLiteral("\\x%1").arg(uchar(b), 2, 16, QLatin1Char('0'));
    if (bytes.size() > 120)
        aus += QStringLiteral("... (%1 Bytes, %2)")
                   .arg(bytes.size())
                   .arg(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()));
    return aus;
}

QString gezeigt(const QStringList &zeilen)
{
    // The count tells apart what the joined text cannot: one line a|b and two lines a and b, or no
    // line and one empty line.
    return QStringLiteral("%1 Zeilen: %2").arg(zeilen.size()).arg(gezeigt(zeilen.join(QLatin1Char('|'))));
}

// The text is an argument, never the format, because percent signs are common in it.
void zeile(const QString &text) { std::printf("%s\n", text.toUtf8().constData()); }

QString ausgelassene(const QList<FremdeZeile> &fremde)
{
    // Each flag brings its own leading blank, so one that is not set leaves no gap.
    QString aus;
    for (const FremdeZeile &f : fremde)
        aus += QStringLiteral("[%1 s%2 %3%4%5%6 %7] ")
                   .arg(f.nummer)
                   .arg(f.spalte)
                   .arg(gezeigt(f.zeichen))
                   .arg(f.ungueltig ? QStringLiteral(" ungueltig") : QString())
                   .arg(f.utf16 ? QStringLiteral(" utf16") : QString())
                   .arg(f.zuLang ? QStringLiteral(" zulang") : QString())
                   .arg(gezeigt(f.text));
    return aus;
}

void begriffeAusgeben(const QString &pfad)
{
    // An error of this reader becomes a line of output, and the puzzle reader and the editor still
    // get the same file.
    try {
        const GeleseneZeilen datei =
            TextdateiLesen(pfad, {ListenKapazitaet + 1, Zeilenwahl::auslassen, GenannteAusgelassene});
        zeile(QStringLiteral("begriffe: ") + gezeigt(datei.zeilen));
        if (datei.ausgelassen > 0)
            zeile(QStringLiteral("begriffe ausgelassen: ") + gezeigt(Meldung::ausgelassen(datei.fremde, datei.ausgelassen)));
    } catch (const Fehler &f) {
        zeile(QStringLiteral("begriffe Fehler: ") + gezeigt(f.text()));
    }
}

void raetselAusgeben(const QString &pfad)
{
    Gitter feld;
    // Gives the grid a known content before the load, since it is printed even when the load
    // fails.
    feld.leeren();
    SortierteListe liste;
    QString fehler;
    QList<FremdeZeile> ausgelassen;
    try {
        // Opening the file is inside the try as well. After an error the output goes on with
        // whatever the load left in `feld` and `liste`, so a build that changes them before it
        // fails can be told from one that does not.
        ausgelassen = RaetselLaden(RaetselDateiZeilen(pfad), feld, liste);
    } catch (const Fehler &f) {
        fehler = f.text();
    }
    // A grid of side 20 gives 420 characters with its row marks, so gezeigt() prints not quite six
    // rows; a difference further down shows in the hash.
    QString reihen;
    for (int z = 0; z < feld.seite(); ++z) {
        for (int s = 0; s < feld.seite(); ++s)
            reihen += feld(s, z);
        reihen += QLatin1Char('|');
    }
    zeile(QStringLiteral("raetsel: Seite %1, Gitter %2").arg(feld.seite()).arg(gezeigt(reihen)));
    zeile(QStringLiteral("raetsel begriffe: ") + gezeigt(liste.eintraege()));
    if (!ausgelassen.isEmpty())
        zeile(QStringLiteral("raetsel ausgelassen: ") + ausgelassene(ausgelassen));
    if (!fehler.isEmpty())
        zeile(QStringLiteral("raetsel Fehler: ") + gezeigt(fehler));
}

void meldungenAusgeben(const QString &was, SkriptDialoge &dialoge)
{
    for (const Gezeigt &m : std::as_const(dialoge.meldungen))
        zeile(was + QStringLiteral(" Meldung: ") + gezeigt(m.text));
    // Without this the next step would print these messages again as its own.
    dialoge.meldungen.clear();
}

// The editor as the user drives it: load the file, save it again under
// another name, once as loaded and once with a line typed at its end.
void editorAusgeben(const QString &pfad, const QString &ziel)
{
    // Declared before the editor, which is given a reference to it, so it is destroyed after it.
    // Both are new for each file: no answer, encoding or text carries over.
    SkriptDialoge dialoge;
    TBegriffEditor ed(dialoge);
    // The name has to be queued before the command runs: with none left the scripted dialog
    // cancels.
    dialoge.dateien << pfad;
    ed.Laden->trigger();
    meldungenAusgeben(QStringLiteral("editor laden"), dialoge);
    zeile(QStringLiteral("editor: ") + gezeigt(ed.Wortschatz->document()->toRawText()) + QStringLiteral(" / ")
          + ed.LabelD->text().section(QLatin1Char(' '), 1));
    for (const bool getippt : {false, true}) {
        // The second round works on the same memo after the first save. The last letter of the
        // added line does not exist in Windows-1252, so a list in that encoding cannot simply take
        // it.
        if (getippt)
            ed.Wortschatz->appendPlainText(QStringLiteral("neu Wort ł"));
        // Removes the previous result, so a save that writes nothing is shown as "keine Datei" and
        // not with older bytes. A name left in the queue by such a save does no harm in the second
        // round, being the same path.
        QFile::remove(ziel);
        dialoge.dateien << ziel;
        ed.Speichern->trigger();
        meldungenAusgeben(QStringLiteral("editor speichern"), dialoge);
        QFile gespeichert(ziel);
        zeile(QStringLiteral("editor gespeichert: ")
              + (gespeichert.open(QIODevice::ReadOnly) ? gezeigt(gespeichert.readAll()) : QStringLiteral("keine Datei")));
    }
}

int ausgeben(const QString &ordnerName)
{
    const QDir ordner(ordnerName);
    // Outside the folder of fixtures, which thus stays the same for both builds, and with the
    // process number in its name, so two runs at the same time do not share it.
    const QString ziel = QDir::temp().filePath(QStringLiteral("lesevergleich-%1.txt").arg(QCoreApplication::applicationPid()));
    // Sorted by name, so both builds print the files in the same order and diff can line them up.
    const QStringList namen = ordner.entryList(QDir::Files, QDir::Name);
    for (const QString &name : namen) {
        const QString pfad = ordner.filePath(name);
        zeile(QStringLiteral("== ") + name);
        begriffeAusgeben(pfad);
        raetselAusgeben(pfad);
        editorAusgeben(pfad, ziel);
    }
    QFile::remove(ziel);
    // Goes to stderr to stay out of the redirected output that is compared.
    std::fprintf(stderr, "%lld Dateien\n", static_cast<long long>(namen.size()));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // The editor is made of widgets, which need a QApplication before the first of them is
    // created.
    QApplication app(argc, argv);
    // Taken from Qt and not from argv: options Qt handles itself, such as -platform, are already
    // removed and do not upset the count of three.
    const QStringList argumente = app.arguments();
    if (argumente.size() == 3 && argumente.at(1) == QLatin1String("erzeugen")) {
        erzeugen(argumente.at(2));
        return 0;
    }
    if (argumente.size() == 3 && argumente.at(1) == QLatin1String("ausgeben"))
        return ausgeben(argumente.at(2));
    std::fprintf(stderr, "Aufruf: lesevergleich erzeugen ORDNER | ausgeben ORDNER\n");
    return 2;
}
