#include "Platzierung.h"

#include "Zufall.h"

#include <algorithm>

const Schritt Versteckrichtung[5] = {{0, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}};

namespace {
// How a direction draws its start cell: which of the two draws take the
// range 19 - L (the others take 19), and whether the row is counted from the
// bottom (19 minus the draw). A table, so that a draw takes no branch on
// the direction.
struct Ziehart
{
    bool spalteNachLaenge;
    bool zeileNachLaenge;
    bool zeileVonUnten;
};
constexpr Ziehart Zieharten[5] = {
    {false, false, false}, {true, true, true}, {true, false, false}, {true, true, false}, {false, true, false},
};
} // namespace

std::optional<Platz> Ziehung(const Gitter &feld, const QByteArray &wort, Zufall &zufall)
{
    const int laenge = int(std::min<qsizetype>(wort.size(), 1 << 20));
    // d := Random(8) + 1, and d - 4 reversed when d > 4.
    const int wurf = zufall.Random(8);
    const int richtung = wurf % 4 + 1;
    const bool rueckwaerts = wurf >= 4;

    // The length limits the start across the line; along the line only the
    // bounds test below does. Column first, then row.
    const int spanne = 19 - laenge;
    if (spanne < 0)
        return std::nullopt;
    const Ziehart art = Zieharten[richtung];
    const int spalte = zufall.Random(art.spalteNachLaenge ? spanne : 19);
    const int gezogeneZeile = zufall.Random(art.zeileNachLaenge ? spanne : 19);
    const int zeile = art.zeileVonUnten ? 19 - gezogeneZeile : gezogeneZeile;

    const Schritt s = Versteckrichtung[richtung];
    const int endSpalte = spalte + (laenge - 1) * s.spalte;
    const int endZeile = zeile + (laenge - 1) * s.zeile;
    if (!imFeld(endSpalte, endZeile))
        return std::nullopt;

    // All L cells are examined; each must be empty or hold the same byte.
    const char *zellen = feld.zellen.data();
    const char *buchstaben = wort.constData();
    const int zellSchritt = s.spalte * FeldSeite + s.zeile;
    const int buchstabenSchritt = rueckwaerts ? -1 : 1;
    int zelle = spalte * FeldSeite + zeile;
    int buchstabe = rueckwaerts ? laenge - 1 : 0;
    bool frei = true;
    for (int i = 0; i < laenge; ++i) {
        const char z = zellen[zelle];
        frei &= (z == LeereZelle) | (z == buchstaben[buchstabe]);
        zelle += zellSchritt;
        buchstabe += buchstabenSchritt;
    }
    if (!frei)
        return std::nullopt;

    Platz platz;
    platz.richtung = richtung;
    platz.rueckwaerts = rueckwaerts;
    platz.spalte = spalte;
    platz.zeile = zeile;
    platz.text = wort;
    if (rueckwaerts)
        std::reverse(platz.text.begin(), platz.text.end());
    return platz;
}

std::optional<Platz> Positionssuche(const Gitter &feld, const QByteArray &wort, Zufall &zufall,
                                    Uhr &uhr)
{
    const double start = uhr.SekundenJetzt();
    for (;;) {
        if (auto platz = Ziehung(feld, wort, zufall))
            return platz;
        double vergangen = uhr.SekundenJetzt() - start;
        if (vergangen < 0)
            vergangen += 86400.0;
        if (vergangen > Suchbudget)
            return std::nullopt;
    }
}

void Einschreiben(Gitter &feld, const Platz &platz)
{
    const Schritt s = Versteckrichtung[platz.richtung];
    for (int i = 0; i < platz.text.size(); ++i)
        feld(platz.spalte + i * s.spalte, platz.zeile + i * s.zeile) = platz.text[i];
}

QByteArray Zufriedenfrage(const QByteArray &wort)
{
    return QByteArrayLiteral("Zufrieden mit ") + wort + '?';
}

bool WortVerstecken(Raetsel &raetsel, const QByteArray &wort, Versteckumgebung &umgebung)
{
    for (;;) {
        const auto platz = Positionssuche(raetsel.Feld, wort, umgebung.zufall, umgebung.uhr);
        if (!platz)
            return false;
        raetsel.sichern();
        Einschreiben(raetsel.Feld, *platz);
        umgebung.anzeigen();
        if (raetsel.Antwort != mrYesToAll)
            raetsel.Antwort = quint16(umgebung.frage(wort));
        if (raetsel.Antwort == mrNo) {
            raetsel.zuruecksetzen();
            umgebung.anzeigen();
            continue;
        }
        umgebung.aufnehmen(wort);
        umgebung.anzeigen();
        return true;
    }
}
