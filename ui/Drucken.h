// Paints laid-out pages (core/Malbefehl.h) onto a printer, the preview or
// into a PDF file: the printouts of the menu (core/Drucklayout.h) and the
// worksheet (core/Arbeitsblatt.h), in coordinates of 0.1 mm from the top-left
// corner of the printable area, y downwards; and the worksheet's grid as a
// picture, a PNG, an SVG or on the clipboard, with the same painter.
#pragma once

#include "Arbeitsblatt.h"
#include "Drucklayout.h"

class QImage;
class QPagedPaintDevice;
class QPrinter;

// Printed to a file (the print dialog's "Print to file"), the printouts
// below are written whole or not at all, as every file of the program
// (GanzSchreiben): an earlier file stays as it was when the new one cannot
// be written, and Fehler says why, in German.

// The whole puzzle, with the date read before the print dialog was shown.
void RaetselDrucken(QPrinter &drucker, const Gitter &feld, const Suchwoerter &suchbegriffe,
                    const QDate &datum);
// The term list.
void BegriffeDrucken(QPrinter &drucker, const Suchwoerter &begriffe, const QDate &datum);
// The answer key of the puzzle.
void RaetselLoesungDrucken(QPrinter &drucker, const Gitter &feld, const Suchwoerter &suchbegriffe,
                           const QDate &datum);

// The paper and its printable area as the worksheet layout takes them.
Blattformat blattFormat(const QPagedPaintDevice &geraet);

// Paints pages one after the other, a new page between them, in units of
// 0.1 mm from the top-left corner of the printable area: the menu's
// printouts in Courier New, each line from the top of its character cell;
// the worksheet's texts in Arial or the face the teacher chose, each
// centred in its box or from its left or right edge, its capitals centred in
// the box's height, a text wider than its box made smaller until it fits, so
// nothing is ever cut; a text of several lines broken between words. Throws
// Fehler when the device cannot be painted on.
void SeitenMalen(QPagedPaintDevice &geraet, const QList<Malseite> &seiten);

// The worksheet of the puzzle, and after it its key when chosen; or the
// sheets of a class set with their keys.
void ArbeitsblattDrucken(QPrinter &drucker, const Gitter &feld, const Suchwoerter &suchbegriffe,
                         const Blattwahl &wahl);
void ArbeitsblattDrucken(QPrinter &drucker, const QList<GebautesRaetsel> &satz, const Blattwahl &wahl);

// The worksheet (or a class set) as a PDF file of A4 pages, titled with the
// heading, written whole or not at all: an earlier file stays as it was when
// the new one cannot be written, and Fehler says why, the reason in German.
void ArbeitsblattAlsPdf(const QString &pfad, const Gitter &feld, const Suchwoerter &suchbegriffe,
                        const Blattwahl &wahl);
void ArbeitsblattAlsPdf(const QString &pfad, const QList<GebautesRaetsel> &satz, const Blattwahl &wahl);

// The grid with its list as a picture: at 300 dpi on white, or as SVG of
// the same size in millimetres, its texts kept as text.
constexpr int BildDpi = 300;
QImage GitterBildMalen(const Blattbild &bild);
QByteArray GitterBildSvg(const Blattbild &bild, const QString &titel);
// Writes the picture as PNG, or as SVG when `svg`, whole or not at all, as
// the PDF is written.
void GitterBildSpeichern(const QString &pfad, const Blattbild &bild, bool svg, const QString &titel);
// Puts the picture on the clipboard as an image and as SVG, for a word
// processor to paste whichever it takes.
void GitterBildKopieren(const Blattbild &bild, const QString &titel);
