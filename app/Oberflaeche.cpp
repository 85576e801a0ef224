/*
 * Gives the application German texts for Qt's own dialogs, font fallbacks and a default font; it
 * needs the QApplication to exist and runs before the main window is built, so its widgets start
 * out with them.
 */
#include "Oberflaeche.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void oberflaecheEinrichten(QApplication &app)
{
    // Qt's own dialogs (file, print) speak German like the rest of the program.
    auto *uebersetzung = new QTranslator(&app);
    // Looks for qtbase_de_DE, then shorter names such as qtbase_de; when none loads, nothing is
    // installed and the dialogs stay English.
    if (uebersetzung->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                           QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(uebersetzung);

    // Metric-compatible stand-ins where the Windows fonts are missing.
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Kids"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("Comic Sans MS")});

    QFont standard(QStringLiteral("MS Sans Serif"));
    // Pixels rather than points keep the text height independent of the screen's DPI, matching the
    // main window's fixed pixel size.
    standard.setPixelSize(11);
    app.setFont(standard);
}
