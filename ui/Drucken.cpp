#include "Drucken.h"

#include "Cp1252.h"
#include "Dateifehler.h"
#include "Fehler.h"
#include "Programmangaben.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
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
#include <QSaveFile>
#if WORTFANG_SVG
#include <QSvgGenerator>
#endif
#include <QtMath>

#include <algorithm>
#include <functional>

#include <cerrno>
#include <cmath>

namespace {

constexpr double ZehntelMmJeZoll = 254.0;

// Qt gives a font a whole number of pixels; in units of 0.1 mm that would
// put the cell up to 1.5 % off. Text is therefore drawn in units ten times
// finer.
constexpr int Feinheit = 10;

// The line of a box around the letters of a hidden term, in 0.1 mm.
constexpr double RahmenStaerke = 2.0;

QString druckerFehler() { return QStringLiteral("Der Drucker kann nicht verwendet werden"); }

// A font whose character cell (ascent plus descent, the internal leading
// included) is Druck::Zellhoehe high, as the Windows font height 40 means.
// Qt's pixel size is the em, smaller than the cell, so the size comes from
// the font's own proportions. Sizes in 0.01 mm.
QFont druckSchrift(bool fett)
{
    QFont schrift(QString::fromLatin1(Druck::Schrift));
    schrift.setStyleHint(QFont::TypeWriter);
    schrift.setFixedPitch(true);
    schrift.setBold(fett);
    constexpr int probe = 1000;
    schrift.setPixelSize(probe);
    const QFontMetricsF mass(schrift);
    const double zelle = mass.ascent() + mass.descent();
    const double hoehe = Druck::Zellhoehe * Feinheit;
    schrift.setPixelSize(qRound(zelle > 0 ? hoehe * probe / zelle : hoehe));
    return schrift;
}

// The height of the device's printable area in 0.1 mm, rounded down: the
// page height the layout functions take.
int druckHoehe(const QPagedPaintDevice &geraet)
{
    const QRectF bereich = geraet.pageLayout().paintRect(QPageLayout::Millimeter);
    return int(std::floor(bereich.height() * 10.0 + 1e-6));
}

// Paints the pages one after the other, a new page between them, each line
// in "Courier New" with a 4 mm character cell (bold where the line says so)
// on an opaque white background. Throws Fehler when the device cannot be
// painted on.
void SeitenMalen(QPagedPaintDevice &geraet, const QList<Druckseite> &seiten)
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

    const QFont normal = druckSchrift(false);
    const QFont fett = druckSchrift(true);
    const double oberkanteNormal = QFontMetricsF(normal).ascent();
    const double oberkanteFett = QFontMetricsF(fett).ascent();
    // The width of one character of the fixed-pitch font.
    const double zeichen = QFontMetricsF(normal).horizontalAdvance(QLatin1Char('M'));
    // Every text on an opaque white ground.
    maler.setBackground(Qt::white);
    maler.setBackgroundMode(Qt::OpaqueMode);
    QPen stift = maler.pen();
    QPen rahmenStift(Qt::black);
    rahmenStift.setWidthF(RahmenStaerke * Feinheit);
    rahmenStift.setJoinStyle(Qt::MiterJoin);

    for (qsizetype s = 0; s < seiten.size(); ++s) {
        if (s > 0 && !geraet.newPage()) {
            maler.end();
            throw Fehler(druckerFehler());
        }
        for (const Druckzeile &zeile : seiten.at(s)) {
            const double links = zeile.x * Feinheit + zeile.spalte * zeichen;
            if (zeile.rahmen > 0) {
                maler.setPen(rahmenStift);
                maler.setBrush(Qt::NoBrush);
                maler.drawRect(
                    QRectF(links, zeile.y * Feinheit, zeile.rahmen * zeichen, Druck::Zellhoehe * Feinheit));
                maler.setPen(stift);
                continue;
            }
            // Only a text of another colour changes the pen, so a page in
            // black alone is painted with the painter's own pen throughout.
            const QColor farbe = QColor::fromRgb(QRgb(0xFF000000u | zeile.farbe));
            if (stift.color() != farbe) {
                stift.setColor(farbe);
                maler.setPen(stift);
            }
            // drawText takes the baseline; the layout gives the cell's top.
            maler.setFont(zeile.fett ? fett : normal);
            const double oberkante = zeile.fett ? oberkanteFett : oberkanteNormal;
            maler.drawText(QPointF(links, zeile.y * Feinheit + oberkante), zeile.text);
        }
    }
    maler.end();
}

// One print job with an empty document name.
void SeitenDrucken(QPrinter &drucker, const QList<Druckseite> &seiten)
{
    drucker.setDocName(QString());
    SeitenMalen(drucker, seiten);
}

} // namespace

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

namespace {

// Fonts of the worksheet by size and weight, with their metrics, made once
// for a page full of letters of the same size.
class Blattschriften
{
public:
    struct Schrift
    {
        QFont font;
        QFontMetricsF mass;
    };

    const Schrift &schrift(int groesse, bool fett, double pixel = 0)
    {
        const qint64 schluessel = (qint64(groesse) << 32) | (qint64(pixel * 16) << 1) | (fett ? 1 : 0);
        auto it = m_schriften.find(schluessel);
        if (it == m_schriften.end()) {
            QFont font(QStringLiteral("Arial"));
            font.setStyleHint(QFont::SansSerif);
            font.setBold(fett);
            // The size in points as units of 0.01 mm.
            const double ausPunkten = groesse / 10.0 * ZehntelMmJeZoll / 72.0 * Feinheit;
            font.setPixelSize(qMax(1, qRound(pixel > 0 ? pixel : ausPunkten)));
            it = m_schriften.insert(schluessel, Schrift{font, QFontMetricsF(font)});
        }
        return *it;
    }

private:
    QHash<qint64, Schrift> m_schriften;
};

void textMalen(QPainter &maler, Blattschriften &schriften, const Blattbefehl &b)
{
    const QRectF kasten(b.x * Feinheit, b.y * Feinheit, b.breite * Feinheit, b.hoehe * Feinheit);
    const Blattschriften::Schrift *s = &schriften.schrift(b.groesse, b.fett);
    double breite = s->mass.horizontalAdvance(b.text);
    if (breite > kasten.width() && breite > 0) {
        // Smaller, never cut: a long heading or an unusually wide term.
        s = &schriften.schrift(b.groesse, b.fett, std::floor(s->font.pixelSize() * kasten.width() / breite));
        breite = s->mass.horizontalAdvance(b.text);
    }
    const double x = b.mittig          ? kasten.left() + (kasten.width() - breite) / 2
                     : b.rechtsbuendig ? kasten.right() - breite
                                       : kasten.left();
    const double grundlinie = kasten.center().y() + s->mass.capHeight() / 2;
    maler.setFont(s->font);
    maler.setPen(QColor::fromRgb(QRgb(0xFF000000u | b.farbe)));
    // An SVG names its fonts and leaves the letters to the viewer's, which
    // may lack Armenian or Georgian ones: letters beyond Windows-1252 go in as
    // their outlines, taken from the font that has them. A PDF embeds the
    // fonts it uses by itself.
    if (maler.paintEngine() && maler.paintEngine()->type() == QPaintEngine::SVG
        && std::any_of(b.text.begin(), b.text.end(), [](QChar c) { return cp1252Byte(c.unicode()) < 0; })) {
        QPainterPath umriss;
        umriss.addText(QPointF(x, grundlinie), s->font, b.text);
        maler.fillPath(umriss, maler.pen().color());
        return;
    }
    maler.drawText(QPointF(x, grundlinie), b.text);
}

QPen linie(const Blattbefehl &b)
{
    QPen stift(QColor::fromRgb(QRgb(0xFF000000u | b.farbe)));
    stift.setWidthF(b.strich / 10.0 * Feinheit);
    return stift;
}

void blattseiteMalen(QPainter &maler, Blattschriften &schriften, const Blattseite &seite)
{
    for (const Blattbefehl &b : seite) {
        switch (b.art) {
        case Blattbefehl::Art::Text:
            textMalen(maler, schriften, b);
            break;
        case Blattbefehl::Art::Rahmen:
            maler.setPen(linie(b));
            maler.setBrush(Qt::NoBrush);
            maler.drawRect(QRectF(b.x * Feinheit, b.y * Feinheit, b.breite * Feinheit, b.hoehe * Feinheit));
            break;
        case Blattbefehl::Art::Flaeche:
            maler.fillRect(QRectF(b.x * Feinheit, b.y * Feinheit, b.breite * Feinheit, b.hoehe * Feinheit),
                           QColor::fromRgb(QRgb(0xFF000000u | b.farbe)));
            break;
        case Blattbefehl::Art::Ring: {
            // A rounded rectangle along the line, its ends half circles round
            // the first and the last cell's centre.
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
            break;
        }
        }
    }
}

} // namespace

void BlattMalen(QPagedPaintDevice &geraet, const QList<Blattseite> &seiten)
{
    QPainter maler;
    if (!maler.begin(&geraet))
        throw Fehler(druckerFehler());
    maler.setRenderHint(QPainter::Antialiasing);
    const QRect pixel = geraet.pageLayout().paintRectPixels(geraet.logicalDpiX());
    maler.setViewport(0, 0, pixel.width(), pixel.height());
    maler.setWindow(0, 0, qRound(pixel.width() * ZehntelMmJeZoll / geraet.logicalDpiX()),
                    qRound(pixel.height() * ZehntelMmJeZoll / geraet.logicalDpiY()));
    maler.scale(1.0 / Feinheit, 1.0 / Feinheit);

    Blattschriften schriften;
    for (qsizetype s = 0; s < seiten.size(); ++s) {
        if (s > 0 && !geraet.newPage()) {
            maler.end();
            throw Fehler(druckerFehler());
        }
        blattseiteMalen(maler, schriften, seiten.at(s));
    }
    maler.end();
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
    BlattMalen(drucker, KlassensatzSeiten(satz, wahl, blattFormat(drucker)));
}

namespace {

// Writes a file whole or not at all: through a QSaveFile, whose temporary
// file beside the old one replaces it only once all of it has been written.
// `schreiben` fills the file and throws or returns false when it cannot.
void ganzSchreiben(const QString &pfad, const std::function<bool(QIODevice &)> &schreiben)
{
    // QSaveFile turns down a folder with a text of its own and no error code.
    if (QFileInfo(pfad).isDir())
        throw erstellenFehler(pfad, EISDIR);
    QSaveFile datei(pfad);
    dateifehlerVergessen();
    if (!datei.open(QIODevice::WriteOnly)) {
        const int code = dateifehler();
        throw erstellenFehler(pfad, code, datei.errorString());
    }
    // Writing out the buffer's end is where a full disk shows; then the old
    // file stays. What the painting left as a cause says nothing about that.
    const bool gemalt = schreiben(datei);
    if (gemalt)
        dateifehlerVergessen();
    if (!gemalt || !datei.flush() || !datei.commit()) {
        const int code = dateifehler();
        throw schreibFehler(pfad, code);
    }
}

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
    ganzSchreiben(pfad, [&](QIODevice &datei) {
        // QPdfWriter is the PDF engine of QPrinter's PDF mode, but writes
        // into a device of our choosing. A4 with the margins QPrinter gives
        // a PDF, so the file looks like the one its print dialog writes.
        QPdfWriter pdf(&datei);
        pdf.setTitle(wahl.ueberschrift);
        pdf.setCreator(programmMitVersion());
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Point));
        pdf.setResolution(1200);
        BlattMalen(pdf, KlassensatzSeiten(satz, wahl, blattFormat(pdf)));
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
    maler.setRenderHint(QPainter::Antialiasing);
    const double skala = BildDpi / ZehntelMmJeZoll / Feinheit;
    maler.scale(skala, skala);
    Blattschriften schriften;
    blattseiteMalen(maler, schriften, bild.befehle);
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
#if !WORTFANG_SVG
    // Built without Qt SVG: no SVG form (see the top CMakeLists.txt).
    Q_UNUSED(bild);
    Q_UNUSED(titel);
    return QByteArray();
#else
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setResolution(BildDpi);
    svg.setSize(bildPixel(bild));
    svg.setViewBox(QRect(QPoint(0, 0), bildPixel(bild)));
    svg.setTitle(titel);
    svg.setDescription(programmMitVersion());
    bildMalen(svg, bild);
    return puffer.data();
#endif
}

void GitterBildSpeichern(const QString &pfad, const Blattbild &bild, bool svg, const QString &titel)
{
    if (svg) {
        const QByteArray text = GitterBildSvg(bild, titel);
        ganzSchreiben(pfad, [&](QIODevice &datei) { return datei.write(text) == text.size(); });
    } else {
        const QImage bildpunkte = GitterBildMalen(bild);
        ganzSchreiben(pfad, [&](QIODevice &datei) { return bildpunkte.save(&datei, "PNG"); });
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
