// Printing on a real printer device: the pages go to a PDF file, and the
// text and its positions are read back with pdftotext.
#include "Drucken.h"
#include "Oberflaeche.h"

#include <QApplication>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QDate Datum(2026, 3, 14);

// One word of the printout, its box in 0.1 mm from the printable area's
// top-left corner.
struct Wort
{
    QString text;
    double links, oben, rechts, unten;
};
using Seite = QList<Wort>;

// How far a word's box may lie from where its text cell should be: the box
// pdftotext gives is the cell (ascent plus descent) of its characters.
constexpr double Toleranz = 1.0; // 0.1 mm

Gitter beispielGitter()
{
    Gitter g;
    g.leeren();
    for (int spalte = 0; spalte < FeldSeite; ++spalte)
        g(spalte, 0) = char('A' + spalte);
    g(0, 1) = '\xC4';
    return g;
}

QList<QByteArray> begriffe(int anzahl)
{
    QList<QByteArray> liste;
    for (int i = 0; i < anzahl; ++i)
        liste.append("BEGRIFF" + QByteArray::number(i));
    return liste;
}

QString programm(const QString &name, const QStringList &argumente)
{
    QProcess p;
    p.start(name, argumente);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TstPrinting : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void raetselseite();
    void schriftUndZelle();
    void seiten_data();
    void seiten();
    void begriffsliste();

private:
    // Prints through `drucken` to a PDF file and returns its pages.
    QList<Seite> pdfSeiten(const std::function<void(QPrinter &)> &drucken, QString *pdf = nullptr);
    static const Wort *finden(const Seite &seite, const QString &text);

    QTemporaryDir m_ordner;
    int m_nummer = 0;
};

void TstPrinting::initTestCase()
{
    oberflaecheEinrichten(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(), "pdftotext fehlt (poppler-utils)");
    QVERIFY(m_ordner.isValid());
}

QList<Seite> TstPrinting::pdfSeiten(const std::function<void(QPrinter &)> &drucken, QString *pdf)
{
    const QString pfad = m_ordner.filePath(QStringLiteral("druck%1.pdf").arg(++m_nummer));
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setOutputFileName(pfad);
    drucken(drucker);
    if (pdf)
        *pdf = pfad;

    // pdftotext gives boxes in points from the sheet's corner; the layout
    // counts from the printable area's corner.
    const QPointF ursprung = drucker.pageLayout().paintRect(QPageLayout::Millimeter).topLeft() * 10.0;
    const double zehntelMm = 254.0 / 72.0;
    const QString html = programm("pdftotext", {"-bbox", pfad, "-"});
    QList<Seite> seiten;
    static const QRegularExpression muster(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (const QRegularExpressionMatch &m : muster.globalMatch(html)) {
        if (m.captured(0).startsWith("<page")) {
            seiten.append(Seite());
            continue;
        }
        if (seiten.isEmpty())
            break;
        seiten.last().append({m.captured(5), m.captured(1).toDouble() * zehntelMm - ursprung.x(),
                              m.captured(2).toDouble() * zehntelMm - ursprung.y(),
                              m.captured(3).toDouble() * zehntelMm - ursprung.x(),
                              m.captured(4).toDouble() * zehntelMm - ursprung.y()});
    }
    // In reading order: line by line from the top, each from the left.
    for (Seite &seite : seiten)
        std::stable_sort(seite.begin(), seite.end(), [](const Wort &a, const Wort &b) {
            return qAbs(a.oben - b.oben) > 10 ? a.oben < b.oben : a.links < b.links;
        });
    return seiten;
}

const Wort *TstPrinting::finden(const Seite &seite, const QString &text)
{
    for (const Wort &w : seite)
        if (w.text == text)
            return &w;
    return nullptr;
}

#define LAGE(wort, x, y)                                                                                      \
    do {                                                                                                      \
        QVERIFY2((wort) != nullptr, "Wort fehlt");                                                           \
        QVERIFY2(qAbs((wort)->links - (x)) <= Toleranz,                                                       \
                 qPrintable(QStringLiteral("%1: x %2 statt %3").arg((wort)->text).arg((wort)->links).arg(x))); \
        QVERIFY2(qAbs((wort)->oben - (y)) <= Toleranz,                                                        \
                 qPrintable(QStringLiteral("%1: y %2 statt %3").arg((wort)->text).arg((wort)->oben).arg(y)));  \
    } while (false)

// Heading at (10 mm, 12 mm), the grid 4.3 mm below it, the terms three to a
// line under "Deine Suchbegriffe:" at 115.2 mm.
void TstPrinting::raetselseite()
{
    const QList<QByteArray> vier{"AFFE", "BAUM", "HAUS", "ZOO"};
    const QList<Seite> seiten =
        pdfSeiten([&](QPrinter &d) { RaetselDrucken(d, beispielGitter(), vier, Datum); });
    QCOMPARE(seiten.size(), 1);
    const Seite &seite = seiten.at(0);

    LAGE(finden(seite, "Gitterfinder"), 100, 120);
    QVERIFY(finden(seite, "2026"));
    const Wort *a = finden(seite, "A");
    const Wort *b = finden(seite, "B");
    LAGE(a, 100, 163);
    LAGE(b, a->links + 2 * (a->rechts - a->links), 163);
    LAGE(finden(seite, "T"), 100 + 19 * (b->links - a->links), 163);
    LAGE(finden(seite, QStringLiteral("Ä")), 100, 206);
    LAGE(finden(seite, "Deine"), 100, 1152);
    const Wort *affe = finden(seite, "AFFE");
    LAGE(affe, 100, 1238);
    LAGE(finden(seite, "ZOO"), 100, 1281);
    // Fixed pitch: each term starts 30 characters after the one before.
    const double zeichen = (affe->rechts - affe->links) / 4;
    LAGE(finden(seite, "BAUM"), 100 + 30 * zeichen, 1238);
    LAGE(finden(seite, "HAUS"), 100 + 60 * zeichen, 1238);
}

// Courier New (here its stand-in) with a 4 mm character cell: a character
// is 0.6 of the em wide, the em being the cell less its leading. The heading
// is bold, the rest regular. The job has no document name.
void TstPrinting::schriftUndZelle()
{
    QString pdf;
    const QList<Seite> seiten = pdfSeiten(
        [&](QPrinter &d) {
            d.setDocName("Vorher");
            RaetselDrucken(d, beispielGitter(), {"HAUS"}, Datum);
        },
        &pdf);
    QCOMPARE(seiten.size(), 1);
    const Wort *haus = finden(seiten.at(0), "HAUS");
    QVERIFY(haus);
    QVERIFY2(qAbs(haus->unten - haus->oben - 40) < 0.5, qPrintable(QString::number(haus->unten - haus->oben)));
    const double breite = 4 * 0.6 * 40 * 2048 / (1705 + 615);
    QVERIFY2(qAbs(haus->rechts - haus->links - breite) < 0.5, qPrintable(QString::number(haus->rechts - haus->links)));

    const QString fonts = programm("pdffonts", {pdf});
    QVERIFY2(fonts.contains(QRegularExpression("^(LiberationMono|CourierNewPSMT) ", QRegularExpression::MultilineOption)),
             qPrintable(fonts));
    QVERIFY2(fonts.contains(QRegularExpression("^(LiberationMono-Bold|CourierNewPS-BoldMT) ",
                                               QRegularExpression::MultilineOption)),
             qPrintable(fonts));
    const QString info = programm("pdfinfo", {pdf});
    QVERIFY2(info.contains(QRegularExpression("^Title: *$", QRegularExpression::MultilineOption)), qPrintable(info));
}

// A second page only when the terms pass the bottom of the printable area.
void TstPrinting::seiten_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("seitenzahl");
    QTest::newRow("ein Begriff") << 1 << 1;
    QTest::newRow("eine volle Seite") << 90 << 1;
    QTest::newRow("300 Begriffe") << 300 << 2;
}

void TstPrinting::seiten()
{
    QFETCH(int, anzahl);
    QFETCH(int, seitenzahl);
    const QList<QByteArray> liste = begriffe(anzahl);
    const QList<Seite> seiten = pdfSeiten([&](QPrinter &d) { RaetselDrucken(d, beispielGitter(), liste, Datum); });
    QCOMPARE(seiten.size(), seitenzahl);

    // Every term printed once, page after page from 12 mm down.
    QStringList gedruckt;
    for (int s = 0; s < seiten.size(); ++s)
        for (const Wort &w : seiten.at(s))
            if (w.text.startsWith("BEGRIFF"))
                gedruckt.append(w.text);
    QStringList erwartet;
    for (const QByteArray &b : liste)
        erwartet.append(QString::fromLatin1(b));
    QCOMPARE(gedruckt, erwartet);
    if (seitenzahl > 1)
        LAGE(&seiten.at(1).at(0), 100, 120);
}

// The term list: heading, a free line, one term per line.
void TstPrinting::begriffsliste()
{
    const QList<Seite> seiten =
        pdfSeiten([&](QPrinter &d) { BegriffeDrucken(d, {"AFFE", "\xC4PFEL", "ZOO"}, Datum); });
    QCOMPARE(seiten.size(), 1);
    LAGE(finden(seiten.at(0), "Begriffe"), 100, 120);
    LAGE(finden(seiten.at(0), "AFFE"), 100, 206);
    LAGE(finden(seiten.at(0), QStringLiteral("ÄPFEL")), 100, 249);
    LAGE(finden(seiten.at(0), "ZOO"), 100, 292);
}

QTEST_MAIN(TstPrinting)
#include "tst_printing.moc"
