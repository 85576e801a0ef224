/*
 * Turns a grid that holds some placed letters into a full one. The hidden terms yield an alphabet
 * and, on request, weights; each empty cell then takes a drawn letter that a Wortwache checks
 * against the neighbouring cells before it is written. Letters to be written in reading order pass
 * through the same kind of check, but the first refusal undoes them all. Filling leaves no empty
 * cell, so counting free cells and writing such letters must come before it.
 */
#include "Feld.h"

#include "Cp1252.h"
#include "Wortwache.h"
#include "Zufall.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <numeric>

namespace {
// The basic alphabets of the scripts a fill speaks, in the order they come in
// the fill alphabet.
struct Grundalphabet
{
    // Compared with the script Qt reports for each character of the terms; one match brings in the
    // whole range.
    QChar::Script schrift;
    char16_t von;
    // Inclusive, like von. Code points between the two ends that are no letters are skipped when
    // the range is read, such as the unassigned one between Rho and Sigma.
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
    // The three groups never mix: umlauts give 0 to 2, Windows-1252 bytes 3 to 258, and anything
    // else at least 259.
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
    // Removes adjacent duplicates only, hence the sort before it.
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
        // Noted for every letter, even one that is not added below, because it decides whether A
        // to Z steps in.
        buchstaben |= z.isLetter();
        if (buchstabeOderZiffer(z) && !istHervorgehoben(z) && !alphabet.contains(z))
            weitere.append(z);
    }
    // Digits alone get here: for "2024" the alphabet becomes A to Z followed by 0, 2 and 4, 29
    // characters. Terms in Hebrew do not, since they have letters of their own.
    if (alphabet.isEmpty() && !buchstaben)
        alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    std::sort(weitere.begin(), weitere.end(),
              [](Zeichen a, Zeichen b) { return weitereReihenfolge(a) < weitereReihenfolge(b); });
    for (const Zeichen z : weitere)
        if (!alphabet.contains(z))
            alphabet += z;
    return alphabet;
}

QList<qint64> Fuellgewichte(const Suchwort &alphabet, const Suchwoerter &suchbegriffe, Fuellung fuellung)
{
    // An empty list is the signal for the even draw, here and when the terms share no letter with
    // the alphabet.
    if (fuellung == Fuellung::gleich)
        return {};
    QHash<char16_t, qint64> anzahl;
    qint64 alle = 0;
    for (const Suchwort &wort : suchbegriffe)
        for (const QChar c : wort)
            if (alphabet.contains(c)) {
                ++anzahl[c.unicode()];
                ++alle;
            }
    if (alle == 0)
        return {};
    const qint64 k = alphabet.size();
    QList<qint64> gewichte;
    qint64 summe = 0;
    for (const QChar c : alphabet) {
        // For "ABBA" with A to Z, k is 26 and alle is 4: A and B weigh 4 * 26 * 2 + 4 = 212 each,
        // the other 24 letters 4 each, 520 in all. A letter absent from the terms still weighs
        // alle, so it can be drawn.
        gewichte.append(4 * k * anzahl.value(c.unicode()) + alle);
        summe += gewichte.last();
    }
    // One Random(n) takes an int: a sum beyond it is halved, each weight kept
    // above 0, which changes the shares by a hair at most.
    while (summe > std::numeric_limits<int>::max()) {
        summe = 0;
        for (qint64 &g : gewichte) {
            g = std::max<qint64>(1, g / 2);
            summe += g;
        }
    }
    return gewichte;
}

void FeldAuffuellen(Gitter &feld, Zufall &zufall, const Suchwoerter &suchbegriffe, Fuellung fuellung)
{
    const int seite = feld.seite();
    // The hidden terms must not stand a second time, nor a rude word at all.
    Wortwache index(seite);
    index.hinzu(suchbegriffe);
    index.hinzu(Schimpfwoerter());
    const Suchwort alphabet = Fuellalphabet(suchbegriffe);
    const int groesse = int(alphabet.size());
    const QList<qint64> gewichte = Fuellgewichte(alphabet, suchbegriffe, fuellung);
    // Fits an int because Fuellgewichte has halved larger sums; 0 for the even draw, which does
    // not use it.
    const int summe = int(std::accumulate(gewichte.begin(), gewichte.end(), qint64(0)));
    const auto ziehen = [&]() -> int {
        if (gewichte.isEmpty())
            return zufall.Random(groesse);
        qint64 wert = zufall.Random(summe);
        int i = 0;
        // Walks through the weights until the draw falls inside one: with 212, 212, 4 and a draw
        // of 300, 88 remains after the first, so index 1 is taken. The walk stays inside the list
        // because the draw is below summe.
        while (wert >= gewichte[i])
            wert -= gewichte[i++];
        return i;
    };
    for (int spalte = 0; spalte < seite; ++spalte) {
        // The order of the cells decides which draw lands where, so changing it gives another grid
        // for the same seed.
        for (int zeile = 0; zeile < seite; ++zeile) {
            Zeichen &zelle = feld(spalte, zeile);
            if (zelle != LeereZelle)
                continue;
            int gezogen = ziehen();
            bool frei = !index.vollendet(feld, spalte, zeile, alphabet[gezogen]);
            // Counts from 1 because the draw above was the first.
            for (int zuege = 1; !frei && zuege < FuellZuege; ++zuege) {
                gezogen = ziehen();
                frei = !index.vollendet(feld, spalte, zeile, alphabet[gezogen]);
            }
            // Steps through the other letters without using the generator: after index 24 of 26
            // come 25, 0, 1 and so on, stopping before 24 itself.
            for (int i = 1; !frei && i < groesse; ++i) {
                const int naechster = (gezogen + i) % groesse;
                if (!index.vollendet(feld, spalte, zeile, alphabet[naechster])) {
                    gezogen = naechster;
                    frei = true;
                }
            }
            // Written at once, so that the checks for later cells see this letter.
            zelle = alphabet[gezogen];
        }
    }
}

int FreieZellen(const Gitter &feld)
{
    // Stops at the cells of the current side, as the storage behind them may hold anything.
    return int(std::count(feld.zellen.begin(), feld.zellen.begin() + feld.zellenzahl(), LeereZelle));
}

bool InLesefolgeEinschreiben(Gitter &feld, const Suchwort &buchstaben, const Suchwoerter &suchbegriffe)
{
    const int seite = feld.seite();
    // A refusal can come after several letters are already in place, so the whole grid is kept to
    // be put back.
    const Gitter vorher = feld;
    // The hidden terms only: the letters are the teacher's, not drawn.
    Wortwache index(seite);
    index.hinzu(suchbegriffe);
    qsizetype naechster = 0;
    for (int zeile = 0; zeile < seite && naechster < buchstaben.size(); ++zeile)
        for (int spalte = 0; spalte < seite && naechster < buchstaben.size(); ++spalte) {
            Zeichen &zelle = feld(spalte, zeile);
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
    // Three letters for two free cells get here with both cells filled, hence the restore. An
    // empty buchstaben changes nothing and succeeds.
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
    // A cell's number depends on the side: column 1, row 0 is number 20 at side 20 but 8 at side
    // 8. The cells are therefore moved through new arrays, not in place. The side must not exceed
    // GroessteSeite, which the storage is sized for.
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
    // Set last, because the reads above still find the old cells through m_seite.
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
