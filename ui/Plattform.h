// What differs between the platforms the program runs on, for the windows:
// where the user's settings live, and the fonts the program brings along.
#pragma once

#include <QString>
#include <QStringList>

class QPrinter;

// The settings file `name`/`name`.ini: on Linux in the user's configuration
// folder (~/.config, or XDG_CONFIG_HOME); on Windows where QSettings keeps
// a user's INI files (AppData\Roaming), unless XDG_CONFIG_HOME names a
// folder, as on Linux: so the tests and the manual's pictures give the
// program a settings folder of their own there too.
QString einstellungsDatei(const QString &name);

// Registers the font files `dateien` from the folder `ordner` with the
// program, unless the system has the face `echt` they stand in for: the
// Windows setup puts Liberation, Comic Neue and DejaVu beside the program
// (in its folder "schriften"), for a Windows without Arial, Courier New or
// Comic Sans MS, and Andika and OpenDyslexic, for the worksheet, which a
// Windows without them gets from there; on Linux the package depends on them
// and the folder is not there. A file that is missing or no font is passed over. Returns the
// families registered.
QStringList schriftenNachladen(const QString &ordner, const QString &echt, const QStringList &dateien);

// Whether the print dialog can be shown for `drucker`: the system's dialog
// on Windows serves installed printers only, so on a Windows without one it
// cannot (Qt would show nothing at all); Qt's own dialog on Linux always can,
// since it also prints into a file.
bool druckdialogMoeglich(const QPrinter &drucker);
