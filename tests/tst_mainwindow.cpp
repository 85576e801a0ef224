// The main window driven through its menu with scripted dialogs.
#include "TWortfang.h"
#include "SkriptDialoge.h"

#include "Befehl.h"
#include "Cp1252.h"
#include "Suche.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QSet>
#include <QSignalSpy>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The bytes pass through as written, so "\xC4" stays one byte. The conversion stops at the first
// NUL, which is why the row in laden_data() with an embedded NUL builds its QByteArray with an
// explicit length instead.
QByteArray b(const char *latin1) { return QByteArray(latin1); }

// Returns the entries in the order the list shows them, so a comparison with the result checks the
// sorting as well as the contents.
QList<QByteArray> eintraege(const Listenfeld *liste)
{
    QList<QByteArray> alle;
    for (int i = 0; i < liste->count(); ++i)
        alle << liste->item(i);
    return alle;
}

QString menuetext(QAction *a) { return a->text(); }

// The cells that the highlight of `wort` marks in `feld`.
QSet<int> markierteZellen(Gitter feld, const QByteArray &wort)
{
    // `feld` is a copy, so the marks set here never reach the puzzle of the window under test. The
    // empty callback skips the step that hervorheben() uses to look at the grid between
    // occurrences.
    WortMarkieren(feld, wort, {});
    QSet<int> zellen;
    for (int i = 0; i < FeldZellen; ++i)
        if (istHervorgehoben(feld.zellen[i]))
            zellen << i;
    return zellen;
}

// Row numbers in ascending order, whatever order the rows were selected in. No selection gives an
// empty list.
QList<int> markierteZeilen(const Listenfeld *liste)
{
    QList<int> zeilen;
    for (int i = 0; i < liste->count(); ++i)
        if (liste->markiert(i))
            zeilen << i;
    return zeilen;
}

// The pixels on the edge of a cell that show the given colour.
int randpunkte(const QImage &bild, const QRect &zelle, QRgb farbe)
{
    int anzahl = 0;
    // Each pixel is visited once, so a corner counts once although it lies on two sides. A cell of
    // 24 by 24 pixels has 4 * 24 - 4 = 92 edge pixels.
    for (int x = zelle.left(); x <= zelle.right(); ++x)
        for (int y = zelle.top(); y <= zelle.bottom(); ++y) {
            const bool rand = x == zelle.left() || x == zelle.right() || y == zelle.top() || y == zelle.bottom();
            // The masks drop the alpha byte, so an image with and one without an alpha channel
            // compare alike. The condition adds 1 or 0.
            anzahl += rand && (bild.pixel(x, y) & 0xFFFFFF) == (farbe & 0xFFFFFF);
        }
    return anzahl;
}
} // namespace

// Drives one TWortfang per test through its menu actions, with SkriptDialoge in place of real
// dialogs. A test queues file names and answers first, triggers an action, then compares the
// puzzle, the controls and the recorded messages. The queues must be filled before the trigger,
// because the results are checked as soon as it returns. init() and cleanup() run around each test
// function and each of its data rows, so no window state carries over; only m_dir is shared by
// them all.
class TstMainwindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startzustand();
    void menue();
    void laden_data();
    void laden();
    void ladenAbgebrochen();
    void ladenFehlt();
    void ladenErsetztAlles();
    void verstecken();
    void versteckenOhneMarken();
    void versteckenCursorUndLabel();
    void neuerVersuch();
    void hervorheben_data();
    void hervorheben();
    void hervorhebenOhneAuswahl();
    void hervorhebenZeichnetNurGeaenderteZellen();
    void mausklickHebtEinmalHervor();
    void tastaturWaehltErsteZeile_data();
    void tastaturWaehltErsteZeile();
    void fokusrahmen_data();
    void fokusrahmen();
    void neuesAnzeigenNimmtHervorhebung();
    void raetselRundreise();
    void raetselLadenAbgebrochen();
    void raetselLadenFehler_data();
    void raetselLadenFehler();
    void raetselNachStartSpeichern();
    void druckenNichts_data();
    void druckenNichts();
    void drucken_data();
    void drucken();
    void fensterOeffnen();
    void beenden();

private:
    void ladeDatei(const QByteArray &inhalt);
    // Loads, hides all of `begriffe` and shows the window with the focus in it.
    void versteckenUndZeigen(const QByteArray &begriffe);

    // Lives as long as the test object, so files written by one test are still there in the next.
    // Tests that check whether a file exists need a name of their own.
    QTemporaryDir m_dir;
    SkriptDialoge *m_dialoge = nullptr;
    Zufallsgenerator *m_zufall = nullptr;
    TWortfang *m_w = nullptr;
};

// The dialogs and the generator are made first because the window takes both in its constructor.
// The fixed seed starts the generator from the same state for every test and data row.
void TstMainwindow::init()
{
    m_dialoge = new SkriptDialoge;
    m_zufall = new Zufallsgenerator(20261215);
    m_w = new TWortfang(*m_dialoge, m_zufall);
}

// The window goes first, since it was given the dialogs and the generator and must not outlive
// them.
void TstMainwindow::cleanup()
{
    delete m_w;
    delete m_zufall;
    delete m_dialoge;
}

// Loads `inhalt` as a term file through the menu. The same file name is written over on each call,
// so a second call in a test replaces the first file, as ladenErsetztAlles() does.
void TstMainwindow::ladeDatei(const QByteArray &inhalt)
{
    const QString pfad = m_dir.filePath(QStringLiteral("begriffe.txt"));
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    // Closing flushes the data to disk before the window opens the file by name.
    f.close();
    // The name waits in the queue for the file dialog that the action opens. An empty name, or an
    // empty queue, counts as a cancelled dialog.
    m_dialoge->dateien << pfad;
    m_w->Oeffnen->trigger();
}

void TstMainwindow::versteckenUndZeigen(const QByteArray &begriffe)
{
    ladeDatei(begriffe);
    m_w->DatListe->selectAll();
    // One "yes to all" is enough for any number of terms: it answers the first question and stops
    // the others.
    m_dialoge->antworten << DialogAlleJa;
    m_w->Verstecken->trigger();
    // Hiding leaves the marks in DatListe as they were. They are cleared here so that keyboard
    // tests start from a list with nothing selected.
    m_w->DatListe->alleDemarkieren();
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
    // Works off paint events still pending from showing the window, so a signal spy set up
    // afterwards does not count them.
    QCoreApplication::processEvents();
}

// Checks the window before any file is loaded. At this point the cells hold 0 and show as empty
// text; loading terms turns them into dots, which laden() checks.
void TstMainwindow::startzustand()
{
    QCOMPARE(m_w->windowTitle(), QStringLiteral("Dizevezerudezavud"));
    QCOMPARE(m_w->centralWidget()->size(), QSize(862, 536));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(m_w->minimumSize(), m_w->maximumSize());
    QVERIFY(!(m_w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(m_w->LabelB->text(), QStringLiteral("Begriffe"));
    QCOMPARE(m_w->LabelS->text(), QStringLiteral("Suchbegriffe"));
    QCOMPARE(m_w->DatListe->count(), 0);
    QCOMPARE(m_w->SuchListe->count(), 0);
    for (char zelle : m_w->raetsel().Feld.zellen)
        QCOMPARE(int(zelle), 0);
    QCOMPARE(m_w->Ausgabe->zellText(0, 0), QString());
    QCOMPARE(m_w->Ausgabe->geometry(), QRect(8, 16, 505, 505));
    QCOMPARE(m_w->SuchListe->geometry(), QRect(529, 30, 145, 492));
    QCOMPARE(m_w->DatListe->geometry(), QRect(696, 30, 145, 492));
    QCOMPARE(m_w->LabelS->geometry(), QRect(529, 8, 145, 16));
    QCOMPARE(m_w->LabelB->geometry(), QRect(696, 8, 145, 16));
    QCOMPARE(m_w->DatListe->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(m_w->SuchListe->selectionMode(), QAbstractItemView::SingleSelection);
}

void TstMainwindow::menue()
{
    QStringList leiste;
    for (QAction *a : m_w->menuBar()->actions())
        leiste << a->text();
    QCOMPARE(leiste, (QStringList{"&Datei", "&Verstecken", "&Editor", "&Wortfang", "&Hilfe"}));
    // Separators have no useful text, so they are listed as "-" to make their position part of the
    // comparison. The ampersands mark the shortcut letters and are compared too.
    auto eintraegeVon = [](QMenu *menue) {
        QStringList texte;
        for (QAction *a : menue->actions())
            texte << (a->isSeparator() ? QStringLiteral("-") : menuetext(a));
        return texte;
    };
    QCOMPARE(eintraegeVon(m_w->Datei),
             (QStringList{"Begriffe &laden", "neuer Versuch", "Begriffe &drucken", "-", "&Beenden"}));
    QCOMPARE(eintraegeVon(m_w->Wortfang), (QStringList{"&Laden", "&Speichern", "&Drucken"}));
    QCOMPARE(eintraegeVon(m_w->Hilfe), (QStringList{"&Info", "-", "&Anleitung"}));
}

void TstMainwindow::laden_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QList<QByteArray>>("erwartet");
    // "\r\n" is one line end, but so is a lone "\n" or "\r". In "APFEL\n\rApfel" the "\n" ends
    // APFEL and the "\r" then ends an empty line, which becomes the entry "". A NUL cuts off the
    // rest of its line, so ZEBRA stays and IGNORIERT is dropped. The leading blank of " HAUS" is
    // kept.
    QTest::newRow("gemischte Zeilenenden, Leerzeile, Blank, NUL")
        << QByteArray("BIRNE\r\nAPFEL\n\rApfel\r HAUS\r\nZEBRA\0IGNORIERT\r\n", 43)
        << QList<QByteArray>{"", " HAUS", "APFEL", "Apfel", "BIRNE", "ZEBRA"};
    // An empty file gives no entries at all, not one empty entry.
    QTest::newRow("leere Datei") << QByteArray() << QList<QByteArray>{};
    // Duplicates are kept, and the last line counts even without a line end.
    QTest::newRow("doppelt") << b("BIRNE\r\nAPFEL\r\nAPFEL")
                             << QList<QByteArray>{"APFEL", "APFEL", "BIRNE"};
    // The umlaut sorts directly after APFEL and before BIRNE. A plain comparison of byte values
    // would put 0xC4 behind every ASCII letter and so last.
    QTest::newRow("Umlaute") << b("BIRNE\n\xC4PFEL\nAPFEL\n")
                             << QList<QByteArray>{"APFEL", "\xC4PFEL", "BIRNE"};
}

void TstMainwindow::laden()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QList<QByteArray>, erwartet);
    ladeDatei(inhalt);
    QCOMPARE(eintraege(m_w->DatListe), erwartet);
    QCOMPARE(m_w->LabelB->text(), QStringLiteral("Begriffe - %1").arg(erwartet.size()));
    // Only DatListe gets a count after loading. LabelS shows none until terms are hidden.
    QCOMPARE(m_w->LabelS->text(), QStringLiteral("Suchbegriffe"));
    QCOMPARE(m_w->SuchListe->count(), 0);
    for (char zelle : m_w->raetsel().Feld.zellen)
        QCOMPARE(zelle, '.');
    QCOMPARE(m_w->Ausgabe->zellText(19, 19), QStringLiteral("."));
    QCOMPARE(m_dialoge->dateiDialoge.last().filter, QStringLiteral("Wortfangdateien (*.txt) |*.txt"));
    QCOMPARE(m_dialoge->dateiDialoge.last().standardEndung, QStringLiteral("txt"));
    QVERIFY(m_dialoge->meldungen.isEmpty());
}

// Cancelling the term file dialog keeps both lists, the marks and the grid. Only the caption
// changes: LabelS loses its count although SuchListe still holds one entry.
void TstMainwindow::ladenAbgebrochen()
{
    ladeDatei("EINS\r\nZWEI\r\n");
    m_w->DatListe->setMarkiert(1, true);
    m_w->Verstecken->trigger();
    QCOMPARE(m_w->LabelS->text(), QStringLiteral("Suchbegriffe - 1"));
    // A copy, not a reference, because it is compared with the grid after the second action.
    const Gitter vorher = m_w->raetsel().Feld;

    m_dialoge->dateien << QString();
    m_w->Oeffnen->trigger();
    QCOMPARE(m_w->LabelB->text(), QStringLiteral("Begriffe - 2"));
    QCOMPARE(m_w->LabelS->text(), QStringLiteral("Suchbegriffe"));
    QCOMPARE(m_w->SuchListe->count(), 1);
    QVERIFY(m_w->DatListe->markiert(1));
    QVERIFY(m_w->raetsel().Feld == vorher);
}

void TstMainwindow::ladenFehlt()
{
    ladeDatei("EINS\r\n");
    const QString fehlt = m_dir.filePath(QStringLiteral("gibtsnicht.txt"));
    m_dialoge->dateien << fehlt;
    m_w->Oeffnen->trigger();
    QCOMPARE(m_dialoge->meldungen.size(), 1);
    const Gezeigt &box = m_dialoge->meldungen.first();
    QCOMPARE(box.titel, anwendungsTitel());
    // With no application name set, Qt uses the name of the executable, so this value depends on
    // how the test binary is called.
    QCOMPARE(box.titel, QStringLiteral("tst_mainwindow"));
    // The middle of the message is not compared. The test fixes only the part with the file name
    // and the closing full stop.
    QVERIFY2(box.text.startsWith(QStringLiteral("Datei %1 kann nicht geöffnet werden. ").arg(fehlt)),
             qPrintable(box.text));
    QVERIFY(box.text.endsWith(QLatin1Char('.')));
    QCOMPARE(eintraege(m_w->DatListe), QList<QByteArray>{"EINS"});
    QCOMPARE(m_w->LabelB->text(), QStringLiteral("Begriffe - 1"));
}

// A second load drops the old terms, their marks, the hidden words and the filled grid. Row 0 was
// marked before, so the check on row 0 shows that the mark does not pass to the new entry.
void TstMainwindow::ladenErsetztAlles()
{
    ladeDatei("EINS\r\nZWEI\r\n");
    m_w->DatListe->setMarkiert(0, true);
    m_w->Verstecken->trigger();
    ladeDatei("DREI\n");
    QCOMPARE(eintraege(m_w->DatListe), QList<QByteArray>{"DREI"});
    QVERIFY(!m_w->DatListe->markiert(0));
    QCOMPARE(m_w->SuchListe->count(), 0);
    QCOMPARE(m_w->raetsel().Feld(3, 7), '.');
    QCOMPARE(m_w->Ausgabe->zellText(3, 7), QStringLiteral("."));
}

void TstMainwindow::verstecken()
{
    ladeDatei("HAUS\r\nBAUM\r\nTISCH\r\nLAMPE\r\nSTUHL\r\nNICHTMARKIERT\r\n");
    // Marks by text, not by position, because loading sorts the list: NICHTMARKIERT is last in the
    // file but stands at index 3, between LAMPE and STUHL.
    for (int i = 0; i < 6; ++i)
        m_w->DatListe->setMarkiert(i, m_w->DatListe->item(i) != "NICHTMARKIERT");
    // First term: No, then Yes; second term: Yes to all, no more questions.
    m_dialoge->antworten = {DialogNein, DialogJa, DialogAlleJa};
    m_w->Verstecken->trigger();

    QStringList fragen;
    // The closing summary is recorded in the same list as the questions, so the questions are
    // picked out by type. BAUM is asked twice because "no" tries the same term again; after "yes
    // to all" for HAUS, the terms LAMPE, STUHL and TISCH go in without a question.
    for (const Gezeigt &m : m_dialoge->meldungen)
        if (m.typ == Meldungstyp::Bestaetigung)
            fragen << m.text;
    QCOMPARE(fragen, (QStringList{"Zufrieden mit BAUM?", "Zufrieden mit BAUM?", "Zufrieden mit HAUS?"}));
    QCOMPARE(m_dialoge->meldungen.first().knoepfe, Knopf::Ja | Knopf::Nein | Knopf::AlleJa);
    const Gezeigt &summe = m_dialoge->meldungen.last();
    QCOMPARE(summe.typ, Meldungstyp::Information);
    // The first number counts all loaded terms, marked or not; the second counts the ones hidden.
    QCOMPARE(summe.text, QStringLiteral("von 6 Begriffen wurden 5 eingefügt!"));
    QCOMPARE(summe.knoepfe, Knoepfe(Knopf::Ok));
    QCOMPARE(eintraege(m_w->SuchListe), (QList<QByteArray>{"BAUM", "HAUS", "LAMPE", "STUHL", "TISCH"}));
    QCOMPARE(m_w->LabelS->text(), QStringLiteral("Suchbegriffe - 5"));
    // Hiding also fills the cells that no word covers, so no dot may be left. The plain QChar
    // conversion is enough here because all letters are ASCII; raetselRundreise() has an umlaut
    // and converts through zeichenAusCp1252().
    for (int c = 0; c < FeldSeite; ++c)
        for (int r = 0; r < FeldSeite; ++r) {
            QVERIFY(m_w->raetsel().Feld(c, r) != '.');
            QCOMPARE(m_w->Ausgabe->zellText(c, r), QString(QChar(m_w->raetsel().Feld(c, r))));
        }
    // The marks stay as they were.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(m_w->DatListe->markiert(i), m_w->DatListe->item(i) != "NICHTMARKIERT");
}

// With nothing marked there is no question, only the summary, yet the grid is still filled up with
// letters from A to Z.
void TstMainwindow::versteckenOhneMarken()
{
    ladeDatei("A\r\nB\r\nC\r\n");
    m_w->Verstecken->trigger();
    QCOMPARE(m_dialoge->meldungen.size(), 1);
    QCOMPARE(m_dialoge->letzterText(), QStringLiteral("von 3 Begriffen wurden 0 eingefügt!"));
    QCOMPARE(m_w->LabelS->text(), QStringLiteral("Suchbegriffe - 0"));
    for (char zelle : m_w->raetsel().Feld.zellen)
        QVERIFY(zelle >= 'A' && zelle <= 'Z');
}

void TstMainwindow::versteckenCursorUndLabel()
{
    ladeDatei("HAUS\r\n");
    m_w->DatListe->setMarkiert(0, true);
    QList<bool> sanduhrBeiMeldung;
    QStringList labelBeiMeldung;
    // The hook runs while a message is up, which is the only moment when the wait cursor and the
    // caption of that stage can be seen. It refers to local lists, so they must exist as long as
    // messages can appear.
    m_dialoge->beiMeldung = [&](const Gezeigt &) {
        sanduhrBeiMeldung << (QApplication::overrideCursor() != nullptr);
        labelBeiMeldung << m_w->LabelS->text();
    };
    m_w->Verstecken->trigger();
    // Two messages come: the question for HAUS, with the wait cursor still set, and the summary,
    // by which time the cursor has been restored. LabelS gets its count only after the summary is
    // closed.
    QCOMPARE(sanduhrBeiMeldung, (QList<bool>{true, false}));
    QCOMPARE(labelBeiMeldung, (QStringList{"Suchbegriffe", "Suchbegriffe"}));
    QCOMPARE(m_w->LabelS->text(), QStringLiteral("Suchbegriffe - 1"));
    QVERIFY(!QApplication::overrideCursor());
}

// Starting over empties SuchListe, the marks and the grid but keeps the loaded terms. The caption
// of LabelS still ends in 2 while its list is empty.
void TstMainwindow::neuerVersuch()
{
    ladeDatei("HAUS\r\nBAUM\r\n");
    m_w->DatListe->setMarkiert(0, true);
    m_w->DatListe->setMarkiert(1, true);
    m_dialoge->antworten = {DialogAlleJa};
    m_w->Verstecken->trigger();
    QCOMPARE(m_w->SuchListe->count(), 2);

    m_w->Neu->trigger();
    QCOMPARE(m_w->SuchListe->count(), 0);
    QVERIFY(!m_w->DatListe->markiert(0));
    QVERIFY(!m_w->DatListe->markiert(1));
    QCOMPARE(m_w->DatListe->count(), 2);
    QCOMPARE(m_w->LabelS->text(), QStringLiteral("Suchbegriffe - 2"));
    for (int c = 0; c < FeldSeite; ++c)
        for (int r = 0; r < FeldSeite; ++r) {
            QCOMPARE(m_w->raetsel().Feld(c, r), '.');
            QCOMPARE(m_w->Ausgabe->zellText(c, r), QStringLiteral("."));
        }
}

void TstMainwindow::hervorheben_data()
{
    QTest::addColumn<QByteArray>("begriffe");
    QTest::addColumn<QByteArray>("gesucht");
    QTest::newRow("ein Wort") << b("XYLOPHON\r\n") << b("XYLOPHON");
    // A single letter may also turn up among the filler letters, so this row can have several
    // occurrences and several paint steps.
    QTest::newRow("ein Buchstabe") << b("Q\r\n") << b("Q");
    // The first byte is above 127, so this row checks that the search and the highlight handle
    // letters outside ASCII.
    QTest::newRow("Umlaut") << b("\xC4RGER\r\n") << b("\xC4RGER");
}

void TstMainwindow::hervorheben()
{
    QFETCH(QByteArray, begriffe);
    QFETCH(QByteArray, gesucht);
    ladeDatei(begriffe);
    m_w->DatListe->setMarkiert(0, true);
    m_w->Verstecken->trigger();
    QCOMPARE(eintraege(m_w->SuchListe), QList<QByteArray>{gesucht});
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w));

    // What the screen must show: each occurrence that changes the look of a
    // cell is painted before the search goes on, and only those cells.
    Gitter erwartet = m_w->raetsel().Feld;
    QList<int> erwarteteMarken;
    int bisher = 0;
    // Replays the search on a copy. The callback runs during the search and notes the number of
    // highlighted cells when it differs from the last one. Counts of 1, 1 and 2 would give the
    // expected list 1, 2, because the second step changes nothing on the screen.
    WortMarkieren(erwartet, gesucht, [&] {
        int klein = 0;
        for (char z : erwartet.zellen)
            klein += istHervorgehoben(z);
        if (klein != bisher)
            erwarteteMarken << klein;
        bisher = klein;
    });
    QVERIFY(!erwarteteMarken.isEmpty());

    const Gitter vorher = m_w->raetsel().Feld;
    QList<QString> texteVorher;
    // Walks the grid column by column: i = 47 is column 2, row 7. The same formula is used for the
    // comparison at the end.
    for (int i = 0; i < FeldZellen; ++i)
        texteVorher << m_w->Ausgabe->zellText(i / 20, i % 20);
    // Each signal carries two numbers: how many cells look highlighted after the painting, and how
    // many cells were painted.
    QSignalSpy gemalt(m_w->Ausgabe, &Zellengitter::gemalt);
    m_w->SuchListe->setCurrentIndex(m_w->SuchListe->model()->index(0, 0));

    QList<int> marken;
    int gemalteZellen = 0;
    for (const QList<QVariant> &aufruf : gemalt) {
        marken << aufruf.at(0).toInt();
        gemalteZellen += aufruf.at(1).toInt();
    }
    QCOMPARE(marken, erwarteteMarken);
    // A cell is painted only when its look changes, so the painted cells add up to the final
    // highlight. With marks of 1 and then 3, the steps paint 1 and 2 cells, 3 in all.
    QCOMPARE(gemalteZellen, erwarteteMarken.last());
    // The highlight exists only on the screen. Neither the puzzle nor the cell texts may take it
    // over, or it would end up in a saved file.
    QVERIFY(m_w->raetsel().Feld == vorher);
    for (int i = 0; i < FeldZellen; ++i)
        QCOMPARE(m_w->Ausgabe->zellText(i / 20, i % 20), texteVorher[i]);
}

void TstMainwindow::hervorhebenOhneAuswahl()
{
    ladeDatei("HAUS\r\n");
    m_w->DatListe->setMarkiert(0, true);
    m_w->Verstecken->trigger();
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
    QSignalSpy gemalt(m_w->Ausgabe, &Zellengitter::gemalt);
    // Clearing the selection selects no term, so it must not start a search or paint anything.
    m_w->SuchListe->selectionModel()->clearSelection();
    QCOMPARE(gemalt.count(), 0);
}

void TstMainwindow::hervorhebenZeichnetNurGeaenderteZellen()
{
    versteckenUndZeigen("HAUS\r\nBAUM\r\nTISCH\r\n");
    const Gitter feld = m_w->raetsel().Feld;
    // SuchListe is sorted, so index 0 is BAUM and index 2 is TISCH.
    const QSet<int> erstes = markierteZellen(feld, m_w->SuchListe->item(0));
    const QSet<int> zweites = markierteZellen(feld, m_w->SuchListe->item(2));
    m_w->SuchListe->setCurrentIndex(m_w->SuchListe->model()->index(0, 0));

    // The next term takes the old highlight away and shows its own: the
    // cells of either, but not those that look the same in both.
    QSignalSpy gemalt(m_w->Ausgabe, &Zellengitter::gemalt);
    m_w->SuchListe->setCurrentIndex(m_w->SuchListe->model()->index(2, 0));
    int gemalteZellen = 0;
    for (const QList<QVariant> &aufruf : gemalt)
        gemalteZellen += aufruf.at(1).toInt();
    QSet<int> beide = erstes;
    beide.intersect(zweites);
    // The cells in both highlights are in both sizes, so they are taken off twice. Highlights of 4
    // and 5 cells that share one cell would leave 4 + 5 - 2 = 7 to paint.
    QCOMPARE(gemalteZellen, int(erstes.size() + zweites.size() - 2 * beide.size()));
    QVERIFY(!gemalt.isEmpty());
    QCOMPARE(gemalt.last().at(0).toInt(), int(zweites.size()));

    // Painting the whole grid again shows it without a highlight.
    gemalt.clear();
    // repaint() paints at once, while update() would only queue the painting and leave the spy
    // empty here.
    m_w->Ausgabe->repaint();
    QCOMPARE(gemalt.size(), 1);
    QCOMPARE(gemalt.last().at(0).toInt(), 0);
    QCOMPARE(gemalt.last().at(1).toInt(), FeldZellen);
}

void TstMainwindow::mausklickHebtEinmalHervor()
{
    versteckenUndZeigen("HAUS\r\nBAUM\r\n");
    Listenfeld *liste = m_w->SuchListe;
    QSignalSpy klicks(liste, &Listenfeld::klick);
    QSignalSpy gemalt(m_w->Ausgabe, &Zellengitter::gemalt);
    auto klicken = [liste](int zeile) {
        // An item view receives its mouse events in the viewport, and visualRect() is in viewport
        // coordinates, so the click has to go there and not to the list itself.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualRect(liste->model()->index(zeile, 0)).center());
    };

    klicken(0);
    // A click both changes the selection and presses the mouse button, but the term may be
    // reported only once.
    QCOMPARE(klicks.size(), 1);
    QCOMPARE(liste->ausgewaehlt(), 0);
    QVERIFY(!gemalt.isEmpty());
    QCOMPARE(gemalt.last().at(0).toInt(), int(markierteZellen(m_w->raetsel().Feld, liste->item(0)).size()));

    klicken(1);
    QCOMPARE(klicks.size(), 2);
    QCOMPARE(liste->ausgewaehlt(), 1);
    QCOMPARE(gemalt.last().at(0).toInt(), int(markierteZellen(m_w->raetsel().Feld, liste->item(1)).size()));

    // A click on the term already selected shows it once more.
    m_w->Ausgabe->repaint();
    // The repaint has removed the highlight, so a count above 0 after the next click can come only
    // from that click.
    QCOMPARE(gemalt.last().at(0).toInt(), 0);
    klicken(1);
    QCOMPARE(klicks.size(), 3);
    QCOMPARE(gemalt.last().at(0).toInt(), int(markierteZellen(m_w->raetsel().Feld, liste->item(1)).size()));
}

void TstMainwindow::tastaturWaehltErsteZeile_data()
{
    QTest::addColumn<bool>("suchliste");
    QTest::addColumn<QList<int>>("mitUmschalt");
    // SuchListe takes one term at a time, DatListe extends the selection.
    QTest::newRow("SuchListe") << true << QList<int>{1};
    QTest::newRow("DatListe") << false << QList<int>{0, 1};
}

void TstMainwindow::tastaturWaehltErsteZeile()
{
    QFETCH(bool, suchliste);
    QFETCH(QList<int>, mitUmschalt);
    versteckenUndZeigen("HAUS\r\nBAUM\r\nTISCH\r\n");
    // The tab order starts at the grid: one Tab leads to SuchListe, a second one to DatListe.
    QVERIFY(m_w->Ausgabe->hasFocus());
    Listenfeld *liste = suchliste ? m_w->SuchListe : m_w->DatListe;
    QSignalSpy klicks(m_w->SuchListe, &Listenfeld::klick);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (!suchliste)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), liste);
    // Reaching the list with Tab selects nothing. The first Down then selects row 0 and does not
    // skip to row 1.
    QCOMPARE(markierteZeilen(liste), QList<int>{});

    QTest::keyClick(liste, Qt::Key_Down);
    QCOMPARE(markierteZeilen(liste), QList<int>{0});
    // The data rows differ only in this step. From row 0 the key moves to row 1, alone in
    // SuchListe and together with row 0 in DatListe. The next plain Down goes to row 2 alone in
    // both lists.
    QTest::keyClick(liste, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(markierteZeilen(liste), mitUmschalt);
    QTest::keyClick(liste, Qt::Key_Down);
    QCOMPARE(markierteZeilen(liste), QList<int>{2});
    QTest::keyClick(liste, Qt::Key_Up);
    QCOMPARE(markierteZeilen(liste), QList<int>{1});
    // Each selection in SuchListe highlights its term once.
    QCOMPARE(klicks.size(), suchliste ? 4 : 0);
}

void TstMainwindow::fokusrahmen_data()
{
    QTest::addColumn<QByteArray>("ersteZeile");
    QTest::addColumn<QRgb>("punkte");
    // Black dots on a white cell, yellow dots on a highlighted one.
    QTest::newRow("weiss") << QByteArray("ABCDEFGHIJKLMNOPQRST") << qRgb(0, 0, 0);
    // Lower-case letters in a puzzle file are drawn as highlighted cells, which gives a
    // highlighted top row without any search.
    QTest::newRow("blau") << QByteArray("abcdefghijklmnopqrst") << qRgb(255, 255, 0);
}

void TstMainwindow::fokusrahmen()
{
    QFETCH(QByteArray, ersteZeile);
    QFETCH(QRgb, punkte);
    // A puzzle whose top row holds the given letters.
    QByteArray datei = ersteZeile + "\r\n";
    // Starts at 1 because the top row is already in `datei`. The file then has the full 20 rows,
    // the "%" line that separates grid and terms, and one term.
    for (int r = 1; r < FeldSeite; ++r)
        datei += QByteArray(FeldSeite, 'X') + "\r\n";
    datei += "%\r\nXXX\r\n";
    const QString pfad = m_dir.filePath(QStringLiteral("fokus.wfg"));
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(datei);
    f.close();
    m_dialoge->dateien << pfad;
    m_w->LadenS->trigger();
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w));

    Zellengitter *gitter = m_w->Ausgabe;
    QVERIFY(gitter->hasFocus());
    // Every other pixel of the cell's edge: 46 of its 92.
    constexpr int Punkte = 46;
    // The current cell is the one at the top left at first. Arrow keys and mouse clicks move the
    // dotted rectangle, and the old cell must lose it completely.
    QCOMPARE(randpunkte(gitter->grab().toImage(), gitter->zellRechteck(0, 0), punkte), Punkte);

    QTest::keyClick(gitter, Qt::Key_Right);
    QImage bild = gitter->grab().toImage();
    QCOMPARE(randpunkte(bild, gitter->zellRechteck(0, 0), punkte), 0);
    QCOMPARE(randpunkte(bild, gitter->zellRechteck(1, 0), punkte), Punkte);

    QTest::mouseClick(gitter, Qt::LeftButton, {}, gitter->zellRechteck(7, 0).center());
    bild = gitter->grab().toImage();
    QCOMPARE(randpunkte(bild, gitter->zellRechteck(1, 0), punkte), 0);
    QCOMPARE(randpunkte(bild, gitter->zellRechteck(7, 0), punkte), Punkte);

    // Without the focus, no rectangle; only the current cell is painted anew.
    QCoreApplication::processEvents();
    QSignalSpy gemalt(gitter, &Zellengitter::gemalt);
    m_w->SuchListe->setFocus(Qt::TabFocusReason);
    QVERIFY(!gitter->hasFocus());
    // The repaint after the focus change may arrive only with the next events, so the check waits
    // for it. It comes before the next grab(), which paints the widget itself.
    QTRY_VERIFY(!gemalt.isEmpty());
    QCOMPARE(gemalt.last().at(1).toInt(), 1);
    QCOMPARE(randpunkte(gitter->grab().toImage(), gitter->zellRechteck(7, 0), punkte), 0);
}

void TstMainwindow::raetselRundreise()
{
    ladeDatei("HAUS\r\nBAUM\r\nTISCH\r\n\xC4RGER\r\n");
    m_w->DatListe->selectAll();
    m_dialoge->antworten = {DialogAlleJa};
    m_w->Verstecken->trigger();
    const Gitter feld = m_w->raetsel().Feld;
    const QList<QByteArray> begriffe = eintraege(m_w->SuchListe);
    QCOMPARE(begriffe.size(), 4);

    // The name has no extension on purpose: saving has to add ".wfg".
    const QString pfad = m_dir.filePath(QStringLiteral("raetsel"));
    m_dialoge->dateien << pfad;
    m_w->SpeichernS->trigger();
    QCOMPARE(m_dialoge->dateiDialoge.last().filter, QStringLiteral("Wortfangdateien (*.wfg) |*.wfg"));
    QCOMPARE(m_dialoge->dateiDialoge.last().standardEndung, QStringLiteral("wfg"));
    QVERIFY(!m_dialoge->dateiDialoge.last().ueberschreibenFragen);
    QVERIFY(QFile::exists(pfad + QStringLiteral(".wfg")));

    // A fresh window loads the same puzzle.
    SkriptDialoge dialoge;
    // Declared after its dialogs, so it is destroyed before them. It gets no generator, as loading
    // a puzzle needs no random letters.
    TWortfang neu(dialoge);
    dialoge.dateien << pfad + QStringLiteral(".wfg");
    neu.LadenS->trigger();
    QVERIFY(dialoge.meldungen.isEmpty());
    QVERIFY(neu.raetsel().Feld == feld);
    QCOMPARE(eintraege(neu.SuchListe), begriffe);
    QCOMPARE(neu.Ausgabe->zellText(5, 6), QString(zeichenAusCp1252(feld(5, 6))));
    QCOMPARE(neu.LabelS->text(), QStringLiteral("Suchbegriffe - 4"));
    QCOMPARE(neu.LabelB->text(), QStringLiteral("Begriffe"));
    QCOMPARE(neu.DatListe->count(), 0);
}

// Unlike a cancelled term file, a cancelled puzzle load empties DatListe and resets LabelB. The
// grid, SuchListe and its caption stay.
void TstMainwindow::raetselLadenAbgebrochen()
{
    ladeDatei("HAUS\r\nBAUM\r\n");
    m_w->DatListe->selectAll();
    m_dialoge->antworten = {DialogAlleJa};
    m_w->Verstecken->trigger();
    const Gitter feld = m_w->raetsel().Feld;
    m_w->LadenS->trigger(); // no name scripted: cancelled
    QVERIFY(m_w->raetsel().Feld == feld);
    QCOMPARE(m_w->SuchListe->count(), 2);
    QCOMPARE(m_w->DatListe->count(), 0);
    QCOMPARE(m_w->LabelB->text(), QStringLiteral("Begriffe"));
    QCOMPARE(m_w->LabelS->text(), QStringLiteral("Suchbegriffe - 2"));
}

void TstMainwindow::raetselLadenFehler_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QByteArray>("zeile0");
    const QByteArray zeile = "ABCDEFGHIJKLMNOPQRST\r\n";
    // The first row is complete and is taken over; the second has 3 letters instead of 20 and
    // stops the load with the range error.
    QTest::newRow("kurze Zeile") << zeile + "ABC\r\n%\r\n" << QStringLiteral("Fehler bei Bereichsprüfung.")
                                 << QByteArray("ABCDEFGHIJKLMNOPQRST");
    QTest::newRow("ohne Trenner") << zeile << QStringLiteral("Listenindex überschreitet das Maximum (0)")
                                  << QByteArray("ABCDEFGHIJKLMNOPQRST");
    // No row is read from an empty file. The row of dots tells raetselLadenFehler() to skip the
    // comparison of the top row.
    QTest::newRow("leer") << QByteArray() << QStringLiteral("Listenindex überschreitet das Maximum (0)")
                          << QByteArray("....................");
}

// Fixes how far a failed load gets: SuchListe is emptied first, then the rows go into the puzzle
// one by one, and the display and captions would follow last. An error in between leaves the
// puzzle and the grid control showing different letters.
void TstMainwindow::raetselLadenFehler()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, meldung);
    QFETCH(QByteArray, zeile0);
    ladeDatei("HAUS\r\nBAUM\r\n");
    m_w->DatListe->setMarkiert(0, true);
    m_dialoge->antworten = {DialogAlleJa};
    m_w->Verstecken->trigger();
    m_w->Neu->trigger(); // a grid of dots, as shown
    // Marked again because starting over has removed all marks.
    m_w->DatListe->setMarkiert(1, true);
    m_w->Verstecken->trigger();
    const QString labelS = m_w->LabelS->text();
    const QString zelleVorher = m_w->Ausgabe->zellText(0, 0);
    // Drops the messages from hiding, so the count below covers the load alone.
    m_dialoge->meldungen.clear();

    const QString pfad = m_dir.filePath(QStringLiteral("kaputt.wfg"));
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    f.close();
    m_dialoge->dateien << pfad;
    m_w->LadenS->trigger();

    QCOMPARE(m_dialoge->meldungen.size(), 1);
    QCOMPARE(m_dialoge->meldungen.first().text, meldung);
    QCOMPARE(m_dialoge->meldungen.first().titel, anwendungsTitel());
    // The list is already empty, the rows read so far stand in the grid, but
    // the grid control, the labels and the term list are as before.
    QCOMPARE(m_w->SuchListe->count(), 0);
    if (zeile0 != "....................") {
        QByteArray zeileNull;
        for (int c = 0; c < FeldSeite; ++c)
            zeileNull += m_w->raetsel().Feld(c, 0);
        QCOMPARE(zeileNull, zeile0);
    }
    QCOMPARE(m_w->Ausgabe->zellText(0, 0), zelleVorher);
    QCOMPARE(m_w->LabelS->text(), labelS);
    QCOMPARE(m_w->LabelB->text(), QStringLiteral("Begriffe - 2"));
    QCOMPARE(m_w->DatListe->count(), 2);
}

void TstMainwindow::raetselNachStartSpeichern()
{
    const QString pfad = m_dir.filePath(QStringLiteral("leer.wfg"));
    m_dialoge->dateien << pfad;
    m_w->SpeichernS->trigger();
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray erwartet;
    // Cells that still hold 0 are written as dots. The file has 20 rows of 22 bytes and the 3
    // bytes of the "%" line, 443 in all, with no terms after it.
    for (int i = 0; i < 20; ++i)
        erwartet += "....................\r\n";
    erwartet += "%\r\n";
    QCOMPARE(f.readAll(), erwartet);

    // ... and it loads again.
    m_dialoge->dateien << pfad;
    m_w->LadenS->trigger();
    QVERIFY(m_dialoge->meldungen.isEmpty());
    QCOMPARE(m_w->raetsel().Feld(0, 0), '.');
}

void TstMainwindow::druckenNichts_data()
{
    QTest::addColumn<bool>("raetsel");
    QTest::newRow("Wortfang > Drucken") << true;
    QTest::newRow("Begriffe drucken") << false;
}

// What counts is the list to be printed, not the grid: the puzzle is refused although its grid is
// full of letters, because SuchListe is empty. For the terms, nothing has been loaded at all.
void TstMainwindow::druckenNichts()
{
    QFETCH(bool, raetsel);
    if (raetsel) {
        ladeDatei("HAUS\r\n"); // a finished grid, but nothing hidden
        m_w->Verstecken->trigger();
        m_dialoge->meldungen.clear();
    }
    (raetsel ? m_w->DruckenS : m_w->Drucken)->trigger();
    QCOMPARE(m_dialoge->meldungen.size(), 1);
    QCOMPARE(m_dialoge->meldungen.first().text, QStringLiteral("Es gibt NICHTS zu drucken!!"));
    QCOMPARE(m_dialoge->meldungen.first().titel, QStringLiteral("Fehler"));
    QCOMPARE(m_dialoge->meldungen.first().knoepfe, Knoepfe(Knopf::Ok));
    // The refusal comes before the print dialog, so that one is never opened.
    QCOMPARE(m_dialoge->druckDialoge, 0);
}

void TstMainwindow::drucken_data()
{
    QTest::addColumn<bool>("raetsel");
    QTest::addColumn<bool>("bestaetigt");
    QTest::newRow("Raetsel") << true << true;
    QTest::newRow("Raetsel abgebrochen") << true << false;
    QTest::newRow("Begriffe") << false << true;
}

void TstMainwindow::drucken()
{
    QFETCH(bool, raetsel);
    QFETCH(bool, bestaetigt);
    ladeDatei("HAUS\r\nBAUM\r\n");
    m_w->DatListe->selectAll();
    m_dialoge->antworten = {DialogAlleJa};
    m_w->Verstecken->trigger();
    m_dialoge->meldungen.clear();

    // The name contains the tag of the data row. With one shared name, the file from the confirmed
    // row would still exist when the cancelled row checks that none was written.
    const QString pdf = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".pdf"));
    m_dialoge->druckDatei = pdf;
    m_dialoge->druckAntworten = {bestaetigt};
    (raetsel ? m_w->DruckenS : m_w->Drucken)->trigger();
    // The dialog is counted in the cancelled row too; only the output file depends on the answer.
    QCOMPARE(m_dialoge->druckDialoge, 1);
    QVERIFY(m_dialoge->meldungen.isEmpty());
    QCOMPARE(QFile::exists(pdf), bestaetigt);
    if (bestaetigt) {
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("%PDF"));
    }
}

void TstMainwindow::neuesAnzeigenNimmtHervorhebung()
{
    ladeDatei("HAUS\r\n");
    m_w->DatListe->setMarkiert(0, true);
    m_w->Verstecken->trigger();
    const QString pfad = m_dir.filePath(QStringLiteral("gleich.wfg"));
    m_dialoge->dateien << pfad;
    m_w->SpeichernS->trigger();
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
    m_w->SuchListe->setCurrentIndex(m_w->SuchListe->model()->index(0, 0));

    // Loading the very same puzzle changes no letter, yet the grid is drawn
    // anew from the model, without the highlight.
    QSignalSpy gemalt(m_w->Ausgabe, &Zellengitter::gemalt);
    m_dialoge->meldungen.clear();
    m_dialoge->dateien << pfad;
    m_w->LadenS->trigger();
    // The new drawing may still be in the event queue when the action returns, so the test waits
    // for it.
    QTRY_VERIFY(!gemalt.isEmpty());
    QCOMPARE(gemalt.last().first().toInt(), 0);
    QVERIFY(m_dialoge->meldungen.isEmpty());
}

void TstMainwindow::fensterOeffnen()
{
    QDialog editor, info, regeln;
    m_w->fensterSetzen(&editor, &info, &regeln);
    QList<QDialog *> gezeigt;
    // Notes the address of each dialog handed over to be shown, so the test can tell the three
    // apart and check their order.
    m_dialoge->beiModal = [&](QDialog &d) { gezeigt << &d; };
    m_w->Editor->trigger();
    m_w->Info->trigger();
    m_w->Anleitung->trigger();
    QCOMPARE(gezeigt, (QList<QDialog *>{&editor, &info, &regeln}));
}

// Quitting closes the window at once, without asking.
void TstMainwindow::beenden()
{
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
    m_w->Beenden1->trigger();
    QVERIFY(!m_w->isVisible());
    QVERIFY(m_dialoge->meldungen.isEmpty());
}

// Creates the QApplication and runs the test object. The .moc include below is needed because a
// class with Q_OBJECT is defined in this .cpp file and not in a header.
QTEST_MAIN(TstMainwindow)
#include "tst_mainwindow.moc"
