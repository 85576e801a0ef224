// The one door through which the windows reach message boxes, file dialogs,
// the print dialog, modal windows and the desktop shell. The program passes
// the real Qt dialogs; tests pass scripted answers.
#pragma once

#include "Dialogcode.h"
#include "Fehler.h"

#include <QFlags>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QDialog;
class QPrinter;
class QRect;
class QUrl;
class QWidget;

// A warning carries the program's title, like the error box.
enum class Meldungstyp { Fehler, Information, Bestaetigung, Warnung };

inline constexpr char KeinDrucker[] =
    "Auf diesem Rechner ist kein Drucker eingerichtet. Als PDF speichert das Arbeitsblatt: "
    "„Wortfang“ > „Arbeitsblatt …“ > „Als PDF speichern …“.";

enum class Knopf {
    Ja = 0x1,
    Nein = 0x2,
    Ok = 0x4,
    AlleJa = 0x8,
    Abbrechen = 0x10, // Qt's "Abbrechen": stops the command that asked
};
Q_DECLARE_FLAGS(Knoepfe, Knopf)
Q_DECLARE_OPERATORS_FOR_FLAGS(Knoepfe)

// The lasting settings of one file dialog: what the command sets before each
// use, and the name chosen last, which the dialog proposes again.
struct Dateiwahl
{
    QString filter;         // "Beschreibung |*.muster", one entry, or several joined by "|"
    QString standardEndung; // added to a name typed without one
    bool ueberschreibenFragen = true; // a save asks before it replaces a file
    QString dateiName;      // full path of the last confirmed choice
    // With several entries in `filter`, the file type: the entry proposed,
    // and after a confirmed choice the one the user left chosen, or the one
    // whose extension the name was given. A name typed without an extension
    // gets the chosen entry's in place of `standardEndung`.
    int typ = 0;
    // The folder the dialog opens in while no name was chosen in it (or that
    // name's folder is gone); empty: Qt's choice. A chosen name is proposed
    // in its own folder.
    QString ordner;
};

// Takes a confirmed name into `wahl` as every file dialog does: the file type
// from its extension where that is one of the filter's, then the extension
// of the chosen type (or the default one) added where the name has none.
// An open dialog (`oeffnen`) takes a name without extension as typed when
// that file exists and the name with the extension does not.
void dateiGewaehlt(Dateiwahl &wahl, const QString &name, bool oeffnen = false);
// The extension a name typed without one gets.
QString typEndung(const Dateiwahl &wahl);
// The progress of a long load, shown while the load runs.
class Fortschrittsanzeige
{
public:
    virtual ~Fortschrittsanzeige() = default;
    // How far the load has come; false once the user chose "Abbrechen".
    virtual bool melden(qint64 erledigt, qint64 gesamt) = 0;
};

// The progress dialog of a load of the file at `pfad`, "„tiere.txt“ wird
// geladen …".
class Dialoge;
std::unique_ptr<Fortschrittsanzeige> ladeFortschritt(Dialoge &dialoge, QWidget *eltern, const QString &pfad);
// Part `teil` (from 0) of `teile` equal parts of the progress bar: a load in
// steps, each telling its own progress.
Fortschritt teilFortschritt(Fortschrittsanzeige &anzeige, int teil, int teile);

class Dialoge
{
public:
    virtual ~Dialoge() = default;

    // A modal message box of the given type with buttons standing Yes, No, OK,
    // Cancel, Yes to all from left to right; returns the Dialogcode of the
    // answer (Cancel and the close box: DialogAbbruch).
    virtual int meldung(QWidget *eltern, Meldungstyp typ, const QString &text, Knoepfe knoepfe) = 0;
    // The same, for a question about what the window shows in `bereich`
    // (in screen coordinates): the box stands beside it, not over it, as far
    // as the screen leaves room.
    virtual int meldungNeben(QWidget *eltern, const QRect &bereich, Meldungstyp typ, const QString &text,
                             Knoepfe knoepfe);
    // A modal message box with the information icon and buttons of the
    // caller's own, standing left to right in the order given; returns the
    // index of the button chosen. Enter chooses the first, Escape and the
    // close box the last.
    virtual int auswahl(QWidget *eltern, const QString &titel, const QString &text,
                        const QStringList &knoepfe) = 0;
    // The same beside what the window shows in `frei` (screen coordinates):
    // the box stands beside it, narrower where the room there asks for it,
    // and covers none of it where the screen has room beside it at all.
    virtual int auswahlNeben(QWidget *eltern, const QRect &frei, const QString &titel, const QString &text,
                             const QStringList &knoepfe);
    // The program-wide error box: stop icon, one OK, the program's title.
    virtual void fehlerbox(QWidget *eltern, const QString &titel, const QString &text) = 0;
    // Open and save dialogs; true when the user confirmed a name, which then
    // stands in `wahl.dateiName`.
    virtual bool oeffnen(QWidget *eltern, Dateiwahl &wahl) = 0;
    virtual bool speichern(QWidget *eltern, Dateiwahl &wahl) = 0;
    // The print dialog; true when the user chose to print. Where the system
    // has no printer to offer (a Windows without one), KeinDrucker says so
    // and nothing prints.
    virtual bool drucken(QWidget *eltern, QPrinter &drucker) = 0;
    // Shows a window modally and returns when it is closed.
    virtual void modalZeigen(QDialog &fenster) = 0;
    // Hands an address (web page, mailto:) to the desktop; the result is not
    // examined.
    virtual void shellOeffnen(const QUrl &adresse) = 0;
    // A modal box asking for one line of text under `frage`, with "OK" and
    // "Abbrechen". `text` is proposed and, when the user confirms, takes the
    // answer; false when the box was cancelled or closed.
    virtual bool texteingabe(QWidget *eltern, const QString &titel, const QString &frage, QString &text) = 0;
    // A progress dialog for a load, with "Abbrechen"; it appears only when
    // the load takes longer than half a second, and goes with the object.
    virtual std::unique_ptr<Fortschrittsanzeige> fortschritt(QWidget *eltern, const QString &text);
};

// The real dialogs of the program.
class QtDialoge : public Dialoge
{
public:
    int meldung(QWidget *eltern, Meldungstyp typ, const QString &text, Knoepfe knoepfe) override;
    int meldungNeben(QWidget *eltern, const QRect &bereich, Meldungstyp typ, const QString &text,
                     Knoepfe knoepfe) override;
    int auswahl(QWidget *eltern, const QString &titel, const QString &text,
                const QStringList &knoepfe) override;
    int auswahlNeben(QWidget *eltern, const QRect &frei, const QString &titel, const QString &text,
                     const QStringList &knoepfe) override;
    void fehlerbox(QWidget *eltern, const QString &titel, const QString &text) override;
    bool oeffnen(QWidget *eltern, Dateiwahl &wahl) override;
    bool speichern(QWidget *eltern, Dateiwahl &wahl) override;
    bool drucken(QWidget *eltern, QPrinter &drucker) override;
    void modalZeigen(QDialog &fenster) override;
    void shellOeffnen(const QUrl &adresse) override;
    bool texteingabe(QWidget *eltern, const QString &titel, const QString &frage, QString &text) override;
    std::unique_ptr<Fortschrittsanzeige> fortschritt(QWidget *eltern, const QString &text) override;
};

// The chosen name with the default extension added where it has none.
QString mitStandardEndung(const QString &name, const QString &endung);

// The question before unsaved work is thrown away, in a box with the
// program's title and "&Ja", "&Nein", "Abbrechen": Ja runs `speichern`.
// True when the command may go on: after Nein, or after a save that
// `speichern` reports as done.
bool vorherSpeichernFragen(Dialoge &dialoge, QWidget *eltern, const QString &frage,
                           const std::function<bool()> &speichern);
