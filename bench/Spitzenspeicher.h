// The peak memory of this process, for the timed harnesses.
#pragma once

#include <QByteArray>
#include <QFile>

// The high-water mark of the resident set in KiB, or -1 where the system
// does not tell it.
inline long spitzenspeicherKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &zeile : status.readAll().split('\n'))
        if (zeile.startsWith("VmHWM:"))
            return zeile.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}
