// Puzzles in the letters of every alphabet a cell takes, made by keys as a
// teacher makes them: a class list with Polish, Turkish, Vietnamese and
// German names, Russian words, and terms the grid cannot take.
#include "TWortfang.h"
#include "ArbeitsblattFenster.h"
#include "Bedienung.h"
#include "EigeneEinstellungen.h"
#include "GanzeListe.h"
#include "LinuxWerkzeuge.h"
#include "SkriptDialoge.h"

#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray dateiBytes(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void dateiSchreiben(const QString &pfad, const QByteArray &bytes)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The text of a PDF as pdftotext gives it.
QString pdfText(const QString &pfad)
{
    const WerkzeugErgebnis e = linuxWerkzeugAusfuehren(
        QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pfad, QStringLiteral("-")});
    if (!e.beendet || e.code != 0)
        return QString();
    return QString::fromUtf8(e.ausgabe);
}

const QStringList Klasse = {
    QStringLiteral("Łukasz"), QStringLiteral("Şule"),  QStringLiteral("Nguyễn"), QStringLiteral("Zoë"),
    QStringLiteral("Ömer"),   QStringLiteral("Anna"),  QStringLiteral("Ben"),    QStringLiteral("Marie"),
    QStringLiteral("Emil"),   QStringLiteral("Leonie")};

const QStringList Klassenformen = {
    QStringLiteral("ŁUKASZ"), QStringLiteral("ŞULE"),  QStringLiteral("NGUYỄN"), QStringLiteral("ZOË"),
    QStringLiteral("ÖMER"),   QStringLiteral("ANNA"),  QStringLiteral("BEN"),    QStringLiteral("MARIE"),
    QStringLiteral("EMIL"),   QStringLiteral("LEONIE")};

} // namespace

class TstAlphabete : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { eigeneEinstellungen(); }
    void init();
    void cleanup();

    void klassennamen();
    void russischOhneLateinischenBuchstaben();
    void nichtAufnehmbar_data();
    void nichtAufnehmbar();

private:
    // Loads the list file by keys, marks every term and hides them all with
    // "A&lle Ja"; returns the summary.
    QString allesVerstecken(const QStringList &begriffe, Qt::Key groesse);
    QString datei(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    SkriptDialoge *m_dialoge = nullptr;
    Zufallsgenerator *m_zufall = nullptr;
    TWortfang *m_w = nullptr;
};

void TstAlphabete::init()
{
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Dizevezerudezavud"),
              QStringLiteral("Dizevezerudezavud"))
        .clear();
    m_dialoge = new SkriptDialoge;
    m_zufall = new Zufallsgenerator(20261216);
    m_w = new TWortfang(*m_dialoge, m_zufall);
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
}

void TstAlphabete::cleanup()
{
    delete m_w;
    m_w = nullptr;
    delete m_zufall;
    delete m_dialoge;
}

QString TstAlphabete::allesVerstecken(const QStringList &begriffe, Qt::Key groesse)
{
    const QString liste = datei(QStringLiteral("liste.txt"));
    dateiSchreiben(liste, (begriffe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    return ganzeListeVerstecken(m_w, *m_dialoge, liste, groesse);
}

// Ten names of a first class hide completely on 15 × 15; the worksheet PDF
// names each of them, and the puzzle saved in UTF-8 loads and saves again
// byte for byte.
void TstAlphabete::klassennamen()
{
    const QString summe = allesVerstecken(Klasse, Qt::Key_5);
    QVERIFY2(summe.startsWith(QStringLiteral("von 10 Begriffen wurden 10 eingefügt!")), qPrintable(summe));
    QCOMPARE(m_w->raetsel().Feld.seite(), 15);
    QStringList versteckt = m_w->SuchListe->eintraege().eintraege();
    versteckt.sort();
    QStringList erwartet = Klassenformen;
    erwartet.sort();
    QCOMPARE(versteckt, erwartet);

    // The worksheet as a PDF.
    const QString pdf = datei(QStringLiteral("Klasse 1a.pdf"));
    m_dialoge->dateien << pdf;
    TArbeitsblatt *blatt = nullptr;
    m_dialoge->beiModal = [&](QDialog &d) { blatt = qobject_cast<TArbeitsblatt *>(&d); };
    menueTasten(m_w, {Qt::Key_W, Qt::Key_A});
    m_dialoge->beiModal = nullptr;
    QVERIFY(blatt);
    blatt->show();
    blatt->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(blatt));
    QTest::mouseClick(blatt->PdfKnopf, Qt::LeftButton);
    QTRY_VERIFY(QFile::exists(pdf));
    blatt->close();
    const QString text = pdfText(pdf);
    // The sheet lists the names as written.
    for (const QString &name : Klasse)
        QVERIFY2(text.contains(name), qPrintable(name + QStringLiteral(" fehlt in:\n") + text));

    // Saved, loaded in a new window, saved again.
    const QString erste = datei(QStringLiteral("klasse.wfg"));
    m_dialoge->dateien << erste;
    menueTasten(m_w, {Qt::Key_W, Qt::Key_S});
    const QByteArray bytes = dateiBytes(erste);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.contains(QStringLiteral("\r\n%\r\n").toUtf8()));
    QVERIFY(bytes.contains(QStringLiteral("ŁUKASZ\r\n").toUtf8()));

    SkriptDialoge dialoge;
    TWortfang neu(dialoge);
    neu.show();
    neu.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&neu));
    dialoge.dateien << erste;
    menueTasten(&neu, {Qt::Key_W, Qt::Key_L});
    QVERIFY2(dialoge.meldungen.isEmpty(), qPrintable(dialoge.letzterText()));
    QVERIFY(neu.raetsel().Feld == m_w->raetsel().Feld);
    const QString zweite = datei(QStringLiteral("klasse2.wfg"));
    dialoge.dateien << zweite;
    menueTasten(&neu, {Qt::Key_W, Qt::Key_S});
    QCOMPARE(dateiBytes(zweite), bytes);
}

// Eight Russian words on 12 × 12: the grid holds Cyrillic letters only,
// the fill too.
void TstAlphabete::russischOhneLateinischenBuchstaben()
{
    const QStringList woerter = {QStringLiteral("кошка"),  QStringLiteral("собака"), QStringLiteral("молоко"),
                                 QStringLiteral("школа"),  QStringLiteral("окно"),   QStringLiteral("река"),
                                 QStringLiteral("солнце"), QStringLiteral("ёжик")};
    const QString summe = allesVerstecken(woerter, Qt::Key_2);
    QVERIFY2(summe.startsWith(QStringLiteral("von 8 Begriffen wurden 8 eingefügt!")), qPrintable(summe));
    const Gitter &feld = m_w->raetsel().Feld;
    QCOMPARE(feld.seite(), 12);
    for (int spalte = 0; spalte < 12; ++spalte)
        for (int zeile = 0; zeile < 12; ++zeile) {
            const QChar c = feld(spalte, zeile);
            QVERIFY2(c.script() == QChar::Script_Cyrillic && c.isUpper(),
                     qPrintable(QStringLiteral("%1 in %2, %3").arg(c).arg(spalte).arg(zeile)));
            QCOMPARE(m_w->Ausgabe->zellText(spalte, zeile), QString(c));
        }
    QVERIFY(m_w->SuchListe->eintraege().eintraege().contains(QStringLiteral("ЁЖИК")));
}

// A term the cells cannot take is named in the summary with its reason; the
// others are hidden.
void TstAlphabete::nichtAufnehmbar_data()
{
    QTest::addColumn<QString>("begriff");
    QTest::addColumn<QString>("genannt");
    QTest::newRow("Arabisch") << QStringLiteral("سلام")
                              << QStringLiteral("„سلام“ („س“ gehört zu einer Schrift, deren Buchstaben sich verbinden)");
    QTest::newRow("Devanagari") << QStringLiteral("नमस्ते")
                                << QStringLiteral("„नमस्ते“ („न“ gehört zu einer Schrift, deren Buchstaben sich "
                                                  "verbinden)");
    // q with a tilde has no composed form.
    QTest::newRow("übriges Zusatzzeichen")
        << QStringLiteral("Taq\u0303i")
        << QStringLiteral("„Taq\u0303i“ (Zusatzzeichen U+0303, das mit seinem Buchstaben kein einzelnes Zeichen "
                          "bildet)");
}

void TstAlphabete::nichtAufnehmbar()
{
    QFETCH(QString, begriff);
    QFETCH(QString, genannt);
    const QString summe = allesVerstecken({QStringLiteral("Haus"), begriff, QStringLiteral("Baum")}, Qt::Key_0);
    QVERIFY2(summe.startsWith(QStringLiteral("von 3 Begriffen wurden 2 eingefügt!")), qPrintable(summe));
    QVERIFY2(summe.contains(QStringLiteral("Nicht eingefügt: ") + genannt), qPrintable(summe));
    QCOMPARE(m_w->SuchListe->eintraege().eintraege(), (QStringList{"BAUM", "HAUS"}));
}

QTEST_MAIN(TstAlphabete)
#include "tst_alphabete.moc"
