/*
 * Turns the program's arguments into an Aufruf and builds the texts that answer it. programm()
 * calls befehlszeileLesen first, then passes the result with the raw argument bytes to
 * dateiNachBytes, and prints the help, version or usage text through ausgabeBytes. Nothing here
 * prints or ends the process: the caller chooses the stream and exit code from Aufruf::art.
 */
#include "Befehlszeile.h"

#include "Programmangaben.h"
#include "TextDatei.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// Options that QApplication takes from the command line itself; they are
// known here so that they pass, and are left to Qt.
const char *const QtOptionenMitWert[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "style", "stylesheet", "display", "geometry",
};
// These take no value. Listed among the options above, "-reverse Tiere.wfg" would swallow the file
// name as the option's value.
const char *const QtSchalter[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
} // namespace

// The checks run in a fixed order, and the first that applies decides: a parse error beats --help,
// --help beats --version, and both beat a surplus of files. So "--help a b" shows the help, but
// "--help --foo" is an error.
Aufruf befehlszeileLesen(const QStringList &argumente)
{
    QCommandLineParser parser;
    // Qt's options are written with one dash ("-platform"); none of ours is
    // combined from single letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption hilfe(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(hilfe);
    parser.addOption(version);
    // The non-empty value name makes the parser consume the next argument, so "-style fusion
    // Tiere.wfg" leaves only Tiere.wfg as a positional argument.
    for (const char *name : QtOptionenMitWert)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("wert")));
    for (const char *name : QtSchalter)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    Aufruf aufruf;
    // The parser takes the first argument for the program's name, even when
    // the program was started without one.
    if (!parser.parse(argumente.isEmpty() ? QStringList{QString()} : argumente)) {
        aufruf.art = Aufruf::Art::Fehler;
        // Only the first unknown name goes into the message, however many there are.
        const QStringList unbekannt = parser.unknownOptionNames();
        aufruf.fehler = unbekannt.isEmpty()
                            ? QStringLiteral("Einer Option fehlt ihr Wert")
                            : QStringLiteral("Unbekannte Option „%1“").arg(unbekannt.first());
        return aufruf;
    }
    if (parser.isSet(hilfe)) {
        aufruf.art = Aufruf::Art::Hilfe;
        return aufruf;
    }
    if (parser.isSet(version)) {
        aufruf.art = Aufruf::Art::Version;
        return aufruf;
    }
    const QStringList dateien = parser.positionalArguments();
    if (dateien.size() > 1) {
        aufruf.art = Aufruf::Art::Fehler;
        aufruf.fehler = QStringLiteral("Es kann nur eine Datei geöffnet werden");
        return aufruf;
    }
    // value(0) gives an empty string when no file was named, and art keeps its default, Fenster.
    aufruf.datei = dateien.value(0);
    return aufruf;
}

QString aufrufZeile(const QString &programm)
{
    return QStringLiteral("Aufruf: %1 [--help] [--version] [DATEI]\n").arg(programm);
}

QString programmName(const QString &aufgerufen)
{
    // A path that is empty or ends in a slash has no file name, which leads to the fallback below.
    QString name = QFileInfo(QDir::fromNativeSeparators(aufgerufen)).fileName();
    if (name.isEmpty())
        name = QStringLiteral("DizevezeRudezavud");
#ifdef Q_OS_WIN
    // Compared without regard to case, so a call as "X.EXE" does not become "X.EXE.exe".
    if (!name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        name += QStringLiteral(".exe");
#endif
    return name;
}

QByteArray ausgabeBytes(const QString &text)
{
    QByteArray bytes = text.toUtf8();
#ifdef Q_OS_WIN
    // Expects bare LF in the text; a CR LF already there would come out as CR CR LF.
    bytes.replace("\n", "\r\n");
#endif
    return bytes;
}

QString hilfeText(const QString &programm)
{
    return aufrufZeile(programm)
           + QStringLiteral("Wortsuchrätsel aus Begriffslisten erstellen, speichern und drucken.\n"
                            "\n"
                            "DATEI wird nach dem Start geladen: ein Rätsel (*.wfg) wie mit\n"
                            "„Wortfang“ > „Laden“, jede andere Datei als Begriffsliste wie mit\n"
                            "„Datei“ > „Begriffe laden“.\n"
                            "\n"
                            "Optionen:\n"
                            "  -h, --help     zeigt diese Hilfe und beendet das Programm\n"
                            "  -v, --version  zeigt die Version und beendet das Programm\n");
}

QString versionText()
{
    return QStringLiteral("Dizevezerudezavud ") + QString::fromUtf8(Programm::Version) + QLatin1Char('\n')
           + QString::fromUtf8(Programm::Herstellerzeile) + QLatin1Char('\n');
}

// Finds the raw argument that decodes to the chosen file name and keeps its bytes only if encoding
// the name again does not give them back. In a UTF-8 system a lone byte E4 decodes to U+FFFD,
// which encodes as EF BF BD, so the name alone would miss the file.
void dateiNachBytes(const Aufruf &aufruf, const QList<QByteArray> &argumente)
{
    if (aufruf.datei.isEmpty())
        return;
    for (const QByteArray &argument : argumente)
        if (QString::fromLocal8Bit(argument) == aufruf.datei && QFile::encodeName(aufruf.datei) != argument) {
            DateinamenBytesMerken(aufruf.datei, argument);
            return;
        }
}
