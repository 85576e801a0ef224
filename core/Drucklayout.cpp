#include "Drucklayout.h"

#include "Begriffsliste.h"
#include "Cp1252.h"
#include "Programmangaben.h"
#include "Suche.h"

#include <QString>

namespace {

QString ueberschrift(const QString &titel, const QDate &datum)
{
    return QStringLiteral("%1 - %2 - %3").arg(titel, QString::fromUtf8(Programm::Hersteller)).arg(datum.year());
}

// Places lines one below the other and opens a new page where a line would
// reach past the bottom of the printable area. A page always takes at least
// one line, so even a page too short for any line cannot stall the printout.
class Setzer
{
public:
    explicit Setzer(int seitenHoehe) : m_hoehe(seitenHoehe) { m_seiten.append(Malseite()); }

    void zeile(QString text, bool fett = false)
    {
        neueZeile();
        m_seiten.last().append(Zeilentext(std::move(text), Druck::Links, m_y, fett));
        m_y += Druck::Zeilenabstand;
    }
    // One line made of several pieces, all on the same page and height.
    void zeile(Malseite stuecke)
    {
        neueZeile();
        for (Malbefehl &stueck : stuecke) {
            stueck.x = Druck::Links;
            stueck.y = m_y;
            m_seiten.last().append(std::move(stueck));
        }
        m_y += Druck::Zeilenabstand;
    }
    void vorschub() { m_y += Druck::Zeilenabstand; }

    QList<Malseite> seiten() && { return std::move(m_seiten); }

private:
    void neueZeile()
    {
        if (m_y + Druck::Zellhoehe > m_hoehe && !m_seiten.last().isEmpty()) {
            m_seiten.append(Malseite());
            m_y = Druck::Oben;
        }
    }

    int m_hoehe;
    int m_y = Druck::Oben;
    QList<Malseite> m_seiten;
};

} // namespace

Malbefehl Zeilentext(QString text, int x, int y, bool fett, int spalte, quint32 farbe)
{
    Malbefehl b;
    b.schrift = Malbefehl::Schrift::CourierNew;
    b.text = std::move(text);
    b.x = x;
    b.y = y;
    b.fett = fett;
    b.spalte = spalte;
    b.farbe = farbe;
    return b;
}

Malbefehl Zeilenkasten(int x, int y, int spalte, int spalten)
{
    Malbefehl b;
    b.art = Malbefehl::Art::Rahmen;
    b.schrift = Malbefehl::Schrift::CourierNew;
    b.x = x;
    b.y = y;
    b.hoehe = Druck::Zellhoehe;
    b.spalte = spalte;
    b.spalten = spalten;
    b.strich = Druck::Kastenstrich;
    return b;
}

QString RaetselUeberschrift(const QDate &datum)
{
    return ueberschrift(QString::fromUtf8(Programm::Name), datum);
}

QString BegriffeUeberschrift(const QDate &datum)
{
    return ueberschrift(QStringLiteral("Begriffe"), datum);
}

QString LoesungsUeberschrift(const QDate &datum)
{
    return QStringLiteral("Lösung - ") + RaetselUeberschrift(datum);
}

namespace {

// A row of the grid as printed: each cell followed by a blank.
QString gitterReihe(const Gitter &feld, int zeile, int vonSpalte, int bisSpalte)
{
    QString reihe;
    reihe.reserve(2 * (bisSpalte - vonSpalte));
    for (int spalte = vonSpalte; spalte < bisSpalte; ++spalte) {
        reihe += feld(spalte, zeile);
        reihe += QLatin1Char(' ');
    }
    return reihe;
}

// The page both the puzzle and its key are made of: the bold heading on
// line 0, the N grid rows as `reihe` lays them out, three blank lines,
// "Deine Suchbegriffe:", a blank line, then the terms three to a line, each
// filled with blanks to 30 characters.
template <typename Reihe>
QList<Malseite> raetselAufbau(const QString &ueberschrift, int seite, const Suchwoerter &suchbegriffe,
                              int seitenHoehe, Reihe reihe)
{
    Setzer setzer(seitenHoehe);
    setzer.zeile(ueberschrift, true);
    for (int zeile = 0; zeile < seite; ++zeile)
        reihe(setzer, zeile);

    // The blank lines are drawn like any other line; on a white page they
    // leave only the gap.
    const QString blank(QLatin1Char(' '));
    for (int i = 0; i < 3; ++i)
        setzer.zeile(blank);
    setzer.zeile(QStringLiteral("Deine Suchbegriffe:"));
    setzer.zeile(blank);

    QString zeile;
    for (qsizetype i = 0; i < suchbegriffe.size(); ++i) {
        const Suchwort &begriff = suchbegriffe.at(i);
        zeile += begriff;
        if (begriff.size() < Druck::Begriffsbreite)
            zeile += QString(Druck::Begriffsbreite - begriff.size(), QLatin1Char(' '));
        if (i % 3 == 2) {
            setzer.zeile(zeile);
            zeile.clear();
        }
    }
    if (!zeile.isEmpty())
        setzer.zeile(zeile);
    return std::move(setzer).seiten();
}

} // namespace

QList<Malseite> RaetselSeiten(const Gitter &feld, const Suchwoerter &suchbegriffe,
                              const QDate &datum, int seitenHoehe)
{
    return raetselAufbau(RaetselUeberschrift(datum), feld.seite(), suchbegriffe, seitenHoehe,
                         [&](Setzer &setzer, int zeile) { setzer.zeile(gitterReihe(feld, zeile, 0, feld.seite())); });
}

QList<Malseite> LoesungsSeiten(const Gitter &feld, const Suchwoerter &suchbegriffe,
                               const QDate &datum, int seitenHoehe)
{
    const Loesung loesung = LoesungFinden(feld, suchbegriffe);
    const int seite = feld.seite();
    return raetselAufbau(LoesungsUeberschrift(datum), seite, suchbegriffe, seitenHoehe, [&](Setzer &setzer, int zeile) {
        Malseite stuecke;
        for (int von = 0; von < seite;) {
            const bool imSchluessel = loesung(von, zeile);
            int bis = von + 1;
            while (bis < seite && loesung(bis, zeile) == imSchluessel)
                ++bis;
            stuecke.append(Zeilentext(gitterReihe(feld, zeile, von, bis), 0, 0, imSchluessel, 2 * von,
                                      imSchluessel ? Farbe::Schwarz : Farbe::Hellgrau));
            von = bis;
        }
        for (int spalte = 0; spalte < seite; ++spalte)
            if (loesung(spalte, zeile))
                stuecke.append(Zeilenkasten(0, 0, 2 * spalte, 1));
        setzer.zeile(std::move(stuecke));
    });
}

QList<Malseite> BegriffeSeiten(const Suchwoerter &begriffe, const QDate &datum, int seitenHoehe)
{
    Setzer setzer(seitenHoehe);
    setzer.zeile(BegriffeUeberschrift(datum), true);
    setzer.vorschub();
    for (const Suchwort &begriff : begriffe)
        setzer.zeile(Anzeigeform(begriff));
    return std::move(setzer).seiten();
}
