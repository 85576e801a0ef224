// Printing on a real printer device: the pages go to a PDF file, and the
// text and its positions are read back with pdftotext.
#include "Drucken.h"
#include "Oberflaeche.h"

#include <QApplication>
#include <QFile>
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
    void pdfRaetselUndLoesung();
    void pdfLoesungsseiteGemalt();

private:
    // Prints through `drucken` to a PDF file and returns its pages.
    QList<Seite> pdfSeiten(const std::function<void(QPrinter &)> &drucken, QString *pdf = nullptr);
    // The words of a PDF file whose pages have the given layout.
    static QList<Seite> textLesen(const QString &pfad, const QPageLayout &format);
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
    return textLesen(pfad, drucker.pageLayout());
}

QList<Seite> TstPrinting::textLesen(const QString &pfad, const QPageLayout &format)
{
    // pdftotext gives boxes in points from the sheet's corner; the layout
    // counts from the printable area's corner.
    const QPointF ursprung = format.paintRect(QPageLayout::Millimeter).topLeft() * 10.0;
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

namespace {

// The layout of the PDF file a puzzle is saved as: A4 with the margins
// QPrinter gives a PDF.
QPageLayout pdfFormat()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

// HAUS in row 0 from column 2, OTTO down column 10 from row 5, X everywhere else.
Gitter loesungsGitter()
{
    Gitter g;
    g.zellen.fill('X');
    for (int k = 0; k < 4; ++k) {
        g(2 + k, 0) = "HAUS"[k];
        g(10, 5 + k) = "OTTO"[k];
    }
    return g;
}

bool istSchluesselbuchstabe(const QString &wort)
{
    return wort.size() == 1 && QStringLiteral("HAUSOT").contains(wort);
}

// A page rendered grey with pdftoppm, one byte per pixel.
struct Bild
{
    int breite = 0, hoehe = 0;
    QByteArray punkte;
    double proZehntelMm = 0;
    QPointF ursprung; // the printable area's corner, in 0.1 mm from the sheet's

    int punkt(int x, int y) const
    {
        return x < 0 || y < 0 || x >= breite || y >= hoehe ? 255 : static_cast<unsigned char>(punkte[y * breite + x]);
    }
    // The pixels of a word's box, given in 0.1 mm from the printable area.
    QRect pixel(const Wort &w) const
    {
        return QRect(QPoint(qRound((w.links + ursprung.x()) * proZehntelMm), qRound((w.oben + ursprung.y()) * proZehntelMm)),
                     QPoint(qRound((w.rechts + ursprung.x()) * proZehntelMm) - 1,
                            qRound((w.unten + ursprung.y()) * proZehntelMm) - 1));
    }
    int dunkelster(const QRect &r) const
    {
        int d = 255;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                d = qMin(d, punkt(x, y));
        return d;
    }
    // How much ink lies in the rectangle: the sum of darkness.
    qint64 tinte(const QRect &r) const
    {
        qint64 t = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                t += 255 - punkt(x, y);
        return t;
    }
};

Bild seiteMalen(const QString &pdf, int seite, const QPageLayout &format)
{
    constexpr int Dpi = 200;
    QTemporaryDir ordner;
    const QString stamm = ordner.filePath(QStringLiteral("seite"));
    QProcess p;
    p.start("pdftoppm", {"-gray", "-r", QString::number(Dpi), "-f", QString::number(seite), "-l",
                         QString::number(seite), "-singlefile", pdf, stamm});
    Bild bild;
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return bild;
    QFile f(stamm + QStringLiteral(".pgm"));
    if (!f.open(QIODevice::ReadOnly))
        return bild;
    const QByteArray daten = f.readAll();
    // "P5\n<width> <height>\n255\n" and the pixels.
    const QList<QByteArray> kopf = daten.left(64).simplified().split(' ');
    if (kopf.size() < 4 || kopf[0] != "P5")
        return bild;
    bild.breite = kopf[1].toInt();
    bild.hoehe = kopf[2].toInt();
    bild.punkte = daten.right(qsizetype(bild.breite) * bild.hoehe);
    bild.proZehntelMm = Dpi / 254.0;
    bild.ursprung = format.paintRect(QPageLayout::Millimeter).topLeft() * 10.0;
    return bild;
}

} // namespace

// The PDF holds the puzzle page just as the printer gets it, then the key
// page: "Lösung - " before the heading, the grid letters in the same places.
void TstPrinting::pdfRaetselUndLoesung()
{
    const QList<QByteArray> begriffe{"HAUS", "OTTO", "ZOO"};
    const QString pfad = m_ordner.filePath(QStringLiteral("raetsel.pdf"));
    RaetselAlsPdf(pfad, loesungsGitter(), begriffe, Datum);
    const QList<Seite> pdf = textLesen(pfad, pdfFormat());
    QCOMPARE(pdf.size(), 2);

    const QList<Seite> gedruckt = pdfSeiten([&](QPrinter &d) { RaetselDrucken(d, loesungsGitter(), begriffe, Datum); });
    QCOMPARE(gedruckt.size(), 1);
    QCOMPARE(pdf.at(0).size(), gedruckt.at(0).size());
    for (int i = 0; i < gedruckt.at(0).size(); ++i) {
        const Wort &w = gedruckt.at(0).at(i);
        QCOMPARE(pdf.at(0).at(i).text, w.text);
        LAGE(&pdf.at(0).at(i), w.links, w.oben);
    }

    const Seite &loesung = pdf.at(1);
    LAGE(finden(loesung, QStringLiteral("Lösung")), 100, 120);
    QCOMPARE(loesung.at(1).text, QStringLiteral("-"));
    QCOMPARE(loesung.at(2).text, QStringLiteral("Gitterfinder"));
    // After the heading's five words every word of the puzzle page stands in
    // its place: grid, "Deine Suchbegriffe:" and the terms.
    QCOMPARE(loesung.size(), pdf.at(0).size() + 2);
    for (qsizetype i = 5; i < pdf.at(0).size(); ++i) {
        const Wort &w = pdf.at(0).at(i);
        QCOMPARE(loesung.at(i + 2).text, w.text);
        LAGE(&loesung.at(i + 2), w.links, w.oben);
    }
}

// On the key page the letters of hidden terms are black, bold and boxed,
// the filler letters light grey.
void TstPrinting::pdfLoesungsseiteGemalt()
{
    const QString pfad = m_ordner.filePath(QStringLiteral("gemalt.pdf"));
    RaetselAlsPdf(pfad, loesungsGitter(), {"HAUS", "OTTO"}, Datum);
    const QList<Seite> pdf = textLesen(pfad, pdfFormat());
    QCOMPARE(pdf.size(), 2);
    const Bild raetsel = seiteMalen(pfad, 1, pdfFormat());
    const Bild loesung = seiteMalen(pfad, 2, pdfFormat());
    QVERIFY2(loesung.breite > 0 && raetsel.breite > 0, "pdftoppm fehlt (poppler-utils)");

    int schluessel = 0, fueller = 0;
    for (const Wort &w : pdf.at(1)) {
        if (w.oben < 150 || w.oben > 1000)
            continue; // only the grid
        const QRect zelle = loesung.pixel(w);
        if (istSchluesselbuchstabe(w.text)) {
            ++schluessel;
            QVERIFY2(loesung.dunkelster(zelle) < 0x30, qPrintable(w.text));
            // The same letter on the puzzle page is regular: bold has more ink.
            const Wort *gleich = nullptr;
            for (const Wort &p : pdf.at(0))
                if (p.text == w.text && qAbs(p.links - w.links) < 1 && qAbs(p.oben - w.oben) < 1)
                    gleich = &p;
            QVERIFY(gleich);
            const QRect innen = zelle.adjusted(3, 3, -3, -3); // inside the box
            QVERIFY2(loesung.tinte(innen) > raetsel.tinte(raetsel.pixel(*gleich).adjusted(3, 3, -3, -3)) * 1.15,
                     qPrintable(w.text));
            // The box: dark along the cell's left and top edges.
            QVERIFY(loesung.dunkelster(QRect(zelle.left() - 2, zelle.center().y(), 3, 1)) < 0x80);
            QVERIFY(loesung.dunkelster(QRect(zelle.center().x(), zelle.top() - 2, 1, 5)) < 0x80);
        } else {
            QCOMPARE(w.text, QStringLiteral("X"));
            ++fueller;
            // Grey: never black, yet clearly there.
            const int d = loesung.dunkelster(zelle);
            QVERIFY2(d > 0x90 && d < 0xD0, qPrintable(QString::number(d, 16)));
            QVERIFY(loesung.dunkelster(QRect(zelle.left() - 2, zelle.center().y(), 3, 1)) > 0xE0);
            // On the puzzle page the same cell is black.
            QVERIFY(raetsel.dunkelster(zelle) < 0x30);
        }
    }
    QCOMPARE(schluessel, 8);
    QCOMPARE(fueller, 400 - 8);
}

QTEST_MAIN(TstPrinting)
#include "tst_printing.moc"
