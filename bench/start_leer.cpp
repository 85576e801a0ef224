// A bare Qt main window, the measure the program's start-up is compared
// with: shown, and the process ends once it is visible.
#include "Startmessung.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.show();
    new Startmessung(fenster.windowHandle());
    return app.exec();
}
