#include "Packen.h"

#include "Wortwache.h"
#include "Zufall.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include <QVarLengthArray>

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
    int schraegFehlen = 0; // diagonal terms short of `SchraegAnteil`
    Streuung streuung;

    bool besserAls(const Runde &o) const
    {
        if (anzahl != o.anzahl)
            return anzahl > o.anzahl;
        if (abweichung != o.abweichung)
            return abweichung < o.abweichung;
        if (schraegFehlen != o.schraegFehlen)
            return schraegFehlen < o.schraegFehlen;
        return streuung < o.streuung;
    }
    // At least as good in what the search after the rounds may not give up:
    // the terms, the Lösungswort's free cells, the diagonals.
    bool mindestensSoGutWie(const Runde &o) const
    {
        if (anzahl != o.anzahl)
            return anzahl > o.anzahl;
        if (abweichung != o.abweichung)
            return abweichung < o.abweichung;
        return schraegFehlen <= o.schraegFehlen;
    }
};

// Where the level has diagonals, at least this share of the placed terms
// (in percent) runs along one, so that a full "schwer" grid does not turn
// into a grid of rows and columns: an over-full list fills up on the lines
// with the most start cells otherwise.
constexpr int SchraegAnteil = 35;

bool schraeg(const Platz &p) { return p.richtung % 2 == 1; }

// How near the Lösungswort's free cells a step of the search must come
// before it moves terms one by one to reach them.
constexpr int SucheAnpassenAb = 4;

// The work counted for checking that the Lösungswort's letters make no
// term stand twice, per cell of the grid.
constexpr long WortPasstArbeit = 8;

// The search for a Lösungswort's free cells takes out at most this many
// terms at a time, and keeps one in `AufgehenUmwegJe` steps that comes up
// to `AufgehenUmwegHoechstens` cells further off.
constexpr int AufgehenRaeumenHoechstens = 8;
constexpr int AufgehenUmwegJe = 5;
constexpr int AufgehenUmwegHoechstens = 2;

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

// The best place met so far, and among equally good ones each with the
// same chance: the k-th equal one takes over with chance 1/k.
struct BesterOrt
{
    int wert = std::numeric_limits<int>::min();
    int zahl = 0;
    int linie = -1;
    int spalte = 0;
    int zeile = 0;

    void bieten(int w, int l, int s, int z, Zufall &zufall)
    {
        if (w < wert)
            return;
        if (w > wert) {
            wert = w;
            zahl = 0;
        }
        if (zufall.Random(++zahl) == 0) {
            linie = l;
            spalte = s;
            zeile = z;
        }
    }
};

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
        for (const Linie &l : m_linien)
            m_schraegMoeglich |= l.richtung % 2 == 1;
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
        int schraege = 0;
        for (const Eintrag &e : reihenfolge) {
            m_schraegVorzug = ziel == Ziel::teilen && schraegKurz(schraege, r.anzahl);
            r.plaetze[e.begriff] = platzieren(m_begriffe[e.begriff], ziel);
            if (r.plaetze[e.begriff]) {
                ++r.anzahl;
                schraege += schraeg(*r.plaetze[e.begriff]);
            } else {
                ++m_begriffe[e.begriff].ausgelassen;
            }
        }
        m_schraegVorzug = false;
        bewerten(r);
        return r;
    }

    // The search after the rounds, for a list that did not fit in full or a
    // Lösungswort that did not come out: ruin and recreate. Each step takes
    // the packing at hand, takes one or two terms out of it (or those that
    // cross a random square), and places the terms now out again, sharing
    // as many letters as they can, diagonals first while they are short of
    // their share. A step that keeps the terms, the Lösungswort's distance
    // and the diagonals at least as they were is taken, so that the packing
    // wanders over equally good ones to the better. It ends when `arbeit` start
    // cells more have been tried, or when nothing is left to gain.
    Runde verbessern(Runde beste, long arbeit)
    {
        const long ende = m_arbeit + arbeit;
        Runde jetzt = beste;
        while (m_arbeit < ende && !(allePackbaren(beste) && beste.abweichung == 0 && beste.schraegFehlen == 0)) {
            Runde r = neuAufbauen(jetzt);
            if (r.besserAls(beste))
                beste = r;
            if (r.mindestensSoGutWie(jetzt))
                jetzt = std::move(r);
        }
        return beste;
    }

    // The search for a list that does not fit in full: ejection chains. A
    // step takes a term that is still out and looks at every place it could
    // take. Where one crosses no different letter, the term goes there (the
    // most shared letters first, diagonals first while they are short).
    // Otherwise it takes a place that crosses the letters of exactly one
    // other term, which makes way and is out now in its stead: as many terms
    // as before, and the grid has changed where both lie. The term that made
    // way gets the best free place anywhere if there is one, and each term
    // still out a free place through the cells it left, if there is one.
    // A term just put in stays for a few steps, so the chain does not turn
    // back on itself, and no step leaves the diagonals further short of
    // their share. The best packing met wins.
    Runde auswechseln(const Runde &von, long arbeit)
    {
        const long ende = m_arbeit + arbeit;
        const int n = int(m_begriffe.size());
        m_plaetze = von.plaetze;
        m_decke.assign(size_t(m_seite * m_seite), {});
        m_deckeAnzahl.assign(size_t(m_seite * m_seite), 0);
        m_feld = m_start;
        m_anzahl = 0;
        m_schraege = 0;
        for (int i = 0; i < n; ++i)
            if (m_plaetze[i])
                setzen(i, *m_plaetze[i]);
        QList<int> offen;
        for (int i = 0; i < n; ++i)
            if (m_begriffe[i].packbar && !m_plaetze[i])
                offen.append(i);
        std::vector<long> bleibtBis(size_t(n), 0);
        QList<std::optional<Platz>> beste = m_plaetze;
        int besteAnzahl = m_anzahl;
        int besteFehlen = fehlen(m_anzahl, m_schraege);
        long schritt = 0;
        while (m_arbeit < ende && !offen.isEmpty()) {
            ++schritt;
            const int wo = m_zufall.Random(int(offen.size()));
            const int u = offen[wo];
            const int fehltJetzt = fehlen(m_anzahl, m_schraege);
            m_schraegVorzug = schraegKurz(m_schraege, m_anzahl);
            const Suchergebnis e = durchsuchen(u, schritt, &bleibtBis, fehltJetzt);
            if (e.frei && einsetzen(u, *e.frei)) {
                offen.removeAt(wo);
            } else if (e.tausch) {
                const int c = e.weicht;
                const Platz alt = *m_plaetze[c];
                entfernen(c);
                if (!einsetzen(u, *e.tausch)) {
                    setzen(c, alt);
                    continue;
                }
                offen[wo] = c;
                bleibtBis[size_t(u)] = schritt + 3 + m_zufall.Random(8);
                // Where the term that made way stood, room may have come
                // free for it elsewhere, and for the others still out.
                nachruecken(c, offen, alt);
            }
            const int f = fehlen(m_anzahl, m_schraege);
            if (m_anzahl > besteAnzahl || (m_anzahl == besteAnzahl && f < besteFehlen)) {
                beste = m_plaetze;
                besteAnzahl = m_anzahl;
                besteFehlen = f;
            }
        }
        m_schraegVorzug = false;
        Runde r;
        r.plaetze = beste;
        r.anzahl = besteAnzahl;
        feldAus(r);
        bewerten(r, true);
        return r;
    }

private:
    // The packing the ejection chains work on, with the terms covering each
    // cell, so that a term comes out and goes in without rebuilding the grid.
    static constexpr int DeckeHoechstens = 12;
    QList<std::optional<Platz>> m_plaetze;
    std::vector<std::array<qint16, DeckeHoechstens>> m_decke;
    std::vector<quint8> m_deckeAnzahl;
    int m_anzahl = 0;
    int m_schraege = 0;

    int fehlen(int anzahl, int schraege) const
    {
        return m_schraegMoeglich ? std::max(0, (SchraegAnteil * anzahl + 99) / 100 - schraege) : 0;
    }

    // Writes a place in and counts it; false when a cell would be covered
    // by more terms than it can note (no real list comes near).
    bool setzen(int i, const Platz &p)
    {
        const Schritt s = Richtungsschritt[p.richtung];
        for (int k = 0; k < p.text.size(); ++k)
            if (m_deckeAnzahl[size_t((p.spalte + k * s.spalte) * m_seite + p.zeile + k * s.zeile)] >= DeckeHoechstens)
                return false;
        for (int k = 0; k < p.text.size(); ++k) {
            const int zelle = (p.spalte + k * s.spalte) * m_seite + p.zeile + k * s.zeile;
            m_feld.zellen[size_t(zelle)] = p.text[k];
            m_decke[size_t(zelle)][m_deckeAnzahl[size_t(zelle)]++] = qint16(i);
        }
        m_plaetze[i] = p;
        ++m_anzahl;
        m_schraege += schraeg(p);
        return true;
    }

    // Takes a placed term out; a cell keeps its letter while another term
    // or the grid as it came covers it.
    void entfernen(int i)
    {
        const Platz &p = *m_plaetze[i];
        const Schritt s = Richtungsschritt[p.richtung];
        for (int k = 0; k < p.text.size(); ++k) {
            const int zelle = (p.spalte + k * s.spalte) * m_seite + p.zeile + k * s.zeile;
            auto &d = m_decke[size_t(zelle)];
            quint8 &a = m_deckeAnzahl[size_t(zelle)];
            for (int j = 0; j < a; ++j)
                if (d[j] == i) {
                    d[j] = d[a - 1];
                    --a;
                    break;
                }
            if (a == 0)
                m_feld.zellen[size_t(zelle)] = m_start.zellen[size_t(zelle)];
        }
        --m_anzahl;
        m_schraege -= schraeg(p);
        m_plaetze[i].reset();
    }

    // Puts the term at the place unless that makes a term stand a second
    // time.
    bool einsetzen(int i, const Platz &p)
    {
        const Schritt s = Richtungsschritt[p.richtung];
        std::array<bool, GroessteSeite> warLeer{};
        for (int k = 0; k < p.text.size(); ++k)
            warLeer[size_t(k)] = m_feld(p.spalte + k * s.spalte, p.zeile + k * s.zeile) == LeereZelle;
        if (!setzen(i, p))
            return false;
        const Wortstrecke eigene{p.spalte, p.zeile, p.richtung, int(p.text.size())};
        for (int k = 0; k < p.text.size(); ++k)
            if (warLeer[size_t(k)] && m_wache.stehtDurch(m_feld, p.spalte + k * s.spalte, p.zeile + k * s.zeile, eigene)) {
                entfernen(i);
                return false;
            }
        return true;
    }

    Platz platzAuf(const Begriff &b, int linie, int spalte, int zeile) const
    {
        const Linie &l = m_linien[linie];
        return {l.richtung, l.rueckwaerts, spalte, zeile, l.rueckwaerts ? b.rueckwaerts : b.vorwaerts};
    }

    // What a place from (spalte, zeile) along a line crosses: -1 when it
    // cannot be taken even with one term making way, else the number of
    // placed terms in its way (0 or 1, that term in `weicht`), with the
    // shared letters.
    int kreuzt(const Zellzeichen *text, int laenge, int zelle, int zellSchritt, int &gemeinsam, int &weicht) const
    {
        gemeinsam = 0;
        weicht = -1;
        for (int k = 0; k < laenge; ++k, zelle += zellSchritt) {
            const Zellzeichen z = m_feld.zellen[size_t(zelle)];
            if (z == LeereZelle)
                continue;
            if (z == text[k]) {
                ++gemeinsam;
                continue;
            }
            const quint8 a = m_deckeAnzahl[size_t(zelle)];
            if (a != 1 || m_start.zellen[size_t(zelle)] != LeereZelle)
                return -1;
            const int t = m_decke[size_t(zelle)][0];
            if (weicht >= 0 && weicht != t)
                return -1;
            weicht = t;
        }
        if (weicht < 0)
            return gemeinsam == laenge ? -1 : 0;
        return 1;
    }

    struct Suchergebnis
    {
        std::optional<Platz> frei; // the best place that crosses no different letter
        std::optional<Platz> tausch; // a place for which one term makes way
        int weicht = -1;
    };

    // Every place of term `u`: the best free one, and one at random of
    // those for which a single term makes way that has not just come in,
    // without leaving the diagonals further short than `fehltJetzt`. With
    // `bleibtBis` null, only the best free place.
    Suchergebnis durchsuchen(int u, long schritt, const std::vector<long> *bleibtBis, int fehltJetzt)
    {
        const Begriff &b = m_begriffe[u];
        const int laenge = b.laenge;
        const bool mitTausch = bleibtBis != nullptr;
        const Zellzeichen *zellen = m_feld.zellen.data();
        BesterOrt frei;
        int tauschZahl = 0;
        int tauschLinie = -1, tauschSpalte = 0, tauschZeile = 0, weicht = -1;
        for (qsizetype l = 0; l < m_linien.size(); ++l) {
            const Bahn bn = bahn(m_linien[l], m_seite, laenge);
            const bool schraegeLinie = m_linien[l].richtung % 2 == 1;
            const Zellzeichen *text = (m_linien[l].rueckwaerts ? b.rueckwaerts : b.vorwaerts).constData();
            m_arbeit += long(bn.spalteBis - bn.spalteVon + 1) * long(bn.zeileBis - bn.zeileVon + 1);
            for (int spalte = bn.spalteVon; spalte <= bn.spalteBis; ++spalte)
                for (int zeile = bn.zeileVon; zeile <= bn.zeileBis; ++zeile) {
                    int gemeinsam, t = -1, k = 0;
                    if (frei.linie >= 0 || !mitTausch) {
                        // Only a free place can count now: the first
                        // different letter rules the start cell out.
                        gemeinsam = gemeinsameBuchstaben(zellen, spalte * m_seite + zeile, bn.zellSchritt, text,
                                                         laenge);
                        if (gemeinsam < 0 || gemeinsam == laenge)
                            continue;
                    } else {
                        k = kreuzt(text, laenge, spalte * m_seite + zeile, bn.zellSchritt, gemeinsam, t);
                        if (k < 0)
                            continue;
                    }
                    if (k == 0) {
                        frei.bieten(m_schraegVorzug ? 2 * gemeinsam + schraegeLinie : gemeinsam, int(l), spalte,
                                    zeile, m_zufall);
                        continue;
                    }
                    if (frei.linie >= 0 || (*bleibtBis)[size_t(t)] > schritt)
                        continue;
                    const int schraegeDanach = m_schraege - schraeg(*m_plaetze[t]) + schraegeLinie;
                    if (fehlen(m_anzahl, schraegeDanach) > fehltJetzt)
                        continue;
                    if (m_zufall.Random(++tauschZahl) == 0) {
                        tauschLinie = int(l);
                        tauschSpalte = spalte;
                        tauschZeile = zeile;
                        weicht = t;
                    }
                }
        }
        Suchergebnis e;
        if (frei.linie >= 0)
            e.frei = platzAuf(b, frei.linie, frei.spalte, frei.zeile);
        else if (tauschLinie >= 0) {
            e.tausch = platzAuf(b, tauschLinie, tauschSpalte, tauschZeile);
            e.weicht = weicht;
        }
        return e;
    }

    // After term `c` made way from `alt`: it takes a free place anywhere,
    // and every term still out a free place through the cells `alt` left
    // empty, where there are such.
    void nachruecken(int c, QList<int> &offen, const Platz &alt)
    {
        m_schraegVorzug = schraegKurz(m_schraege, m_anzahl);
        if (!m_plaetze[c]) {
            Suchergebnis e = durchsuchen(c, 0, nullptr, 0);
            if (e.frei && einsetzen(c, *e.frei))
                offen.removeOne(c);
        }
        // The cells the old place left empty.
        QVarLengthArray<int, GroessteSeite> leer;
        const Schritt s = Richtungsschritt[alt.richtung];
        for (int k = 0; k < alt.text.size(); ++k) {
            const int c2 = alt.spalte + k * s.spalte, z2 = alt.zeile + k * s.zeile;
            if (m_feld(c2, z2) == LeereZelle)
                leer.append(c2 * m_seite + z2);
        }
        if (leer.isEmpty())
            return;
        for (qsizetype o = 0; o < offen.size();) {
            const int u = offen[o];
            m_schraegVorzug = schraegKurz(m_schraege, m_anzahl);
            if (const auto p = freiDurch(u, leer); p && einsetzen(u, *p))
                offen.removeAt(o);
            else
                ++o;
        }
    }

    // The best free place of term `u` through one of the cells `leer`.
    std::optional<Platz> freiDurch(int u, const QVarLengthArray<int, GroessteSeite> &leer)
    {
        const Zellzeichen *zellen = m_feld.zellen.data();
        const Begriff &b = m_begriffe[u];
        const int laenge = b.laenge;
        BesterOrt bester;
        for (qsizetype l = 0; l < m_linien.size(); ++l) {
            const Schritt s = Richtungsschritt[m_linien[l].richtung];
            const int zellSchritt = s.spalte * m_seite + s.zeile;
            const bool schraegeLinie = m_linien[l].richtung % 2 == 1;
            const Zellzeichen *text = (m_linien[l].rueckwaerts ? b.rueckwaerts : b.vorwaerts).constData();
            for (const int zelle : leer) {
                const int c = zelle / m_seite, z = zelle % m_seite;
                m_arbeit += laenge;
                for (int k = 0; k < laenge; ++k) {
                    const int sc = c - k * s.spalte, sz = z - k * s.zeile;
                    const int ec = sc + (laenge - 1) * s.spalte, ez = sz + (laenge - 1) * s.zeile;
                    if (sc < 0 || sc >= m_seite || sz < 0 || sz >= m_seite || ec < 0 || ec >= m_seite || ez < 0
                        || ez >= m_seite)
                        continue;
                    const int gemeinsam = gemeinsameBuchstaben(zellen, sc * m_seite + sz, zellSchritt, text, laenge);
                    if (gemeinsam < 0 || gemeinsam == laenge)
                        continue;
                    bester.bieten(m_schraegVorzug ? 2 * gemeinsam + schraegeLinie : gemeinsam, int(l), sc, sz,
                                  m_zufall);
                }
            }
        }
        if (bester.linie < 0)
            return std::nullopt;
        return platzAuf(b, bester.linie, bester.spalte, bester.zeile);
    }

    // Whether every cell of the place holds its letter.
    static bool stehtNoch(const Gitter &feld, const Platz &p)
    {
        const Schritt s = Richtungsschritt[p.richtung];
        for (int k = 0; k < p.text.size(); ++k)
            if (feld(p.spalte + k * s.spalte, p.zeile + k * s.zeile) != p.text[k])
                return false;
        return true;
    }

    // The grid of the start with the round's places written in.
    void feldAus(const Runde &r)
    {
        m_feld = m_start;
        for (const std::optional<Platz> &p : r.plaetze)
            if (p)
                Einschreiben(m_feld, *p);
    }

    // Whether a further term, `schraege` of the `anzahl` placed being
    // diagonal, had better be diagonal too.
    bool schraegKurz(int schraege, int anzahl) const
    {
        return m_schraegMoeglich && schraege * 100 < SchraegAnteil * (anzahl + 1);
    }

    int schraegFehlen(const Runde &r) const
    {
        if (!m_schraegMoeglich)
            return 0;
        int schraege = 0;
        for (const std::optional<Platz> &p : r.plaetze)
            schraege += p && schraeg(*p);
        return std::max(0, (SchraegAnteil * r.anzahl + 99) / 100 - schraege);
    }

    // What the round gives besides its terms, from the grid as it stands.
    // Within the search, the Lösungswort's moves are made only when the
    // free cells are already near it: further off, the next steps bring them
    // nearer for less work.
    void bewerten(Runde &r, bool suche = false)
    {
        if (!m_loesungswort.isEmpty()) {
            const int n = naehe(FreieZellen(m_feld), int(m_loesungswort.size()));
            if (!suche || n <= SucheAnpassenAb)
                anpassen(r);
            r.abweichung = abweichung(FreieZellen(m_feld), int(m_loesungswort.size()), wortPasst());
        }
        r.schraegFehlen = schraegFehlen(r);
        r.streuung = StreuungMessen(m_seite, [this](int c, int z) { return m_feld(c, z) != LeereZelle; });
    }

    // One step of the search: ruin a square, recreate.
    Runde neuAufbauen(const Runde &von)
    {
        // Rebuilding and rating the grid cost about as much as trying as
        // many start cells as it has cells, twice over.
        m_arbeit += 2L * m_seite * m_seite;
        Runde r = von;
        const int kante = 2 + m_zufall.Random(4);
        const int spalte0 = m_zufall.Random(m_seite - kante + 1);
        const int zeile0 = m_zufall.Random(m_seite - kante + 1);
        m_bereich = {true, spalte0, spalte0 + kante - 1, zeile0, zeile0 + kante - 1};
        QList<int> platziert;
        QList<int> geraeumt;
        for (qsizetype i = 0; i < r.plaetze.size(); ++i) {
            if (!r.plaetze[i])
                continue;
            platziert.append(int(i));
            const Platz &p = *r.plaetze[i];
            const Schritt s = Richtungsschritt[p.richtung];
            for (int k = 0; k < p.text.size(); ++k) {
                const int c = p.spalte + k * s.spalte;
                const int z = p.zeile + k * s.zeile;
                if (c >= spalte0 && c < spalte0 + kante && z >= zeile0 && z < zeile0 + kante) {
                    geraeumt.append(int(i));
                    break;
                }
            }
        }
        if (!platziert.isEmpty() && (geraeumt.isEmpty() || m_zufall.Random(4) != 0)) {
            geraeumt.clear();
            m_bereich = {true, m_seite, -1, m_seite, -1};
            for (int k = 1 + m_zufall.Random(2); k > 0; --k) {
                const int i = platziert[m_zufall.Random(int(platziert.size()))];
                if (!geraeumt.contains(i))
                    geraeumt.append(i);
            }
        }
        // The cleared part: the square (or nothing, when terms were taken
        // out at random) and every cell of the terms taken out.
        for (const int i : geraeumt) {
            const Platz &p = *r.plaetze[i];
            const Schritt s = Richtungsschritt[p.richtung];
            const int ende = int(p.text.size()) - 1;
            for (const int k : {0, ende}) {
                const int c = p.spalte + k * s.spalte;
                const int z = p.zeile + k * s.zeile;
                m_bereich.spalteVon = std::min(m_bereich.spalteVon, c);
                m_bereich.spalteBis = std::max(m_bereich.spalteBis, c);
                m_bereich.zeileVon = std::min(m_bereich.zeileVon, z);
                m_bereich.zeileBis = std::max(m_bereich.zeileBis, z);
            }
            r.plaetze[i].reset();
        }
        feldAus(r);
        // A term whose every letter the others share still stands where it
        // was: it keeps that place, or placing it anew would make it stand
        // twice.
        for (const int i : geraeumt)
            if (stehtNoch(m_feld, *von.plaetze[i]))
                r.plaetze[i] = von.plaetze[i];

        struct Eintrag
        {
            int begriff;
            int schluessel;
        };
        QList<Eintrag> offen;
        for (qsizetype i = 0; i < m_begriffe.size(); ++i)
            if (m_begriffe[i].packbar && !r.plaetze[i])
                offen.append({int(i), m_zufall.Random(1 << 30)});
        // Mostly shortest first, since a full grid takes more short terms
        // than long ones; now and then longest first, as the rounds do.
        const bool kurzeZuerst = m_zufall.Random(4) != 0;
        std::sort(offen.begin(), offen.end(), [this, kurzeZuerst](const Eintrag &a, const Eintrag &b) {
            const int x = m_begriffe[a.begriff].laenge;
            const int y = m_begriffe[b.begriff].laenge;
            if (x != y)
                return kurzeZuerst ? x < y : x > y;
            return a.schluessel < b.schluessel;
        });
        r.anzahl = 0;
        int schraege = 0;
        for (const std::optional<Platz> &p : r.plaetze)
            if (p) {
                ++r.anzahl;
                schraege += schraeg(*p);
            }
        // With a Lösungswort: the cells the terms still out would leave free
        // if they shared no letter. Where that is fewer than the Lösungswort
        // needs, a term shares as many letters as it can, else as few.
        long offeneBuchstaben = 0;
        for (const Eintrag &e : offen)
            offeneBuchstaben += m_begriffe[e.begriff].laenge;
        for (const Eintrag &e : offen) {
            m_schraegVorzug = schraegKurz(schraege, r.anzahl);
            m_wenigTeilen = !m_loesungswort.isEmpty()
                && FreieZellen(m_feld) - offeneBuchstaben >= m_loesungswort.size();
            offeneBuchstaben -= m_begriffe[e.begriff].laenge;
            r.plaetze[e.begriff] = platzieren(m_begriffe[e.begriff], Ziel::teilen);
            if (r.plaetze[e.begriff]) {
                ++r.anzahl;
                schraege += schraeg(*r.plaetze[e.begriff]);
            }
        }
        m_schraegVorzug = false;
        m_wenigTeilen = false;
        m_bereich.aktiv = false;
        bewerten(r, true);
        return r;
    }

    // Whether the Lösungswort's letters can take the free cells in reading
    // order without making a term stand a second time.
    bool wortPasst()
    {
        // Indexing the terms for it costs more than trying every start
        // cell of a line of the grid.
        m_arbeit += WortPasstArbeit * m_seite * m_seite;
        Gitter probe = m_feld;
        return InLesefolgeEinschreiben(probe, m_loesungswort, m_alle);
    }

    // Brings the round's free cells to the Lösungswort's length by moving
    // placed terms, one at a time, to a place that shares more or fewer
    // letters. A move is kept when it brings the free cells closer or keeps
    // them as close, so that the terms can wander to where a later move
    // comes closer still; a term never leaves the grid for it. The moves
    // work on the grid that notes which terms cover each cell, so a term
    // comes out and goes in again without the grid being rebuilt. Their
    // number is fixed by the terms placed, so the work does not depend on
    // the machine.
    void anpassen(Runde &r)
    {
        einzelnAufbauen(r.plaetze);
        QList<int> platziert;
        for (qsizetype i = 0; i < m_plaetze.size(); ++i)
            if (m_plaetze[i])
                platziert.append(int(i));
        if (platziert.isEmpty())
            return;
        const int ziel = int(m_loesungswort.size());
        int jetzt = naehe(FreieZellen(m_feld), ziel);
        const int zuege = ZugJeBegriff * int(platziert.size());
        for (int zug = 0; zug < zuege; ++zug) {
            // Each move counts as twice as many start cells as the grid has
            // cells, as it did when every move rebuilt the grid, so that the
            // work, and with it every puzzle, stays as it was.
            m_arbeit += 2L * m_seite * m_seite;
            // Exact, but a letter of the Lösungswort would make a term stand
            // twice: other places, just as exact, may change that.
            if (jetzt == 0 && wortPasst())
                break;
            const int begriff = platziert[m_zufall.Random(int(platziert.size()))];
            const Platz alt = *m_plaetze[begriff];
            entfernen(begriff);
            // Its letters all shared by others, the term would still stand
            // where it is, and a second time at its new place.
            if (stehtNoch(m_feld, alt)) {
                setzen(begriff, alt);
                continue;
            }
            if (!ortNehmen(begriff, Ortwahl::amNaechsten, FreieZellen(m_feld), ziel, jetzt))
                setzen(begriff, alt);
            jetzt = naehe(FreieZellen(m_feld), ziel);
        }
        r.plaetze = m_plaetze;
    }

public:
    // Whether the Lösungswort can have the free cells it needs at all: even
    // with no letter shared, the placed terms leave at least the free cells
    // of the start less their letters.
    bool kannAufgehen(const Runde &r) const
    {
        long buchstaben = 0;
        for (const std::optional<Platz> &p : r.plaetze)
            if (p)
                buchstaben += p->text.size();
        return m_loesungswort.size() >= FreieZellen(m_start) - buchstaben;
    }

    // The search for a Lösungswort's free cells once every term is placed:
    // ruin and recreate on the grid that notes which terms cover each cell.
    // Each step takes one to three placed terms out at random, or one time
    // in three those crossing a random square, and puts them in again one
    // after another, the longer first for a square: the last where the free
    // cells come closest to the Lösungswort's letters, the others sharing
    // as many letters as they can where the free cells would otherwise be
    // too few, else as few. A step is kept when it comes no further from
    // the Lösungswort (or, one time in `AufgehenUmwegJe`, up to two cells
    // further) and leaves the diagonals no further short of their share,
    // so that the packing wanders over equally close ones; else the terms
    // go back. The closest packing met wins. It ends when `arbeit` start
    // cells more have been tried, or `ohneFortschritt` since it last came
    // closer, or when the free cells are exact and the Lösungswort's
    // letters can take them.
    Runde aufgehenLassen(const Runde &von, long arbeit, long ohneFortschritt)
    {
        const long ende = m_arbeit + arbeit;
        einzelnAufbauen(von.plaetze);
        const int ziel = int(m_loesungswort.size());
        QList<int> platziert;
        for (qsizetype i = 0; i < m_plaetze.size(); ++i)
            if (m_plaetze[i])
                platziert.append(int(i));
        const int fehltStart = fehlen(m_anzahl, m_schraege);
        int jetzt = naehe(FreieZellen(m_feld), ziel);
        QList<std::optional<Platz>> beste = m_plaetze;
        int besteNaehe = jetzt;
        bool fertig = jetzt == 0 && wortPasst();
        long zuletztBesser = m_arbeit;
        struct Zurueck
        {
            int begriff;
            Platz platz;
        };
        QVarLengthArray<Zurueck, 16> heraus;
        QVarLengthArray<int, 16> hinein;
        while (!fertig && !platziert.isEmpty() && m_arbeit < ende) {
            // Counting the free cells, taking terms out and putting them
            // back cost about as much as trying twice as many start cells
            // as the grid has cells.
            m_arbeit += 2L * m_seite * m_seite;
            heraus.clear();
            hinein.clear();
            if (m_zufall.Random(3) == 0) {
                // The terms crossing a random square of 3 × 3 to 6 × 6 cells,
                // at most `AufgehenRaeumenHoechstens`, longest first back in.
                const int kante = 3 + m_zufall.Random(4);
                const int c0 = m_zufall.Random(std::max(1, m_seite - kante + 1));
                const int z0 = m_zufall.Random(std::max(1, m_seite - kante + 1));
                for (const int b : platziert) {
                    if (heraus.size() >= AufgehenRaeumenHoechstens)
                        break;
                    const Platz &p = *m_plaetze[b];
                    const Schritt st = Richtungsschritt[p.richtung];
                    for (int i = 0; i < p.text.size(); ++i) {
                        const int c = p.spalte + i * st.spalte, z = p.zeile + i * st.zeile;
                        if (c >= c0 && c < c0 + kante && z >= z0 && z < z0 + kante) {
                            heraus.append({b, p});
                            break;
                        }
                    }
                }
                for (const Zurueck &z : heraus)
                    entfernen(z.begriff);
                std::sort(heraus.begin(), heraus.end(), [this](const Zurueck &a, const Zurueck &b) {
                    return m_begriffe[a.begriff].laenge > m_begriffe[b.begriff].laenge;
                });
            }
            const int k = heraus.isEmpty() ? std::min(int(platziert.size()), 1 + m_zufall.Random(3)) : 0;
            while (heraus.size() < k) {
                const int b = platziert[m_zufall.Random(int(platziert.size()))];
                if (!m_plaetze[b])
                    continue;
                heraus.append({b, *m_plaetze[b]});
                entfernen(b);
            }
            // A term whose letters the others all still spell stays where
            // it was: elsewhere it would stand twice.
            long offeneBuchstaben = 0;
            for (const Zurueck &z : heraus) {
                if (stehtNoch(m_feld, z.platz)) {
                    setzen(z.begriff, z.platz);
                    hinein.append(z.begriff);
                } else {
                    offeneBuchstaben += m_begriffe[z.begriff].laenge;
                }
            }
            bool gelungen = true;
            for (qsizetype h = 0; h < heraus.size() && gelungen; ++h) {
                const int b = heraus[h].begriff;
                if (m_plaetze[b])
                    continue;
                offeneBuchstaben -= m_begriffe[b].laenge;
                const int frei = FreieZellen(m_feld);
                Ortwahl wahl = Ortwahl::amNaechsten;
                if (offeneBuchstaben > 0)
                    wahl = frei - m_begriffe[b].laenge - offeneBuchstaben >= ziel ? Ortwahl::wenigTeilen
                                                                                   : Ortwahl::vielTeilen;
                gelungen = ortNehmen(b, wahl, frei, ziel);
                if (gelungen)
                    hinein.append(b);
            }
            const int naeher = gelungen ? naehe(FreieZellen(m_feld), ziel) : -1;
            // One step in `AufgehenUmwegJe` that comes up to
            // `AufgehenUmwegHoechstens` cells further off is kept too, so
            // that the packing gets out of a dead end.
            const bool etwasWeiter = gelungen && naeher <= jetzt + AufgehenUmwegHoechstens
                && m_zufall.Random(AufgehenUmwegJe) == 0;
            if (!gelungen || (naeher > jetzt && !etwasWeiter) || fehlen(m_anzahl, m_schraege) > fehltStart) {
                for (const int b : hinein)
                    entfernen(b);
                for (const Zurueck &z : heraus)
                    setzen(z.begriff, z.platz);
                continue;
            }
            jetzt = naeher;
            fertig = jetzt == 0 && wortPasst();
            if (jetzt < besteNaehe || fertig) {
                beste = m_plaetze;
                besteNaehe = jetzt;
                zuletztBesser = m_arbeit;
            }
            // A Lösungswort too long for what the terms can leave free would
            // take the whole search for nothing.
            if (m_arbeit - zuletztBesser > ohneFortschritt)
                break;
        }
        Runde r;
        r.plaetze = beste;
        r.anzahl = von.anzahl;
        feldAus(r);
        r.abweichung = abweichung(FreieZellen(m_feld), ziel, wortPasst());
        r.schraegFehlen = schraegFehlen(r);
        r.streuung = StreuungMessen(m_seite, [this](int c, int z) { return m_feld(c, z) != LeereZelle; });
        return r;
    }

private:
    enum class Ortwahl { vielTeilen, wenigTeilen, amNaechsten };

    // Puts the term, out of the grid, at one of its best places: the most
    // or the fewest shared letters, or the free cells closest to `ziel`
    // (`frei` being free now), and then no further off than `hoechstens`;
    // among equally good ones at random, passing over those that would make
    // a term stand twice.
    bool ortNehmen(int begriff, Ortwahl wahl, int frei, int ziel,
                   int hoechstens = std::numeric_limits<int>::max())
    {
        struct Ort
        {
            int linie;
            int spalte;
            int zeile;
        };
        QList<Ort> beste;
        int besterWert = hoechstens;
        const Begriff &b = m_begriffe[begriff];
        const int laenge = b.laenge;
        const Zellzeichen *zellen = m_feld.zellen.data();
        for (qsizetype l = 0; l < m_linien.size(); ++l) {
            const Bahn bn = bahn(m_linien[l], m_seite, laenge);
            m_arbeit += long(bn.spalteBis - bn.spalteVon + 1) * long(bn.zeileBis - bn.zeileVon + 1);
            const Zellzeichen *text = (m_linien[l].rueckwaerts ? b.rueckwaerts : b.vorwaerts).constData();
            for (int spalte = bn.spalteVon; spalte <= bn.spalteBis; ++spalte)
                for (int zeile = bn.zeileVon; zeile <= bn.zeileBis; ++zeile) {
                    const int gemeinsam = gemeinsameBuchstaben(zellen, spalte * m_seite + zeile, bn.zellSchritt,
                                                               text, laenge);
                    if (gemeinsam < 0 || gemeinsam == laenge)
                        continue;
                    const int wert = wahl == Ortwahl::vielTeilen    ? -gemeinsam
                                     : wahl == Ortwahl::wenigTeilen ? gemeinsam
                                                                    : naehe(frei - (laenge - gemeinsam), ziel);
                    if (wert > besterWert)
                        continue;
                    if (wert < besterWert) {
                        besterWert = wert;
                        beste.clear();
                    }
                    beste.append({int(l), spalte, zeile});
                }
        }
        while (!beste.isEmpty()) {
            const Ort ort = beste.takeAt(m_zufall.Random(int(beste.size())));
            if (einsetzen(begriff, platzAuf(b, ort.linie, ort.spalte, ort.zeile)))
                return true;
        }
        return false;
    }

    // The grid of the start with these places written in, noting which
    // terms cover each cell.
    void einzelnAufbauen(const QList<std::optional<Platz>> &plaetze)
    {
        m_plaetze = QList<std::optional<Platz>>(plaetze.size());
        m_decke.assign(size_t(m_seite * m_seite), {});
        m_deckeAnzahl.assign(size_t(m_seite * m_seite), 0);
        m_feld = m_start;
        m_anzahl = 0;
        m_schraege = 0;
        for (qsizetype i = 0; i < plaetze.size(); ++i)
            if (plaetze[i])
                setzen(int(i), *plaetze[i]);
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
        int bester = std::numeric_limits<int>::min();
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
            Bahn b = bahn(linie, m_seite, laenge);
            if (m_bereich.aktiv)
                aufBereich(b, s, laenge);
            if (b.spalteVon > b.spalteBis || b.zeileVon > b.zeileBis)
                continue;
            const Zellzeichen *text = (linie.rueckwaerts ? begriff.rueckwaerts : begriff.vorwaerts).constData();
            m_arbeit += long(b.spalteBis - b.spalteVon + 1) * long(b.zeileBis - b.zeileVon + 1);
            for (int spalte = b.spalteVon; spalte <= b.spalteBis; ++spalte) {
                for (int zeile = b.zeileVon; zeile <= b.zeileBis; ++zeile) {
                    const int gemeinsam = gemeinsameBuchstaben(zellen, spalte * m_seite + zeile, b.zellSchritt,
                                                               text, laenge);
                    if (gemeinsam < 0 || gemeinsam == laenge)
                        continue;
                    int wert = (m_wenigTeilen ? -gemeinsam : gemeinsam) * GemeinsamWert;
                    if (ziel == Ziel::teilen && m_schraegVorzug)
                        wert = 2 * wert + (linie.richtung % 2 == 1);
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

    // Narrows the start cells of a line to those whose places may reach
    // into `m_bereich`.
    void aufBereich(Bahn &b, Schritt s, int laenge) const
    {
        const int weit = laenge - 1;
        const auto eng = [weit](int &von, int &bis, int schritt, int bereichVon, int bereichBis) {
            // The starts from which the k-th letter (k = 0 ... weit) can lie in the range.
            const int lo = schritt > 0 ? bereichVon - weit : bereichVon;
            const int hi = schritt < 0 ? bereichBis + weit : bereichBis;
            von = std::max(von, lo);
            bis = std::min(bis, hi);
        };
        eng(b.spalteVon, b.spalteBis, s.spalte, m_bereich.spalteVon, m_bereich.spalteBis);
        eng(b.zeileVon, b.zeileBis, s.zeile, m_bereich.zeileVon, m_bereich.zeileBis);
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
    // Where the search cleared the grid: places are looked for only where
    // they reach into it, since elsewhere nothing has changed.
    struct Bereich
    {
        bool aktiv = false;
        int spalteVon = 0;
        int spalteBis = 0;
        int zeileVon = 0;
        int zeileBis = 0;
    } m_bereich;
    // Whether the level has diagonals, and whether a sharing place on one
    // goes before an equally sharing place along a row or a column.
    bool m_schraegMoeglich = false;
    bool m_schraegVorzug = false;
    // Whether a place that shares fewer letters goes first, for a
    // Lösungswort that needs more free cells.
    bool m_wenigTeilen = false;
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
                                           const Suchwoerter &imFeld, const Suchwort &loesungswort,
                                           const Packaufwand &aufwand)
{
    Packer packer(feld, richtungen, woerter, imFeld, loesungswort, zufall);
    const double start = uhr.SekundenJetzt();
    Runde beste = packer.runde(Ziel::streuen);
    bool angehalten = false;
    for (int runde = 1; runde < aufwand.runden && packer.arbeit() < aufwand.arbeit
                        && !(packer.allePackbaren(beste) && beste.abweichung == 0)
                        && !(packer.allePackbaren(beste) && runde >= LoesungswortRunden);
         ++runde) {
        double vergangen = uhr.SekundenJetzt() - start;
        if (vergangen < 0)
            vergangen += 86400.0;
        if (vergangen > PackzeitHoechstens) {
            angehalten = true;
            break;
        }
        Runde r = packer.runde(runde < StreuRunden ? Ziel::streuen : Ziel::teilen);
        if (r.besserAls(beste))
            beste = std::move(r);
    }
    long suche = aufwand.suche;
    if (!angehalten && !packer.allePackbaren(beste)) {
        // Ejection chains find room quickly; ruin and recreate gets them out
        // of the packings they keep coming back to. The two take turns.
        const long teil = aufwand.suche / (2 * SuchWechsel);
        for (int wechsel = 0; wechsel < SuchWechsel && !packer.allePackbaren(beste); ++wechsel) {
            beste = packer.auswechseln(beste, teil);
            beste = packer.verbessern(std::move(beste), teil);
            suche -= 2 * teil;
        }
    }
    // What is left of the search goes to the Lösungswort's free cells.
    if (!angehalten && beste.abweichung != 0 && suche > 0) {
        if (packer.allePackbaren(beste) && packer.kannAufgehen(beste))
            beste = packer.aufgehenLassen(beste, LoesungswortSucheMal * suche, AufgehenOhneFortschrittMal * suche);
        else
            beste = packer.verbessern(std::move(beste), suche);
    }
    return beste.plaetze;
}
