// Whether the program has a display to show its windows on, asked before Qt
// starts. On Linux, Qt ends the process at once when the X server refuses,
// so the program asks the X server itself first; elsewhere the platform
// always has its desktop.
#pragma once

#include <QString>
#include <QStringList>

// Empty when the windows can be shown, else why the program cannot start.
// `argumente` is the command line, which may choose Qt's platform.
QString anzeigePruefen(const QStringList &argumente);
