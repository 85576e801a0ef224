#include "Programm.h"

#include "About.h"
#include "Anzeige.h"
#include "Befehlszeile.h"
#include "Bilder.h"
#include "Handbuch.h"
#include "Info.h"
#include "Oberflaeche.h"
#include "Regeln.h"
#include "TWortfang.h"
#include "WortEditor.h"

#include <QApplication>
#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace {
void ausgeben(FILE *strom, const QString &text)
{
#ifdef Q_OS_WIN
    // A Windows program without a console window has no output of its own
    // when started from a command prompt: it writes to the prompt's console,
    // in UTF-8. Redirected, it writes where it was sent. Either way the
    // stream takes the bytes as they are, its CR LF included.
    if (!GetStdHandle(strom == stdout ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE)
        && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", strom);
        SetConsoleOutputCP(CP_UTF8);
    }
    _setmode(_fileno(strom), _O_BINARY);
#endif
    const QByteArray bytes = ausgabeBytes(text);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), strom);
    std::fflush(strom);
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
    const QString programm = programmName(argumente.value(0));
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

    const QString anzeigeFehler = anzeigePruefen(argumente);
    if (!anzeigeFehler.isEmpty()) {
        ausgeben(stderr, programm + QStringLiteral(": ") + anzeigeFehler + QLatin1Char('\n'));
        return 1;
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
