// The worksheet dialog: a live preview of the worksheet and its key beside
// the heading, two choices and the buttons that print it or save it as PDF.
#pragma once

#include "Arbeitsblatt.h"
#include "Dialoge.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

class TArbeitsblatt : public QDialog
{
    Q_OBJECT
public:
    // `drucker` is the main window's printer, so the preview shows its paper
    // and the printer chosen stays chosen; `pdfWahl` the main window's save
    // dialog settings for PDF files.
    TArbeitsblatt(Dialoge &dialoge, QPrinter &drucker, Dateiwahl &pdfWahl, QWidget *eltern = nullptr);

    // The puzzle the dialog shows, before it is opened.
    void raetselSetzen(const Gitter &feld, const QList<QByteArray> &suchbegriffe);
    // The heading proposed from the file last loaded or saved. It replaces
    // the heading when the teacher has not changed the last proposal, and
    // whenever `neuesRaetsel` says that another file was loaded since.
    void ueberschriftVorschlagen(const QString &vorschlag, bool neuesRaetsel);

    Blattwahl wahl() const;

    QPrintPreviewWidget *Vorschau;
    QLineEdit *Ueberschrift;
    QCheckBox *NameUndDatum;
    QCheckBox *LoesungAnhaengen;
    QPushButton *DruckenKnopf;
    QPushButton *PdfKnopf;
    QPushButton *Schliessen;

private:
    void VorschauMalen(QPrinter *drucker);
    void DruckenClick();
    void PdfClick();

    Dialoge &m_dialoge;
    QPrinter &m_drucker;
    Dateiwahl &m_pdfWahl;
    Gitter m_feld;
    QList<QByteArray> m_suchbegriffe;
    QString m_vorschlag;
};
