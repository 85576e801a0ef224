#include "Plattform.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

QString einstellungsDatei(const QString &name)
{
    const QString relativ = name + QLatin1Char('/') + name + QStringLiteral(".ini");
#ifdef Q_OS_WIN
    const QString eigener = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!eigener.isEmpty() && QDir::isAbsolutePath(eigener))
        return QDir::fromNativeSeparators(eigener) + QLatin1Char('/') + relativ;
    return QSettings(QSettings::IniFormat, QSettings::UserScope, name, name).fileName();
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + relativ;
#endif
}
