#include "Arbeitsblatt.h"

#include "Cp1252.h"
#include "Suche.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

constexpr double ZehntelMmJePunkt = 254.0 / 72.0;

// Heights and gaps of the page, in 0.1 mm.
constexpr int UeberschriftHoehe = 90;
constexpr int NamenAbstand = 15;
constexpr int NamenHoehe = 50;
constexpr int GitterAbstand = 40;
constexpr int ListenAbstand = 50;
constexpr int KopfHoehe = 50;
constexpr int KopfAbstand = 10;
constexpr int Zeilenhoehe = 52;  // one term line at 12 pt
constexpr int Kaestchen = 30;     // the tick box, as high as a capital
constexpr int KaestchenAbstand = 15;
constexpr int Spaltenabstand = 50;
// The ring's radius as a share of the cell: clear of the letter's capital,
// clear of the centres of the cells beside the line.
constexpr double RingRadius = 0.42;

// Advances of Arial (and Liberation Sans) as a share of the font size: no
// letter, digit or sign is wider than a capital W, except these few.
constexpr double BreitesZeichen = 1.02;
constexpr double NormalesZeichen = 0.944;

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

Blattbefehl text(const QString &inhalt, int x, int y, int breite, int hoehe, int groesse, bool fett, bool mittig,
                 quint32 farbe = Blatt::Schwarz)
{
    Blattbefehl b;
    b.text = inhalt;
    b.x = x;
    b.y = y;
    b.breite = breite;
    b.hoehe = hoehe;
    b.groesse = groesse;
    b.fett = fett;
    b.mittig = mittig;
    b.farbe = farbe;
    return b;
}

Blattbefehl rahmen(int x, int y, int breite, int hoehe, int strich)
{
    Blattbefehl b;
    b.art = Blattbefehl::Art::Rahmen;
    b.x = x;
    b.y = y;
    b.breite = breite;
    b.hoehe = hoehe;
    b.strich = strich;
    return b;
}

// A block of terms in columns: filled down the first column, then the next;
// each column as wide as its longest term needs.
struct Spalten
{
    int zeilen = 0;
    QList<int> breiten; // of the terms' text, in 0.1 mm
};

int eintragBreite(int textBreite) { return Kaestchen + KaestchenAbstand + textBreite; }

// The fewest lines in which the terms fit into `breite`; one column at the
// least, however wide its longest term.
Spalten spaltenFinden(const QList<int> &breiten, int breite)
{
    const int n = int(breiten.size());
    Spalten beste;
    beste.zeilen = n;
    beste.breiten = breiten;
    // No column is narrower than a tick box with its gap.
    const int hoechstens = std::min(n, breite / (Kaestchen + KaestchenAbstand) + 1);
    for (int k = 2; k <= hoechstens; ++k) {
        const int zeilen = (n + k - 1) / k;
        if (zeilen >= beste.zeilen)
            continue;
        int gesamt = 0;
        for (int s = 0; s * zeilen < n; ++s) {
            const auto von = breiten.begin() + s * zeilen;
            const auto bis = breiten.begin() + std::min(n, (s + 1) * zeilen);
            gesamt += eintragBreite(*std::max_element(von, bis)) + (s > 0 ? Spaltenabstand : 0);
        }
        if (gesamt <= breite)
            beste.zeilen = zeilen;
    }
    return beste;
}

// How many of the terms from `von` on fit in `zeilen` lines of `breite`; at
// least `mindestens`, so a page of terms alone always takes one.
int passendeAnzahl(const QList<int> &breiten, int von, int zeilen, int breite, int mindestens)
{
    const int rest = int(breiten.size()) - von;
    auto passt = [&](int m) { return spaltenFinden(breiten.mid(von, m), breite).zeilen <= zeilen; };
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
    int gitterLinks = 0;
    int gitterOben = 0;
    // The terms of each page: the first term and how many.
    QList<std::pair<int, int>> seiten;
};

int listenOben(const Aufbau &a, int n) { return a.gitterOben + n * a.zelle + ListenAbstand; }

Aufbau aufbauen(int n, const QList<int> &breiten, const Blattformat &format)
{
    Aufbau a;
    const QRect &bereich = format.druckbereich;
    a.mitte = format.papierBreite / 2;
    // Centred on the sheet, 15 mm from its edges and within the printable area.
    const int links = std::max(Blatt::Rand, bereich.left());
    const int rechts = std::min(format.papierBreite - Blatt::Rand, bereich.left() + bereich.width());
    const int halb = std::max(0, std::min(a.mitte - links, rechts - a.mitte));
    a.textBreite = 2 * halb;
    a.oben = std::max(Blatt::RandOben, bereich.top());
    a.unten = std::min(format.papierHoehe - Blatt::RandUnten, bereich.top() + bereich.height());
    a.gitterOben = a.oben + UeberschriftHoehe + NamenAbstand + NamenHoehe + GitterAbstand;

    const int groessteZelle = std::min(Blatt::GitterBreiteHoechstens, 2 * halb) / std::max(n, 1);
    const int kleinsteZelle = std::min(groessteZelle, Blatt::ZelleMindestens);
    auto zeilenFrei = [&](int oben) { return (a.unten - oben) / Zeilenhoehe; };
    const int termAnzahl = int(breiten.size());

    // The largest cell with which all terms fit on the first page; when even
    // the smallest leaves some over, they go on.
    a.zelle = kleinsteZelle;
    for (int zelle = groessteZelle; zelle > kleinsteZelle; --zelle) {
        a.zelle = zelle;
        const int zeilen = zeilenFrei(listenOben(a, n) + KopfHoehe + KopfAbstand);
        if (zeilen >= 0 && spaltenFinden(breiten, n * zelle).zeilen <= zeilen)
            break;
        a.zelle = kleinsteZelle;
    }
    a.gitterLinks = a.mitte - n * a.zelle / 2;

    const int listenBreite = n * a.zelle;
    int von = passendeAnzahl(breiten, 0, zeilenFrei(listenOben(a, n) + KopfHoehe + KopfAbstand), listenBreite, 0);
    a.seiten.append({0, von});
    while (von < termAnzahl) {
        const int anzahl =
            passendeAnzahl(breiten, von, zeilenFrei(a.oben + KopfHoehe + KopfAbstand), listenBreite, 1);
        a.seiten.append({von, anzahl});
        von += anzahl;
    }
    return a;
}

// The term list of one page under its heading line, from `oben`.
void listeSetzen(Blattseite &seite, const Aufbau &a, int n, const QList<QByteArray> &begriffe,
                 const QList<int> &breiten, int von, int anzahl, int oben)
{
    const int links = a.gitterLinks;
    const int listenBreite = n * a.zelle;
    seite.append(text(QString::fromLatin1(Blatt::Begriffskopf), links, oben, listenBreite, KopfHoehe,
                      Blatt::BegriffGroesse, true, false));
    oben += KopfHoehe + KopfAbstand;
    if (anzahl == 0)
        return;
    const Spalten spalten = spaltenFinden(breiten.mid(von, anzahl), listenBreite);
    int x = links;
    for (int s = 0; s * spalten.zeilen < anzahl; ++s) {
        const int erster = s * spalten.zeilen;
        const int letzter = std::min(anzahl, erster + spalten.zeilen);
        const int textBreite = *std::max_element(spalten.breiten.begin() + erster, spalten.breiten.begin() + letzter);
        for (int i = erster; i < letzter; ++i) {
            const int y = oben + (i - erster) * Zeilenhoehe;
            seite.append(rahmen(x, y + (Zeilenhoehe - Kaestchen) / 2, Kaestchen, Kaestchen, Blatt::DuennerStrich));
            // The box reaches to the list's right edge, so the painter never
            // has cause to shrink a term.
            const int textLinks = x + Kaestchen + KaestchenAbstand;
            seite.append(text(ausCp1252(begriffe.at(von + i)), textLinks, y,
                              std::max(textBreite, links + listenBreite - textLinks), Zeilenhoehe,
                              Blatt::BegriffGroesse, false, false));
        }
        x += eintragBreite(textBreite) + Spaltenabstand;
    }
}

// The places of every term, each once: a term listed twice, a palindrome
// read both ways and a one-letter term found in every direction stand on
// the same cells and get one ring.
QList<Vorkommen> alleVorkommen(const Gitter &feld, const QList<QByteArray> &begriffe)
{
    QList<Vorkommen> alle;
    QSet<QByteArray> gesehen;
    QSet<std::pair<int, int>> strecken; // first and last cell, the smaller first
    const int n = feld.seite();
    for (const QByteArray &wort : begriffe) {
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

Blattseite blatt(const Gitter &feld, const QList<QByteArray> &begriffe, const QList<int> &breiten, const Aufbau &a,
                 const QString &ueberschrift, bool nameUndDatum, const Loesung *loesung,
                 const QList<Vorkommen> &vorkommen)
{
    const int n = feld.seite();
    Blattseite seite;
    const int textLinks = a.mitte - a.textBreite / 2;
    seite.append(text(ueberschrift, textLinks, a.oben, a.textBreite, UeberschriftHoehe, Blatt::UeberschriftGroesse,
                      true, true));
    if (nameUndDatum)
        seite.append(text(QString::fromLatin1(Blatt::Namenszeile), textLinks, a.oben + UeberschriftHoehe + NamenAbstand,
                          a.textBreite, NamenHoehe, Blatt::NamenGroesse, false, true));

    // Letters whose capitals take a fixed share of the cell.
    const int buchstabe =
        int(std::floor(Blatt::BuchstabeImFeld * a.zelle / Blatt::Versalhoehe / ZehntelMmJePunkt * 10.0));
    for (int zeile = 0; zeile < n; ++zeile)
        for (int spalte = 0; spalte < n; ++spalte) {
            const bool imSchluessel = loesung && (*loesung)(spalte, zeile);
            seite.append(text(QString(zeichenAusCp1252(feld(spalte, zeile))), a.gitterLinks + spalte * a.zelle,
                              a.gitterOben + zeile * a.zelle, a.zelle, a.zelle, buchstabe, imSchluessel, true,
                              !loesung || imSchluessel ? Blatt::Schwarz : Blatt::Hellgrau));
        }
    seite.append(rahmen(a.gitterLinks, a.gitterOben, n * a.zelle, n * a.zelle, Blatt::DuennerStrich));

    for (const Vorkommen &v : vorkommen) {
        const Schritt s = Richtungsschritt[v.richtung];
        Blattbefehl ring;
        ring.art = Blattbefehl::Art::Ring;
        ring.x = a.gitterLinks + v.spalte * a.zelle + a.zelle / 2;
        ring.y = a.gitterOben + v.zeile * a.zelle + a.zelle / 2;
        ring.x2 = ring.x + (v.laenge - 1) * s.spalte * a.zelle;
        ring.y2 = ring.y + (v.laenge - 1) * s.zeile * a.zelle;
        ring.radius = int(std::lround(RingRadius * a.zelle));
        ring.strich = Blatt::RingStrich;
        seite.append(ring);
    }

    const auto [von, anzahl] = a.seiten.first();
    listeSetzen(seite, a, n, begriffe, breiten, von, anzahl, listenOben(a, n));
    return seite;
}

// Moves a page from the sheet's coordinates into those of the printable area.
void verschieben(Blattseite &seite, const QPoint &ursprung)
{
    for (Blattbefehl &b : seite) {
        b.x -= ursprung.x();
        b.y -= ursprung.y();
        if (b.art == Blattbefehl::Art::Ring) {
            b.x2 -= ursprung.x();
            b.y2 -= ursprung.y();
        }
    }
}

} // namespace

int BegriffBreite(const QByteArray &begriff, int groesse)
{
    double em = 0;
    for (char c : begriff)
        em += breitesZeichen(static_cast<unsigned char>(c)) ? BreitesZeichen : NormalesZeichen;
    return int(std::ceil(em * groesse / 10.0 * ZehntelMmJePunkt));
}

QList<Blattseite> ArbeitsblattSeiten(const Gitter &feld, const QList<QByteArray> &suchbegriffe,
                                     const Blattwahl &wahl, const Blattformat &format)
{
    QList<int> breiten;
    breiten.reserve(suchbegriffe.size());
    for (const QByteArray &begriff : suchbegriffe)
        breiten.append(BegriffBreite(begriff, Blatt::BegriffGroesse));
    const Aufbau a = aufbauen(feld.seite(), breiten, format);

    // Further pages hold only terms, under the list's heading line.
    auto weitereSeiten = [&](QList<Blattseite> &seiten) {
        for (qsizetype i = 1; i < a.seiten.size(); ++i) {
            Blattseite seite;
            listeSetzen(seite, a, feld.seite(), suchbegriffe, breiten, a.seiten[i].first, a.seiten[i].second, a.oben);
            seiten.append(seite);
        }
    };

    QList<Blattseite> seiten;
    seiten.append(blatt(feld, suchbegriffe, breiten, a, wahl.ueberschrift, wahl.nameUndDatum, nullptr, {}));
    weitereSeiten(seiten);
    if (wahl.loesung) {
        const Loesung loesung = LoesungFinden(feld, suchbegriffe);
        seiten.append(blatt(feld, suchbegriffe, breiten, a, QStringLiteral("Lösung – ") + wahl.ueberschrift, false,
                            &loesung, alleVorkommen(feld, suchbegriffe)));
        weitereSeiten(seiten);
    }
    for (Blattseite &seite : seiten)
        verschieben(seite, format.druckbereich.topLeft());
    return seiten;
}

QString UeberschriftVorschlag(const QString &datei)
{
    const QString name = QFileInfo(datei).completeBaseName();
    return name.isEmpty() ? QStringLiteral("Wortfang") : name;
}
