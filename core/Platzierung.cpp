#include "Platzierung.h"

#include "Zufall.h"

#include <algorithm>
#include <array>

namespace {
// How each direction draws its start cell on a 20 × 20 grid. A draw makes
// two Random calls, column first, then row, each in the range N - 1 - L
// ("gekuerzt") or N - 1 ("ganz"), N = 20 the side and L the length of the
// term; direction 1 counts its row from the bottom, N - 1 minus the draw:
//
//   direction                  start column        start row
//   1 down-left     (-1, +1)   Random(N - 1 - L)   N - 1 - Random(N - 1 - L)
//   2 top to bottom ( 0, +1)   Random(N - 1 - L)   Random(N - 1)
//   3 down-right    (+1, +1)   Random(N - 1 - L)   Random(N - 1 - L)
//   4 left to right (+1,  0)   Random(N - 1)       Random(N - 1 - L)
//
// These ranges only say which start cells a draw can give; the bounds test
// alone keeps a term inside the grid. A table, so that a draw takes no branch
// on the direction. Smaller grids draw from every start cell instead
// (`startbereich`).
enum Bereich : bool { ganz, gekuerzt };
enum Zaehlung : bool { vonOben, vonUnten };
struct Ziehart
{
    Bereich spalte;
    Bereich zeile;
    Zaehlung zeileVon;
};
constexpr Ziehart Zieharten[5] = {
    // start column, start row, row counted
    {ganz,     ganz,     vonOben},  // unused
    {gekuerzt, gekuerzt, vonUnten}, // 1 down-left
    {gekuerzt, ganz,     vonOben},  // 2 top to bottom
    {gekuerzt, gekuerzt, vonOben},  // 3 down-right
    {ganz,     gekuerzt, vonOben},  // 4 left to right
};

// The (direction, backwards) pairs a draw may pick, as the values w of the
// full draw Random(8): direction w mod 4 + 1, backwards when w >= 4. A
// restricted draw picks the k-th pair by Random(number of pairs).
struct Wuerfe
{
    int anzahl;
    std::array<int, 8> wurf;
};
constexpr Wuerfe ErlaubteWuerfe[3] = {
    // leicht: top to bottom (2), left to right (4)
    {2, {1, 3}},
    // mittel: also down-right (3) and up-right (1 backwards)
    {4, {1, 2, 3, 4}},
    // schwer: everything
    {8, {0, 1, 2, 3, 4, 5, 6, 7}},
};
const Wuerfe &wuerfe(Richtungen richtungen) { return ErlaubteWuerfe[int(richtungen)]; }

// Where a draw can start, for one direction: the start column is
// `spalteAb` + Random(`spalten`), the start row Random(`zeilen`), or the last
// row minus it when `zeileVonUnten`. Random(0) gives 0, so even a range of 0
// yields one value.
struct Startbereich
{
    int spalteAb;
    int spalten;
    int zeilen;
    bool zeileVonUnten;
};

// The ranges of one direction. On 20 × 20 they are the ones the draws have
// always had (the table above), where the length limits the start across the
// line and only the bounds test limits it along the line. On a smaller grid
// they hold exactly the start cells from which the term lies inside the grid,
// so that a term of N letters fits an N × N grid.
Startbereich startbereich(int richtung, int seite, int laenge)
{
    const int voll = seite - 1;
    if (seite >= GroessteSeite) {
        const int spanne = voll - laenge;
        const Ziehart art = Zieharten[richtung];
        return {0, art.spalte != ganz ? spanne : voll, art.zeile != ganz ? spanne : voll, art.zeileVon != vonOben};
    }
    const Schritt s = Richtungsschritt[richtung];
    const int laengs = seite - std::max(laenge, 1) + 1; // start cells along a line
    return {s.spalte < 0 ? seite - laengs : 0, s.spalte != 0 ? laengs : seite, s.zeile != 0 ? laengs : seite,
            false};
}

// Whether a term of this length can be drawn at all: on 20 × 20 up to 19
// letters, on a smaller grid up to its side.
bool ziehbar(int seite, int laenge)
{
    return seite >= GroessteSeite ? laenge <= seite - 1 : laenge <= seite;
}

int startspalte(const Startbereich &b, int gezogen) { return b.spalteAb + gezogen; }
int startzeile(const Startbereich &b, int gezogen, int voll) { return b.zeileVonUnten ? voll - gezogen : gezogen; }

int begrenzteLaenge(const Suchwort &wort) { return int(std::min<qsizetype>(wort.size(), 1 << 20)); }

// The bounds test and the conflict test of one candidate: the end cell lies
// in the grid, and each of the L cells is empty or holds the same byte.
bool passt(const Gitter &feld, const Suchwort &wort, int laenge, int richtung, bool rueckwaerts,
           int spalte, int zeile)
{
    const Schritt s = Richtungsschritt[richtung];
    const int endSpalte = spalte + (laenge - 1) * s.spalte;
    const int endZeile = zeile + (laenge - 1) * s.zeile;
    if (!feld.imFeld(endSpalte, endZeile))
        return false;

    // All L cells are examined, without a branch per cell.
    const int seite = feld.seite();
    const Zeichen *zellen = feld.zellen.data();
    const Zeichen *buchstaben = wort.constData();
    const int zellSchritt = s.spalte * seite + s.zeile;
    const int buchstabenSchritt = rueckwaerts ? -1 : 1;
    int zelle = spalte * seite + zeile;
    int buchstabe = rueckwaerts ? laenge - 1 : 0;
    bool frei = true;
    for (int i = 0; i < laenge; ++i) {
        const Zeichen z = zellen[zelle];
        frei &= (z == LeereZelle) | (z == buchstaben[buchstabe]);
        zelle += zellSchritt;
        buchstabe += buchstabenSchritt;
    }
    return frei;
}
} // namespace

std::optional<Platz> Ziehung(const Gitter &feld, const Suchwort &wort, Zufall &zufall,
                             Richtungen richtungen)
{
    const int laenge = begrenzteLaenge(wort);
    // d := w + 1, and d - 4 reversed when d > 4; w is Random(8) itself when
    // every pair is allowed.
    const int wurf = richtungen == Richtungen::schwer
        ? zufall.Random(8)
        : wuerfe(richtungen).wurf[size_t(zufall.Random(wuerfe(richtungen).anzahl))];
    const int richtung = wurf % 4 + 1;
    const bool rueckwaerts = wurf >= 4;

    // Column first, then row.
    const int seite = feld.seite();
    if (!ziehbar(seite, laenge))
        return std::nullopt;
    const Startbereich b = startbereich(richtung, seite, laenge);
    const int spalte = startspalte(b, zufall.Random(b.spalten));
    const int zeile = startzeile(b, zufall.Random(b.zeilen), seite - 1);
    if (!passt(feld, wort, laenge, richtung, rueckwaerts, spalte, zeile))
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

bool PlatzVorhanden(const Gitter &feld, const Suchwort &wort, Richtungen richtungen)
{
    const int laenge = begrenzteLaenge(wort);
    const int seite = feld.seite();
    if (!ziehbar(seite, laenge))
        return false;
    // Every value each Random call of a draw can give, in the same ranges.
    for (const Linie &linie : ErlaubteLinien(richtungen)) {
        const Startbereich b = startbereich(linie.richtung, seite, laenge);
        for (int spalte = 0; spalte < std::max(b.spalten, 1); ++spalte)
            for (int zeile = 0; zeile < std::max(b.zeilen, 1); ++zeile)
                if (passt(feld, wort, laenge, linie.richtung, linie.rueckwaerts, startspalte(b, spalte),
                          startzeile(b, zeile, seite - 1)))
                    return true;
    }
    return false;
}

QList<Linie> ErlaubteLinien(Richtungen richtungen)
{
    const Wuerfe &erlaubt = wuerfe(richtungen);
    QList<Linie> linien;
    for (int k = 0; k < erlaubt.anzahl; ++k)
        linien.append({erlaubt.wurf[size_t(k)] % 4 + 1, erlaubt.wurf[size_t(k)] >= 4});
    return linien;
}

bool PasstInLeeresFeld(const Suchwort &wort, int seite, Richtungen richtungen)
{
    Gitter leer;
    leer.seiteSetzen(seite);
    leer.leeren();
    return PlatzVorhanden(leer, wort, richtungen);
}

namespace {
// After this many failed draws a search asks once whether any draw could fit
// at all; the grid does not change during a search, so once is enough.
constexpr quint64 PruefungNach = 32;
// A reading of the clock costs more than a draw, so only the first eight
// failed draws are each followed by one; after them the clock is read every
// 1024th failed draw. 1024 draws take a few tens of microseconds, so a search
// still ends within a millisecond of its budget.
constexpr quint64 ErsteAblesungen = 8;
constexpr quint64 UhrAlle = 1024;
} // namespace

std::optional<Platz> Positionssuche(const Gitter &feld, const Suchwort &wort, Zufall &zufall, Uhr &uhr,
                                    Richtungen richtungen)
{
    const double start = uhr.SekundenJetzt();
    for (quint64 fehlversuche = 1;; ++fehlversuche) {
        if (auto platz = Ziehung(feld, wort, zufall, richtungen))
            return platz;
        if (fehlversuche <= ErsteAblesungen || fehlversuche % UhrAlle == 0) {
            double vergangen = uhr.SekundenJetzt() - start;
            if (vergangen < 0)
                vergangen += 86400.0;
            if (vergangen > Suchbudget)
                return std::nullopt;
        }
        if (fehlversuche == PruefungNach && !PlatzVorhanden(feld, wort, richtungen))
            return std::nullopt;
    }
}

void Einschreiben(Gitter &feld, const Platz &platz)
{
    const Schritt s = Richtungsschritt[platz.richtung];
    for (int i = 0; i < platz.text.size(); ++i)
        feld(platz.spalte + i * s.spalte, platz.zeile + i * s.zeile) = platz.text[i];
}

QString Zufriedenfrage(const Suchwort &wort)
{
    return QStringLiteral("Zufrieden mit ") + wort + QLatin1Char('?');
}

bool WortVerstecken(Raetsel &raetsel, const Suchwort &wort, Versteckumgebung &umgebung)
{
    for (;;) {
        const auto platz =
            Positionssuche(raetsel.Feld, wort, umgebung.zufall, umgebung.uhr, raetsel.richtungen);
        if (!platz)
            return false;
        raetsel.sichern();
        Einschreiben(raetsel.Feld, *platz);
        umgebung.anzeigen();
        if (raetsel.Antwort != DialogAlleJa)
            raetsel.Antwort = quint16(umgebung.frage(wort));
        if (raetsel.Antwort == DialogNein) {
            raetsel.zuruecksetzen();
            umgebung.anzeigen();
            continue;
        }
        umgebung.aufnehmen(wort);
        umgebung.anzeigen();
        return true;
    }
}
