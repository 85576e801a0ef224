// The main window: the letter grid, the list of loaded terms, the list of
// hidden terms, and the commands that make, show, save and print a puzzle of
// N × N cells, open its worksheet, and choose in "&Rätsel" the size and the
// directions the next puzzle gets.
#pragma once

#include "Listenfeld.h"
#include "Dialoge.h"
#include "Feld.h"
#include "TextDatei.h"
#include "Zellengitter.h"
#include "Zufall.h"

#include <QMainWindow>
#include <memory>

class QAction;
class QDate;
class QDialog;
class QLabel;
class QMenu;
class QPrinter;
class TArbeitsblatt;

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

    // Shows the window. A file named on the command line is then loaded the
    // way the menu loads it, after the window is shown: a puzzle (*.wfg) as
    // "&Laden" of "&Wortfang" does, any other file as a term list.
    void starten(const QString &datei);

    const Raetsel &raetsel() const { return m_raetsel; }

    Zellengitter *Ausgabe;
    QMenuBar *MainMenu;
    QMenu *Datei;
    QAction *Oeffnen;
    QAction *N1;
    QAction *Beenden1;
    QAction *Drucken;
    QAction *Verstecken;
    QAction *Editor;
    QLabel *LabelS;
    Listenfeld *SuchListe;
    QMenu *Wortfang;
    QAction *LadenS;
    QAction *SpeichernS;
    QAction *DruckenS;
    QAction *LoesungZeigen;
    QAction *LoesungDrucken;
    QAction *Arbeitsblatt;
    QMenu *RaetselMenue;
    QMenu *Groesse;
    QList<QAction *> Groessen; // one per side of Feldseiten, in that order
    QMenu *RichtungenMenue;
    QAction *Leicht;
    QAction *Mittel;
    QAction *Schwer;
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
    void GroesseClick(int seite);
    void RichtungenClick(Richtungen richtungen);

    // The loading part of "Begriffe &laden" and of "&Laden": `gewaehlt` tells
    // whether a file stands in `DateiLesen`, chosen in the dialog or named on
    // the command line.
    void BegriffeEinlesen(bool gewaehlt);
    void RaetselEinlesen(bool gewaehlt);
    void dateiOeffnen(const QString &pfad);
    // Names the lines of a file that were not loaded, in one box with the
    // program's title; says nothing when there were none.
    void AusgelasseneMelden(const QList<FremdeZeile> &ausgelassen);

    void FeldAnzeigen();
    void FeldAuffuellen();
    bool WortVerstecken(int index);
    void WortMarkieren(const QByteArray &wort);

    QPrinter &drucker();
    // The check of every command that prints or writes a worksheet: with no
    // entries it says "Es gibt NICHTS zu drucken!!" and returns false.
    bool etwasZuDrucken(int eintraege);
    // The check and the dialog before a print; false when nothing is printed.
    bool druckAuftrag(int eintraege, QDate &datum);
    void menueAufbauen();
    // The entry of "&Größe" for the side.
    QAction *groessenEintrag(int seite) const;
    // Ticks the size in the menu and keeps it in the settings.
    void seiteWaehlen(int seite);
    // Makes the grid the chosen size and clears it.
    void FeldLeeren();
    void steuerelementeAufbauen();

    Raetsel m_raetsel;
    Dialoge &m_dialoge;
    Zufallsgenerator m_generator;
    Systemuhr m_systemuhr;
    Zufall &m_zufall;
    Uhr &m_uhr;
    std::unique_ptr<QPrinter> m_drucker;
    QDialog *m_editor = nullptr;
    QDialog *m_infoBox = nullptr;
    QDialog *m_regelnBox = nullptr;
    QWidget *m_handbuch = nullptr;
    // The puzzle or term list file last loaded or saved: the PDF and the
    // worksheet's heading are proposed from its name.
    QString m_letzteDatei;
    // The side the next new grid gets, as ticked in "&Größe".
    int m_seite = FeldSeite;
    // A file was loaded since the worksheet dialog was last opened, so the
    // dialog proposes a new heading even over one the teacher typed.
    bool m_neuGeladen = false;
    // The worksheet dialog, made the first time the command opens it.
    std::unique_ptr<TArbeitsblatt> m_arbeitsblatt;
};
