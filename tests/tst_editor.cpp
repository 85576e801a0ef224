// The term list editor window, driven through its menu with scripted dialogs.
#include "Bytezeilen.h"
#include "Bedienung.h"
#include "Begriffsliste.h"
#include "Cp1252.h"
#include "SkriptDialoge.h"
#include "Testdateien.h"
#include "WortEditor.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <memory>
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

// The memo's text exactly as it stands, no-break spaces included.
QString memo(const TBegriffEditor &ed)
{
    // toPlainText would turn U+00A0 into an ordinary blank. toRawText keeps it but separates
    // blocks with U+2029, so the next line puts line feeds back. A text ending in "\n" therefore
    // means that the last block is empty.
    QString text = ed.Wortschatz->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

// Types text as a keyboard does, letters outside ASCII included (which
// QTest::keyClicks does not take): one key press and release per character.
void tippen(QWidget *w, const QString &text)
{
    // The loop goes by UTF-16 units, and the key code says nothing, so the widget must take the
    // character from the event's text. Line ends are not typed this way: callers press Key_Return
    // between lines.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

// Each test builds its own SkriptDialoge and hands it to the editor, which keeps using that same
// object: tests refill it between menu actions. "dateien" holds the answers to file dialogs in
// order, an empty string being a cancelled one, and "antworten" the answers to questions.
// "meldungen" and "dateiDialoge" record what was shown. The script is declared before the editor,
// so it outlives it.
class TstEditor : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so the rows of
    // one table do not see each other's files either.
    void init();

    void fenster();
    void speichern_data();
    void speichern();
    void ladenUndSpeichern_data();
    void ladenUndSpeichern();
    void jedesByteUeberstehtDasMemo();
    void fremdeZeichenNichtGespeichert();
    void eigeneListeInUtf8_data();
    void eigeneListeInUtf8();
    void wieUtf8Lesbar_data();
    void wieUtf8Lesbar();
    void fremdeZeilenBleibenInUnicode_data();
    void fremdeZeilenBleibenInUnicode();
    void ladenAbgebrochen();
    void frageVorLaden_data();
    void frageVorLaden();
    void speichernAbgebrochen_data();
    void speichernAbgebrochen();
    void einfuegenUeberGrenze_data();
    void einfuegenUeberGrenze();
    void tippenAnDerGrenze();
    void grosseListeLaedtWieder();
    void speichernUeberGrenze();
    void ladenAbbrechen_data();
    void ladenAbbrechen();
    void leeresMemo();
    void loeschen_data();
    void loeschen();
    void beendenUndWiederOeffnen();
    void escapeSchliesstNicht();
    void fehlendeDatei();
    void zuGrosseDatei();
    void dateiNichtErstellbar();
    void schreibfehlerLaesstAlteDatei();

private:
    // A pointer, so that init can put a new folder in its place. The old one is deleted with its
    // content, and fixed names such as "liste.txt" can be used again in the next row.
    std::unique_ptr<QTemporaryDir> m_ordner;
    // Only joins the path. Nothing is created or checked, so it also serves for files that must
    // not exist.
    QString pfad(const QString &name) const { return m_ordner->filePath(name); }
};

void TstEditor::init()
{
    m_ordner = std::make_unique<QTemporaryDir>();
    // A failed check here makes Qt Test pass over the test function, which would otherwise work on
    // paths without a folder.
    QVERIFY(m_ordner->isValid());
}

// Checks the window's fixed look: size, places, colours, fonts, scroll bars and menu entries.
// Places are measured from below the menu bar, whose height depends on the platform's style.
void TstEditor::fenster()
{
    SkriptDialoge dialoge;
    TBegriffEditor ed(dialoge);
    ed.show();
    // The window must be active, not just visible: without an active window
    // QApplication::focusWidget is null and the focus check below would fail.
    QVERIFY(QTest::qWaitForWindowActive(&ed));

    QCOMPARE(ed.windowTitle(), QStringLiteral("Editor"));
    QCOMPARE(ed.size(), QSize(285, 414 + ed.MainMenuE->height()));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    QCOMPARE(ed.minimumSize(), ed.maximumSize());
    QVERIFY(!(ed.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(ed.windowFlags() & Qt::WindowMinimizeButtonHint);

    // QRect::bottomLeft is the last row inside the rectangle, so one more pixel leads to the first
    // row below the bar. With a bar 22 pixels high at y = 0 it gives 21, and "oben" starts at 22.
    const QPoint oben = ed.MainMenuE->geometry().bottomLeft() + QPoint(0, 1);
    // geometry() is relative to the parent widget, which need not be the window itself. mapTo
    // moves the rectangle into window coordinates, so the check holds however the widgets are
    // nested.
    QCOMPARE(ed.LabelD->geometry().translated(ed.LabelD->parentWidget()->mapTo(&ed, QPoint())),
             QRect(oben + QPoint(16, 8), QSize(250, 14)));
    QCOMPARE(ed.Wortschatz->geometry().translated(ed.Wortschatz->parentWidget()->mapTo(&ed, QPoint())),
             QRect(oben + QPoint(16, 28), QSize(250, 370)));
    // Label and memo both start 16 pixels from the left, so a point 5 pixels in shows the bare
    // background.
    QCOMPARE(ed.grab().toImage().pixelColor(oben + QPoint(5, 200)), QColor(Qt::red));

    QCOMPARE(ed.LabelD->text(), QStringLiteral("Noname.txt"));
    QCOMPARE(ed.LabelD->alignment(), Qt::AlignCenter);
    QVERIFY(ed.LabelD->font().bold());
    QCOMPARE(ed.LabelD->font().pixelSize(), 11);
    QCOMPARE(ed.LabelD->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QVERIFY(ed.Wortschatz->font().bold());
    QCOMPARE(ed.Wortschatz->font().pixelSize(), 15);
    QVERIFY(!ed.Wortschatz->isReadOnly());
    QCOMPARE(ed.Wortschatz->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(ed.Wortschatz->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(ed.Wortschatz->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(QApplication::focusWidget(), ed.Wortschatz);

    QCOMPARE(ed.MainMenuE->actions().size(), 1);
    QCOMPARE(ed.MainMenuE->actions().first()->text(), QStringLiteral("&Datei"));
    QStringList eintraege;
    for (QAction *a : ed.Datei->actions())
        eintraege << (a->isSeparator() ? QStringLiteral("-") : a->text());
    // The extra parentheses keep the preprocessor from splitting the braced list into several
    // macro arguments at its commas.
    QCOMPARE(eintraege, (QStringList{"&Laden", "&Speichern", "&Löschen", "-", "&Beenden"}));
}

// Each row gives the memo's text, the exact bytes of the file and the label after saving. Saving
// drops blanks, upper-cases and sorts. The number in the label counts lines, so repeated and empty
// ones count too.
void TstEditor::speichern_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<QString>("beschriftung");
    QTest::newRow("gleiche bleiben") << "zebra\nAffe\nroter Apfel\nAffe"
                                     << QByteArray("AFFE\r\nAFFE\r\nROTERAPFEL\r\nZEBRA\r\n")
                                     << "liste.txt 4 Begriffe";
    // The literal is split after \xDF because a hex escape takes as many hex digits as follow, and
    // the E of "EWAGEN" is one.
    QTest::newRow("ß bleibt") << "der große Wagen" << QByteArray("DERGRO\xDF" "EWAGEN\r\n")
                              << "liste.txt 1 Begriffe";
    // Sorting by byte value would put \xC4 behind every plain letter. The expected order has ÄPFEL
    // right after APFEL and before BIRNE.
    QTest::newRow("Umlaut beim Grundbuchstaben") << "BIRNE\nÄPFEL\nAPFEL"
                                                 << QByteArray("APFEL\r\n\xC4PFEL\r\nBIRNE\r\n")
                                                 << "liste.txt 3 Begriffe";
    // A line of blanks loses them all and becomes an empty term. It is kept, sorts to the top and
    // counts as one of the three.
    QTest::newRow("Zeile aus Blanks oben") << "HAUS\n   \nBAUM" << QByteArray("\r\nBAUM\r\nHAUS\r\n")
                                           << "liste.txt 3 Begriffe";
    // The memo holds two blocks here, both empty. The second is just what follows the last line
    // end, so one empty term is saved, not two.
    QTest::newRow("nur ein Zeilenumbruch") << "\n" << QByteArray("\r\n") << "liste.txt 1 Begriffe";
    QTest::newRow("letzter Umbruch zaehlt nicht") << "b\na\n" << QByteArray("A\r\nB\r\n")
                                                  << "liste.txt 2 Begriffe";
    // Only the ordinary blank is dropped: "c d" becomes "CD", while the tab and the no-break
    // space, byte A0, stay inside the term.
    QTest::newRow("Tab und geschuetzter Blank bleiben")
        << QStringLiteral("a\tb\u00A0c d") << QByteArray("A\tB\xA0" "CD\r\n") << "liste.txt 1 Begriffe";
    // Upper-casing goes beyond Latin-1: œ, š and ÿ become 8C, 8A and 9F. The µ stays as B5, since
    // its capital is a Greek letter that Windows-1252 does not have.
    QTest::newRow("Buchstaben der Codeseite") << QStringLiteral("éàœšÿ µ€")
                                              << QByteArray("\xC9\xC0\x8C\x8A\x9F\xB5\x80\r\n")
                                              << "liste.txt 1 Begriffe";
    // A line with a clue keeps it, the "=" and the blanks around it; only
    // the hidden part after the "=" takes the saved form.
    QTest::newRow("Hinweise und Vokabeln")
        << QStringLiteral("Hund = dog\nbellt und wedelt = Hund\nKatze=wild cat\nFu\u00df\n = leer")
        << QByteArray("=LEER\r\nbellt und wedelt = HUND\r\nFU\xDF\r\nHund = DOG\r\nKatze=WILDCAT\r\n")
        << "liste.txt 5 Begriffe";
    // Twelve times 24 characters make 288, far wider than the 250 pixels of the memo, so the line
    // wraps when shown. Saving must go by blocks and not by wrapped rows: one term of 240 letters
    // comes out.
    const QString lang = QStringLiteral("ein sehr langer Begriff ").repeated(12);
    QTest::newRow("breite Zeile bleibt ganz")
        << lang + "\nA" << "A\r\n" + QByteArray("EINSEHRLANGERBEGRIFF").repeated(12) + "\r\n"
        << "liste.txt 2 Begriffe";
}

void TstEditor::speichern()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, datei);
    QFETCH(QString, beschriftung);
    SkriptDialoge dialoge;
    // The name is given without its ending, and the list is expected in "liste.txt", in line with
    // the dialog's default ending checked below.
    dialoge.dateien = {pfad("liste")};
    TBegriffEditor ed(dialoge);
    ed.resize(ed.sizeHint());
    ed.Wortschatz->setPlainText(text);

    ed.Speichern->trigger();

    QCOMPARE(dialoge.meldungen.size(), 0);
    QCOMPARE(dateiBytes(pfad("liste.txt")), datei);
    QCOMPARE(ed.LabelD->text(), beschriftung);
    // Saving also rewrites the memo: it shows the sorted, upper-cased list just as the file has
    // it, with line feeds for CR LF.
    QCOMPARE(memo(ed), ausCp1252(datei).replace("\r\n", "\n"));
    QCOMPARE(dialoge.dateiDialoge.size(), 1);
    const Dateiwahl &wahl = dialoge.dateiDialoge.first();
    QCOMPARE(wahl.filter, QStringLiteral("Wortdateien (*.txt) |*.txt"));
    QCOMPARE(wahl.standardEndung, QStringLiteral("txt"));
    QVERIFY(wahl.ueberschreibenFragen);
}

// Each row loads a file under "name" and saves it as "neu.txt", with the label after either step.
// Line ends of any kind are read, CR LF is written, and the source file must keep its bytes.
void TstEditor::ladenUndSpeichern_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<QString>("nachLaden");
    QTest::addColumn<QString>("nachSpeichern");
    QTest::addColumn<QByteArray>("gespeichert");
    const QByteArray fuenf = "EULE\r\nAFFE\r\nDACHS\r\nBIBER\r\nCHAMAELEON\r\n";
    const QByteArray sortiert = "AFFE\r\nBIBER\r\nCHAMAELEON\r\nDACHS\r\nEULE\r\n";
    QTest::newRow("CR LF") << "meine liste.txt" << fuenf << "meine liste.txt 5 Begriffe" << "neu.txt 5 Begriffe"
                           << sortiert;
    QTest::newRow("LF") << "tiere.txt" << QByteArray(fuenf).replace("\r\n", "\n") << "tiere.txt 5 Begriffe"
                        << "neu.txt 5 Begriffe" << sortiert;
    // chopped(1) takes off the final CR, so the fifth term has no line end. It must still count.
    QTest::newRow("CR ohne letzten Umbruch") << "tiere.txt" << QByteArray(fuenf).replace("\r\n", "\r").chopped(1)
                                             << "tiere.txt 5 Begriffe" << "neu.txt 5 Begriffe" << sortiert;
    // LF followed by CR is two line ends, not one pair: "b", an empty line and "a" are loaded.
    // Sorted, the empty one comes first.
    QTest::newRow("LF CR gibt leere Zeile") << "a.txt" << QByteArray("b\n\ra") << "a.txt 3 Begriffe"
                                            << "neu.txt 3 Begriffe" << QByteArray("\r\nA\r\nB\r\n");
    // The length 8 is given because the literal would otherwise end at its own NUL. The text ends
    // there too: "c" is neither shown nor saved.
    QTest::newRow("NUL beendet den Text") << "a.txt" << QByteArray("b\r\na\0c\r\n", 8) << "a.txt 2 Begriffe"
                                          << "neu.txt 2 Begriffe" << QByteArray("A\r\nB\r\n");
    // With nothing to save the second dialog never opens, the label keeps the loaded name and
    // "neu.txt" is not made. "<fehlt>" is the value dateiBytes gives for a file that is not there.
    QTest::newRow("leere Datei") << "leer.txt" << QByteArray() << "leer.txt 0 Begriffe" << "leer.txt 0 Begriffe"
                                 << QByteArray("<fehlt>");
    // Each list is written back in the encoding it was read in, with its
    // byte-order mark if it had one. The names hold umlauts too.
    const QByteArray obst = "\xC4PFEL\r\nSTRA\xDF" "E\r\nZEBRA\r\n";
    const QByteArray obstUtf8 = "\xC3\x84PFEL\r\nSTRA\xC3\x9F" "E\r\nZEBRA\r\n";
    QTest::newRow("Windows-1252") << QStringLiteral("Wörter für Jörg.txt") << QByteArray("zebra\r\n\xE4pfel\r\nStra\xDF" "e")
                                  << QStringLiteral("Wörter für Jörg.txt 3 Begriffe")
                                  << QStringLiteral("neu.txt 3 Begriffe") << obst;
    QTest::newRow("UTF-8") << QStringLiteral("Wörter für Jörg.txt") << QByteArray("zebra\r\n\xC3\xA4pfel\r\nStra\xC3\x9F" "e")
                           << QStringLiteral("Wörter für Jörg.txt 3 Begriffe")
                           << QStringLiteral("neu.txt 3 Begriffe") << obstUtf8;
    QTest::newRow("UTF-8 mit BOM") << QStringLiteral("Übung.txt")
                                   << QByteArray("\xEF\xBB\xBFzebra\n\xC3\xA4pfel\nStra\xC3\x9F" "e\n")
                                   << QStringLiteral("Übung.txt 3 Begriffe") << QStringLiteral("neu.txt 3 Begriffe")
                                   << "\xEF\xBB\xBF" + obstUtf8;
    // UTF-16 is full of zero bytes, so the lengths are counted by hand: a mark of 2 bytes and six
    // characters make 14 going in. Coming out, the mark and ten characters, CR and LF among them,
    // make 22.
    QTest::newRow("UTF-16 LE") << QStringLiteral("u.txt") << QByteArray("\xFF\xFEz\0\n\0\xE4\0p\0\n\0\xDF\0", 14)
                               << QStringLiteral("u.txt 3 Begriffe") << QStringLiteral("neu.txt 3 Begriffe")
                               << QByteArray("\xFF\xFE\xC4\0P\0\r\0\n\0\xDF\0\r\0\n\0Z\0\r\0\n\0", 22);
    // The umlaut arrives in two parts, "a" and the combining diaeresis U+0308, and is saved as the
    // single character C4. The text grows by its line ends to seven characters, 16 bytes with the
    // mark.
    QTest::newRow("UTF-16 BE zerlegt") << QStringLiteral("u.txt") << QByteArray("\xFE\xFF\0z\0\n\0a\x03\x08\0p", 12)
                                       << QStringLiteral("u.txt 2 Begriffe") << QStringLiteral("neu.txt 2 Begriffe")
                                       << QByteArray("\xFE\xFF\0\xC4\0P\0\r\0\n\0Z\0\r\0\n", 16);
}

void TstEditor::ladenUndSpeichern()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, datei);
    QFETCH(QString, nachLaden);
    QFETCH(QString, nachSpeichern);
    QFETCH(QByteArray, gespeichert);
    dateiSchreiben(pfad(name), datei);
    SkriptDialoge dialoge;
    dialoge.dateien = {pfad(name), pfad("neu.txt")};
    TBegriffEditor ed(dialoge);

    ed.Laden->trigger();
    QCOMPARE(ed.LabelD->text(), nachLaden);
    QCOMPARE(dialoge.dateiDialoge.first().filter, QStringLiteral("Wortdateien (*.txt) |*.txt"));
    QCOMPARE(dialoge.dateiDialoge.first().standardEndung, QStringLiteral("txt"));

    ed.Speichern->trigger();
    // The row with the empty file has no second dialog, as its save is refused before one opens.
    // Without this condition at(1) would reach past the end of the list.
    if (dialoge.dateiDialoge.size() > 1) // the save dialog does not propose the loaded file's name
        QVERIFY(dialoge.dateiDialoge.at(1).dateiName.isEmpty());
    QCOMPARE(ed.LabelD->text(), nachSpeichern);
    QCOMPARE(dateiBytes(pfad("neu.txt")), gespeichert);
    QCOMPARE(dateiBytes(pfad(name)), datei);
}

void TstEditor::jedesByteUeberstehtDasMemo()
{
    // Every byte but CR, LF and NUL goes into the memo and comes back out.
    QByteArray zeile;
    // Starts at 1 to leave out NUL, which would end the text. With CR and LF left out as well the
    // line has 253 bytes, among them those to which Windows-1252 assigns no character.
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
            zeile += char(b);
    dateiSchreiben(pfad("alle.txt"), zeile);
    SkriptDialoge dialoge;
    dialoge.dateien = {pfad("alle.txt"), pfad("aus.txt")};
    TBegriffEditor ed(dialoge);
    ed.Laden->trigger();
    ed.Speichern->trigger();
    QCOMPARE(dialoge.meldungen.size(), 0);
    // The byte 80 right after 7F cannot occur in UTF-8, so the file is read as Windows-1252. Apart
    // from the normal form and the line end, each byte must come back unchanged.
    QCOMPARE(dateiBytes(pfad("aus.txt")), BegriffNormalisieren(zeile) + "\r\n");
}

// A line with a character that Windows-1252 lacks, typed into a list loaded
// from a Windows-1252 file: the memo shows it, saving names it and writes
// nothing.
void TstEditor::fremdeZeichenNichtGespeichert()
{
    const QString ziel = pfad(QStringLiteral("Städte.txt"));
    // The target exists with known content, so an unwanted write would show, even one that only
    // emptied the file.
    dateiSchreiben(ziel, "ALT\r\n");
    const QString quelle = pfad(QStringLiteral("Städte in Polen.txt"));
    SkriptDialoge dialoge;
    TBegriffEditor ed(dialoge);
    ed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ed));
    // A list read as Windows-1252 stays Windows-1252.
    dateiSchreiben(quelle, "Bremen\r\nLodz\r\nK\xF6ln\r\n");
    dialoge.dateien = {quelle};
    ed.Laden->trigger();
    ed.Wortschatz->setFocus();
    // Ctrl+Home, Down and Shift+End select the whole second line without its line end, so the
    // typed text replaces just that line.
    QTest::keyClick(ed.Wortschatz, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(ed.Wortschatz, Qt::Key_Down);
    QTest::keyClick(ed.Wortschatz, Qt::Key_End, Qt::ShiftModifier);
    tippen(ed.Wortschatz, QStringLiteral("Łódź"));
    QCOMPARE(memo(ed), QStringLiteral("Bremen\nŁódź\nKöln\n"));
    // Typing does not touch the label. Its number is that of the last load or save.
    QCOMPARE(ed.LabelD->text(), QStringLiteral("Städte in Polen.txt 3 Begriffe"));
    const QString vorher = memo(ed);
    const QString label = ed.LabelD->text();
    const qsizetype dateiDialoge = dialoge.dateiDialoge.size();
    // The refused save opens no file dialog and so does not use up this answer. The second save,
    // after the line is mended, takes it.
    dialoge.dateien = {ziel};

    ed.Speichern->trigger();

    QCOMPARE(dialoge.meldungen.size(), 1);
    const Gezeigt &box = dialoge.meldungen.first();
    QCOMPARE(box.typ, Meldungstyp::Fehler);
    QCOMPARE(box.titel, QStringLiteral("Fehler"));
    QCOMPARE(box.knoepfe, Knoepfe(Knopf::Ok));
    // The line number counts the memo's lines from 1 as they stand, unsorted, so the user can find
    // the line. The message names the first character at fault and quotes the whole line.
    QCOMPARE(box.text, QStringLiteral("Zeile 2 enthält „Ł“, ein Zeichen, das es in Windows-1252 nicht gibt: „Łódź“\n"
                                      "Bitte ändere die Zeile, dann speichere noch einmal. Es wurde nichts gespeichert."));
    QCOMPARE(dialoge.dateiDialoge.size(), dateiDialoge); // no save dialog
    QCOMPARE(memo(ed), vorher);
    QCOMPARE(ed.LabelD->text(), label);
    QCOMPARE(dateiBytes(ziel), QByteArray("ALT\r\n"));

    // Mended by hand, the list saves in Windows-1252.
    QTest::keyClick(ed.Wortschatz, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(ed.Wortschatz, Qt::Key_Down);
    QTest::keyClick(ed.Wortschatz, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClicks(ed.Wortschatz, QStringLiteral("Lodz"));
    ed.Speichern->trigger();
    QCOMPARE(dialoge.meldungen.size(), 1);
    // Once the foreign letters are gone the list goes back into Windows-1252, the encoding it was
    // loaded in: Ö is the single byte D6.
    QCOMPARE(dateiBytes(ziel), QByteArray("BREMEN\r\nK\xD6LN\r\nLODZ\r\n"));
}

// A list read as UTF-8 or UTF-16 keeps lines with characters Windows-1252
// lacks: upper-cased where the code page can, sorted among the others, in
// the file's encoding. "&Löschen" brings back Windows-1252.
// A list of one's own, typed after start-up or "&Löschen", goes into UTF-8
// with a byte-order mark when Windows-1252 lacks one of its characters, so
// the readers take it as UTF-8; mended, it goes back into Windows-1252.
void TstEditor::wieUtf8Lesbar_data()
{
    // "geladen" is the content of a file loaded first, empty for a list typed from scratch,
    // "getippt" the text that replaces it, and "datei" the bytes expected after saving.
    QTest::addColumn<QByteArray>("geladen");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QByteArray>("datei");
    const QByteArray mitMarke = "\xEF\xBB\xBF";
    // In Windows-1252 the pair would be CA BF, which is also a valid two-byte UTF-8 sequence and
    // would load as one other letter. In UTF-8 it takes C3 8A C2 BF, and the mark settles how to
    // read it.
    QTest::newRow("eigene Liste") << QByteArray() << QStringLiteral("Ê¿") << mitMarke + "\xC3\x8A\xC2\xBF\r\n";
    // The upper-case form is what matters: ê¿ becomes Ê¿ on saving, and only then do the bytes
    // look like UTF-8. The mark is written although the list before came from a Windows-1252 file.
    QTest::newRow("aus Windows-1252 geladen") << QByteArray("ALT\xC4\r\n") << QStringLiteral("ê¿\nhund")
                                              << mitMarke + "\xC3\x8A\xC2\xBF\r\nHUND\r\n";
    // The same two characters the other way round give BF CA. BF cannot start a UTF-8 sequence, so
    // there is nothing to mix up and the plain code page is kept.
    QTest::newRow("kein UTF-8, keine Marke") << QByteArray("ALT\xC4\r\n") << QStringLiteral("¿ê")
                                             << QByteArray("\xBF\xCA\r\n");
}

// A list whose Windows-1252 bytes would read as UTF-8 ("Ê¿" is CA BF) is
// saved in UTF-8 with the mark, and loads again as the same lines.
void TstEditor::wieUtf8Lesbar()
{
    QFETCH(QByteArray, geladen);
    QFETCH(QString, getippt);
    QFETCH(QByteArray, datei);
    SkriptDialoge dialoge;
    TBegriffEditor ed(dialoge);
    ed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ed));
    if (!geladen.isEmpty()) {
        const QString quelle = pfad(QStringLiteral("alt.txt"));
        dateiSchreiben(quelle, geladen);
        dialoge.dateien = {quelle};
        ed.Laden->trigger();
        QCOMPARE(memo(ed), QStringLiteral("ALTÄ\n"));
    }
    ed.Wortschatz->setFocus();
    // Everything is selected, so the first key typed replaces the loaded text. The editor still
    // has that file's encoding, since "&Löschen" was not used.
    QTest::keyClick(ed.Wortschatz, Qt::Key_A, Qt::ControlModifier);
    for (const QString &zeile : getippt.split(u'\n')) {
        tippen(ed.Wortschatz, zeile);
        QTest::keyClick(ed.Wortschatz, Qt::Key_Return);
    }
    const QString ziel = pfad(QStringLiteral("paar.txt"));
    dialoge.dateien = {ziel};
    const qsizetype meldungen = dialoge.meldungen.size();
    ed.Speichern->trigger();
    // The change of encoding happens without a message.
    QCOMPARE(dialoge.meldungen.size(), meldungen);
    QCOMPARE(dateiBytes(ziel), datei);

    const QString gespeichert = memo(ed);
    // A second editor reads the file with no memory of how it was written, so the encoding must be
    // found from the bytes alone.
    TBegriffEditor wieder(dialoge);
    dialoge.dateien = {ziel};
    wieder.Laden->trigger();
    QCOMPARE(memo(wieder), gespeichert);
}

void TstEditor::eigeneListeInUtf8_data()
{
    QTest::addColumn<bool>("nachLoeschen");
    QTest::newRow("nach dem Start") << false;
    QTest::newRow("nach Löschen einer geladenen Liste") << true;
}

void TstEditor::eigeneListeInUtf8()
{
    QFETCH(bool, nachLoeschen);
    SkriptDialoge dialoge;
    TBegriffEditor ed(dialoge);
    ed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ed));
    if (nachLoeschen) {
        const QString quelle = pfad(QStringLiteral("alt.txt"));
        dateiSchreiben(quelle, "Bremen\r\nK\xF6ln\r\n");
        dialoge.dateien = {quelle};
        ed.Laden->trigger();
        // Answers the question that "&Löschen" asks. Clearing also ends the hold of the loaded
        // file's encoding, so both rows must save the same bytes.
        dialoge.antworten = {DialogJa};
        ed.Loeschen->trigger();
    }
    ed.Wortschatz->setFocus();
    tippen(ed.Wortschatz, QStringLiteral("Łukasz"));
    QTest::keyClick(ed.Wortschatz, Qt::Key_Return);
    tippen(ed.Wortschatz, QStringLiteral("Zoë"));
    QTest::keyClick(ed.Wortschatz, Qt::Key_Return);
    tippen(ed.Wortschatz, QStringLiteral("Şule"));
    const QString ziel = pfad(QStringLiteral("Klasse 1a.txt"));
    dialoge.dateien = {ziel};
    const qsizetype meldungen = dialoge.meldungen.size();

    ed.Speichern->trigger();

    QCOMPARE(dialoge.meldungen.size(), meldungen);
    // Letters with marks sort by their base letter even outside the code page: Ł as L, Ş as S,
    // then Z.
    QCOMPARE(memo(ed), QStringLiteral("ŁUKASZ\nŞULE\nZOË\n"));
    QCOMPARE(dateiBytes(ziel), QByteArray("\xEF\xBB\xBF") + QStringLiteral("ŁUKASZ\r\nŞULE\r\nZOË\r\n").toUtf8());
    QCOMPARE(ed.LabelD->text(), QStringLiteral("Klasse 1a.txt 3 Begriffe"));
    // Reads the file back through the program's own reader, which must find the encoding by the
    // mark.
    const GeleseneZeilen gelesen = EditorDateiLesen(ziel);
    QCOMPARE(gelesen.kodierung, Kodierung::Utf8MitBom);

    // Mended by keys, the list fits the code page again.
    QTest::keyClick(ed.Wortschatz, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(ed.Wortschatz, Qt::Key_End, Qt::ShiftModifier);
    tippen(ed.Wortschatz, QStringLiteral("Lukas"));
    QTest::keyClick(ed.Wortschatz, Qt::Key_Down);
    // Typing "Lukas" leaves the cursor inside or at the end of the next line after Down. Home
    // first makes Shift+End select all of "ŞULE".
    QTest::keyClick(ed.Wortschatz, Qt::Key_Home);
    QTest::keyClick(ed.Wortschatz, Qt::Key_End, Qt::ShiftModifier);
    tippen(ed.Wortschatz, QStringLiteral("Sule"));
    dialoge.dateien = {ziel};
    ed.Speichern->trigger();
    // Ë alone is no reason for UTF-8, as Windows-1252 has it as CB. With Ł and Ş gone the same
    // file is written without a mark.
    QCOMPARE(dateiBytes(ziel), QByteArray("LUKAS\r\nSULE\r\nZO\xCB\r\n"));
}

void TstEditor::fremdeZeilenBleibenInUnicode_data()
{
    QTest::addColumn<Kodierung>("kodierung");
    QTest::newRow("UTF-8") << Kodierung::Utf8;
    QTest::newRow("UTF-8 mit BOM") << Kodierung::Utf8MitBom;
    QTest::newRow("UTF-16 LE") << Kodierung::Utf16LE;
    QTest::newRow("UTF-16 BE") << Kodierung::Utf16BE;
}

void TstEditor::fremdeZeilenBleibenInUnicode()
{
    QFETCH(Kodierung, kodierung);
    const QString quelle = pfad(QStringLiteral("Städte in Polen.txt"));
    dateiSchreiben(quelle, TextKodieren({"Warschau", "Łódź", "köln"}, kodierung));
    SkriptDialoge dialoge;
    dialoge.dateien = {quelle, pfad("neu.txt")};
    TBegriffEditor ed(dialoge);
    ed.Laden->trigger();
    // Loading leaves case and order alone. Only saving upper-cases and sorts.
    QCOMPARE(memo(ed), QStringLiteral("Warschau\nŁódź\nköln\n"));

    ed.Speichern->trigger();
    QCOMPARE(dialoge.meldungen.size(), 0);
    const QStringList gespeichert{"KÖLN", "ŁÓDŹ", "WARSCHAU"};
    QCOMPARE(memo(ed), gespeichert.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    const QByteArray bytes = dateiBytes(pfad("neu.txt"));
    QCOMPARE(bytes, TextKodieren(gespeichert, kodierung));
    // The comparison above uses the program's own encoder for both sides, so a fault in it would
    // cancel out. For UTF-8 the bytes are therefore decoded by Qt as well. The decoder drops a
    // leading mark, so the mark is checked on the raw bytes and the text is the same for both
    // rows.
    if (kodierung == Kodierung::Utf8 || kodierung == Kodierung::Utf8MitBom) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes);
        QVERIFY(!utf8.hasError());
        QCOMPARE(bytes.startsWith("\xEF\xBB\xBF"), kodierung == Kodierung::Utf8MitBom);
        QCOMPARE(text, QStringLiteral("KÖLN\r\nŁÓDŹ\r\nWARSCHAU\r\n"));
    }

    // After "&Löschen" typed text is Windows-1252 again.
    dialoge.antworten = {DialogJa};
    ed.Loeschen->trigger();
    ed.Wortschatz->setFocus();
    tippen(ed.Wortschatz, QStringLiteral("äpfel"));
    dialoge.dateien = {pfad("neu2.txt")};
    ed.Speichern->trigger();
    // Ä as the single byte C4 and no mark, even after a UTF-16 list: the encoding belongs to the
    // loaded list and goes with it.
    QCOMPARE(dateiBytes(pfad("neu2.txt")), QByteArray("\xC4PFEL\r\n"));
}

void TstEditor::ladenAbgebrochen()
{
    dateiSchreiben(pfad("a.txt"), "HAUS\r\n");
    SkriptDialoge dialoge;
    // The empty second entry is the cancelled dialog of the second load.
    dialoge.dateien = {pfad("a.txt"), QString()};
    TBegriffEditor ed(dialoge);
    ed.Laden->trigger();
    ed.Wortschatz->appendPlainText("neu");
    const QString vorher = memo(ed);

    dialoge.antworten = {DialogNein}; // the changed text is not saved first
    ed.Laden->trigger();

    QCOMPARE(memo(ed), vorher);
    QCOMPARE(ed.LabelD->text(), QStringLiteral("a.txt 1 Begriffe"));
    QCOMPARE(dialoge.dateiDialoge.size(), 2);
    QCOMPARE(dialoge.dateiDialoge.last().dateiName, pfad("a.txt")); // the last name is proposed again
    QCOMPARE(dialoge.meldungen.size(), 1); // only that question
}

// "&Laden" asks first while the text differs from what was last loaded or
// saved; an empty memo holds nothing to lose.
void TstEditor::frageVorLaden_data()
{
    // "vorher" names what is done to the loaded list before the second load, "gefragt" whether the
    // question appears and "geladen" whether the new file replaces the text. After Ja the load
    // goes on only if the save went through.
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QString>("gespeichertAls"); // the save dialog's answer after Ja
    QTest::addColumn<bool>("gefragt");
    QTest::addColumn<bool>("geladen");
    QTest::newRow("geladen, unverändert") << "laden" << 0 << "" << false << true;
    QTest::newRow("gespeichert") << "speichern" << 0 << "" << false << true;
    QTest::newRow("gelöscht") << "löschen" << 0 << "" << false << true;
    QTest::newRow("alles entfernt") << "entfernen" << 0 << "" << false << true;
    // The text is back to what was loaded, so there is no question: what counts is the difference
    // in text, not that keys were pressed.
    QTest::newRow("getippt und wieder entfernt") << "zurück" << 0 << "" << false << true;
    QTest::newRow("getippt, Abbrechen") << "tippen" << int(DialogAbbruch) << "" << true << false;
    QTest::newRow("getippt, Nein") << "tippen" << int(DialogNein) << "" << true << true;
    QTest::newRow("getippt, Ja") << "tippen" << int(DialogJa) << "gesichert.txt" << true << true;
    QTest::newRow("getippt, Ja, Speichern abgebrochen") << "tippen" << int(DialogJa) << "" << true << false;
}

void TstEditor::frageVorLaden()
{
    QFETCH(QString, vorher);
    QFETCH(int, antwort);
    QFETCH(QString, gespeichertAls);
    QFETCH(bool, gefragt);
    QFETCH(bool, geladen);
    dateiSchreiben(pfad("alt.txt"), "HAUS\r\n");
    dateiSchreiben(pfad("neu.txt"), "MAUS\r\nBAUM\r\n");
    SkriptDialoge dialoge;
    TBegriffEditor ed(dialoge);
    ed.show();
    QVERIFY(QTest::qWaitForWindowActive(&ed));
    dialoge.dateien = {pfad("alt.txt")};
    ed.Laden->trigger();
    ed.Wortschatz->moveCursor(QTextCursor::End);
    if (vorher == "speichern") {
        tippen(ed.Wortschatz, QStringLiteral("baum"));
        dialoge.dateien = {pfad("alt.txt")};
        ed.Speichern->trigger();
    } else if (vorher == "löschen") {
        dialoge.antworten = {DialogJa};
        ed.Loeschen->trigger();
    } else if (vorher == "entfernen") {
        ed.Wortschatz->selectAll();
        QTest::keyClick(ed.Wortschatz, Qt::Key_Delete);
    } else if (vorher == "zurück") {
        tippen(ed.Wortschatz, QStringLiteral("x"));
        QTest::keyClick(ed.Wortschatz, Qt::Key_Backspace);
    } else if (vorher == "tippen") {
        tippen(ed.Wortschatz, QStringLiteral("zebra"));
    }
    const QString text = memo(ed);
    const QString label = ed.LabelD->text();
    // Drops what the preparation above recorded, so that the counts below concern the second load
    // alone.
    dialoge.meldungen.clear();
    dialoge.dateiDialoge.clear();
    dialoge.antworten = {antwort};
    dialoge.dateien = {pfad("neu.txt")};
    // File dialogs take their answers in order, so the save dialog's answer goes before the one
    // for the load. An empty string makes that save a cancelled one.
    if (antwort == DialogJa) // the save dialog comes first
        dialoge.dateien.prepend(gespeichertAls.isEmpty() ? QString() : pfad(gespeichertAls));

    ed.Laden->trigger();

    QCOMPARE(dialoge.meldungen.size(), gefragt ? 1 : 0);
    if (gefragt) {
        const Gezeigt &frage = dialoge.meldungen.first();
        QCOMPARE(frage.text, QStringLiteral("Die Begriffsliste ist noch nicht gespeichert. Vorher speichern?"));
        // The title is the application's name, which Qt takes from the name of the executable when
        // none is set.
        QCOMPARE(frage.titel, QStringLiteral("tst_editor"));
        QCOMPARE(frage.knoepfe, Knopf::Ja | Knopf::Nein | Knopf::Abbrechen);
    }
    if (!gespeichertAls.isEmpty())
        QCOMPARE(dateiBytes(pfad(gespeichertAls)), QByteArray("HAUS\r\nZEBRA\r\n"));
    if (geladen) {
        QCOMPARE(memo(ed), QStringLiteral("MAUS\nBAUM\n"));
        QCOMPARE(ed.LabelD->text(), QStringLiteral("neu.txt 2 Begriffe"));
    } else if (antwort == DialogAbbruch) {
        QCOMPARE(memo(ed), text);
        QCOMPARE(ed.LabelD->text(), label);
        QVERIFY(dialoge.dateiDialoge.isEmpty());
    } else {
        // A cancelled save ends the whole action: the dialog for the file to load does not open.
        QCOMPARE(dialoge.dateiDialoge.size(), 1); // the save dialog alone
    }
}

// A cancelled save dialog changes nothing: the text as typed, its undo
// history, the label; the save that follows writes the list as always and
// names its file. Driven by keys, from a new list and from a loaded one.
void TstEditor::speichernAbgebrochen_data()
{
    QTest::addColumn<QString>("geladen"); // the list's file before typing, or none
    QTest::addColumn<QString>("label");
    QTest::addColumn<QByteArray>("gespeichert");
    QTest::newRow("neue Liste") << QString() << "Noname.txt" << QByteArray("APFEL\r\nROTEBEETE\r\n");
    QTest::newRow("geladene Liste") << "gemuese.txt" << "gemuese.txt 1 Begriffe"
                                    << QByteArray("APFEL\r\nKOHL\r\nROTEBEETE\r\n");
}

void TstEditor::speichernAbgebrochen()
{
    QFETCH(QString, geladen);
    QFETCH(QString, label);
    QFETCH(QByteArray, gespeichert);
    SkriptDialoge dialoge;
    TBegriffEditor ed(dialoge);
    ed.show();
    QVERIFY(QTest::qWaitForWindowActive(&ed));
    // Stays null for a new list, which compares equal to the empty memo after undoing everything.
    QString vorTippen;
    if (!geladen.isEmpty()) {
        dateiSchreiben(pfad(geladen), "Kohl\r\n");
        dialoge.dateien = {pfad(geladen)};
        // "&Laden" and "&Löschen" share their key, which thus only selects;
        // "&Laden" is the entry selected when the menu opens.
        menueTasten(&ed, {Qt::Key_D, Qt::Key_Return});
        vorTippen = memo(ed);
    }
    ed.Wortschatz->setFocus();
    ed.Wortschatz->moveCursor(QTextCursor::End);
    tippen(ed.Wortschatz, QStringLiteral("rote Beete"));
    QTest::keyClick(ed.Wortschatz, Qt::Key_Return);
    tippen(ed.Wortschatz, QStringLiteral("Apfel"));
    const QString getippt = memo(ed);
    QCOMPARE(ed.LabelD->text(), label);
    dialoge.dateien = {QString()};

    menueTasten(&ed, {Qt::Key_D, Qt::Key_S});

    // Loading has already opened one dialog in the second row.
    QCOMPARE(dialoge.dateiDialoge.size(), geladen.isEmpty() ? 1 : 2);
    QCOMPARE(memo(ed), getippt);
    QCOMPARE(ed.LabelD->text(), label);
    // Not even an empty or temporary file may be left by the cancelled save.
    QCOMPARE(QDir(m_ordner->path()).entryList(QDir::Files), geladen.isEmpty() ? QStringList() : QStringList{geladen});
    // Undo goes back through the typing, to the text before it.
    QVERIFY(ed.Wortschatz->document()->isUndoAvailable());
    // Undoing to the very end must stop at the loaded text and not at an empty memo, so loading
    // itself is no step of the history. Had the cancelled save sorted the memo, its text would not
    // have matched above.
    while (ed.Wortschatz->document()->isUndoAvailable())
        QTest::keyClick(ed.Wortschatz, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memo(ed), vorTippen);
    while (ed.Wortschatz->document()->isRedoAvailable())
        QTest::keyClick(ed.Wortschatz, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(memo(ed), getippt);

    dialoge.dateien = {pfad("liste.txt")};
    menueTasten(&ed, {Qt::Key_D, Qt::Key_S});
    QCOMPARE(dialoge.meldungen.size(), 0);
    QCOMPARE(dateiBytes(pfad("liste.txt")), gespeichert);
    QCOMPARE(memo(ed), ausCp1252(gespeichert).replace("\r\n", "\n"));
    // Each saved term ends in one line feed, so counting them gives the number in the label: 2 for
    // the new list, 3 with KOHL.
    QCOMPARE(ed.LabelD->text(), QStringLiteral("liste.txt %1 Begriffe").arg(gespeichert.count('\n')));
}

// One limit for typed, pasted, loaded and saved text: a paste past it is
// refused whole and named; one that just fits is taken.
void TstEditor::einfuegenUeberGrenze_data()
{
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("eingefuegt");
    QTest::addColumn<QString>("grund"); // empty: taken
    const QString zuViel = QStringLiteral("Der Editor nimmt höchstens 4 MiB Text.");
    // "HAUS" and its line end take five characters, the lines of 127
    // letters and their line end 128.
    const QString zeilen = (QString(127, QLatin1Char('a')) + QLatin1Char('\n')).repeated(MemoKapazitaet / 128 - 1);
    QTest::newRow("passt genau") << "HAUS\n" << zeilen + QString(123, QLatin1Char('a')) << QString();
    QTest::newRow("ein Zeichen zu viel") << "HAUS\n" << zeilen + QString(124, QLatin1Char('a')) << zuViel;
    QTest::newRow("CR LF zählt einmal")
        << "HAUS\n" << (QString(126, QLatin1Char('a')) + QStringLiteral("\r\n")).repeated((MemoKapazitaet - 5) / 127)
        << QString();
    // This single line breaks both limits. The expected reason is the one for the whole text, so
    // that one takes precedence.
    QTest::newRow("zehn MiB") << "" << QString(10 << 20, QLatin1Char('a')) << zuViel;
    // Four letters stand in the line already and the rest fills it to exactly the longest line
    // allowed. The next row pastes one more behind "BAUM", so the check must count what is in the
    // line before the cursor.
    QTest::newRow("Zeile genau so lang") << "HAUS" << QString(MemoZeilenKapazitaet - 4, QLatin1Char('a'))
                                         << QString();
    QTest::newRow("Zeile zu lang, mit dem Text davor")
        << "HAUS\nBAUM" << QString(MemoZeilenKapazitaet - 3, QLatin1Char('a'))
        << QStringLiteral("Zeile 2 ist länger als 16384 Zeichen, die längste Zeile, die der Editor nimmt.");
}

void TstEditor::einfuegenUeberGrenze()
{
    QFETCH(QString, vorher);
    QFETCH(QString, eingefuegt);
    QFETCH(QString, grund);
    SkriptDialoge dialoge;
    TBegriffEditor ed(dialoge);
    ed.show();
    QVERIFY(QTest::qWaitForWindowActive(&ed));
    // setPlainText clears the undo history, so the last check of this test can tell that a refused
    // paste left no step in it.
    ed.Wortschatz->setPlainText(vorher);
    ed.Wortschatz->setFocus();
    ed.Wortschatz->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(eingefuegt);

    QTest::keyClick(ed.Wortschatz, Qt::Key_V, Qt::ControlModifier);

    if (grund.isEmpty()) {
        QCOMPARE(dialoge.meldungen.size(), 0);
        QCOMPARE(memo(ed).size(), vorher.size() + QString(eingefuegt).replace("\r\n", "\n").size());
        return;
    }
    QCOMPARE(dialoge.meldungen.size(), 1);
    QCOMPARE(dialoge.meldungen.first().typ, Meldungstyp::Fehler);
    QCOMPARE(dialoge.meldungen.first().text, QStringLiteral("Der Text wurde nicht eingefügt.\n") + grund);
    QCOMPARE(memo(ed), vorher);
    QVERIFY(!ed.Wortschatz->document()->isUndoAvailable());
}

// A key that would make a line longer than the editor takes is not taken;
// a new line still is.
void TstEditor::tippenAnDerGrenze()
{
    SkriptDialoge dialoge;
    TBegriffEditor ed(dialoge);
    ed.show();
    QVERIFY(QTest::qWaitForWindowActive(&ed));
    const QString voll(MemoZeilenKapazitaet, QLatin1Char('a'));
    ed.Wortschatz->setPlainText(voll);
    ed.Wortschatz->setFocus();
    ed.Wortschatz->moveCursor(QTextCursor::End);

    // Unlike a refused paste, a refused key brings no message: the line just stops growing.
    QTest::keyClick(ed.Wortschatz, Qt::Key_B);
    QCOMPARE(memo(ed), voll);
    QTest::keyClick(ed.Wortschatz, Qt::Key_Return);
    QTest::keyClick(ed.Wortschatz, Qt::Key_B);
    QCOMPARE(memo(ed), voll + QStringLiteral("\nb"));
    QVERIFY(dialoge.meldungen.isEmpty());
}

// A list as large as the editor takes, saved with CR LF line ends and so
// larger as a file than the text, loads again as it was saved.
void TstEditor::grosseListeLaedtWieder()
{
    const QString zeile = QString(99, QLatin1Char('A')) + QLatin1Char('\n');
    // Lines of 100 characters, as many as fit. In the file each takes 101 bytes because of CR LF,
    // which carries the file past the limit though the text is within it. The limit must therefore
    // be held against the text and not the file's size.
    const qsizetype anzahl = MemoKapazitaet / zeile.size();
    SkriptDialoge dialoge;
    TBegriffEditor ed(dialoge);
    ed.Wortschatz->setPlainText(zeile.repeated(anzahl));
    dialoge.dateien = {pfad("gross.txt")};
    ed.Speichern->trigger();
    QVERIFY(QFileInfo(pfad("gross.txt")).size() > MemoKapazitaet);
    const QString gespeichert = memo(ed);

    dialoge.antworten = {DialogJa};
    // Empties the memo first, so the text compared below can only come from the file.
    ed.Loeschen->trigger();
    dialoge.dateien = {pfad("gross.txt")};
    ed.Laden->trigger();

    QCOMPARE(dialoge.meldungen.size(), 1); // the question before clearing
    QCOMPARE(ed.LabelD->text(), QStringLiteral("gross.txt %1 Begriffe").arg(anzahl));
    QVERIFY(memo(ed) == gespeichert);
}

// Text beyond the limit, however it came in, is not saved: the file could
// not be loaded again.
void TstEditor::speichernUeberGrenze()
{
    dateiSchreiben(pfad("liste.txt"), "ALT\r\n");
    SkriptDialoge dialoge;
    dialoge.dateien = {pfad("liste.txt")};
    TBegriffEditor ed(dialoge);
    const QString text = QStringLiteral("kurz\n") + QString(MemoZeilenKapazitaet + 1, QLatin1Char('b'));
    // Setting the text from code does not go through the checks on keys and paste, which brings an
    // overlong line into the memo.
    ed.Wortschatz->setPlainText(text);

    ed.Speichern->trigger();

    QCOMPARE(dialoge.letzterText(),
             QStringLiteral("Text überschreitet Memo-Kapazität.\nZeile 2 ist länger als 16384 Zeichen, die "
                            "längste Zeile, die der Editor nimmt. Es wurde nichts gespeichert."));
    // The check comes before the file dialog, so the user is not asked for a name in vain.
    QVERIFY(dialoge.dateiDialoge.isEmpty());
    QCOMPARE(memo(ed), text);
    QCOMPARE(dateiBytes(pfad("liste.txt")), QByteArray("ALT\r\n"));
}

// A long load reports its progress; "Abbrechen" at any report leaves the
// memo, its undo history and the label as they were.
void TstEditor::ladenAbbrechen_data()
{
    // The number of the progress report at which the user cancels: the first comes after reading,
    // the fourth while the memo is being filled.
    QTest::addColumn<int>("meldung");
    QTest::newRow("nach dem Lesen") << 1;
    QTest::newRow("beim Füllen des Memos") << 4;
}

void TstEditor::ladenAbbrechen()
{
    QFETCH(int, meldung);
    QByteArray liste;
    // Enough lines for the load to report its progress many times. A short list could be done
    // before the fourth report.
    for (int i = 0; i < 50000; ++i)
        liste += "BEGRIFF" + QByteArray::number(i) + "\r\n";
    dateiSchreiben(pfad("viele.txt"), liste);
    SkriptDialoge dialoge;
    TBegriffEditor ed(dialoge);
    ed.show();
    QVERIFY(QTest::qWaitForWindowActive(&ed));
    ed.Wortschatz->setFocus();
    // Typed by keys and not set from code, so that there is an undo history for the cancelled load
    // to spare.
    tippen(ed.Wortschatz, QStringLiteral("haus"));
    dialoge.antworten = {DialogNein}; // not saved first
    dialoge.dateien = {pfad("viele.txt")};
    dialoge.abbrechenBeiMeldung = meldung;

    menueTasten(&ed, {Qt::Key_D, Qt::Key_Return}); // "&Laden"

    QCOMPARE(dialoge.fortschrittsTexte, QStringList{QStringLiteral("„viele.txt“ wird geladen …")});
    // No further report may follow the one that was cancelled.
    QCOMPARE(dialoge.fortschrittsMeldungen, meldung);
    QCOMPARE(memo(ed), QStringLiteral("haus"));
    QCOMPARE(ed.LabelD->text(), QStringLiteral("Noname.txt"));
    QVERIFY(ed.Wortschatz->document()->isUndoAvailable());
    QCOMPARE(dialoge.meldungen.size(), 1); // the question alone

    // Loaded to its end, the list replaces the text.
    dialoge.abbrechenBeiMeldung = 0;
    // The question comes again, since the cancelled load left the unsaved text in place.
    dialoge.antworten = {DialogNein};
    dialoge.dateien = {pfad("viele.txt")};
    menueTasten(&ed, {Qt::Key_D, Qt::Key_Return}); // "&Laden"
    QCOMPARE(ed.LabelD->text(), QStringLiteral("viele.txt 50000 Begriffe"));
    QCOMPARE(memo(ed), ausCp1252(liste).replace("\r\n", "\n"));
    QVERIFY(dialoge.fortschrittsMeldungen > meldung + 3);
}

void TstEditor::leeresMemo()
{
    dateiSchreiben(pfad("leer.txt"), "");
    SkriptDialoge dialoge;
    // The second name is there only to show up as a file if the save should go ahead after all.
    dialoge.dateien = {pfad("leer.txt"), pfad("nie.txt")};
    TBegriffEditor ed(dialoge);
    ed.Laden->trigger();

    ed.Speichern->trigger();

    QCOMPARE(dialoge.meldungen.size(), 1);
    QCOMPARE(dialoge.meldungen.first().typ, Meldungstyp::Fehler);
    QCOMPARE(dialoge.meldungen.first().text, QStringLiteral("Es gibt NICHTS zu speichern!!"));
    QCOMPARE(dialoge.meldungen.first().knoepfe, Knoepfe(Knopf::Ok));
    QCOMPARE(dialoge.dateiDialoge.size(), 1); // only the load's
    QCOMPARE(ed.LabelD->text(), QStringLiteral("leer.txt 0 Begriffe"));
    QVERIFY(!QFile::exists(pfad("nie.txt")));
}

void TstEditor::loeschen_data()
{
    QTest::addColumn<int>("antwort");
    QTest::addColumn<bool>("geloescht");
    QTest::newRow("Ja") << int(DialogJa) << true;
    QTest::newRow("Nein") << int(DialogNein) << false;
    // The box offers just Ja and Nein. Closing it gives DialogAbbruch, which clears the list like
    // Ja: only Nein keeps it.
    QTest::newRow("Fenster geschlossen") << int(DialogAbbruch) << true;
}

void TstEditor::loeschen()
{
    QFETCH(int, antwort);
    QFETCH(bool, geloescht);
    dateiSchreiben(pfad("a.txt"), "HAUS\r\nBAUM");
    SkriptDialoge dialoge;
    dialoge.dateien = {pfad("a.txt")};
    dialoge.antworten = {antwort};
    TBegriffEditor ed(dialoge);
    ed.Laden->trigger();

    ed.Loeschen->trigger();

    QCOMPARE(dialoge.meldungen.size(), 1);
    QCOMPARE(dialoge.meldungen.first().typ, Meldungstyp::Bestaetigung);
    QCOMPARE(dialoge.meldungen.first().text, QStringLiteral("Willst du wirklich alles löschen?!"));
    QCOMPARE(dialoge.meldungen.first().knoepfe, Knopf::Ja | Knopf::Nein);
    // The file has no line end after "BAUM", yet the memo shows one: loading ends every line
    // alike.
    QCOMPARE(memo(ed), geloescht ? QString() : QStringLiteral("HAUS\nBAUM\n"));
    QCOMPARE(ed.LabelD->text(), geloescht ? QStringLiteral("Noname.txt") : QStringLiteral("a.txt 2 Begriffe"));
}

// Closing only hides the window. The same object is run twice, and text, label and the last file
// name must outlast the first closing, with unsaved text in the memo.
void TstEditor::beendenUndWiederOeffnen()
{
    SkriptDialoge dialoge;
    dialoge.dateien = {pfad("erst.txt"), QString()};
    TBegriffEditor ed(dialoge);
    ed.Wortschatz->setPlainText("haus");
    ed.Speichern->trigger();

    bool beendet = false;
    // exec blocks until the window closes, so the steps inside it are queued beforehand and run
    // once its event loop starts.
    QTimer::singleShot(0, &ed, [&] {
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        ed.Wortschatz->moveCursor(QTextCursor::End);
        ed.Wortschatz->insertPlainText("baum");
        ed.Beenden->trigger();
        beendet = true;
    });
    QTimer::singleShot(10000, &ed, &QDialog::accept); // a guard, should Beenden not close the window
    ed.exec();
    // A failed QVERIFY inside the lambda leaves only the lambda. The flag shows that its steps ran
    // to the end.
    QVERIFY(beendet);
    QVERIFY(ed.isHidden());

    QTimer::singleShot(0, &ed, [&] {
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        QCOMPARE(memo(ed), QStringLiteral("HAUS\nbaum"));
        QCOMPARE(ed.LabelD->text(), QStringLiteral("erst.txt 1 Begriffe"));
        ed.close(); // the close box
    });
    ed.exec();
    QVERIFY(ed.isHidden());

    // The second entry of "dateien" cancels this save. What matters is the name it proposes: the
    // file of the last save, whereas after a load the save dialog starts without a name.
    ed.Speichern->trigger();
    QCOMPARE(dialoge.dateiDialoge.last().dateiName, pfad("erst.txt"));
}

void TstEditor::escapeSchliesstNicht()
{
    SkriptDialoge dialoge;
    TBegriffEditor ed(dialoge);
    ed.show();
    QVERIFY(QTest::qWaitForWindowActive(&ed));
    // QDialog by itself closes on Escape, which would be easy to hit while typing.
    QTest::keyClick(ed.Wortschatz, Qt::Key_Escape);
    QVERIFY(ed.isVisible());
}

void TstEditor::fehlendeDatei()
{
    SkriptDialoge dialoge;
    dialoge.dateien = {pfad("fehlt.txt")};
    TBegriffEditor ed(dialoge);
    ed.Wortschatz->setPlainText("haus");

    dialoge.antworten = {DialogNein}; // the text is not saved first
    ed.Laden->trigger();

    // First the question about the unsaved text, then the error.
    QCOMPARE(dialoge.meldungen.size(), 2);
    QCOMPARE(dialoge.meldungen.last().titel, QStringLiteral("tst_editor"));
    const QString text = dialoge.meldungen.last().text;
    // Only the start is compared, because the reason that follows can differ between systems.
    QVERIFY2(text.startsWith("Datei " + pfad("fehlt.txt") + " kann nicht geöffnet werden. "), qPrintable(text));
    QCOMPARE(ed.LabelD->text(), QStringLiteral("Noname.txt"));
    QCOMPARE(memo(ed), QStringLiteral("haus"));
}

void TstEditor::zuGrosseDatei()
{
    // Line feeds alone keep each line empty, so it is the limit for the whole text that is passed,
    // by one.
    dateiSchreiben(pfad("gross.txt"), QByteArray(MemoKapazitaet + 1, '\n'));
    SkriptDialoge dialoge;
    dialoge.dateien = {pfad("gross.txt")};
    TBegriffEditor ed(dialoge);
    ed.Wortschatz->setPlainText("haus");

    ed.Laden->trigger();

    // Looks at the last message only, so a question about the unsaved "haus" before it does not
    // matter.
    QCOMPARE(dialoge.letzterText(), QStringLiteral("Text überschreitet Memo-Kapazität.\n"
                                                   "gross.txt: Der Editor nimmt höchstens 4 MiB Text."));
    QCOMPARE(ed.LabelD->text(), QStringLiteral("Noname.txt"));
    QCOMPARE(memo(ed), QStringLiteral("haus"));
}

void TstEditor::dateiNichtErstellbar()
{
    // A folder that is a regular file cannot hold a new file, not even for root.
    dateiSchreiben(pfad("ordner"), "x");
    const QString ziel = pfad("ordner/liste.txt");
    SkriptDialoge dialoge;
    dialoge.dateien = {ziel};
    TBegriffEditor ed(dialoge);
    ed.Wortschatz->setPlainText("b\na");

    ed.Speichern->trigger();

    QCOMPARE(dialoge.meldungen.size(), 1);
    const QString text = dialoge.meldungen.first().text;
    QVERIFY2(text.startsWith("Datei \"" + ziel + "\" kann nicht erstellt werden. "), qPrintable(text));
    // The memo is already sorted and upper-cased and the label counts two terms, although no file
    // was made. The name stays "Noname.txt", since nothing was saved under the new one.
    QCOMPARE(memo(ed), QStringLiteral("A\nB\n"));
    QCOMPARE(ed.LabelD->text(), QStringLiteral("Noname.txt 2 Begriffe"));
    QCOMPARE(dateiBytes(pfad("ordner")), QByteArray("x"));
}

void TstEditor::schreibfehlerLaesstAlteDatei()
{
#ifndef Q_OS_UNIX
    QSKIP("a file size limit that fills the disk is Linux's");
#else
    // A file size limit makes the disk "full" after a few bytes.
    dateiSchreiben(pfad("alt.txt"), "ALT\r\n");
    SkriptDialoge dialoge;
    dialoge.dateien = {pfad("alt.txt")};
    TBegriffEditor ed(dialoge);
    // Saved, each line takes 9 bytes, 18000 in all, far beyond the limit of 1000 set below.
    ed.Wortschatz->setPlainText(QStringLiteral("begriff\n").repeated(2000));

    rlimit vorher{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    // Going past the limit raises SIGXFSZ, which would end the whole test program. Ignored, it
    // leaves the write to fail with an error that the editor can report.
    const auto signalVorher = std::signal(SIGXFSZ, SIG_IGN);
    rlimit klein = vorher;
    // Only the soft limit is lowered. The hard one stays, so the process may raise the limit again
    // without special rights.
    klein.rlim_cur = 1000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &klein), 0);
    ed.Speichern->trigger();
    // Limit and signal are put back before the first check, because a failed check returns at once
    // and would leave them in force for the rest of the run.
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signalVorher);

    QCOMPARE(dialoge.letzterText(), QStringLiteral("Stream-Schreibfehler.\n"
                                                   "alt.txt: Die Datei wird zu groß für den Datenträger."));
    QCOMPARE(dateiBytes(pfad("alt.txt")), QByteArray("ALT\r\n"));
    // No half-written or temporary file may remain beside the old one.
    QCOMPARE(QDir(m_ordner->path()).entryList(QDir::Files), QStringList{"alt.txt"});
#endif
}

// Widgets, clipboard and focus need a full QApplication, which this macro sets up before it runs
// the tests.
QTEST_MAIN(TstEditor)
#include "tst_editor.moc"
