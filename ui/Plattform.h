// What differs between the platforms the program runs on, for the windows:
// where the user's settings live.
#pragma once

#include <QString>

// The settings file `name`/`name`.ini: on Linux in the user's configuration
// folder (~/.config, or XDG_CONFIG_HOME); on Windows where QSettings keeps
// a user's INI files (AppData\Roaming), unless XDG_CONFIG_HOME names a
// folder, as on Linux: so the tests and the manual's pictures give the
// program a settings folder of their own there too.
QString einstellungsDatei(const QString &name);
