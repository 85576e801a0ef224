#include "Anzeige.h"

#include <QThread>

#include <xcb/xcb.h>

namespace {
// Whether the start will show its windows on an X display: Qt's choice when
// nothing else is asked for, as on an X session.
bool aufXDisplay(const QStringList &argumente)
{
    const QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
    if (!plattform.isEmpty())
        return plattform.startsWith("xcb");
    return !argumente.contains(QStringLiteral("-platform")) && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qgetenv("XDG_SESSION_TYPE") != "wayland";
}

// Qt ends the process at once when the X server refuses the first
// connection, with no window and no word a user would understand. A server
// that is just starting, or resetting after its last client left, refuses
// for a moment, so it is asked again for up to three seconds. Returns an
// empty text when the display answers, else why the program cannot start.
QString xDisplayPruefen()
{
    const QByteArray anzeige = qgetenv("DISPLAY");
    if (anzeige.isEmpty())
        return QStringLiteral("Keine Anzeige: die Umgebungsvariable DISPLAY ist nicht gesetzt");
    for (int versuch = 0; versuch < 30; ++versuch) {
        if (versuch > 0)
            QThread::msleep(100);
        xcb_connection_t *verbindung = xcb_connect(anzeige.constData(), nullptr);
        const bool erreicht = xcb_connection_has_error(verbindung) == 0;
        xcb_disconnect(verbindung);
        if (erreicht)
            return QString();
    }
    return QStringLiteral("Keine Verbindung zur Anzeige „%1“").arg(QString::fromLocal8Bit(anzeige));
}
} // namespace

QString anzeigePruefen(const QStringList &argumente)
{
    return aufXDisplay(argumente) ? xDisplayPruefen() : QString();
}
