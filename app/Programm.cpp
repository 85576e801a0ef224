#include "Programm.h"

#include "About.h"
#include "Befehlszeile.h"
#include "Bilder.h"
#include "Handbuch.h"
#include "Info.h"
#include "Oberflaeche.h"
#include "Regeln.h"
#include "TWortfang.h"
#include "WortEditor.h"

#include <QApplication>
#include <QFileInfo>
#include <QThread>
#include <cstdio>

#include <xcb/xcb.h>

namespace {
void ausgeben(FILE *strom, const QString &text)
{
    std::fputs(text.toUtf8().constData(), strom);
}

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
QString anzeigePruefen()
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

int programm(int argc, char *argv[], const std::function<void(TWortfang &)> &gestartet)
{
    // Answered before QApplication exists, which would need a display.
    QStringList argumente;
    QList<QByteArray> argumentBytes;
    for (int i = 0; i < argc; ++i) {
        argumente << QString::fromLocal8Bit(argv[i]);
        argumentBytes << QByteArray(argv[i]);
    }
    const Aufruf aufruf = befehlszeileLesen(argumente);
    dateiNachBytes(aufruf, argumentBytes);
    const QString programm = QFileInfo(argumente.value(0, QStringLiteral("DizevezeRudezavud"))).fileName();
    switch (aufruf.art) {
    case Aufruf::Art::Hilfe:
        ausgeben(stdout, hilfeText(programm));
        return 0;
    case Aufruf::Art::Version:
        ausgeben(stdout, versionText());
        return 0;
    case Aufruf::Art::Fehler:
        ausgeben(stderr,
                 programm + QStringLiteral(": ") + aufruf.fehler + QLatin1Char('\n') + aufrufZeile(programm));
        return 2;
    case Aufruf::Art::Fenster:
        break;
    }

    if (aufXDisplay(argumente)) {
        const QString fehler = anzeigePruefen();
        if (!fehler.isEmpty()) {
            ausgeben(stderr, programm + QStringLiteral(": ") + fehler + QLatin1Char('\n'));
            return 1;
        }
    }

    QApplication app(argc, argv);
    oberflaecheEinrichten(app);
    QApplication::setWindowIcon(programmSymbol());
    // Lets the desktop match the windows to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.dizevezerudezavud"));
    QtDialoge dialoge;

    TWortfang wortfang(dialoge);
    // The other windows are made the first time the menu opens them, each a
    // child of the main window, which ends them with it. The about window
    // opens the author window, so it gets that one with it.
    TWortfang::Fensterbau bau;
    bau.editor = [&] { return new TBegriffEditor(dialoge, &wortfang); };
    bau.infoBox = [&] { return new TInfoBox(dialoge, *new TAutor(&wortfang), &wortfang); };
    bau.regelnBox = [&] { return new TRegelnBox(&wortfang); };
    bau.handbuch = [&] { return new THandbuch(&wortfang); };
    wortfang.fensterBeiBedarf(std::move(bau));

    wortfang.starten(aufruf.datei);
    if (gestartet)
        gestartet(wortfang);
    return app.exec();
}
