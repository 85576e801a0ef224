// The worksheet dialog: a live preview of the worksheet and its key beside
// the heading, the choices, and the buttons that print it, save it as PDF,
// or save or copy its grid as a picture. For a class set it makes further
// puzzles of the same terms and keeps them while the puzzle stays the same.
// A puzzle with a Lösungswort prints its boxes; a loaded one, which has
// none, can take its leftover letters as one.
#pragma once

#include "Arbeitsblatt.h"
#include "Dialoge.h"

#include <QDialog>

#include <functional>

class Einstellungen;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class QSpinBox;
class Uhr;
class Zufall;

class TArbeitsblatt : public QDialog
{
    Q_OBJECT
public:
    // `drucker` is the main window's printer, so the preview shows its paper
    // and the printer chosen stays chosen; `pdfWahl` the main window's save
    // dialog settings for PDF files. The further puzzles of a class set draw
    // on `zufall` and `uhr`.
    TArbeitsblatt(Dialoge &dialoge, QPrinter &drucker, Dateiwahl &pdfWahl, Zufall &zufall, Uhr &uhr,
                  QWidget *eltern = nullptr);

    // The puzzle the dialog shows, before it is opened. Its further puzzles
    // have its size and level, which the dialog names under "&Klassensatz:",
    // and its terms. Another puzzle than before drops the further puzzles
    // made for the last one and sets "&Klassensatz:" back to 1. `geladen`:
    // the puzzle came from a file, and only then are its leftover letters
    // offered as a Lösungswort.
    void raetselSetzen(const GebautesRaetsel &raetsel, bool geladen = false);
    // The heading proposed from the file last loaded or saved. It replaces
    // the heading when the teacher has not changed the last proposal, and
    // whenever `neuesRaetsel` says that another file was loaded since.
    void ueberschriftVorschlagen(const QString &vorschlag, bool neuesRaetsel);

    Blattwahl wahl() const;
    // The puzzles of the class set: the one on screen first, then as many
    // further ones as "&Klassensatz:" asks for, made when first needed.
    QList<GebautesRaetsel> satz();

    QPrintPreviewWidget *Vorschau;
    QLineEdit *Ueberschrift;
    QCheckBox *NameUndDatum;
    QCheckBox *LoesungAnhaengen;
    QCheckBox *Kleinbuchstaben;
    QSpinBox *Klassensatz;
    // Offered for a loaded puzzle without a Lösungswort whose leftover cells are
    // few enough: their letters become its Lösungswort, and that of every
    // further puzzle of the set.
    QCheckBox *LoesungswortUebrige;
    QLabel *SatzStufe;
    // What the list shows: the words as written ("Fuß", not FUSS), on by
    // default and offered where a term was written otherwise than it is
    // hidden; and "Liste:" Wörter, Hinweise (the clues of "Hund = dog"
    // lines, proposed when the puzzle has some) or nur die Anzahl.
    QCheckBox *WieGeschrieben;
    QComboBox *Liste;
    QPushButton *DruckenKnopf;
    QPushButton *PdfKnopf;
    QPushButton *BildKnopf;
    QPushButton *KopierenKnopf;
    QPushButton *Schliessen;

    // The sheet for its readers: the face and size of its letters, more room
    // between the grid's letters, the word bank in colour, "Klasse:" and
    // the instruction under the heading. "Förder&ung" sets the face, size,
    // room and colour for pupils who need support, and the directions
    // "leicht" for the next hide command (through `leichtWaehlen`); the
    // puzzle on screen keeps its own, which `FoerderungHinweis` says.
    QComboBox *Schrift;
    QComboBox *Schriftgroesse;
    QCheckBox *MehrAbstand;
    QCheckBox *FarbigeListe;
    QCheckBox *Klasse;
    QCheckBox *AnleitungZeigen;
    QLineEdit *AnleitungText;
    QPushButton *FoerderungKnopf;
    QLabel *FoerderungHinweis;
    std::function<void()> leichtWaehlen;
    // Reads the choices above from the settings, which then keep every
    // change; before, they are as on a first run.
    void einstellungenSetzen(Einstellungen &einstellungen);

private:
    void FoerderungClick();
    // The instruction that fits the puzzle now; an unchanged one follows it.
    void anleitungVorschlagen();
    void lesersachenMerken();

    void VorschauMalen(QPrinter *drucker);
    void DruckenClick();
    void PdfClick();
    void BildClick();
    void KopierenClick();
    Blattbild bild() const;
    // The Lösungswort the sheets show: the puzzle's own, or its leftover
    // letters when the teacher asked for them.
    Loesungswort loesungswort() const;
    // Sets the list's two choices to what suits a new puzzle.
    void listeVorschlagen(const GebautesRaetsel &raetsel);
    // The line under "&Klassensatz:": the size and level of the further
    // sheets, and which sheets of `satz` the Lösungswort `wort` does not come
    // out on exactly.
    QString satzZeile(const QList<GebautesRaetsel> &satz, const Loesungswort &wort) const;

    Dialoge &m_dialoge;
    QPrinter &m_drucker;
    Dateiwahl &m_pdfWahl;
    Zufall &m_zufall;
    Uhr &m_uhr;
    GebautesRaetsel m_raetsel;
    Loesungswort m_uebrige; // the leftover letters, when there are few enough
    // The Lösungswort the further puzzles were made with.
    Loesungswort m_weitereMit;
    // The further puzzles made so far; more than the set may need now, when
    // the teacher asked for more before.
    QList<GebautesRaetsel> m_weitere;
    QString m_vorschlag;
    // The save dialog settings of "Als B&ild speichern …", PNG or SVG, and
    // the PDF name its name was last proposed from.
    Dateiwahl m_bildWahl;
    QString m_bildVorlage;
    Einstellungen *m_einstellungen = nullptr;
    QString m_anleitungVorschlag;
};
