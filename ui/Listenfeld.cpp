#include "Listenfeld.h"

#include "Begriffsliste.h"
#include "Cp1252.h"

#include <QKeyEvent>
#include <exception>

int Begriffsmodell::rowCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : int(m_liste.count());
}

QVariant Begriffsmodell::data(const QModelIndex &index, int rolle) const
{
    if (!index.isValid() || index.row() >= m_liste.count())
        return {};
    // A row 145 pixels wide shows a few dozen characters at most. Handing the
    // view a whole term of ten million characters would have it lay out all
    // of them at every repaint: seconds and hundreds of megabytes.
    constexpr qsizetype AnzeigeZeichen = 256;
    if (rolle == Qt::DisplayRole)
        return Anzeigeform(m_liste.at(index.row()).left(AnzeigeZeichen));
    return {};
}

qsizetype Begriffsmodell::add(const QString &eintrag)
{
    // A full list refuses the item before the view hears of a new row.
    m_liste.platzPruefen();
    const qsizetype stelle = m_liste.position(eintrag);
    beginInsertRows(QModelIndex(), int(stelle), int(stelle));
    m_liste.add(eintrag);
    endInsertRows();
    return stelle;
}

Listenfeld::Listenfeld(QWidget *eltern) : Listenfeld(nullptr, eltern) {}

Listenfeld::Listenfeld(Begriffsmodell &modell, QWidget *eltern) : Listenfeld(&modell, eltern) {}

Listenfeld::Listenfeld(Begriffsmodell *modell, QWidget *eltern)
    : QListView(eltern),
      m_eigenesModell(modell ? nullptr : std::make_unique<Begriffsmodell>()),
      m_modell(modell ? *modell : *m_eigenesModell)
{
    setModel(&m_modell);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSpacing(0);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        m_auswahlSeitDruck = true;
        m_aktuellOhneAuswahl = false;
        emit klick();
    });
    // QAbstractItemView selects on the press and reports the click on the
    // release; the click only counts when the press left the selection alone.
    connect(this, &QAbstractItemView::clicked, this, [this] {
        if (!m_auswahlSeitDruck)
            emit klick();
    });
}

void Listenfeld::mousePressEvent(QMouseEvent *ereignis)
{
    m_auswahlSeitDruck = false;
    QListView::mousePressEvent(ereignis);
}

void Listenfeld::focusInEvent(QFocusEvent *ereignis)
{
    const bool ohneAktuelle = !currentIndex().isValid();
    QListView::focusInEvent(ereignis);
    m_aktuellOhneAuswahl = ohneAktuelle && currentIndex().isValid() && !selectionModel()->hasSelection();
}

void Listenfeld::currentChanged(const QModelIndex &aktuell, const QModelIndex &vorher)
{
    m_aktuellOhneAuswahl = false;
    QListView::currentChanged(aktuell, vorher);
}

void Listenfeld::keyPressEvent(QKeyEvent *ereignis)
{
    // Tabbing into a list with nothing selected makes its first row current
    // without selecting it; the first arrow key selects that row, as in a
    // Windows list box, instead of moving on past it to the second.
    const bool pfeil = ereignis->key() == Qt::Key_Down || ereignis->key() == Qt::Key_Up;
    if (m_aktuellOhneAuswahl && pfeil && ereignis->modifiers() == Qt::NoModifier
        && !selectionModel()->hasSelection()) {
        m_aktuellOhneAuswahl = false;
        selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
        ereignis->accept();
        return;
    }
    QListView::keyPressEvent(ereignis);
}

void Listenfeld::clear()
{
    m_modell.aendern([](SortierteListe &l) { l.clear(); });
}

qsizetype Listenfeld::add(const QString &eintrag) { return m_modell.add(eintrag); }

void Begriffsmodell::setzen(QStringList eintraege, const Fortschritt &fortschritt)
{
    SortierteListe neu = m_liste;
    // A list that is full keeps the items it took, and says so afterwards.
    std::exception_ptr voll;
    try {
        neu.setzen(std::move(eintraege), fortschritt);
    } catch (const Fehler &) {
        voll = std::current_exception();
    }
    aendern([&](SortierteListe &l) { l = std::move(neu); });
    if (voll)
        std::rethrow_exception(voll);
}

bool Listenfeld::markiert(int i) const
{
    return selectionModel()->isSelected(m_modell.index(i));
}

void Listenfeld::setMarkiert(int i, bool markiert)
{
    selectionModel()->select(m_modell.index(i),
                             markiert ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

void Listenfeld::alleDemarkieren() { selectionModel()->clearSelection(); }

int Listenfeld::ausgewaehlt() const
{
    const QModelIndexList auswahl = selectionModel()->selectedIndexes();
    return auswahl.isEmpty() ? -1 : auswahl.constFirst().row();
}
