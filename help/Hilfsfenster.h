// What the rules, about and author windows have in common: a red dialog with
// the program icon, a title bar with only a close box, centred the first time
// it is shown. Closing hides the window, so it keeps its contents for the run.
#pragma once

#include <QDialog>

class Hilfsfenster : public QDialog
{
public:
    // `schriftPixel` is the character height of the window's font.
    Hilfsfenster(const QString &titel, int schriftPixel, QWidget *eltern);

protected:
    // The windows have no buttons and close only by their close box, so
    // Escape does not close them.
    void keyPressEvent(QKeyEvent *ereignis) override;
};
