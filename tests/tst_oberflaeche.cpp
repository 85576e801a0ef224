// What every window relies on before the first one is built: German standard
// dialogs and stand-ins for the Windows fonts.
#include "Dialoge.h"
#include "Oberflaeche.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>

class TstOberflaeche : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void deutscheStandarddialoge_data();
    void deutscheStandarddialoge();
    void schriften_data();
    void schriften();
    void dateifilter_data();
    void dateifilter();
};

void TstOberflaeche::initTestCase() { oberflaecheEinrichten(*qApp); }

void TstOberflaeche::deutscheStandarddialoge_data()
{
    QTest::addColumn<QByteArray>("kontext");
    QTest::addColumn<QByteArray>("englisch");
    QTest::addColumn<QString>("deutsch");
    QTest::newRow("Abbrechen") << QByteArray("QPlatformTheme") << QByteArray("Cancel") << "Abbrechen";
    QTest::newRow("Oeffnen") << QByteArray("QFileDialog") << QByteArray("&Open") << "&Öffnen";
    QTest::newRow("Drucken") << QByteArray("QPrintDialog") << QByteArray("Print") << "Drucken";
}

void TstOberflaeche::deutscheStandarddialoge()
{
    QFETCH(QByteArray, kontext);
    QFETCH(QByteArray, englisch);
    QFETCH(QString, deutsch);
    QCOMPARE(QCoreApplication::translate(kontext.constData(), englisch.constData()), deutsch);
}

void TstOberflaeche::schriften_data()
{
    QTest::addColumn<QString>("windows");
    QTest::addColumn<bool>("festeBreite");
    QTest::newRow("Arial") << "Arial" << false;
    QTest::newRow("Courier New") << "Courier New" << true;
    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << false;
}

void TstOberflaeche::schriften()
{
    QFETCH(QString, windows);
    QFETCH(bool, festeBreite);
    QVERIFY(!QFont::substitutes(windows).isEmpty());
    QFont schrift(windows);
    schrift.setPixelSize(11);
    const QFontInfo info(schrift);
    QVERIFY2(QFont::substitutes(windows).contains(info.family(), Qt::CaseInsensitive),
             qPrintable(info.family()));
    QCOMPARE(info.fixedPitch(), festeBreite);
}

// The filter a command sets, as the file dialog lists it: the description,
// with the patterns in parentheses added only where it does not end in them.
void TstOberflaeche::dateifilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qt");
    QTest::newRow("Rätsel") << "Wortfangdateien (*.wfg) |*.wfg" << "Wortfangdateien (*.wfg)";
    QTest::newRow("PDF") << "PDF-Dateien (*.pdf)|*.pdf" << "PDF-Dateien (*.pdf)";
    QTest::newRow("ohne Klammer") << "Texte|*.txt" << "Texte (*.txt)";
    QTest::newRow("andere Klammer") << "Texte (alle)|*.txt" << "Texte (alle) (*.txt)";
    QTest::newRow("zwei Einträge") << "Texte|*.txt;*.text|Alle (*.*)|*.*" << "Texte (*.txt *.text);;Alle (*.*)";
}

void TstOberflaeche::dateifilter()
{
    QFETCH(QString, filter);
    QFETCH(QString, qt);
    QCOMPARE(qtFilter(filter), qt);
}

QTEST_MAIN(TstOberflaeche)
#include "tst_oberflaeche.moc"
