#include "Suche.h"

#include "Cp1252.h"

#include <QHash>

#include <algorithm>

namespace {
// Whether `wort` stands at (c, r) in direction d, every letter compared.
bool stehtDort(const Gitter &feld, int c, int r, const Schritt &s, const Suchwort &wort)
{
    const int laenge = int(wort.size());
    if (!feld.imFeld(c + (laenge - 1) * s.spalte, r + (laenge - 1) * s.zeile))
        return false;
    for (int k = 1; k < laenge; ++k)
        if (feld(c + k * s.spalte, r + k * s.zeile) != wort[k])
            return false;
    return true;
}

// The scan of VorkommenMarkieren, handing each occurrence to `gefunden` right
// after marking it.
int VorkommenMarkieren(Gitter &feld, const Suchwort &wort,
                       const std::function<void(const Vorkommen &)> &gefunden)
{
    const qsizetype laenge = wort.size();
    const int seite = feld.seite();
    if (laenge == 0 || laenge > seite)
        return 0;
    int treffer = 0;
    for (int c = 0; c < seite; ++c) {
        for (int r = 0; r < seite; ++r) {
            if (feld(c, r) != wort[0])
                continue;
            for (int d = 1; d <= 8; ++d) {
                const Schritt s = Richtungsschritt[d];
                if (!stehtDort(feld, c, r, s, wort))
                    continue;
                for (int k = 0; k < laenge; ++k) {
                    feld(c + k * s.spalte, r + k * s.zeile) = kleinesZeichen(wort[k]);
                    feld.markieren(c + k * s.spalte, r + k * s.zeile);
                }
                ++treffer;
                if (gefunden)
                    gefunden(Vorkommen{c, r, d, int(laenge)});
            }
        }
    }
    return treffer;
}
} // namespace

int VorkommenMarkieren(Gitter &feld, const Suchwort &wort, const std::function<void()> &neuZeichnen)
{
    return VorkommenMarkieren(feld, wort, [&](const Vorkommen &) {
        if (neuZeichnen)
            neuZeichnen();
    });
}

QList<Vorkommen> VorkommenFinden(const Gitter &feld, const Suchwort &wort)
{
    Gitter markiert = feld;
    QList<Vorkommen> stellen;
    VorkommenMarkieren(markiert, wort, [&](const Vorkommen &v) { stellen.append(v); });
    return stellen;
}

QList<Vorkommen> AlleVorkommen(const Gitter &feld, const Suchwort &wort)
{
    QList<Vorkommen> stellen;
    const qsizetype laenge = wort.size();
    const int seite = feld.seite();
    if (laenge == 0 || laenge > seite)
        return stellen;
    for (int c = 0; c < seite; ++c)
        for (int r = 0; r < seite; ++r) {
            if (feld(c, r) != wort[0])
                continue;
            for (int d = 1; d <= 8; ++d)
                if (stehtDort(feld, c, r, Richtungsschritt[d], wort))
                    stellen.append(Vorkommen{c, r, d, int(laenge)});
        }
    return stellen;
}

int Loesung::anzahl() const
{
    int n = 0;
    for (int i = 0; i < seite * seite; ++i)
        n += zellen[size_t(i)];
    return n;
}


Loesung LoesungFinden(const Gitter &feld, const Suchwoerter &begriffe)
{
    // The cells of each character, in scan order. Most terms of a long list
    // stand nowhere; they are ruled out from the cells of their first letter
    // alone. One that stands somewhere is scanned as the highlight scans it,
    // which finds its first place just the same, marks being made only from
    // there on.
    const int seite = feld.seite();
    QHash<char16_t, QList<short>> zellenVon;
    for (int i = 0; i < feld.zellenzahl(); ++i)
        zellenVon[feld.zellen[size_t(i)].unicode()].append(short(i));

    Loesung loesung;
    loesung.seite = seite;
    Gitter markiert;
    for (const Suchwort &wort : begriffe) {
        if (wort.isEmpty() || wort.size() > seite)
            continue;
        const QList<short> anfaenge = zellenVon.value(wort[0].unicode());
        const bool steht = std::any_of(anfaenge.begin(), anfaenge.end(), [&](short i) {
            return std::any_of(Richtungsschritt + 1, Richtungsschritt + 9, [&](const Schritt &s) {
                return stehtDort(feld, i / seite, i % seite, s, wort);
            });
        });
        if (!steht)
            continue;
        markiert = feld;
        VorkommenMarkieren(markiert, wort, [&](const Vorkommen &v) {
            const Schritt s = Richtungsschritt[v.richtung];
            for (int k = 0; k < v.laenge; ++k)
                loesung.zellen[size_t((v.spalte + k * s.spalte) * seite + v.zeile + k * s.zeile)] = true;
        });
    }
    return loesung;
}
