#include "Suche.h"

#include "Cp1252.h"

const Schritt Suchrichtung[9] = {{0, 0},  {-1, 1}, {0, 1},   {1, 1}, {1, 0},
                                 {1, -1}, {0, -1}, {-1, -1}, {-1, 0}};

int WortMarkieren(Gitter &feld, const QByteArray &wort, const std::function<void()> &neuZeichnen)
{
    return VorkommenMarkieren(feld, wort, [&](const Vorkommen &) {
        if (neuZeichnen)
            neuZeichnen();
    });
}

int VorkommenMarkieren(Gitter &feld, const QByteArray &wort,
                       const std::function<void(const Vorkommen &)> &gefunden)
{
    const qsizetype laenge = wort.size();
    if (laenge == 0 || laenge > FeldSeite)
        return 0;
    int treffer = 0;
    for (int c = 0; c < FeldSeite; ++c) {
        for (int r = 0; r < FeldSeite; ++r) {
            if (feld(c, r) != wort[0])
                continue;
            for (int d = 1; d <= 8; ++d) {
                const Schritt s = Suchrichtung[d];
                bool passt = true;
                for (int k = 1; k < laenge && passt; ++k) {
                    const int spalte = c + k * s.spalte;
                    const int zeile = r + k * s.zeile;
                    passt = imFeld(spalte, zeile) && feld(spalte, zeile) == wort[k];
                }
                if (!passt)
                    continue;
                for (int k = 0; k < laenge; ++k)
                    feld(c + k * s.spalte, r + k * s.zeile) = kleinBuchstabe(wort[k]);
                ++treffer;
                if (gefunden)
                    gefunden(Vorkommen{c, r, d, int(laenge)});
            }
        }
    }
    return treffer;
}

QList<Vorkommen> VorkommenFinden(const Gitter &feld, const QByteArray &wort)
{
    Gitter markiert = feld;
    QList<Vorkommen> stellen;
    VorkommenMarkieren(markiert, wort, [&](const Vorkommen &v) { stellen.append(v); });
    return stellen;
}

int Loesung::anzahl() const
{
    int n = 0;
    for (bool z : zellen)
        n += z;
    return n;
}

Loesung LoesungFinden(const Gitter &feld, const QList<QByteArray> &begriffe)
{
    Loesung loesung;
    Gitter markiert;
    for (const QByteArray &wort : begriffe) {
        if (wort.isEmpty() || wort.size() > FeldSeite)
            continue;
        markiert = feld;
        VorkommenMarkieren(markiert, wort, [&](const Vorkommen &v) {
            const Schritt s = Suchrichtung[v.richtung];
            for (int k = 0; k < v.laenge; ++k)
                loesung.zellen[size_t((v.spalte + k * s.spalte) * FeldSeite + v.zeile + k * s.zeile)] = true;
        });
    }
    return loesung;
}
