// The term list editor: a small modal window in which a term list is written
// or loaded as free text, one term per line, and saved in normalised form
// (capital letters, no blanks, sorted), in the encoding it was loaded in.
#pragma once

#include "Dialoge.h"
#include "TextDatei.h"

#include <QDialog>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;

class TBegriffEditor : public QDialog
{
    Q_OBJECT
public:
    explicit TBegriffEditor(Dialoge &dialoge, QWidget *eltern = nullptr);

    // Before the memo's text is thrown away (at "&Laden" and at the end of
    // the program): while it is unsaved, asks whether to save it first.
    // False when the command must stop: "Abbrechen", the question closed, or
    // a save that was cancelled or refused.
    bool vorherSpeichern();

    // The term lists' folder that the program keeps, and where it learns of
    // a list loaded or saved here; the main window hands both in. Unset, the
    // dialogs open where the last name lies.
    std::function<QString()> listenOrdner;
    std::function<void(const QString &pfad)> listeBenutzt;

    // The window's controls, reachable like the fields of a form.
    QMenuBar *MainMenuE;
    QMenu *Datei;
    QAction *Laden;
    QAction *Speichern;
    QAction *Loeschen;
    QAction *Beenden;
    QLabel *LabelD;
    QPlainTextEdit *Wortschatz;

protected:
    // Escape does not close the window: only "&Beenden" and the close box do.
    void keyPressEvent(QKeyEvent *ereignis) override;

private:
    void LadenClick();
    void SpeichernClick();
    void LoeschenClick();
    void BeendenClick();
    // "&Speichern"; true when the file was written.
    bool BegriffeSpeichern();

    // The memo's text as Windows-1252 lines, split by the line rules; lines
    // with characters that Windows-1252 lacks are named in `fremde`.
    GeleseneZeilen WortschatzZeilen() const;
    // Replaces the memo's text by the lines, each followed by a line break.
    void WortschatzSetzen(const QStringList &zeilen);
    // Replaces the memo's text by a loaded one, telling the progress; when
    // stopped (Abbruch) the memo is left as it was.
    void WortschatzFuellen(const QString &text, const Fortschritt &fortschritt);

    Dialoge &m_dialoge;
    // The encoding the memo's text is saved in: the one of the list last
    // loaded, Windows-1252 for text typed after start-up or "&Löschen".
    Kodierung m_kodierung = Kodierung::Cp1252;
    // Whether the memo holds a list of its own, typed after start-up or
    // "&Löschen" and not loaded from a file. Such a list is saved in
    // Windows-1252 as long as the code page holds its text, else in UTF-8
    // with a byte-order mark, so that a class list with "Łukasz" is kept as
    // written.
    bool m_eigeneListe = true;
    // The memo's text as last loaded or saved, empty after start-up and
    // "&Löschen": the text differs from it while it is unsaved.
    QString m_gespeichert;
    // The two file dialogs' settings and last chosen names, kept for the run.
    Dateiwahl DateiLesen;
    Dateiwahl DateiSpeichern;
};
