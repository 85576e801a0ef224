#include "Feld.h"

#include "Cp1252.h"
#include "Wortwache.h"
#include "Zufall.h"

#include <algorithm>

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
    // The hidden terms must not stand a second time, nor a rude word at all.
    Wortwache index(seite);
    index.hinzu(suchbegriffe);
    index.hinzu(Schimpfwoerter());
    const QByteArray alphabet = Fuellalphabet(suchbegriffe);
    const int groesse = int(alphabet.size());
    for (int spalte = 0; spalte < seite; ++spalte) {
        for (int zeile = 0; zeile < seite; ++zeile) {
            char &zelle = feld(spalte, zeile);
            if (zelle != LeereZelle)
                continue;
            int gezogen = zufall.Random(groesse);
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
            zelle = alphabet[gezogen];
        }
    }
}

int FreieZellen(const Gitter &feld)
{
    return int(std::count(feld.zellen.begin(), feld.zellen.begin() + feld.zellenzahl(), LeereZelle));
}

bool InLesefolgeEinschreiben(Gitter &feld, const QByteArray &buchstaben, const QList<QByteArray> &suchbegriffe)
{
    const int seite = feld.seite();
    const Gitter vorher = feld;
    // The hidden terms only: the letters are the teacher's, not drawn.
    Wortwache index(seite);
    index.hinzu(suchbegriffe);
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
