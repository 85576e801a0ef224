// Failures of a command and the texts the program shows for them.
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <string>

class QFileDevice;

// A failure that ends a command. It carries the exact German text that the
// program-wide error box shows on its first line and, where a file is to
// blame, what is wrong with it for a second line; whatever the command
// changed before the failure stays changed.
class Fehler : public std::exception
{
public:
    explicit Fehler(QString meldung, QString grund = QString());
    const QString &meldung() const { return m_meldung; }
    // What is wrong, as a sentence ("Zeile 3 hat 9 statt 10 Buchstaben."); empty
    // when the first line says it all.
    const QString &grund() const { return m_grund; }
    void setGrund(const QString &grund) { m_grund = grund; }
    // What the user can do instead, as a third line; empty for most failures.
    const QString &hinweis() const { return m_hinweis; }
    void setHinweis(const QString &hinweis) { m_hinweis = hinweis; }
    // The file's name without its folder, for the second line.
    const QString &datei() const { return m_datei; }
    void setDatei(const QString &pfad);
    // The whole text of the error box: the first line with its full stop
    // (mitSchlusspunkt), then "name: what is wrong" when the reason is known,
    // then the hint when there is one.
    QString text() const;
    const char *what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_meldung;
    QString m_grund;
    QString m_datei;
    QString m_hinweis;
    std::string m_utf8;
};

// A long load that the user stopped in its progress dialog: the command ends
// without a message and changes nothing.
class Abbruch : public std::exception
{
public:
    const char *what() const noexcept override { return "Abbruch"; }
};

// Tells how far a long step has come (the bytes of a file read, the items of
// a list sorted) out of how many. Returning false stops it, which then
// throws Abbruch.
using Fortschritt = std::function<bool(qint64 erledigt, qint64 gesamt)>;

// The texts of the failures that the program reports through the error box.
namespace Meldung {
QString dateiNichtOeffnen(const QString &pfad, const QString &grund);
QString dateiNichtErstellen(const QString &pfad, const QString &grund);
QString streamSchreibfehler();
QString memoKapazitaet();
QString zeileNichtEinfuegen();
QString listenindex(int maximum);
QString bereichspruefung();
// The hint when a term list was opened as a puzzle.
QString begriffslisteAlsRaetsel();
// A term list file without a single line (zero bytes): loading it changes
// nothing.
QString keineBegriffe();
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

// The second line's sentences for a file that cannot be opened, created or
// written completely, from the system's error code: what a teacher can do
// something about ("Auf dem Datenträger ist kein Platz mehr.").
QString oeffnenSatz(int fehlercode);
QString erstellenSatz(int fehlercode);
QString schreibenSatz(int fehlercode);

// The failures of a file, with both lines: it cannot be opened for reading,
// it cannot be created, or writing it stopped ("Stream-Schreibfehler").
// `fehlercode` is the system's (errno), 0 when there is none; `qtGrund`
// then stands for the reason in the first line.
Fehler oeffnenFehler(const QString &pfad, int fehlercode, const QString &qtGrund = QString());
Fehler erstellenFehler(const QString &pfad, int fehlercode, const QString &qtGrund = QString());
Fehler schreibFehler(const QString &pfad, int fehlercode);

// The error box adds a full stop to a text whose last character comes after
// "." in the character order: "Fehler" gets one, "geht nicht!!" does not.
QString mitSchlusspunkt(const QString &text);

// The error box's caption: the program file's name without its folder, cut at
// its first dot, the first letter kept and the rest in lower case.
QString programmTitel(const QString &programmDatei);
