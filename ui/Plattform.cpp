/*
 * Finds the path of the settings file, registers bundled fonts the system lacks, and tells whether
 * a print dialog can open. The functions share no state; the font calls need the application
 * object to exist first.
 */
#include "Plattform.h"

#include <QDir>
#include <QFontDatabase>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QStandardPaths>

QString einstellungsDatei(const QString &name)
{
    const QString relativ = name + QLatin1Char('/') + name + QStringLiteral(".ini");
#ifdef Q_OS_WIN
    // A relative path here is ignored, as if the variable were not set.
    const QString eigener = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!eigener.isEmpty() && QDir::isAbsolutePath(eigener))
        return QDir::fromNativeSeparators(eigener) + QLatin1Char('/') + relativ;
    // This QSettings is asked only for its file name; no setting is read or written through it.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, name, name).fileName();
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + relativ;
#endif
}

QStringList schriftenNachladen(const QString &ordner, const QString &echt, const QStringList &dateien)
{
    QStringList familien;
    if (QFontDatabase::families().contains(echt, Qt::CaseInsensitive))
        return familien;
    for (const QString &datei : dateien) {
        const int nummer = QFontDatabase::addApplicationFont(ordner + QLatin1Char('/') + datei);
        if (nummer < 0)
            continue;
        // The regular and bold files of one face report the same family, so it is listed once.
        for (const QString &familie : QFontDatabase::applicationFontFamilies(nummer))
            if (!familien.contains(familie))
                familien << familie;
    }
    return familien;
}

bool druckdialogMoeglich(const QPrinter &drucker)
{
    // Without a printer Qt gives a printer PDF output, for which it refuses
    // the system's dialog.
    Q_UNUSED(drucker);
#ifdef Q_OS_WIN
    return !QPrinterInfo::availablePrinterNames().isEmpty();
#else
    return true;
#endif
}
