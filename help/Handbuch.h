// The manual window "Handbuch": the German manual built into the program,
// its contents at the left, the text with its pictures at the right, links
// between the sections and a search bar opened with Ctrl+F. It reads nothing
// from the network or the disk and starts no browser.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

class THandbuch : public QWidget
{
public:
    // The manual's page inside the program.
    static const char *const Quelle;

    explicit THandbuch(QWidget *eltern = nullptr);

    QTreeWidget *Inhalt;
    QTextBrowser *Text;
    QWidget *Suchleiste;
    QLineEdit *Suchfeld;
    QLabel *Suchergebnis;

protected:
    // The page is read when the window is first shown, not at start-up.
    void showEvent(QShowEvent *ereignis) override;

private:
    void laden();
    void inhaltAufbauen();
    void InhaltClick(QTreeWidgetItem *eintrag);
    // Marks in the contents the section the reader is in: the one a link led
    // to, or after scrolling the last one whose heading lies above the top.
    void abschnittZeigen(const QString &anker);
    void gerolltZeigen();
    void suchen(bool rueckwaerts, bool vonVorn);
    void sucheOeffnen();
    void sucheSchliessen();

    bool m_geladen = false;
    // The headings in the contents, by their block number in the page.
    QList<int> m_ueberschriften;
    QList<QTreeWidgetItem *> m_eintraege;
};
