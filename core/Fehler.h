// Failures of a command and the texts the program shows for them.
#pragma once

#include <QString>
#include <exception>
#include <string>

class QFileDevice;

// A failure that ends a command. It carries the exact German text that the
// program-wide error box shows; whatever the command changed before the
// failure stays changed.
class Fehler : public std::exception
{
public:
    explicit Fehler(QString meldung);
    const QString &meldung() const { return m_meldung; }
    const char *what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_meldung;
    std::string m_utf8;
};

// The texts of the failures that the program reports through the error box.
namespace Meldung {
QString dateiNichtOeffnen(const QString &pfad, const QString &grund);
QString dateiNichtErstellen(const QString &pfad, const QString &grund);
QString streamSchreibfehler();
QString memoKapazitaet();
QString zeileNichtEinfuegen();
QString listenindex(int maximum);
QString bereichspruefung();
}

// The system's reason for a failed open or create, from its error code
// (errno), in German whatever the user's locale: the common reasons in the
// program's own words, the system's text only for the rare rest.
QString systemGrund(int fehlercode);

// Why an open, read or write of a file failed, in German: Qt reports it in
// English and leaves the system's error code in errno (QSaveFile itself reads
// it there). The caller clears errno before the failing call; without a code
// there, Qt's text is all there is.
QString dateiGrund(const QFileDevice &datei);

// The error box adds a full stop to a text whose last character comes after
// "." in the character order: "Fehler" gets one, "geht nicht!!" does not.
QString mitSchlusspunkt(const QString &text);

// The error box's caption: the program file's name without its folder, cut at
// its first dot, the first letter kept and the rest in lower case.
QString programmTitel(const QString &programmDatei);
