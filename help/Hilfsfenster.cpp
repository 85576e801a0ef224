/*
 * Gives the help dialogs their shared frame, colour, font and first position, and stops one key
 * before QDialog handles it.
 */
#include "Hilfsfenster.h"

#include "Bilder.h"
#include "Oberflaeche.h"

#include <QKeyEvent>

Hilfsfenster::Hilfsfenster(const QString &titel, int schriftPixel, QWidget *eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(titel);
    setWindowIcon(programmSymbol());
    faerben(this, QPalette::Window, QColor(255, 0, 0));
    setAutoFillBackground(true);
    setFont(schrift("MS Sans Serif", schriftPixel));
    beimErstenZeigenZentrieren(this);
}

void Hilfsfenster::keyPressEvent(QKeyEvent *ereignis)
{
    // QDialog would answer Escape with reject(), which hides the window, so the key is used up
    // here.
    if (ereignis->key() == Qt::Key_Escape) {
        ereignis->accept();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}
