// The main window keeps the grid size and the directions in the user's
// settings. Tests and benchmarks point the user's configuration folder at a
// temporary folder of their own, before the first window reads it, so they
// never read or change the real user's settings and never each other's.
#pragma once

#include <QSettings>
#include <QTemporaryDir>
#include <QtGlobal>

inline void eigeneEinstellungen()
{
    static QTemporaryDir ordner;
    qputenv("XDG_CONFIG_HOME", ordner.path().toLocal8Bit());
    // Windows knows no XDG_CONFIG_HOME: the tests' own QSettings for the
    // program's file look in the same folder there too.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ordner.path());
}
