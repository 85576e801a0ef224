// A named pipe where a file belongs, for the tests that show a reader never
// waits for a writer: Linux only, Windows keeps no pipes among its files
// (there the tests skip those cases, and these answer false).
#pragma once

#include <QFile>
#include <QString>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// Makes a named pipe at `pfad`; true when it is there.
inline bool leitungAnlegen(const QString &pfad)
{
#ifdef Q_OS_WIN
    Q_UNUSED(pfad);
    return false;
#else
    return ::mkfifo(QFile::encodeName(pfad).constData(), 0600) == 0;
#endif
}

// Whether a writer could open the pipe at `pfad` without waiting, that is,
// whether someone reads it.
inline bool leitungBeschreibbar(const QString &pfad)
{
#ifdef Q_OS_WIN
    Q_UNUSED(pfad);
    return false;
#else
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_WRONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
#endif
}
