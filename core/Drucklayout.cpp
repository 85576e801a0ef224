#include "Drucklayout.h"

#include "Cp1252.h"
#include "Programmangaben.h"

#include <QString>

namespace {

QByteArray ueberschrift(const QString &titel, const QDate &datum)
{
    return nachCp1252(QStringLiteral("%1 - %2 - %3")
                          .arg(titel, QString::fromUtf8(Programm::Hersteller))
                          .arg(datum.year()));
}

// Places lines one below the other and opens a new page where a line would
// reach past the bottom of the printable area. A page always takes at least
// one line, so even a page too short for any line cannot stall the printout.
class Setzer
{
public:
    explicit Setzer(int seitenHoehe) : m_hoehe(seitenHoehe) { m_seiten.append(Druckseite()); }

    void zeile(QByteArray text, bool fett = false)
    {
        if (m_y + Druck::Zellhoehe > m_hoehe && !m_seiten.last().isEmpty()) {
            m_seiten.append(Druckseite());
            m_y = Druck::Oben;
        }
        m_seiten.last().append({std::move(text), Druck::Links, m_y, fett});
        m_y += Druck::Zeilenabstand;
    }
    void vorschub() { m_y += Druck::Zeilenabstand; }

    QList<Druckseite> seiten() && { return std::move(m_seiten); }

private:
    int m_hoehe;
    int m_y = Druck::Oben;
    QList<Druckseite> m_seiten;
};

} // namespace

QByteArray RaetselUeberschrift(const QDate &datum)
{
    return ueberschrift(QString::fromUtf8(Programm::Name), datum);
}

QByteArray BegriffeUeberschrift(const QDate &datum)
{
    return ueberschrift(QStringLiteral("Begriffe"), datum);
}

QList<Druckseite> RaetselSeiten(const Gitter &feld, const QList<QByteArray> &suchbegriffe,
                                const QDate &datum, int seitenHoehe)
{
    Setzer setzer(seitenHoehe);
    setzer.zeile(RaetselUeberschrift(datum), true);

    for (int zeile = 0; zeile < FeldSeite; ++zeile) {
        QByteArray reihe;
        reihe.reserve(2 * FeldSeite);
        for (int spalte = 0; spalte < FeldSeite; ++spalte) {
            reihe += feld(spalte, zeile);
            reihe += ' ';
        }
        setzer.zeile(reihe);
    }

    // The blank lines are drawn like any other line; on a white page they
    // leave only the gap.
    const QByteArray blank(" ");
    for (int i = 0; i < 3; ++i)
        setzer.zeile(blank);
    setzer.zeile("Deine Suchbegriffe:");
    setzer.zeile(blank);

    QByteArray zeile;
    for (qsizetype i = 0; i < suchbegriffe.size(); ++i) {
        const QByteArray &begriff = suchbegriffe.at(i);
        zeile += begriff;
        if (begriff.size() < Druck::Begriffsbreite)
            zeile += QByteArray(Druck::Begriffsbreite - begriff.size(), ' ');
        if (i % 3 == 2) {
            setzer.zeile(zeile);
            zeile.clear();
        }
    }
    if (!zeile.isEmpty())
        setzer.zeile(zeile);
    return std::move(setzer).seiten();
}

QList<Druckseite> BegriffeSeiten(const QList<QByteArray> &begriffe, const QDate &datum, int seitenHoehe)
{
    Setzer setzer(seitenHoehe);
    setzer.zeile(BegriffeUeberschrift(datum), true);
    setzer.vorschub();
    for (const QByteArray &begriff : begriffe)
        setzer.zeile(begriff);
    return std::move(setzer).seiten();
}
