// The order of the program's sorted lists: ascending, case-insensitive, by the
// collation of the user's locale (German where the locale is "C" or "POSIX"),
// so that ÄPFEL stands between APFEL and BIRNE. Equal items all remain, in
// the order in which they came.
#pragma once

#include "Fehler.h"

#include <QCollator>
#include <QStringList>
#include <QList>
#include <QLocale>
#include <memory>

class Sortierung
{
public:
    Sortierung();
    explicit Sortierung(const QLocale &locale);

    // < 0, 0 or > 0, comparing two items.
    int vergleichen(const QString &a, const QString &b) const;

    // Where a new item goes: after every item that compares equal to it.
    qsizetype einfuegePosition(const QStringList &liste, const QString &eintrag) const;

    // Sorts a whole list at once, stably; the same order as adding the items
    // one by one. `fortschritt` hears of the items done (Fehler.h).
    void sortieren(QStringList &liste, const Fortschritt &fortschritt = {}) const;

    static QLocale benutzerLocale();

private:
    QCollator m_collator;
    std::shared_ptr<const class IcuKollator> m_icu;
};

// The most items one of the program's lists takes. A million short terms
// load in under a second and 150 MB, a million terms of a hundred letters
// (a 100 MB file) in about four seconds and a third of a gigabyte; the ten
// million short terms that a 100 MB file can hold would take nine seconds
// and over a gigabyte before the window answered again.
constexpr qsizetype ListenKapazitaet = qsizetype(1) << 20;

// A list of terms that keeps its items in that order, as the program's list
// boxes do.
class SortierteListe
{
public:
    explicit SortierteListe(const Sortierung &sortierung = Sortierung(),
                            qsizetype kapazitaet = ListenKapazitaet)
        : m_sortierung(sortierung), m_kapazitaet(kapazitaet)
    {
    }

    qsizetype count() const { return m_eintraege.size(); }
    qsizetype kapazitaet() const { return m_kapazitaet; }
    const QString &at(qsizetype i) const { return m_eintraege.at(i); }
    const QStringList &eintraege() const { return m_eintraege; }

    // Where `eintrag` would go: after every item equal to it.
    qsizetype position(const QString &eintrag) const
    {
        return m_sortierung.einfuegePosition(m_eintraege, eintrag);
    }
    // Throws Fehler "Zeile kann nicht eingefügt werden" when the list is full.
    void platzPruefen() const;
    // Adds one item at its place; returns that place. A full list refuses it
    // (see platzPruefen) and stays as it was.
    qsizetype add(const QString &eintrag);
    // Replaces all items by `eintraege`, sorted once. Of more items than the
    // list takes it keeps the first ones, as many as fit, sorted, and then
    // refuses the next one (see platzPruefen). Stopped through `fortschritt`,
    // it throws Abbruch and keeps the items it had.
    void setzen(QStringList eintraege, const Fortschritt &fortschritt = {});
    void clear() { m_eintraege.clear(); }

private:
    Sortierung m_sortierung;
    qsizetype m_kapazitaet;
    QStringList m_eintraege;
};
