// A bare Qt main window that shows text: a menu bar with four menus and a
// line in the middle, nothing of the program. It pays what any window with
// words pays and a window without them does not: the font configuration
// read at the first text, the first glyphs drawn, the style's icons that a
// menu bar asks for. Shown, and the process ends once it is visible.
#include "Startmessung.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    for (const char *titel : {"&Datei", "&Wortfang", "&Rätsel", "&Hilfe"})
        fenster.menuBar()->addMenu(QString::fromUtf8(titel))->addAction(QStringLiteral("&Öffnen"));
    fenster.setCentralWidget(new QLabel(QStringLiteral("Suchbegriffe - 0")));
    fenster.resize(862, 560);
    fenster.show();
    new Startmessung(fenster.windowHandle());
    return app.exec();
}
