// The Linux tools the tests read their output with (pdftotext, pdfinfo,
// pdffonts from poppler-utils). On Linux they are started by name. The
// Windows build runs its tests under Wine, which has no such tools but
// starts a Linux program by its Linux path (drive Z: is the root folder).
// It does not let a Windows program wait for one, though: there the tool
// runs inside a Linux shell that writes its output and then its exit code
// to files, which the test waits for. Files among the arguments (in a
// folder that exists) are given by their Linux paths.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

struct WerkzeugErgebnis
{
    bool beendet = false; // false: missing, or still running after the wait
    int code = -1;
    QByteArray ausgabe; // standard output
};

// The tool to start; empty when it is missing.
inline QString linuxWerkzeug(const QString &name)
{
#ifdef Q_OS_WIN
    for (const QString &ordner : {QStringLiteral("Z:/usr/bin/"), QStringLiteral("Z:/bin/")})
        if (QFileInfo(ordner + name).isFile())
            return ordner + name;
    return QString();
#else
    return QStandardPaths::findExecutable(name);
#endif
}

#ifdef Q_OS_WIN
// A file by the path a Linux tool knows it by, through Wine's own function.
inline QString linuxPfad(const QString &pfad)
{
    using Umwandlung = char *(CDECL *)(const wchar_t *);
    static const auto umwandeln = reinterpret_cast<Umwandlung>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!umwandeln)
        return pfad;
    char *linux = umwandeln(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(pfad).utf16()));
    if (!linux)
        return pfad;
    const QString ergebnis = QString::fromUtf8(linux);
    HeapFree(GetProcessHeap(), 0, linux);
    return ergebnis;
}

inline QString shellWort(QString wort)
{
    return QLatin1Char('\'') + wort.replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
}
#endif

inline WerkzeugErgebnis linuxWerkzeugAusfuehren(const QString &name, const QStringList &argumente,
                                                int wartezeit = 60000)
{
    WerkzeugErgebnis e;
#ifdef Q_OS_WIN
    const QString werkzeug = linuxWerkzeug(name);
    QTemporaryDir ordner;
    if (werkzeug.isEmpty() || !ordner.isValid())
        return e;
    QString befehl = shellWort(linuxPfad(werkzeug));
    for (const QString &argument : argumente)
        befehl += QLatin1Char(' ')
                  + shellWort(QDir::isAbsolutePath(argument) && QFileInfo(QFileInfo(argument).absolutePath()).isDir()
                                  ? linuxPfad(argument)
                                  : argument);
    const QString linuxOrdner = linuxPfad(ordner.path());
    befehl += QStringLiteral(" >%1/aus; echo $? >%1/code.neu && mv %1/code.neu %1/code")
                  .arg(shellWort(linuxOrdner));
    if (!QProcess::startDetached(QStringLiteral("Z:/bin/sh"), {QStringLiteral("-c"), befehl}))
        return e;
    QElapsedTimer uhr;
    uhr.start();
    QFile code(ordner.filePath(QStringLiteral("code")));
    while (!code.exists() && uhr.elapsed() < wartezeit)
        QThread::msleep(20);
    if (!code.open(QIODevice::ReadOnly))
        return e;
    e.beendet = true;
    e.code = code.readAll().trimmed().toInt();
    QFile aus(ordner.filePath(QStringLiteral("aus")));
    if (aus.open(QIODevice::ReadOnly))
        e.ausgabe = aus.readAll();
#else
    QProcess p;
    p.start(name, argumente);
    if (!p.waitForFinished(wartezeit))
        return e;
    e.beendet = true;
    e.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    e.ausgabe = p.readAllStandardOutput();
#endif
    return e;
}
