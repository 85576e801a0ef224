#include "Feld.h"

#include "Cp1252.h"
#include "Zufall.h"

#include <algorithm>

namespace {

// The hidden terms by letter: for each byte value, every term that holds it
// and where. A filler letter is then checked only against the terms that
// hold it, along the eight lines through its cell.
class Begriffsindex
{
public:
    Begriffsindex(const QList<QByteArray> &suchbegriffe, int seite)
    {
        for (const QByteArray &wort : suchbegriffe)
            if (!wort.isEmpty() && wort.size() <= seite)
                m_begriffe.append(wort);
        std::sort(m_begriffe.begin(), m_begriffe.end());
        m_begriffe.erase(std::unique(m_begriffe.begin(), m_begriffe.end()), m_begriffe.end());
        for (qsizetype b = 0; b < m_begriffe.size(); ++b)
            for (int k = 0; k < m_begriffe[b].size(); ++k)
                m_stellen[static_cast<unsigned char>(m_begriffe[b][k])].append({int(b), k});
    }

    bool leer() const { return m_begriffe.isEmpty(); }

    // Whether `buchstabe` in the cell would make some term stand there, the
    // other cells of that place holding the term's letters already.
    bool vollendet(const Gitter &feld, int spalte, int zeile, char buchstabe) const
    {
        for (const Stelle &stelle : m_stellen[static_cast<unsigned char>(buchstabe)]) {
            const QByteArray &wort = m_begriffe[stelle.begriff];
            const int laenge = int(wort.size());
            for (int d = 1; d <= 8; ++d) {
                const Schritt s = Richtungsschritt[d];
                const int c0 = spalte - stelle.position * s.spalte;
                const int r0 = zeile - stelle.position * s.zeile;
                if (!feld.imFeld(c0, r0)
                    || !feld.imFeld(c0 + (laenge - 1) * s.spalte, r0 + (laenge - 1) * s.zeile))
                    continue;
                bool passt = true;
                for (int k = 0; k < laenge && passt; ++k)
                    passt = k == stelle.position || feld(c0 + k * s.spalte, r0 + k * s.zeile) == wort[k];
                if (passt)
                    return true;
            }
        }
        return false;
    }

private:
    struct Stelle
    {
        int begriff;
        int position;
    };
    QList<QByteArray> m_begriffe; // each once, 1 ... N letters
    std::array<QList<Stelle>, 256> m_stellen;
};

} // namespace

QByteArray Fuellalphabet(const QList<QByteArray> &suchbegriffe)
{
    std::array<bool, 256> kommtVor{};
    for (const QByteArray &wort : suchbegriffe)
        for (const char c : wort)
            kommtVor[static_cast<unsigned char>(c)] = true;
    QByteArray alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const auto dazu = [&](unsigned char b) {
        const char c = char(b);
        if (kommtVor[b] && istBuchstabeOderZiffer(c) && !istHervorgehoben(c) && !alphabet.contains(c))
            alphabet += c;
    };
    for (const unsigned char umlaut : {0xC4, 0xD6, 0xDC}) // Ä Ö Ü
        dazu(umlaut);
    for (int b = 0; b < 256; ++b)
        dazu(static_cast<unsigned char>(b));
    return alphabet;
}

void FeldAuffuellen(Gitter &feld, Zufall &zufall, const QList<QByteArray> &suchbegriffe)
{
    const int seite = feld.seite();
    const Begriffsindex index(suchbegriffe, seite);
    const QByteArray alphabet = Fuellalphabet(suchbegriffe);
    const int groesse = int(alphabet.size());
    for (int spalte = 0; spalte < seite; ++spalte) {
        for (int zeile = 0; zeile < seite; ++zeile) {
            char &zelle = feld(spalte, zeile);
            if (zelle != LeereZelle)
                continue;
            int gezogen = zufall.Random(groesse);
            if (!index.leer()) {
                bool frei = !index.vollendet(feld, spalte, zeile, alphabet[gezogen]);
                for (int zuege = 1; !frei && zuege < FuellZuege; ++zuege) {
                    gezogen = zufall.Random(groesse);
                    frei = !index.vollendet(feld, spalte, zeile, alphabet[gezogen]);
                }
                for (int i = 1; !frei && i < groesse; ++i) {
                    const int naechster = (gezogen + i) % groesse;
                    if (!index.vollendet(feld, spalte, zeile, alphabet[naechster])) {
                        gezogen = naechster;
                        frei = true;
                    }
                }
            }
            zelle = alphabet[gezogen];
        }
    }
}

bool InLesefolgeEinschreiben(Gitter &feld, const QByteArray &buchstaben, const QList<QByteArray> &suchbegriffe)
{
    const int seite = feld.seite();
    const Gitter vorher = feld;
    const Begriffsindex index(suchbegriffe, seite);
    qsizetype naechster = 0;
    for (int zeile = 0; zeile < seite && naechster < buchstaben.size(); ++zeile)
        for (int spalte = 0; spalte < seite && naechster < buchstaben.size(); ++spalte) {
            char &zelle = feld(spalte, zeile);
            if (zelle != LeereZelle)
                continue;
            // The cells still empty are not looked at: an occurrence through
            // one of them is the filler letters' to prevent.
            if (index.vollendet(feld, spalte, zeile, buchstaben[naechster])) {
                feld = vorher;
                return false;
            }
            zelle = buchstaben[naechster++];
        }
    if (naechster < buchstaben.size()) {
        feld = vorher;
        return false;
    }
    return true;
}

bool istFeldseite(int seite)
{
    return std::find(Feldseiten.begin(), Feldseiten.end(), seite) != Feldseiten.end();
}

void Gitter::seiteSetzen(int seite)
{
    if (seite == m_seite)
        return;
    std::array<char, FeldZellen> neu;
    for (int spalte = 0; spalte < seite; ++spalte)
        for (int zeile = 0; zeile < seite; ++zeile)
            neu[size_t(spalte * seite + zeile)] =
                spalte < m_seite && zeile < m_seite ? (*this)(spalte, zeile) : LeereZelle;
    std::fill(neu.begin() + seite * seite, neu.end(), '\0');
    zellen = neu;
    m_seite = seite;
}

bool istHervorgehoben(char zelle)
{
    const auto b = static_cast<unsigned char>(zelle);
    return (b >= 'a' && b <= 'z') || b == 0xE4 /* ä */ || b == 0xF6 /* ö */ || b == 0xFC /* ü */
        || b == 0xDF /* ß */;
}

ZellFarben zellFarben(char zelle)
{
    if (istHervorgehoben(zelle))
        return {0xFFFF00, 0x0000FF};
    return {0x000000, 0xFFFFFF};
}
