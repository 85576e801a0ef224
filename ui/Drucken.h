// Paints laid-out pages (core/Drucklayout.h) onto a printer: coordinates in
// 0.1 mm from the top-left corner of the printable area, y downwards.
#pragma once

#include "Arbeitsblatt.h"
#include "Drucklayout.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;

// The height of the device's printable area in 0.1 mm, rounded down: the
// page height the layout functions take.
int druckHoehe(const QPagedPaintDevice &geraet);

// Paints the pages one after the other, a new page between them, each line
// in "Courier New" with a 4 mm character cell (bold where the line says so)
// on an opaque white background. Throws Fehler when the device cannot be
// painted on.
void SeitenMalen(QPagedPaintDevice &geraet, const QList<Druckseite> &seiten);

// One print job with an empty document name.
void SeitenDrucken(QPrinter &drucker, const QList<Druckseite> &seiten);

// The whole puzzle, with the date read before the print dialog was shown.
void RaetselDrucken(QPrinter &drucker, const Gitter &feld, const QList<QByteArray> &suchbegriffe,
                    const QDate &datum);
// The term list.
void BegriffeDrucken(QPrinter &drucker, const QList<QByteArray> &begriffe, const QDate &datum);
// The answer key of the puzzle.
void RaetselLoesungDrucken(QPrinter &drucker, const Gitter &feld, const QList<QByteArray> &suchbegriffe,
                           const QDate &datum);

// Worksheet and key as one PDF file of A4 pages: the puzzle page(s), then the
// key page(s). The file is replaced only when the new one was written whole;
// otherwise an earlier file stays as it was, and Fehler says why: the create
// message, or "Stream-Schreibfehler".
void RaetselAlsPdf(const QString &pfad, const Gitter &feld, const QList<QByteArray> &suchbegriffe,
                   const QDate &datum);

// The paper and its printable area as the worksheet layout takes them.
Blattformat blattFormat(const QPagedPaintDevice &geraet);

// Paints worksheet pages one after the other, a new page between them: texts
// in Arial (bold where the command says so), each centred in its box or from
// its left edge, its capitals centred in the box's height; a text wider than
// its box is made smaller until it fits, so nothing is ever cut. Throws
// Fehler when the device cannot be painted on.
void BlattMalen(QPagedPaintDevice &geraet, const QList<Blattseite> &seiten);

// The worksheet of the puzzle, and after it its key when chosen.
void ArbeitsblattDrucken(QPrinter &drucker, const Gitter &feld, const QList<QByteArray> &suchbegriffe,
                         const Blattwahl &wahl);

// The worksheet as a PDF file of A4 pages, written whole or not at all: an
// earlier file stays as it was when the new one cannot be written, and
// Fehler says why, the reason in German.
void ArbeitsblattAlsPdf(const QString &pfad, const Gitter &feld, const QList<QByteArray> &suchbegriffe,
                        const Blattwahl &wahl);
