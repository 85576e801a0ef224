// The about window "Über das Programm": name and version, the maker line that
// opens the author window, the development note, and two link labels that hand
// the maker's web page and a new mail to the desktop.
#pragma once

#include "Hilfsfenster.h"

class Dialoge;
class QLabel;
class TAutor;
class Tafel;

class TInfoBox : public Hilfsfenster
{
public:
    // `autor` is only shown from the maker line, never looked at before.
    TInfoBox(Dialoge &dialoge, TAutor &autor, QWidget *eltern = nullptr);

    Tafel *Panel1;
    QLabel *ProductName;
    QLabel *Version;
    QLabel *Copyright;
    QLabel *Hinweis;
    QLabel *Internet;
    QLabel *MailTo;

protected:
    // The labels' clicks and the mouse entering and leaving the link labels.
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void CopyrightClick();
    void InternetClick();
    void MailToClick();
    void InternetMouseEnter();
    void InternetMouseLeave();
    void MailToMouseEnter();
    void MailToMouseLeave();

    Dialoge &dialoge;
    TAutor &autor;
};
