// A paint device that writes what a QPainter paints on it as an SVG
// document, so the worksheet's picture comes out as SVG from the same
// painter as the printer, the PDF and the PNG, with no SVG library behind it.
// Texts stay text (font family, size, weight and colour, for a word
// processor to edit them); frames, rings, fills and outlines become rects
// and paths with their colours and widths; images are embedded as PNG.
// Clipping and composition modes are not written: the pictures use none.
#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>
#include <QString>

#include <memory>

class SvgSchreiber;

class SvgBild : public QPaintDevice
{
public:
    // A picture of `pixel` at `dpi`: the document is as large in
    // millimetres, its viewBox counts the pixels.
    SvgBild(QSize pixel, int dpi, const QString &titel, const QString &beschreibung);
    ~SvgBild() override;

    QPaintEngine *paintEngine() const override;

    // The document in UTF-8, whole once the painter has ended.
    QByteArray dokument() const { return m_dokument; }

protected:
    int metric(PaintDeviceMetric metrik) const override;

private:
    friend class SvgSchreiber;

    QSize m_pixel;
    int m_dpi;
    QString m_titel;
    QString m_beschreibung;
    QByteArray m_dokument;
    std::unique_ptr<SvgSchreiber> m_schreiber;
};
