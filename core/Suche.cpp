#include "Suche.h"

#include "Cp1252.h"

const Schritt Suchrichtung[9] = {{0, 0},  {-1, 1}, {0, 1},   {1, 1}, {1, 0},
                                 {1, -1}, {0, -1}, {-1, -1}, {-1, 0}};

int WortMarkieren(Gitter &feld, const QByteArray &wort, const std::function<void()> &neuZeichnen)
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
                if (neuZeichnen)
                    neuZeichnen();
            }
        }
    }
    return treffer;
}
