#include "Packen.h"

#include "Wortwache.h"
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
    Wortzeichen vorwaerts;
    Wortzeichen rueckwaerts;
    int laenge = 0;
    bool packbar = false;
    int ausgelassen = 0; // rounds that left it out
};

enum class Ziel { streuen, teilen };

// A spreading round rates a place by what it reaches that no term letter
// reached yet: a block counts for more than a row or a column, and either
// for more than a shared letter.
constexpr int BlockWert = 8;
constexpr int LinienWert = 2;
constexpr int GemeinsamWert = 1;

// How far free cells are from those a Lösungswort asks for: 0 when exactly
// as many. Any number of cells more than letters is closer than fewer, which
// leave the Lösungswort out.
int naehe(int frei, int ziel) { return frei >= ziel ? frei - ziel : FeldZellen + ziel - frei; }

// The same for a round, where a Lösungswort whose letters would make a term
// stand a second time, and so stays out, counts as far as it can be.
int abweichung(int frei, int ziel, bool wortPasst) { return naehe(frei, ziel) + (wortPasst ? 0 : 2 * FeldZellen); }

struct Runde
{
    QList<std::optional<Platz>> plaetze;
    int anzahl = 0;
    int abweichung = 0; // from the Lösungswort's free cells, 0 without one
    Streuung streuung;

    bool besserAls(const Runde &o) const
    {
        if (anzahl != o.anzahl)
            return anzahl > o.anzahl;
        if (abweichung != o.abweichung)
            return abweichung < o.abweichung;
        return streuung < o.streuung;
    }
};

// Moves of terms a round may make to reach the Lösungswort's free cells, for
// each term it placed.
constexpr int ZugJeBegriff = 3;

// The letters a place from `zelle` on shares with the grid; -1 when it
// crosses a different letter.
int gemeinsameBuchstaben(const Zellzeichen *zellen, int zelle, int zellSchritt, const Zellzeichen *text, int laenge)
{
    int gemeinsam = 0;
    for (int i = 0; i < laenge; ++i, zelle += zellSchritt) {
        const Zellzeichen z = zellen[zelle];
        if (z == LeereZelle)
            continue;
        if (z != text[i])
            return -1;
        ++gemeinsam;
    }
    return gemeinsam;
}

class Packer
{
public:
    Packer(const Gitter &feld, Richtungen richtungen, const Suchwoerter &woerter,
           const Suchwoerter &imFeld, const Suchwort &loesungswort, Zufall &zufall)
        : m_start(feld), m_seite(feld.seite()), m_linien(ErlaubteLinien(richtungen)), m_zufall(zufall),
          m_wache(feld.seite()), m_loesungswort(loesungswort), m_alle(imFeld + woerter)
    {
        m_wache.hinzu(woerter);
        m_wache.hinzu(imFeld);
        for (const Suchwort &wort : woerter) {
            Begriff b;
            b.vorwaerts = wort;
            b.rueckwaerts = wort;
            std::reverse(b.rueckwaerts.begin(), b.rueckwaerts.end());
            b.laenge = int(std::min<qsizetype>(wort.size(), 1 << 20));
            b.packbar = PacktInLeeresFeld(wort, m_seite)
                && FreieVorkommen(feld, wort, imFeld + woerter) <= imFeld.count(wort);
            m_begriffe.append(b);
        }
    }

    // Start cells tried so far.
    long arbeit() const { return m_arbeit; }

    bool allePackbaren(const Runde &runde) const
    {
        for (qsizetype i = 0; i < m_begriffe.size(); ++i)
            if (m_begriffe[i].packbar && !runde.plaetze[i])
                return false;
        return true;
    }

    // One round on a fresh copy of the grid: the terms left out most often
    // first, then the longer before the shorter, equal ones in random order.
    Runde runde(Ziel ziel)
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
        Runde r;
        r.plaetze.resize(m_begriffe.size());
        for (const Eintrag &e : reihenfolge) {
            r.plaetze[e.begriff] = platzieren(m_begriffe[e.begriff], ziel);
            if (r.plaetze[e.begriff])
                ++r.anzahl;
            else
                ++m_begriffe[e.begriff].ausgelassen;
        }
        if (!m_loesungswort.isEmpty()) {
            anpassen(r);
            r.abweichung = abweichung(FreieZellen(m_feld), int(m_loesungswort.size()), wortPasst());
        }
        r.streuung = StreuungMessen(m_seite, [this](int c, int z) { return m_feld(c, z) != LeereZelle; });
        return r;
    }

private:
    // Whether the Lösungswort's letters can take the free cells in reading
    // order without making a term stand a second time.
    bool wortPasst() const
    {
        Gitter probe = m_feld;
        return InLesefolgeEinschreiben(probe, m_loesungswort, m_alle);
    }

    // Brings the round's free cells to the Lösungswort's length by moving
    // placed terms, one at a time, to a place that shares more or fewer
    // letters. A move is kept only when it brings the free cells closer; a
    // term never leaves the grid for it. The number of moves is fixed by the
    // terms placed, so the work does not depend on the machine.
    void anpassen(Runde &r)
    {
        QList<int> platziert;
        for (qsizetype i = 0; i < r.plaetze.size(); ++i)
            if (r.plaetze[i])
                platziert.append(int(i));
        if (platziert.isEmpty())
            return;
        const int ziel = int(m_loesungswort.size());
        int jetzt = naehe(FreieZellen(m_feld), ziel);
        const int zuege = ZugJeBegriff * int(platziert.size());
        for (int zug = 0; zug < zuege; ++zug) {
            // Exact, but a letter of the Lösungswort would make a term stand
            // twice: other places, just as exact, may change that.
            const bool genau = jetzt == 0;
            if (genau && wortPasst())
                return;
            const int begriff = platziert[m_zufall.Random(int(platziert.size()))];
            // The grid without this term: the others' letters stay.
            Gitter ohne = m_start;
            for (qsizetype i = 0; i < r.plaetze.size(); ++i)
                if (r.plaetze[i] && i != begriff)
                    Einschreiben(ohne, *r.plaetze[i]);
            const int freiOhne = FreieZellen(ohne);
            const Gitter bisher = m_feld;
            m_feld = ohne;
            const std::optional<Platz> neu = umlegen(m_begriffe[begriff], freiOhne, ziel, jetzt, genau);
            if (!neu) {
                m_feld = bisher;
                continue;
            }
            r.plaetze[begriff] = neu;
            jetzt = naehe(FreieZellen(m_feld), ziel);
        }
    }

    // A place for the term in the grid as it stands (without it) after
    // which the free cells come closer to `ziel` than `jetzt` says, or as
    // close when `gleichGut`: the closest there is, among equally close ones
    // one at random. Written in when found.
    std::optional<Platz> umlegen(const Begriff &begriff, int freiOhne, int ziel, int jetzt, bool gleichGut)
    {
        struct Ort
        {
            int linie;
            int spalte;
            int zeile;
        };
        QList<Ort> beste;
        int besteAbweichung = jetzt;
        const int laenge = begriff.laenge;
        const Zellzeichen *zellen = m_feld.zellen.data();
        for (qsizetype l = 0; l < m_linien.size(); ++l) {
            const Bahn b = bahn(m_linien[l], m_seite, laenge);
            m_arbeit += long(b.spalteBis - b.spalteVon + 1) * long(b.zeileBis - b.zeileVon + 1);
            const Zellzeichen *text = (m_linien[l].rueckwaerts ? begriff.rueckwaerts : begriff.vorwaerts).constData();
            for (int spalte = b.spalteVon; spalte <= b.spalteBis; ++spalte)
                for (int zeile = b.zeileVon; zeile <= b.zeileBis; ++zeile) {
                    const int gemeinsam = gemeinsameBuchstaben(zellen, spalte * m_seite + zeile, b.zellSchritt,
                                                               text, laenge);
                    if (gemeinsam < 0 || gemeinsam == laenge)
                        continue;
                    const int a = naehe(freiOhne - (laenge - gemeinsam), ziel);
                    if (a > besteAbweichung || (a == jetzt && !gleichGut))
                        continue;
                    if (a < besteAbweichung) {
                        besteAbweichung = a;
                        beste.clear();
                    }
                    beste.append({int(l), spalte, zeile});
                }
        }
        // The closest places in random order, until one makes no term stand
        // a second time.
        while (!beste.isEmpty()) {
            const Ort ort = beste.takeAt(m_zufall.Random(int(beste.size())));
            if (const auto platz = einschreibenOhneZweites(begriff, ort.linie, ort.spalte, ort.zeile))
                return platz;
        }
        return std::nullopt;
    }

    struct Kandidat
    {
        int wert;
        int linie;
        int spalte;
        int zeile;

        bool operator==(const Kandidat &o) const
        {
            return linie == o.linie && spalte == o.spalte && zeile == o.zeile;
        }
    };

    // The places the term may take in the grid as it stands that have the
    // best rating, leaving out those in `m_verworfen`.
    void kandidatenSammeln(const Begriff &begriff, Ziel ziel)
    {
        m_kandidaten.clear();
        int bester = -1;
        const int laenge = begriff.laenge;
        const Zellzeichen *zellen = m_feld.zellen.data();
        // What term letters reach so far, for a spreading round.
        std::array<bool, Blockstreifen * Blockstreifen> blockBelegt{};
        std::array<bool, GroessteSeite> spalteBelegt{};
        std::array<bool, GroessteSeite> zeileBelegt{};
        std::array<int, GroessteSeite> streifen{};
        for (int c = 0; c < m_seite; ++c)
            streifen[size_t(c)] = blockstreifen(c, m_seite);
        if (ziel == Ziel::streuen) {
            for (int c = 0; c < m_seite; ++c)
                for (int z = 0; z < m_seite; ++z)
                    if (m_feld(c, z) != LeereZelle) {
                        blockBelegt[size_t(streifen[size_t(c)] * Blockstreifen + streifen[size_t(z)])] = true;
                        spalteBelegt[size_t(c)] = true;
                        zeileBelegt[size_t(z)] = true;
                    }
        }
        for (qsizetype l = 0; l < m_linien.size(); ++l) {
            const Linie &linie = m_linien[l];
            const Schritt s = Richtungsschritt[linie.richtung];
            const Bahn b = bahn(linie, m_seite, laenge);
            const Zellzeichen *text = (linie.rueckwaerts ? begriff.rueckwaerts : begriff.vorwaerts).constData();
            m_arbeit += long(b.spalteBis - b.spalteVon + 1) * long(b.zeileBis - b.zeileVon + 1);
            for (int spalte = b.spalteVon; spalte <= b.spalteBis; ++spalte) {
                for (int zeile = b.zeileVon; zeile <= b.zeileBis; ++zeile) {
                    const int gemeinsam = gemeinsameBuchstaben(zellen, spalte * m_seite + zeile, b.zellSchritt,
                                                               text, laenge);
                    if (gemeinsam < 0 || gemeinsam == laenge)
                        continue;
                    int wert = gemeinsam * GemeinsamWert;
                    if (ziel == Ziel::streuen) {
                        quint32 bloecke = 0;
                        int spalten = 0;
                        int zeilen = 0;
                        for (int k = 0; k < laenge; ++k) {
                            const int c = spalte + k * s.spalte;
                            const int z = zeile + k * s.zeile;
                            const int bl = streifen[size_t(c)] * Blockstreifen + streifen[size_t(z)];
                            if (!blockBelegt[size_t(bl)])
                                bloecke |= 1u << bl;
                            // A row or a column counts once, however many letters it gets.
                            spalten += !spalteBelegt[size_t(c)] && (k == 0 || s.spalte != 0);
                            zeilen += !zeileBelegt[size_t(z)] && (k == 0 || s.zeile != 0);
                        }
                        // The rows or the columns, whichever it reaches more
                        // of: a diagonal reaches as many of both as a
                        // horizontal term reaches columns, and must not win
                        // for that alone.
                        wert += BlockWert * qPopulationCount(bloecke) + LinienWert * std::max(spalten, zeilen);
                    }
                    if (wert < bester)
                        continue;
                    const Kandidat k{wert, int(l), spalte, zeile};
                    if (!m_verworfen.isEmpty() && m_verworfen.contains(k))
                        continue;
                    if (wert > bester) {
                        bester = wert;
                        m_kandidaten.clear();
                    }
                    m_kandidaten.append(k);
                }
            }
        }
    }

    // Writes the term along the line from (spalte, zeile) and keeps it there
    // unless it makes a word of the index stand a second time; then the grid
    // is as it was and there is no place.
    std::optional<Platz> einschreibenOhneZweites(const Begriff &begriff, int linie, int spalte, int zeile)
    {
        const Linie &l = m_linien[linie];
        const Platz platz{l.richtung, l.rueckwaerts, spalte, zeile,
                          l.rueckwaerts ? begriff.rueckwaerts : begriff.vorwaerts};
        const Gitter vorher = m_feld;
        Einschreiben(m_feld, platz);
        if (!machtZweites(platz, vorher))
            return platz;
        m_feld = vorher;
        return std::nullopt;
    }

    // Whether the place just written makes a word of the index stand through
    // one of the cells it filled, other than inside the place itself.
    bool machtZweites(const Platz &platz, const Gitter &vorher) const
    {
        const Schritt s = Richtungsschritt[platz.richtung];
        const Wortstrecke eigene{platz.spalte, platz.zeile, platz.richtung, int(platz.text.size())};
        for (int k = 0; k < platz.text.size(); ++k) {
            const int c = platz.spalte + k * s.spalte;
            const int z = platz.zeile + k * s.zeile;
            if (vorher(c, z) == LeereZelle && m_wache.stehtDurch(m_feld, c, z, eigene))
                return true;
        }
        return false;
    }

    // The best place for one term, written in: the highest rating; among the
    // lines that offer it, one at random, each with the same chance; on that
    // line, one of the equally good start cells at random. A place that would
    // make a term stand twice is passed over for the next best.
    std::optional<Platz> platzieren(const Begriff &begriff, Ziel ziel)
    {
        m_verworfen.clear();
        for (;;) {
            kandidatenSammeln(begriff, ziel);
            if (m_kandidaten.isEmpty())
                return std::nullopt;
            std::array<int, 8> jeLinie{};
            int linienMitBestem = 0;
            for (const Kandidat &k : m_kandidaten)
                if (jeLinie[size_t(k.linie)]++ == 0)
                    ++linienMitBestem;
            int linie = m_zufall.Random(linienMitBestem);
            for (qsizetype l = 0; l < m_linien.size(); ++l)
                if (jeLinie[size_t(l)] > 0 && linie-- == 0) {
                    linie = int(l);
                    break;
                }
            int gewaehlt = m_zufall.Random(jeLinie[size_t(linie)]);
            const Kandidat *k = nullptr;
            for (const Kandidat &kandidat : m_kandidaten)
                if (kandidat.linie == linie && gewaehlt-- == 0) {
                    k = &kandidat;
                    break;
                }
            if (const auto platz = einschreibenOhneZweites(begriff, linie, k->spalte, k->zeile))
                return platz;
            m_verworfen.append(*k);
        }
    }

    const Gitter m_start;
    const int m_seite;
    const QList<Linie> m_linien;
    Zufall &m_zufall;
    Wortwache m_wache;
    // The letters of the Lösungswort; empty without one.
    const Suchwort m_loesungswort;
    Suchwoerter m_alle; // every hidden term, those in the grid before included
    QList<Begriff> m_begriffe;
    Gitter m_feld;
    QList<Kandidat> m_kandidaten;
    // Places of the term at hand that would make a term stand twice.
    QList<Kandidat> m_verworfen;
    long m_arbeit = 0;
};

} // namespace

bool PacktInLeeresFeld(const Suchwort &wort, int seite)
{
    return !wort.isEmpty() && wort.size() <= seite;
}

QList<std::optional<Platz>> BegriffePacken(const Gitter &feld, Richtungen richtungen,
                                           const Suchwoerter &woerter, Zufall &zufall, Uhr &uhr,
                                           const Suchwoerter &imFeld, const Suchwort &loesungswort)
{
    Packer packer(feld, richtungen, woerter, imFeld, loesungswort, zufall);
    const double start = uhr.SekundenJetzt();
    Runde beste = packer.runde(Ziel::streuen);
    for (int runde = 1; runde < PackRunden && packer.arbeit() < PackArbeit
                        && !(packer.allePackbaren(beste) && beste.abweichung == 0);
         ++runde) {
        double vergangen = uhr.SekundenJetzt() - start;
        if (vergangen < 0)
            vergangen += 86400.0;
        if (vergangen > PackzeitHoechstens)
            break;
        Runde r = packer.runde(runde < StreuRunden ? Ziel::streuen : Ziel::teilen);
        if (r.besserAls(beste))
            beste = std::move(r);
    }
    return beste.plaetze;
}
