#include "Feld.h"

#include "Cp1252.h"
#include "Zufall.h"

#include <QHash>

#include <algorithm>

namespace {

// The hidden terms by letter: for each character, every term that holds it
// and where. A filler letter is then checked only against the terms that
// hold it, along the eight lines through its cell.
class Begriffsindex
{
public:
    Begriffsindex(const Suchwoerter &suchbegriffe, int seite)
    {
        for (const Suchwort &wort : suchbegriffe)
            if (!wort.isEmpty() && wort.size() <= seite)
                m_begriffe.append(wort);
        std::sort(m_begriffe.begin(), m_begriffe.end());
        m_begriffe.erase(std::unique(m_begriffe.begin(), m_begriffe.end()), m_begriffe.end());
        for (qsizetype b = 0; b < m_begriffe.size(); ++b)
            for (int k = 0; k < m_begriffe[b].size(); ++k)
                m_stellen[m_begriffe[b][k].unicode()].append({int(b), k});
    }

    bool leer() const { return m_begriffe.isEmpty(); }

    // Whether `buchstabe` in the cell would make some term stand there, the
    // other cells of that place holding the term's letters already.
    bool vollendet(const Gitter &feld, int spalte, int zeile, Zeichen buchstabe) const
    {
        const auto stellen = m_stellen.constFind(buchstabe.unicode());
        if (stellen == m_stellen.cend())
            return false;
        for (const Stelle &stelle : *stellen) {
            const Suchwort &wort = m_begriffe[stelle.begriff];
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
    Suchwoerter m_begriffe; // each once, 1 ... N letters
    QHash<char16_t, QList<Stelle>> m_stellen;
};

} // namespace

namespace {
// The basic alphabets of the scripts a fill speaks, in the order they come in
// the fill alphabet.
struct Grundalphabet
{
    QChar::Script schrift;
    char16_t von;
    char16_t bis;
};
constexpr Grundalphabet Grundalphabete[] = {
    {QChar::Script_Latin, u'A', u'Z'},
    {QChar::Script_Greek, u'Α', u'Ω'},
    {QChar::Script_Cyrillic, u'А', u'Я'},
};

bool buchstabeOderZiffer(Zeichen z)
{
    const int byte = cp1252Byte(z.unicode());
    return byte >= 0 ? istBuchstabeOderZiffer(char(byte)) : z.isLetter() || z.isDigit();
}

// Where a further letter stands among the others: Ä, Ö, Ü, then Windows-1252
// by its bytes, then the rest by Unicode.
int weitereReihenfolge(Zeichen z)
{
    switch (z.unicode()) {
    case u'Ä':
        return 0;
    case u'Ö':
        return 1;
    case u'Ü':
        return 2;
    }
    const int byte = cp1252Byte(z.unicode());
    return byte >= 0 ? 3 + byte : 3 + 256 + z.unicode();
}
} // namespace

Suchwort Fuellalphabet(const Suchwoerter &suchbegriffe)
{
    QList<char16_t> vorkommend;
    for (const Suchwort &wort : suchbegriffe)
        for (const QChar c : wort)
            vorkommend.append(c.unicode());
    std::sort(vorkommend.begin(), vorkommend.end());
    vorkommend.erase(std::unique(vorkommend.begin(), vorkommend.end()), vorkommend.end());

    Suchwort alphabet;
    bool buchstaben = false;
    for (const Grundalphabet &grund : Grundalphabete) {
        const bool benutzt = std::any_of(vorkommend.begin(), vorkommend.end(),
                                         [&](char16_t c) { return QChar(c).script() == grund.schrift; });
        if (!benutzt)
            continue;
        for (char16_t c = grund.von; c <= grund.bis; ++c)
            if (QChar(c).isLetter())
                alphabet += QChar(c);
    }
    QList<Zeichen> weitere;
    for (const char16_t c : vorkommend) {
        const Zeichen z(c);
        buchstaben |= z.isLetter();
        if (buchstabeOderZiffer(z) && !istHervorgehoben(z) && !alphabet.contains(z))
            weitere.append(z);
    }
    if (alphabet.isEmpty() && !buchstaben)
        alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    std::sort(weitere.begin(), weitere.end(),
              [](Zeichen a, Zeichen b) { return weitereReihenfolge(a) < weitereReihenfolge(b); });
    for (const Zeichen z : weitere)
        if (!alphabet.contains(z))
            alphabet += z;
    return alphabet;
}

void FeldAuffuellen(Gitter &feld, Zufall &zufall, const Suchwoerter &suchbegriffe)
{
    const int seite = feld.seite();
    const Begriffsindex index(suchbegriffe, seite);
    const Suchwort alphabet = Fuellalphabet(suchbegriffe);
    const int groesse = int(alphabet.size());
    for (int spalte = 0; spalte < seite; ++spalte) {
        for (int zeile = 0; zeile < seite; ++zeile) {
            Zeichen &zelle = feld(spalte, zeile);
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

bool istFeldseite(int seite)
{
    return std::find(Feldseiten.begin(), Feldseiten.end(), seite) != Feldseiten.end();
}

void Gitter::seiteSetzen(int seite)
{
    if (seite == m_seite)
        return;
    std::array<Zeichen, FeldZellen> neu{};
    std::array<bool, FeldZellen> neueMarken{};
    for (int spalte = 0; spalte < seite; ++spalte)
        for (int zeile = 0; zeile < seite; ++zeile) {
            const bool alt = spalte < m_seite && zeile < m_seite;
            neu[size_t(spalte * seite + zeile)] = alt ? (*this)(spalte, zeile) : LeereZelle;
            neueMarken[size_t(spalte * seite + zeile)] = alt && markiert(spalte, zeile);
        }
    zellen = neu;
    marken = neueMarken;
    m_seite = seite;
}

bool istHervorgehoben(Zeichen zelle, bool markiert)
{
    const char16_t c = zelle.unicode();
    return markiert || (c >= u'a' && c <= u'z') || c == u'ä' || c == u'ö' || c == u'ü' || c == u'ß';
}

ZellFarben zellFarben(Zeichen zelle, bool markiert)
{
    if (istHervorgehoben(zelle, markiert))
        return {0xFFFF00, 0x0000FF};
    return {0x000000, 0xFFFFFF};
}
