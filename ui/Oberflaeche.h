// What every window of the program needs: German standard dialogs and
// stand-ins for the Windows fonts before the first window is built, and the
// small helpers with which the windows set their fonts, colours and place.
#pragma once

#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

class QApplication;
class QColor;
class QFont;
class QWidget;

// Qt's dialogs in German, and the fonts from the program's folder where the
// system lacks the Windows faces (see schriftenNachladen). The stand-ins
// for those faces are entered already when the application is made.
void oberflaecheEinrichten(QApplication &app);

// The font files oberflaecheEinrichten looks for in the program's folder
// "schriften", the ones the Windows setup carries.
QStringList mitgelieferteSchriftdateien();

// A font of the given family, `pixel` pixels high, bold when `fett` says so;
// otherwise its weight is left to the widget it is set on.
QFont schrift(const char *name, int pixel, bool fett = false);

// Gives one colour role of the widget's palette the colour; the other roles
// stay as they were.
void faerben(QWidget *fenster, QPalette::ColorRole rolle, const QColor &farbe);

// Centres a window on the screen the first time it is shown; afterwards it
// reopens where the user left it. With a region `frei` of the screen to keep
// clear, it stands beside that region instead (see platzAufDemSchirm).
void beimErstenZeigenZentrieren(QWidget *fenster, const QRect &frei = QRect());

// Where a window of the size (its frame included) stands on the screen area
// `schirm`: in its middle, unless that covers `frei`; then beside `frei`, to
// its right, left, below or above, the first of these that leaves it clear,
// as near its middle as the screen allows. Where none does, the one that
// covers the least of it.
QPoint platzAufDemSchirm(QSize groesse, const QRect &schirm, const QRect &frei);
