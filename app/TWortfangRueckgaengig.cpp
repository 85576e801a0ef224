// "&Bearbeiten" of the main window: a step back to the puzzle that a command
// replaced, and forward again.
#include "TWortfang.h"

#include "Befehl.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QMenuBar>
#include <algorithm>

// The new menu goes in front of Verstecken, so MainMenu must already hold that action; otherwise
// Qt appends the menu at the end.
void TWortfang::bearbeitenAufbauen()
{
    auto text = [](const char *t) { return QString::fromUtf8(t); };
    Bearbeiten = new QMenu(text("&Bearbeiten"), this);
    MainMenu->insertMenu(Verstecken, Bearbeiten);
    Rueckgaengig = Bearbeiten->addAction(text("&Rückgängig"));
    Rueckgaengig->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Wiederherstellen = Bearbeiten->addAction(text("&Wiederherstellen"));
    Wiederherstellen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    befehlVerbinden(Rueckgaengig, this, m_dialoge, &TWortfang::RueckgaengigClick);
    befehlVerbinden(Wiederherstellen, this, m_dialoge, &TWortfang::WiederherstellenClick);

    // Lets the document fetch the current marks and labels without knowing the window.
    m_dokument.ansichtLesen = [this] { return ansicht(); };
    auto schritte = [this] {
        Rueckgaengig->setEnabled(m_dokument.rueckgaengigMoeglich());
        Wiederherstellen->setEnabled(m_dokument.wiederherstellenMoeglich());
    };
    // Called once by hand, because the signal comes only with later changes and both entries would
    // start out enabled.
    schritte();
    connect(&m_dokument, &Raetseldokument::schritteGeaendert, this, schritte);
}

Raetseldokument::Ansicht TWortfang::ansicht() const
{
    Raetseldokument::Ansicht a;
    for (const QModelIndex &index : DatListe->selectionModel()->selectedIndexes())
        a.marken.append(index.row());
    // The selection model promises no order, but ansichtSetzen finds runs only in ascending rows.
    std::sort(a.marken.begin(), a.marken.end());
    a.begriffe = LabelB->text();
    a.suchbegriffe = LabelS->text();
    return a;
}

void TWortfang::ansichtSetzen(const Raetseldokument::Ansicht &a)
{
    // One selection of whole runs, so a long list is marked at once.
    QItemSelection auswahl;
    for (qsizetype i = 0; i < a.marken.size();) {
        qsizetype bis = i;
        // Marks 2, 3, 4, 7 give two ranges: from i = 0, bis stops at 2 (rows 2 to 4), then i = 3
        // takes row 7 alone.
        while (bis + 1 < a.marken.size() && a.marken[bis + 1] == a.marken[bis] + 1)
            ++bis;
        auswahl.select(DatListe->model()->index(a.marken[i], 0), DatListe->model()->index(a.marken[bis], 0));
        i = bis + 1;
    }
    // With no marks the selection is empty, and this still clears the old one.
    DatListe->selectionModel()->select(auswahl, QItemSelectionModel::ClearAndSelect);
    LabelB->setText(a.begriffe);
    LabelS->setText(a.suchbegriffe);
    FeldAnzeigen();
}

void TWortfang::RueckgaengigClick()
{
    // The step is taken while the argument is evaluated, so the document has already moved when
    // ansichtSetzen sets marks and labels.
    if (m_dokument.rueckgaengigMoeglich())
        ansichtSetzen(m_dokument.rueckgaengig());
}

void TWortfang::WiederherstellenClick()
{
    if (m_dokument.wiederherstellenMoeglich())
        ansichtSetzen(m_dokument.wiederherstellen());
}
