#include "Oberflaeche.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    oberflaecheEinrichten(app);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Dizevezerudezavud"));
    fenster.show();
    return app.exec();
}
