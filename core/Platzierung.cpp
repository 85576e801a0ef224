#include "Platzierung.h"

#include "Zufall.h"

#include <algorithm>

const Schritt Versteckrichtung[5] = {{0, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}};

std::optional<Platz> Ziehung(const Gitter &feld, const QByteArray &wort, Zufall &zufall)
{
    const int laenge = int(std::min<qsizetype>(wort.size(), 1 << 20));
    Platz platz;
    platz.richtung = zufall.Random(8) + 1;
    if (platz.richtung > 4) {
        platz.richtung -= 4;
        platz.rueckwaerts = true;
    }

    // The length limits the start across the line; along the line only the
    // bounds test below does. Column first, then row.
    const int spanne = 19 - laenge;
    if (spanne < 0)
        return std::nullopt;
    switch (platz.richtung) {
    case 1:
        platz.spalte = zufall.Random(spanne);
        platz.zeile = 19 - zufall.Random(spanne);
        break;
    case 2:
        platz.spalte = zufall.Random(spanne);
        platz.zeile = zufall.Random(19);
        break;
    case 3:
        platz.spalte = zufall.Random(spanne);
        platz.zeile = zufall.Random(spanne);
        break;
    default:
        platz.spalte = zufall.Random(19);
        platz.zeile = zufall.Random(spanne);
        break;
    }

    const Schritt s = Versteckrichtung[platz.richtung];
    const int endSpalte = platz.spalte + (laenge - 1) * s.spalte;
    const int endZeile = platz.zeile + (laenge - 1) * s.zeile;
    if (!imFeld(endSpalte, endZeile))
        return std::nullopt;

    const char *buchstaben = wort.constData();
    for (int i = 0; i < laenge; ++i) {
        const char zelle = feld(platz.spalte + i * s.spalte, platz.zeile + i * s.zeile);
        const char soll = buchstaben[platz.rueckwaerts ? laenge - 1 - i : i];
        if (zelle != LeereZelle && zelle != soll)
            return std::nullopt;
    }
    platz.text = wort;
    if (platz.rueckwaerts)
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
