#include "Arbeitsblatt.h"

#include "Begriffsliste.h"
#include "Cp1252.h"
#include "Loesen.h"
#include "Sortierung.h"
#include "Suche.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr double ZehntelMmJePunkt = 254.0 / 72.0;

// Heights and gaps of the page, in 0.1 mm.
constexpr int UeberschriftHoehe = 90;
constexpr int NamenAbstand = 15;
constexpr int NamenHoehe = 50;
// The instruction under the name line: two lines of the name line's size.
constexpr int AnleitungAbstand = 10;
constexpr int AnleitungZeile = 50;
// The coloured ground of a word bank reaches this far beyond its terms.
constexpr int WortbankRand = 15;
constexpr int GitterAbstand = 40;
constexpr int ListenAbstand = 50;
// The block of the Lösungswort: its heading line, the rows of boxes and the
// line that says where the letters are.
constexpr int LoesungsKopfHoehe = 50;
constexpr int LoesungsKopfAbstand = 10;
constexpr int KastenZeilenAbstand = 15;
constexpr int HinweisHoehe = 50;
// The ring's radius as a share of the cell: clear of the letter's capital,
// clear of the centres of the cells beside the line.
constexpr double RingRadius = 0.42;

// Advances of Arial (and Liberation Sans) as a share of the font size: no
// letter, digit or sign is wider than a capital W, except these few.
constexpr double BreitesZeichen = 1.02;
constexpr double NormalesZeichen = 0.944;
// Letters beyond Windows-1252 come from whichever font has them, whose
// advances are not those of Arial: each counts as wide as the widest of them
// (Ж, Щ, Ш in DejaVu Sans).
constexpr double FremdesZeichen = 1.1;

// The widest advances of a worksheet face as shares of its size: of every
// character but the wide few, and of those; and its capitals' height. Each
// measured on the face's regular and bold cuts (and on their lower case),
// rounded up. Andika and OpenDyslexic set their lines wider apart, as their
// makers mean them to be read: `zeile` times the list's line.
struct Schriftmass
{
    double normal;
    double breit;
    double versal;
    double zeile = 1.0;
};

Schriftmass schriftmass(Malbefehl::Schrift schrift)
{
    switch (schrift) {
    case Malbefehl::Schrift::Andika:
        return {1.05, 1.17, 0.713, 1.15};
    case Malbefehl::Schrift::OpenDyslexic:
        return {1.13, 1.45, 0.729, 1.2};
    // Comic Neue, and as wide as Comic Sans MS, which Windows takes where
    // it has it.
    case Malbefehl::Schrift::Kids:
        return {1.0, 1.45, 0.681};
    default:
        return {NormalesZeichen, BreitesZeichen, Blatt::Versalhoehe};
    }
}

bool breitesZeichen(unsigned char byte)
{
    switch (byte) {
    case '@':
    case 0x85: // …
    case 0x89: // ‰
    case 0x8C: // Œ
    case 0x97: // —
    case 0x99: // ™
    case 0xC6: // Æ
    // Control characters and the bytes Windows-1252 leaves undefined: the
    // font may show them as a box of its own width.
    case 0x81:
    case 0x8D:
    case 0x8F:
    case 0x90:
    case 0x9D:
        return true;
    default:
        return byte < 0x20 || byte == 0x7F;
    }
}

using Ausrichtung = Malbefehl::Ausrichtung;

Malbefehl text(const QString &inhalt, int x, int y, int breite, int hoehe, int groesse, bool fett,
               Ausrichtung ausrichtung, quint32 farbe = Farbe::Schwarz)
{
    Malbefehl b;
    b.text = inhalt;
    b.x = x;
    b.y = y;
    b.breite = breite;
    b.hoehe = hoehe;
    b.groesse = groesse;
    b.fett = fett;
    b.ausrichtung = ausrichtung;
    b.farbe = farbe;
    return b;
}

Malbefehl rahmen(int x, int y, int breite, int hoehe, int strich)
{
    Malbefehl b;
    b.art = Malbefehl::Art::Rahmen;
    b.x = x;
    b.y = y;
    b.breite = breite;
    b.hoehe = hoehe;
    b.strich = strich;
    return b;
}

// The term list's measures at one size, in 0.1 mm: at 12 pt a line of
// 5.2 mm, a tick box as high as a capital; at any other size all of them in
// proportion.
struct Listenmass
{
    int groesse = Blatt::BegriffGroesse;
    int zeile = 52;
    int kaestchen = 30;
    int kaestchenAbstand = 15;
    int spaltenAbstand = 50;
    int kopfHoehe = 50;  // the line "Suchbegriffe:"
    int kopfAbstand = 10;
};

Listenmass listenmass(int groesse, Malbefehl::Schrift schrift = Malbefehl::Schrift::Arial)
{
    const Listenmass zwoelf;
    auto mal = [&](int wert) { return int(std::lround(double(wert) * groesse / zwoelf.groesse)); };
    const int zeile = int(std::lround(mal(zwoelf.zeile) * schriftmass(schrift).zeile));
    return {groesse,           zeile,          mal(zwoelf.kaestchen), mal(zwoelf.kaestchenAbstand),
            mal(zwoelf.spaltenAbstand), mal(zwoelf.kopfHoehe), mal(zwoelf.kopfAbstand)};
}

QList<int> begriffBreiten(const Suchwoerter &begriffe, int groesse, Malbefehl::Schrift schrift)
{
    QList<int> breiten;
    breiten.reserve(begriffe.size());
    for (const Suchwort &begriff : begriffe)
        breiten.append(BegriffBreite(begriff, groesse, schrift));
    return breiten;
}

// A block of terms in columns: filled down the first column, then the next;
// each column as wide as its longest term needs.
struct Spalten
{
    int zeilen = 0;
    QList<int> breiten; // of the terms' text, in 0.1 mm
};

int eintragBreite(const Listenmass &m, int textBreite) { return m.kaestchen + m.kaestchenAbstand + textBreite; }

// The fewest lines in which the terms fit into `breite`; one column at the
// least, however wide its longest term.
Spalten spaltenFinden(const QList<int> &breiten, int breite, const Listenmass &m)
{
    const int n = int(breiten.size());
    Spalten beste;
    beste.zeilen = n;
    beste.breiten = breiten;
    // No column is narrower than a tick box with its gap.
    const int hoechstens = std::min(n, breite / (m.kaestchen + m.kaestchenAbstand) + 1);
    for (int k = 2; k <= hoechstens; ++k) {
        const int zeilen = (n + k - 1) / k;
        if (zeilen >= beste.zeilen)
            continue;
        int gesamt = 0;
        for (int s = 0; s * zeilen < n; ++s) {
            const auto von = breiten.begin() + s * zeilen;
            const auto bis = breiten.begin() + std::min(n, (s + 1) * zeilen);
            gesamt += eintragBreite(m, *std::max_element(von, bis)) + (s > 0 ? m.spaltenAbstand : 0);
        }
        if (gesamt <= breite)
            beste.zeilen = zeilen;
    }
    return beste;
}

// How many of the terms from `von` on fit in `zeilen` lines of `breite`; at
// least `mindestens`, so a page of terms alone always takes one.
int passendeAnzahl(const QList<int> &breiten, int von, int zeilen, int breite, const Listenmass &liste,
                   int mindestens)
{
    const int rest = int(breiten.size()) - von;
    auto passt = [&](int m) { return spaltenFinden(breiten.mid(von, m), breite, liste).zeilen <= zeilen; };
    if (rest <= 0)
        return 0;
    if (zeilen <= 0 || !passt(1))
        return std::min(rest, mindestens);
    if (passt(rest))
        return rest;
    int gut = 1, schlecht = rest;
    while (schlecht - gut > 1) {
        const int mitte = gut + (schlecht - gut) / 2;
        (passt(mitte) ? gut : schlecht) = mitte;
    }
    return gut;
}

// Where everything stands, in the sheet's coordinates.
struct Aufbau
{
    int mitte = 0;     // x of the sheet's middle
    int oben = 0;      // top of the heading
    int unten = 0;     // lowest line anything may reach
    int textBreite = 0; // width the heading may take
    int zelle = 0;
    int buchstabe = 0; // size of the grid's letters, 0.1 pt
    // The face, the least size of the terms and the share of a cell a
    // grid letter's capital takes.
    Malbefehl::Schrift schrift = Malbefehl::Schrift::Arial;
    int grund = Blatt::BegriffGroesse;
    double anteil = Blatt::BuchstabeImFeld;
    int anleitungOben = 0; // top of the instruction's two lines
    int gitterLinks = 0;
    int gitterOben = 0;
    // The terms of each page: the first term and how many.
    QList<std::pair<int, int>> seiten;
    // The list's size, and the width of each term at that size.
    Listenmass liste;
    QList<int> breiten;
};

int listenOben(const Aufbau &a, int n) { return a.gitterOben + n * a.zelle + ListenAbstand; }

// A measure of the texts around the grid (the name line, the instruction,
// the Lösungswort's lines) at the sheet's letter size: as it is at 12 pt,
// growing by half as much as the terms at a larger one, so that the name
// line still fits on one line.
int imMass(int grund, int wert)
{
    return int(std::lround(double(wert) * (grund + Blatt::BegriffGroesse) / (2 * Blatt::BegriffGroesse)));
}
int imMass(const Aufbau &a, int wert) { return imMass(a.grund, wert); }

// The letters' size at which their capitals take the share `anteil` of the
// cell.
int buchstabenGroesse(int zelle, double anteil = Blatt::BuchstabeImFeld, double versal = Blatt::Versalhoehe)
{
    return int(std::floor(anteil * zelle / versal / ZehntelMmJePunkt * 10.0));
}
int buchstabenGroesse(const Aufbau &a, int zelle)
{
    return buchstabenGroesse(zelle, a.anteil, schriftmass(a.schrift).versal);
}

// The largest size of the terms of a list that grows.
int begriffGroesseHoechstens(int grund)
{
    return Blatt::BegriffGroesseHoechstens + (grund - Blatt::BegriffGroesse);
}

// The largest size, in steps of half a point, at which the whole list fits
// in the room under the grid; 12 pt when no larger one does.
void listeWachsenLassen(Aufbau &a, int n, const Suchwoerter &begriffe)
{
    const int oben = listenOben(a, n);
    const int hoechstens = std::min(begriffGroesseHoechstens(a.grund), a.buchstabe) / 5 * 5;
    for (int groesse = hoechstens; groesse > a.grund; groesse -= 5) {
        const Listenmass m = listenmass(groesse, a.schrift);
        const QList<int> breiten = begriffBreiten(begriffe, groesse, a.schrift);
        const int zeilen = (a.unten - oben - m.kopfHoehe - m.kopfAbstand) / m.zeile;
        if (zeilen > 0 && spaltenFinden(breiten, n * a.zelle, m).zeilen <= zeilen) {
            a.liste = m;
            a.breiten = breiten;
            return;
        }
    }
}

// Where each letter's box of the Lösungswort stands within `breite`: its x
// from the left edge and its row. The words follow each other with half a
// box between them; a word that does not fit the rest of a row starts the
// next, and a word longer than a row is broken.
QList<QPoint> kaestchenVerteilen(const Loesungswort &lw, int breite)
{
    const int kasten = Blatt::LoesungsKasten;
    const int jeZeile = std::max(1, breite / kasten);
    QList<QPoint> orte;
    int x = 0, zeile = 0;
    for (const Suchwort &wort : lw.woerter) {
        if (x > 0 && x + kasten / 2 + int(wort.size()) * kasten > breite && int(wort.size()) <= jeZeile) {
            x = 0;
            ++zeile;
        } else if (x > 0) {
            x += kasten / 2;
        }
        for (qsizetype i = 0; i < wort.size(); ++i) {
            if (x + kasten > breite && x > 0) {
                x = 0;
                ++zeile;
            }
            orte.append({x, zeile});
            x += kasten;
        }
    }
    return orte;
}

int kastenZeilen(const QList<QPoint> &orte) { return orte.isEmpty() ? 0 : orte.last().y() + 1; }

// The height of the Lösungswort's block with the gap above it; 0 without one.
int loesungsHoehe(const Loesungswort &lw, int breite, int grund)
{
    if (lw.leer())
        return 0;
    return ListenAbstand + imMass(grund, LoesungsKopfHoehe) + LoesungsKopfAbstand
        + kastenZeilen(kaestchenVerteilen(lw, breite)) * (Blatt::LoesungsKasten + KastenZeilenAbstand)
        + imMass(grund, HinweisHoehe);
}

Aufbau aufbauen(int n, const Suchwoerter &begriffe, const Blattformat &format, const Blattwahl &wahl,
                const Loesungswort &lw = {})
{
    Aufbau a;
    a.schrift = wahl.schrift;
    a.grund = BegriffGroesseMindestens(wahl.groesse);
    a.anteil = wahl.weiterAbstand ? 0.45 : Blatt::BuchstabeImFeld;
    a.liste = listenmass(a.grund, a.schrift);
    const QRect &bereich = format.druckbereich;
    a.mitte = format.papierBreite / 2;
    // Centred on the sheet, 15 mm from its edges and within the printable area.
    const int links = std::max(Blatt::Rand, bereich.left());
    const int rechts = std::min(format.papierBreite - Blatt::Rand, bereich.left() + bereich.width());
    const int halb = std::max(0, std::min(a.mitte - links, rechts - a.mitte));
    a.textBreite = 2 * halb;
    a.oben = std::max(Blatt::RandOben, bereich.top());
    a.unten = std::min(format.papierHoehe - Blatt::RandUnten, bereich.top() + bereich.height());
    a.anleitungOben = a.oben + UeberschriftHoehe + NamenAbstand + imMass(a, NamenHoehe) + AnleitungAbstand;
    a.gitterOben = a.oben + UeberschriftHoehe + NamenAbstand + imMass(a, NamenHoehe) + GitterAbstand;
    if (wahl.anleitung)
        a.gitterOben += AnleitungAbstand + 2 * imMass(a, AnleitungZeile);
    if (wahl.farbigeListe)
        a.unten -= WortbankRand;

    const int groessteZelle = std::min(Blatt::GitterBreiteHoechstens, 2 * halb) / std::max(n, 1);
    const int kleinsteZelle = std::min(groessteZelle, ZelleMindestens(wahl.groesse));
    // Room for the Lösungswort, as the narrowest list would need it.
    a.unten -= loesungsHoehe(lw, n * kleinsteZelle, a.grund);
    a.breiten = begriffBreiten(begriffe, a.grund, a.schrift);
    const QList<int> &breiten = a.breiten;
    const Listenmass &m = a.liste;
    auto zeilenFrei = [&](int oben) { return (a.unten - oben) / m.zeile; };
    const int termAnzahl = int(breiten.size());

    // The largest cell with which all terms fit on the first page; when even
    // the smallest leaves some over, they go on.
    a.zelle = kleinsteZelle;
    for (int zelle = groessteZelle; zelle > kleinsteZelle; --zelle) {
        a.zelle = zelle;
        const int zeilen = zeilenFrei(listenOben(a, n) + m.kopfHoehe + m.kopfAbstand);
        if (zeilen >= 0 && spaltenFinden(breiten, n * zelle, m).zeilen <= zeilen)
            break;
        a.zelle = kleinsteZelle;
    }
    a.gitterLinks = a.mitte - n * a.zelle / 2;

    const int listenBreite = n * a.zelle;
    int von =
        passendeAnzahl(breiten, 0, zeilenFrei(listenOben(a, n) + m.kopfHoehe + m.kopfAbstand), listenBreite, m, 0);
    a.seiten.append({0, von});
    while (von < termAnzahl) {
        const int anzahl =
            passendeAnzahl(breiten, von, zeilenFrei(a.oben + m.kopfHoehe + m.kopfAbstand), listenBreite, m, 1);
        a.seiten.append({von, anzahl});
        von += anzahl;
    }
    a.buchstabe = buchstabenGroesse(a, a.zelle);
    // The list grows only where it is whole on the sheet, so nothing goes
    // on to another page for it.
    if (a.seiten.size() == 1 && termAnzahl > 0)
        listeWachsenLassen(a, n, begriffe);
    return a;
}

// What the pages show of a term or a cell: the puzzle's own letters, or
// their small letters.
QString zeigen(const Suchwort &wort, bool klein)
{
    if (!klein)
        return wort;
    QString kleine = wort;
    for (QChar &c : kleine)
        c = kleinesZeichen(c);
    return kleine;
}

// The term list of one page under its heading line, from `oben`; returns
// the lowest line of its boxes.
int listeSetzen(Malseite &seite, const Aufbau &a, int n, const Suchwoerter &begriffe, bool klein, int von,
                int anzahl, int oben, bool farbig = false)
{
    if (farbig) {
        // The ground under the list, from its heading line to its last line.
        const qsizetype stelle = seite.size();
        const int anfang = oben;
        const int ende = listeSetzen(seite, a, n, begriffe, klein, von, anzahl, oben);
        Malbefehl grund = rahmen(a.gitterLinks - WortbankRand, anfang - WortbankRand,
                                 n * a.zelle + 2 * WortbankRand, ende - anfang + 2 * WortbankRand, 0);
        grund.art = Malbefehl::Art::Flaeche;
        grund.farbe = Farbe::Wortbank;
        seite.insert(stelle, grund);
        return ende;
    }
    const Listenmass &m = a.liste;
    const int links = a.gitterLinks;
    const int listenBreite = n * a.zelle;
    seite.append(text(QString::fromLatin1(Blatt::Begriffskopf), links, oben, listenBreite, m.kopfHoehe, m.groesse,
                      true, Ausrichtung::Links));
    oben += m.kopfHoehe;
    if (anzahl == 0)
        return oben;
    oben += m.kopfAbstand;
    const Spalten spalten = spaltenFinden(a.breiten.mid(von, anzahl), listenBreite, m);
    int x = links;
    for (int s = 0; s * spalten.zeilen < anzahl; ++s) {
        const int erster = s * spalten.zeilen;
        const int letzter = std::min(anzahl, erster + spalten.zeilen);
        const int textBreite = *std::max_element(spalten.breiten.begin() + erster, spalten.breiten.begin() + letzter);
        for (int i = erster; i < letzter; ++i) {
            const int y = oben + (i - erster) * m.zeile;
            seite.append(rahmen(x, y + (m.zeile - m.kaestchen) / 2, m.kaestchen, m.kaestchen, Blatt::DuennerStrich));
            // The box reaches to the list's right edge, so the painter never
            // has cause to shrink a term.
            const int textLinks = x + m.kaestchen + m.kaestchenAbstand;
            seite.append(text(zeigen(begriffe.at(von + i), klein), textLinks, y,
                              std::max(textBreite, links + listenBreite - textLinks), m.zeile, m.groesse, false,
                              Ausrichtung::Links));
        }
        x += eintragBreite(m, textBreite) + m.spaltenAbstand;
    }
    return oben + spalten.zeilen * m.zeile;
}

// The count of terms in the list's place, for a sheet that does not list
// them; returns the line's lower edge.
int anzahlSetzen(Malseite &seite, const Aufbau &a, int n, qsizetype anzahl, int oben)
{
    const Listenmass &m = a.liste;
    seite.append(text(AnzahlText(anzahl), a.gitterLinks, oben, n * a.zelle, m.kopfHoehe, m.groesse, true,
                      Ausrichtung::Links));
    return oben + m.kopfHoehe;
}

// The order in which the list shows a puzzle's terms: the puzzle's own,
// or, on a sheet that shows clues, the order of the clues, so that the
// order of the hidden words gives none of them away.
QList<qsizetype> listenReihenfolge(const GebautesRaetsel &r, const Blattwahl &wahl)
{
    QList<qsizetype> reihenfolge(r.versteckt.size());
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    const bool hinweise = wahl.liste != Blattwahl::Liste::woerter
                          && std::any_of(r.zeilen.begin(), r.zeilen.end(), [](const QString &zeile) {
                                 return !BegriffTeilen(zeile).hinweis.isEmpty();
                             });
    if (!hinweise)
        return reihenfolge;
    QStringList texte;
    for (qsizetype i = 0; i < r.versteckt.size(); ++i)
        texte.append(Listentext(r.versteckt.at(i), r.zeilen.value(i), wahl, false));
    const Sortierung sortierung;
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(), [&](qsizetype a, qsizetype b) {
        return sortierung.vergleichen(texte.at(a), texte.at(b)) < 0;
    });
    return reihenfolge;
}

// The list's texts of a puzzle's terms (Listentext), in the order of
// listenReihenfolge for `ordnung`.
QStringList listentexte(const GebautesRaetsel &r, const Blattwahl &wahl, bool schluessel, const Blattwahl &ordnung)
{
    QStringList texte;
    texte.reserve(r.versteckt.size());
    for (const qsizetype i : listenReihenfolge(r, ordnung))
        texte.append(Listentext(r.versteckt.at(i), r.zeilen.value(i), wahl, schluessel));
    return texte;
}

// The places the key rings: those of every term, each stretch of cells once,
// since a term listed twice, a palindrome read both ways and a one-letter
// term found in every direction stand on the same cells and get one ring.
QList<Vorkommen> umringteStellen(const Gitter &feld, const Suchwoerter &begriffe)
{
    QList<Vorkommen> alle;
    QSet<Suchwort> gesehen;
    QSet<std::pair<int, int>> strecken; // first and last cell, the smaller first
    const int n = feld.seite();
    for (const Suchwort &wort : begriffe) {
        if (wort.isEmpty() || wort.size() > n || gesehen.contains(wort))
            continue;
        gesehen.insert(wort);
        for (const Vorkommen &v : VorkommenFinden(feld, wort)) {
            const Schritt s = Richtungsschritt[v.richtung];
            const int erste = v.spalte * n + v.zeile;
            const int letzte = (v.spalte + (v.laenge - 1) * s.spalte) * n + v.zeile + (v.laenge - 1) * s.zeile;
            if (!strecken.contains({std::min(erste, letzte), std::max(erste, letzte)})) {
                strecken.insert({std::min(erste, letzte), std::max(erste, letzte)});
                alle.append(v);
            }
        }
    }
    return alle;
}

// The grid's letters in their cells and its frame; on the key the letters of
// terms bold black, the filler light grey, and a ring round every place.
// The cells of the Lösungswort are shaded on the key, their letters black.
void gitterSetzen(Malseite &seite, const Gitter &feld, const Aufbau &a, bool klein, const Loesung *loesung,
                  const QList<Vorkommen> &vorkommen, const QList<Zelle> &loesungszellen = {})
{
    const int n = feld.seite();
    std::array<bool, FeldZellen> imWort{};
    for (const Zelle &z : loesungszellen) {
        imWort[size_t(z.spalte * n + z.zeile)] = true;
        Malbefehl grund = rahmen(a.gitterLinks + z.spalte * a.zelle, a.gitterOben + z.zeile * a.zelle, a.zelle,
                                   a.zelle, 0);
        grund.art = Malbefehl::Art::Flaeche;
        grund.farbe = Farbe::Loesungsgrund;
        seite.append(grund);
    }
    for (int zeile = 0; zeile < n; ++zeile)
        for (int spalte = 0; spalte < n; ++spalte) {
            const bool imSchluessel = loesung && (*loesung)(spalte, zeile);
            const Zeichen zelle = feld(spalte, zeile);
            seite.append(text(QString(klein ? kleinesZeichen(zelle) : zelle),
                              a.gitterLinks + spalte * a.zelle, a.gitterOben + zeile * a.zelle, a.zelle, a.zelle,
                              a.buchstabe, imSchluessel, Ausrichtung::Mitte,
                              !loesung || imSchluessel || imWort[size_t(spalte * n + zeile)] ? Farbe::Schwarz
                                                                                              : Farbe::Hellgrau));
        }
    seite.append(rahmen(a.gitterLinks, a.gitterOben, n * a.zelle, n * a.zelle, Blatt::DuennerStrich));

    for (const Vorkommen &v : vorkommen) {
        const Schritt s = Richtungsschritt[v.richtung];
        Malbefehl ring;
        ring.art = Malbefehl::Art::Ring;
        ring.x = a.gitterLinks + v.spalte * a.zelle + a.zelle / 2;
        ring.y = a.gitterOben + v.zeile * a.zelle + a.zelle / 2;
        ring.x2 = ring.x + (v.laenge - 1) * s.spalte * a.zelle;
        ring.y2 = ring.y + (v.laenge - 1) * s.zeile * a.zelle;
        ring.radius = int(std::lround(RingRadius * a.zelle));
        ring.strich = Blatt::RingStrich;
        seite.append(ring);
    }
}

// The Lösungswort's block from `oben`: on the key with its letters in the
// boxes. `uebrige` counts the cells no term covers.
void loesungswortSetzen(Malseite &seite, const Aufbau &a, int n, const Loesungswort &lw, int uebrige, bool klein,
                        bool schluessel, int oben)
{
    const int links = a.gitterLinks;
    const int breite = n * a.zelle;
    const int groesse = imMass(a, Blatt::BegriffGroesse);
    seite.append(text(QStringLiteral("Lösungswort:"), links, oben, breite, imMass(a, LoesungsKopfHoehe), groesse,
                      true, Ausrichtung::Links));
    oben += imMass(a, LoesungsKopfHoehe) + LoesungsKopfAbstand;
    const QList<QPoint> orte = kaestchenVerteilen(lw, breite);
    const Suchwort buchstaben = lw.buchstaben();
    const int kasten = Blatt::LoesungsKasten;
    for (qsizetype i = 0; i < orte.size(); ++i) {
        const int x = links + orte[i].x();
        const int y = oben + orte[i].y() * (kasten + KastenZeilenAbstand);
        seite.append(rahmen(x, y, kasten, kasten, Blatt::DuennerStrich));
        if (schluessel) {
            const Zeichen c = klein ? kleinesZeichen(buchstaben[i]) : buchstaben[i];
            seite.append(text(QString(c), x, y, kasten, kasten,
                              buchstabenGroesse(kasten, Blatt::BuchstabeImFeld, schriftmass(a.schrift).versal), true,
                              Ausrichtung::Mitte));
        }
    }
    oben += kastenZeilen(orte) * (kasten + KastenZeilenAbstand);
    const QString hinweis = uebrige == lw.laenge()
        ? QStringLiteral("Die Buchstaben, die übrig bleiben, ergeben Zeile für Zeile gelesen das Lösungswort.")
        : QStringLiteral("Die ersten %1 Buchstaben, die übrig bleiben, ergeben Zeile für Zeile gelesen das "
                         "Lösungswort.")
              .arg(lw.laenge());
    seite.append(text(hinweis, links, oben, breite, imMass(a, HinweisHoehe), imMass(a, Blatt::NamenGroesse), false,
                      Ausrichtung::Links));
}

// The first page of a sheet or a key. `nummer` > 0 puts "Nr. k" at the top
// right, the heading kept clear of it on both sides so it stays centred.
// The sheet (not the key) has the name line and the instruction where
// chosen. `begriffe` are the list's texts, `nurAnzahl` puts the count in
// their place.
Malseite blatt(const GebautesRaetsel &r, const Aufbau &a, const Blattwahl &wahl, const QString &ueberschrift,
               int nummer, const Loesung *loesung, const QList<Vorkommen> &vorkommen, const QList<Zelle> &uebrige,
               const QStringList &begriffe, bool nurAnzahl = false)
{
    const Gitter &feld = r.feld;
    const bool klein = wahl.kleinbuchstaben;
    Malseite seite;
    const int textLinks = a.mitte - a.textBreite / 2;
    const int frei =
        nummer > 0 ? std::min(a.textBreite / 4, BegriffBreite("Nr. 00", Blatt::NummerGroesse, a.schrift)) : 0;
    seite.append(text(ueberschrift, textLinks + frei, a.oben, a.textBreite - 2 * frei, UeberschriftHoehe,
                      Blatt::UeberschriftGroesse, true, Ausrichtung::Mitte));
    if (nummer > 0)
        seite.append(text(QStringLiteral("Nr. %1").arg(nummer), textLinks + a.textBreite - frei, a.oben, frei,
                          UeberschriftHoehe, Blatt::NummerGroesse, false, Ausrichtung::Rechts));
    const bool mitWort = !r.loesungswort.leer();
    if (wahl.nameUndDatum && !loesung)
        seite.append(text(QString::fromLatin1(wahl.klasse ? Blatt::NamenszeileMitKlasse : Blatt::Namenszeile),
                          textLinks, a.oben + UeberschriftHoehe + NamenAbstand, a.textBreite, imMass(a, NamenHoehe),
                          imMass(a, Blatt::NamenGroesse), false, Ausrichtung::Mitte));
    if (wahl.anleitung && !loesung) {
        const QString anleitung = !wahl.anleitungText.trimmed().isEmpty()
            ? wahl.anleitungText
            : Anleitung(int(begriffe.size()), r.richtungen, r.loesungswort.laenge(), int(uebrige.size()));
        Malbefehl zeilen = text(anleitung, textLinks, a.anleitungOben, a.textBreite,
                                2 * imMass(a, AnleitungZeile), imMass(a, Blatt::NamenGroesse), false,
                                Ausrichtung::Mitte);
        zeilen.zeilen = 2;
        seite.append(zeilen);
    }
    gitterSetzen(seite, feld, a, klein, loesung, vorkommen,
                 loesung && mitWort ? uebrige.mid(0, r.loesungswort.laenge()) : QList<Zelle>{});
    const auto [von, anzahl] = a.seiten.first();
    const int unten = nurAnzahl ? anzahlSetzen(seite, a, feld.seite(), begriffe.size(), listenOben(a, feld.seite()))
                                : listeSetzen(seite, a, feld.seite(), begriffe, false, von, anzahl,
                                              listenOben(a, feld.seite()), wahl.farbigeListe);
    if (mitWort)
        loesungswortSetzen(seite, a, feld.seite(), r.loesungswort, int(uebrige.size()), klein, loesung != nullptr,
                           unten + ListenAbstand);
    return seite;
}

// Moves a page from the sheet's coordinates into those of the printable area.
void verschieben(Malseite &seite, const QPoint &ursprung)
{
    for (Malbefehl &b : seite) {
        b.x -= ursprung.x();
        b.y -= ursprung.y();
        if (b.art == Malbefehl::Art::Ring) {
            b.x2 -= ursprung.x();
            b.y2 -= ursprung.y();
        }
    }
}

// Every text of a worksheet page in the face the teacher chose.
void schriftSetzen(Malseite &seite, Malbefehl::Schrift schrift)
{
    for (Malbefehl &b : seite)
        if (b.art == Malbefehl::Art::Text)
            b.schrift = schrift;
}

} // namespace

int BegriffBreite(const Suchwort &begriff, int groesse) { return BegriffBreite(begriff, groesse, Malbefehl::Schrift::Arial); }

int BegriffBreite(const Suchwort &begriff, int groesse, Malbefehl::Schrift schrift)
{
    const Schriftmass mass = schriftmass(schrift);
    const double fremd = std::max(FremdesZeichen, mass.normal);
    double em = 0;
    for (const QChar c : begriff) {
        const int byte = cp1252Byte(c.unicode());
        em += byte < 0 ? fremd : breitesZeichen(static_cast<unsigned char>(byte)) ? mass.breit : mass.normal;
    }
    return int(std::ceil(em * groesse / 10.0 * ZehntelMmJePunkt));
}

double Versalhoehe(Malbefehl::Schrift schrift) { return schriftmass(schrift).versal; }

int BegriffGroesseMindestens(Buchstabengroesse groesse)
{
    return groesse == Buchstabengroesse::sehrGross ? 200 : groesse == Buchstabengroesse::gross ? 160
                                                                                                : Blatt::BegriffGroesse;
}

int ZelleMindestens(Buchstabengroesse groesse)
{
    return groesse == Buchstabengroesse::sehrGross ? 90 : groesse == Buchstabengroesse::gross ? 80
                                                                                               : Blatt::ZelleMindestens;
}

QString Anleitung(int anzahl, Richtungen richtungen, int loesungswortLaenge, int uebrige)
{
    const bool eins = anzahl == 1;
    QString satz = eins ? QStringLiteral("Finde das Wort.") : QStringLiteral("Finde die %1 Wörter.").arg(anzahl);
    satz += QLatin1Char(' ');
    switch (richtungen) {
    case Richtungen::leicht:
        satz += eins ? QStringLiteral("Es steht waagerecht oder senkrecht.")
                     : QStringLiteral("Sie stehen waagerecht und senkrecht.");
        break;
    case Richtungen::mittel:
        satz += eins ? QStringLiteral("Es steht waagerecht, senkrecht oder schräg, aber nie rückwärts.")
                     : QStringLiteral("Sie stehen waagerecht, senkrecht und schräg, aber nie rückwärts.");
        break;
    case Richtungen::schwer:
        satz += eins ? QStringLiteral("Es steht waagerecht, senkrecht oder schräg, auch rückwärts.")
                     : QStringLiteral("Sie stehen waagerecht, senkrecht und schräg, auch rückwärts.");
        break;
    }
    if (loesungswortLaenge > 0)
        satz += uebrige > loesungswortLaenge
            ? QStringLiteral(" Die ersten %1 übrigen Buchstaben ergeben der Reihe nach das Lösungswort.")
                  .arg(loesungswortLaenge)
            : QStringLiteral(" Die übrigen Buchstaben ergeben der Reihe nach das Lösungswort.");
    return satz;
}

QList<Malseite> ArbeitsblattSeiten(const Gitter &feld, const Suchwoerter &suchbegriffe,
                                   const Blattwahl &wahl, const Blattformat &format)
{
    return KlassensatzSeiten({GebautesRaetsel{feld, suchbegriffe, {}}}, wahl, format);
}

QList<Malseite> KlassensatzSeiten(const QList<GebautesRaetsel> &satz, const Blattwahl &wahl,
                                  const Blattformat &format)
{
    const bool nummern = satz.size() > 1;
    QList<Aufbau> aufbauten;
    aufbauten.reserve(satz.size());
    // The sheet and its key share one layout, made for the longer texts of
    // the key, so the grid and the list stand in the same places on both.
    QList<QStringList> blattTexte;
    QList<QStringList> schluesselTexte;
    for (const GebautesRaetsel &r : satz) {
        blattTexte.append(listentexte(r, wahl, false, wahl));
        schluesselTexte.append(listentexte(r, wahl, true, wahl));
        Blattwahl gross = wahl;
        gross.kleinbuchstaben = false;
        aufbauten.append(aufbauen(r.feld.seite(), listentexte(r, gross, true, wahl), format, gross, r.loesungswort));
    }
    const bool nurAnzahl = wahl.liste == Blattwahl::Liste::anzahl;

    // Pages after the first hold only terms, under the list's heading line.
    auto weitereSeiten = [&](QList<Malseite> &seiten, const GebautesRaetsel &r, const Aufbau &a,
                             const QStringList &texte) {
        for (qsizetype i = 1; i < a.seiten.size(); ++i) {
            Malseite seite;
            listeSetzen(seite, a, r.feld.seite(), texte, false, a.seiten[i].first, a.seiten[i].second, a.oben,
                        wahl.farbigeListe);
            seiten.append(seite);
        }
    };

    // The cells no term covers, where a Lösungswort stands.
    QList<QList<Zelle>> uebrige;
    for (const GebautesRaetsel &r : satz)
        uebrige.append(r.loesungswort.leer() ? QList<Zelle>{} : UebrigeZellen(r.feld, r.versteckt));

    QList<Malseite> seiten;
    for (qsizetype k = 0; k < satz.size(); ++k) {
        const GebautesRaetsel &r = satz.at(k);
        seiten.append(blatt(r, aufbauten.at(k), wahl, wahl.ueberschrift, nummern ? int(k) + 1 : 0, nullptr, {},
                            uebrige.at(k), blattTexte.at(k), nurAnzahl));
        if (!nurAnzahl)
            weitereSeiten(seiten, r, aufbauten.at(k), blattTexte.at(k));
    }
    if (wahl.loesung)
        for (qsizetype k = 0; k < satz.size(); ++k) {
            const GebautesRaetsel &r = satz.at(k);
            QString kopf = QStringLiteral("Lösung – ") + wahl.ueberschrift;
            if (nummern)
                kopf += QStringLiteral(" – Nr. %1").arg(k + 1);
            const Loesung loesung = LoesungFinden(r.feld, r.versteckt);
            seiten.append(blatt(r, aufbauten.at(k), wahl, kopf, 0, &loesung, umringteStellen(r.feld, r.versteckt),
                                uebrige.at(k), schluesselTexte.at(k)));
            weitereSeiten(seiten, r, aufbauten.at(k), schluesselTexte.at(k));
        }
    for (Malseite &seite : seiten) {
        verschieben(seite, format.druckbereich.topLeft());
        schriftSetzen(seite, wahl.schrift);
    }
    return seiten;
}

namespace {
// `masse` are the texts the list's room is measured for, `texte` those it shows.
Blattbild gitterBild(const Gitter &feld, const QStringList &masse, const QStringList &texte, const Blattwahl &wahl,
                     bool nurAnzahl, const Blattformat &format)
{
    const int n = feld.seite();
    // The picture has neither heading nor instruction: the grid's place is
    // that of a sheet without them.
    Blattwahl ohneKopf = wahl;
    ohneKopf.anleitung = false;
    const Aufbau a = aufbauen(n, masse, format, ohneKopf);
    Blattbild bild;
    gitterSetzen(bild.befehle, feld, a, wahl.kleinbuchstaben, nullptr, {});
    const int unten = nurAnzahl ? anzahlSetzen(bild.befehle, a, n, texte.size(), listenOben(a, n))
                                : listeSetzen(bild.befehle, a, n, texte, false, 0, int(texte.size()),
                                              listenOben(a, n), wahl.farbigeListe);
    const QPoint ecke(a.gitterLinks - Blatt::BildRand, a.gitterOben - Blatt::BildRand);
    verschieben(bild.befehle, ecke);
    schriftSetzen(bild.befehle, wahl.schrift);
    bild.breite = n * a.zelle + 2 * Blatt::BildRand;
    bild.hoehe = unten + (wahl.farbigeListe ? WortbankRand : 0) + Blatt::BildRand - ecke.y();
    return bild;
}
} // namespace

Blattbild GitterBild(const Gitter &feld, const Suchwoerter &suchbegriffe, bool kleinbuchstaben,
                     const Blattformat &format)
{
    Blattwahl wahl;
    wahl.kleinbuchstaben = kleinbuchstaben;
    return GitterBild(feld, suchbegriffe, wahl, format);
}

Blattbild GitterBild(const Gitter &feld, const Suchwoerter &suchbegriffe, const Blattwahl &wahl,
                     const Blattformat &format)
{
    QStringList texte;
    texte.reserve(suchbegriffe.size());
    for (const Suchwort &wort : suchbegriffe)
        texte.append(zeigen(wort, wahl.kleinbuchstaben));
    return gitterBild(feld, suchbegriffe, texte, wahl, false, format);
}

Blattbild GitterBild(const GebautesRaetsel &raetsel, const Blattwahl &wahl, const Blattformat &format)
{
    Blattwahl gross = wahl;
    gross.kleinbuchstaben = false;
    return gitterBild(raetsel.feld, listentexte(raetsel, gross, true, wahl), listentexte(raetsel, wahl, false, wahl),
                      wahl, wahl.liste == Blattwahl::Liste::anzahl, format);
}

QString Listentext(const Suchwort &versteckt, const QString &zeile, const Blattwahl &wahl, bool schluessel)
{
    // Control and direction characters of a line or a loaded term would
    // show as boxes or turn the word round: the list shows it without them.
    Begriffsteile teile = BegriffTeilen(zeile);
    teile.wort = Anzeigeform(teile.wort);
    teile.hinweis = Anzeigeform(teile.hinweis);
    const QString form = Anzeigeform(zeigen(versteckt, wahl.kleinbuchstaben));
    if (!teile.hinweis.isEmpty() && (schluessel || wahl.liste != Blattwahl::Liste::woerter)) {
        if (!schluessel)
            return teile.hinweis;
        return teile.hinweis + QStringLiteral(" – ") + form;
    }
    if (!wahl.wieGeschrieben || teile.wort.isEmpty())
        return form;
    // A word written in capitals alone takes the sheet's small letters like
    // a hidden form; one written in small letters ("Adler") stays as it is.
    const bool nurGross = std::none_of(teile.wort.begin(), teile.wort.end(), [](QChar c) { return c.isLower(); });
    return nurGross ? zeigen(teile.wort, wahl.kleinbuchstaben) : teile.wort;
}

QString AnzahlText(qsizetype anzahl)
{
    if (anzahl == 1)
        return QStringLiteral("Im Gitter ist 1 Wort versteckt.");
    return QStringLiteral("Im Gitter sind %1 Wörter versteckt.").arg(anzahl);
}

QString UeberschriftVorschlag(const QString &datei)
{
    const QString name = QFileInfo(datei).completeBaseName();
    return name.isEmpty() ? QStringLiteral("Wortfang") : name;
}
