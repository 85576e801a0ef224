// The Lösungswort as a teacher meets it: chosen in "&Rätsel" by keys and
// kept, named in the summary of a hide, printed with the worksheet and
// filled in on its key, taken from the leftover letters of a loaded puzzle,
// and shown at the end of solving on screen.
#include "TWortfang.h"
#include "ArbeitsblattFenster.h"
#include "Bedienung.h"
#include "EigeneEinstellungen.h"
#include "GanzeListe.h"
#include "LinuxWerkzeuge.h"
#include "SkriptDialoge.h"

#include "Begriffsliste.h"
#include "Cp1252.h"
#include "Loesefeld.h"
#include "Loesungswort.h"
#include "RaetselLoesen.h"
#include "Suche.h"

#include <QCheckBox>
#include <QLabel>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

std::unique_ptr<QSettings> einstellungen()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Dizevezerudezavud"), QStringLiteral("Dizevezerudezavud"));
}

// One page of a PDF as text, without any white space.
QString pdfSeite(const QString &pfad, int seite)
{
    const WerkzeugErgebnis e =
        linuxWerkzeugAusfuehren("pdftotext", {"-f", QString::number(seite), "-l", QString::number(seite), pfad, "-"});
    if (!e.beendet || e.code != 0)
        return QString();
    return QString::fromUtf8(e.ausgabe).remove(QRegularExpression(QStringLiteral("\\s")));
}

// The letters of the leftover cells, in reading order.
QString uebrigeBuchstaben(const Gitter &feld, const Suchwoerter &begriffe)
{
    QString b;
    for (const Zelle &z : UebrigeZellen(feld, begriffe))
        b += feld(z.spalte, z.zeile);
    return b;
}

const QString Hinweis = QStringLiteral("DieBuchstaben,dieübrigbleiben,ergebenZeilefürZeilegelesendasLösungswort.");

} // namespace

class TstLoesungswortfenster : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menueEintrag();
    void zuLangFragtNochmal();
    void blattUndSchluessel();
    void zuLangFuerDieFreienFelder();
    void geladenesRaetsel();
    void geschafftZeigtEs();
    void genauOderDieGroessen_data();
    void genauOderDieGroessen();
    void klassensatzGenauOderGenannt_data();
    void klassensatzGenauOderGenannt();

private:
    void neuesFenster();
    void zeigen();
    // Loads the vegetables of the benchmarks and hides them all with "A&lle
    // Ja", on a grid of the side chosen by keys; returns the summary.
    QString gemueseVerstecken(Qt::Key groesse);
    void loesungswortTippen(const QString &text);
    // Opens the worksheet by keys and saves it as a PDF with its button;
    // `vorher` acts on the dialog first.
    QString arbeitsblattPdf(const std::function<void(TArbeitsblatt &)> &vorher = {});
    Suchwoerter suchbegriffe() const { return m_w->SuchListe->eintraege().eintraege(); }
    QString datei(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
    SkriptDialoge *m_dialoge = nullptr;
    Zufallsgenerator *m_zufall = nullptr;
    TWortfang *m_w = nullptr;
};

void TstLoesungswortfenster::initTestCase() { eigeneEinstellungen(); }

void TstLoesungswortfenster::init()
{
    einstellungen()->clear();
    m_dialoge = new SkriptDialoge;
    m_zufall = new Zufallsgenerator(20261216);
    neuesFenster();
}

void TstLoesungswortfenster::cleanup()
{
    delete m_w;
    m_w = nullptr;
    delete m_zufall;
    delete m_dialoge;
}

void TstLoesungswortfenster::neuesFenster()
{
    delete m_w;
    m_w = new TWortfang(*m_dialoge, m_zufall);
    zeigen();
}

void TstLoesungswortfenster::zeigen()
{
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
}

void TstLoesungswortfenster::loesungswortTippen(const QString &text)
{
    m_dialoge->texte << text;
    menueTasten(m_w, {Qt::Key_R, Qt::Key_L});
}

QString TstLoesungswortfenster::gemueseVerstecken(Qt::Key groesse)
{
    return ganzeListeVerstecken(m_w, *m_dialoge, QStringLiteral(LISTEN "/gemuese20.txt"), groesse);
}

QString TstLoesungswortfenster::arbeitsblattPdf(const std::function<void(TArbeitsblatt &)> &vorher)
{
    const QString pdf = datei("blatt.pdf");
    QFile::remove(pdf);
    m_dialoge->dateien << pdf;
    // The scripted door returns at once: the dialog is used once the menu
    // has closed, as a user would.
    TArbeitsblatt *blatt = nullptr;
    m_dialoge->beiModal = [&](QDialog &d) { blatt = qobject_cast<TArbeitsblatt *>(&d); };
    menueTasten(m_w, {Qt::Key_W, Qt::Key_A});
    m_dialoge->beiModal = nullptr;
    [&] {
        QVERIFY(blatt);
        blatt->show();
        blatt->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(blatt));
        if (vorher)
            vorher(*blatt);
        QTest::mouseClick(blatt->PdfKnopf, Qt::LeftButton);
        QTRY_VERIFY(QFile::exists(pdf));
        blatt->close();
    }();
    return pdf;
}

// The entry asks with the Lösungswort set so far, is ticked while one is
// set, and keeps it for the next start; nothing typed sets none.
void TstLoesungswortfenster::menueEintrag()
{
    QCOMPARE(m_w->RaetselMenue->actions().last(), m_w->LoesungswortWahl);
    QCOMPARE(m_w->LoesungswortWahl->text(), QStringLiteral("&Lösungswort …"));
    QVERIFY(m_w->LoesungswortWahl->isCheckable());
    QVERIFY(!m_w->LoesungswortWahl->isChecked());

    loesungswortTippen(QStringLiteral("Gemüse ist gesund"));
    QCOMPARE(m_dialoge->texteingaben.size(), 1);
    QCOMPARE(m_dialoge->texteingaben[0][0], QStringLiteral("Lösungswort"));
    QCOMPARE(m_dialoge->texteingaben[0][2], QString());
    QVERIFY(m_w->LoesungswortWahl->isChecked());

    neuesFenster();
    QVERIFY(m_w->LoesungswortWahl->isChecked());
    // Cancelled: everything stays.
    menueTasten(m_w, {Qt::Key_R, Qt::Key_L});
    QCOMPARE(m_dialoge->texteingaben.last()[2], QStringLiteral("Gemüse ist gesund"));
    QVERIFY(m_w->LoesungswortWahl->isChecked());

    loesungswortTippen(QStringLiteral(" – "));
    QVERIFY(!m_w->LoesungswortWahl->isChecked());
    neuesFenster();
    QVERIFY(!m_w->LoesungswortWahl->isChecked());
    QVERIFY(!gemueseVerstecken(Qt::Key_2).contains(QStringLiteral("Lösungswort")));
}

// More than 40 letters: the box says so and asks again with the text.
void TstLoesungswortfenster::zuLangFragtNochmal()
{
    const QString lang = QStringLiteral("Einundvierzig Buchstaben sind bestimmt zu viel");
    QCOMPARE(LoesungswortAusText(lang).laenge(), 41);
    m_dialoge->texte << lang << QStringLiteral("Kurz");
    menueTasten(m_w, {Qt::Key_R, Qt::Key_L});
    QCOMPARE(m_dialoge->meldungen.size(), 1);
    QCOMPARE(m_dialoge->meldungen[0].text, QStringLiteral("Das Lösungswort hat 41 Buchstaben; höchstens 40 haben Platz."));
    QCOMPARE(m_dialoge->texteingaben.size(), 2);
    QCOMPARE(m_dialoge->texteingaben[1][2], lang);
    QVERIFY(m_w->LoesungswortWahl->isChecked());
    const QString summe = gemueseVerstecken(Qt::Key_2);
    QCOMPARE(summe.section(QLatin1Char('\n'), 1, 1),
             QStringLiteral("Das Lösungswort steht in den ersten 4 übrigen Buchstaben; %1 weitere Felder sind frei. "
                            "Genau aufgehen würde hier ein Lösungswort mit %2 Buchstaben.")
                 .arg(UebrigeZellen(m_w->raetsel().Feld, suchbegriffe()).size() - 4)
                 .arg(UebrigeZellen(m_w->raetsel().Feld, suchbegriffe()).size()));
}

// The Lösungswort stands in the first leftover cells; the sheet has its
// boxes empty, the key has them filled.
void TstLoesungswortfenster::blattUndSchluessel()
{
    loesungswortTippen(QStringLiteral("Obst"));
    const QString summe = gemueseVerstecken(Qt::Key_2);
    QVERIFY2(summe.contains(QStringLiteral("Das Lösungswort steht in den ersten 4 übrigen Buchstaben")),
             qPrintable(summe));
    QVERIFY(uebrigeBuchstaben(m_w->raetsel().Feld, suchbegriffe()).startsWith(QStringLiteral("OBST")));

    const QString pdf = arbeitsblattPdf();
    QVERIFY(QFile::exists(pdf));
    const QString blatt = pdfSeite(pdf, 1);
    const QString schluessel = pdfSeite(pdf, 2);
    const QString hinweis = QStringLiteral("Dieersten4Buchstaben,dieübrigbleiben,ergebenZeilefürZeilegelesendas"
                                           "Lösungswort.");
    QVERIFY2(blatt.endsWith(QStringLiteral("Lösungswort:") + hinweis), qPrintable(blatt));
    QVERIFY2(schluessel.endsWith(QStringLiteral("Lösungswort:OBST") + hinweis), qPrintable(schluessel));
}

// Too few free cells: the summary says how many are missing, and the
// puzzle has no Lösungswort, on screen or on the sheet.
void TstLoesungswortfenster::zuLangFuerDieFreienFelder()
{
    const QString satz = QStringLiteral("Vierzig Buchstaben passen kaum ins kleine Feld");
    QCOMPARE(LoesungswortAusText(satz).laenge(), 40);
    loesungswortTippen(satz);
    const QString summe = gemueseVerstecken(Qt::Key_8);
    const int frei = int(UebrigeZellen(m_w->raetsel().Feld, suchbegriffe()).size());
    QVERIFY(frei < 40);
    QCOMPARE(summe.section(QLatin1Char('\n'), 1, 1),
             QStringLiteral("Für das Lösungswort fehlen %1 freie Felder. Genau aufgehen würde hier ein Lösungswort "
                            "mit %2 Buchstaben.")
                 .arg(40 - frei)
                 .arg(frei));
    QVERIFY(!uebrigeBuchstaben(m_w->raetsel().Feld, suchbegriffe()).startsWith(QStringLiteral("VIERZIG")));
    const QString pdf = arbeitsblattPdf();
    QVERIFY(!pdfSeite(pdf, 1).contains(QStringLiteral("Lösungswort")));
}

// A puzzle whose leftover letters are its Lösungswort, saved and loaded
// again: the worksheet dialog offers them, and prints them when asked.
void TstLoesungswortfenster::geladenesRaetsel()
{
    // How many cells the vegetables leave free with this seed.
    gemueseVerstecken(Qt::Key_2);
    const int frei = int(UebrigeZellen(m_w->raetsel().Feld, suchbegriffe()).size());
    QVERIFY(frei > 0 && frei <= 40);
    const QString satz = QStringLiteral("GEMUESEISTGESUNDUNDSCHMECKTGUTBISZUMLETZTEN").left(frei);

    delete m_zufall;
    m_zufall = new Zufallsgenerator(20261216);
    neuesFenster();
    loesungswortTippen(satz);
    const QString summe = gemueseVerstecken(Qt::Key_2);
    QCOMPARE(summe.section(QLatin1Char('\n'), 1, 1), QStringLiteral("Die übrigen Buchstaben ergeben das Lösungswort."));
    QCOMPARE(uebrigeBuchstaben(m_w->raetsel().Feld, suchbegriffe()), satz);

    m_dialoge->dateien << datei("gemuese.wfg");
    menueTasten(m_w, {Qt::Key_W, Qt::Key_S});
    m_dialoge->dateien << datei("gemuese.wfg");
    menueTasten(m_w, {Qt::Key_W, Qt::Key_L});

    // Offered, not taken until asked for.
    QString pdf = arbeitsblattPdf([](TArbeitsblatt &blatt) { QVERIFY(blatt.LoesungswortUebrige->isVisible()); });
    QVERIFY(!pdfSeite(pdf, 1).contains(QStringLiteral("Lösungswort")));
    pdf = arbeitsblattPdf([](TArbeitsblatt &blatt) {
        QCOMPARE(blatt.LoesungswortUebrige->text(), QStringLiteral("&Lösungswort aus den übrigen Buchstaben"));
        QTest::mouseClick(blatt.LoesungswortUebrige, Qt::LeftButton);
        QVERIFY(blatt.LoesungswortUebrige->isChecked());
    });
    QVERIFY2(pdfSeite(pdf, 1).endsWith(QStringLiteral("Lösungswort:") + Hinweis), qPrintable(pdfSeite(pdf, 1)));
    QVERIFY2(pdfSeite(pdf, 2).endsWith(QStringLiteral("Lösungswort:") + satz + Hinweis),
             qPrintable(pdfSeite(pdf, 2)));

    // A grid of many leftover cells offers nothing.
    loesungswortTippen(QString());
    m_dialoge->dateien << QStringLiteral(LISTEN "/tiere8.txt");
    menueTasten(m_w, {Qt::Key_D, Qt::Key_L});
    m_w->DatListe->setFocus();
    QTest::keyClick(m_w->DatListe, Qt::Key_A, Qt::ControlModifier);
    m_dialoge->antworten = {DialogAlleJa};
    QTest::keyClick(m_w, Qt::Key_V, Qt::AltModifier);
    QVERIFY(UebrigeZellen(m_w->raetsel().Feld, suchbegriffe()).size() > 40);
    arbeitsblattPdf([](TArbeitsblatt &blatt) { QVERIFY(!blatt.LoesungswortUebrige->isVisible()); });
}

// Once the last term is found, "Geschafft!" names the Lösungswort and its
// cells light up one after another, in reading order.
void TstLoesungswortfenster::geschafftZeigtEs()
{
    loesungswortTippen(QStringLiteral("Obst ist gut"));
    gemueseVerstecken(Qt::Key_2);
    const Gitter feld = m_w->raetsel().Feld;
    menueTasten(m_w, {Qt::Key_W, Qt::Key_B});
    auto *loesen = m_w->findChild<TRaetselLoesen *>();
    QVERIFY(loesen);
    QVERIFY(QTest::qWaitForWindowExposed(loesen));
    Loesefeld *gitter = loesen->Gitterfeld;
    for (const Suchwort &wort : suchbegriffe()) {
        const Vorkommen v = VorkommenFinden(feld, wort).first();
        const Schritt s = Richtungsschritt[v.richtung];
        const Zelle von{v.spalte, v.zeile};
        const Zelle nach{v.spalte + (v.laenge - 1) * s.spalte, v.zeile + (v.laenge - 1) * s.zeile};
        QTest::mousePress(gitter, Qt::LeftButton, {}, gitter->zellMitte(von));
        QTest::mouseMove(gitter, gitter->zellMitte(nach));
        QTest::mouseRelease(gitter, Qt::LeftButton, {}, gitter->zellMitte(nach));
    }
    QCOMPARE(m_dialoge->meldungen.last().titel, QStringLiteral("Geschafft!"));
    QVERIFY2(m_dialoge->meldungen.last().text.endsWith(QStringLiteral("\n\nLösungswort: OBST IST GUT")),
             qPrintable(m_dialoge->meldungen.last().text));
    const QList<Zelle> erwartet = UebrigeZellen(feld, suchbegriffe()).mid(0, 10);
    QVERIFY(gitter->leuchtende().size() < erwartet.size());
    QTRY_COMPARE(gitter->leuchtende(), erwartet);
}

// A whole list hidden by keys with a Lösungswort: it comes out exactly, or
// the summary, under the line on the Lösungswort, names the other sizes at
// which it would, or says that there is none.
void TstLoesungswortfenster::genauOderDieGroessen_data()
{
    QTest::addColumn<QString>("liste");
    QTest::addColumn<int>("groesse"); // the key in "&Rätsel" > "&Größe"
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("groessen"); // when it does not come out
    const QString keine = QStringLiteral("Bei keiner anderen Größe ging das Lösungswort in Proben genau auf.");
    // No smaller grid holds the 60 nouns.
    QTest::newRow("60 Nomen, 40 Buchstaben")
        << QStringLiteral("nomen60.txt") << int(Qt::Key_0)
        << QStringLiteral("Wer jeden Tag Obst isst bleibt gesund und froh de") << keine;
    QTest::newRow("60 Nomen, 8 Buchstaben") << QStringLiteral("nomen60.txt") << int(Qt::Key_0)
                                            << QStringLiteral("Mahlzeit") << keine;
    // The 30 fruits on 15 × 15 leave some 40 cells free, on 20 × 20 some 200.
    QTest::newRow("30 Obstsorten auf 20 × 20")
        << QStringLiteral("obst30.txt") << int(Qt::Key_0)
        << QStringLiteral("Wer jeden Tag Obst isst, bleibt gesund und froh")
        << QStringLiteral("Genau aufgehen würde das Lösungswort bei 15 × 15.");
}

void TstLoesungswortfenster::genauOderDieGroessen()
{
    QFETCH(QString, liste);
    QFETCH(int, groesse);
    QFETCH(QString, text);
    QFETCH(QString, groessen);
    loesungswortTippen(text);
    const QString summe =
        ganzeListeVerstecken(m_w, *m_dialoge, QStringLiteral(LISTEN "/") + liste, Qt::Key(groesse));
    const QStringList zeilen = summe.split(QLatin1Char('\n'));
    QVERIFY2(zeilen.size() >= 2, qPrintable(summe));
    const int laenge = LoesungswortAusText(text).laenge();
    const qsizetype frei = UebrigeZellen(m_w->raetsel().Feld, suchbegriffe()).size();
    if (zeilen[1] == QStringLiteral("Die übrigen Buchstaben ergeben das Lösungswort.")) {
        QCOMPARE(frei, laenge);
        QVERIFY2(zeilen.size() < 3 || zeilen[2].isEmpty(), qPrintable(summe));
        return;
    }
    QVERIFY(frei != laenge);
    QVERIFY2(zeilen.size() >= 3, qPrintable(summe));
    QCOMPARE(zeilen[2], groessen);
}

// A class set of a puzzle with a Lösungswort, asked for by keys: every
// sheet comes out exactly, or the line under "&Klassensatz:" names it, and
// its page tells the pupils to read only the first letters.
void TstLoesungswortfenster::klassensatzGenauOderGenannt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("blaetter"); // sheets typed into "&Klassensatz:"
    QTest::addColumn<QString>("ungenau");  // the note when none comes out
    // The packer alone comes out in 3 to 10 of 10 hides with these 12 letters.
    QTest::newRow("12 Buchstaben, 10 Blätter") << QStringLiteral("Wer jeden Tag O") << QStringLiteral("10")
                                             << QString();
    QTest::newRow("zu kurz für 12 × 12, 3 Blätter")
        << QStringLiteral("Mahlzeit") << QStringLiteral("3")
        << QStringLiteral("Das Lösungswort geht auf den Blättern 1, 2 und 3 nicht genau auf; dort steht es in den "
                          "ersten übrigen Buchstaben.");
}

void TstLoesungswortfenster::klassensatzGenauOderGenannt()
{
    QFETCH(QString, text);
    QFETCH(QString, blaetter);
    QFETCH(QString, ungenau);
    loesungswortTippen(text);
    gemueseVerstecken(Qt::Key_2);
    QList<GebautesRaetsel> satz;
    QString zeile;
    const QString pdf = arbeitsblattPdf([&](TArbeitsblatt &blatt) {
        blatt.Klassensatz->setFocus();
        QTest::keyClick(blatt.Klassensatz, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(blatt.Klassensatz, blaetter);
        QCOMPARE(blatt.Klassensatz->value(), blaetter.toInt());
        satz = blatt.satz();
        zeile = blatt.SatzStufe->text();
    });
    QCOMPARE(satz.size(), blaetter.toInt());
    const QStringList teile = zeile.split(QLatin1Char('\n'));
    QCOMPARE(teile[0], QStringLiteral("Weitere Blätter: 12 × 12, schwer"));
    QList<int> genannt;
    if (teile.size() > 1) {
        static const QRegularExpression nummer(QStringLiteral("\\d+(?! ×)"));
        for (const QRegularExpressionMatch &m : nummer.globalMatch(teile[1]))
            genannt.append(m.captured().toInt());
    }
    if (!ungenau.isEmpty())
        QCOMPARE(teile.value(1), ungenau);
    const int laenge = LoesungswortAusText(text).laenge();
    for (qsizetype i = 0; i < satz.size(); ++i) {
        QCOMPARE(satz[i].loesungswort, LoesungswortAusText(text));
        const bool genau = LoesungswortGenau(satz[i]);
        QVERIFY2(genau != genannt.contains(int(i + 1)), qPrintable(QStringLiteral("Blatt %1: %2").arg(i + 1).arg(zeile)));
        // Each sheet is followed by its key.
        const QString seite = pdfSeite(pdf, int(2 * i + 1));
        const QString hinweis = genau ? Hinweis
                                      : QStringLiteral("Dieersten%1Buchstaben,dieübrigbleiben,ergebenZeilefürZeile"
                                                       "gelesendasLösungswort.")
                                            .arg(laenge);
        QVERIFY2(seite.endsWith(hinweis), qPrintable(QStringLiteral("Blatt %1: %2").arg(i + 1).arg(seite)));
    }
}

QTEST_MAIN(TstLoesungswortfenster)
#include "tst_loesungswortfenster.moc"
