// Start-up: the five windows in their fixed order, the main window first, and
// the event loop until the main window closes.
#include "About.h"
#include "Bilder.h"
#include "Info.h"
#include "Oberflaeche.h"
#include "Regeln.h"
#include "TWortfang.h"
#include "WortEditor.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    oberflaecheEinrichten(app);
    QApplication::setWindowIcon(programmSymbol());
    QtDialoge dialoge;

    // The about window opens the author window, so it is handed the author
    // window before that one is built; it only uses it when clicked.
    struct Fenster
    {
        explicit Fenster(Dialoge &dialoge)
            : Wortfang(dialoge), BegriffEditor(dialoge, &Wortfang), InfoBox(dialoge, Autor, &Wortfang),
              RegelnBox(&Wortfang), Autor(&Wortfang)
        {
        }
        TWortfang Wortfang;
        TBegriffEditor BegriffEditor;
        TInfoBox InfoBox;
        TRegelnBox RegelnBox;
        TAutor Autor;
    } fenster(dialoge);
    fenster.Wortfang.fensterSetzen(&fenster.BegriffEditor, &fenster.InfoBox, &fenster.RegelnBox);

    fenster.Wortfang.show();
    return app.exec();
}
