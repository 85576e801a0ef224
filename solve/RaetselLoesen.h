// The window "Rätsel lösen": a puzzle solved on the classroom board or a
// pupil's computer with the mouse, a finger or the keys. The grid fills the
// space it has; beside it, or below it in a window taller than wide, stand
// the terms to find, how many are found, the time since the first selection
// and the number of tips taken.
#pragma once

#include "Feld.h"
#include "Loesen.h"
#include "Loesungswort.h"
#include "Raetselbau.h"
#include "Zufall.h"

#include <QList>
#include <QTimer>
#include <QWidget>
#include <optional>

class Begriffstafel;
class Dialoge;
class Loesefeld;
class QAction;
class QLabel;
class QPushButton;

class TRaetselLoesen : public QWidget
{
    Q_OBJECT
public:
    // `uhr` times the solving, from the first selection to the last find.
    TRaetselLoesen(Dialoge &dialoge, Uhr &uhr, QWidget *eltern = nullptr);

    // The puzzle to solve: its grid, its hidden terms in the order the list
    // shows them, and the Lösungswort in its leftover cells; solving starts
    // from the beginning.
    void raetselSetzen(const GebautesRaetsel &raetsel);

    // Where each term was found, in the order of the terms; empty while not.
    const QList<std::optional<Strecke>> &funde() const { return m_funde; }

    Loesefeld *Gitterfeld;
    Begriffstafel *Begriffe;
    QLabel *LabelGefunden;
    QLabel *LabelZeit;
    QLabel *LabelTipps;
    QPushButton *TippKnopf;
    QPushButton *VollbildKnopf;
    QAction *VollbildTaste; // F11

protected:
    void resizeEvent(QResizeEvent *ereignis) override;
    void keyPressEvent(QKeyEvent *ereignis) override;
    void showEvent(QShowEvent *ereignis) override;
    void changeEvent(QEvent *ereignis) override;

private:
    void GitterfeldAuswahlBegonnen();
    void GitterfeldAusgewaehlt(const Strecke &auswahl);
    void TippClick();
    void VollbildClick();
    // Everything back to the start: nothing found, no tips, the clock at 0:00.
    void Nochmal();
    void Geschafft();

    // Names the terms that cannot be found, once after a new puzzle.
    void fehlendeNennen();
    void zaehlerZeigen();
    void zeitZeigen();
    // Places the grid and the side bar, and sizes the letters to the window.
    void anordnen();

    Dialoge &m_dialoge;
    Uhr &m_uhr;
    QWidget *m_leiste;
    Gitter m_feld;
    Suchwoerter m_begriffe;
    // What the list shows of each term: its word as written, or its clue.
    QStringList m_texte;
    Loesungswort m_loesungswort;
    QList<std::optional<Strecke>> m_funde;
    // Which terms can be found, how many, and how many are.
    QList<bool> m_findbar;
    int m_zuFinden = 0;
    int m_gefunden = 0;
    bool m_fehlendeNennen = false;
    // The clock's reading at the first selection, and the solving time once
    // every term is found.
    std::optional<double> m_start;
    std::optional<double> m_dauer;
    int m_tipps = 0;
    // The term the next tip tries first, so tips go round the terms.
    int m_naechsterTipp = 0;
    QTimer m_takt;
    Qt::WindowStates m_vorVollbild;
};
