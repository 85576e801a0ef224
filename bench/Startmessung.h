// The child's side of the start-up benchmark: once the watched window is
// shown on the screen and painted, prints "sichtbar RSS HWM" (KiB) and ends
// the process at once, so the parent's clock stops when the window is there.
#pragma once

#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

class Startmessung : public QObject
{
public:
    explicit Startmessung(QWindow *fenster) : QObject(fenster) { fenster->installEventFilter(this); }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        auto *fenster = static_cast<QWindow *>(objekt);
        if (ereignis->type() == QEvent::Expose && fenster->isExposed() && !m_gesehen) {
            m_gesehen = true;
            // After the paint that the exposure starts.
            QTimer::singleShot(0, [] { melden(); });
        }
        return false;
    }

private:
    static long wert(const QByteArray &status, const char *name)
    {
        for (const QByteArray &zeile : status.split('\n'))
            if (zeile.startsWith(name))
                return zeile.mid(qsizetype(qstrlen(name))).trimmed().split(' ').first().toLong();
        return -1;
    }
    static void melden()
    {
        QFile datei(QStringLiteral("/proc/self/status"));
        const QByteArray status = datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
        std::printf("sichtbar %ld %ld\n", wert(status, "VmRSS:"), wert(status, "VmHWM:"));
        std::fflush(stdout);
        std::_Exit(0);
    }
    bool m_gesehen = false;
};
