/*
 * Turns what a QPainter draws on an SvgBild into an SVG document in UTF-8. The device answers for
 * size and resolution and lends the painter its engine, an SvgSchreiber. Between begin() and end()
 * the painter reports changes of pen, brush, transform and opacity through updateState(), and the
 * draw calls use these kept values to append elements to one string. Only end() puts the head
 * before that string and stores the result, so the document is there once the painter has
 * finished.
 */
#include "SvgBild.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Text for XML content or a double-quoted attribute, as UTF-8: the
// characters of XML's markup as entities; tab, line feed and carriage return
// as character references, which a parser keeps as they are; and what XML
// cannot hold at all (the other control characters, U+FFFE, U+FFFF, a lone
// surrogate) left out, as a painter shows nothing for them either.
QString xmlText(const QString &text)
{
    QString aus;
    aus.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A valid surrogate pair is copied whole and its second half skipped; the default branch
        // below would drop both halves as lone ones.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            aus += c;
            aus += text.at(++i);
            continue;
        }
        const char16_t u = c.unicode();
        switch (u) {
        case u'&': aus += QLatin1String("&amp;"); break;
        case u'<': aus += QLatin1String("&lt;"); break;
        case u'>': aus += QLatin1String("&gt;"); break;
        case u'"': aus += QLatin1String("&quot;"); break;
        case u'\'': aus += QLatin1String("&apos;"); break;
        case u'\t': aus += QLatin1String("&#9;"); break;
        case u'\n': aus += QLatin1String("&#10;"); break;
        case u'\r': aus += QLatin1String("&#13;"); break;
        default:
            if (u >= 0x20 && !c.isSurrogate() && u != 0xFFFE && u != 0xFFFF)
                aus += c;
        }
    }
    return aus;
}

// A coordinate or length to a thousandth, without trailing zeros.
QString zahl(double wert)
{
    // Infinity and NaN have no spelling as an SVG number, so they become 0.
    if (!std::isfinite(wert))
        wert = 0;
    QString s = QString::number(wert, 'f', 3);
    // There are three decimals at first, so the loop stops at the point at the latest: 12.500
    // becomes 12.5, and 100.000 becomes "100." and then 100, keeping its own zeros.
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    // A tiny negative value such as -0.0004 is rounded to -0.000 and trimmed to -0.
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

QString punkt(const QPointF &p) { return zahl(p.x()) + QLatin1Char(' ') + zahl(p.y()); }

// Begins with a space so that calls can be chained after an element's name. The value is put in as
// it is: free text has to pass through xmlText first.
QString attribut(const char *name, const QString &wert)
{
    return QLatin1Char(' ') + QLatin1String(name) + QLatin1String("=\"") + wert + QLatin1Char('"');
}

// A family name as CSS takes it: plain where it is words of letters,
// quoted otherwise.
QString schriftfamilie(const QString &name)
{
    // "Liberation Sans" stays plain; an empty name, or one that begins with a digit or holds a
    // comma, is quoted.
    const bool schlicht = !name.isEmpty() && name.at(0).isLetter()
        && std::all_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber() || c == u' ' || c == u'-'; });
    if (schlicht)
        return name;
    QString gequotet = name;
    // Backslashes are doubled first; the other way round, those added before the apostrophes would
    // be doubled too.
    gequotet.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + gequotet + QLatin1Char('\'');
}

} // namespace

// Writes each thing painted as one element, in the order painted, so later
// ones cover earlier ones as on any other device. Where the painter's
// transform only scales evenly and moves, the element's coordinates are
// those of the document's pixels; any other transform goes with the element.
class SvgSchreiber final : public QPaintEngine
{
public:
    // With all features claimed, QPainter hands transform and opacity over as state instead of
    // working them into the drawing itself. Only the reference is stored here, as the SvgBild is
    // still being constructed.
    explicit SvgSchreiber(SvgBild &bild) : QPaintEngine(AllFeatures), m_bild(bild) {}

    bool begin(QPaintDevice *) override
    {
        // A second painter on the same device thus starts a new document, which replaces the first
        // at its end().
        m_inhalt.clear();
        m_stift = QPen();
        m_pinsel = QBrush();
        m_lage = QTransform();
        m_deckkraft = 1;
        return true;
    }

    bool end() override
    {
        const QSize pixel = m_bild.m_pixel;
        // At 300 dpi a width of 600 pixels becomes 600 * 25.4 / 300 = 50.8 mm. The viewBox keeps
        // the pixels as the unit of the coordinates.
        const double mmJePixel = 25.4 / m_bild.m_dpi;
        QString kopf = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                      "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                      "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\"");
        kopf += attribut("width", zahl(pixel.width() * mmJePixel) + QLatin1String("mm"));
        kopf += attribut("height", zahl(pixel.height() * mmJePixel) + QLatin1String("mm"));
        kopf += attribut("viewBox", QStringLiteral("0 0 %1 %2").arg(pixel.width()).arg(pixel.height()));
        kopf += QLatin1String(">\n");
        if (!m_bild.m_titel.isEmpty())
            kopf += QLatin1String("<title>") + xmlText(m_bild.m_titel) + QLatin1String("</title>\n");
        if (!m_bild.m_beschreibung.isEmpty())
            kopf += QLatin1String("<desc>") + xmlText(m_bild.m_beschreibung) + QLatin1String("</desc>\n");
        m_bild.m_dokument = (kopf + m_inhalt + QLatin1String("</svg>\n")).toUtf8();
        m_inhalt.clear();
        return true;
    }

    void updateState(const QPaintEngineState &zustand) override
    {
        // Only the parts flagged here have changed; the others keep the values of earlier calls.
        const DirtyFlags was = zustand.state();
        if (was & DirtyPen)
            m_stift = zustand.pen();
        if (was & DirtyBrush)
            m_pinsel = zustand.brush();
        if (was & DirtyTransform)
            m_lage = zustand.transform();
        if (was & DirtyOpacity)
            m_deckkraft = zustand.opacity();
    }

    void drawRects(const QRectF *rechtecke, int anzahl) override
    {
        for (int i = 0; i < anzahl; ++i) {
            // SVG does not allow a negative width or height: x 10 with width -4 becomes x 6 with
            // width 4.
            QRectF r = rechtecke[i].normalized();
            if (einfach())
                r = m_lage.mapRect(r);
            // The fill rule makes no difference to a rectangle; the winding rule is passed because
            // it adds no attribute.
            m_inhalt += QLatin1String("<rect") + attribut("x", zahl(r.x())) + attribut("y", zahl(r.y()))
                + attribut("width", zahl(r.width())) + attribut("height", zahl(r.height()))
                + fuellung(Qt::WindingFill, true) + strich() + lage() + QLatin1String("/>\n");
        }
    }
    void drawRects(const QRect *rechtecke, int anzahl) override
    {
        for (int i = 0; i < anzahl; ++i) {
            const QRectF r(rechtecke[i]);
            drawRects(&r, 1);
        }
    }

    void drawPath(const QPainterPath &weg) override { wegSchreiben(weg, true); }

    void drawPolygon(const QPointF *punkte, int anzahl, PolygonDrawMode art) override
    {
        if (anzahl <= 0)
            return;
        // A triangle (0,0), (10,0), (0,10) becomes "M0 0 L10 0 L0 10 L0 0 Z": closeSubpath adds
        // the line back to the start, and wegSchreiben then sees equal ends and writes the Z.
        QPainterPath weg(punkte[0]);
        for (int i = 1; i < anzahl; ++i)
            weg.lineTo(punkte[i]);
        if (art != PolylineMode)
            weg.closeSubpath();
        weg.setFillRule(art == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        // A polyline is an open line and gets no fill, even when a brush is set.
        wegSchreiben(weg, art != PolylineMode);
    }
    void drawPolygon(const QPoint *punkte, int anzahl, PolygonDrawMode art) override
    {
        QList<QPointF> genau;
        genau.reserve(anzahl);
        for (int i = 0; i < anzahl; ++i)
            genau.append(QPointF(punkte[i]));
        drawPolygon(genau.constData(), anzahl, art);
    }

    // A text as SVG text with its font, from the start of its baseline, in
    // the pen's colour as the painter draws it.
    void drawTextItem(const QPointF &p, const QTextItem &stueck) override
    {
        const QString text = xmlText(stueck.text());
        // Text made up only of characters XML cannot hold leaves no element behind.
        if (text.isEmpty())
            return;
        const QFont font = stueck.font();
        // pixelSize() is -1 for a font set in points, which are 1/72 inch: 12 points at 96 dpi are
        // 16 pixels.
        const double groesse = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * m_bild.m_dpi / 72.0;
        QString element = QLatin1String("<text") + attribut("x", zahl(ort(p).x())) + attribut("y", zahl(ort(p).y()))
            + attribut("font-family", xmlText(schriftfamilie(font.family())))
            + attribut("font-size", zahl(laenge(groesse)));
        // Qt's weights are on the scale CSS uses, bold being 700, so the number can be written as
        // it is.
        if (font.weight() != QFont::Normal)
            element += attribut("font-weight", QString::number(int(font.weight())));
        if (font.style() != QFont::StyleNormal)
            element += attribut("font-style", font.style() == QFont::StyleItalic ? QStringLiteral("italic")
                                                                              : QStringLiteral("oblique"));
        QStringList striche;
        if (font.underline())
            striche << QStringLiteral("underline");
        if (font.overline())
            striche << QStringLiteral("overline");
        if (font.strikeOut())
            striche << QStringLiteral("line-through");
        if (!striche.isEmpty())
            element += attribut("text-decoration", striche.join(QLatin1Char(' ')));
        // SVG fills text with black unless told otherwise, so a painter without a pen needs an
        // explicit "none".
        if (m_stift.style() == Qt::NoPen)
            element += attribut("fill", QStringLiteral("none"));
        else
            element += farbe("fill", m_stift.color());
        // Without xml:space, leading, trailing and repeated blanks would be collapsed and the text
        // would shift.
        m_inhalt += element + lage() + QLatin1String(" xml:space=\"preserve\">") + text + QLatin1String("</text>\n");
    }

    void drawPixmap(const QRectF &ziel, const QPixmap &bild, const QRectF &quelle) override
    {
        drawImage(ziel, bild.toImage(), quelle, Qt::AutoColor);
    }

    // An image embedded as PNG, stretched over its place.
    void drawImage(const QRectF &ziel, const QImage &bild, const QRectF &quelle, Qt::ImageConversionFlags) override
    {
        QByteArray png;
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        // Embeds only the part asked for, its edges rounded outwards to whole pixels.
        bild.copy(quelle.toAlignedRect()).save(&puffer, "PNG");
        const QRectF r = einfach() ? m_lage.mapRect(ziel) : ziel;
        // By default SVG keeps an image's proportions and leaves part of the place empty; "none"
        // stretches it as the painter does.
        QString element = QLatin1String("<image") + attribut("x", zahl(r.x())) + attribut("y", zahl(r.y()))
            + attribut("width", zahl(r.width())) + attribut("height", zahl(r.height()))
            + attribut("preserveAspectRatio", QStringLiteral("none"));
        // An image has no fill or stroke colour to carry the painter's opacity, so the element
        // itself gets it.
        if (m_deckkraft < 1)
            element += attribut("opacity", zahl(m_deckkraft));
        m_inhalt += element + lage() + attribut("xlink:href", QLatin1String("data:image/png;base64,")
                                                                  + QString::fromLatin1(png.toBase64()))
            + QLatin1String("/>\n");
    }

    Type type() const override { return SVG; }

private:
    // True for an even, positive scale with any shift; rotation, shearing, mirroring or a scale of
    // 2 by 1 give false. Coordinates, lengths and lage() all have to follow this one answer: an
    // element with mapped coordinates and a transform as well would be moved twice.
    bool einfach() const
    {
        return m_lage.m12() == 0 && m_lage.m21() == 0 && m_lage.m11() == m_lage.m22() && m_lage.m11() > 0;
    }
    QPointF ort(const QPointF &p) const { return einfach() ? m_lage.map(p) : p; }
    // One factor is enough, since einfach() demands the same scale in both directions.
    double laenge(double l) const { return einfach() ? l * m_lage.m11() : l; }
    // The transform of an element whose coordinates are the painter's own.
    QString lage() const
    {
        if (einfach())
            return QString();
        const QTransform &t = m_lage;
        // The numbers do not go through zahl(): its three decimals would turn a scale of 0.0004
        // into 0.
        return attribut("transform", QStringLiteral("matrix(%1 %2 %3 %4 %5 %6)")
                                         .arg(t.m11()).arg(t.m12()).arg(t.m21()).arg(t.m22())
                                         .arg(t.dx()).arg(t.dy()));
    }

    // A colour as #rrggbb, its opacity (the painter's included) beside it.
    QString farbe(const char *name, const QColor &c) const
    {
        // The hex form holds no alpha, so it is written separately: alpha 128 of 255 under a
        // painter opacity of 0.5 gives 0.251. Full opacity is SVG's default and is left out.
        QString s = attribut(name, c.name(QColor::HexRgb));
        const double deckung = c.alphaF() * m_deckkraft;
        if (deckung < 1)
            s += attribut(name == QLatin1String("fill") ? "fill-opacity" : "stroke-opacity", zahl(deckung));
        return s;
    }

    QString fuellung(Qt::FillRule regel, bool fuellen) const
    {
        // "none" has to be written out, because a shape without a fill attribute is filled with
        // black.
        if (!fuellen || m_pinsel.style() == Qt::NoBrush)
            return attribut("fill", QStringLiteral("none"));
        QString s = farbe("fill", m_pinsel.color());
        // The nonzero rule is SVG's default, so only the other one is named.
        if (regel == Qt::OddEvenFill)
            s += attribut("fill-rule", QStringLiteral("evenodd"));
        return s;
    }

    // The pen as a stroke: a cosmetic pen is as wide on every scale, one
    // pixel where it has no width.
    QString strich() const
    {
        // No attribute is needed here, unlike for the fill: SVG draws no stroke unless one is
        // given.
        if (m_stift.style() == Qt::NoPen || m_stift.brush().style() == Qt::NoBrush)
            return QString();
        const bool kosmetisch = m_stift.isCosmetic();
        const double einheit = m_stift.widthF() > 0 ? m_stift.widthF() : 1.0;
        const double breite = kosmetisch ? einheit : laenge(einheit);
        QString s = farbe("stroke", m_stift.color()) + attribut("stroke-width", zahl(breite));
        // With an even scale the coordinates are already in pixels and the width is right as it
        // stands. Otherwise the element's transform would widen the line along with the shape.
        if (kosmetisch && !einfach())
            s += attribut("vector-effect", QStringLiteral("non-scaling-stroke"));
        switch (m_stift.joinStyle()) {
        case Qt::MiterJoin:
        case Qt::SvgMiterJoin:
            s += attribut("stroke-linejoin", QStringLiteral("miter"))
                + attribut("stroke-miterlimit", zahl(m_stift.miterLimit()));
            break;
        case Qt::RoundJoin: s += attribut("stroke-linejoin", QStringLiteral("round")); break;
        default: s += attribut("stroke-linejoin", QStringLiteral("bevel")); break;
        }
        switch (m_stift.capStyle()) {
        // A flat cap is SVG's default, "butt".
        case Qt::FlatCap: break;
        case Qt::RoundCap: s += attribut("stroke-linecap", QStringLiteral("round")); break;
        default: s += attribut("stroke-linecap", QStringLiteral("square")); break;
        }
        if (m_stift.style() != Qt::SolidLine) {
            // The dashes count in widths of the pen.
            QStringList striche;
            // SVG counts dashes in coordinate units, so each is multiplied by the pen's width:
            // Qt's dashed line of 4 and 2 becomes "8 4" for a pen 2 wide.
            for (const qreal l : m_stift.dashPattern())
                striche << zahl(l * breite);
            if (!striche.isEmpty())
                s += attribut("stroke-dasharray", striche.join(QLatin1Char(' ')))
                    + attribut("stroke-dashoffset", zahl(m_stift.dashOffset() * breite));
        }
        return s;
    }

    // A path: a subpath that ends where it began is closed, so its first
    // corner is joined as the painter joins it.
    void wegSchreiben(const QPainterPath &weg, bool fuellen)
    {
        const QPainterPath p = einfach() ? m_lage.map(weg) : weg;
        QStringList teile;
        QPointF anfang, zuletzt;
        // Lines and curves since the last move. A lone move also has equal start and end, and this
        // count keeps it from getting a Z.
        int stuecke = 0;
        const auto schliessen = [&] {
            if (stuecke > 0 && anfang == zuletzt)
                teile << QStringLiteral("Z");
        };
        for (int i = 0; i < p.elementCount(); ++i) {
            const QPainterPath::Element e = p.elementAt(i);
            switch (e.type) {
            case QPainterPath::MoveToElement:
                // The subpath before this move is complete only now; the last one has no move
                // after it and is closed after the loop.
                schliessen();
                teile << QLatin1Char('M') + punkt(e);
                anfang = zuletzt = e;
                stuecke = 0;
                break;
            case QPainterPath::LineToElement:
                teile << QLatin1Char('L') + punkt(e);
                zuletzt = e;
                ++stuecke;
                break;
            case QPainterPath::CurveToElement:
                // QPainterPath stores a curve as three elements in a row: the first control point
                // here, then the second control point and the end point as data elements.
                if (i + 2 < p.elementCount()) {
                    teile << QLatin1Char('C') + punkt(e) + QLatin1Char(' ') + punkt(p.elementAt(i + 1))
                            + QLatin1Char(' ') + punkt(p.elementAt(i + 2));
                    zuletzt = p.elementAt(i + 2);
                    ++stuecke;
                }
                // Passes over the two data elements; the loop's own step then leads to the element
                // after the curve.
                i += 2;
                break;
            case QPainterPath::CurveToDataElement:
                break;
            }
        }
        schliessen();
        const QString daten = teile.join(QLatin1Char(' '));
        if (daten.isEmpty())
            return;
        m_inhalt += QLatin1String("<path") + attribut("d", daten) + fuellung(p.fillRule(), fuellen) + strich()
            + lage() + QLatin1String("/>\n");
    }

    // The device that owns this writer, so it outlives it.
    SvgBild &m_bild;
    // The elements written since begin(), without head or closing tag.
    QString m_inhalt;
    QPen m_stift;
    QBrush m_pinsel;
    QTransform m_lage;
    double m_deckkraft = 1;
};

// `dpi` has to be above zero, since metric() and end() divide by it.
SvgBild::SvgBild(QSize pixel, int dpi, const QString &titel, const QString &beschreibung)
    : m_pixel(pixel), m_dpi(dpi), m_titel(titel), m_beschreibung(beschreibung),
      m_schreiber(std::make_unique<SvgSchreiber>(*this))
{
}

// Stands below the full definition of SvgSchreiber, which is needed to delete one.
SvgBild::~SvgBild() = default;

// Lends out the same engine at each call; the device keeps ownership.
QPaintEngine *SvgBild::paintEngine() const { return m_schreiber.get(); }

// What QPainter and the fonts go by when they convert points to pixels, so the resolution has to
// agree with the one end() uses. Millimetres are whole numbers here: 600 pixels at 300 dpi are
// reported as 51, while the document says 50.8.
int SvgBild::metric(PaintDeviceMetric metrik) const
{
    switch (metrik) {
    case PdmWidth: return m_pixel.width();
    case PdmHeight: return m_pixel.height();
    case PdmWidthMM: return qRound(m_pixel.width() * 25.4 / m_dpi);
    case PdmHeightMM: return qRound(m_pixel.height() * 25.4 / m_dpi);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return m_dpi;
    case PdmNumColors: return std::numeric_limits<int>::max();
    case PdmDepth: return 32;
    // One painter unit is one pixel of the viewBox, whatever the screen's scaling.
    case PdmDevicePixelRatio: return 1;
    default: return QPaintDevice::metric(metrik);
    }
}
