#include "Packen.h"

#include "Zufall.h"

#include <algorithm>
#include <array>

namespace {

// The start cells from which a term of the given length lies inside the
// grid along one line.
struct Bahn
{
    int zellSchritt; // from one letter's cell to the next, in the column-major block
    int spalteVon;
    int spalteBis;
    int zeileVon;
    int zeileBis;
};

Bahn bahn(const Linie &linie, int seite, int laenge)
{
    const Schritt s = Richtungsschritt[linie.richtung];
    const int laengs = seite - laenge; // the last start along the line, counted from its first cell
    Bahn b{s.spalte * seite + s.zeile, 0, seite - 1, 0, seite - 1};
    if (s.spalte > 0)
        b.spalteBis = laengs;
    else if (s.spalte < 0)
        b.spalteVon = laenge - 1;
    if (s.zeile > 0)
        b.zeileBis = laengs;
    return b;
}

struct Begriff
{
    Suchwort vorwaerts;
    Suchwort rueckwaerts;
    int laenge = 0;
    bool packbar = false;
    int ausgelassen = 0; // rounds that left it out
};

class Packer
{
public:
    Packer(const Gitter &feld, Richtungen richtungen, const Suchwoerter &woerter, Zufall &zufall)
        : m_start(feld), m_seite(feld.seite()), m_linien(ErlaubteLinien(richtungen)), m_zufall(zufall)
    {
        for (const Suchwort &wort : woerter) {
            Begriff b;
            b.vorwaerts = wort;
            b.rueckwaerts = wort;
            std::reverse(b.rueckwaerts.begin(), b.rueckwaerts.end());
            b.laenge = int(std::min<qsizetype>(wort.size(), 1 << 20));
            b.packbar = PacktInLeeresFeld(wort, m_seite);
            m_begriffe.append(b);
        }
    }

    bool allePackbaren(const QList<std::optional<Platz>> &plaetze) const
    {
        for (qsizetype i = 0; i < m_begriffe.size(); ++i)
            if (m_begriffe[i].packbar && !plaetze[i])
                return false;
        return true;
    }

    // One round on a fresh copy of the grid: the terms left out most often
    // first, then the longer before the shorter, equal ones in random order.
    QList<std::optional<Platz>> runde()
    {
        struct Eintrag
        {
            int begriff;
            int schluessel;
        };
        QList<Eintrag> reihenfolge;
        for (qsizetype i = 0; i < m_begriffe.size(); ++i)
            if (m_begriffe[i].packbar)
                reihenfolge.append({int(i), m_zufall.Random(1 << 30)});
        std::sort(reihenfolge.begin(), reihenfolge.end(), [this](const Eintrag &a, const Eintrag &b) {
            const Begriff &x = m_begriffe[a.begriff];
            const Begriff &y = m_begriffe[b.begriff];
            if (x.ausgelassen != y.ausgelassen)
                return x.ausgelassen > y.ausgelassen;
            if (x.laenge != y.laenge)
                return x.laenge > y.laenge;
            return a.schluessel < b.schluessel;
        });

        m_feld = m_start;
        QList<std::optional<Platz>> plaetze(m_begriffe.size());
        for (const Eintrag &e : reihenfolge) {
            plaetze[e.begriff] = platzieren(m_begriffe[e.begriff]);
            if (!plaetze[e.begriff])
                ++m_begriffe[e.begriff].ausgelassen;
        }
        return plaetze;
    }

private:
    // The best place for one term in the grid as it stands, written in: the
    // most letters shared with the grid; among the lines that offer that
    // many, one at random, each with the same chance, so that short lines
    // (the diagonals near a corner) are taken as often as long ones; on that
    // line, one of the equally good start cells at random.
    std::optional<Platz> platzieren(const Begriff &begriff)
    {
        const int laenge = begriff.laenge;
        const Zeichen *zellen = m_feld.zellen.data();
        struct Bester
        {
            int gemeinsam = -1;
            int spalte = 0;
            int zeile = 0;
        };
        std::array<Bester, 8> besteJeLinie;
        int gemeinsamHoechstens = -1;
        for (qsizetype l = 0; l < m_linien.size(); ++l) {
            const Linie &linie = m_linien[l];
            const Bahn b = bahn(linie, m_seite, laenge);
            const Zeichen *text = (linie.rueckwaerts ? begriff.rueckwaerts : begriff.vorwaerts).constData();
            Bester &bester = besteJeLinie[size_t(l)];
            int gleichGute = 0;
            for (int spalte = b.spalteVon; spalte <= b.spalteBis; ++spalte) {
                for (int zeile = b.zeileVon; zeile <= b.zeileBis; ++zeile) {
                    int zelle = spalte * m_seite + zeile;
                    int gemeinsam = 0;
                    int i = 0;
                    for (; i < laenge; ++i, zelle += b.zellSchritt) {
                        const Zeichen z = zellen[zelle];
                        if (z == LeereZelle)
                            continue;
                        if (z != text[i])
                            break;
                        ++gemeinsam;
                    }
                    if (i < laenge || gemeinsam == laenge || gemeinsam < bester.gemeinsam)
                        continue;
                    if (gemeinsam > bester.gemeinsam) {
                        bester.gemeinsam = gemeinsam;
                        gleichGute = 0;
                    }
                    // Each of the equally good start cells with the same chance.
                    if (m_zufall.Random(++gleichGute) == 0) {
                        bester.spalte = spalte;
                        bester.zeile = zeile;
                    }
                }
            }
            gemeinsamHoechstens = std::max(gemeinsamHoechstens, bester.gemeinsam);
        }
        if (gemeinsamHoechstens < 0)
            return std::nullopt;

        int linienMitBestem = 0;
        for (qsizetype l = 0; l < m_linien.size(); ++l)
            linienMitBestem += besteJeLinie[size_t(l)].gemeinsam == gemeinsamHoechstens;
        int gewaehlt = m_zufall.Random(linienMitBestem);
        for (qsizetype l = 0; l < m_linien.size(); ++l) {
            const Bester &bester = besteJeLinie[size_t(l)];
            if (bester.gemeinsam != gemeinsamHoechstens || gewaehlt-- > 0)
                continue;
            const Linie &linie = m_linien[l];
            Platz platz{linie.richtung, linie.rueckwaerts, bester.spalte, bester.zeile,
                        linie.rueckwaerts ? begriff.rueckwaerts : begriff.vorwaerts};
            Einschreiben(m_feld, platz);
            return platz;
        }
        return std::nullopt;
    }

    const Gitter m_start;
    const int m_seite;
    const QList<Linie> m_linien;
    Zufall &m_zufall;
    QList<Begriff> m_begriffe;
    Gitter m_feld;
};

int anzahl(const QList<std::optional<Platz>> &plaetze)
{
    return int(std::count_if(plaetze.begin(), plaetze.end(), [](const auto &p) { return p.has_value(); }));
}

} // namespace

bool PacktInLeeresFeld(const Suchwort &wort, int seite)
{
    return !wort.isEmpty() && wort.size() <= seite;
}

QList<std::optional<Platz>> BegriffePacken(const Gitter &feld, Richtungen richtungen,
                                           const Suchwoerter &woerter, Zufall &zufall, Uhr &uhr)
{
    Packer packer(feld, richtungen, woerter, zufall);
    const double start = uhr.SekundenJetzt();
    QList<std::optional<Platz>> beste = packer.runde();
    for (int runde = 1; runde < PackRunden && !packer.allePackbaren(beste); ++runde) {
        double vergangen = uhr.SekundenJetzt() - start;
        if (vergangen < 0)
            vergangen += 86400.0;
        if (vergangen > Packzeit)
            break;
        QList<std::optional<Platz>> plaetze = packer.runde();
        if (anzahl(plaetze) > anzahl(beste))
            beste = std::move(plaetze);
    }
    return beste;
}
