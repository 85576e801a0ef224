#include "Sortierung.h"

#include "Fehler.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <unicode/ucol.h>

// The ICU collator behind QCollator on Linux, opened with the settings
// QCollator gives it for a case-insensitive comparison. Every comparison
// and every sort key comes from it, so that one item is placed as a bulk
// sort orders it, and on every platform alike: a Qt built without ICU (the
// one for Windows) would compare by the system's own collation instead.
class IcuKollator
{
public:
    explicit IcuKollator(const QLocale &locale)
    {
        UErrorCode status = U_ZERO_ERROR;
        const QByteArray name = locale.bcp47Name().replace(QLatin1Char('-'), QLatin1Char('_')).toLatin1();
        m_kollator = ucol_open(name.constData(), &status);
        if (U_FAILURE(status)) {
            m_kollator = nullptr;
            return;
        }
        ucol_setAttribute(m_kollator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
        ucol_setAttribute(m_kollator, UCOL_STRENGTH, UCOL_SECONDARY, &status);
        ucol_setAttribute(m_kollator, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
        ucol_setAttribute(m_kollator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    }
    ~IcuKollator()
    {
        if (m_kollator)
            ucol_close(m_kollator);
    }
    IcuKollator(const IcuKollator &) = delete;
    IcuKollator &operator=(const IcuKollator &) = delete;

    bool bereit() const { return m_kollator != nullptr; }

    // As QCollator compares: an empty item before every other, even one
    // that weighs nothing in the collation.
    int vergleichen(const QString &a, const QString &b) const
    {
        if (a.isEmpty() || b.isEmpty())
            return int(!a.isEmpty()) - int(!b.isEmpty());
        return ucol_strcoll(m_kollator, reinterpret_cast<const UChar *>(a.utf16()), int32_t(a.size()),
                            reinterpret_cast<const UChar *>(b.utf16()), int32_t(b.size()));
    }

    // Appends the key of `text`, its closing 0 byte included.
    void schluesselAnhaengen(const QString &text, std::vector<uint8_t> &ziel) const
    {
        const size_t anfang = ziel.size();
        const auto *zeichen = reinterpret_cast<const UChar *>(text.utf16());
        const auto laenge = int32_t(text.size());
        ziel.resize(anfang + 64);
        int32_t noetig = ucol_getSortKey(m_kollator, zeichen, laenge, &ziel[anfang], 64);
        if (noetig > 64) {
            ziel.resize(anfang + size_t(noetig));
            noetig = ucol_getSortKey(m_kollator, zeichen, laenge, &ziel[anfang], noetig);
        }
        ziel.resize(anfang + size_t(noetig));
    }

private:
    UCollator *m_kollator = nullptr;
};

QLocale Sortierung::benutzerLocale()
{
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C)
        return QLocale(QLocale::German, QLocale::Germany);
    return system;
}

Sortierung::Sortierung() : Sortierung(benutzerLocale()) {}

Sortierung::Sortierung(const QLocale &locale)
    : m_collator(locale), m_icu(std::make_shared<IcuKollator>(locale))
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

int Sortierung::vergleichen(const QString &a, const QString &b) const
{
    return m_icu->bereit() ? m_icu->vergleichen(a, b) : m_collator.compare(a, b);
}

qsizetype Sortierung::einfuegePosition(const QStringList &liste, const QString &eintrag) const
{
    const auto stelle = std::upper_bound(liste.begin(), liste.end(), eintrag,
                                         [this](const QString &n, const QString &vorhanden) {
                                             return vergleichen(n, vorhanden) < 0;
                                         });
    return stelle - liste.begin();
}

void Sortierung::sortieren(QStringList &liste, const Fortschritt &fortschritt) const
{
    if (liste.size() < 2)
        return;
    if (!m_icu->bereit()) {
        std::stable_sort(liste.begin(), liste.end(),
                         [this](const QString &a, const QString &b) { return m_collator.compare(a, b) < 0; });
        return;
    }
    // One collation key per item, all in one block of memory, then a stable
    // sort on the keys: the collator runs once per item, and most
    // comparisons are settled by the first eight key bytes held right in
    // the sorted array. The keys come from the ICU collator that QCollator
    // wraps, set up the same way, so the order is the one of `vergleichen`.
    struct Eintrag
    {
        quint64 anfang;   // the first eight key bytes, big-endian
        quint64 position; // of the whole key in `schluessel`
        quint32 index;    // of the item in `liste`
    };
    std::vector<Eintrag> eintraege;
    eintraege.reserve(size_t(liste.size()));
    std::vector<uint8_t> schluessel;
    schluessel.reserve(size_t(liste.size()) * 16);
    // Making the keys takes most of the time: the progress counts them.
    constexpr qsizetype Schritt = 16384;
    for (qsizetype i = 0; i < liste.size(); ++i) {
        if (fortschritt && i % Schritt == 0 && !fortschritt(i, liste.size()))
            throw Abbruch();
        const size_t position = schluessel.size();
        m_icu->schluesselAnhaengen(liste[i], schluessel);
        // A key's bytes are never 0 but for its last; missing bytes count as 0.
        quint64 anfang = 0;
        int k = 0;
        for (; k < 8 && schluessel[position + size_t(k)] != 0; ++k)
            anfang = (anfang << 8) | schluessel[position + size_t(k)];
        anfang <<= 8 * (8 - k);
        eintraege.push_back({anfang, quint64(position), quint32(i)});
    }
    std::stable_sort(eintraege.begin(), eintraege.end(), [&](const Eintrag &a, const Eintrag &b) {
        if (a.anfang != b.anfang)
            return a.anfang < b.anfang;
        // Equal beginnings that hold the end of the key are equal keys.
        const int v = (a.anfang & 0xFF) == 0
            ? 0
            : std::strcmp(reinterpret_cast<const char *>(&schluessel[a.position + 8]),
                          reinterpret_cast<const char *>(&schluessel[b.position + 8]));
        if (v != 0)
            return v < 0;
        // The collator puts an empty item before every other one, even one
        // made only of characters that weigh nothing (control characters),
        // whose key equals the empty item's.
        return liste[a.index].isEmpty() && !liste[b.index].isEmpty();
    });
    QStringList sortiert;
    sortiert.reserve(liste.size());
    for (const Eintrag &e : eintraege)
        sortiert.append(std::move(liste[e.index]));
    liste = std::move(sortiert);
}

void SortierteListe::platzPruefen() const
{
    if (m_eintraege.size() >= m_kapazitaet)
        throw Fehler(Meldung::zeileNichtEinfuegen(),
                     QStringLiteral("Die Liste fasst höchstens %1 Begriffe.").arg(m_kapazitaet));
}

qsizetype SortierteListe::add(const QString &eintrag)
{
    platzPruefen();
    const qsizetype stelle = m_sortierung.einfuegePosition(m_eintraege, eintrag);
    m_eintraege.insert(stelle, eintrag);
    return stelle;
}

void SortierteListe::setzen(QStringList eintraege, const Fortschritt &fortschritt)
{
    const bool zuViele = eintraege.size() > m_kapazitaet;
    if (zuViele)
        eintraege.resize(m_kapazitaet);
    m_sortierung.sortieren(eintraege, fortschritt);
    m_eintraege = std::move(eintraege);
    if (zuViele)
        platzPruefen();
}
