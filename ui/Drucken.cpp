#include "Drucken.h"

#include "Cp1252.h"
#include "Fehler.h"
#include "Programmangaben.h"
#include "SvgBild.h"
#include "TextDatei.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QMimeData>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryFile>
#include <QtMath>

#include <algorithm>
#include <functional>

#include <cmath>

namespace {

constexpr double ZehntelMmJeZoll = 254.0;

// Qt gives a font a whole number of pixels; in units of 0.1 mm that would
// put the cell up to 1.5 % off. Text is therefore drawn in units ten times
// finer.
constexpr int Feinheit = 10;

QString druckerFehler() { return QStringLiteral("Der Drucker kann nicht verwendet werden"); }

QColor farbe(quint32 rgb) { return QColor::fromRgb(QRgb(0xFF000000u | rgb)); }

// The height of the device's printable area in 0.1 mm, rounded down: the
// page height the layout functions take.
int druckHoehe(const QPagedPaintDevice &geraet)
{
    const QRectF bereich = geraet.pageLayout().paintRect(QPageLayout::Millimeter);
    return int(std::floor(bereich.height() * 10.0 + 1e-6));
}

// The fonts of the pages with their metrics, each made once: the
// worksheet's faces by size and weight, for a page full of letters of the
// same size; Courier New in its two weights, once a page asks for it.
class Schriften
{
public:
    struct Schrift
    {
        QFont font;
        QFontMetricsF mass;
        double versal = 0; // the capitals' height
    };

    // A worksheet face (Arial, Andika, OpenDyslexic, Kids) at `groesse`
    // (0.1 pt), or at `pixel` units when that is given.
    const Schrift &text(Malbefehl::Schrift art, int groesse, bool fett, double pixel = 0)
    {
        const qint64 schluessel = (qint64(groesse) << 32) | (qint64(art) << 28) | (qint64(pixel * 16) << 1)
            | (fett ? 1 : 0);
        auto it = m_texte.find(schluessel);
        if (it == m_texte.end()) {
            QFont font = gesicht(art);
            font.setBold(fett);
            // The size in points as units of 0.01 mm.
            const double ausPunkten = groesse / 10.0 * ZehntelMmJeZoll / 72.0 * Feinheit;
            font.setPixelSize(qMax(1, qRound(pixel > 0 ? pixel : ausPunkten)));
            const QFontMetricsF mass(font);
            // Arial's cap height is in its tables; OpenDyslexic's tables give
            // its ascent there, so the other faces measure a capital.
            const double versal = art == Malbefehl::Schrift::Arial
                ? mass.capHeight()
                : mass.tightBoundingRect(QStringLiteral("H")).height();
            it = m_texte.insert(schluessel, Schrift{font, mass, versal});
        }
        return *it;
    }

    const Schrift &courier(bool fett)
    {
        if (m_courier.isEmpty())
            m_courier = {courierSchrift(false), courierSchrift(true)};
        return m_courier.at(fett ? 1 : 0);
    }
    // The width of one character of Courier New.
    double zeichenbreite() { return courier(false).mass.horizontalAdvance(QLatin1Char('M')); }

private:
    // A font whose character cell (ascent plus descent, the internal
    // leading included) is Druck::Zellhoehe high, as the Windows font
    // height 40 means. Qt's pixel size is the em, smaller than the cell, so
    // the size comes from the font's own proportions.
    static Schrift courierSchrift(bool fett)
    {
        QFont schrift(QStringLiteral("Courier New"));
        schrift.setStyleHint(QFont::TypeWriter);
        schrift.setFixedPitch(true);
        schrift.setBold(fett);
        constexpr int probe = 1000;
        schrift.setPixelSize(probe);
        const QFontMetricsF mass(schrift);
        const double zelle = mass.ascent() + mass.descent();
        const double hoehe = Druck::Zellhoehe * Feinheit;
        schrift.setPixelSize(qRound(zelle > 0 ? hoehe * probe / zelle : hoehe));
        return Schrift{schrift, QFontMetricsF(schrift)};
    }

    // The family of a worksheet face, with the faces that stand in for it.
    static QFont gesicht(Malbefehl::Schrift art)
    {
        QFont font;
        switch (art) {
        case Malbefehl::Schrift::Andika:
            font.setFamilies({QStringLiteral("Andika")});
            break;
        case Malbefehl::Schrift::OpenDyslexic:
            font.setFamilies({QStringLiteral("OpenDyslexic")});
            break;
        case Malbefehl::Schrift::Kids:
            font.setFamilies({QStringLiteral("Comic Neue"), QStringLiteral("Comic Sans MS")});
            break;
        default:
            font = QFont(QStringLiteral("Arial"));
            break;
        }
        font.setStyleHint(QFont::SansSerif);
        return font;
    }

    QHash<qint64, Schrift> m_texte;
    QList<Schrift> m_courier;
};

// The command's box in painting units, its columns of Courier New counted in.
QRectF kasten(Schriften &schriften, const Malbefehl &b)
{
    double links = b.x * Feinheit;
    double breite = b.breite * Feinheit;
    if (b.spalte != 0 || b.spalten != 0) {
        const double zeichen = schriften.zeichenbreite();
        links += b.spalte * zeichen;
        breite += b.spalten * zeichen;
    }
    return QRectF(links, b.y * Feinheit, breite, b.hoehe * Feinheit);
}

// The menu's printouts are painted as the original program printed them:
// every text on an opaque white ground, edges not smoothed. The worksheet
// and the pictures are smoothed and leave the ground as it is.
void artWaehlen(QPainter &maler, Malbefehl::Schrift schrift)
{
    const bool zeilen = schrift == Malbefehl::Schrift::CourierNew;
    if (maler.testRenderHint(QPainter::Antialiasing) == zeilen)
        maler.setRenderHint(QPainter::Antialiasing, !zeilen);
    const Qt::BGMode grund = zeilen ? Qt::OpaqueMode : Qt::TransparentMode;
    if (maler.backgroundMode() != grund) {
        if (zeilen)
            maler.setBackground(Qt::white);
        maler.setBackgroundMode(grund);
    }
}

// A text of the menu's printouts: drawText takes the baseline, the layout
// gives the cell's top. Only a text of another colour changes the pen, so a
// page in black alone is painted with the painter's own pen throughout.
void zeileMalen(QPainter &maler, Schriften &schriften, const Malbefehl &b)
{
    const Schriften::Schrift &s = schriften.courier(b.fett);
    if (maler.pen().color() != farbe(b.farbe))
        maler.setPen(farbe(b.farbe));
    maler.setFont(s.font);
    maler.drawText(QPointF(kasten(schriften, b).left(), b.y * Feinheit + s.mass.ascent()), b.text);
}

// The lines a text takes at a width, broken between words; a word wider
// than the width takes a line of its own.
QStringList umbrechen(const QString &text, const QFontMetricsF &mass, double breite)
{
    QStringList zeilen;
    for (const QString &wort : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!zeilen.isEmpty()) {
            const QString laenger = zeilen.last() + QLatin1Char(' ') + wort;
            if (mass.horizontalAdvance(laenger) <= breite) {
                zeilen.last() = laenger;
                continue;
            }
        }
        zeilen.append(wort);
    }
    return zeilen;
}

// One line of text with its baseline at `grundlinie`, placed along `platz`
// by the command's alignment.
void zeileSetzen(QPainter &maler, const Schriften::Schrift &s, const Malbefehl &b, const QRectF &platz,
                 const QString &zeile, double grundlinie)
{
    const double breite = s.mass.horizontalAdvance(zeile);
    using Ausrichtung = Malbefehl::Ausrichtung;
    const double x = b.ausrichtung == Ausrichtung::Mitte    ? platz.left() + (platz.width() - breite) / 2
                     : b.ausrichtung == Ausrichtung::Rechts ? platz.right() - breite
                                                            : platz.left();
    // An SVG names its fonts and leaves the letters to the viewer's, which
    // may lack Armenian or Georgian ones, and Andika, OpenDyslexic and the
    // playful face: those letters, and every letter of those faces, go in as
    // their outlines, taken from the font that has them. A PDF embeds the
    // fonts it uses by itself.
    if (maler.paintEngine() && maler.paintEngine()->type() == QPaintEngine::SVG
        && (b.schrift != Malbefehl::Schrift::Arial
            || std::any_of(zeile.begin(), zeile.end(), [](QChar c) { return cp1252Byte(c.unicode()) < 0; }))) {
        QPainterPath umriss;
        umriss.addText(QPointF(x, grundlinie), s.font, zeile);
        maler.fillPath(umriss, maler.pen().color());
        return;
    }
    maler.drawText(QPointF(x, grundlinie), zeile);
}

// A text in one of the worksheet's faces, centred in its box or from its
// left or right edge, its capitals centred in the box's height; a text
// wider than its box is made smaller until it fits, so nothing is ever cut.
// A text of several lines is broken between words into them, from the
// first line down, each line's capitals centred in its line, and made
// smaller where its lines would not hold it.
void textMalen(QPainter &maler, Schriften &schriften, const Malbefehl &b)
{
    const QRectF platz = kasten(schriften, b);
    const Schriften::Schrift *s = &schriften.text(b.schrift, b.groesse, b.fett);
    maler.setPen(farbe(b.farbe));
    if (b.zeilen > 1) {
        QStringList zeilen = umbrechen(b.text, s->mass, platz.width());
        double pixel = s->font.pixelSize();
        auto zuBreit = [&] {
            return std::any_of(zeilen.begin(), zeilen.end(),
                               [&](const QString &z) { return s->mass.horizontalAdvance(z) > platz.width(); });
        };
        while ((zeilen.size() > b.zeilen || zuBreit()) && pixel > 1) {
            pixel = std::floor(pixel * 0.95);
            s = &schriften.text(b.schrift, b.groesse, b.fett, pixel);
            zeilen = umbrechen(b.text, s->mass, platz.width());
        }
        maler.setFont(s->font);
        const double hoehe = platz.height() / b.zeilen;
        for (qsizetype i = 0; i < zeilen.size(); ++i)
            zeileSetzen(maler, *s, b, platz, zeilen.at(i), platz.top() + (i + 0.5) * hoehe + s->versal / 2);
        return;
    }
    const double breite = s->mass.horizontalAdvance(b.text);
    if (breite > platz.width() && breite > 0)
        // Smaller, never cut: a long heading or an unusually wide term.
        s = &schriften.text(b.schrift, b.groesse, b.fett, std::floor(s->font.pixelSize() * platz.width() / breite));
    maler.setFont(s->font);
    zeileSetzen(maler, *s, b, platz, b.text, platz.center().y() + s->versal / 2);
}

// The pen of an outline; the boxes of the menu's printouts have sharp
// corners.
QPen linie(const Malbefehl &b)
{
    QPen stift(farbe(b.farbe));
    stift.setWidthF(b.strich / 10.0 * Feinheit);
    if (b.schrift == Malbefehl::Schrift::CourierNew)
        stift.setJoinStyle(Qt::MiterJoin);
    return stift;
}

// A rounded rectangle along the line, its ends half circles round the first
// and the last cell's centre.
void ringMalen(QPainter &maler, const Malbefehl &b)
{
    const double dx = (b.x2 - b.x) * Feinheit;
    const double dy = (b.y2 - b.y) * Feinheit;
    const double laenge = std::hypot(dx, dy);
    const double r = b.radius * Feinheit;
    maler.save();
    maler.translate(b.x * Feinheit, b.y * Feinheit);
    maler.rotate(qRadiansToDegrees(std::atan2(dy, dx)));
    maler.setPen(linie(b));
    maler.setBrush(Qt::NoBrush);
    maler.drawRoundedRect(QRectF(-r, -r, laenge + 2 * r, 2 * r), r, r);
    maler.restore();
}

// Paints one page's commands in units of 0.01 mm.
void seiteMalen(QPainter &maler, Schriften &schriften, const Malseite &seite)
{
    for (const Malbefehl &b : seite) {
        artWaehlen(maler, b.schrift);
        switch (b.art) {
        case Malbefehl::Art::Text:
            if (b.schrift == Malbefehl::Schrift::CourierNew)
                zeileMalen(maler, schriften, b);
            else
                textMalen(maler, schriften, b);
            break;
        case Malbefehl::Art::Rahmen:
            maler.setPen(linie(b));
            maler.setBrush(Qt::NoBrush);
            maler.drawRect(kasten(schriften, b));
            break;
        case Malbefehl::Art::Flaeche:
            maler.fillRect(kasten(schriften, b), farbe(b.farbe));
            break;
        case Malbefehl::Art::Ring:
            ringMalen(maler, b);
            break;
        }
    }
}

// Paints on the printer; printed to a file (the print dialog's "Print to
// file"), whole or not at all like every file the program writes: the
// printer writes a temporary file, whose bytes then go through GanzSchreiben.
// A failure, a full disk or the program killed half-way leaves an earlier
// file of that name as it was.
void aufDrucker(QPrinter &drucker, const QList<Malseite> &seiten)
{
    const QString ziel = drucker.outputFileName();
    if (ziel.isEmpty()) {
        SeitenMalen(drucker, seiten);
        return;
    }
    GanzSchreiben(ziel, [&](QIODevice &datei) {
        QTemporaryFile zwischen(QDir::temp().filePath(QStringLiteral("wortfang-druck-XXXXXX.pdf")));
        if (!zwischen.open())
            return false;
        zwischen.close();
        drucker.setOutputFileName(zwischen.fileName());
        try {
            SeitenMalen(drucker, seiten);
        } catch (...) {
            drucker.setOutputFileName(ziel);
            throw;
        }
        drucker.setOutputFileName(ziel);
        QFile gedruckt(zwischen.fileName());
        if (!gedruckt.open(QIODevice::ReadOnly) || gedruckt.size() == 0)
            return false;
        // The printer does not tell when its file could not be written
        // whole (a full disk): a PDF is complete only with its end mark.
        if (drucker.outputFormat() == QPrinter::PdfFormat) {
            if (!gedruckt.seek(std::max<qint64>(0, gedruckt.size() - 32))
                || !gedruckt.read(32).contains("%%EOF") || !gedruckt.seek(0))
                return false;
        }
        while (!gedruckt.atEnd()) {
            const QByteArray block = gedruckt.read(1 << 20);
            if (block.isEmpty() || datei.write(block) != block.size())
                return false;
        }
        return true;
    });
}

// One print job with an empty document name.
void SeitenDrucken(QPrinter &drucker, const QList<Malseite> &seiten)
{
    drucker.setDocName(QString());
    aufDrucker(drucker, seiten);
}

} // namespace

void SeitenMalen(QPagedPaintDevice &geraet, const QList<Malseite> &seiten)
{
    QPainter maler;
    if (!maler.begin(&geraet))
        throw Fehler(druckerFehler());

    // One unit is 0.1 mm on both axes, y downwards, the origin at the
    // top-left corner of the printable area, where the device's origin lies.
    const QRect pixel = geraet.pageLayout().paintRectPixels(geraet.logicalDpiX());
    maler.setViewport(0, 0, pixel.width(), pixel.height());
    maler.setWindow(0, 0, qRound(pixel.width() * ZehntelMmJeZoll / geraet.logicalDpiX()),
                    qRound(pixel.height() * ZehntelMmJeZoll / geraet.logicalDpiY()));
    maler.scale(1.0 / Feinheit, 1.0 / Feinheit);

    Schriften schriften;
    for (qsizetype s = 0; s < seiten.size(); ++s) {
        if (s > 0 && !geraet.newPage()) {
            maler.end();
            throw Fehler(druckerFehler());
        }
        seiteMalen(maler, schriften, seiten.at(s));
    }
    maler.end();
}

void RaetselDrucken(QPrinter &drucker, const Gitter &feld, const Suchwoerter &suchbegriffe,
                    const QDate &datum)
{
    SeitenDrucken(drucker, RaetselSeiten(feld, suchbegriffe, datum, druckHoehe(drucker)));
}

void BegriffeDrucken(QPrinter &drucker, const Suchwoerter &begriffe, const QDate &datum)
{
    SeitenDrucken(drucker, BegriffeSeiten(begriffe, datum, druckHoehe(drucker)));
}

void RaetselLoesungDrucken(QPrinter &drucker, const Gitter &feld, const Suchwoerter &suchbegriffe,
                           const QDate &datum)
{
    SeitenDrucken(drucker, LoesungsSeiten(feld, suchbegriffe, datum, druckHoehe(drucker)));
}

Blattformat blattFormat(const QPagedPaintDevice &geraet)
{
    const QPageLayout layout = geraet.pageLayout();
    const QRectF papier = layout.fullRect(QPageLayout::Millimeter);
    const QRectF bereich = layout.paintRect(QPageLayout::Millimeter);
    Blattformat format;
    format.papierBreite = int(std::floor(papier.width() * 10.0 + 1e-6));
    format.papierHoehe = int(std::floor(papier.height() * 10.0 + 1e-6));
    // Rounded inwards, so nothing laid out within it falls outside.
    const int links = int(std::ceil(bereich.left() * 10.0 - 1e-6));
    const int oben = int(std::ceil(bereich.top() * 10.0 - 1e-6));
    format.druckbereich = QRect(links, oben, int(std::floor(bereich.right() * 10.0 + 1e-6)) - links,
                                int(std::floor(bereich.bottom() * 10.0 + 1e-6)) - oben);
    return format;
}

void ArbeitsblattDrucken(QPrinter &drucker, const Gitter &feld, const Suchwoerter &suchbegriffe,
                         const Blattwahl &wahl)
{
    ArbeitsblattDrucken(drucker, {GebautesRaetsel{feld, suchbegriffe, {}}}, wahl);
}

void ArbeitsblattDrucken(QPrinter &drucker, const QList<GebautesRaetsel> &satz, const Blattwahl &wahl)
{
    drucker.setDocName(QString());
    drucker.setPageOrientation(QPageLayout::Portrait);
    aufDrucker(drucker, KlassensatzSeiten(satz, wahl, blattFormat(drucker)));
}

namespace {

QString programmMitVersion()
{
    return QStringLiteral("%1 %2").arg(QString::fromUtf8(Programm::Name), QStringLiteral(WORTFANG_PROGRAMMVERSION));
}

} // namespace

void ArbeitsblattAlsPdf(const QString &pfad, const Gitter &feld, const Suchwoerter &suchbegriffe,
                        const Blattwahl &wahl)
{
    ArbeitsblattAlsPdf(pfad, {GebautesRaetsel{feld, suchbegriffe, {}}}, wahl);
}

void ArbeitsblattAlsPdf(const QString &pfad, const QList<GebautesRaetsel> &satz, const Blattwahl &wahl)
{
    GanzSchreiben(pfad, [&](QIODevice &datei) {
        // QPdfWriter is the PDF engine of QPrinter's PDF mode, but writes
        // into a device of our choosing. A4 with the margins QPrinter gives
        // a PDF, so the file looks like the one its print dialog writes.
        QPdfWriter pdf(&datei);
        pdf.setTitle(wahl.ueberschrift);
        pdf.setCreator(programmMitVersion());
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Point));
        pdf.setResolution(1200);
        SeitenMalen(pdf, KlassensatzSeiten(satz, wahl, blattFormat(pdf)));
        return true;
    });
}

namespace {

QSize bildPixel(const Blattbild &bild)
{
    return QSize(qCeil(bild.breite * BildDpi / ZehntelMmJeZoll), qCeil(bild.hoehe * BildDpi / ZehntelMmJeZoll));
}

// Paints the picture's commands at 300 dpi, its top-left corner at the
// device's origin.
void bildMalen(QPaintDevice &geraet, const Blattbild &bild)
{
    QPainter maler;
    if (!maler.begin(&geraet))
        throw Fehler(druckerFehler());
    const double skala = BildDpi / ZehntelMmJeZoll / Feinheit;
    maler.scale(skala, skala);
    Schriften schriften;
    seiteMalen(maler, schriften, bild.befehle);
    maler.end();
}

} // namespace

QImage GitterBildMalen(const Blattbild &bild)
{
    QImage bildpunkte(bildPixel(bild), QImage::Format_RGB32);
    bildpunkte.fill(Qt::white);
    const int jeMeter = qRound(BildDpi / 0.0254);
    bildpunkte.setDotsPerMeterX(jeMeter);
    bildpunkte.setDotsPerMeterY(jeMeter);
    bildMalen(bildpunkte, bild);
    return bildpunkte;
}

QByteArray GitterBildSvg(const Blattbild &bild, const QString &titel)
{
    // The document is as large in millimetres as the PNG at 300 dpi, its
    // viewBox the PNG's pixels.
    SvgBild svg(bildPixel(bild), BildDpi, titel, programmMitVersion());
    bildMalen(svg, bild);
    return svg.dokument();
}

void GitterBildSpeichern(const QString &pfad, const Blattbild &bild, bool svg, const QString &titel)
{
    if (svg) {
        const QByteArray text = GitterBildSvg(bild, titel);
        GanzSchreiben(pfad, [&](QIODevice &datei) { return datei.write(text) == text.size(); });
    } else {
        const QImage bildpunkte = GitterBildMalen(bild);
        GanzSchreiben(pfad, [&](QIODevice &datei) { return bildpunkte.save(&datei, "PNG"); });
    }
}

void GitterBildKopieren(const Blattbild &bild, const QString &titel)
{
    auto *daten = new QMimeData;
    daten->setImageData(GitterBildMalen(bild));
    const QByteArray svg = GitterBildSvg(bild, titel);
    if (!svg.isEmpty())
        daten->setData(QStringLiteral("image/svg+xml"), svg);
    QGuiApplication::clipboard()->setMimeData(daten);
}
