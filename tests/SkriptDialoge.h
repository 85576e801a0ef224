// Scripted answers for the dialog door, so window tests run without a user.
#pragma once

#include "Dialoge.h"
#include "Meldungsbox.h"

#include <QDialog>
#include <QList>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

struct Gezeigt
{
    QString titel; // caption of an error box, else the type's title
    Meldungstyp typ;
    QString text;
    Knoepfe knoepfe;
};

class SkriptDialoge : public Dialoge
{
public:
    // Answers for message boxes in order; when none are left, OK (1).
    QList<int> antworten;
    // File names for open/save dialogs in order; an empty name cancels.
    QStringList dateien;
    // File types chosen in confirmed dialogs that offer several, in order;
    // when none are left, the proposed one stays.
    QList<int> typen;
    // Answers of the print dialog; when none are left, cancel. A confirmed
    // print goes to this PDF file.
    QList<bool> druckAntworten;
    QString druckDatei;
    // Answers for boxes with buttons of their own: the index of the button
    // chosen; when none are left, the last button, as Escape chooses.
    QList<int> auswahlAntworten;
    // Answers of boxes asking for a line of text, in order; when none are
    // left, the box is cancelled. Each box is recorded: its question and
    // the text it proposed.
    QStringList texte;
    QList<QStringList> texteingaben; // title, question, proposed text
    // Called with the window a command shows modally (instead of exec()).
    std::function<void(QDialog &)> beiModal;
    // Called with every message box as it is shown, before it is answered.
    std::function<void(const Gezeigt &)> beiMeldung;

    // A long load's progress: every report is counted, and the report
    // numbered `abbrechenBeiMeldung` (from 1) answers "Abbrechen"; 0 never.
    int abbrechenBeiMeldung = 0;
    int fortschrittsMeldungen = 0;
    QStringList fortschrittsTexte; // the text of each progress dialog made

    QList<Gezeigt> meldungen;
    QList<QStringList> auswahlKnoepfe; // the buttons of each such box, in order
    QList<Dateiwahl> dateiDialoge; // settings as each file dialog was shown
    QList<QUrl> shell;
    int druckDialoge = 0;
    int modal = 0;

    int meldung(QWidget *, Meldungstyp typ, const QString &text, Knoepfe knoepfe) override
    {
        meldungen.append({meldungsTitel(typ), typ, text, knoepfe});
        if (beiMeldung)
            beiMeldung(meldungen.last());
        return antworten.isEmpty() ? DialogOk : antworten.takeFirst();
    }
    int auswahl(QWidget *, const QString &titel, const QString &text, const QStringList &knoepfe) override
    {
        meldungen.append({titel, Meldungstyp::Information, text, {}});
        auswahlKnoepfe.append(knoepfe);
        if (beiMeldung)
            beiMeldung(meldungen.last());
        return auswahlAntworten.isEmpty() ? int(knoepfe.size()) - 1 : auswahlAntworten.takeFirst();
    }
    void fehlerbox(QWidget *, const QString &titel, const QString &text) override
    {
        meldungen.append({titel, Meldungstyp::Fehler, text, Knopf::Ok});
        if (beiMeldung)
            beiMeldung(meldungen.last());
    }
    bool oeffnen(QWidget *, Dateiwahl &wahl) override { return datei(wahl, true); }
    bool speichern(QWidget *, Dateiwahl &wahl) override { return datei(wahl, false); }
    bool drucken(QWidget *, QPrinter &drucker) override
    {
        ++druckDialoge;
        if (druckAntworten.isEmpty() || !druckAntworten.takeFirst())
            return false;
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(druckDatei);
        return true;
    }
    void modalZeigen(QDialog &fenster) override
    {
        ++modal;
        if (beiModal)
            beiModal(fenster);
    }
    bool texteingabe(QWidget *, const QString &titel, const QString &frage, QString &text) override
    {
        texteingaben.append({titel, frage, text});
        if (texte.isEmpty())
            return false;
        text = texte.takeFirst();
        return true;
    }
    void shellOeffnen(const QUrl &adresse) override { shell.append(adresse); }
    std::unique_ptr<Fortschrittsanzeige> fortschritt(QWidget *, const QString &text) override
    {
        struct Anzeige : Fortschrittsanzeige
        {
            SkriptDialoge &d;
            explicit Anzeige(SkriptDialoge &dialoge) : d(dialoge) {}
            bool melden(qint64, qint64) override
            {
                return ++d.fortschrittsMeldungen != d.abbrechenBeiMeldung;
            }
        };
        fortschrittsTexte << text;
        return std::make_unique<Anzeige>(*this);
    }

    QString letzterText() const { return meldungen.isEmpty() ? QString() : meldungen.last().text; }

private:
    bool datei(Dateiwahl &wahl, bool oeffnen)
    {
        dateiDialoge.append(wahl);
        const QString name = dateien.isEmpty() ? QString() : dateien.takeFirst();
        if (name.isEmpty())
            return false;
        if (!typen.isEmpty())
            wahl.typ = typen.takeFirst();
        dateiGewaehlt(wahl, name, oeffnen);
        return true;
    }
};
