// What every window of the program needs before the first one is built:
// German standard dialogs and stand-ins for the Windows fonts.
#pragma once

class QApplication;

void oberflaecheEinrichten(QApplication &app);

class QWidget;

// Centres a window on the screen the first time it is shown; afterwards it
// reopens where the user left it.
void beimErstenZeigenZentrieren(QWidget *fenster);
