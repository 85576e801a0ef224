// Every menu command and control event runs through `befehl`: a failure ends
// the command and is shown in the program-wide error box, and the program goes
// on with the state the command had reached. A command that takes long shows
// the hour-glass with `Sanduhr`.
#pragma once

#include <QAction>
#include <functional>

class Dialoge;
class QString;
class QWidget;

void befehl(QWidget *fenster, Dialoge &dialoge, const std::function<void()> &ablauf);

// Runs a window's handler through `befehl` whenever the menu entry is chosen.
template <typename Fenster>
void befehlVerbinden(QAction *eintrag, Fenster *fenster, Dialoge &dialoge, void (Fenster::*handler)())
{
    QObject::connect(eintrag, &QAction::triggered, fenster, [fenster, &dialoge, handler] {
        befehl(fenster, dialoge, [fenster, handler] { (fenster->*handler)(); });
    });
}

// The caption of the error box, taken from the running program's file name.
QString anwendungsTitel();

// The hour-glass over all windows for as long as the guard lives. It goes with
// the guard also when the command fails, so the error box of `befehl` never
// stands under it.
class Sanduhr
{
public:
    Sanduhr();
    ~Sanduhr();
    Sanduhr(const Sanduhr &) = delete;
    Sanduhr &operator=(const Sanduhr &) = delete;
};
