#include "Befehl.h"

#include "Dialoge.h"
#include "Fehler.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <new>

QString anwendungsTitel()
{
    return programmTitel(QCoreApplication::applicationFilePath());
}

void befehl(QWidget *fenster, Dialoge &dialoge, const std::function<void()> &ablauf)
{
    QString meldung;
    try {
        ablauf();
        return;
    } catch (const Fehler &f) {
        meldung = f.meldung();
    } catch (const std::bad_alloc &) {
        meldung = QStringLiteral("Zu wenig Arbeitsspeicher");
    } catch (const std::exception &e) {
        meldung = QString::fromLocal8Bit(e.what());
    }
    // A command that failed under the hour-glass must not leave it behind.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    dialoge.fehlerbox(fenster, anwendungsTitel(), mitSchlusspunkt(meldung));
}
