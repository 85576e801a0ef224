// The main window driven through its menu with scripted dialogs.
#include "TWortfang.h"
#include "ArbeitsblattFenster.h"
#include "Bedienung.h"
#include "BoeseDateien.h"
#include "EigeneEinstellungen.h"
#include "Lesewege.h"
#include "LinuxWerkzeuge.h"
#include "PdfGitter.h"
#include "SkriptDialoge.h"
#include "SkriptQuellen.h"

#include "Befehl.h"
#include "Cp1252.h"
#include "Raetselbau.h"
#include "Raetseldatei.h"
#include "Suche.h"

#include "Testdateien.h"
#include "TextDatei.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMimeData>
#include <QSpinBox>
#if WORTFANG_SVG_LESEN
#include <QSvgRenderer>
#endif
#include <QXmlStreamReader>
#include <QtMath>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QDir>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QSet>
#include <QSignalSpy>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

namespace {
QByteArray b(const char *latin1) { return QByteArray(latin1); }

QList<QByteArray> eintraege(const Listenfeld *liste)
{
    QList<QByteArray> alle;
    for (int i = 0; i < liste->count(); ++i)
        alle << nachCp1252(liste->item(i));
    return alle;
}

// The items of a sorted list as the Windows-1252 bytes the files hold.
QList<QByteArray> bytes(const QStringList &liste)
{
    QList<QByteArray> alle;
    for (const QString &eintrag : liste)
        alle << nachCp1252(eintrag);
    return alle;
}

QString menuetext(QAction *a) { return a->text(); }

// The text of a PDF file, or of one page of it.
QString pdfText(const QString &pfad, int seite = 0)
{
    QStringList argumente;
    if (seite > 0)
        argumente << "-f" << QString::number(seite) << "-l" << QString::number(seite);
    const WerkzeugErgebnis e = linuxWerkzeugAusfuehren("pdftotext", argumente << pfad << "-");
    if (!e.beendet || e.code != 0)
        return QString();
    return QString::fromUtf8(e.ausgabe);
}

int pdfSeitenzahl(const QString &pfad)
{
    const WerkzeugErgebnis e = linuxWerkzeugAusfuehren("pdfinfo", {pfad});
    if (!e.beendet || e.code != 0)
        return -1;
    static const QRegularExpression seiten(QStringLiteral("^Pages: *(\\d+)"), QRegularExpression::MultilineOption);
    return seiten.match(QString::fromUtf8(e.ausgabe)).captured(1).toInt();
}

// One page of a PDF file laid out as it stands, each line of text a line.
QString pdfZeilen(const QString &pfad, int seite)
{
    const WerkzeugErgebnis e = linuxWerkzeugAusfuehren(
        "pdftotext", {"-layout", "-f", QString::number(seite), "-l", QString::number(seite), pfad, "-"});
    if (!e.beendet || e.code != 0)
        return QString();
    return QString::fromUtf8(e.ausgabe);
}

// A puzzle file as 20 grid rows, "%" and the terms.
QByteArray raetselDatei(const QList<QByteArray> &reihen, const QList<QByteArray> &begriffe)
{
    QByteArray datei;
    for (const QByteArray &r : reihen)
        datei += r + "\r\n";
    datei += "%\r\n";
    for (const QByteArray &b : begriffe)
        datei += b + "\r\n";
    return datei;
}

// The cells that the highlight of `wort` marks in `feld`.
QSet<int> markierteZellen(Gitter feld, const Suchwort &wort)
{
    VorkommenMarkieren(feld, wort, {});
    QSet<int> zellen;
    for (int i = 0; i < FeldZellen; ++i)
        if (istHervorgehoben(feld.zellen[i], feld.marken[i]))
            zellen << i;
    return zellen;
}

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
    for (int x = zelle.left(); x <= zelle.right(); ++x)
        for (int y = zelle.top(); y <= zelle.bottom(); ++y) {
            const bool rand = x == zelle.left() || x == zelle.right() || y == zelle.top() || y == zelle.bottom();
            anzahl += rand && (bild.pixel(x, y) & 0xFFFFFF) == (farbe & 0xFFFFFF);
        }
    return anzahl;
}
// Scripted dialogs that keep the region each question beside a part of the
// window is to leave free.
class FrageNeben : public SkriptDialoge
{
public:
    QList<QRect> bereiche;
    int meldungNeben(QWidget *eltern, const QRect &bereich, Meldungstyp typ, const QString &text,
                     Knoepfe knoepfe) override
    {
        bereiche << bereich;
        return SkriptDialoge::meldungNeben(eltern, bereich, typ, text, knoepfe);
    }
};
} // namespace

class TstHauptfenster : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { eigeneEinstellungen(); }
    void init();
    void cleanup();

    void startzustand();
    void menue();
    void laden_data();
    void laden();
    void ladenAbgebrochen();
    void ladenFehlt();
    void ladenErsetztAlles();
    void utf8WieWindows1252();
    void ladenBehaeltAndereAlphabete();
    void verstecken();
    void versteckenOhneMarken_data();
    void versteckenOhneMarken();
    void versteckenCursorUndLabel();
    void versteckenFehlerOhneSanduhr();
    void versteckenNichtEingefuegt_data();
    void versteckenNichtEingefuegt();
    void versteckformImRaetsel_data();
    void versteckformImRaetsel();
    void versteckformGleichUndLeer();
    void sechzigNomenPerTastatur();
    void fuellerMitUmlauten();
    void wieRaetselBauen();
    void neuerVersuch();
    void suchbegriffeNachLeeren_data();
    void suchbegriffeNachLeeren();
    void frageNebenDemGitter();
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
    void fehlgeschlagenesLadenSpeichertGutesRaetsel();
    void ladenAbbrechen_data();
    void ladenAbbrechen();
    void raetselNachStartSpeichern();
    void raetselUtf8_data();
    void raetselUtf8();
    void getippterNameOhneEndung_data();
    void getippterNameOhneEndung();
    void utf8ErstSpaet_data();
    void utf8ErstSpaet();
    void raetselBytesBleiben_data();
    void raetselBytesBleiben();
    void gespeichertLaedtWieder();
    void leereBegriffsliste_data();
    void leereBegriffsliste();
    void steuerzeichenNichtGezeigt();
    void druckenNichts_data();
    void druckenNichts();
    void drucken_data();
    void drucken();
    void fensterOeffnen();
    void beenden();

    void versteckenOhneZweitesVorkommen();
    void loesungZeigen();
    void loesungZeigenOhneBegriffe();
    void arbeitsblattDialog();
    void arbeitsblattUeberschrift();
    void pdfVorschlag();
    void pdfSpeichernFehler_data();
    void pdfSpeichernFehler();
    void arbeitsblattKlassensatz();
    void arbeitsblattKleinbuchstaben();
    void arbeitsblattBild();

private:
    void ladeDatei(const QByteArray &inhalt);
    QAction *menueEintrag(const QString &name) const;
    // Loads, hides all of `begriffe` and shows the window with the focus in it.
    void versteckenUndZeigen(const QByteArray &begriffe);
    // Loads `begriffe` and hides them all, answering "A&lle Ja".
    void allesVerstecken(const QByteArray &begriffe);
    // Shows the window, marks the whole term list with Ctrl+A and hides it
    // with Alt+V, answering "A&lle Ja".
    void allesPerTastenVerstecken();
    // Opens the worksheet dialog from the menu; `bedienen` works it while it
    // is shown, as a user would, and it is closed afterwards.
    void arbeitsblattOeffnen(const std::function<void(TArbeitsblatt &)> &bedienen);

    QTemporaryDir m_dir;
    SkriptDialoge *m_dialoge = nullptr;
    Zufallsgenerator *m_zufall = nullptr;
    TWortfang *m_w = nullptr;
};

void TstHauptfenster::init()
{
    m_dialoge = new SkriptDialoge;
    m_zufall = new Zufallsgenerator(20261215);
    m_w = new TWortfang(*m_dialoge, m_zufall);
}

void TstHauptfenster::cleanup()
{
    delete m_w;
    delete m_zufall;
    delete m_dialoge;
}

void TstHauptfenster::allesPerTastenVerstecken()
{
    m_w->show();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
    m_w->DatListe->setFocus();
    QTest::keyClick(m_w->DatListe, Qt::Key_A, Qt::ControlModifier);
    m_dialoge->antworten = {DialogAlleJa};
    QTest::keyClick(m_w, Qt::Key_V, Qt::AltModifier);
}

void TstHauptfenster::ladeDatei(const QByteArray &inhalt)
{
    const QString pfad = m_dir.filePath(QStringLiteral("begriffe.txt"));
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    f.close();
    m_dialoge->dateien << pfad;
    m_w->Oeffnen->trigger();
}

QAction *TstHauptfenster::menueEintrag(const QString &name) const
{
    const QHash<QString, QAction *> eintraege{{"DruckenS", m_w->DruckenS},
                                              {"Drucken", m_w->Drucken},
                                              {"LoesungDrucken", m_w->LoesungDrucken},
                                              {"Arbeitsblatt", m_w->Arbeitsblatt}};
    return eintraege.value(name);
}

void TstHauptfenster::versteckenUndZeigen(const QByteArray &begriffe)
{
    ladeDatei(begriffe);
    m_w->DatListe->selectAll();
    m_dialoge->antworten << DialogAlleJa;
    m_w->Verstecken->trigger();
    m_w->DatListe->alleDemarkieren();
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
    QCoreApplication::processEvents();
}

void TstHauptfenster::allesVerstecken(const QByteArray &begriffe)
{
    ladeDatei(begriffe);
    m_w->DatListe->selectAll();
    m_dialoge->antworten = {DialogAlleJa};
    m_w->Verstecken->trigger();
    m_dialoge->meldungen.clear();
}

void TstHauptfenster::arbeitsblattOeffnen(const std::function<void(TArbeitsblatt &)> &bedienen)
{
    m_dialoge->beiModal = [&](QDialog &d) { aktivBedienen(d, bedienen); };
    m_w->Arbeitsblatt->trigger();
    m_dialoge->beiModal = nullptr;
}

void TstHauptfenster::startzustand()
{
    QCOMPARE(m_w->windowTitle(), QStringLiteral("Dizevezerudezavud"));
    QCOMPARE(m_w->centralWidget()->size(), QSize(862, 536));
    QCOMPARE(m_w->minimumSize(), m_w->maximumSize());
    QVERIFY(!(m_w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(m_w->LabelB->text(), QStringLiteral("Begriffe"));
    QCOMPARE(m_w->LabelS->text(), QStringLiteral("Suchbegriffe"));
    QCOMPARE(m_w->DatListe->count(), 0);
    QCOMPARE(m_w->SuchListe->count(), 0);
    for (const Zeichen zelle : m_w->raetsel().Feld.zellen)
        QCOMPARE(int(zelle.unicode()), 0);
    QCOMPARE(m_w->Ausgabe->zellText(0, 0), QString());
    QCOMPARE(m_w->Ausgabe->geometry(), QRect(8, 16, 505, 505));
    QCOMPARE(m_w->SuchListe->geometry(), QRect(529, 30, 145, 492));
    QCOMPARE(m_w->DatListe->geometry(), QRect(696, 30, 145, 492));
    QCOMPARE(m_w->LabelS->geometry(), QRect(529, 8, 145, 16));
    QCOMPARE(m_w->LabelB->geometry(), QRect(696, 8, 145, 16));
    QCOMPARE(m_w->DatListe->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(m_w->SuchListe->selectionMode(), QAbstractItemView::SingleSelection);
}

void TstHauptfenster::menue()
{
    QStringList leiste;
    for (QAction *a : m_w->menuBar()->actions())
        leiste << a->text();
    QCOMPARE(leiste, (QStringList{"&Datei", "&Bearbeiten", "&Verstecken", "&Editor", "&Wortfang", QStringLiteral("&Rätsel"), "&Hilfe"}));
    auto eintraegeVon = [](QMenu *menue) {
        QStringList texte;
        for (QAction *a : menue->actions())
            texte << (a->isSeparator() ? QStringLiteral("-") : menuetext(a));
        return texte;
    };
    QCOMPARE(eintraegeVon(m_w->Datei),
             (QStringList{"Begriffe &laden", "Bei&spiellisten", "Zuletzt &verwendet", "neuer Versuch",
                          "Begriffe &drucken", "-", "&Beenden"}));
    QCOMPARE(eintraegeVon(m_w->Wortfang),
             (QStringList{"&Laden", "Zuletzt &verwendet", "&Speichern", "&Drucken", QStringLiteral("Lösung &zeigen"),
                          QStringLiteral("Lösung dr&ucken"), QStringLiteral("&Arbeitsblatt \u2026"),
                          QStringLiteral("Am &Bildschirm lösen \u2026")}));
    QCOMPARE(eintraegeVon(m_w->Hilfe), (QStringList{"&Handbuch", "&Info", "-", "&Anleitung"}));
}

void TstHauptfenster::laden_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QList<QByteArray>>("erwartet");
    QTest::newRow("gemischte Zeilenenden, Leerzeile, Blank, NUL")
        << QByteArray("BIRNE\r\nAPFEL\n\rApfel\r HAUS\r\nZEBRA\0IGNORIERT\r\n", 43)
        << QList<QByteArray>{"", " HAUS", "APFEL", "Apfel", "BIRNE", "ZEBRA"};
    // A file without a line changes nothing (leereBegriffsliste); one line
    // end is one empty term.
    QTest::newRow("nur ein Zeilenende") << QByteArray("\r\n") << QList<QByteArray>{""};
    QTest::newRow("doppelt") << b("BIRNE\r\nAPFEL\r\nAPFEL")
                             << QList<QByteArray>{"APFEL", "APFEL", "BIRNE"};
    QTest::newRow("Umlaute") << b("BIRNE\n\xC4PFEL\nAPFEL\n")
                             << QList<QByteArray>{"APFEL", "\xC4PFEL", "BIRNE"};
}

void TstHauptfenster::laden()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QList<QByteArray>, erwartet);
    ladeDatei(inhalt);
    QCOMPARE(eintraege(m_w->DatListe), erwartet);
    QCOMPARE(m_w->LabelB->text(), QStringLiteral("Begriffe - %1").arg(erwartet.size()));
    QCOMPARE(m_w->LabelS->text(), QStringLiteral("Suchbegriffe"));
    QCOMPARE(m_w->SuchListe->count(), 0);
    for (const Zeichen zelle : m_w->raetsel().Feld.zellen)
        QCOMPARE(zelle, LeereZelle);
    QCOMPARE(m_w->Ausgabe->zellText(19, 19), QStringLiteral("."));
    QCOMPARE(m_dialoge->dateiDialoge.last().filter, QStringLiteral("Wortfangdateien (*.txt) |*.txt"));
    QCOMPARE(m_dialoge->dateiDialoge.last().standardEndung, QStringLiteral("txt"));
    QVERIFY(m_dialoge->meldungen.isEmpty());
}

void TstHauptfenster::ladenAbgebrochen()
{
    ladeDatei("EINS\r\nZWEI\r\n");
    m_w->DatListe->setMarkiert(1, true);
    m_w->Verstecken->trigger();
    QCOMPARE(m_w->LabelS->text(), QStringLiteral("Suchbegriffe - 1"));
    const Gitter vorher = m_w->raetsel().Feld;

    m_dialoge->dateien << QString();
    m_w->Oeffnen->trigger();
    QCOMPARE(m_w->LabelB->text(), QStringLiteral("Begriffe - 2"));
    QCOMPARE(m_w->LabelS->text(), QStringLiteral("Suchbegriffe"));
    QCOMPARE(m_w->SuchListe->count(), 1);
    QVERIFY(m_w->DatListe->markiert(1));
    QVERIFY(m_w->raetsel().Feld == vorher);
}

void TstHauptfenster::ladenFehlt()
{
    ladeDatei("EINS\r\n");
    const QString fehlt = m_dir.filePath(QStringLiteral("gibtsnicht.txt"));
    m_dialoge->dateien << fehlt;
    m_w->Oeffnen->trigger();
    QCOMPARE(m_dialoge->meldungen.size(), 1);
    const Gezeigt &box = m_dialoge->meldungen.first();
    QCOMPARE(box.titel, anwendungsTitel());
    QCOMPARE(box.titel, QStringLiteral("tst_hauptfenster"));
    QVERIFY2(box.text.startsWith(QStringLiteral("Datei %1 kann nicht geöffnet werden. ").arg(fehlt)),
             qPrintable(box.text));
    QVERIFY(box.text.endsWith(QLatin1Char('.')));
    QCOMPARE(eintraege(m_w->DatListe), QList<QByteArray>{"EINS"});
    QCOMPARE(m_w->LabelB->text(), QStringLiteral("Begriffe - 1"));
}

void TstHauptfenster::ladenErsetztAlles()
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

// The same terms as Windows-1252, as UTF-8 and as UTF-8 with a byte-order
// mark, in folders and files whose names hold umlauts: the same list, the
// same puzzle, the same .wfg bytes, and the puzzle file loads back.
void TstHauptfenster::utf8WieWindows1252()
{
    const QString ordner = m_dir.filePath(QStringLiteral("Übungen für Jörg"));
    QVERIFY(QDir().mkpath(ordner));
    const QByteArray utf8 = "BIRNE\r\n\xC3\x84PFEL\r\nAPFEL\r\nSTRA\xC3\x9F" "E\r\n\xC3\x96LBAUM\r\n";
    const QList<QByteArray> fassungen{
        "BIRNE\r\n\xC4PFEL\r\nAPFEL\r\nSTRA\xDF" "E\r\n\xD6LBAUM\r\n",
        utf8,
        "\xEF\xBB\xBF" + utf8,
    };
    const QList<QByteArray> liste{"APFEL", "\xC4PFEL", "BIRNE", "\xD6LBAUM", "STRA\xDF" "E"};
    QByteArray ersteWfg;
    for (qsizetype i = 0; i < fassungen.size(); ++i) {
        const QString txt = ordner + QStringLiteral("/Wörter %1 ß.txt").arg(i);
        const QString wfg = ordner + QStringLiteral("/Rätsel %1.wfg").arg(i);
        QFile f(txt);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(fassungen.at(i));
        f.close();

        SkriptDialoge dialoge;
        Zufallsgenerator zufall(4711);
        TWortfang w(dialoge, &zufall);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        dialoge.dateien << txt;
        w.Oeffnen->trigger();
        QCOMPARE(eintraege(w.DatListe), liste);
        QCOMPARE(w.LabelB->text(), QStringLiteral("Begriffe - 5"));
        w.DatListe->setFocus();
        QTest::keyClick(w.DatListe, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(w.DatListe->markiert(4), true);
        dialoge.antworten = {DialogAlleJa};
        w.Verstecken->trigger();
        QCOMPARE(w.SuchListe->count(), 5);
        dialoge.dateien << wfg;
        w.SpeichernS->trigger();
        QCOMPARE(dialoge.letzterText(), QStringLiteral("von 5 Begriffen wurden 5 eingefügt!"));
        const QByteArray gespeichert = dateiBytes(wfg);
        QVERIFY(gespeichert.contains("\r\n%\r\nAPFEL\r\n\xC4PFEL\r\nBIRNE\r\n\xD6LBAUM\r\nSTRASSE\r\n"));
        if (i == 0)
            ersteWfg = gespeichert;
        else
            QCOMPARE(gespeichert, ersteWfg);

        SkriptDialoge dialoge2;
        TWortfang neu(dialoge2);
        dialoge2.dateien << wfg;
        neu.LadenS->trigger();
        QVERIFY(dialoge2.meldungen.isEmpty());
        QVERIFY(neu.raetsel().Feld == w.raetsel().Feld);
        QCOMPARE(eintraege(neu.SuchListe), (QList<QByteArray>{"APFEL", "\xC4PFEL", "BIRNE", "\xD6LBAUM", "STRASSE"}));
    }
}

// Terms in letters that Windows-1252 lacks (Polish, Russian, Hungarian, an
// emoji) are loaded like any other, in the list's order; nothing is named.
// Whether a cell can take them is the hide command's question.
void TstHauptfenster::ladenBehaeltAndereAlphabete()
{
    ladeDatei("\xC5\x81\xC3\xB3" "d\xC5\xBA\r\n\xC3\x84PFEL\r\nKrak\xC3\xB3w\r\n\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0\r\n"
              "\xF0\x9F\x8D\x8E\r\nHAUS\r\nG\xC5\x91z\r\n");
    QCOMPARE(m_w->DatListe->eintraege().eintraege(),
             (QStringList{QStringLiteral("🍎"), QStringLiteral("ÄPFEL"), QStringLiteral("Gőz"), QStringLiteral("HAUS"),
                          QStringLiteral("Kraków"), QStringLiteral("Łódź"), QStringLiteral("Москва")}));
    QCOMPARE(m_w->LabelB->text(), QStringLiteral("Begriffe - 7"));
    QCOMPARE(m_w->Ausgabe->zellText(0, 0), QStringLiteral("."));
    QVERIFY(m_dialoge->meldungen.isEmpty());
}

void TstHauptfenster::verstecken()
{
    ladeDatei("HAUS\r\nBAUM\r\nTISCH\r\nLAMPE\r\nSTUHL\r\nNICHTMARKIERT\r\n");
    for (int i = 0; i < 6; ++i)
        m_w->DatListe->setMarkiert(i, m_w->DatListe->item(i) != "NICHTMARKIERT");
    // First term: No, then Yes; second term: Yes to all, no more questions.
    m_dialoge->antworten = {DialogNein, DialogJa, DialogAlleJa};
    m_w->Verstecken->trigger();

    QStringList fragen;
    for (const Gezeigt &m : m_dialoge->meldungen)
        if (m.typ == Meldungstyp::Bestaetigung)
            fragen << m.text;
    QCOMPARE(fragen, (QStringList{"Zufrieden mit BAUM?", "Zufrieden mit BAUM?", "Zufrieden mit HAUS?"}));
    QCOMPARE(m_dialoge->meldungen.first().knoepfe, Knopf::Ja | Knopf::Nein | Knopf::AlleJa);
    const Gezeigt &summe = m_dialoge->meldungen.last();
    QCOMPARE(summe.typ, Meldungstyp::Information);
    QCOMPARE(summe.text, QStringLiteral("von 6 Begriffen wurden 5 eingefügt!"));
    QCOMPARE(summe.knoepfe, Knoepfe(Knopf::Ok));
    QCOMPARE(eintraege(m_w->SuchListe), (QList<QByteArray>{"BAUM", "HAUS", "LAMPE", "STUHL", "TISCH"}));
    QCOMPARE(m_w->LabelS->text(), QStringLiteral("Suchbegriffe - 5"));
    for (int c = 0; c < GroessteSeite; ++c)
        for (int r = 0; r < GroessteSeite; ++r) {
            QVERIFY(m_w->raetsel().Feld(c, r) != '.');
            QCOMPARE(m_w->Ausgabe->zellText(c, r), QString(QChar(m_w->raetsel().Feld(c, r))));
        }
    // The marks stay as they were.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(m_w->DatListe->markiert(i), m_w->DatListe->item(i) != "NICHTMARKIERT");
}

void TstHauptfenster::versteckenOhneMarken_data()
{
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<QString>("text");
    QTest::newRow("nichts markiert")
        << b("A\r\nB\r\nC\r\n")
        << QStringLiteral("von 3 Begriffen wurden 0 eingefügt!\n\nEs war kein Begriff markiert. Markiere in der "
                          "Liste „Begriffe“ die Begriffe, die versteckt werden sollen (Strg+A markiert alle).");
    // With no terms loaded there is nothing to mark.
    QTest::newRow("leere Liste") << QByteArray() << QStringLiteral("von 0 Begriffen wurden 0 eingefügt!");
}

void TstHauptfenster::versteckenOhneMarken()
{
    QFETCH(QByteArray, datei);
    QFETCH(QString, text);
    // The list is empty at the start; a file without a line is refused.
    if (!datei.isEmpty())
        ladeDatei(datei);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
    QTest::keyClick(m_w, Qt::Key_V, Qt::AltModifier);
    QCOMPARE(m_dialoge->meldungen.size(), 1);
    QCOMPARE(m_dialoge->letzterText(), text);
    QCOMPARE(m_w->LabelS->text(), QStringLiteral("Suchbegriffe - 0"));
    for (const Zeichen zelle : m_w->raetsel().Feld.zellen)
        QVERIFY(zelle >= u'A' && zelle <= u'Z');
}

void TstHauptfenster::versteckenCursorUndLabel()
{
    ladeDatei("HAUS\r\n");
    m_w->DatListe->setMarkiert(0, true);
    QList<bool> sanduhrBeiMeldung;
    QStringList labelBeiMeldung;
    m_dialoge->beiMeldung = [&](const Gezeigt &) {
        sanduhrBeiMeldung << (QApplication::overrideCursor() != nullptr);
        labelBeiMeldung << m_w->LabelS->text();
    };
    m_w->Verstecken->trigger();
    QCOMPARE(sanduhrBeiMeldung, (QList<bool>{true, false}));
    QCOMPARE(labelBeiMeldung, (QStringList{"Suchbegriffe", "Suchbegriffe"}));
    QCOMPARE(m_w->LabelS->text(), QStringLiteral("Suchbegriffe - 1"));
    QVERIFY(!QApplication::overrideCursor());
}

// A command that fails under the hour-glass leaves none behind: the error box
// stands without it, and so does the window afterwards.
void TstHauptfenster::versteckenFehlerOhneSanduhr()
{
    ladeDatei("HAUS\r\n");
    m_w->DatListe->setMarkiert(0, true);
    QList<bool> sanduhrBeiMeldung;
    m_dialoge->beiMeldung = [&](const Gezeigt &gezeigt) {
        sanduhrBeiMeldung << (QApplication::overrideCursor() != nullptr);
        if (gezeigt.typ == Meldungstyp::Bestaetigung)
            throw std::runtime_error("Abbruch beim Verstecken");
    };
    m_w->Verstecken->trigger();
    QCOMPARE(sanduhrBeiMeldung, (QList<bool>{true, false}));
    QCOMPARE(m_dialoge->meldungen.size(), 2);
    QCOMPARE(m_dialoge->meldungen.last().titel, anwendungsTitel());
    QCOMPARE(m_dialoge->meldungen.last().text, QStringLiteral("Abbruch beim Verstecken."));
    QVERIFY(!QApplication::overrideCursor());
}

// Terms of more than 20 letters never find a place; these sort in the order
// of their number.
QByteArray zuLang(int i)
{
    return QByteArray("ZULANGFUERDASFELDXX") + char('A' + i / 26) + char('A' + i % 26);
}

void TstHauptfenster::versteckenNichtEingefuegt_data()
{
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<QList<int>>("ohneMarke"); // list positions the user unmarks
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("antwort"); // to "Zufrieden mit …?"

    QTest::newRow("alle eingefügt") << b("HAUS\r\nBAUM\r\n") << QList<int>{}
                                    << QStringLiteral("von 2 Begriffen wurden 2 eingefügt!") << int(DialogAlleJa);
    // File order is not list order; the names follow the list.
    QTest::newRow("zwei fehlen") << b("ZULANGFUERDASFELDXXAA\r\nHAUS\r\n\xC4RGERLICHERALSERLAUBT\r\n") << QList<int>{}
                                 << QStringLiteral("von 3 Begriffen wurden 1 eingefügt!\n\n"
                                                   "Nicht eingefügt: ÄRGERLICHERALSERLAUBT (zu lang für 20 × 20), "
                                                   "ZULANGFUERDASFELDXXAA (zu lang für 20 × 20)") << int(DialogAlleJa);
    QTest::newRow("nicht markiert zählt nicht")
        << b("ZULANGFUERDASFELDXXAA\r\nHAUS\r\nZULANGFUERDASFELDXXAB\r\n") << QList<int>{1}
        << QStringLiteral("von 3 Begriffen wurden 1 eingefügt!\n\n"
                          "Nicht eingefügt: ZULANGFUERDASFELDXXAB (zu lang für 20 × 20)") << int(DialogAlleJa);
    // Twenty letters fit the empty grid, and so the packing after "Yes to
    // all"; the draws before never place them.
    QTest::newRow("20 Buchstaben passen") << b("HAUS\r\nSCHULJAHRESABSCHLUSS\r\n") << QList<int>{}
                                          << QStringLiteral("von 2 Begriffen wurden 2 eingefügt!") << int(DialogAlleJa);
    // Answered term by term, the draws leave it out: the reason says what
    // places it.
    QTest::newRow("20 Buchstaben ohne Alle Ja")
        << b("HAUS\r\nSCHULJAHRESABSCHLUSS\r\nZULANGFUERDASFELDXXAA\r\n") << QList<int>{}
        << QStringLiteral("von 3 Begriffen wurden 1 eingefügt!\n\n"
                          "Nicht eingefügt: SCHULJAHRESABSCHLUSS (20 Buchstaben passen nur mit „Alle Ja“), "
                          "ZULANGFUERDASFELDXXAA (zu lang für 20 × 20)")
        << int(DialogJa);

    auto viele = [](int lang, int weitere) {
        QByteArray datei = "HAUS\r\n";
        QStringList namen;
        for (int i = lang - 1; i >= 0; --i)
            datei += zuLang(i) + "\r\n";
        for (int i = 0; i < lang - weitere; ++i)
            namen << QString::fromLatin1(zuLang(i)) + QStringLiteral(" (zu lang für 20 × 20)");
        QString text = QStringLiteral("von %1 Begriffen wurden 1 eingefügt!\n\nNicht eingefügt: ").arg(lang + 1)
                     + namen.join(QStringLiteral(", "));
        if (weitere)
            text += QStringLiteral(" und %1 weitere").arg(weitere);
        return std::make_pair(datei, text);
    };
    const auto zwanzig = viele(20, 0);
    QTest::newRow("20 genannt") << zwanzig.first << QList<int>{} << zwanzig.second << int(DialogAlleJa);
    const auto einundzwanzig = viele(21, 1);
    QTest::newRow("21: und 1 weitere") << einundzwanzig.first << QList<int>{} << einundzwanzig.second << int(DialogAlleJa);
    const auto dreissig = viele(30, 10);
    QTest::newRow("30: und 10 weitere") << dreissig.first << QList<int>{} << dreissig.second << int(DialogAlleJa);
}

// Marked with Ctrl+A (and Ctrl+click to unmark), hidden with Alt+V and Yes to
// all: the summary names the terms that found no place.
void TstHauptfenster::versteckenNichtEingefuegt()
{
    QFETCH(QByteArray, datei);
    QFETCH(QList<int>, ohneMarke);
    QFETCH(QString, text);
    QFETCH(int, antwort);
    ladeDatei(datei);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowActive(m_w));

    Listenfeld *liste = m_w->DatListe;
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(liste->model()->index(0, 0)).center());
    QTest::keyClick(liste, Qt::Key_A, Qt::ControlModifier);
    for (int i : ohneMarke) {
        const QModelIndex zeile = liste->model()->index(i, 0);
        liste->scrollTo(zeile);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::ControlModifier, liste->visualRect(zeile).center());
    }
    QList<bool> marken;
    for (int i = 0; i < liste->count(); ++i)
        marken << liste->markiert(i);
    QCOMPARE(marken.count(false), ohneMarke.size());

    m_dialoge->antworten = {antwort};
    QTest::keyClick(m_w, Qt::Key_V, Qt::AltModifier);
    QVERIFY(!m_dialoge->meldungen.isEmpty());
    const Gezeigt &summe = m_dialoge->meldungen.last();
    QCOMPARE(summe.typ, Meldungstyp::Information);
    QCOMPARE(summe.text, text);
    QCOMPARE(m_w->LabelS->text(), QStringLiteral("Suchbegriffe - %1").arg(m_w->SuchListe->count()));
    // The marks stay, so the same terms can be hidden again.
    for (int i = 0; i < liste->count(); ++i)
        QCOMPARE(liste->markiert(i), marken[i]);
}

// A list in everyday spelling, in each encoding a teacher's editor writes:
// the grid, the list of hidden terms and the saved puzzle hold capitals only,
// so no cell is drawn highlighted until a term is selected.
void TstHauptfenster::versteckformImRaetsel_data()
{
    QTest::addColumn<QByteArray>("datei");
    const QString liste = QStringLiteral("Apfel\nStra\u00dfe\n\u00d6l\nrote Beete\nROTERAPFEL\n");
    QTest::newRow("UTF-8 mit LF") << liste.toUtf8();
    QTest::newRow("UTF-16 LE") << utf16(liste, true);
    QTest::newRow("UTF-16 BE") << utf16(liste, false);
    QTest::newRow("UTF-8 zerlegt") << liste.normalized(QString::NormalizationForm_D).toUtf8();
}

void TstHauptfenster::versteckformImRaetsel()
{
    QFETCH(QByteArray, datei);
    QVERIFY(datei.contains('\n'));
    ladeDatei(datei);
    QCOMPARE(eintraege(m_w->DatListe),
             (QList<QByteArray>{"Apfel", "\xD6l", "rote Beete", "ROTERAPFEL", "Stra\xDF" "e"}));
    QVERIFY(m_dialoge->meldungen.isEmpty());
    m_w->show();
    QVERIFY(QTest::qWaitForWindowActive(m_w));

    Listenfeld *liste = m_w->DatListe;
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(liste->model()->index(0, 0)).center());
    QTest::keyClick(liste, Qt::Key_A, Qt::ControlModifier);
    m_dialoge->antworten = {DialogAlleJa};
    QTest::keyClick(m_w, Qt::Key_V, Qt::AltModifier);
    QCOMPARE(m_dialoge->meldungen.first().text, QStringLiteral("Zufrieden mit APFEL?"));
    QCOMPARE(m_dialoge->letzterText(), QStringLiteral("von 5 Begriffen wurden 5 eingefügt!"));
    const QList<QByteArray> versteckt{"APFEL", "\xD6L", "ROTEBEETE", "ROTERAPFEL", "STRASSE"};
    QCOMPARE(eintraege(m_w->SuchListe), versteckt);

    const QString wfg = m_dir.filePath(QStringLiteral("obst.wfg"));
    m_dialoge->dateien << wfg;
    m_w->SpeichernS->trigger();
    const QList<QByteArray> zeilen = TextZeilen(dateiBytes(wfg));
    QCOMPARE(zeilen.size(), 20 + 1 + 5 + 1 + 5);
    Gitter gespeichert;
    for (int reihe = 0; reihe < 20; ++reihe) {
        QCOMPARE(zeilen.at(reihe).size(), 20);
        for (int spalte = 0; spalte < 20; ++spalte) {
            const auto c = uchar(zeilen.at(reihe).at(spalte));
            QVERIFY2((c >= 'A' && c <= 'Z') || c == 0xC4 || c == 0xD6 || c == 0xDC, qPrintable(QString::number(c)));
            gespeichert(spalte, reihe) = zeichenAusCp1252(char(c));
        }
    }
    QCOMPARE(zeilen.at(20), QByteArray("%"));
    QCOMPARE(zeilen.mid(21, 5), versteckt);
    // Behind a second "%" each term's line as the list had it, in the order
    // of the hidden terms.
    QCOMPARE(zeilen.at(26), QByteArray("%"));
    QCOMPARE(zeilen.mid(27), (QList<QByteArray>{"Apfel", "\xD6l", "rote Beete", "ROTERAPFEL", "Stra\xDF" "e"}));
    QVERIFY(gespeichert == m_w->raetsel().Feld);
    for (const QByteArray &wort : versteckt)
        QVERIFY2(markierteZellen(gespeichert, ausCp1252(wort)).size() >= wort.size(), wort.constData());

    // The screen: no cell in the highlight's yellow.
    auto gelbePunkte = [this] {
        const QImage bild = m_w->Ausgabe->grab().toImage();
        int anzahl = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                anzahl += (bild.pixel(x, y) & 0xFFFFFF) == 0xFFFF00;
        return anzahl;
    };
    QCOMPARE(gelbePunkte(), 0);
}

// Two terms with the same hidden form are both hidden; a term whose hidden
// form is empty is not, and is named as it stands, in quotes.
void TstHauptfenster::versteckformGleichUndLeer()
{
    ladeDatei("Stra\xDF" "e\r\nSTRASSE\r\n \t\xA0\r\nHaus\r\n");
    m_w->DatListe->selectAll();
    m_dialoge->antworten = {DialogJa, DialogJa, DialogJa};
    m_w->Verstecken->trigger();
    QStringList fragen;
    for (const Gezeigt &m : m_dialoge->meldungen)
        if (m.typ == Meldungstyp::Bestaetigung)
            fragen << m.text;
    QCOMPARE(fragen, (QStringList{"Zufrieden mit HAUS?", "Zufrieden mit STRASSE?", "Zufrieden mit STRASSE?"}));
    QCOMPARE(eintraege(m_w->SuchListe), (QList<QByteArray>{"HAUS", "STRASSE", "STRASSE"}));
    QCOMPARE(m_dialoge->letzterText(),
             QStringLiteral("von 4 Begriffen wurden 3 eingefügt!\n\n"
                            "Nicht eingefügt: „ \t\u00A0“ (ohne Buchstaben und Ziffern)"));
    for (int i = 0; i < FeldZellen; ++i)
        QVERIFY(!istHervorgehoben(m_w->raetsel().Feld.zellen[size_t(i)], m_w->raetsel().Feld.marken[size_t(i)]));
}

namespace {
// Every place where `wort` stands, each of its letters in a straight line in
// any of the eight directions, found without marking.
int vorkommen(const Gitter &g, const Suchwort &wort)
{
    int anzahl = 0;
    for (int c = 0; c < g.seite(); ++c)
        for (int r = 0; r < g.seite(); ++r)
            for (int d = 1; d <= 8; ++d) {
                const Schritt s = Richtungsschritt[d];
                int k = 0;
                while (k < wort.size() && g.imFeld(c + k * s.spalte, r + k * s.zeile)
                       && g(c + k * s.spalte, r + k * s.zeile) == wort[k])
                    ++k;
                anzahl += k == wort.size();
            }
    return anzahl;
}

// The grid of a saved 20 × 20 puzzle file's lines.
Gitter gitterAusDatei(const Zeilen &zeilen)
{
    Gitter g;
    for (int reihe = 0; reihe < GroessteSeite && reihe < zeilen.size(); ++reihe)
        for (int spalte = 0; spalte < GroessteSeite && spalte < zeilen[reihe].size(); ++spalte)
            g(spalte, reihe) = zeilen[reihe][spalte];
    return g;
}
} // namespace

// A class list of 60 nouns (408 letters for 400 cells) loaded, marked and
// hidden by keys, "A&lle Ja" at the first question, ten times: in at least
// nine hides the summary names no left-out term, and each saved puzzle
// holds every placed term, found in its grid.
void TstHauptfenster::sechzigNomenPerTastatur()
{
    m_w->show();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
    m_dialoge->dateien << QStringLiteral(LISTEN "/nomen60.txt");
    QTest::keyClick(m_w, Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(m_w->Datei->isVisible());
    QTest::keyClick(m_w->Datei, Qt::Key_L);
    QTRY_COMPARE(m_w->DatListe->count(), 60);

    int vollstaendig = 0;
    for (int lauf = 0; lauf < 10; ++lauf) {
        m_w->DatListe->setFocus();
        QTest::keyClick(m_w->DatListe, Qt::Key_A, Qt::ControlModifier);
        m_dialoge->meldungen.clear();
        m_dialoge->antworten = {DialogAlleJa};
        QTest::keyClick(m_w, Qt::Key_V, Qt::AltModifier);
        QCOMPARE(m_dialoge->meldungen.size(), 2);
        QCOMPARE(m_dialoge->meldungen.first().typ, Meldungstyp::Bestaetigung);
        const QString summe = m_dialoge->letzterText();
        const int platziert = m_w->SuchListe->count();
        QVERIFY2(summe.startsWith(QStringLiteral("von 60 Begriffen wurden %1 eingefügt!").arg(platziert)),
                 qPrintable(summe));
        if (!summe.contains(QStringLiteral("Nicht eingefügt")))
            ++vollstaendig;

        const QString wfg = m_dir.filePath(QStringLiteral("nomen%1.wfg").arg(lauf));
        m_dialoge->dateien << wfg;
        QTest::keyClick(m_w, Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY(m_w->Wortfang->isVisible());
        QTest::keyClick(m_w->Wortfang, Qt::Key_S);
        const Zeilen zeilen = TextZeilen(dateiBytes(wfg));
        // The nouns as written ("Apfel") stand behind a second "%".
        QCOMPARE(zeilen.size(), 20 + 1 + platziert + 1 + platziert);
        QCOMPARE(zeilen.at(20), QByteArray("%"));
        QCOMPARE(zeilen.at(21 + platziert), QByteArray("%"));
        const Gitter gespeichert = gitterAusDatei(zeilen);
        QVERIFY(gespeichert == m_w->raetsel().Feld);
        QCOMPARE(zeilen.mid(21, platziert), eintraege(m_w->SuchListe));
        for (const QByteArray &wort : zeilen.mid(21, platziert))
            QVERIFY2(vorkommen(gespeichert, ausCp1252(wort)) >= 1, wort.constData());
    }
    QVERIFY2(vollstaendig >= 9, qPrintable(QString::number(vollstaendig)));
}

// Terms with umlauts, hidden with "A&lle Ja" on 20 × 20: the filler letters
// hold Ä, Ö and Ü as well, so none of them points to a term, and no term
// stands twice in the grid.
void TstHauptfenster::fuellerMitUmlauten()
{
    ladeDatei("B\xC4R\r\nL\xD6WE\r\nK\xC4" "FER\r\nK\xDC" "KEN\r\nFR\xD6SCHE\r\nBR\xDC" "CKE\r\n"
              "M\xDC" "HLE\r\nSCHL\xDCSSEL\r\nG\xC4RTNER\r\nK\xD6NIGIN\r\n");
    allesPerTastenVerstecken();
    QCOMPARE(m_dialoge->letzterText(), QStringLiteral("von 10 Begriffen wurden 10 eingefügt!"));

    const Gitter &feld = m_w->raetsel().Feld;
    const Suchwoerter begriffe = m_w->SuchListe->eintraege().eintraege();
    const Loesung loesung = LoesungFinden(feld, begriffe);
    QSet<Zeichen> fueller;
    for (int c = 0; c < GroessteSeite; ++c)
        for (int r = 0; r < GroessteSeite; ++r)
            if (!loesung(c, r))
                fueller << feld(c, r);
    for (char umlaut : {'\xC4', '\xD6', '\xDC'})
        QVERIFY2(fueller.contains(zeichenAusCp1252(umlaut)), QByteArray(1, umlaut).toHex().constData());
    for (const Suchwort &wort : begriffe)
        QVERIFY2(vorkommen(feld, wort) == 1, qPrintable(wort));
}

// The hide command with "A&lle Ja" at the first question makes the very
// puzzle that RaetselBauen makes of the same terms with the same numbers.
void TstHauptfenster::wieRaetselBauen()
{
    ladeDatei("Haus\r\nT-Shirt\r\nBaum\r\nSchl\xFCssel\r\nRock'n'Roll\r\n");
    m_w->DatListe->selectAll();
    m_dialoge->antworten = {DialogAlleJa};
    Zufallsgenerator zufall(20261215);
    m_w->Verstecken->trigger();
    QCOMPARE(eintraege(m_w->SuchListe), (QList<QByteArray>{"BAUM", "HAUS", "ROCKNROLL", "SCHL\xDCSSEL", "TSHIRT"}));

    Systemuhr uhr;
    const GebautesRaetsel gebaut =
        RaetselBauen(20, Richtungen::schwer, texte({"BAUM", "HAUS", "ROCKNROLL", "SCHL\xDCSSEL", "TSHIRT"}), zufall, uhr);
    QCOMPARE(gitterText(gebaut.feld), gitterText(m_w->raetsel().Feld));
    QVERIFY(gebaut.feld == m_w->raetsel().Feld);
}

void TstHauptfenster::neuerVersuch()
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
    QCOMPARE(m_w->LabelS->text(), QStringLiteral("Suchbegriffe - 0"));
    for (int c = 0; c < GroessteSeite; ++c)
        for (int r = 0; r < GroessteSeite; ++r) {
            QCOMPARE(m_w->raetsel().Feld(c, r), '.');
            QCOMPARE(m_w->Ausgabe->zellText(c, r), QStringLiteral("."));
        }
}

// The label over the hidden terms counts what the list holds after each
// command that empties it, given by its keys: "neuer Versuch" also takes the
// marks away, a new size keeps them for the next hide.
void TstHauptfenster::suchbegriffeNachLeeren_data()
{
    QTest::addColumn<QList<Qt::Key>>("tasten");
    QTest::addColumn<bool>("markiertDanach");
    // "neuer Versuch" has no access key: after "Begriffe laden",
    // "Beispiellisten" and "Zuletzt verwendet" it is the fourth entry of "&Datei".
    QTest::newRow("neuer Versuch") << QList<Qt::Key>{Qt::Key_D, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}
                                   << false;
    QTest::newRow("Größe") << QList<Qt::Key>{Qt::Key_R, Qt::Key_G, Qt::Key_8} << true;
}

void TstHauptfenster::suchbegriffeNachLeeren()
{
    QFETCH(QList<Qt::Key>, tasten);
    QFETCH(bool, markiertDanach);
    ladeDatei("HAUS\r\nBAUM\r\nTISCH\r\n");
    allesPerTastenVerstecken();
    QCOMPARE(m_w->LabelS->text(), QStringLiteral("Suchbegriffe - 3"));
    m_dialoge->antworten = {DialogNein}; // should the unsaved puzzle be asked about

    menueTasten(m_w, tasten);

    QCOMPARE(m_w->SuchListe->count(), 0);
    QCOMPARE(m_w->LabelS->text(), QStringLiteral("Suchbegriffe - 0"));
    QCOMPARE(m_w->LabelB->text(), QStringLiteral("Begriffe - 3"));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(m_w->DatListe->markiert(i), markiertDanach);
    // The size outlives the window in the settings: back to 20 × 20.
    menueTasten(m_w, {Qt::Key_R, Qt::Key_G, Qt::Key_0});
    QCOMPARE(m_w->raetsel().Feld.seite(), 20);
}

// "Zufrieden mit …?" asks about the letters just placed: each time it is
// asked, the question keeps the grid free (where the box then stands is
// tested with the box itself).
void TstHauptfenster::frageNebenDemGitter()
{
    FrageNeben dialoge;
    Zufallsgenerator zufall(20261216);
    TWortfang w(dialoge, &zufall);
    const QString pfad = m_dir.filePath(QStringLiteral("tiere.txt"));
    dateiSchreiben(pfad, "Elefant\r\nEichh\xF6rnchen\r\n");
    dialoge.dateien = {pfad};
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    menueTasten(&w, {Qt::Key_D, Qt::Key_L});
    w.DatListe->setFocus();
    QTest::keyClick(w.DatListe, Qt::Key_A, Qt::ControlModifier);
    // "&Nein" draws the term anew and asks again, "A&lle Ja" ends.
    dialoge.antworten = {DialogNein, DialogAlleJa};

    QTest::keyClick(&w, Qt::Key_V, Qt::AltModifier);

    const QRect gitter(w.Ausgabe->mapToGlobal(QPoint()), w.Ausgabe->size());
    QCOMPARE(dialoge.bereiche, (QList<QRect>{gitter, gitter}));
    QCOMPARE(dialoge.meldungen.size(), 3);
    QCOMPARE(dialoge.meldungen.at(1).text, QStringLiteral("Zufrieden mit EICHHÖRNCHEN?"));
    QCOMPARE(dialoge.meldungen.at(1).knoepfe, Knopf::Ja | Knopf::Nein | Knopf::AlleJa);
    QCOMPARE(w.SuchListe->count(), 2);
}

void TstHauptfenster::hervorheben_data()
{
    QTest::addColumn<QByteArray>("begriffe");
    QTest::addColumn<QByteArray>("gesucht");
    QTest::newRow("ein Wort") << b("XYLOPHON\r\n") << b("XYLOPHON");
    QTest::newRow("ein Buchstabe") << b("Q\r\n") << b("Q");
    QTest::newRow("Umlaut") << b("\xC4RGER\r\n") << b("\xC4RGER");
}

void TstHauptfenster::hervorheben()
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
    VorkommenMarkieren(erwartet, text(gesucht), [&] {
        int klein = 0;
        for (int i = 0; i < FeldZellen; ++i)
            klein += istHervorgehoben(erwartet.zellen[size_t(i)], erwartet.marken[size_t(i)]);
        if (klein != bisher)
            erwarteteMarken << klein;
        bisher = klein;
    });
    QVERIFY(!erwarteteMarken.isEmpty());

    const Gitter vorher = m_w->raetsel().Feld;
    QList<QString> texteVorher;
    for (int i = 0; i < FeldZellen; ++i)
        texteVorher << m_w->Ausgabe->zellText(i / 20, i % 20);
    QSignalSpy gemalt(m_w->Ausgabe, &Zellengitter::gemalt);
    m_w->SuchListe->setCurrentIndex(m_w->SuchListe->model()->index(0, 0));

    QList<int> marken;
    int gemalteZellen = 0;
    for (const QList<QVariant> &aufruf : gemalt) {
        marken << aufruf.at(0).toInt();
        gemalteZellen += aufruf.at(1).toInt();
    }
    QCOMPARE(marken, erwarteteMarken);
    QCOMPARE(gemalteZellen, erwarteteMarken.last());
    QVERIFY(m_w->raetsel().Feld == vorher);
    for (int i = 0; i < FeldZellen; ++i)
        QCOMPARE(m_w->Ausgabe->zellText(i / 20, i % 20), texteVorher[i]);
}

void TstHauptfenster::hervorhebenOhneAuswahl()
{
    ladeDatei("HAUS\r\n");
    m_w->DatListe->setMarkiert(0, true);
    m_w->Verstecken->trigger();
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
    QSignalSpy gemalt(m_w->Ausgabe, &Zellengitter::gemalt);
    m_w->SuchListe->selectionModel()->clearSelection();
    QCOMPARE(gemalt.count(), 0);
}

void TstHauptfenster::hervorhebenZeichnetNurGeaenderteZellen()
{
    versteckenUndZeigen("HAUS\r\nBAUM\r\nTISCH\r\n");
    const Gitter feld = m_w->raetsel().Feld;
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
    QCOMPARE(gemalteZellen, int(erstes.size() + zweites.size() - 2 * beide.size()));
    QVERIFY(!gemalt.isEmpty());
    QCOMPARE(gemalt.last().at(0).toInt(), int(zweites.size()));

    // Painting the whole grid again shows it without a highlight.
    gemalt.clear();
    m_w->Ausgabe->repaint();
    QCOMPARE(gemalt.size(), 1);
    QCOMPARE(gemalt.last().at(0).toInt(), 0);
    QCOMPARE(gemalt.last().at(1).toInt(), FeldZellen);
}

void TstHauptfenster::mausklickHebtEinmalHervor()
{
    versteckenUndZeigen("HAUS\r\nBAUM\r\n");
    Listenfeld *liste = m_w->SuchListe;
    QSignalSpy klicks(liste, &Listenfeld::klick);
    QSignalSpy gemalt(m_w->Ausgabe, &Zellengitter::gemalt);
    auto klicken = [liste](int zeile) {
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualRect(liste->model()->index(zeile, 0)).center());
    };

    klicken(0);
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
    QCOMPARE(gemalt.last().at(0).toInt(), 0);
    klicken(1);
    QCOMPARE(klicks.size(), 3);
    QCOMPARE(gemalt.last().at(0).toInt(), int(markierteZellen(m_w->raetsel().Feld, liste->item(1)).size()));
}

void TstHauptfenster::tastaturWaehltErsteZeile_data()
{
    QTest::addColumn<bool>("suchliste");
    QTest::addColumn<QList<int>>("mitUmschalt");
    // SuchListe takes one term at a time, DatListe extends the selection.
    QTest::newRow("SuchListe") << true << QList<int>{1};
    QTest::newRow("DatListe") << false << QList<int>{0, 1};
}

void TstHauptfenster::tastaturWaehltErsteZeile()
{
    QFETCH(bool, suchliste);
    QFETCH(QList<int>, mitUmschalt);
    versteckenUndZeigen("HAUS\r\nBAUM\r\nTISCH\r\n");
    QVERIFY(m_w->Ausgabe->hasFocus());
    Listenfeld *liste = suchliste ? m_w->SuchListe : m_w->DatListe;
    QSignalSpy klicks(m_w->SuchListe, &Listenfeld::klick);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (!suchliste)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), liste);
    QCOMPARE(markierteZeilen(liste), QList<int>{});

    QTest::keyClick(liste, Qt::Key_Down);
    QCOMPARE(markierteZeilen(liste), QList<int>{0});
    QTest::keyClick(liste, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(markierteZeilen(liste), mitUmschalt);
    QTest::keyClick(liste, Qt::Key_Down);
    QCOMPARE(markierteZeilen(liste), QList<int>{2});
    QTest::keyClick(liste, Qt::Key_Up);
    QCOMPARE(markierteZeilen(liste), QList<int>{1});
    // Each selection in SuchListe highlights its term once.
    QCOMPARE(klicks.size(), suchliste ? 4 : 0);
}

void TstHauptfenster::fokusrahmen_data()
{
    QTest::addColumn<QByteArray>("ersteZeile");
    QTest::addColumn<QRgb>("punkte");
    // Black dots on a white cell, yellow dots on a highlighted one.
    QTest::newRow("weiss") << QByteArray("ABCDEFGHIJKLMNOPQRST") << qRgb(0, 0, 0);
    QTest::newRow("blau") << QByteArray("abcdefghijklmnopqrst") << qRgb(255, 255, 0);
}

void TstHauptfenster::fokusrahmen()
{
    QFETCH(QByteArray, ersteZeile);
    QFETCH(QRgb, punkte);
    // A puzzle whose top row holds the given letters.
    QByteArray datei = ersteZeile + "\r\n";
    for (int r = 1; r < GroessteSeite; ++r)
        datei += QByteArray(GroessteSeite, 'X') + "\r\n";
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
    QTRY_VERIFY(!gemalt.isEmpty());
    QCOMPARE(gemalt.last().at(1).toInt(), 1);
    QCOMPARE(randpunkte(gitter->grab().toImage(), gitter->zellRechteck(7, 0), punkte), 0);
}

void TstHauptfenster::raetselRundreise()
{
    ladeDatei("HAUS\r\nBAUM\r\nTISCH\r\n\xC4RGER\r\n");
    m_w->DatListe->selectAll();
    m_dialoge->antworten = {DialogAlleJa};
    m_w->Verstecken->trigger();
    const Gitter feld = m_w->raetsel().Feld;
    const QList<QByteArray> begriffe = eintraege(m_w->SuchListe);
    QCOMPARE(begriffe.size(), 4);

    const QString pfad = m_dir.filePath(QStringLiteral("raetsel"));
    m_dialoge->dateien << pfad;
    m_w->SpeichernS->trigger();
    QCOMPARE(m_dialoge->dateiDialoge.last().filter, QStringLiteral("Wortfangdateien (*.wfg) |*.wfg"));
    QCOMPARE(m_dialoge->dateiDialoge.last().standardEndung, QStringLiteral("wfg"));
    QVERIFY(m_dialoge->dateiDialoge.last().ueberschreibenFragen);
    QVERIFY(QFile::exists(pfad + QStringLiteral(".wfg")));

    // A fresh window loads the same puzzle.
    SkriptDialoge dialoge;
    TWortfang neu(dialoge);
    dialoge.dateien << pfad + QStringLiteral(".wfg");
    neu.LadenS->trigger();
    QVERIFY(dialoge.meldungen.isEmpty());
    QVERIFY(neu.raetsel().Feld == feld);
    QCOMPARE(eintraege(neu.SuchListe), begriffe);
    QCOMPARE(neu.Ausgabe->zellText(5, 6), QString(feld(5, 6)));
    QCOMPARE(neu.LabelS->text(), QStringLiteral("Suchbegriffe - 4"));
    QCOMPARE(neu.LabelB->text(), QStringLiteral("Begriffe"));
    QCOMPARE(neu.DatListe->count(), 0);
}

void TstHauptfenster::raetselLadenAbgebrochen()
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

void TstHauptfenster::raetselLadenFehler_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("meldung");
    const QByteArray zeile = "ABCDEFGHIJKLMNOPQRST\r\n";
    QTest::newRow("kurze Zeile") << zeile + "ABC\r\n%\r\n"
                                 << QStringLiteral("Fehler bei Bereichsprüfung.\n"
                                                   "kaputt.wfg: Zeile 2 hat 3 statt 20 Buchstaben.");
    QTest::newRow("ohne Trenner") << zeile
                                  << QStringLiteral("Listenindex überschreitet das Maximum (0)\n"
                                                    "kaputt.wfg: Nach Zeile 1 fehlt die Zeile „%“, die das "
                                                    "Gitter von den Suchbegriffen trennt.\n"
                                                    "Begriffslisten lädt „Datei“ > „Begriffe laden“.");
    QTest::newRow("leer") << QByteArray()
                          << QStringLiteral("Listenindex überschreitet das Maximum (0)\n"
                                            "kaputt.wfg: Die Datei ist leer; ein Rätsel beginnt mit 20 Zeilen "
                                            "des Gitters, dann folgt „%“.");
    // Read as 20 × 20, it fails in its first line; the line that breaks the
    // 10 × 10 grid is the one named.
    QTest::newRow("kleines Gitter mit kurzer Zeile")
        << QByteArray("ABCDEFGHIJ\r\n").repeated(2) + "ABCDEFGHI\r\n" + QByteArray("ABCDEFGHIJ\r\n").repeated(7)
               + "%\r\nHAUS\r\n"
        << QStringLiteral("Fehler bei Bereichsprüfung.\nkaputt.wfg: Zeile 3 hat 9 statt 10 Buchstaben.");
    QTest::newRow("21 Zeilen") << zeile.repeated(21) + "%\r\n"
                               << QStringLiteral("Fehler bei Bereichsprüfung.\n"
                                                 "kaputt.wfg: Zeile 21 sollte „%“ sein: Das Gitter hat 20 Zeilen.");
    // A term list opened here: both lines, and where term lists load.
    QTest::newRow("Begriffsliste") << QByteArray("HUND\r\nKATZE\r\nMAUS\r\n")
                                   << QStringLiteral("Fehler bei Bereichsprüfung.\n"
                                                     "kaputt.wfg: Zeile 1 hat 4 statt 20 Buchstaben.\n"
                                                     "Begriffslisten lädt „Datei“ > „Begriffe laden“.");
    QTest::newRow("Begriffsliste mit langer erster Zeile")
        << zeile + "KATZE\r\nMAUS\r\n"
        << QStringLiteral("Fehler bei Bereichsprüfung.\n"
                          "kaputt.wfg: Zeile 2 hat 5 statt 20 Buchstaben.\n"
                          "Begriffslisten lädt „Datei“ > „Begriffe laden“.");
    // Every file without the line "%" gets the hint: lines of one length,
    // a grid cut short, a list in a script the code page lacks.
    QTest::newRow("gleich lange Zeilen") << QByteArray("HUND\r\nMAUS\r\n")
                                         << QStringLiteral("Fehler bei Bereichsprüfung.\n"
                                                           "kaputt.wfg: Zeile 1 hat 4 statt 20 Buchstaben.\n"
                                                           "Begriffslisten lädt „Datei“ > „Begriffe laden“.");
    QTest::newRow("abgeschnittenes Gitter") << zeile.repeated(3) + "ABCDEFG"
                                            << QStringLiteral("Fehler bei Bereichsprüfung.\n"
                                                              "kaputt.wfg: Zeile 4 hat 7 statt 20 Buchstaben.\n"
                                                              "Begriffslisten lädt „Datei“ > „Begriffe laden“.");
    QTest::newRow("griechische Begriffsliste")
        << QStringLiteral("\uFEFFΓΆΤΑ\r\nΣΚΎΛΟΣ\r\nΑΛΕΠΟΎ\r\n").toUtf8()
        << QStringLiteral("Fehler bei Bereichsprüfung.\n"
                          "kaputt.wfg: Zeile 1 hat 4 statt 20 Buchstaben.\n"
                          "Begriffslisten lädt „Datei“ > „Begriffe laden“.");
    // In UTF-8 a grid line holds any letter, but no bytes that are not UTF-8.
    QTest::newRow("ungültiges Byte in UTF-8") << "\xEF\xBB\xBF" + zeile + "ABC\xFF" "EFGHIJKLMNOPQRST\r\n%\r\n"
                                              << QStringLiteral("Fehler bei Bereichsprüfung.\n"
                                                                "kaputt.wfg: Zeile 2 enthält an Stelle 4 Bytes, "
                                                                "die kein gültiges UTF-8 sind.");
}

// A file that fails half-way changes nothing: grid, both lists, the labels
// and what the grid shows stay as they were, and the error box says what
// is wrong in which line.
void TstHauptfenster::raetselLadenFehler()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, meldung);
    ladeDatei("HAUS\r\nBAUM\r\n");
    m_w->DatListe->setMarkiert(0, true);
    m_dialoge->antworten = {DialogAlleJa};
    m_w->Verstecken->trigger();
    m_w->Neu->trigger(); // a grid of dots, as shown
    m_w->DatListe->setMarkiert(1, true);
    m_w->Verstecken->trigger();
    const QString labelS = m_w->LabelS->text();
    const Gitter feld = m_w->raetsel().Feld;
    const Suchwoerter suchListe = m_w->SuchListe->eintraege().eintraege();
    QStringList zellen;
    for (int c = 0; c < GroessteSeite; ++c)
        zellen << m_w->Ausgabe->zellText(c, 0);
    m_dialoge->meldungen.clear();

    const QString pfad = m_dir.filePath(QStringLiteral("kaputt.wfg"));
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    f.close();
    m_dialoge->dateien << pfad;
    m_dialoge->antworten = {DialogNein}; // the puzzle on screen is not saved first
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
    menueTasten(m_w, {Qt::Key_W, Qt::Key_L});

    QCOMPARE(m_dialoge->meldungen.size(), 2);
    QCOMPARE(m_dialoge->meldungen.last().text, meldung);
    QCOMPARE(m_dialoge->meldungen.last().titel, anwendungsTitel());
    QVERIFY(m_w->raetsel().Feld == feld);
    QCOMPARE(m_w->SuchListe->eintraege().eintraege(), suchListe);
    QStringList zellenNachher;
    for (int c = 0; c < GroessteSeite; ++c)
        zellenNachher << m_w->Ausgabe->zellText(c, 0);
    QCOMPARE(zellenNachher, zellen);
    QCOMPARE(m_w->LabelS->text(), labelS);
    QCOMPARE(m_w->LabelB->text(), QStringLiteral("Begriffe - 2"));
    QCOMPARE(m_w->DatListe->count(), 2);
}

// The teacher's puzzle survives a file that fails: made and saved, then a
// file of nine lines fails to load, then "&Speichern" with the name the
// dialog proposes writes the same puzzle again, byte for byte.
void TstHauptfenster::fehlgeschlagenesLadenSpeichertGutesRaetsel()
{
    ladeDatei("HAUS\r\nBAUM\r\nMAUS\r\n");
    m_w->DatListe->selectAll();
    m_dialoge->antworten = {DialogAlleJa};
    m_w->Verstecken->trigger();
    const QString gut = m_dir.filePath(QStringLiteral("gut.wfg"));
    m_dialoge->dateien << gut;
    m_w->SpeichernS->trigger();
    const QByteArray gespeichert = DateiInhalt(gut);
    QCOMPARE(gespeichert.count("\r\n"), 20 + 1 + 3);

    const QString kaputt = m_dir.filePath(QStringLiteral("kaputt.wfg"));
    QFile f(kaputt);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("XXXXXXXXXXXXXXXXXXXX\r\n").repeated(8) + "XXXXX\r\n");
    f.close();
    m_dialoge->meldungen.clear();
    m_dialoge->dateien << kaputt;
    m_w->LadenS->trigger();
    QCOMPARE(m_dialoge->meldungen.size(), 1);
    QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Fehler bei Bereichsprüfung.\n"
                                                      "kaputt.wfg: Zeile 9 hat 5 statt 20 Buchstaben.\n"
                                                      "Begriffslisten lädt „Datei“ > „Begriffe laden“."));

    m_dialoge->dateien << m_w->DateiSpeichern.dateiName;
    m_w->SpeichernS->trigger();
    QCOMPARE(m_dialoge->dateiDialoge.last().dateiName, gut);
    QCOMPARE(DateiInhalt(gut), gespeichert);
}

// "Abbrechen" in the progress dialog of a long load, while the file is read
// (five reports for its 4 MiB) or while its terms are sorted: the command
// ends without a message, and the puzzle, both lists with their marks, the
// labels and the grid on screen are as before. Loaded to its end, the same
// file reports its progress more often than the cancelled load did.
void TstHauptfenster::ladenAbbrechen_data()
{
    QTest::addColumn<bool>("raetsel");
    QTest::addColumn<int>("abbrechenBei");
    QTest::newRow("Begriffe, sofort") << false << 1;
    QTest::newRow("Begriffe, mittendrin") << false << 3;
    QTest::newRow("Begriffe, beim Sortieren") << false << 10;
    QTest::newRow("Rätsel, sofort") << true << 1;
    QTest::newRow("Rätsel, mittendrin") << true << 3;
    QTest::newRow("Rätsel, beim Sortieren") << true << 10;
}

void TstHauptfenster::ladenAbbrechen()
{
    QFETCH(bool, raetsel);
    QFETCH(int, abbrechenBei);
    ladeDatei("HAUS\r\nBAUM\r\nMAUS\r\n");
    m_w->DatListe->selectAll();
    m_dialoge->antworten = {DialogAlleJa};
    m_w->Verstecken->trigger();
    m_w->DatListe->setMarkiert(1, false);
    const Gitter feld = m_w->raetsel().Feld;
    const Suchwoerter suchListe = m_w->SuchListe->eintraege().eintraege();
    const QString labelB = m_w->LabelB->text();
    const QString labelS = m_w->LabelS->text();
    const QString zelle = m_w->Ausgabe->zellText(3, 3);
    QList<int> marken;
    for (int i = 0; i < m_w->DatListe->count(); ++i)
        if (m_w->DatListe->markiert(i))
            marken << i;
    m_dialoge->meldungen.clear();

    // 4 MiB of terms: four blocks and the end.
    const QString name = raetsel ? QStringLiteral("gross.wfg") : QStringLiteral("gross.txt");
    const QString pfad = m_dir.filePath(name);
    QByteArray inhalt = raetsel ? QByteArray("QWERTZUIOPASDFGHJKLY\r\n").repeated(20) + "%\r\n" : QByteArray();
    inhalt += QByteArray("BEGRIFF\r\n").repeated(4 * (1 << 20) / 9);
    dateiSchreiben(pfad, inhalt);
    m_dialoge->fortschrittsMeldungen = 0;
    m_dialoge->fortschrittsTexte.clear();
    m_dialoge->abbrechenBeiMeldung = abbrechenBei;
    m_dialoge->dateien << pfad;
    m_dialoge->antworten = {DialogNein}; // the puzzle on screen is not saved first
    (raetsel ? m_w->LadenS : m_w->Oeffnen)->trigger();

    QCOMPARE(m_dialoge->fortschrittsMeldungen, abbrechenBei);
    QCOMPARE(m_dialoge->fortschrittsTexte, QStringList{QStringLiteral("„%1“ wird geladen …").arg(name)});
    // Only the question before the load; the cancelled load says nothing.
    QCOMPARE(m_dialoge->meldungen.size(), 1);
    QCOMPARE(m_dialoge->meldungen.first().text,
             QStringLiteral("Das Rätsel ist noch nicht gespeichert. Vorher speichern?"));
    QVERIFY(m_w->raetsel().Feld == feld);
    QCOMPARE(m_w->SuchListe->eintraege().eintraege(), suchListe);
    QCOMPARE(m_w->DatListe->count(), 3);
    QList<int> markenNachher;
    for (int i = 0; i < m_w->DatListe->count(); ++i)
        if (m_w->DatListe->markiert(i))
            markenNachher << i;
    QCOMPARE(markenNachher, marken);
    QCOMPARE(m_w->LabelB->text(), labelB);
    QCOMPARE(m_w->LabelS->text(), labelS);
    QCOMPARE(m_w->Ausgabe->zellText(3, 3), zelle);

    m_dialoge->abbrechenBeiMeldung = 0;
    m_dialoge->fortschrittsMeldungen = 0;
    m_dialoge->dateien << pfad;
    m_dialoge->meldungen.clear();
    m_dialoge->antworten = {DialogNein};
    (raetsel ? m_w->LadenS : m_w->Oeffnen)->trigger();
    QVERIFY(m_dialoge->fortschrittsMeldungen > abbrechenBei);
    QCOMPARE(m_dialoge->meldungen.size(), 1); // the question, no error
    if (raetsel)
        QCOMPARE(m_w->SuchListe->count(), int(4 * (1 << 20) / 9));
    else
        QCOMPARE(m_w->DatListe->count(), int(4 * (1 << 20) / 9));
}

void TstHauptfenster::raetselNachStartSpeichern()
{
    const QString pfad = m_dir.filePath(QStringLiteral("leer.wfg"));
    m_dialoge->dateien << pfad;
    m_w->SpeichernS->trigger();
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray erwartet;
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

// A puzzle file in UTF-8, under a name with umlauts: the grid line is
// measured in characters, the cells get the Windows-1252 letters, and a term
// that Windows-1252 cannot hold is left out and named.
// A puzzle file in UTF-8 or UTF-16 loads as its Windows-1252 twin.
void TstHauptfenster::raetselUtf8_data()
{
    QTest::addColumn<QString>("kodierung");
    QTest::newRow("UTF-8") << "utf8";
    QTest::newRow("UTF-16 LE") << "utf16le";
    QTest::newRow("UTF-16 BE") << "utf16be";
}

void TstHauptfenster::raetselUtf8()
{
    QFETCH(QString, kodierung);
    const QString pfad = m_dir.filePath(QStringLiteral("Rätsel für Ümit.wfg"));
    QByteArray text;
    text += "\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F" "ABCDEFGHIJKLMNOP\r\n"; // 20 characters, 24 bytes
    for (int i = 1; i < GroessteSeite; ++i)
        text += "....................\r\n";
    text += "%\r\n\xC3\x84PFEL\r\nWis\xC5\x82" "a\r\nHAUS\r\n";
    if (kodierung != QLatin1String("utf8"))
        text = utf16(QString::fromUtf8(text), kodierung == QLatin1String("utf16le"));
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();
    m_dialoge->dateien << pfad;
    m_w->LadenS->trigger();

    QCOMPARE(m_w->raetsel().Feld(0, 0), '\xC4');
    QCOMPARE(m_w->raetsel().Feld(3, 0), '\xDF');
    QCOMPARE(m_w->raetsel().Feld(19, 0), 'P');
    QCOMPARE(m_w->Ausgabe->zellText(1, 0), QStringLiteral("Ö"));
    // A term in letters beyond Windows-1252 is a term like any other.
    QCOMPARE(m_w->SuchListe->eintraege().eintraege(),
             (QStringList{QStringLiteral("ÄPFEL"), QStringLiteral("HAUS"), QStringLiteral("Wisła")}));
    QCOMPARE(m_w->LabelS->text(), QStringLiteral("Suchbegriffe - 3"));
    QVERIFY(m_dialoge->meldungen.isEmpty());
}

// "Tiere" typed in the open dialog of "Begriffe laden": the file "Tiere"
// opens as typed when there is no "Tiere.txt"; where that exists, or neither,
// the name gets ".txt" as always.
void TstHauptfenster::getippterNameOhneEndung_data()
{
    QTest::addColumn<bool>("ohneEndung");
    QTest::addColumn<bool>("mitEndung");
    QTest::addColumn<QString>("geoeffnet");
    QTest::newRow("nur Tiere") << true << false << "Tiere";
    QTest::newRow("Tiere und Tiere.txt") << true << true << "Tiere.txt";
    QTest::newRow("nur Tiere.txt") << false << true << "Tiere.txt";
    QTest::newRow("keine") << false << false << "Tiere.txt";
}

void TstHauptfenster::getippterNameOhneEndung()
{
    QFETCH(bool, ohneEndung);
    QFETCH(bool, mitEndung);
    QFETCH(QString, geoeffnet);
    // A folder of its own for each row: nothing another test left there
    // (Windows would take "tiere.txt" for "Tiere.txt") nor the row before.
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    if (ohneEndung)
        QVERIFY(BoeseDateien::schreiben(ordner.filePath(QStringLiteral("Tiere")), "HUND\r\nKATZE\r\n"));
    if (mitEndung)
        QVERIFY(BoeseDateien::schreiben(ordner.filePath(QStringLiteral("Tiere.txt")), "MAUS\r\n"));
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
    m_dialoge->dateien << ordner.filePath(QStringLiteral("Tiere"));
    menueTasten(m_w, {Qt::Key_D, Qt::Key_L});

    const QString pfad = ordner.filePath(geoeffnet);
    if (!QFileInfo::exists(pfad)) {
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QVERIFY2(m_dialoge->letzterText().startsWith(
                     QStringLiteral("Datei %1 kann nicht geöffnet werden. ").arg(pfad)),
                 qPrintable(m_dialoge->letzterText()));
        return;
    }
    QCOMPARE(m_dialoge->meldungen.size(), 0);
    QVERIFY(eintraege(m_w->DatListe) == TextZeilen(DateiInhalt(pfad)));
}

// Lines of ASCII over more than a block of 1 MiB.
static QByteArray asciiUeberEinenBlock()
{
    return QByteArray("APFEL\r\nBIRNE\r\n").repeated(80000);
}

// A UTF-8 list whose first letter beyond ASCII comes in its last line, with
// no line end after it, or after the first block: "Begriffe laden" by its
// keys shows "ÄPFEL", not "Ã„PFEL".
void TstHauptfenster::utf8ErstSpaet_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::newRow("letzte Zeile ohne Zeilenende") << QByteArray("APFEL\r\nBIRNE\r\n\xC3\x84PFEL");
    QTest::newRow("zweiter Block") << asciiUeberEinenBlock() + "\xC3\x84PFEL\r\nZ\r\n";
}

void TstHauptfenster::utf8ErstSpaet()
{
    QFETCH(QByteArray, inhalt);
    const QString pfad = m_dir.filePath(QStringLiteral("obst.txt"));
    QVERIFY(BoeseDateien::schreiben(pfad, inhalt));
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
    m_dialoge->dateien << pfad;
    menueTasten(m_w, {Qt::Key_D, Qt::Key_L});

    const QList<QByteArray> liste = eintraege(m_w->DatListe);
    QCOMPARE(m_dialoge->meldungen.size(), 0);
    QCOMPARE(liste.size(), TextZeilen(inhalt).size());
    QVERIFY(liste.contains("\xC4PFEL"));
    QVERIFY(!liste.contains("\xC3\x84PFEL"));
    const int zeile = int(liste.indexOf("\xC4PFEL"));
    QCOMPARE(m_w->DatListe->model()->index(zeile, 0).data().toString(), QStringLiteral("ÄPFEL"));
}

// "&Laden" and "&Speichern" in "&Wortfang", by their keys: a puzzle file the
// program wrote keeps its bytes, also with umlauts after the first block;
// one written as UTF-8 is read as such and saved in the program's own form.
void TstHauptfenster::raetselBytesBleiben_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QList<QByteArray>>("begriffe"); // as the list holds them

    const QByteArray gitter = QByteArray("ABCDEFGHIJKLMNOPQRST\r\n").repeated(GroessteSeite) + "%\r\n";
    QList<QByteArray> viele;
    for (int i = 0; i < 100000; ++i)
        viele << "BEGRIFF" + QByteArray::number(i);
    QList<QByteArray> mitUmlauten = viele;
    mitUmlauten << "Z\xC4HNE" << "Z\xDC" "NDER"; // sorted after the others
    SortierteListe sortiert;
    sortiert.setzen(texte(mitUmlauten));
    const QList<QByteArray> geordnet = bytes(sortiert.eintraege());
    QVERIFY(TextAusZeilen(geordnet).indexOf('\xC4') > (1 << 20));
    QTest::newRow("Windows-1252 nach dem ersten Block") << gitter + TextAusZeilen(geordnet) << geordnet;
    QTest::newRow("UTF-8 in der letzten Zeile ohne Zeilenende")
        << gitter + "APFEL\r\nBIRNE\r\n\xC3\x84PFEL" << QList<QByteArray>{"APFEL", "\xC4PFEL", "BIRNE"};
    QTest::newRow("UTF-8 nach dem ersten Block")
        << gitter + TextAusZeilen(viele) + "\xC3\x84PFEL\r\n" << [&] {
               SortierteListe l;
               l.setzen(texte(viele + QList<QByteArray>{"\xC4PFEL"}));
               return bytes(l.eintraege());
           }();
}

void TstHauptfenster::raetselBytesBleiben()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QList<QByteArray>, begriffe);
    const QString pfad = m_dir.filePath(QStringLiteral("alt.wfg"));
    const QString neu = m_dir.filePath(QStringLiteral("neu.wfg"));
    QVERIFY(BoeseDateien::schreiben(pfad, inhalt));
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w));

    m_dialoge->dateien << pfad << neu;
    menueTasten(m_w, {Qt::Key_W, Qt::Key_L});
    QCOMPARE(m_dialoge->meldungen.size(), 0);
    QVERIFY(eintraege(m_w->SuchListe) == begriffe);
    menueTasten(m_w, {Qt::Key_W, Qt::Key_S});

    const QByteArray gitter = QByteArray("ABCDEFGHIJKLMNOPQRST\r\n").repeated(GroessteSeite) + "%\r\n";
    const QByteArray erwartet = gitter + TextAusZeilen(begriffe);
    QVERIFY(DateiInhalt(neu) == erwartet);
    if (inhalt.endsWith("\r\n") && !inhalt.contains("\xC3\x84"))
        QVERIFY(DateiInhalt(neu) == inhalt);
}

// The 32 bytes a fuzzer found, behind the UTF-8 mark: loaded by "&Laden",
// saved by "&Speichern" and loaded again by their keys, the puzzle loads
// the second time too, as the same grid and terms.
void TstHauptfenster::gespeichertLaedtWieder()
{
    const QString pfad = m_dir.filePath(QStringLiteral("a.wfg"));
    const QString neu = m_dir.filePath(QStringLiteral("b.wfg"));
    QVERIFY(BoeseDateien::schreiben(
        pfad, "\xEF\xBB\xBF" + QByteArray::fromBase64("QTw0Njg6PDJAQkRgRk5HVVlFzILCvyUNCiUN//9HVTY=")));
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w));

    m_dialoge->dateien << pfad << neu << neu;
    menueTasten(m_w, {Qt::Key_W, Qt::Key_L});
    QCOMPARE(m_dialoge->meldungen.size(), 1);
    QVERIFY2(m_dialoge->letzterText().startsWith(QStringLiteral("1 Begriff wurde ausgelassen:\nZeile 3: „")),
             qPrintable(m_dialoge->letzterText()));
    QVERIFY2(m_dialoge->letzterText().endsWith(
                 QStringLiteral("“ enthält Bytes, die kein gültiges UTF-8 sind.\nAlle anderen Begriffe wurden geladen.")),
             qPrintable(m_dialoge->letzterText()));
    QString reihe;
    for (int spalte = 0; spalte < GroessteSeite; ++spalte)
        reihe += m_w->Ausgabe->zellText(spalte, 0);
    QCOMPARE(reihe, QStringLiteral("A<468:<2@BD`FNGUYÊ¿%"));
    // Rows the file does not reach kept the grid's cells, code 0 before any
    // clearing, which a file holds as empty cells.
    Gitter geladen = m_w->raetsel().Feld;
    for (Zeichen &zelle : geladen.zellen)
        if (zelle.isNull())
            zelle = LeereZelle;
    const QList<QByteArray> begriffe = eintraege(m_w->SuchListe);

    menueTasten(m_w, {Qt::Key_W, Qt::Key_S});
    QCOMPARE(m_dialoge->meldungen.size(), 1);
    QVERIFY(DateiInhalt(neu).startsWith("\xEF\xBB\xBF"));
    menueTasten(m_w, {Qt::Key_W, Qt::Key_L});
    QCOMPARE(m_dialoge->meldungen.size(), 1);
    QVERIFY(m_w->raetsel().Feld == geladen);
    QVERIFY(eintraege(m_w->SuchListe) == begriffe);
}

void TstHauptfenster::leereBegriffsliste_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::newRow("null Bytes") << QByteArray();
    QTest::newRow("nur die Marke") << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("eine 0 vorn") << QByteArray("\0HUND\r\n", 7);
}

// A term list without a single line, by "Begriffe laden"'s keys: the error
// box says so, and the list, its marks, the hidden terms, the grid and the
// labels stay as they were.
void TstHauptfenster::leereBegriffsliste()
{
    QFETCH(QByteArray, inhalt);
    ladeDatei("EINS\r\nZWEI\r\n");
    m_w->DatListe->setMarkiert(1, true);
    m_w->Verstecken->trigger();
    m_w->DatListe->setMarkiert(0, true);
    const Gitter vorher = m_w->raetsel().Feld;
    const QString labelS = m_w->LabelS->text();
    m_dialoge->meldungen.clear();
    const QString pfad = m_dir.filePath(QStringLiteral("leer.txt"));
    QVERIFY(BoeseDateien::schreiben(pfad, inhalt));
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w));

    // The hidden puzzle is not saved: "Nein" to saving it first.
    m_dialoge->antworten = {DialogNein};
    m_dialoge->dateien << pfad;
    menueTasten(m_w, {Qt::Key_D, Qt::Key_L});

    QCOMPARE(m_dialoge->meldungen.size(), 2);
    QCOMPARE(m_dialoge->meldungen.first().typ, Meldungstyp::Warnung);
    QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Die Datei enthält keine Begriffe."));
    QCOMPARE(m_dialoge->meldungen.last().titel, anwendungsTitel());
    QCOMPARE(eintraege(m_w->DatListe), (QList<QByteArray>{"EINS", "ZWEI"}));
    QCOMPARE(markierteZeilen(m_w->DatListe), (QList<int>{0, 1}));
    QCOMPARE(m_w->SuchListe->count(), 1);
    QCOMPARE(m_w->LabelB->text(), QStringLiteral("Begriffe - 2"));
    QCOMPARE(m_w->LabelS->text(), labelS);
    QVERIFY(m_w->raetsel().Feld == vorher);
}

// Terms with controls of the direction of writing and with control
// characters, loaded and hidden by their keys: the list "Begriffe" shows
// them without those, as the grid and "Suchbegriffe" hold them.
void TstHauptfenster::steuerzeichenNichtGezeigt()
{
    const QString pfad = m_dir.filePath(QStringLiteral("steuer.txt"));
    QVERIFY(BoeseDateien::schreiben(pfad, "\xEF\xBB\xBF\xE2\x80\xAE" "KATZE\xE2\x80\xAC\r\nZE\x1b[31mROT\r\n"));
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
    m_dialoge->dateien << pfad;
    menueTasten(m_w, {Qt::Key_D, Qt::Key_L});
    QCOMPARE(m_dialoge->meldungen.size(), 0);
    QStringList gezeigt;
    for (int i = 0; i < m_w->DatListe->count(); ++i)
        gezeigt << m_w->DatListe->model()->index(i, 0).data().toString();
    QCOMPARE(gezeigt, (QStringList{"KATZE", "ZE[31mROT"}));

    m_w->DatListe->setFocus();
    QTest::keyClick(m_w->DatListe, Qt::Key_A, Qt::ControlModifier);
    m_dialoge->antworten = {DialogAlleJa};
    QTest::keyClick(m_w, Qt::Key_V, Qt::AltModifier);
    QStringList versteckt;
    for (int i = 0; i < m_w->SuchListe->count(); ++i)
        versteckt << m_w->SuchListe->model()->index(i, 0).data().toString();
    QCOMPARE(versteckt, (QStringList{"KATZE", "ZE31MROT"}));
}

void TstHauptfenster::druckenNichts_data()
{
    QTest::addColumn<QString>("eintrag");
    QTest::newRow("Wortfang > Drucken") << "DruckenS";
    QTest::newRow("Begriffe drucken") << "Drucken";
    QTest::newRow("Lösung drucken") << "LoesungDrucken";
    QTest::newRow("Arbeitsblatt") << "Arbeitsblatt";
}

void TstHauptfenster::druckenNichts()
{
    QFETCH(QString, eintrag);
    if (eintrag != "Drucken") {
        ladeDatei("HAUS\r\n"); // a finished grid, but nothing hidden
        m_w->Verstecken->trigger();
        m_dialoge->meldungen.clear();
    }
    menueEintrag(eintrag)->trigger();
    QCOMPARE(m_dialoge->meldungen.size(), 1);
    QCOMPARE(m_dialoge->meldungen.first().text, QStringLiteral("Es gibt NICHTS zu drucken!!"));
    QCOMPARE(m_dialoge->meldungen.first().titel, QStringLiteral("Fehler"));
    QCOMPARE(m_dialoge->meldungen.first().knoepfe, Knoepfe(Knopf::Ok));
    QCOMPARE(m_dialoge->druckDialoge, 0);
    QCOMPARE(m_dialoge->modal, 0); // no worksheet dialog
    QVERIFY(m_dialoge->dateiDialoge.size() <= 1); // only the term list's
}

void TstHauptfenster::drucken_data()
{
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<bool>("bestaetigt");
    QTest::newRow("Raetsel") << "DruckenS" << true;
    QTest::newRow("Raetsel abgebrochen") << "DruckenS" << false;
    QTest::newRow("Begriffe") << "Drucken" << true;
    QTest::newRow("Loesung") << "LoesungDrucken" << true;
    QTest::newRow("Loesung abgebrochen") << "LoesungDrucken" << false;
}

void TstHauptfenster::drucken()
{
    QFETCH(QString, eintrag);
    QFETCH(bool, bestaetigt);
    ladeDatei("HAUS\r\nBAUM\r\n");
    m_w->DatListe->selectAll();
    m_dialoge->antworten = {DialogAlleJa};
    m_w->Verstecken->trigger();
    m_dialoge->meldungen.clear();

    const QString pdf = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".pdf"));
    m_dialoge->druckDatei = pdf;
    m_dialoge->druckAntworten = {bestaetigt};
    menueEintrag(eintrag)->trigger();
    QCOMPARE(m_dialoge->druckDialoge, 1);
    QVERIFY(m_dialoge->meldungen.isEmpty());
    QCOMPARE(QFile::exists(pdf), bestaetigt);
    if (bestaetigt) {
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("%PDF"));
        // The key page, and only it, begins with "Lösung".
        QCOMPARE(pdfText(pdf).startsWith(QStringLiteral("Lösung - Gitterfinder")), eintrag == "LoesungDrucken");
    }
}

void TstHauptfenster::neuesAnzeigenNimmtHervorhebung()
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
    QTRY_VERIFY(!gemalt.isEmpty());
    QCOMPARE(gemalt.last().first().toInt(), 0);
    QVERIFY(m_dialoge->meldungen.isEmpty());
}

void TstHauptfenster::fensterOeffnen()
{
    QDialog editor, info, regeln;
    m_w->fensterSetzen(&editor, &info, &regeln);
    QList<QDialog *> gezeigt;
    m_dialoge->beiModal = [&](QDialog &d) { gezeigt << &d; };
    m_w->Editor->trigger();
    m_w->Info->trigger();
    m_w->Anleitung->trigger();
    QCOMPARE(gezeigt, (QList<QDialog *>{&editor, &info, &regeln}));
}

void TstHauptfenster::beenden()
{
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
    m_w->Beenden1->trigger();
    QVERIFY(!m_w->isVisible());
    QVERIFY(m_dialoge->meldungen.isEmpty());
}

// A hidden term of one letter: no filler letter may be that letter, so it
// stands exactly once.
void TstHauptfenster::versteckenOhneZweitesVorkommen()
{
    ladeDatei("E\r\nQ\r\n");
    m_w->DatListe->selectAll();
    m_dialoge->antworten = {DialogAlleJa};
    m_w->Verstecken->trigger();
    QCOMPARE(eintraege(m_w->SuchListe), (QList<QByteArray>{"E", "Q"}));
    int e = 0, q = 0;
    for (const Zeichen zelle : m_w->raetsel().Feld.zellen) {
        e += zelle == u'E';
        q += zelle == u'Q';
    }
    QCOMPARE(e, 1);
    QCOMPARE(q, 1);
}

// The key of a puzzle loaded from a file, shown through the menu by the
// keyboard: while the grid is painted every key cell holds its lower-case
// letter and no other cell does; afterwards the puzzle is as it was. The
// grid below is the file's, in lower case where the key lies: ANNA with
// ANN in it, HUT twice, BAUM backwards on a diagonal; FEHLT is not there.
void TstHauptfenster::loesungZeigen()
{
    const QList<QByteArray> schluessel{
        "annaXXXXXXXXXXXXXXXX", "XXXXXXXXXXXXXXXXXXXX", "XXhutXXXXXXXXXXXXXXX", "XXXXXXXXXXXXXXXXXXXX",
        "XXXXXXXXXXXXXXXXXXXX", "XXXXXXXXXXtXXXXXXXXX", "XXXXXXXXXXuXXXXXXXXX", "XXXXXXXXXXhXXXXXXXXX",
        "XXXXXXXXXXXXXXXXXXXX", "XXXXXXXXXXXXXXXXXXXX", "XXXXXXXXXXXXXXXmXXXX", "XXXXXXXXXXXXXXXXuXXX",
        "XXXXXXXXXXXXXXXXXaXX", "XXXXXXXXXXXXXXXXXXbX", "XXXXXXXXXXXXXXXXXXXX", "XXXXXXXXXXXXXXXXXXXX",
        "XXXXXXXXXXXXXXXXXXXX", "XXXXXXXXXXXXXXXXXXXX", "XXXXXXXXXXXXXXXXXXXX", "XXXXXXXXXXXXXXXXXXXX"};
    QList<QByteArray> reihen;
    for (const QByteArray &r : schluessel)
        reihen << r.toUpper();
    const QString pfad = m_dir.filePath(QStringLiteral("schluessel.wfg"));
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(raetselDatei(reihen, {"HUT", "ANNA", "FEHLT", "BAUM", "ANN"}));
    f.close();
    m_dialoge->dateien << pfad;
    m_w->LadenS->trigger();
    QVERIFY(m_dialoge->meldungen.isEmpty());
    const Gitter vorher = m_w->raetsel().Feld;
    QCOMPARE(vorher, gitterAusZeilen(reihen));

    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
    QList<Gitter> bilder;
    QList<int> hervorgehoben;
    connect(m_w->Ausgabe, &Zellengitter::gemalt, this, [&](int n) {
        bilder << m_w->raetsel().Feld;
        hervorgehoben << n;
    });
    QTest::keyClick(m_w, Qt::Key_W, Qt::AltModifier);
    QTRY_VERIFY(m_w->Wortfang->isVisible());
    QTest::keyClick(m_w->Wortfang, Qt::Key_Z);
    QTRY_VERIFY(!hervorgehoben.isEmpty());

    QCOMPARE(hervorgehoben.first(), 14);
    QCOMPARE(gitterText(bilder.first()), gitterText(gitterAusZeilen(schluessel)));
    QVERIFY(m_dialoge->meldungen.isEmpty());
    QCOMPARE(m_w->raetsel().Feld, vorher);
    QCOMPARE(m_w->Ausgabe->zellText(0, 0), QStringLiteral("A"));
    // The next paint shows the puzzle again, as after any highlight.
    m_w->Ausgabe->repaint();
    QCOMPARE(hervorgehoben.last(), 0);
}

void TstHauptfenster::loesungZeigenOhneBegriffe()
{
    ladeDatei("HAUS\r\n");
    m_w->Verstecken->trigger(); // a grid, but nothing hidden
    m_dialoge->meldungen.clear();
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
    QSignalSpy gemalt(m_w->Ausgabe, &Zellengitter::gemalt);
    m_w->LoesungZeigen->trigger();
    QCOMPARE(m_dialoge->meldungen.size(), 1);
    const Gezeigt &box = m_dialoge->meldungen.first();
    QCOMPARE(box.typ, Meldungstyp::Warnung);
    QCOMPARE(box.text, QStringLiteral("Es gibt keine Lösung zu zeigen!"));
    QCOMPARE(box.titel, anwendungsTitel());
    QCOMPARE(box.knoepfe, Knoepfe(Knopf::Ok));
    QCOMPARE(gemalt.count(), 0);
}

// The dialog, worked by the keyboard: the preview follows every field at
// once, the PDF holds what the preview shows, and "&Drucken …" prints it.
void TstHauptfenster::arbeitsblattDialog()
{
    allesVerstecken("HAUS\r\nBAUM\r\nOTTO\r\n");
    const QString pdf = m_dir.filePath(QStringLiteral("blatt.pdf"));
    const QString gedruckt = m_dir.filePath(QStringLiteral("gedruckt.pdf"));
    int seitenVorschau = -1;
    arbeitsblattOeffnen([&](TArbeitsblatt &blatt) {
        QCOMPARE(blatt.windowTitle(), QStringLiteral("Arbeitsblatt"));
        // It can be resized, and opens within 90 % of the screen's free area.
        QVERIFY(blatt.minimumSize() != blatt.maximumSize());
        QVERIFY(blatt.windowFlags() & Qt::WindowMaximizeButtonHint);
        const QSize frei = blatt.screen()->availableGeometry().size();
        QVERIFY(blatt.width() <= 0.9 * frei.width() && blatt.height() <= 0.9 * frei.height());
        QCOMPARE(blatt.Ueberschrift->text(), QStringLiteral("begriffe"));
        QVERIFY(blatt.NameUndDatum->isChecked());
        QVERIFY(blatt.LoesungAnhaengen->isChecked());
        QCOMPARE(blatt.DruckenKnopf->text(), QStringLiteral("&Drucken \u2026"));
        QCOMPARE(blatt.PdfKnopf->text(), QStringLiteral("Als &PDF speichern \u2026"));
        QCOMPARE(blatt.Schliessen->text(), QStringLiteral("S&chließen"));
        QCOMPARE(blatt.Vorschau->pageCount(), 2);
        QVERIFY(blatt.Ueberschrift->hasFocus());

        // An access key clicks its button after a short animation.
        QTest::keyClick(&blatt, Qt::Key_L, Qt::AltModifier);
        QTRY_VERIFY(!blatt.LoesungAnhaengen->isChecked());
        QCOMPARE(blatt.Vorschau->pageCount(), 1);
        QTest::keyClick(&blatt, Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(!blatt.NameUndDatum->isChecked());
        QTest::keyClick(&blatt, Qt::Key_S, Qt::AltModifier);
        QVERIFY(blatt.Ueberschrift->hasFocus());
        blatt.Ueberschrift->selectAll();
        QTest::keyClicks(blatt.Ueberschrift, QStringLiteral("Klasse 2b"));
        QCOMPARE(blatt.Ueberschrift->text(), QStringLiteral("Klasse 2b"));
        QCOMPARE(blatt.wahl().ueberschrift, QStringLiteral("Klasse 2b"));

        m_dialoge->dateien << pdf;
        QTest::keyClick(&blatt, Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(QFile::exists(pdf));
        QCOMPARE(m_dialoge->dateiDialoge.last().filter, QStringLiteral("PDF-Dateien (*.pdf)|*.pdf"));
        QCOMPARE(m_dialoge->dateiDialoge.last().standardEndung, QStringLiteral("pdf"));

        m_dialoge->druckDatei = gedruckt;
        m_dialoge->druckAntworten = {true};
        QTest::keyClick(&blatt, Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(m_dialoge->druckDialoge, 1);
        seitenVorschau = blatt.Vorschau->pageCount();

        QTest::keyClick(&blatt, Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(!blatt.isVisible());
    });
    QVERIFY(m_dialoge->meldungen.isEmpty());
    QCOMPARE(seitenVorschau, 1);
    for (const QString &datei : {pdf, gedruckt}) {
        QCOMPARE(pdfSeitenzahl(datei), 1);
        const QString text = pdfText(datei);
        QVERIFY2(text.startsWith(QStringLiteral("Klasse 2b")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Name:")));
        QVERIFY(text.contains(QStringLiteral("OTTO")));
    }
}

// The heading is proposed from the file last loaded or saved and kept for
// the run once the teacher changed it; loading another file proposes anew.
void TstHauptfenster::arbeitsblattUeberschrift()
{
    arbeitsblattOeffnen([](TArbeitsblatt &) {});
    QCOMPARE(m_dialoge->modal, 0); // nothing hidden yet

    allesVerstecken("HAUS\r\n");
    auto ueberschrift = [this] {
        QString text;
        arbeitsblattOeffnen([&](TArbeitsblatt &blatt) { text = blatt.Ueberschrift->text(); });
        return text;
    };
    QCOMPARE(ueberschrift(), QStringLiteral("begriffe"));

    // Saved under another name before the heading was changed: it follows.
    m_dialoge->dateien << m_dir.filePath(QStringLiteral("Obst und Gemüse.wfg"));
    m_w->SpeichernS->trigger();
    QCOMPARE(ueberschrift(), QStringLiteral("Obst und Gemüse"));

    arbeitsblattOeffnen([](TArbeitsblatt &blatt) {
        blatt.Ueberschrift->setFocus();
        QTest::keyClicks(blatt.Ueberschrift, QStringLiteral(" Klasse 2b"));
    });
    QCOMPARE(ueberschrift(), QStringLiteral("Obst und Gemüse Klasse 2b"));
    m_dialoge->dateien << m_dir.filePath(QStringLiteral("Kopie.wfg"));
    m_w->SpeichernS->trigger();
    QCOMPARE(ueberschrift(), QStringLiteral("Obst und Gemüse Klasse 2b"));

    // Another puzzle loaded: its own name.
    m_dialoge->dateien << m_dir.filePath(QStringLiteral("Kopie.wfg"));
    m_w->LadenS->trigger();
    QCOMPARE(ueberschrift(), QStringLiteral("Kopie"));
    QVERIFY(m_dialoge->meldungen.isEmpty());
}

// The PDF's name is proposed from the file last loaded or saved, its
// extension replaced by pdf; a name typed without one gets it. The PDF
// holds the worksheet and its key.
void TstHauptfenster::pdfVorschlag()
{
    allesVerstecken("HAUS\r\nBAUM\r\n");
    const QDir ordner(m_dir.path());
    auto pdfSpeichern = [this] {
        arbeitsblattOeffnen([](TArbeitsblatt &blatt) { QTest::mouseClick(blatt.PdfKnopf, Qt::LeftButton); });
    };

    pdfSpeichern(); // cancelled
    const Dateiwahl &wahl = m_dialoge->dateiDialoge.last();
    QCOMPARE(wahl.filter, QStringLiteral("PDF-Dateien (*.pdf)|*.pdf"));
    QCOMPARE(wahl.standardEndung, QStringLiteral("pdf"));
    QCOMPARE(wahl.dateiName, ordner.filePath(QStringLiteral("begriffe.pdf")));
    QVERIFY(wahl.ueberschreibenFragen);

    m_dialoge->dateien << ordner.filePath(QStringLiteral("Rätsel.wfg"));
    m_w->SpeichernS->trigger();
    pdfSpeichern();
    QCOMPARE(m_dialoge->dateiDialoge.last().dateiName, ordner.filePath(QStringLiteral("Rätsel.pdf")));

    QVERIFY(QFile::copy(ordner.filePath(QStringLiteral("Rätsel.wfg")), ordner.filePath(QStringLiteral("klasse.5a.wfg"))));
    m_dialoge->dateien << ordner.filePath(QStringLiteral("klasse.5a.wfg"));
    m_w->LadenS->trigger();
    m_dialoge->dateien << ordner.filePath(QStringLiteral("blatt"));
    pdfSpeichern();
    QCOMPARE(m_dialoge->dateiDialoge.last().dateiName, ordner.filePath(QStringLiteral("klasse.5a.pdf")));
    QVERIFY(m_dialoge->meldungen.isEmpty());
    QVERIFY(!QFile::exists(ordner.filePath(QStringLiteral("blatt"))));
    const QString pdf = ordner.filePath(QStringLiteral("blatt.pdf"));
    QCOMPARE(pdfSeitenzahl(pdf), 2);
    QVERIFY(pdfText(pdf, 1).startsWith(QStringLiteral("klasse.5a\n")));
    QVERIFY(pdfText(pdf, 2).startsWith(QStringLiteral("Lösung – klasse.5a\n")));
    QCOMPARE(m_dialoge->druckDialoge, 0);
}

// A PDF that cannot be written whole leaves the earlier file as it was,
// leaves no other file behind, and says why in the error box, in German.
void TstHauptfenster::pdfSpeichernFehler_data()
{
    QTest::addColumn<bool>("platteVoll");
    QTest::newRow("Platte voll") << true;
    QTest::newRow("Ordner fehlt") << false;
}

void TstHauptfenster::pdfSpeichernFehler()
{
    QFETCH(bool, platteVoll);
#ifndef Q_OS_LINUX
    if (platteVoll)
        QSKIP("a file size limit that fills the disk is Linux's");
#endif
    allesVerstecken("HAUS\r\n");

    QTemporaryDir ordner;
    const QString alt = ordner.filePath(QStringLiteral("alt.pdf"));
    QFile f(alt);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("%PDF-ALT");
    f.close();
    const QString ziel = platteVoll ? alt : ordner.filePath(QStringLiteral("fehlt/neu.pdf"));
    m_dialoge->dateien << ziel;

    arbeitsblattOeffnen([&](TArbeitsblatt &blatt) {
        if (platteVoll) {
#ifdef Q_OS_LINUX
            // A file size limit fills the disk after a few kilobytes, also for root.
            BoeseDateien::Dateigroessengrenze grenze(4096);
            QTest::mouseClick(blatt.PdfKnopf, Qt::LeftButton);
#endif
        } else {
            QTest::mouseClick(blatt.PdfKnopf, Qt::LeftButton);
        }
        // The dialog stays open after the error.
        QVERIFY(blatt.isVisible());
    });

    QCOMPARE(m_dialoge->meldungen.size(), 1);
    const Gezeigt &box = m_dialoge->meldungen.first();
    QCOMPARE(box.titel, anwendungsTitel());
    if (platteVoll)
        QCOMPARE(box.text, QStringLiteral("Stream-Schreibfehler.\n"
                                          "alt.pdf: Die Datei wird zu groß für den Datenträger."));
    else // the system's reason in German, as every other save gives it
        QCOMPARE(box.text, QStringLiteral("Datei \"%1\" kann nicht erstellt werden. "
                                          "Datei oder Verzeichnis nicht gefunden.\n"
                                          "neu.pdf: Den Ordner gibt es nicht (mehr).").arg(ziel));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("%PDF-ALT"));
    QCOMPARE(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"alt.pdf"});
}

// Through the keyboard: a class set of five with keys, saved as PDF. Five
// different grids, each with all twelve terms and its number, the puzzle on
// screen the first; then the five keys in the same order. The further
// puzzles belong to the dialog alone: the puzzle is as it was, and the
// dialog opened again for it gives the same set.
void TstHauptfenster::arbeitsblattKlassensatz()
{
    const QList<QByteArray> begriffe{"APFEL", "BIRNE", "KIRSCHE", "MELONE", "ZITRONE", "TRAUBE",
                                     "KIWI",  "MANGO", "FEIGE",   "LAUCH",  "MOEHRE",  "DATTEL"};
    allesVerstecken(begriffe.join("\r\n") + "\r\n");
    QCOMPARE(m_w->SuchListe->count(), 12);
    const Gitter feld = m_w->raetsel().Feld;
    const QList<QByteArray> liste = eintraege(m_w->SuchListe);
    auto speichern = [&](const QString &pdf, bool tippen) {
        int vorschau = 0;
        arbeitsblattOeffnen([&](TArbeitsblatt &blatt) {
            if (tippen) {
                QCOMPARE(blatt.Klassensatz->value(), 1);
                QCOMPARE(blatt.Klassensatz->maximum(), 40);
                QTest::keyClick(&blatt, Qt::Key_K, Qt::AltModifier);
                QVERIFY(blatt.Klassensatz->hasFocus());
                QTest::keyClick(blatt.Klassensatz, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(blatt.Klassensatz, QStringLiteral("5"));
            }
            QCOMPARE(blatt.Klassensatz->value(), 5);
            QVERIFY(blatt.LoesungAnhaengen->isChecked());
            vorschau = blatt.Vorschau->pageCount();
            m_dialoge->dateien << pdf;
            QTest::keyClick(&blatt, Qt::Key_P, Qt::AltModifier);
            QTRY_VERIFY(QFile::exists(pdf));
        });
        QCOMPARE(vorschau, 10);
    };
    const QString pdf = m_dir.filePath(QStringLiteral("klassensatz.pdf"));
    speichern(pdf, true);
    QVERIFY(m_dialoge->meldungen.isEmpty());
    QCOMPARE(pdfSeitenzahl(pdf), 10);

    QStringList gitter;
    for (int k = 1; k <= 5; ++k) {
        const QString seite = pdfZeilen(pdf, k);
        const QString kopf = seite.section(QLatin1Char('\n'), 0, 0).simplified();
        QCOMPARE(kopf, QStringLiteral("begriffe Nr. %1").arg(k));
        const QString seitenliste = seite.section(QStringLiteral("Suchbegriffe:"), 1);
        for (const QByteArray &b : begriffe)
            QVERIFY2(seitenliste.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(b)))),
                     qPrintable(QStringLiteral("Nr. %1: %2").arg(k).arg(QLatin1String(b))));
        gitter.append(pdfGitter(seite));
        QCOMPARE(gitter.last().size(), 400);
        QVERIFY(!gitter.mid(0, k - 1).contains(gitter.last()));
    }
    QCOMPARE(gitter.first(), gitterZeilen(feld));
    for (int k = 6; k <= 10; ++k) {
        const QString seite = pdfText(pdf, k);
        QVERIFY2(seite.startsWith(QStringLiteral("Lösung – begriffe – Nr. %1\n").arg(k - 5)), qPrintable(seite));
        QCOMPARE(pdfGitter(pdfZeilen(pdf, k)), gitter.at(k - 6));
    }

    QVERIFY(m_w->raetsel().Feld == feld);
    QCOMPARE(eintraege(m_w->SuchListe), liste);
    const QString nochmal = m_dir.filePath(QStringLiteral("nochmal.pdf"));
    speichern(nochmal, false);
    for (int k = 1; k <= 5; ++k)
        QCOMPARE(pdfGitter(pdfZeilen(nochmal, k)), gitter.at(k - 1));
}

// "Klein&buchstaben": grid, terms and key of the PDF in small letters, Ä as
// ä and SS as ss; the puzzle itself stays in capitals.
void TstHauptfenster::arbeitsblattKleinbuchstaben()
{
    allesVerstecken("STRASSE\r\n\xC4PFEL\r\nHAUS\r\n");
    QCOMPARE(m_w->SuchListe->count(), 3);
    const Gitter feld = m_w->raetsel().Feld;
    const QString pdf = m_dir.filePath(QStringLiteral("klein.pdf"));
    arbeitsblattOeffnen([&](TArbeitsblatt &blatt) {
        QVERIFY(!blatt.Kleinbuchstaben->isChecked());
        QTest::keyClick(&blatt, Qt::Key_B, Qt::AltModifier);
        QTRY_VERIFY(blatt.Kleinbuchstaben->isChecked());
        m_dialoge->dateien << pdf;
        QTest::keyClick(&blatt, Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(QFile::exists(pdf));
    });
    QVERIFY(m_dialoge->meldungen.isEmpty());
    const QString klein = gitterZeilen(feld).toLower();
    QVERIFY(klein != gitterZeilen(feld));
    for (int seite = 1; seite <= 2; ++seite) {
        const QString text = pdfZeilen(pdf, seite);
        QCOMPARE(pdfGitter(text), klein);
        const QString liste = text.section(QStringLiteral("Suchbegriffe:"), 1).simplified();
        QCOMPARE(liste, QStringLiteral("äpfel haus strasse"));
    }
    QVERIFY(m_w->raetsel().Feld == feld);
    for (int i = 0; i < feld.zellenzahl(); ++i)
        QVERIFY(!istHervorgehoben(m_w->raetsel().Feld.zellen[size_t(i)]));
}

// "Als B&ild speichern …" offers PNG and SVG, proposes the PDF's name and
// asks before replacing a file. The PNG is 300 dpi and shows every letter
// of the grid and every term of the list where the layout puts them; the
// SVG is well-formed, renders, and holds the texts. "In die Zwischenablage
// k&opieren" gives the same picture, here in small letters.
void TstHauptfenster::arbeitsblattBild()
{
    allesVerstecken("HAUS\r\nBAUM\r\nOTTO\r\n");
    const Gitter feld = m_w->raetsel().Feld;
    const Suchwoerter liste = m_w->SuchListe->eintraege().eintraege();
    const Blattbild bild = GitterBild(feld, liste, false);
    const QSize pixel(qCeil(bild.breite * 300 / 254.0), qCeil(bild.hoehe * 300 / 254.0));
    const QDir ordner(m_dir.path());
    QString svgKopie;
    QImage kopie;
    arbeitsblattOeffnen([&](TArbeitsblatt &blatt) {
        m_dialoge->dateien << ordner.filePath(QStringLiteral("bild"));
        QTest::keyClick(&blatt, Qt::Key_I, Qt::AltModifier);
        QTRY_VERIFY(QFile::exists(ordner.filePath(QStringLiteral("bild.png"))));
        const Dateiwahl wahl = m_dialoge->dateiDialoge.last();
        QCOMPARE(wahl.filter, QStringLiteral("PNG-Bilder (*.png)|*.png|SVG-Bilder (*.svg)|*.svg"));
        QCOMPARE(wahl.typ, 0);
        QVERIFY(wahl.ueberschreibenFragen);
        QCOMPARE(wahl.dateiName, ordner.filePath(QStringLiteral("begriffe.png")));

        m_dialoge->typen << 1;
        m_dialoge->dateien << ordner.filePath(QStringLiteral("bild"));
        QTest::keyClick(&blatt, Qt::Key_I, Qt::AltModifier);
        QTRY_VERIFY(QFile::exists(ordner.filePath(QStringLiteral("bild.svg"))));
        // The next time the type chosen last is proposed.
        m_dialoge->dateien << QString();
        QTest::keyClick(&blatt, Qt::Key_I, Qt::AltModifier);
        QTRY_COMPARE(m_dialoge->dateiDialoge.last().typ, 1);
        QCOMPARE(m_dialoge->dateiDialoge.last().dateiName, ordner.filePath(QStringLiteral("bild.svg")));

        QTest::keyClick(&blatt, Qt::Key_B, Qt::AltModifier);
        QTRY_VERIFY(blatt.Kleinbuchstaben->isChecked());
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&blatt, Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(!QGuiApplication::clipboard()->image().isNull());
        kopie = QGuiApplication::clipboard()->image();
        svgKopie = QString::fromUtf8(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/svg+xml")));
    });
    QVERIFY(m_dialoge->meldungen.isEmpty());

    QImage png(ordner.filePath(QStringLiteral("bild.png")));
    QCOMPARE(png.size(), pixel);
    QCOMPARE(png.dotsPerMeterX(), 11811);
    QCOMPARE(png.dotsPerMeterY(), 11811);
    // Something dark in the box of every letter and every term, nothing at
    // the picture's edge.
    const double skala = 300 / 254.0;
    auto dunkel = [&](const QRect &zehntelMm) {
        const QRect r(QPoint(qFloor(zehntelMm.left() * skala), qFloor(zehntelMm.top() * skala)),
                      QPoint(qCeil(zehntelMm.right() * skala), qCeil(zehntelMm.bottom() * skala)));
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(png.pixel(x, y)) < 0x80)
                    return true;
        return false;
    };
    int texte = 0;
    for (const Malbefehl &b : bild.befehle)
        if (b.art == Malbefehl::Art::Text && !b.text.trimmed().isEmpty()) {
            QVERIFY2(dunkel(QRect(b.x, b.y, b.breite, b.hoehe)), qPrintable(b.text));
            ++texte;
        }
    QCOMPARE(texte, 400 + 1 + 3);
    QVERIFY(!dunkel(QRect(0, 0, bild.breite - 1, 5)));
    QVERIFY(!dunkel(QRect(0, bild.hoehe - 6, bild.breite - 1, 5)));

    QFile svg(ordner.filePath(QStringLiteral("bild.svg")));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QByteArray svgDaten = svg.readAll();
    QXmlStreamReader xml(svgDaten);
    QStringList svgTexte;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            svgTexte << xml.readElementText();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    for (const char *t : {"HAUS", "BAUM", "OTTO", "Suchbegriffe:"})
        QVERIFY2(svgTexte.contains(QLatin1String(t)), t);

    QCOMPARE(kopie.size(), pixel);
    QVERIFY(svgKopie.contains(QStringLiteral(">haus</text>")));
    QVERIFY(!svgKopie.contains(QStringLiteral(">HAUS</text>")));

#if !WORTFANG_SVG_LESEN
    QSKIP("no Qt SVG on this machine to render the SVG");
#else
    QSvgRenderer zeichner(svgDaten);
    QVERIFY(zeichner.isValid());
    QCOMPARE(zeichner.viewBox(), QRect(QPoint(0, 0), pixel));
#endif
}

QTEST_MAIN(TstHauptfenster)
#include "tst_hauptfenster.moc"
