// Start-up: the five windows in their fixed order, the main window first, and
// the event loop until the main window closes.
#include "DizevezeRudezavud.h"
#include "Oberflaeche.h"

#include <QApplication>
#include <QDialog>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    oberflaecheEinrichten(app);
    QtDialoge dialoge;

    TWortfang Wortfang(dialoge);
    QDialog BegriffEditor(&Wortfang);
    BegriffEditor.setWindowTitle(QStringLiteral("Editor"));
    QDialog InfoBox(&Wortfang);
    InfoBox.setWindowTitle(QStringLiteral("Über das Programm"));
    QDialog RegelnBox(&Wortfang);
    RegelnBox.setWindowTitle(QStringLiteral("SpielRegeln"));
    Wortfang.fensterSetzen(&BegriffEditor, &InfoBox, &RegelnBox);

    Wortfang.show();
    return app.exec();
}
