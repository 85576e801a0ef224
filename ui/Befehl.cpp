/*
 * Maps the exceptions a command throws to one message text and shows it in a single place, after
 * the handlers.
 */
#include "Befehl.h"

#include "Dialoge.h"
#include "Fehler.h"

#include <QCoreApplication>
#include <QCursor>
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
        meldung = f.text();
    } catch (const Abbruch &) {
        // A cancelled command ends silently, without a box.
        return;
    } catch (const std::bad_alloc &) {
        // Must stand before std::exception, its base class, which would otherwise catch it.
        meldung = mitSchlusspunkt(QStringLiteral("Zu wenig Arbeitsspeicher"));
    } catch (const std::exception &e) {
        meldung = mitSchlusspunkt(QString::fromLocal8Bit(e.what()));
    }
    dialoge.fehlerbox(fenster, anwendungsTitel(), meldung);
}

// Qt stacks override cursors, so nested guards each need their own restore.
Sanduhr::Sanduhr() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

Sanduhr::~Sanduhr() { QGuiApplication::restoreOverrideCursor(); }
