// A sorted list box of terms (`DatListe`, `SuchListe`): the items stay in the
// program's sorted order. A list of a million terms is filled at once and drawn once.
#pragma once

#include "Sortierung.h"

#include <QAbstractListModel>
#include <QListView>
#include <memory>

class Begriffsmodell : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int rolle) const override;

    const SortierteListe &liste() const { return m_liste; }
    // Lets a command change the list as a whole; the view is told afterwards,
    // also when the change ended in a failure.
    template <typename Aenderung>
    void aendern(Aenderung &&aenderung)
    {
        beginResetModel();
        struct Abschluss
        {
            Begriffsmodell *m;
            ~Abschluss() { m->endResetModel(); }
        } abschluss{this};
        aenderung(m_liste);
    }
    qsizetype add(const QString &eintrag);
    // Replaces the items, sorted before the view hears of them, so a
    // progress dialog that takes events meanwhile shows the old list; see
    // SortierteListe::setzen.
    void setzen(QStringList eintraege, const Fortschritt &fortschritt = {});

private:
    SortierteListe m_liste;
};

class Listenfeld : public QListView
{
    Q_OBJECT
public:
    explicit Listenfeld(QWidget *eltern = nullptr);
    // A list box that shows the items of `modell`, kept elsewhere; the
    // model must outlive the list box.
    Listenfeld(Begriffsmodell &modell, QWidget *eltern);

    Begriffsmodell &modell() { return m_modell; }
    const SortierteListe &eintraege() const { return m_modell.liste(); }
    int count() const { return int(m_modell.liste().count()); }
    QString item(int i) const { return m_modell.liste().at(i); }

    void clear();
    qsizetype add(const QString &eintrag);

    bool markiert(int i) const;
    void setMarkiert(int i, bool markiert);
    void alleDemarkieren();
    // The selected item of a single-selection list, or -1.
    int ausgewaehlt() const;

signals:
    // The list's click event: once for every change of the selection, by
    // mouse or keyboard, and once for a mouse click that leaves the selection
    // as it was (a click on the item already selected).
    void klick();

protected:
    void mousePressEvent(QMouseEvent *ereignis) override;
    void focusInEvent(QFocusEvent *ereignis) override;
    void keyPressEvent(QKeyEvent *ereignis) override;
    void currentChanged(const QModelIndex &aktuell, const QModelIndex &vorher) override;

private:
    Listenfeld(Begriffsmodell *modell, QWidget *eltern);

    // The items of a list box that keeps its own; none when it shows another's.
    std::unique_ptr<Begriffsmodell> m_eigenesModell;
    Begriffsmodell &m_modell;
    // A selection change since the last mouse press: the click that follows
    // must not raise the event a second time.
    bool m_auswahlSeitDruck = false;
    // The row Qt made current, unselected, when the list got the focus.
    bool m_aktuellOhneAuswahl = false;
};
