// The print dialog the program shows: on Windows the system's own, reached
// through the dialog door as every other dialog; cancelled, nothing prints.
// And "Drucken" of the main window on a PDF printer of the system, where the
// system has one.
#include "Dialoge.h"
#include "EigeneEinstellungen.h"
#include "Meldungsbox.h"
#include "Plattform.h"
#include "SkriptDialoge.h"
#include "TWortfang.h"
#include "Zufall.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN
// The visible dialog boxes of this thread that are no Qt window: the
// system's common dialogs.
QList<HWND> systemDialoge()
{
    QList<HWND> fenster;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM liste) -> BOOL {
            wchar_t klasse[16] = {};
            GetClassNameW(hwnd, klasse, 16);
            if (IsWindowVisible(hwnd) && QString::fromWCharArray(klasse) == QLatin1String("#32770"))
                reinterpret_cast<QList<HWND> *>(liste)->append(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&fenster));
    return fenster;
}
#endif

// A printer of the system that writes PDF files, or "" when it has none.
QString pdfDrucker()
{
    for (const QPrinterInfo &info : QPrinterInfo::availablePrinters())
        if (info.printerName().contains(QLatin1String("PDF"), Qt::CaseInsensitive))
            return info.printerName();
    return {};
}

// Dialogs that choose the system's PDF printer in the print dialog and let
// it write into a file, as "Print to file" does. The file's name has no
// ".pdf", so that the printer's own driver writes it, not Qt's PDF writer.
class PdfDialoge : public SkriptDialoge
{
public:
    QString druckerName;
    QPrinter::OutputFormat format = QPrinter::PdfFormat;
    bool drucken(QWidget *, QPrinter &drucker) override
    {
        ++druckDialoge;
        drucker.setPrinterName(druckerName);
        drucker.setOutputFileName(druckDatei);
        format = drucker.outputFormat();
        return true;
    }
};

} // namespace

class TstDruckdialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { eigeneEinstellungen(); }
    void abgebrochenDrucktNichts();
    void ohneDruckerEineMeldung();
    void druckenAufPdfDrucker();
};

// The real dialog door shows the print dialog for the program's printer and
// says false when it is cancelled. On Windows it is the system's dialog box,
// not one drawn by Qt.
void TstDruckdialog::abgebrochenDrucktNichts()
{
    QtDialoge dialoge;
    QPrinter drucker(QPrinter::HighResolution);
    if (!druckdialogMoeglich(drucker))
        QSKIP("this Windows has no printer: the system's print dialog serves installed printers only");
    QStringList gesehen;
    int versuche = 0;
    QTimer schliessen;
    schliessen.setInterval(50);
    connect(&schliessen, &QTimer::timeout, this, [&] {
        ++versuche;
#ifdef Q_OS_WIN
        const QList<HWND> fenster = systemDialoge();
        if (!fenster.isEmpty()) {
            const bool qtFenster = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget()) != nullptr;
            gesehen << (qtFenster ? QStringLiteral("Qt") : QStringLiteral("System"));
            for (HWND hwnd : fenster)
                PostMessageW(hwnd, WM_COMMAND, IDCANCEL, 0);
        }
#else
        if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
            gesehen << QStringLiteral("Qt");
            QCOMPARE(dialog->printer(), &drucker);
            dialog->reject();
        }
#endif
        if (versuche > 200) // ten seconds without the dialog
            QApplication::exit();
    });
    schliessen.start();
    const bool gedruckt = dialoge.drucken(nullptr, drucker);
    schliessen.stop();
#ifdef Q_OS_WIN
    QCOMPARE(gesehen.value(0), QStringLiteral("System"));
#else
    QCOMPARE(gesehen, QStringList{"Qt"});
#endif
    QVERIFY(!gedruckt);
}

// On a Windows without a printer the system has no print dialog to show:
// the real dialog door says so in a message, which Enter closes, and nothing
// prints, instead of the command ending without a word.
void TstDruckdialog::ohneDruckerEineMeldung()
{
    QPrinter drucker(QPrinter::HighResolution);
    if (druckdialogMoeglich(drucker))
        QSKIP("the print dialog can be shown here (Linux, or a Windows with a printer)");
    QtDialoge dialoge;
    QString gesehen;
    QTimer schliessen;
    schliessen.setInterval(50);
    connect(&schliessen, &QTimer::timeout, this, [&] {
        for (QWidget *fenster : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<Meldungsbox *>(fenster);
            if (!box || !box->isVisible())
                continue;
            for (const QLabel *zeile : box->findChildren<QLabel *>())
                gesehen += zeile->text();
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    schliessen.start();
    const bool gedruckt = dialoge.drucken(nullptr, drucker);
    schliessen.stop();
    QVERIFY(!gedruckt);
    QVERIFY2(gesehen.contains(QString::fromUtf8(KeinDrucker)), qPrintable(gesehen));
}

// "Drucken" of the main window on the system's PDF printer writes the term
// list into the file that printer was given.
void TstDruckdialog::druckenAufPdfDrucker()
{
    const QString name = pdfDrucker();
    if (name.isEmpty())
        QSKIP("the system offers no PDF printer");
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString liste = ordner.filePath(QStringLiteral("Tiere.txt"));
    {
        QFile datei(liste);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        QVERIFY(datei.write("ZEBRA\r\nAFFE\r\n") == 13);
    }
    PdfDialoge dialoge;
    dialoge.druckerName = name;
    dialoge.druckDatei = ordner.filePath(QStringLiteral("Begriffe.druck"));
    Zufallsgenerator zufall(20270104);
    TWortfang w(dialoge, &zufall);
    dialoge.dateien << liste;
    w.Oeffnen->trigger();
    w.Drucken->trigger();
    QCOMPARE(dialoge.druckDialoge, 1);
    QCOMPARE(dialoge.format, QPrinter::NativeFormat);
    QCOMPARE(dialoge.meldungen.size(), 0);
    QFile pdf(dialoge.druckDatei);
    QTRY_VERIFY_WITH_TIMEOUT(pdf.size() > 0, 10000);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
}

QTEST_MAIN(TstDruckdialog)
#include "tst_druckdialog.moc"
