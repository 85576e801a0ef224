// Terms as the teacher wrote them, made by keys: a class list of names with
// hyphens, blanks and apostrophes, and English words under their German
// ones ("Hund = dog"). The grid holds the hidden forms; the worksheet, its
// key and the puzzle file keep the written ones.
#include "TWortfang.h"
#include "ArbeitsblattFenster.h"
#include "Bedienung.h"
#include "EigeneEinstellungen.h"
#include "GanzeListe.h"
#include "Begriffstafel.h"
#include "LinuxWerkzeuge.h"
#include "PdfGitter.h"
#include "RaetselLoesen.h"
#include "SkriptDialoge.h"
#include "Suche.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

void dateiSchreiben(const QString &pfad, const QByteArray &bytes)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray dateiBytes(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One page of a PDF as pdftotext gives it, its lines kept apart.
QString pdfSeite(const QString &pfad, int seite)
{
    const WerkzeugErgebnis e = linuxWerkzeugAusfuehren(
        QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-layout"),
                                      QStringLiteral("-f"), QString::number(seite), QStringLiteral("-l"),
                                      QString::number(seite), pfad, QStringLiteral("-")});
    if (!e.beendet || e.code != 0)
        return QString();
    return QString::fromUtf8(e.ausgabe);
}

// The terms a page lists under "Suchbegriffe:", one per line of the list's
// columns, each without its blanks around it.
QStringList gelistet(const QString &seite)
{
    QStringList begriffe;
    const QString liste = seite.section(QStringLiteral("Suchbegriffe:"), 1);
    for (const QString &zeile : liste.split(QLatin1Char('\n')))
        for (const QString &teil : zeile.split(QRegularExpression(QStringLiteral("\\s{3,}")), Qt::SkipEmptyParts))
            begriffe << teil.trimmed();
    begriffe.removeAll(QString());
    begriffe.sort(Qt::CaseInsensitive);
    return begriffe;
}

// The rows of a grid one after the other, in small letters ("ẞ" as "ß").
QString kleinesGitter(const Gitter &feld) { return gitterZeilen(feld).toLower(); }

int vorkommen(const Gitter &feld, const Suchwort &wort) { return int(VorkommenFinden(feld, wort).size()); }

} // namespace

class TstSchreibweisen : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    SkriptDialoge *m_dialoge = nullptr;
    Zufallsgenerator *m_zufall = nullptr;
    TWortfang *m_w = nullptr;

    QString datei(const QString &name) const { return m_dir.filePath(name); }
    // Loads the lines as a term list (UTF-8) and hides them all on 15 × 15.
    QString allesVerstecken(const QStringList &zeilen);
    // Opens the worksheet dialog by keys, works it with `bedienen` and
    // writes its PDF by a click on "Als PDF speichern …".
    void pdfSchreiben(TWortfang *w, SkriptDialoge &dialoge, const QString &pdf,
                      const std::function<void(TArbeitsblatt &)> &bedienen = {});
    // Shows the new window `neu` and loads the puzzle file into it by keys.
    void inNeuemFensterLaden(TWortfang &neu, SkriptDialoge &dialoge, const QString &wfg);

private slots:
    void initTestCase() { eigeneEinstellungen(); }
    void init();
    void cleanup();
    void namenWieGeschrieben();
    void vokabeln();
    void wieGeschriebenAbwaehlen();
    void kleinbuchstabenTiere();
    void kleinbuchstabenMitSz();
    void loesefenster();
};

void TstSchreibweisen::init()
{
    m_dialoge = new SkriptDialoge;
    m_zufall = new Zufallsgenerator(20270104);
    m_w = new TWortfang(*m_dialoge, m_zufall);
    // The choice outlives a run: each test starts in capitals.
    if (m_w->KleinbuchstabenWahl->isChecked())
        m_w->KleinbuchstabenWahl->trigger();
    QVERIFY(!m_w->KleinbuchstabenWahl->isChecked());
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
}

void TstSchreibweisen::cleanup()
{
    delete m_w;
    delete m_zufall;
    delete m_dialoge;
}

QString TstSchreibweisen::allesVerstecken(const QStringList &zeilen)
{
    const QString liste = datei(QStringLiteral("liste.txt"));
    dateiSchreiben(liste, (zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    return ganzeListeVerstecken(m_w, *m_dialoge, liste, Qt::Key_5);
}

void TstSchreibweisen::pdfSchreiben(TWortfang *w, SkriptDialoge &dialoge, const QString &pdf,
                                    const std::function<void(TArbeitsblatt &)> &bedienen)
{
    QFile::remove(pdf);
    dialoge.dateien << pdf;
    bool gezeigt = false;
    dialoge.beiModal = [&](QDialog &d) {
        aktivBedienen(d, std::function<void(TArbeitsblatt &)>([&](TArbeitsblatt &blatt) {
                          gezeigt = true;
                          // The menu that opened it, closing, gives the
                          // main window the keys again.
                          blatt.activateWindow();
                          QTRY_VERIFY(blatt.isActiveWindow());
                          if (bedienen)
                              bedienen(blatt);
                          QTest::mouseClick(blatt.PdfKnopf, Qt::LeftButton);
                          QTRY_VERIFY(QFile::exists(pdf));
                      }));
    };
    menueTasten(w, {Qt::Key_W, Qt::Key_A});
    dialoge.beiModal = nullptr;
    QVERIFY(gezeigt);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

void TstSchreibweisen::inNeuemFensterLaden(TWortfang &neu, SkriptDialoge &dialoge, const QString &wfg)
{
    neu.show();
    neu.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&neu));
    dialoge.dateien << wfg;
    menueTasten(&neu, {Qt::Key_W, Qt::Key_L});
}

// A class list with Anne-Marie, Mia Sophie and O'Brien: the grid holds
// ANNEMARIE, MIASOPHIE and OBRIEN, the sheet and its key list the names as
// written. Saved and loaded in a new window, the sheet still does, and the
// file saves again byte for byte.
void TstSchreibweisen::namenWieGeschrieben()
{
    const QStringList namen{"Anne-Marie", "Mia Sophie", "O'Brien", QStringLiteral("J\u00fcrgen"), "BEN"};
    const QString summe = allesVerstecken(namen);
    QVERIFY2(summe.startsWith(QStringLiteral("von 5 Begriffen wurden 5 eingefügt!")), qPrintable(summe));
    QStringList versteckt = m_w->SuchListe->eintraege().eintraege();
    QCOMPARE(versteckt, (QStringList{"ANNEMARIE", "BEN", QStringLiteral("J\u00dcRGEN"), "MIASOPHIE", "OBRIEN"}));
    for (const QString &form : versteckt)
        QCOMPARE(vorkommen(m_w->raetsel().Feld, form), 1);

    QStringList erwartet = namen;
    erwartet.sort();
    const QString pdf = datei(QStringLiteral("Namen.pdf"));
    pdfSchreiben(m_w, *m_dialoge, pdf, [](TArbeitsblatt &blatt) {
        QVERIFY(blatt.WieGeschrieben->isEnabled());
        QVERIFY(blatt.WieGeschrieben->isChecked());
        QCOMPARE(blatt.Liste->currentText(), QStringLiteral("Wörter"));
    });
    QCOMPARE(gelistet(pdfSeite(pdf, 1)), erwartet);
    QCOMPARE(gelistet(pdfSeite(pdf, 2)), erwartet);
    QVERIFY(pdfSeite(pdf, 1).remove(QLatin1Char(' ')).contains(QStringLiteral("Suchbegriffe:")));

    // A class set of two: the further puzzle lists the names as written too.
    const QString satz = datei(QStringLiteral("Namen Satz.pdf"));
    pdfSchreiben(m_w, *m_dialoge, satz, [](TArbeitsblatt &blatt) {
        QTest::keyClick(&blatt, Qt::Key_K, Qt::AltModifier);
        QVERIFY(blatt.Klassensatz->hasFocus());
        QTest::keyClick(blatt.Klassensatz, Qt::Key_Up);
        QCOMPARE(blatt.Klassensatz->value(), 2);
    });
    for (int seite = 1; seite <= 4; ++seite)
        QCOMPARE(gelistet(pdfSeite(satz, seite)), erwartet);
    QVERIFY(pdfSeite(satz, 2).contains(QStringLiteral("Nr. 2")));

    const QString wfg = datei(QStringLiteral("namen.wfg"));
    m_dialoge->dateien << wfg;
    menueTasten(m_w, {Qt::Key_W, Qt::Key_S});
    const QByteArray bytes = dateiBytes(wfg);
    QVERIFY(bytes.contains("\r\nO'Brien\r\n"));

    SkriptDialoge dialoge;
    TWortfang neu(dialoge);
    inNeuemFensterLaden(neu, dialoge, wfg);
    QVERIFY2(dialoge.meldungen.isEmpty(), qPrintable(dialoge.letzterText()));
    QCOMPARE(neu.SuchListe->eintraege().eintraege(), versteckt);
    const QString nochmal = datei(QStringLiteral("Namen geladen.pdf"));
    pdfSchreiben(&neu, dialoge, nochmal);
    QCOMPARE(gelistet(pdfSeite(nochmal, 1)), erwartet);
    const QString zweite = datei(QStringLiteral("namen2.wfg"));
    dialoge.dateien << zweite;
    menueTasten(&neu, {Qt::Key_W, Qt::Key_S});
    QCOMPARE(dateiBytes(zweite), bytes);
}

// "Hund = dog" lines: the grid holds the English words, the sheet lists the
// German ones, the key both. "Liste:" proposes "Hinweise"; chosen by keys,
// "nur die Anzahl" puts the count in the list's place, the key still lists
// every pair. Saved and loaded, the pairs are there again.
void TstSchreibweisen::vokabeln()
{
    const QStringList paare{"Hund = dog", "Katze = cat", "Pferd=horse", "bellt und wedelt = Hund"};
    const QString summe = allesVerstecken(paare);
    QVERIFY2(summe.startsWith(QStringLiteral("von 4 Begriffen wurden 4 eingefügt!")), qPrintable(summe));
    QCOMPARE(m_w->SuchListe->eintraege().eintraege(), (QStringList{"CAT", "DOG", "HORSE", "HUND"}));
    for (const char *wort : {"DOG", "CAT", "HORSE", "HUND"})
        QCOMPARE(vorkommen(m_w->raetsel().Feld, QString::fromLatin1(wort)), 1);

    const QString pdf = datei(QStringLiteral("Tiere.pdf"));
    pdfSchreiben(m_w, *m_dialoge, pdf,
                 [](TArbeitsblatt &blatt) { QCOMPARE(blatt.Liste->currentText(), QStringLiteral("Hinweise")); });
    const QStringList hinweise{"bellt und wedelt", "Hund", "Katze", "Pferd"};
    QCOMPARE(gelistet(pdfSeite(pdf, 1)), hinweise);
    const QStringList schluessel{QStringLiteral("bellt und wedelt – HUND"), QStringLiteral("Hund – DOG"),
                                 QStringLiteral("Katze – CAT"), QStringLiteral("Pferd – HORSE")};
    QCOMPARE(gelistet(pdfSeite(pdf, 2)), schluessel);

    const QString anzahl = datei(QStringLiteral("Anzahl.pdf"));
    pdfSchreiben(m_w, *m_dialoge, anzahl, [](TArbeitsblatt &blatt) {
        QTest::keyClick(&blatt, Qt::Key_T, Qt::AltModifier);
        QVERIFY(blatt.Liste->hasFocus());
        QTest::keyClick(blatt.Liste, Qt::Key_End);
        QCOMPARE(blatt.Liste->currentText(), QStringLiteral("nur die Anzahl"));
    });
    const QString blatt = pdfSeite(anzahl, 1);
    QVERIFY2(blatt.contains(QStringLiteral("Im Gitter sind 4 Wörter versteckt.")), qPrintable(blatt));
    QVERIFY(!blatt.contains(QStringLiteral("Suchbegriffe:")));
    QVERIFY(!blatt.contains(QStringLiteral("Katze")));
    QCOMPARE(gelistet(pdfSeite(anzahl, 2)), schluessel);

    const QString wfg = datei(QStringLiteral("tiere.wfg"));
    m_dialoge->dateien << wfg;
    menueTasten(m_w, {Qt::Key_W, Qt::Key_S});
    m_dialoge->dateien << wfg;
    m_dialoge->meldungen.clear();
    menueTasten(m_w, {Qt::Key_W, Qt::Key_L});
    QVERIFY2(m_dialoge->meldungen.isEmpty(), qPrintable(m_dialoge->letzterText()));
    QCOMPARE(m_w->DatListe->count(), 0);
    const QString geladen = datei(QStringLiteral("Tiere geladen.pdf"));
    pdfSchreiben(m_w, *m_dialoge, geladen);
    QCOMPARE(gelistet(pdfSeite(geladen, 2)), schluessel);
}

// "&Wörter wie geschrieben" taken off by its key lists the hidden forms,
// as a sheet always did.
void TstSchreibweisen::wieGeschriebenAbwaehlen()
{
    allesVerstecken({QStringLiteral("Fu\u00df"), QStringLiteral("Stra\u00dfe"), "Anne-Marie"});
    const QString pdf = datei(QStringLiteral("Suchform.pdf"));
    pdfSchreiben(m_w, *m_dialoge, pdf, [](TArbeitsblatt &blatt) {
        QTest::keyClick(&blatt, Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY(!blatt.WieGeschrieben->isChecked());
    });
    QCOMPARE(gelistet(pdfSeite(pdf, 1)), (QStringList{"ANNEMARIE", "FUSS", "STRASSE"}));
}

// By keys: "&Rätsel" > "&Kleinbuchstaben", then the 15 "Tiere" from the
// example lists, all hidden. The sheet comes in small letters: its grid is
// the puzzle's in small letters, its list reads "Adler, Bär, …" as the file
// has them.
void TstSchreibweisen::kleinbuchstabenTiere()
{
    menueTasten(m_w, {Qt::Key_R, Qt::Key_K});
    QVERIFY(m_w->KleinbuchstabenWahl->isChecked());
    menueTasten(m_w, {Qt::Key_D, Qt::Key_S, Qt::Key_1, Qt::Key_T});
    QCOMPARE(m_w->DatListe->count(), 15);
    m_w->DatListe->setFocus();
    QTest::keyClick(m_w->DatListe, Qt::Key_A, Qt::ControlModifier);
    m_dialoge->antworten = {DialogAlleJa};
    QTest::keyClick(m_w, Qt::Key_V, Qt::AltModifier);
    QCOMPARE(m_w->SuchListe->count(), 15);
    QStringList tiere;
    for (int i = 0; i < m_w->DatListe->count(); ++i)
        tiere << m_w->DatListe->item(i);
    QCOMPARE(tiere.mid(0, 2), (QStringList{"Adler", QStringLiteral("B\u00e4r")}));
    tiere.sort(Qt::CaseInsensitive);

    const QString pdf = datei(QStringLiteral("Tiere klein.pdf"));
    pdfSchreiben(m_w, *m_dialoge, pdf,
                 [](TArbeitsblatt &blatt) { QVERIFY(blatt.Kleinbuchstaben->isChecked()); });
    for (int seite = 1; seite <= 2; ++seite) {
        const QString text = pdfSeite(pdf, seite);
        QCOMPARE(pdfGitter(text), kleinesGitter(m_w->raetsel().Feld));
        QCOMPARE(gelistet(text), tiere);
    }
    QVERIFY(pdfGitter(pdfSeite(pdf, 1)) != pdfGitter(pdfSeite(pdf, 1)).toUpper());
}

// Fuß and Straße in a puzzle for small letters: the grid holds FUẞ and
// STRAẞE, each "ẞ" one cell and each term once; the sheet shows "fuß" and
// "straße" in the grid and "Fuß", "Straße" in its list. Saved, the file is
// UTF-8 and loads as the same puzzle, whose sheet is again in small letters.
void TstSchreibweisen::kleinbuchstabenMitSz()
{
    menueTasten(m_w, {Qt::Key_R, Qt::Key_K});
    const QString fuss = QStringLiteral("Fu\u00df");
    const QString strasse = QStringLiteral("Stra\u00dfe");
    const QString summe = allesVerstecken({fuss, strasse, QStringLiteral("Gru\u00df"), "Haus", "Maus"});
    QVERIFY2(summe.startsWith(QStringLiteral("von 5 Begriffen wurden 5 eingefügt!")), qPrintable(summe));
    const Gitter feld = m_w->raetsel().Feld;
    const QString sz(QChar(0x1E9E));
    const QStringList formen{"FU" + sz, "GRU" + sz, "HAUS", "MAUS", "STRA" + sz + "E"};
    QCOMPARE(m_w->SuchListe->eintraege().eintraege(), formen);
    for (const QString &form : formen)
        QCOMPARE(vorkommen(feld, form), 1);
    QCOMPARE(vorkommen(feld, "FUSS"), 0);

    const QString pdf = datei(QStringLiteral("sz.pdf"));
    pdfSchreiben(m_w, *m_dialoge, pdf, {});
    const QString text = pdfSeite(pdf, 1);
    const QString gitter = pdfGitter(text);
    QCOMPARE(gitter.size(), feld.zellenzahl());
    QCOMPARE(gitter, kleinesGitter(feld));
    QVERIFY(gitter.count(QChar(0xDF)) >= 3);
    QCOMPARE(gelistet(text), (QStringList{fuss, QStringLiteral("Gru\u00df"), "Haus", "Maus", strasse}));

    const QString wfg = datei(QStringLiteral("sz.wfg"));
    m_dialoge->dateien << wfg;
    menueTasten(m_w, {Qt::Key_W, Qt::Key_S});
    QVERIFY(dateiBytes(wfg).startsWith("\xEF\xBB\xBF"));
    SkriptDialoge dialoge;
    TWortfang neu(dialoge);
    inNeuemFensterLaden(neu, dialoge, wfg);
    QVERIFY(neu.raetsel().Feld == feld);
    const QString geladen = datei(QStringLiteral("sz geladen.pdf"));
    pdfSchreiben(&neu, dialoge, geladen,
                 [](TArbeitsblatt &blatt) { QVERIFY(blatt.Kleinbuchstaben->isChecked()); });
    QCOMPARE(pdfGitter(pdfSeite(geladen, 1)), kleinesGitter(feld));
}

// The solving window lists the clues and the words as written: a term not in
// the grid is named so, and a long clue takes the room a long text takes.
void TstSchreibweisen::loesefenster()
{
    GebautesRaetsel r;
    r.feld.seiteSetzen(8);
    r.feld.zellen.fill('X');
    for (int i = 0; i < 4; ++i)
        r.feld(i, 0) = QStringLiteral("HUND").at(i);
    r.versteckt = {"FUSS", "HUND", "XXXX"};
    Systemuhr uhr;
    TRaetselLoesen ohne(*m_dialoge, uhr);
    ohne.raetselSetzen(r);
    r.zeilen = {QStringLiteral("Fu\u00df"), "bellt und wedelt lange = Hund", "XXXX"};
    TRaetselLoesen loesen(*m_dialoge, uhr);
    loesen.raetselSetzen(r);
    for (TRaetselLoesen *fenster : {&ohne, &loesen}) {
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
    }
    QTRY_COMPARE(m_dialoge->meldungen.size(), 2);
    QCOMPARE(m_dialoge->meldungen.at(0).text,
             QStringLiteral("Der Begriff „FUSS“ steht nicht im Gitter. Er zählt nicht mit."));
    QCOMPARE(m_dialoge->meldungen.at(1).text,
             QStringLiteral("Der Begriff „Fu\u00df“ steht nicht im Gitter. Er zählt nicht mit."));
    // Beside XXXX, the clue is several times as wide, HUND is not.
    const auto verhaeltnis = [](const TRaetselLoesen &f) {
        return double(f.Begriffe->textRechteck(1).width()) / f.Begriffe->textRechteck(2).width();
    };
    QVERIFY2(verhaeltnis(loesen) > 3, qPrintable(QString::number(verhaeltnis(loesen))));
    QVERIFY2(verhaeltnis(ohne) < 1.5, qPrintable(QString::number(verhaeltnis(ohne))));
}

QTEST_MAIN(TstSchreibweisen)
#include "tst_schreibweisen.moc"
