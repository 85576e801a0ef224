#include "Sortierung.h"

#include "Cp1252.h"
#include "Fehler.h"

#include <QCollatorSortKey>
#include <algorithm>
#include <numeric>
#include <vector>

QLocale Sortierung::benutzerLocale()
{
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C)
        return QLocale(QLocale::German, QLocale::Germany);
    return system;
}

Sortierung::Sortierung() : Sortierung(benutzerLocale()) {}

Sortierung::Sortierung(const QLocale &locale) : m_collator(locale)
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

int Sortierung::vergleichen(const QByteArray &a, const QByteArray &b) const
{
    return m_collator.compare(ausCp1252(a), ausCp1252(b));
}

qsizetype Sortierung::einfuegePosition(const QList<QByteArray> &liste, const QByteArray &eintrag) const
{
    const QString neu = ausCp1252(eintrag);
    const auto stelle = std::upper_bound(liste.begin(), liste.end(), neu,
                                         [this](const QString &n, const QByteArray &vorhanden) {
                                             return m_collator.compare(n, ausCp1252(vorhanden)) < 0;
                                         });
    return stelle - liste.begin();
}

void Sortierung::sortieren(QList<QByteArray> &liste) const
{
    if (liste.size() < 2)
        return;
    // One collation key per item, then a stable sort on the keys: far fewer
    // collator calls than comparing the texts again and again. The collator
    // puts an empty item before every other one, even one made only of
    // characters that weigh nothing (control characters), whose key equals
    // the empty item's; the keys alone would call those equal.
    std::vector<QCollatorSortKey> schluessel;
    schluessel.reserve(size_t(liste.size()));
    for (const QByteArray &eintrag : std::as_const(liste))
        schluessel.push_back(m_collator.sortKey(ausCp1252(eintrag)));
    std::vector<qsizetype> reihenfolge(size_t(liste.size()));
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(), [&](qsizetype a, qsizetype b) {
        const int v = schluessel[size_t(a)].compare(schluessel[size_t(b)]);
        if (v != 0)
            return v < 0;
        return liste[a].isEmpty() && !liste[b].isEmpty();
    });
    QList<QByteArray> sortiert;
    sortiert.reserve(liste.size());
    for (qsizetype i : reihenfolge)
        sortiert.append(std::move(liste[i]));
    liste = std::move(sortiert);
}

void SortierteListe::platzPruefen() const
{
    if (m_eintraege.size() >= m_kapazitaet)
        throw Fehler(Meldung::zeileNichtEinfuegen());
}

qsizetype SortierteListe::add(const QByteArray &eintrag)
{
    platzPruefen();
    const qsizetype stelle = m_sortierung.einfuegePosition(m_eintraege, eintrag);
    m_eintraege.insert(stelle, eintrag);
    return stelle;
}

void SortierteListe::setzen(QList<QByteArray> eintraege)
{
    const bool zuViele = eintraege.size() > m_kapazitaet;
    if (zuViele)
        eintraege.resize(m_kapazitaet);
    m_sortierung.sortieren(eintraege);
    m_eintraege = std::move(eintraege);
    if (zuViele)
        platzPruefen();
}
