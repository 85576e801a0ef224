// Printing on a real printer device: the pages go to a PDF file, and the
// text and its positions are read back with pdftotext.
#include "Cp1252.h"
#include "Drucken.h"
#include "LinuxWerkzeuge.h"
#include "Programmangaben.h"
#include "Suche.h"
#include "Oberflaeche.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineF>
#include <QtMath>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QPainter>
#include <QStandardPaths>
#if WORTFANG_SVG_LESEN
#include <QSvgRenderer>
#endif
#include <QTemporaryDir>
#include <QXmlStreamReader>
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
    for (int spalte = 0; spalte < GroessteSeite; ++spalte)
        g(spalte, 0) = char('A' + spalte);
    g(0, 1) = '\xC4';
    return g;
}

Suchwoerter begriffe(int anzahl)
{
    Suchwoerter liste;
    for (int i = 0; i < anzahl; ++i)
        liste.append(QStringLiteral("BEGRIFF") + QString::number(i));
    return liste;
}

QString programm(const QString &name, const QStringList &argumente)
{
    const WerkzeugErgebnis e = linuxWerkzeugAusfuehren(name, argumente);
    if (!e.beendet || e.code != 0)
        return QString();
    return QString::fromUtf8(e.ausgabe);
}

#if WORTFANG_SVG_LESEN
// An SVG rendered by Qt SVG on white at the given size; null when Qt SVG
// cannot read it.
QImage svgGerendert(const QByteArray &svgDaten, const QSize &groesse)
{
    QSvgRenderer svg(svgDaten);
    if (!svg.isValid())
        return QImage();
    QImage gerendert(groesse, QImage::Format_RGB32);
    gerendert.fill(Qt::white);
    QPainter maler(&gerendert);
    svg.render(&maler);
    maler.end();
    return gerendert;
}
#endif

} // namespace

class TstDrucken : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void raetselseite();
    void schriftUndZelle();
    void seiten_data();
    void seiten();
    void begriffsliste();
    void raetselUndLoesung();
    void loesungsseiteGemalt();
    void grundUnterText_data();
    void grundUnterText();

    void arbeitsblattPdf();
    void arbeitsblattWahl_data();
    void arbeitsblattWahl();
    void arbeitsblattSechzigBegriffe();
    void arbeitsblattRinge();
    void arbeitsblattUeberschriftUnicode();
    void begriffBreiteReicht();
    void begriffBreiteReichtInJederSchrift_data();
    void begriffBreiteReichtInJederSchrift();
    void arbeitsblattPdfAngaben();
    void klassensatzNummerRechts();
    void schriftImPdf_data();
    void schriftImPdf();
    void anleitungImPdf();
    void gitterBildSvgWiePng_data();
    void gitterBildSvgWiePng();
    void gitterBildSvgText_data();
    void gitterBildSvgText();
    void gitterBildSvgLinienUndFlaechen_data();
    void gitterBildSvgLinienUndFlaechen();

private:
    // Prints through `drucken` to a PDF file and returns its pages.
    QList<Seite> pdfSeiten(const std::function<void(QPrinter &)> &drucken, QString *pdf = nullptr);
    // The words of a PDF file whose pages have the given layout.
    static QList<Seite> textLesen(const QString &pfad, const QPageLayout &format);
    static const Wort *finden(const Seite &seite, const QString &text);

    QTemporaryDir m_ordner;
    int m_nummer = 0;
};

void TstDrucken::initTestCase()
{
    oberflaecheEinrichten(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    QVERIFY2(!linuxWerkzeug("pdftotext").isEmpty(), "pdftotext fehlt (poppler-utils)");
    QVERIFY(m_ordner.isValid());
}

QList<Seite> TstDrucken::pdfSeiten(const std::function<void(QPrinter &)> &drucken, QString *pdf)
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

QList<Seite> TstDrucken::textLesen(const QString &pfad, const QPageLayout &format)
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

const Wort *TstDrucken::finden(const Seite &seite, const QString &text)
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
void TstDrucken::raetselseite()
{
    const Suchwoerter vier{"AFFE", "BAUM", "HAUS", "ZOO"};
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
void TstDrucken::schriftUndZelle()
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
void TstDrucken::seiten_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("seitenzahl");
    QTest::newRow("ein Begriff") << 1 << 1;
    QTest::newRow("eine volle Seite") << 90 << 1;
    QTest::newRow("300 Begriffe") << 300 << 2;
}

void TstDrucken::seiten()
{
    QFETCH(int, anzahl);
    QFETCH(int, seitenzahl);
    const Suchwoerter liste = begriffe(anzahl);
    const QList<Seite> seiten = pdfSeiten([&](QPrinter &d) { RaetselDrucken(d, beispielGitter(), liste, Datum); });
    QCOMPARE(seiten.size(), seitenzahl);

    // Every term printed once, page after page from 12 mm down.
    QStringList gedruckt;
    for (int s = 0; s < seiten.size(); ++s)
        for (const Wort &w : seiten.at(s))
            if (w.text.startsWith("BEGRIFF"))
                gedruckt.append(w.text);
    QStringList erwartet;
    for (const Suchwort &b : liste)
        erwartet.append(b);
    QCOMPARE(gedruckt, erwartet);
    if (seitenzahl > 1)
        LAGE(&seiten.at(1).at(0), 100, 120);
}

// The term list: heading, a free line, one term per line.
void TstDrucken::begriffsliste()
{
    const QList<Seite> seiten =
        pdfSeiten([&](QPrinter &d) { BegriffeDrucken(d, {"AFFE", ausCp1252("\xC4PFEL"), "ZOO"}, Datum); });
    QCOMPARE(seiten.size(), 1);
    LAGE(finden(seiten.at(0), "Begriffe"), 100, 120);
    LAGE(finden(seiten.at(0), "AFFE"), 100, 206);
    LAGE(finden(seiten.at(0), QStringLiteral("ÄPFEL")), 100, 249);
    LAGE(finden(seiten.at(0), "ZOO"), 100, 292);
}

namespace {

// The layout of the PDF file a worksheet is saved as, and of the printer's
// PDF: A4 with the margins QPrinter gives a PDF.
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
    const WerkzeugErgebnis e =
        linuxWerkzeugAusfuehren("pdftoppm", {"-gray", "-r", QString::number(Dpi), "-f", QString::number(seite), "-l",
                                             QString::number(seite), "-singlefile", pdf, stamm});
    Bild bild;
    if (!e.beendet || e.code != 0)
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

// A worksheet face with the name pdffonts gives it.
QString schriftName(Malbefehl::Schrift schrift)
{
    switch (schrift) {
    case Malbefehl::Schrift::Andika:
        return QStringLiteral("Andika");
    case Malbefehl::Schrift::OpenDyslexic:
        return QStringLiteral("OpenDyslexic");
    case Malbefehl::Schrift::Kids:
        return QStringLiteral("ComicNeue");
    default:
        return QStringLiteral("LiberationSans");
    }
}

// A capital's height as a share of the size, measured on the face itself.
double versalAnteil(Malbefehl::Schrift schrift)
{
    QFont f;
    const QString name = schriftName(schrift);
    f.setFamilies({name == QStringLiteral("ComicNeue") ? QStringLiteral("Comic Neue")
                   : name == QStringLiteral("LiberationSans") ? QStringLiteral("Liberation Sans")
                                                              : name});
    f.setPixelSize(1000);
    return QFontMetricsF(f).tightBoundingRect(QStringLiteral("H")).height() / 1000;
}

// The centres of words that stand in lines (or columns), as few values as
// there are lines: centres within 2 mm of each other are one line.
QList<double> mitten(QList<double> werte)
{
    std::sort(werte.begin(), werte.end());
    QList<double> linien;
    for (double w : werte)
        if (linien.isEmpty() || w - linien.last() > 20)
            linien.append(w);
    return linien;
}

} // namespace

// The puzzle page, then the key page as "Lösung dr&ucken" prints it:
// "Lösung - " before the heading, the grid letters in the same places.
void TstDrucken::raetselUndLoesung()
{
    const Suchwoerter begriffe{"HAUS", "OTTO", "ZOO"};
    const QList<Seite> pdf =
        pdfSeiten([&](QPrinter &d) { RaetselDrucken(d, loesungsGitter(), begriffe, Datum); })
        + pdfSeiten([&](QPrinter &d) { RaetselLoesungDrucken(d, loesungsGitter(), begriffe, Datum); });
    QCOMPARE(pdf.size(), 2);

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
void TstDrucken::loesungsseiteGemalt()
{
    const Suchwoerter begriffe{"HAUS", "OTTO"};
    QString raetselPfad, loesungPfad;
    const QList<Seite> pdf =
        pdfSeiten([&](QPrinter &d) { RaetselDrucken(d, loesungsGitter(), begriffe, Datum); }, &raetselPfad)
        + pdfSeiten([&](QPrinter &d) { RaetselLoesungDrucken(d, loesungsGitter(), begriffe, Datum); },
                    &loesungPfad);
    QCOMPARE(pdf.size(), 2);
    const Bild raetsel = seiteMalen(raetselPfad, 1, pdfFormat());
    const Bild loesung = seiteMalen(loesungPfad, 1, pdfFormat());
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

// The menu's printouts put every text on an opaque white ground, as the
// original program printed them; the worksheet's texts leave what lies under
// them. A line of blanks over a shaded box shows which.
void TstDrucken::grundUnterText_data()
{
    QTest::addColumn<bool>("courier");
    QTest::addColumn<bool>("weiss");
    QTest::newRow("Courier New auf weißem Grund") << true << true;
    QTest::newRow("Arial ohne Grund") << false << false;
}

void TstDrucken::grundUnterText()
{
    QFETCH(bool, courier);
    QFETCH(bool, weiss);
    Malbefehl grund;
    grund.art = Malbefehl::Art::Flaeche;
    grund.x = 200;
    grund.y = 200;
    grund.breite = 600;
    grund.hoehe = 200;
    grund.farbe = Farbe::Loesungsgrund;
    Malbefehl blanks = Zeilentext(QString(10, u' '), 200, 250);
    if (!courier) {
        blanks.schrift = Malbefehl::Schrift::Arial;
        blanks.breite = 600;
        blanks.hoehe = 40;
        blanks.groesse = 120;
    }
    QString pfad;
    pdfSeiten([&](QPrinter &d) { SeitenMalen(d, {Malseite{grund, blanks}}); }, &pfad);
    const Bild bild = seiteMalen(pfad, 1, pdfFormat());
    QVERIFY2(bild.breite > 0, "pdftoppm fehlt (poppler-utils)");
    // In the blanks' first characters, and below their line.
    const int inDerZeile = bild.dunkelster(bild.pixel({QString(), 210, 260, 240, 280}));
    const int darunter = bild.dunkelster(bild.pixel({QString(), 210, 330, 240, 350}));
    QVERIFY2(darunter > 0xC0 && darunter < 0xF0, qPrintable(QString::number(darunter, 16)));
    if (weiss)
        QVERIFY2(inDerZeile > 0xF8, qPrintable(QString::number(inDerZeile, 16)));
    else
        QCOMPARE(inDerZeile, darunter);
}

namespace {

// A puzzle of 15 terms in every direction, the other cells the alphabet
// over and over, so every cell holds a capital.
struct Blattraetsel
{
    Gitter feld;
    Suchwoerter begriffe;
};

Blattraetsel blattraetsel()
{
    Blattraetsel r;
    for (int i = 0; i < FeldZellen; ++i)
        r.feld.zellen[size_t(i)] = char('A' + (i * 7) % 26);
    struct Lage
    {
        const char *wort;
        int spalte, zeile, ds, dz;
    };
    // No two terms touch, so each ring takes in its own term alone.
    const Lage lagen[] = {
        {"APFEL", 11, 16, 1, 0},   {"BIRNE", 0, 14, 0, 1},    {"KIRSCHE", 7, 1, 1, 1},  {"NELLEPS", 5, 3, 0, 1},
        {"MELONE", 7, 12, -1, 1},  {"ZITRONE", 4, 19, 1, 0},  {"HCIRETTE", 14, 11, -1, -1},
        {"TRAUBE", 16, 8, 0, 1},   {"KIWI", 14, 3, 1, 0},     {"MANGO", 18, 11, 0, -1}, {"FEIGE", 8, 16, 1, -1},
        {"LAUCH", 18, 0, -1, 0},   {"MOEHRE", 12, 19, 1, 0},  {"KOHL", 19, 2, 0, 1},    {"DATTEL", 0, 0, 1, 0},
    };
    for (const Lage &l : lagen) {
        const QByteArray wort(l.wort);
        for (int k = 0; k < wort.size(); ++k)
            r.feld(l.spalte + k * l.ds, l.zeile + k * l.dz) = wort[k];
        r.begriffe.append(QString::fromLatin1(wort));
    }
    return r;
}

bool einzelnerGrossbuchstabe(const QString &wort)
{
    return wort.size() == 1 && wort.at(0) >= QLatin1Char('A') && wort.at(0) <= QLatin1Char('Z');
}

QStringList woerter(const Seite &seite)
{
    QStringList t;
    for (const Wort &w : seite)
        t.append(w.text);
    return t;
}

} // namespace

// The worksheet saved as PDF: heading, name line, 400 letters across at
// least 160 mm and centred on the sheet, at 14 pt or more, every term;
// the key follows on page 2.
void TstDrucken::arbeitsblattPdf()
{
    const Blattraetsel r = blattraetsel();
    const QString pfad = m_ordner.filePath(QStringLiteral("arbeitsblatt.pdf"));
    ArbeitsblattAlsPdf(pfad, r.feld, r.begriffe, {QStringLiteral("Obst und Gemüse"), true, true});
    const QString info = programm("pdfinfo", {pfad});
    QVERIFY2(info.contains(QRegularExpression("^Pages: +2$", QRegularExpression::MultilineOption)), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("^Page size: .*\\(A4\\)$",
                                              QRegularExpression::MultilineOption)),
             qPrintable(info));
    const QList<Seite> seiten = textLesen(pfad, pdfFormat());
    QCOMPARE(seiten.size(), 2);
    const Seite &blatt = seiten.at(0);
    const QStringList alle = woerter(blatt);
    QCOMPARE(alle.mid(0, 3), (QStringList{"Obst", "und", QStringLiteral("Gemüse")}));
    QCOMPARE(alle.mid(3, 4), (QStringList{"Name:", "________________", "Datum:", "____________"}));

    // The heading's size tells how high pdftotext makes a box per point.
    const Wort *obst = finden(blatt, "Obst");
    const double hoeheJePunkt = (obst->unten - obst->oben) / 20.0;
    const double mitte = 1050 - pdfFormat().paintRect(QPageLayout::Millimeter).left() * 10.0;
    QVERIFY(qAbs((finden(blatt, QStringLiteral("Gemüse"))->rechts + obst->links) / 2 - mitte) < 10);

    QList<Wort> buchstaben;
    for (const Wort &w : blatt)
        if (einzelnerGrossbuchstabe(w.text) && w.oben > obst->unten)
            buchstaben.append(w);
    QCOMPARE(buchstaben.size(), 400);
    double links = 1e9, rechts = -1e9;
    for (const Wort &w : buchstaben) {
        links = qMin(links, w.links);
        rechts = qMax(rechts, w.rechts);
        QVERIFY2((w.unten - w.oben) / hoeheJePunkt >= 14.0, qPrintable(QString::number((w.unten - w.oben) / hoeheJePunkt)));
    }
    QVERIFY2(rechts - links >= 1600, qPrintable(QString::number(rechts - links)));
    QVERIFY2(qAbs((links + rechts) / 2 - mitte) <= 10, qPrintable(QString::number((links + rechts) / 2 - mitte)));

    // Rendered, a capital E (flat above and below) is at least 45 % of its
    // cell high; the cell is the pitch of the letters' centres.
    double ersteMitte = 1e9, letzteMitte = -1e9;
    for (const Wort &w : buchstaben) {
        ersteMitte = qMin(ersteMitte, (w.links + w.rechts) / 2);
        letzteMitte = qMax(letzteMitte, (w.links + w.rechts) / 2);
    }
    const double zelle = (letzteMitte - ersteMitte) / (GroessteSeite - 1);
    const Bild bild = seiteMalen(pfad, 1, pdfFormat());
    QVERIFY2(bild.breite > 0, "pdftoppm fehlt (poppler-utils)");
    int gemessen = 0;
    for (const Wort &w : buchstaben) {
        if (w.text != QStringLiteral("E"))
            continue;
        const Wort kasten{w.text, (w.links + w.rechts - zelle) / 2, (w.oben + w.unten - zelle) / 2,
                          (w.links + w.rechts + zelle) / 2, (w.oben + w.unten + zelle) / 2};
        const QRect flaeche = bild.pixel(kasten);
        int zeilen = 0;
        for (int y = flaeche.top(); y <= flaeche.bottom(); ++y)
            zeilen += bild.dunkelster(QRect(flaeche.left(), y, flaeche.width(), 1)) < 0x80;
        QVERIFY2(zeilen >= 0.45 * zelle * bild.proZehntelMm, qPrintable(QString::number(zeilen / bild.proZehntelMm / zelle)));
        ++gemessen;
    }
    QVERIFY(gemessen > 0);

    const qsizetype kopf = alle.indexOf(QStringLiteral("Suchbegriffe:"));
    QVERIFY(kopf > 0);
    for (const Suchwort &b : r.begriffe)
        QVERIFY2(alle.mid(kopf).contains(b), qPrintable(b));

    QCOMPARE(seiten.at(1).first().text, QStringLiteral("Lösung"));
    QCOMPARE(woerter(seiten.at(1)).mid(0, 5), (QStringList{QStringLiteral("Lösung"), QStringLiteral("–"), "Obst", "und", QStringLiteral("Gemüse")}));
    QVERIFY(!woerter(seiten.at(1)).contains("Name:"));
}

// Without the key one page; without the name line no "Name:".
void TstDrucken::arbeitsblattWahl_data()
{
    QTest::addColumn<bool>("nameUndDatum");
    QTest::addColumn<bool>("loesung");
    QTest::addColumn<int>("seitenzahl");
    QTest::newRow("alles") << true << true << 2;
    QTest::newRow("ohne Lösung") << true << false << 1;
    QTest::newRow("ohne Name") << false << true << 2;
    QTest::newRow("nur das Blatt") << false << false << 1;
}

void TstDrucken::arbeitsblattWahl()
{
    QFETCH(bool, nameUndDatum);
    QFETCH(bool, loesung);
    QFETCH(int, seitenzahl);
    const Blattraetsel r = blattraetsel();
    const QList<Seite> seiten =
        pdfSeiten([&](QPrinter &d) { ArbeitsblattDrucken(d, r.feld, r.begriffe, {"Obst", nameUndDatum, loesung}); });
    QCOMPARE(seiten.size(), seitenzahl);
    QCOMPARE(woerter(seiten.at(0)).contains("Name:"), nameUndDatum);
    QCOMPARE(woerter(seiten.at(0)).contains("Datum:"), nameUndDatum);
    QCOMPARE(seiten.last().first().text, loesung ? QStringLiteral("Lösung") : QStringLiteral("Obst"));
}

// 60 terms: each on a page, nothing outside the printable area.
void TstDrucken::arbeitsblattSechzigBegriffe()
{
    const Blattraetsel r = blattraetsel();
    Suchwoerter liste;
    for (int i = 0; i < 60; ++i)
        liste.append(QStringLiteral("WORT") + QChar(u'A' + i % 26) + QString(i / 26 + 1, u'Q'));
    const QString pfad = m_ordner.filePath(QStringLiteral("sechzig.pdf"));
    ArbeitsblattAlsPdf(pfad, r.feld, liste, {QStringLiteral("Sechzig"), true, true});
    const QList<Seite> seiten = textLesen(pfad, pdfFormat());
    QVERIFY(seiten.size() >= 2);
    const QSizeF bereich = pdfFormat().paintRect(QPageLayout::Millimeter).size() * 10.0;
    QStringList gefunden;
    for (const Seite &seite : seiten)
        for (const Wort &w : seite) {
            QVERIFY2(w.links >= 0 && w.oben >= 0 && w.rechts <= bereich.width() && w.unten <= bereich.height(),
                     qPrintable(w.text));
            if (w.text.startsWith("WORT"))
                gefunden.append(w.text);
        }
    for (const Suchwort &b : liste)
        QCOMPARE(gefunden.count(b), 2); // on the sheet and on the key
}

namespace {
// Pixels reachable from `start` without crossing a dark one.
QByteArray erreichbar(const Bild &bild, QPoint start, int dunkel)
{
    QByteArray besucht(qsizetype(bild.breite) * bild.hoehe, 0);
    QList<QPoint> offen{start};
    besucht[start.y() * bild.breite + start.x()] = 1;
    while (!offen.isEmpty()) {
        const QPoint p = offen.takeLast();
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + d;
            if (q.x() < 0 || q.y() < 0 || q.x() >= bild.breite || q.y() >= bild.hoehe)
                continue;
            const qsizetype i = qsizetype(q.y()) * bild.breite + q.x();
            if (besucht[i] || bild.punkt(q.x(), q.y()) < dunkel)
                continue;
            besucht[i] = 1;
            offen.append(q);
        }
    }
    return besucht;
}
} // namespace

// Rendered, each term's ring on the key encloses exactly its cells: a
// diagonal term and reversed ones. From a cell of no term, every other
// such cell is reached without crossing a line; no point inside a ring is.
void TstDrucken::arbeitsblattRinge()
{
    const Blattraetsel r = blattraetsel();
    const QString pfad = m_ordner.filePath(QStringLiteral("ringe.pdf"));
    const Blattwahl wahl{QStringLiteral("Ringe"), true, true};
    ArbeitsblattAlsPdf(pfad, r.feld, r.begriffe, wahl);
    const Bild bild = seiteMalen(pfad, 2, pdfFormat());
    QVERIFY2(bild.breite > 0, "pdftoppm fehlt (poppler-utils)");

    // Where the cells lie, from the layout the file was painted from.
    Blattformat format;
    const QRectF bereich = pdfFormat().paintRect(QPageLayout::Millimeter);
    format.druckbereich = QRect(qCeil(bereich.left() * 10), qCeil(bereich.top() * 10),
                               qFloor(bereich.right() * 10) - qCeil(bereich.left() * 10),
                               qFloor(bereich.bottom() * 10) - qCeil(bereich.top() * 10));
    const Malseite loesung = ArbeitsblattSeiten(r.feld, r.begriffe, wahl, format).at(1);
    QPointF ecke;
    double zelle = 0;
    for (const Malbefehl &b : loesung)
        if (b.art == Malbefehl::Art::Text && b.ausrichtung == Malbefehl::Ausrichtung::Mitte && b.breite == b.hoehe) {
            ecke = QPointF(b.x, b.y);
            zelle = b.breite;
            break;
        }
    const double skala = bild.proZehntelMm;
    auto pixel = [&](QPointF zehntelMm) {
        return QPoint(qRound((zehntelMm.x() + bild.ursprung.x()) * skala), qRound((zehntelMm.y() + bild.ursprung.y()) * skala));
    };
    auto mitte = [&](int spalte, int zeile) { return ecke + QPointF((spalte + 0.5) * zelle, (zeile + 0.5) * zelle); };

    const Loesung schluessel = LoesungFinden(r.feld, r.begriffe);
    constexpr int Dunkel = 0x80;
    QPoint start(-1, -1);
    for (int i = 0; i < FeldZellen && start.x() < 0; ++i)
        if (!schluessel(i / GroessteSeite, i % GroessteSeite) && bild.punkt(pixel(mitte(i / GroessteSeite, i % GroessteSeite)).x(),
                                                                     pixel(mitte(i / GroessteSeite, i % GroessteSeite)).y()) >= Dunkel)
            start = pixel(mitte(i / GroessteSeite, i % GroessteSeite));
    QVERIFY(start.x() >= 0);
    const QByteArray draussen = erreichbar(bild, start, Dunkel);
    auto erreicht = [&](QPointF p) {
        const QPoint q = pixel(p);
        return draussen[qsizetype(q.y()) * bild.breite + q.x()] != 0;
    };

    int ringe = 0;
    for (const Malbefehl &b : loesung) {
        if (b.art != Malbefehl::Art::Ring)
            continue;
        ++ringe;
        const QPointF a(b.x, b.y), e(b.x2, b.y2);
        const QLineF strecke(a, e);
        const QPointF richtung = strecke.length() > 0 ? (e - a) / strecke.length() : QPointF(1, 0);
        const QPointF normale(-richtung.y(), richtung.x());
        const int zellen = qRound(strecke.length() / (zelle * (qAbs(richtung.x()) > 0.1 && qAbs(richtung.y()) > 0.1 ? M_SQRT2 : 1))) + 1;
        const double schritt = zellen > 1 ? strecke.length() / (zellen - 1) : 0;
        for (int k = 0; k < zellen; ++k) {
            const QPointF c = a + richtung * (k * schritt);
            // Inside the ring: beside the letter, on both sides of the line.
            QVERIFY2(!erreicht(c + normale * (0.33 * zelle)), qPrintable(QString::number(ringe)));
            QVERIFY2(!erreicht(c - normale * (0.33 * zelle)), qPrintable(QString::number(ringe)));
            if (k + 1 < zellen)
                QVERIFY(!erreicht(c + richtung * (schritt / 2) + normale * (0.2 * zelle)));
        }
        // The line itself runs at the ring's radius all round.
        for (int w = 0; w < 360; w += 15) {
            const double rad = qDegreesToRadians(double(w));
            const QPointF aussen(std::cos(rad), std::sin(rad));
            const bool vorn = aussen.x() * richtung.x() + aussen.y() * richtung.y() >= 0;
            const QPointF punkt = (vorn ? e : a) + aussen * double(b.radius);
            const QPoint p = pixel(punkt);
            QVERIFY2(bild.dunkelster(QRect(p - QPoint(2, 2), QSize(5, 5))) < Dunkel,
                     qPrintable(QStringLiteral("Ring %1, %2°").arg(ringe).arg(w)));
        }
    }
    QCOMPARE(ringe, r.begriffe.size());
    // Every cell of no term is reached: no ring takes in a cell it should not.
    for (int spalte = 0; spalte < GroessteSeite; ++spalte)
        for (int zeile = 0; zeile < GroessteSeite; ++zeile)
            if (!schluessel(spalte, zeile)) {
                const QPointF c = mitte(spalte, zeile);
                const QPoint p = pixel(c);
                if (bild.punkt(p.x(), p.y()) >= Dunkel)
                    QVERIFY2(erreicht(c), qPrintable(QStringLiteral("Zelle %1,%2").arg(spalte).arg(zeile)));
            }
}

// A heading with characters beyond Windows-1252 is printed as typed.
void TstDrucken::arbeitsblattUeberschriftUnicode()
{
    const Blattraetsel r = blattraetsel();
    const QString pfad = m_ordner.filePath(QStringLiteral("unicode.pdf"));
    ArbeitsblattAlsPdf(pfad, r.feld, r.begriffe, {QStringLiteral("Wisła und Łódź – 😀"), false, false});
    const QList<Seite> seiten = textLesen(pfad, pdfFormat());
    QCOMPARE(seiten.size(), 1);
    QCOMPARE(woerter(seiten.at(0)).mid(0, 4), (QStringList{QStringLiteral("Wisła"), "und", QStringLiteral("Łódź"), QStringLiteral("–")}));
}

// The layout's width of a term is never less than the font's: every
// character of the code page in Arial (here Liberation Sans) fits.
void TstDrucken::begriffBreiteReicht()
{
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(1000);
    const QFontMetricsF mass(arial);
    QVERIFY2(QFontInfo(arial).family().contains(QStringLiteral("Liberation Sans")) || QFontInfo(arial).family() == "Arial",
             qPrintable(QFontInfo(arial).family()));
    // At 72 pt an em is 254 units of 0.1 mm.
    for (int byte = 0x20; byte < 0x100; ++byte) {
        const QByteArray zeichen(1, char(byte));
        const double echt = mass.horizontalAdvance(ausCp1252(zeichen)) / 1000.0 * 254.0;
        QVERIFY2(echt <= BegriffBreite(ausCp1252(zeichen), 720), qPrintable(QString::number(byte, 16)));
    }
    const QByteArray lang("WWWWWWWWWWWWWWW");
    QVERIFY(mass.horizontalAdvance(QString::fromLatin1(lang)) / 1000.0 * 254.0 <= BegriffBreite(QString::fromLatin1(lang), 720));
}

// The widths and cap heights the layout counts with for the other faces
// hold for the faces themselves, regular and bold, capitals and small
// letters alike.
void TstDrucken::begriffBreiteReichtInJederSchrift_data()
{
    QTest::addColumn<int>("schrift");
    QTest::addColumn<QStringList>("familien");
    QTest::newRow("Andika") << int(Malbefehl::Schrift::Andika) << QStringList{"Andika"};
    QTest::newRow("OpenDyslexic") << int(Malbefehl::Schrift::OpenDyslexic) << QStringList{"OpenDyslexic"};
    QTest::newRow("Kids") << int(Malbefehl::Schrift::Kids) << QStringList{"Comic Neue"};
}

void TstDrucken::begriffBreiteReichtInJederSchrift()
{
    QFETCH(int, schrift);
    QFETCH(QStringList, familien);
    const auto art = Malbefehl::Schrift(schrift);
    for (const bool fett : {false, true}) {
        QFont font;
        font.setFamilies(familien);
        font.setBold(fett);
        font.setPixelSize(1000);
        QCOMPARE(QFontInfo(font).family(), familien.first());
        const QFontMetricsF mass(font);
        for (int byte = 0x20; byte < 0x100; ++byte) {
            const QString zeichen = ausCp1252(QByteArray(1, char(byte)));
            const double echt = mass.horizontalAdvance(zeichen) / 1000.0 * 254.0;
            QVERIFY2(echt <= BegriffBreite(zeichen, 720, art),
                     qPrintable(QStringLiteral("%1: %2 > %3").arg(byte, 0, 16).arg(echt).arg(BegriffBreite(zeichen, 720, art))));
        }
        const double versal = mass.tightBoundingRect(QStringLiteral("H")).height() / 1000.0;
        QVERIFY2(qAbs(versal - Versalhoehe(art)) <= 0.01, qPrintable(QString::number(versal)));
    }
}

// The PDF's title is the heading; its creator the program with its version.
void TstDrucken::arbeitsblattPdfAngaben()
{
    const Blattraetsel r = blattraetsel();
    const QString pfad = m_ordner.filePath(QStringLiteral("angaben.pdf"));
    ArbeitsblattAlsPdf(pfad, r.feld, r.begriffe, {QStringLiteral("Obst und Gemüse – 3b"), true, true});
    const QString info = programm("pdfinfo", {pfad});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Title: +Obst und Gemüse – 3b$"),
                                              QRegularExpression::MultilineOption)),
             qPrintable(info));
    const QString ersteller =
        QStringLiteral("%1 %2").arg(QLatin1String(Programm::Name), QLatin1String(WORTFANG_PROGRAMMVERSION));
    const QString zeile = QStringLiteral("^Creator: +%1$").arg(QRegularExpression::escape(ersteller));
    QVERIFY2(info.contains(QRegularExpression(zeile, QRegularExpression::MultilineOption)),
             qPrintable(info));
}

// On paper, "Nr. k" ends where the name line's room ends, on the heading's
// line, and a long heading stays clear of it.
void TstDrucken::klassensatzNummerRechts()
{
    const Blattraetsel r = blattraetsel();
    const QString pfad = m_ordner.filePath(QStringLiteral("nummer.pdf"));
    const QString kopf = QStringLiteral("Eine sehr lange Überschrift für die ganze Klasse 3b der Schule am See");
    ArbeitsblattAlsPdf(pfad, {GebautesRaetsel{r.feld, r.begriffe, {}}, GebautesRaetsel{r.feld, r.begriffe, {}}},
                       {kopf, true, false});
    const QList<Seite> seiten = textLesen(pfad, pdfFormat());
    QCOMPARE(seiten.size(), 2);
    for (int k = 0; k < 2; ++k) {
        const Seite &seite = seiten.at(k);
        const Wort *nr = finden(seite, QStringLiteral("Nr."));
        const Wort *zahl = finden(seite, QString::number(k + 1));
        const Wort *eine = finden(seite, QStringLiteral("Eine"));
        const Wort *see = finden(seite, QStringLiteral("See"));
        QVERIFY(nr && zahl && eine && see);
        // The sheet's text room ends 15 mm from the paper's right edge.
        const double rand = pdfFormat().paintRect(QPageLayout::Millimeter).left() * 10.0;
        QVERIFY2(qAbs(zahl->rechts - (2100 - 150 - rand)) < 3, qPrintable(QString::number(zahl->rechts)));
        const double mitte = 1050 - rand;
        QVERIFY(qAbs(zahl->unten - eine->unten) < 15);
        QVERIFY(nr->rechts < zahl->links);
        QVERIFY2(see->rechts < nr->links, qPrintable(QStringLiteral("%1 %2").arg(see->rechts).arg(nr->links)));
        QVERIFY(qAbs((eine->links + see->rechts) / 2 - mitte) < 10);
    }
}

// The SVG is the same picture as the PNG: rendered at the same size, the
// two differ in few of their dark pixels. Letters beyond Windows-1252, which
// a viewer's fonts may lack, stand in it as their outlines, not as text.
// A worksheet in each face and letter size, read back from the PDF: the face
// is embedded and no other is used; the grid's cells are at least as large
// as the size promises, each capital at least its share of the cell; the
// terms' capitals at least the promised size; no ink crosses the lines
// between the grid's rows and columns or between the list's lines, and no
// two terms of a line overlap; every term stands on the sheet once.
void TstDrucken::schriftImPdf_data()
{
    QTest::addColumn<int>("schrift");
    QTest::addColumn<int>("groesse");
    QTest::addColumn<bool>("weit");
    QTest::addColumn<int>("punkte"); // the terms' least size
    QTest::addColumn<int>("zelle");  // the least cell, 0.1 mm
    const std::pair<const char *, Malbefehl::Schrift> schriften[] = {
        {"Arial", Malbefehl::Schrift::Arial},
        {"Andika", Malbefehl::Schrift::Andika},
        {"OpenDyslexic", Malbefehl::Schrift::OpenDyslexic},
        {"Kids", Malbefehl::Schrift::Kids}};
    struct Groesse
    {
        const char *name;
        Buchstabengroesse groesse;
        int punkte, zelle;
    };
    const Groesse groessen[] = {{"normal", Buchstabengroesse::normal, 12, 60},
                                {"groß", Buchstabengroesse::gross, 16, 80},
                                {"sehr groß", Buchstabengroesse::sehrGross, 20, 90}};
    for (const auto &[sname, schrift] : schriften)
        for (const Groesse &g : groessen)
            QTest::addRow("%s, %s", sname, g.name) << int(schrift) << int(g.groesse) << false << g.punkte << g.zelle;
    QTest::newRow("OpenDyslexic, groß, weiter Abstand")
        << int(Malbefehl::Schrift::OpenDyslexic) << int(Buchstabengroesse::gross) << true << 16 << 80;
}

void TstDrucken::schriftImPdf()
{
    QFETCH(int, schrift);
    QFETCH(int, groesse);
    QFETCH(bool, weit);
    QFETCH(int, punkte);
    QFETCH(int, zelle);
    Blattraetsel r = blattraetsel();
    for (const char *mehr : {"JOHANNISBEERE", "STACHELBEERE", "HOLUNDER", "AUBERGINE", "ZUCCHINI", "PAPRIKA",
                             "SELLERIE", "KAROTTE", "BROKKOLI", "RHABARBER"})
        r.begriffe.append(QString::fromLatin1(mehr));
    Blattwahl wahl{QStringLiteral("Obst"), true, false};
    wahl.schrift = Malbefehl::Schrift(schrift);
    wahl.groesse = Buchstabengroesse(groesse);
    wahl.weiterAbstand = weit;
    wahl.anleitung = true;
    wahl.klasse = true;
    const QString pfad = m_ordner.filePath(QStringLiteral("schrift%1-%2-%3.pdf").arg(schrift).arg(groesse).arg(weit));
    ArbeitsblattAlsPdf(pfad, r.feld, r.begriffe, wahl);

    // pdffonts: name, type, encoding, emb, sub, uni, object, generation.
    const QStringList fonts = programm("pdffonts", {pfad}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    QVERIFY2(!fonts.isEmpty(), "pdffonts fehlt (poppler-utils)");
    for (const QString &zeile : fonts) {
        const QStringList spalten = zeile.simplified().split(QLatin1Char(' '));
        QVERIFY2(spalten.first().contains(schriftName(wahl.schrift)), qPrintable(zeile));
        QVERIFY2(spalten.size() >= 7 && spalten.at(spalten.size() - 5) == QStringLiteral("yes"), qPrintable(zeile));
    }

    const QList<Seite> seiten = textLesen(pfad, pdfFormat());
    QVERIFY(!seiten.isEmpty());
    const Seite &blatt = seiten.first();
    QVERIFY(finden(blatt, QStringLiteral("Klasse:")));
    QVERIFY(finden(blatt, QStringLiteral("Finde")));
    const Bild bild = seiteMalen(pfad, 1, pdfFormat());
    QVERIFY2(bild.breite > 0, "pdftoppm fehlt (poppler-utils)");
    auto tintenfrei = [&](double x1, double y1, double x2, double y2) {
        return bild.dunkelster(bild.pixel({QString(), x1, y1, x2 + 1, y2 + 1})) >= 0x80;
    };

    // The grid: its letters are the capitals below "Finde". pdftotext takes
    // two wide letters of neighbouring cells for a word where their gap is
    // small against the letters' size; their places count the others'.
    QList<Wort> gitter;
    QList<double> xs, ys;
    int buchstaben = 0;
    const double anleitungUnten = finden(blatt, QStringLiteral("Finde"))->unten;
    // Andika sets "ff" as one ligature, which pdftotext gives as one letter.
    const auto kopf = std::find_if(blatt.begin(), blatt.end(),
                                   [](const Wort &w) { return w.text.startsWith(QStringLiteral("Suchbegri")); });
    QVERIFY(kopf != blatt.end());
    const Wort *listenkopf = &*kopf;
    for (const Wort &w : blatt) {
        if ((w.oben + w.unten) / 2 < anleitungUnten || (w.oben + w.unten) / 2 > listenkopf->oben
            || !std::all_of(w.text.begin(), w.text.end(), [](QChar c) { return einzelnerGrossbuchstabe(c); }))
            continue;
        buchstaben += int(w.text.size());
        if (w.text.size() == 1) {
            gitter.append(w);
            xs.append((w.links + w.rechts) / 2);
            ys.append((w.oben + w.unten) / 2);
        }
    }
    QCOMPARE(buchstaben, 400);
    const QList<double> spalten = mitten(xs), zeilen = mitten(ys);
    QCOMPARE(spalten.size(), 20);
    QCOMPARE(zeilen.size(), 20);
    const double abstand = (spalten.last() - spalten.first()) / 19;
    QVERIFY2(abstand >= zelle - 1, qPrintable(QString::number(abstand)));
    for (int i = 0; i + 1 < 20; ++i) {
        const double x = (spalten.at(i) + spalten.at(i + 1)) / 2, y = (zeilen.at(i) + zeilen.at(i + 1)) / 2;
        QVERIFY2(tintenfrei(x, zeilen.first() - abstand / 3, x, zeilen.last() + abstand / 3), qPrintable(QString::number(i)));
        QVERIFY2(tintenfrei(spalten.first() - abstand / 3, y, spalten.last() + abstand / 3, y), qPrintable(QString::number(i)));
    }
    // Each E's capital about its share of the cell (45 % with the wider
    // spacing, else 55 %; Liberation's capitals are a little lower than
    // Arial's, which the layout counts with).
    const double anteil = (weit ? 0.45 : 0.55) * 0.92;
    int gemessen = 0;
    for (const Wort &w : gitter) {
        if (w.text != QStringLiteral("E"))
            continue;
        const double mx = (w.links + w.rechts) / 2, my = (w.oben + w.unten) / 2;
        const QRect flaeche = bild.pixel({w.text, mx - abstand / 2, my - abstand / 2, mx + abstand / 2, my + abstand / 2});
        int tinte = 0;
        for (int y = flaeche.top(); y <= flaeche.bottom(); ++y)
            tinte += bild.dunkelster(QRect(flaeche.left(), y, flaeche.width(), 1)) < 0x80;
        QVERIFY2(tinte + 1 >= anteil * abstand * bild.proZehntelMm,
                 qPrintable(QString::number(tinte / bild.proZehntelMm / abstand)));
        ++gemessen;
    }
    QVERIFY(gemessen > 0);

    // The terms: all of them on the sheet's pages, once each.
    QStringList aufDemBlatt;
    for (const Seite &seite : seiten)
        for (const Wort &w : seite)
            if (r.begriffe.contains(w.text))
                aufDemBlatt.append(w.text);
    aufDemBlatt.sort();
    Suchwoerter alle = r.begriffe;
    alle.sort();
    QCOMPARE(aufDemBlatt, QStringList(alle));

    // Those on the first page: their capitals at least the promised size,
    // their lines clear of each other.
    QList<Wort> liste;
    QList<double> listenZeilen;
    for (const Wort &w : blatt)
        if (r.begriffe.contains(w.text)) {
            liste.append(w);
            listenZeilen.append((w.oben + w.unten) / 2);
        }
    const QList<double> linien = mitten(listenZeilen);
    const double versal = punkte * 254.0 / 72 * versalAnteil(wahl.schrift);
    for (const Wort &w : liste) {
        const QRect flaeche = bild.pixel(w);
        int oben = flaeche.bottom(), unten = flaeche.top();
        for (int y = flaeche.top(); y <= flaeche.bottom(); ++y)
            if (bild.dunkelster(QRect(flaeche.left(), y, flaeche.width(), 1)) < 0x80) {
                oben = std::min(oben, y);
                unten = std::max(unten, y);
            }
        QVERIFY2(unten - oben + 2 >= versal * bild.proZehntelMm,
                 qPrintable(QStringLiteral("%1: %2 statt %3").arg(w.text).arg((unten - oben + 1) / bild.proZehntelMm).arg(versal)));
        for (const Wort &v : liste)
            if (&v != &w && qAbs((v.oben + v.unten) / 2 - (w.oben + w.unten) / 2) < 20)
                QVERIFY2(v.rechts <= w.links || w.rechts <= v.links, qPrintable(w.text + QLatin1Char(' ') + v.text));
    }
    for (qsizetype i = 0; i + 1 < linien.size(); ++i)
        QVERIFY2(tintenfrei(spalten.first() - abstand / 2, (linien.at(i) + linien.at(i + 1)) / 2,
                            spalten.last() + abstand / 2, (linien.at(i) + linien.at(i + 1)) / 2),
                 qPrintable(QString::number(i)));
}

// The instruction under the name line, broken into its two lines where it
// is long, each word once; on the key none.
void TstDrucken::anleitungImPdf()
{
    const Blattraetsel r = blattraetsel();
    Blattwahl wahl{QStringLiteral("Obst"), true, true};
    wahl.anleitung = true;
    wahl.schrift = Malbefehl::Schrift::OpenDyslexic;
    wahl.groesse = Buchstabengroesse::sehrGross;
    const QString text = Anleitung(int(r.begriffe.size()), Richtungen::schwer, 6, 30);
    const QList<Seite> seiten =
        pdfSeiten([&](QPrinter &d) { ArbeitsblattDrucken(d, r.feld, r.begriffe, wahl); });
    // The list goes on on a second page, the key's too.
    QCOMPARE(seiten.size(), 4);
    QStringList gelesen;
    QList<double> zeilen;
    const Wort *name = finden(seiten.at(0), QStringLiteral("Name:"));
    QVERIFY(name);
    const QString erwartet = Anleitung(int(r.begriffe.size()), Richtungen::schwer);
    for (const Wort &w : seiten.at(0))
        if ((w.oben + w.unten) / 2 > name->unten && erwartet.split(QLatin1Char(' ')).contains(w.text)
            && !einzelnerGrossbuchstabe(w.text)) {
            gelesen.append(w.text);
            zeilen.append((w.oben + w.unten) / 2);
        }
    QCOMPARE(gelesen.join(QLatin1Char(' ')), erwartet);
    QCOMPARE(mitten(zeilen).size(), 2);
    QCOMPARE(seiten.at(2).first().text, QStringLiteral("Lösung"));
    QVERIFY(!woerter(seiten.at(2)).contains(QStringLiteral("Finde")));
    QVERIFY(text.endsWith(QStringLiteral("Die ersten 6 übrigen Buchstaben ergeben der Reihe nach das Lösungswort.")));
}

void TstDrucken::gitterBildSvgWiePng_data()
{
    QTest::addColumn<QString>("buchstaben"); // replace A ... Z, in order; empty: none
    QTest::addColumn<int>("schrift");
    QTest::newRow("Windows-1252") << QString() << int(Malbefehl::Schrift::Arial);
    QTest::newRow("Armenisch und Georgisch") << QStringLiteral("ԱԲԳԴԵԶԷԸԹԺԻԼԽԾԿՀႠႡႢႣႤႥႦႧႨႩ") << int(Malbefehl::Schrift::Arial);
    // A viewer may lack these faces: their letters go in as outlines.
    QTest::newRow("Andika") << QString() << int(Malbefehl::Schrift::Andika);
    QTest::newRow("OpenDyslexic") << QString() << int(Malbefehl::Schrift::OpenDyslexic);
    QTest::newRow("Kids") << QString() << int(Malbefehl::Schrift::Kids);
}

void TstDrucken::gitterBildSvgWiePng()
{
    QFETCH(QString, buchstaben);
    QFETCH(int, schrift);
    Blattraetsel r = blattraetsel();
    const auto ersetzen = [&](QChar c) { return buchstaben.isEmpty() ? c : buchstaben.at(c.unicode() - u'A'); };
    for (Zeichen &zelle : r.feld.zellen)
        zelle = ersetzen(zelle);
    for (Suchwort &wort : r.begriffe)
        for (QChar &c : wort)
            c = ersetzen(c);
    Blattwahl wahl;
    wahl.schrift = Malbefehl::Schrift(schrift);
    const Blattbild bild = GitterBild(r.feld, r.begriffe, wahl);
    const QByteArray svgDaten = GitterBildSvg(bild, QStringLiteral("Obst"));
    for (const QChar c : buchstaben)
        QVERIFY2(!svgDaten.contains(QString(c).toUtf8()), qPrintable(QString(c)));
    if (wahl.schrift != Malbefehl::Schrift::Arial)
        QVERIFY(!svgDaten.contains("<text"));
    const QImage png = GitterBildMalen(bild);
    QCOMPARE(png.size(), QSize(qCeil(bild.breite * 300 / 254.0), qCeil(bild.hoehe * 300 / 254.0)));
#if !WORTFANG_SVG_LESEN
    QSKIP("no Qt SVG on this machine to render the SVG");
#else
    const QImage gerendert = svgGerendert(svgDaten, png.size());
    QVERIFY(!gerendert.isNull());
    qint64 dunkel = 0, verschieden = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            const bool a = qGray(png.pixel(x, y)) < 0x80;
            const bool b = qGray(gerendert.pixel(x, y)) < 0x80;
            dunkel += a;
            verschieden += a != b;
        }
    QVERIFY(dunkel > png.width() * png.height() / 50);
    QVERIFY2(verschieden < dunkel / 20, qPrintable(QStringLiteral("%1 of %2").arg(verschieden).arg(dunkel)));
#endif
}

// The SVG is well-formed XML whatever the terms and the heading hold: the
// characters of XML's markup come back as they were, characters that XML
// cannot hold are left out. It is as large in millimetres as the PNG at
// 300 dpi, its viewBox the PNG's pixels, titled with the heading.
void TstDrucken::gitterBildSvgText_data()
{
    QTest::addColumn<QString>("begriff");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("gelesen"); // the term as the SVG's text holds it
    QTest::newRow("Und-Zeichen, spitze Klammern, Anführung")
        << QStringLiteral("Salz & <Pfeffer> \"scharf\"") << QStringLiteral("Obst & Gemüse <3b>")
        << QStringLiteral("Salz & <Pfeffer> \"scharf\"");
    QTest::newRow("Apostroph, Titel in Anführung")
        << QStringLiteral("Rock 'n' Roll") << QStringLiteral("\"Tiere\" & 'Pflanzen'")
        << QStringLiteral("Rock 'n' Roll");
    QTest::newRow("Zeichenreferenz und CDATA-Ende als Text")
        << QStringLiteral("&amp; ]]> &#9;") << QStringLiteral("]]>") << QStringLiteral("&amp; ]]> &#9;");
    QTest::newRow("Steuerzeichen, die XML nicht kennt")
        << QStringLiteral("A\x01" "B\x1f" "C\x0b" "D") << QStringLiteral("Titel\x02") << QStringLiteral("ABCD");
}

void TstDrucken::gitterBildSvgText()
{
    QFETCH(QString, begriff);
    QFETCH(QString, titel);
    QFETCH(QString, gelesen);
    const Blattraetsel r = blattraetsel();
    const Blattbild bild = GitterBild(r.feld, {QStringLiteral("APFEL"), begriff}, false);
    const QSize pixel(qCeil(bild.breite * 300 / 254.0), qCeil(bild.hoehe * 300 / 254.0));
    const QByteArray svg = GitterBildSvg(bild, titel);
    QVERIFY(svg.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));

    QXmlStreamReader xml(svg);
    QStringList texte;
    QString gelesenerTitel, beschreibung;
    bool wurzel = true;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (wurzel) {
            QCOMPARE(xml.name(), QLatin1String("svg"));
            QCOMPARE(xml.namespaceUri(), QLatin1String("http://www.w3.org/2000/svg"));
            const QXmlStreamAttributes a = xml.attributes();
            QCOMPARE(a.value(QLatin1String("viewBox")),
                     QStringLiteral("0 0 %1 %2").arg(pixel.width()).arg(pixel.height()));
            QVERIFY(a.value(QLatin1String("width")).endsWith(QLatin1String("mm")));
            QVERIFY(qAbs(a.value(QLatin1String("width")).chopped(2).toDouble() - pixel.width() * 25.4 / 300) < 0.001);
            QVERIFY(qAbs(a.value(QLatin1String("height")).chopped(2).toDouble() - pixel.height() * 25.4 / 300) < 0.001);
            wurzel = false;
        } else if (xml.name() == QLatin1String("title")) {
            gelesenerTitel = xml.readElementText();
        } else if (xml.name() == QLatin1String("desc")) {
            beschreibung = xml.readElementText();
        } else if (xml.name() == QLatin1String("text")) {
            texte << xml.readElementText();
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QString titelOhneSteuerzeichen = titel;
    titelOhneSteuerzeichen.remove(QLatin1Char('\x02'));
    QCOMPARE(gelesenerTitel, titelOhneSteuerzeichen);
    QCOMPARE(beschreibung,
             QStringLiteral("%1 %2").arg(QLatin1String(Programm::Name), QLatin1String(WORTFANG_PROGRAMMVERSION)));
    QVERIFY2(texte.contains(gelesen), qPrintable(texte.join(QLatin1Char('|'))));
    QVERIFY(texte.contains(QStringLiteral("APFEL")));
    QVERIFY(texte.contains(QStringLiteral("Suchbegriffe:")));
    // Every letter of the grid is a text of its own.
    QCOMPARE(texte.size(), r.feld.zellenzahl() + 1 + 2);
}

namespace {

Malbefehl befehl(Malbefehl::Art art, int x, int y, int breite, int hoehe, quint32 farbe, int strich)
{
    Malbefehl b;
    b.art = art;
    b.x = x;
    b.y = y;
    b.breite = breite;
    b.hoehe = hoehe;
    b.farbe = farbe;
    b.strich = strich;
    return b;
}

Malbefehl ring(int x, int y, int x2, int y2)
{
    Malbefehl b = befehl(Malbefehl::Art::Ring, x, y, 0, 0, Farbe::Schwarz, 50);
    b.x2 = x2;
    b.y2 = y2;
    b.radius = 35;
    return b;
}

} // namespace

// Frames, rings along every kind of line, fills and texts in colour stand in
// the SVG where the PNG has them, in their colours and widths: rendered at
// the PNG's size, few pixels differ in colour.
void TstDrucken::gitterBildSvgLinienUndFlaechen_data()
{
    QTest::addColumn<Malseite>("befehle");
    QTest::addColumn<QString>("farbe"); // as the SVG names it
    Malbefehl grau = befehl(Malbefehl::Art::Text, 20, 100, 360, 200, Farbe::Hellgrau, 0);
    grau.text = QStringLiteral("Grau");
    grau.groesse = 400;
    grau.fett = true;
    grau.ausrichtung = Malbefehl::Ausrichtung::Mitte;
    QTest::newRow("Rahmen") << Malseite{befehl(Malbefehl::Art::Rahmen, 50, 50, 300, 300, Farbe::Schwarz, 60)}
                            << "#000000";
    QTest::newRow("Fläche") << Malseite{befehl(Malbefehl::Art::Flaeche, 50, 80, 250, 120, Farbe::Loesungsgrund, 0)}
                            << "#ffe9a8";
    QTest::newRow("Ring waagerecht") << Malseite{ring(80, 200, 320, 200)} << "#000000";
    QTest::newRow("Ring senkrecht aufwärts") << Malseite{ring(200, 320, 200, 80)} << "#000000";
    QTest::newRow("Ring schräg") << Malseite{ring(80, 80, 320, 320), ring(320, 80, 80, 320)} << "#000000";
    QTest::newRow("Text in Grau über einer Fläche")
        << Malseite{befehl(Malbefehl::Art::Flaeche, 0, 150, 400, 100, Farbe::Loesungsgrund, 0), grau} << "#b0b0b0";
}

void TstDrucken::gitterBildSvgLinienUndFlaechen()
{
    QFETCH(Malseite, befehle);
    QFETCH(QString, farbe);
    Blattbild bild;
    bild.breite = 400;
    bild.hoehe = 400;
    bild.befehle = befehle;
    const QByteArray svgDaten = GitterBildSvg(bild, QStringLiteral("Linien"));
    QVERIFY2(svgDaten.contains(farbe.toLatin1()), svgDaten.constData());
    QXmlStreamReader xml(svgDaten);
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
#if !WORTFANG_SVG_LESEN
    QSKIP("no Qt SVG on this machine to render the SVG");
#else
    const QImage png = GitterBildMalen(bild);
    const QImage gerendert = svgGerendert(svgDaten, png.size());
    QVERIFY(!gerendert.isNull());
    qint64 gemalt = 0, verschieden = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            const QRgb a = png.pixel(x, y);
            const QRgb b = gerendert.pixel(x, y);
            gemalt += a != qRgb(255, 255, 255);
            verschieden += qAbs(qRed(a) - qRed(b)) > 0x40 || qAbs(qGreen(a) - qGreen(b)) > 0x40
                || qAbs(qBlue(a) - qBlue(b)) > 0x40;
        }
    QVERIFY2(gemalt > png.width() * png.height() / 50, qPrintable(QString::number(gemalt)));
    QVERIFY2(verschieden < gemalt / 20, qPrintable(QStringLiteral("%1 of %2").arg(verschieden).arg(gemalt)));
#endif
}

QTEST_MAIN(TstDrucken)
#include "tst_drucken.moc"
