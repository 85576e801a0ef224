// The program's command line: at most one file to open, and the German answers
// to --help, --version and a call the program does not understand. It is read
// before any window exists, so those answers need no display.
#pragma once

#include <QString>
#include <QStringList>

struct Aufruf
{
    enum class Art { Fenster, Hilfe, Version, Fehler };
    Art art = Art::Fenster;
    QString datei;  // the file to open once the window is shown; empty for none
    QString fehler; // what is wrong with the call, for Art::Fehler
};

// `argumente` as the program received them, its own path first.
Aufruf befehlszeileLesen(const QStringList &argumente);

// The texts printed for --help, for --version and above a wrong call's
// message; `programm` is the name the program was called by.
QString hilfeText(const QString &programm);
QString versionText();
QString aufrufZeile(const QString &programm);

// The name the texts give the program, from the path it was called by (its
// own name where there is none): on Windows with ".exe", which a call from
// the command prompt may leave out.
QString programmName(const QString &aufgerufen);

// A text as the program prints it: UTF-8, with the platform's line ends
// (CR LF on Windows, whose streams the program writes untranslated).
QByteArray ausgabeBytes(const QString &text);

// A file named on the command line in bytes that are not valid in the
// system's encoding is opened by those bytes: `argumente` are the program's
// arguments as it received them.
void dateiNachBytes(const Aufruf &aufruf, const QList<QByteArray> &argumente);
