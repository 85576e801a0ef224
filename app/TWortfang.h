// The main window: the letter grid, the list of loaded terms, the list of
// hidden terms, and the menus whose commands make, show, save and print a
// puzzle of N × N cells, open its worksheet, and choose in "&Rätsel" the
// size and the directions the next puzzle gets, and its Lösungswort. The
// puzzle itself is a document of its own, which the window shows. An
// unsaved puzzle, or an unsaved list in the editor, is not thrown away
// without a question.
#pragma once

#include "Listenfeld.h"
#include "Dialoge.h"
#include "Feld.h"
#include "Raetseldokument.h"
#include "TextDatei.h"
#include "Zellengitter.h"
#include "Zufall.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QAction;
class QDate;
class QDialog;
class QLabel;
class QMenu;
class QPrinter;
class QSessionManager;
class TArbeitsblatt;
class TRaetselLoesen;

class TWortfang : public QMainWindow
{
    Q_OBJECT
public:
    // `zufall` and `uhr` replace the program's own generator and clock in tests.
    explicit TWortfang(Dialoge &dialoge, Zufall *zufall = nullptr, Uhr *uhr = nullptr,
                       QWidget *eltern = nullptr);
    ~TWortfang() override;

    // The windows that the menu opens modally; they are created after this one.
    void fensterSetzen(QDialog *editor, QDialog *infoBox, QDialog *regelnBox);
    // The manual window, shown beside the main window, not modally.
    void handbuchSetzen(QWidget *handbuch) { m_handbuch = handbuch; }
    // The same windows made only the first time the menu needs them, so a
    // start builds the main window alone. A window set above is used as it is.
    struct Fensterbau
    {
        std::function<QDialog *()> editor, infoBox, regelnBox;
        std::function<QWidget *()> handbuch;
    };
    void fensterBeiBedarf(Fensterbau bau) { m_bau = std::move(bau); }

    // Shows the window. A file named on the command line is then loaded the
    // way the menu loads it, after the window is shown: a puzzle (*.wfg) as
    // "&Laden" of "&Wortfang" does, any other file as a term list.
    void starten(const QString &datei);

    const Raetsel &raetsel() const { return m_raetsel; }
    const Raetseldokument &dokument() const { return m_dokument; }

    Zellengitter *Ausgabe;
    QMenuBar *MainMenu;
    QMenu *Datei;
    QMenu *Bearbeiten;
    QAction *Rueckgaengig;
    QAction *Wiederherstellen;
    QAction *Oeffnen;
    QMenu *Beispiele; // "Bei&spiellisten": the lists the program carries
    QMenu *ZuletztBegriffe; // "Zuletzt &verwendet": term lists
    QAction *N1;
    QAction *Beenden1;
    QAction *Drucken;
    QAction *Verstecken;
    QAction *Editor;
    QLabel *LabelS;
    Listenfeld *SuchListe;
    QMenu *Wortfang;
    QAction *LadenS;
    QMenu *ZuletztRaetsel; // "Zuletzt &verwendet": puzzles
    QAction *SpeichernS;
    QAction *DruckenS;
    QAction *LoesungZeigen;
    QAction *LoesungDrucken;
    QAction *Arbeitsblatt;
    QAction *BildschirmLoesen;
    QMenu *RaetselMenue;
    QMenu *Groesse;
    QList<QAction *> Groessen; // one per side of Feldseiten, in that order
    QAction *GroessePassend;   // "&passend": each hide chooses the side
    QMenu *RichtungenMenue;
    QAction *Leicht;
    QAction *Mittel;
    QAction *Schwer;
    QAction *KleinbuchstabenWahl; // "&Kleinbuchstaben": the next puzzle is made for small letters
    QAction *LoesungswortWahl; // "&Lösungswort …", ticked while one is set
    QAction *FuellungWahl;     // "&Füllbuchstaben wie in den Begriffen", ticked for the fill by frequency
    QMenu *Hilfe;
    QAction *Handbuch;
    QAction *Info;
    QAction *N2;
    QAction *Anleitung;
    QLabel *LabelB;
    Listenfeld *DatListe;
    QAction *Neu;

    Dateiwahl DateiLesen;
    Dateiwahl DateiSpeichern;
    Dateiwahl DateiPdf;

protected:
    // The close box, "&Beenden", the desktop's key for closing: the program
    // ends only after the questions about unsaved work let it.
    void closeEvent(QCloseEvent *ereignis) override;

private:
    void FormCreate();
    void OeffnenClick();
    void NeuClick();
    void VersteckenClick();
    void EditorClick();
    void LadenSClick();
    void SpeichernSClick();
    void DruckenSClick();
    void DruckenClick();
    void HandbuchClick();
    void InfoClick();
    void AnleitungClick();
    void SuchListeClick();
    void LoesungZeigenClick();
    void LoesungDruckenClick();
    void ArbeitsblattClick();
    void BildschirmLoesenClick();
    void GroesseClick(int seite);
    void GroessePassendClick();
    void LoesungswortClick();
    void RueckgaengigClick();
    void WiederherstellenClick();
    // The menu "&Bearbeiten" after "&Datei", and the window's part of a step
    // back: what it shows beside the document, read before a command and set
    // again with the step.
    void bearbeitenAufbauen();
    Raetseldokument::Ansicht ansicht() const;
    void ansichtSetzen(const Raetseldokument::Ansicht &ansicht);

    // The loading part of "Begriffe &laden" and of "&Laden": `gewaehlt` tells
    // whether a file stands in `DateiLesen`, chosen in the dialog or named on
    // the command line.
    void BegriffeEinlesen(bool gewaehlt);
    // The summary's line naming the example list's size and directions,
    // while the puzzle has them; empty for any other.
    QString vorgabeHinweis() const;
    void RaetselEinlesen(bool gewaehlt);
    void dateiOeffnen(const QString &pfad);
    // An entry of a "Zuletzt &verwendet" menu: the file is loaded as if it
    // had been chosen in the open dialog.
    void ZuletztBegriffeClick(const QString &pfad);
    void ZuletztRaetselClick(const QString &pfad);
    // An entry of "Bei&spiellisten": the compiled-in list is loaded as
    // "Begriffe &laden" loads a file.
    void BeispiellisteClick(const QString &pfad);
    // Fills both "Zuletzt &verwendet" menus from the document's lists.
    void zuletztAnzeigen();

    // Both questions before the program ends, the puzzle's first.
    bool endeErlaubt();
    // The desktop session ends: the same questions, where it lets us ask.
    void sitzungEndet(QSessionManager &sitzung);
    // Names the lines of a file that were not loaded, in one box with the
    // program's title; says nothing when there were none. `anzahl` counts
    // them all when more were left out than are named.
    void AusgelasseneMelden(const QList<FremdeZeile> &ausgelassen, qsizetype anzahl = 0);

    // "Suchbegriffe - " and the number of hidden terms over their list.
    void SuchbegriffeZaehlen();
    void FeldAnzeigen();
    void WortMarkieren(const Suchwort &wort);

    QPrinter &drucker();
    // The check of every command that prints or writes a worksheet: with no
    // entries it says "Es gibt NICHTS zu drucken!!" and returns false.
    bool etwasZuDrucken(int eintraege);
    // The check and the dialog before a print; false when nothing is printed.
    bool druckAuftrag(int eintraege, QDate &datum);
    void menueAufbauen();
    // The entry of "&Größe" for the side.
    QAction *groessenEintrag(int seite) const;
    // The entry of "&Größe" the document's choice ticks: "passend" or its side.
    QAction *gewaehlteGroesse() const;
    void steuerelementeAufbauen();

    Raetseldokument m_dokument;
    // The document's puzzle: the grid shows it, and the commands that only
    // show something mark it for a moment and restore it.
    Raetsel &m_raetsel;
    Dialoge &m_dialoge;
    Zufallsgenerator m_generator;
    Systemuhr m_systemuhr;
    Zufall &m_zufall;
    Uhr &m_uhr;
    std::unique_ptr<QPrinter> m_drucker;
    // The windows of the menu, once made or set; each made on first use
    // where `m_bau` tells how.
    QDialog *editorFenster();
    void editorVerbinden(QDialog *editor);
    Fensterbau m_bau;
    QDialog *m_editor = nullptr;
    QDialog *m_infoBox = nullptr;
    QDialog *m_regelnBox = nullptr;
    QWidget *m_handbuch = nullptr;
    // The user let the session end: the windows it closes ask nothing more.
    bool m_endeBestaetigt = false;
    // The worksheet dialog, made the first time the command opens it.
    std::unique_ptr<TArbeitsblatt> m_arbeitsblatt;
    // The solving window, made the first time it is opened.
    std::unique_ptr<TRaetselLoesen> m_loesen;
};
