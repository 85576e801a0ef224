// The rules of terms without a window: the hidden form of a term; the
// editor's saved form of the lines, the label texts, and how much of a file
// the memo takes.
#include "Bytezeilen.h"
#include "Begriffsliste.h"
#include "Cp1252.h"
#include "Feld.h"
#include "Fehler.h"
#include "TextDatei.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks the functions that turn term lines into sorted, hidden, split and displayed text, and
// those that judge how much text the editor accepts. Each slot ending in _data fills a table, and
// Qt Test then runs the slot of the same name once for each row. Column names and types therefore
// have to match the QFETCH lines of that partner slot. The slots share no state, so they can run
// singly or in another order; the two that load through a path make a temporary folder of their
// own.
class TstBegriffsliste : public QObject
{
    Q_OBJECT
private slots:
    void normalisieren_data();
    void normalisieren();
    void ordnen_data();
    void ordnen();
    void texteOrdnen_data();
    void texteOrdnen();
    void versteckform_data();
    void versteckform();
    void scharfesS_data();
    void scharfesS();
    void teilen_data();
    void teilen();
    void zeilenZuordnen();
    void versteckformAlphabete_data();
    void versteckformAlphabete();
    void beschriftung_data();
    void beschriftung();
    void kapazitaet_data();
    void kapazitaet();
    void memoGrenze_data();
    void memoGrenze();
    void verzeichnisLaesstSichNichtLaden();
    void anzeigeform_data();
    void anzeigeform();
};

// Normalising capitalises a term and drops its ordinary blanks, but tabs, the no-break blank,
// signs and "ß" stay. That makes it milder than Versteckform, which is tested further down.
void TstBegriffsliste::normalisieren_data()
{
    QTest::addColumn<QByteArray>("zeile");
    QTest::addColumn<QByteArray>("ergebnis");
    QTest::newRow("Blanks ueberall") << QByteArray(" roter  Apfel ") << QByteArray("ROTERAPFEL");
    // The literal is split after \xDF because a hex escape swallows each hex digit that follows
    // it. Joined up, the "e" would become part of the number instead of a letter.
    QTest::newRow("ß bleibt") << QByteArray("der gro\xDF" "e Wagen") << QByteArray("DERGRO\xDF" "EWAGEN");
    QTest::newRow("Umlaute") << QByteArray("\xE4\xF6\xFC") << QByteArray("\xC4\xD6\xDC");
    QTest::newRow("nur Blanks") << QByteArray("    ") << QByteArray("");
    QTest::newRow("Tab und geschuetzter Blank bleiben") << QByteArray("a\tb\xA0" "c") << QByteArray("A\tB\xA0" "C");
    QTest::newRow("Ziffern und Zeichen") << QByteArray("x-1 !") << QByteArray("X-1!");
    // Of a line with a clue only the hidden part after the first "=".
    QTest::newRow("Vokabel") << QByteArray("Hund = dog") << QByteArray("Hund = DOG");
    QTest::newRow("Hinweis") << QByteArray("bellt und wedelt = Hund") << QByteArray("bellt und wedelt = HUND");
    QTest::newRow("ohne Blanks, zwei Wörter") << QByteArray("Hund=dog house") << QByteArray("Hund=DOGHOUSE");
    // Everything up to the first "=" and the blank after it stays as typed. The rest, "c = d", is
    // treated like any term: capitals, no blanks, its own "=" kept, which gives "C=D".
    QTest::newRow("erstes = teilt") << QByteArray("a b = c = d") << QByteArray("a b = C=D");
    // A "=" with nothing but blanks on one side makes no clue, so the whole line is normalised as
    // one term and its left part is capitalised too.
    QTest::newRow("nichts rechts") << QByteArray("Hund = ") << QByteArray("HUND=");
    QTest::newRow("nichts links") << QByteArray(" = dog") << QByteArray("=DOG");
}

void TstBegriffsliste::normalisieren()
{
    QFETCH(QByteArray, zeile);
    QFETCH(QByteArray, ergebnis);
    QCOMPARE(BegriffNormalisieren(zeile), ergebnis);
}

void TstBegriffsliste::ordnen_data()
{
    QTest::addColumn<Zeilen>("zeilen");
    QTest::addColumn<Zeilen>("ergebnis");
    QTest::newRow("gleiche bleiben")
        << Zeilen{"zebra", "Affe", "roter Apfel", "Affe"} << Zeilen{"AFFE", "AFFE", "ROTERAPFEL", "ZEBRA"};
    // Sorted by byte value, "Ä" (C4) would come after every plain capital and so behind BIRNE. The
    // German collation puts it next to "A".
    QTest::newRow("Umlaut beim Grundbuchstaben")
        << Zeilen{"BIRNE", "\xC4PFEL", "APFEL"} << Zeilen{"APFEL", "\xC4PFEL", "BIRNE"};
    // A line of blanks normalises to an empty one. Empty lines are kept, not dropped, so four
    // lines in give four lines out.
    QTest::newRow("leere Zeilen zuerst") << Zeilen{"HAUS", "   ", "", "BAUM"} << Zeilen{"", "", "BAUM", "HAUS"};
    QTest::newRow("keine") << Zeilen{} << Zeilen{};
}

void TstBegriffsliste::ordnen()
{
    QFETCH(Zeilen, zeilen);
    QFETCH(Zeilen, ergebnis);
    // The locale is named outright so that the expected order does not depend on the language
    // settings of the machine running the test.
    QCOMPARE(alsCp1252(BegriffslisteOrdnen(alsText(zeilen), Sortierung(QLocale(QLocale::German, QLocale::Germany)))), ergebnis);
}

// The memo's lines of a list kept in UTF-8 or UTF-16: lines with characters
// Windows-1252 lacks are normalised as text and sorted among the others.
void TstBegriffsliste::texteOrdnen_data()
{
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QStringList>("ergebnis");
    // The same results as for the byte lists: "ß" stays a single character among capitals, and the
    // line of two blanks becomes the empty line at the front.
    QTest::newRow("ohne fremde wie in Windows-1252")
        << QStringLiteral("zebra\näpfel\nStraße\n  \napfel")
        << QStringList{"", "APFEL", "ÄPFEL", "STRAßE", "ZEBRA"};
    // "Ł" (U+0141) has a higher code than "W", yet ŁÓDŹ is expected before WARSCHAU, so the
    // collation has to decide the order here as well.
    QTest::newRow("fremde Zeilen bleiben und werden einsortiert")
        << QStringLiteral("Warschau\nŁódź\nkraków\nGdańsk am Meer\nBerlin")
        << QStringList{"BERLIN", "GDAŃSKAMMEER", "KRAKÓW", "ŁÓDŹ", "WARSCHAU"};
}

void TstBegriffsliste::texteOrdnen()
{
    QFETCH(QString, memo);
    QFETCH(QStringList, ergebnis);
    QCOMPARE(BegriffstexteOrdnen(ZeilenAusText(memo), Sortierung(QLocale(QLocale::German, QLocale::Germany))),
             ergebnis);
}

void TstBegriffsliste::versteckform_data()
{
    QTest::addColumn<QByteArray>("begriff");
    QTest::addColumn<QByteArray>("form");
    QTest::newRow("Grossbuchstaben bleiben") << QByteArray("ROTERAPFEL") << QByteArray("ROTERAPFEL");
    QTest::newRow("klein") << QByteArray("Apfel") << QByteArray("APFEL");
    QTest::newRow("Umlaute") << QByteArray("\xF6l \xE4\xFC") << QByteArray("\xD6L\xC4\xDC");
    QTest::newRow("ß als SS") << QByteArray("Stra\xDF" "e") << QByteArray("STRASSE");
    // A term may arrive already normalised, with "ß" among capitals. The hidden form still writes
    // it as SS, so 13 characters become 14 cells.
    QTest::newRow("ß aus dem Editor") << QByteArray("DERGRO\xDF" "EWAGEN") << QByteArray("DERGROSSEWAGEN");
    QTest::newRow("Blank, Tab, geschuetzter Blank")
        << QByteArray("rote\tBeete\xA0und Bohnen") << QByteArray("ROTEBEETEUNDBOHNEN");
    QTest::newRow("andere Leerzeichen") << QByteArray("A\x0B" "B\x0C" "C") << QByteArray("ABC");
    QTest::newRow("nur Leerraum") << QByteArray(" \t\xA0") << QByteArray("");
    QTest::newRow("leer") << QByteArray("") << QByteArray("");
    // In Windows-1252 the capital of "ÿ" (FF) lies at 9F. Subtracting 20 hex, which works for "ä"
    // or "ö", would give DF, the "ß". "µ" has no capital in this code page and stays.
    QTest::newRow("ÿ und Zeichen ohne Grossbuchstaben") << QByteArray("\xFFx-1\xB5") << QByteArray("\x9FX1\xB5");
    QTest::newRow("Bindestrich") << QByteArray("T-Shirt") << QByteArray("TSHIRT");
    QTest::newRow("Bindestrich, gross") << QByteArray("U-Bahn") << QByteArray("UBAHN");
    QTest::newRow("Apostroph, Punkt, Schrägstrich")
        << QByteArray("Rock'n'Roll z.B. 1/2") << QByteArray("ROCKNROLLZB12");
    // Signs of the upper half: en dash, typographic quotes, €, ², ½, ×, ·;
    // the letters there stay.
    QTest::newRow("Zeichen der oberen Hälfte")
        << QByteArray("\x96\x84\x93\x80\xB2\xBD\xD7\xB7\xE9t\xE9\x9A" "a\xAA\xBA")
        << QByteArray("\xC9T\xC9\x8A" "A\xAA\xBA");
    // A term made only of signs leaves an empty form, so a line with text in it can still have
    // nothing to hide.
    QTest::newRow("nur Zeichen") << QByteArray("-- ... //") << QByteArray("");
}

// What goes into the grid: never a letter the grid draws as highlighted.
void TstBegriffsliste::versteckform()
{
    QFETCH(QByteArray, begriff);
    QFETCH(QByteArray, form);
    // The table holds bytes while Versteckform works on text, so both sides go through ausCp1252
    // before they are compared.
    QCOMPARE(Versteckform(ausCp1252(begriff)), ausCp1252(form));
    // The rows with "µ", "ª" and "º" matter most here: these letters stay in the form unchanged
    // and still must not count as highlighted.
    for (const Zeichen c : Versteckform(ausCp1252(begriff)))
        QVERIFY(!istHervorgehoben(c));
}

void TstBegriffsliste::scharfesS_data()
{
    QTest::addColumn<QString>("begriff");
    QTest::addColumn<QString>("form");
    // U+1E9E is the capital sharp s. Unicode's usual upper-casing writes "ß" as SS instead, which
    // would stretch "Fuß" from three cells to four.
    const QString sz(QChar(0x1E9E));
    QTest::newRow("Fuß") << QStringLiteral("Fu\u00df") << "FU" + sz;
    QTest::newRow("Straße") << QStringLiteral("Stra\u00dfe") << "STRA" + sz + "E";
    QTest::newRow("aus dem Editor") << QStringLiteral("GRO\u00dfE") << "GRO" + sz + "E";
    QTest::newRow("großes ẞ") << "FU" + sz << "FU" + sz;
    QTest::newRow("ohne ß") << QStringLiteral("B\u00e4r") << QStringLiteral("B\u00c4R");
    // The "ß" stands only in the clue, so none reaches the form. The check without the flag is
    // skipped for this row all the same, because it looks for "ß" in the whole line.
    QTest::newRow("Vokabel") << QStringLiteral("Fu\u00df = foot") << "FOOT";
}

// For a puzzle in small letters "ß" stays one cell, as "ẞ", which is its own
// hidden form and the sheet's "ß" in small letters; a term without "ß" is
// hidden as in capitals.
void TstBegriffsliste::scharfesS()
{
    QFETCH(QString, begriff);
    QFETCH(QString, form);
    QCOMPARE(ZeilenVersteckform(begriff, true), form);
    // Hiding a finished form again must change nothing, with the flag or without it. In particular
    // "ẞ", unlike "ß", is not spelled out as SS in the second call.
    QCOMPARE(Versteckform(form, true), form);
    QCOMPARE(Versteckform(form), form);
    // Cells and letters have to correspond one to one in small letters as well, so lower-casing
    // may not alter the length.
    QCOMPARE(form.toLower().size(), form.size());
    if (!begriff.contains(QChar(0xDF)))
        QCOMPARE(ZeilenVersteckform(begriff, true), ZeilenVersteckform(begriff));
}

void TstBegriffsliste::teilen_data()
{
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QString>("hinweis");
    QTest::addColumn<QString>("wort");
    QTest::addColumn<QString>("form");
    QTest::newRow("Vokabel") << "Hund = dog" << "Hund" << "dog" << "DOG";
    QTest::newRow("Hinweis, ohne Blanks am =") << "  bellt und wedelt=Hund " << "bellt und wedelt" << "Hund"
                                              << "HUND";
    // The word keeps its own "=" and blanks, "m = c", because it is what people read. Only the
    // hidden form drops them, leaving "MC".
    QTest::newRow("erstes = teilt") << "E = m = c" << "E" << "m = c" << "MC";
    QTest::newRow("Tab um das =") << "Katze\t=\tcat" << "Katze" << "cat" << "CAT";
    QTest::newRow("ohne =") << QStringLiteral(" Fu\u00df ") << "" << QStringLiteral("Fu\u00df") << "FUSS";
    QTest::newRow("Bindestrich") << "Anne-Marie" << "" << "Anne-Marie" << "ANNEMARIE";
    // With nothing to the right, the "=" belongs to the word and the clue is empty. The form still
    // loses the sign, so HUND is hidden.
    QTest::newRow("nichts rechts") << "Hund =" << "" << "Hund =" << "HUND";
    QTest::newRow("nichts links") << "= dog" << "" << "= dog" << "DOG";
    QTest::newRow("nur =") << " = " << "" << "=" << "";
    QTest::newRow("leer") << "" << "" << "" << "";
}

// A line splits at its first "=" into a clue and the word hidden for it;
// without text on both sides it is a word alone, hidden as before.
void TstBegriffsliste::teilen()
{
    QFETCH(QString, zeile);
    QFETCH(QString, hinweis);
    QFETCH(QString, wort);
    QFETCH(QString, form);
    const Begriffsteile teile = BegriffTeilen(zeile);
    QCOMPARE(teile.hinweis, hinweis);
    QCOMPARE(teile.wort, wort);
    QCOMPARE(ZeilenVersteckform(zeile), form);
    // Where there is no clue, hiding the line and hiding it as a plain term must agree, so callers
    // may use either function for such lines.
    if (hinweis.isEmpty())
        QCOMPARE(ZeilenVersteckform(zeile), Versteckform(zeile));
}

// Each hidden form takes a line of its own, the first not yet taken, in the
// order of the pairs; a form without a line gets an empty one.
void TstBegriffsliste::zeilenZuordnen()
{
    const QString fuss = QStringLiteral("Fu\u00df");
    // The two lists run in parallel: formen[i] is the hidden form of zeilen[i]. "Fuß" and "FUSS"
    // are different lines that share one form.
    const Suchwoerter formen{"FUSS", "ANNA", "FUSS", "DOG"};
    const QStringList zeilen{fuss, "Anna", "FUSS", "Hund = dog"};
    QCOMPARE(ZeilenZuordnen({"ANNA", "DOG", "FUSS", "FUSS", "FUSS", "X"}, formen, zeilen),
             (QStringList{"Anna", "Hund = dog", fuss, "FUSS", "", ""}));
    // Which lines are taken is remembered only within one call, so a new call starts again with
    // the first match.
    QCOMPARE(ZeilenZuordnen({"FUSS"}, formen, zeilen), QStringList{fuss});
    QCOMPARE(ZeilenZuordnen({"ANNA"}, {}, {}), QStringList{""});
}

// Terms in other alphabets: Unicode's capitals after composition, or a
// reason why no cell can take them.
void TstBegriffsliste::versteckformAlphabete_data()
{
    QTest::addColumn<QString>("begriff");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("grund");
    QTest::addColumn<QString>("zeichen");
    const int keiner = int(Schriftgrund::keiner);
    QTest::newRow("Łukasz") << "Łukasz" << "ŁUKASZ" << keiner << "";
    QTest::newRow("Şule") << "Şule" << "ŞULE" << keiner << "";
    // "e" and its two combining marks compose to the single character "ễ" before capitals are
    // formed. Without that step the marks would be left over and the name refused.
    QTest::newRow("Nguyễn, zerlegt geschrieben") << QStringLiteral("Nguye\u0302\u0303n") << "NGUYỄN" << keiner << "";
    QTest::newRow("Zoë") << "Zoë" << "ZOË" << keiner << "";
    QTest::newRow("Дмитрий") << "Дмитрий" << "ДМИТРИЙ" << keiner << "";
    // The final "ς" and the ordinary "σ" share the capital "Σ", so the form does not show where
    // the word ended.
    QTest::newRow("Griechisch, Schluss-Sigma") << "λόγος" << "ΛΌΓΟΣ" << keiner << "";
    QTest::newRow("Hebräisch ohne Punkte") << "שלום" << "שלום" << keiner << "";
    // Unicode gives the micro sign the Greek capital Mu, which looks just like "M". The form keeps
    // the sign instead.
    QTest::newRow("µ bleibt") << "µm" << "µM" << keiner << "";
    // Unicode has no single character for "n" with a diaeresis, so the mark remains after
    // composition and is the character reported.
    QTest::newRow("übrig gebliebenes Zusatzzeichen") << QStringLiteral("n\u0308") << ""
                                                   << int(Schriftgrund::zusatzzeichen) << QStringLiteral("\u0308");
    // U+01F0 is one character, but its capital is "J" followed by a combining caron. The check
    // must therefore look at the capitals, not only at the term as typed.
    QTest::newRow("Zusatzzeichen erst im Grossbuchstaben") << QStringLiteral("\u01F0") << ""
                                                         << int(Schriftgrund::zusatzzeichen) << QStringLiteral("\u030C");
    QTest::newRow("Arabisch") << "سلام" << "" << int(Schriftgrund::verbundeneSchrift) << "س";
    QTest::newRow("Devanagari") << "नमस्ते" << "" << int(Schriftgrund::verbundeneSchrift) << "न";
    // The emoji takes two UTF-16 units, and the reported text has to hold both, not half of the
    // pair. The "A" before it is acceptable and goes unmentioned.
    QTest::newRow("jenseits der ersten Ebene") << QStringLiteral("A😀") << "" << int(Schriftgrund::fremdeSchrift)
                                               << QStringLiteral("😀");
}

void TstBegriffsliste::versteckformAlphabete()
{
    QFETCH(QString, begriff);
    QFETCH(QString, form);
    QFETCH(int, grund);
    QFETCH(QString, zeichen);
    QString gefunden;
    QCOMPARE(int(Schriftpruefung(begriff, &gefunden)), grund);
    QCOMPARE(gefunden, zeichen);
    // Rows with a reason carry an empty form only as a filler, so the form is compared just for
    // terms that pass the check.
    if (grund == int(Schriftgrund::keiner))
        QCOMPARE(Versteckform(begriff), form);
}

void TstBegriffsliste::beschriftung_data()
{
    QTest::addColumn<QString>("bisher");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QString>("ergebnis");
    QTest::newRow("Anfang") << "Noname.txt" << 12 << "Noname.txt 12 Begriffe";
    QTest::newRow("nach dem Laden") << "tiere.txt 12 Begriffe" << 11 << "tiere.txt 11 Begriffe";
    // The new label keeps what stands before the first blank and appends the count, so of "meine
    // liste.txt" only "meine" remains.
    QTest::newRow("Name mit Blank") << "meine liste.txt 5 Begriffe" << 5 << "meine 5 Begriffe";
}

void TstBegriffsliste::beschriftung()
{
    QFETCH(QString, bisher);
    QFETCH(int, anzahl);
    QFETCH(QString, ergebnis);
    QCOMPARE(BeschriftungNachSpeichern(bisher, anzahl), ergebnis);
}

void TstBegriffsliste::kapazitaet_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<bool>("passt");
    QTest::addColumn<int>("zeilen");
    // The memo counts a line end as one character, and the last line has
    // one there: with LF line ends a full memo is a file of as many bytes.
    const QByteArray zeile(99, 'A');
    QByteArray voll;
    // The loop may run past the limit. Cutting to one less and adding a line end gives exactly the
    // limit: at 4,194,304 characters that is 41,943 lines of 100 and a last one of three letters
    // and its line end.
    while (voll.size() < MemoKapazitaet)
        voll += zeile + '\n';
    voll.truncate(MemoKapazitaet - 1);
    voll += '\n';
    const int vollZeilen = int(TextZeilen(voll).size());
    QTest::newRow("genau voll") << voll << true << vollZeilen;
    QTest::newRow("ein Byte zu viel") << voll + 'B' << false << 0;
    QTest::newRow("genau voll mit CR LF, als Datei größer")
        << QByteArray(voll).replace("\n", "\r\n") << true << vollZeilen;
    const QString utf16 = QString::fromLatin1(voll).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    // The bytes FF FE announce little-endian UTF-16. size() counts units of two bytes each, hence
    // the doubling for the length in bytes.
    QTest::newRow("genau voll in UTF-16 mit CR LF, als Datei viermal so groß")
        << QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2)
        << true << vollZeilen;
    QTest::newRow("UTF-16, ein Zeichen zu viel")
        << QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2)
               + QByteArray("B\0", 2)
        << false << 0;
    // The length 11 is given because the literal contains a NUL: 4 letters, CR LF, 4 letters and
    // the NUL. The text ends there, so two lines are read and the full block behind it is not
    // measured.
    QTest::newRow("zu viel nach NUL zaehlt nicht")
        << QByteArray("HAUS\r\nBAUM\0", 11) + voll << true << 2;
    QTest::newRow("NUL gleich hinter der Grenze") << voll + '\0' + voll << true << vollZeilen;
    // The limit for a single line is inclusive and leaves out the line end. The next row, one
    // letter longer, is refused although the whole text is far below the total.
    QTest::newRow("laengste Zeile") << QByteArray(MemoZeilenKapazitaet, 'X') + "\r\nY" << true << 2;
    QTest::newRow("Zeile zu lang") << "Y\n" + QByteArray(MemoZeilenKapazitaet + 1, 'X') << false << 0;
}

void TstBegriffsliste::kapazitaet()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(bool, passt);
    QFETCH(int, zeilen);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("gross.txt");
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
    // QFile buffers what is written. Closing it brings all bytes to disk before EditorDateiLesen
    // opens the same path.
    datei.close();
    try {
        const QStringList gelesen = EditorDateiLesen(pfad).zeilen;
        // Getting here means the load did not throw, which is a failure for rows that must be
        // refused. The catch branch checks the opposite case.
        QVERIFY2(passt, "Zu grosser Text wurde geladen");
        QCOMPARE(gelesen.size(), zeilen);
    } catch (const Fehler &f) {
        QVERIFY2(!passt, qPrintable(f.meldung()));
        // Too much text and an overlong line raise the same message when a file is loaded, unlike
        // the two separate texts of MemoUeberschritten.
        QCOMPARE(f.meldung(), QStringLiteral("Text überschreitet Memo-Kapazität"));
    }
}

// The rule for typed and pasted text counts as a load does: each line end
// (CR LF, CR, LF, the memo's separators) one character.
void TstBegriffsliste::memoGrenze_data()
{
    QTest::addColumn<QString>("text");
    // Qt Test insists that each value has exactly its column's type, which is why plain numbers in
    // the rows are wrapped in qsizetype.
    QTest::addColumn<qsizetype>("ausserdem");
    QTest::addColumn<qsizetype>("ersteZeile");
    QTest::addColumn<QString>("grund");
    const QString zuViel = QStringLiteral("Der Editor nimmt höchstens 4 MiB Text.");
    const auto zuLang = [](int zeile) {
        return QStringLiteral("Zeile %1 ist länger als 16384 Zeichen, die längste Zeile, die der Editor nimmt.")
            .arg(zeile);
    };
    // Lines of 127 letters and their line end fill it exactly.
    const QString voll = (QString(127, QLatin1Char('a')) + QLatin1Char('\n')).repeated(MemoKapazitaet / 128);
    QTest::newRow("leer") << QString() << qsizetype(0) << qsizetype(0) << QString();
    QTest::newRow("genau voll") << voll << qsizetype(0) << qsizetype(0) << QString();
    // 100 characters of text and the limit less 99 already there make one character more than
    // allowed.
    QTest::newRow("mit dem Rest zu viel") << voll.left(100) << MemoKapazitaet - 99 << qsizetype(0) << zuViel;
    // Each piece has three characters but counts as two, so half the limit in pieces fills the
    // memo exactly, although the string itself is longer than the limit.
    QTest::newRow("CR LF zählt einmal") << QStringLiteral("a\r\n").repeated(MemoKapazitaet / 2) << qsizetype(0)
                                        << qsizetype(0) << QString();
    // LF followed by CR is no pair, so each piece counts three. The division rounds down, and the
    // added piece makes sure the total passes the limit.
    QTest::newRow("CR und LF zählen je einmal") << QStringLiteral("a\n\r").repeated(MemoKapazitaet / 3 + 1)
                                                << qsizetype(0) << qsizetype(0) << zuViel;
    QTest::newRow("Absatztrenner des Memos")
        << QString(MemoZeilenKapazitaet, QLatin1Char('x')) + QChar::ParagraphSeparator
               + QString(MemoZeilenKapazitaet + 1, QLatin1Char('x'))
        << qsizetype(0) << qsizetype(0) << zuLang(2);
    // Six lines stand before the text, so its second line is reported as 6 + 2 = 8, the number it
    // has in the memo.
    QTest::newRow("Zeile im Memo gezählt") << "kurz\n" + QString(MemoZeilenKapazitaet + 1, QLatin1Char('x'))
                                           << qsizetype(10) << qsizetype(6) << zuLang(8);
    // Both limits are broken here, and the total is the one reported.
    QTest::newRow("zu viel geht vor zu lang") << "\n" + QString(MemoZeilenKapazitaet + 1, QLatin1Char('x'))
                                              << MemoKapazitaet << qsizetype(0) << zuViel;
}

void TstBegriffsliste::memoGrenze()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, ausserdem);
    QFETCH(qsizetype, ersteZeile);
    QFETCH(QString, grund);
    // The function returns the message itself; an empty text means that the input is accepted.
    QCOMPARE(MemoUeberschritten(text, ausserdem, ersteZeile), grund);
}

void TstBegriffsliste::verzeichnisLaesstSichNichtLaden()
{
    QTemporaryDir ordner;
    try {
        EditorDateiLesen(ordner.path());
        QFAIL("Ein Verzeichnis wurde geladen");
    } catch (const Fehler &f) {
        // Only the beginning is compared, because what follows the fixed sentence is not the same
        // on every system.
        QVERIFY2(f.meldung().startsWith("Datei " + ordner.path() + " kann nicht geöffnet werden. "),
                 qPrintable(f.meldung()));
    }
}

void TstBegriffsliste::anzeigeform_data()
{
    QTest::addColumn<QString>("begriff");
    QTest::addColumn<QString>("gezeigt");
    QTest::newRow("U+202E um KATZE") << QStringLiteral("\u202EKATZE\u202C") << QStringLiteral("KATZE");
    // Only the escape character goes. The "[31m" after it consists of ordinary characters and
    // stays visible.
    QTest::newRow("Escape") << QStringLiteral("ZE\x1b[31mROT") << QStringLiteral("ZE[31mROT");
    QTest::newRow("Isolat und Marken") << QStringLiteral("\u2067HUND\u2069\u200F\u200E\u061C") << QStringLiteral("HUND");
    QTest::newRow("Tab, DEL und U+0081") << QStringLiteral("A\tB\x7F" "C\u0081D") << QStringLiteral("ABCD");
    QTest::newRow("Hebräisch bleibt") << QStringLiteral("שלום") << QStringLiteral("שלום");
    QTest::newRow("Zeichen der Schreibweise bleiben") << QStringLiteral("Anne-Marie Fuß, €\u00A0") << QStringLiteral("Anne-Marie Fuß, €\u00A0");
    // Nothing printable is left, so the shown text can be empty although the term is not.
    QTest::newRow("nur Steuerzeichen") << QStringLiteral("\x01\u202E") << QString();
}

// What the lists and the printed term list show of a term: no control
// character and no control of the direction of writing.
void TstBegriffsliste::anzeigeform()
{
    QFETCH(QString, begriff);
    QFETCH(QString, gezeigt);
    QCOMPARE(Anzeigeform(begriff), gezeigt);
}

// This main creates no application object, which is enough as long as the tested functions need
// neither an event loop nor a window.
QTEST_APPLESS_MAIN(TstBegriffsliste)
#include "tst_begriffsliste.moc"
