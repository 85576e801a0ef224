/*
 * Supports solving a puzzle on screen: it snaps a pointer movement to a line of cells, reads the
 * letters there and matches them with the terms still open. einrasten yields the end cell,
 * gefundenerBegriff reads the line through gelesen and returns the index of a term, and tippFinden
 * offers the start of an open one, leaving out those that findbareBegriffe ruled out. No state is
 * kept here; the caller passes in `funde`, whose entry i belongs to term i.
 */
#include "Loesen.h"

#include "Suche.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

// Returns 0 for one and the same cell, 1 to 8 as an index into Richtungsschritt, and -1 when the
// cells share no row, column or diagonal. From (5, 5) to (2, 8) the differences are -3 and 3,
// their signs (-1, 1), hence direction 1.
int richtungVon(Zelle von, Zelle nach)
{
    const int dc = nach.spalte - von.spalte;
    const int dr = nach.zeile - von.zeile;
    if (dc == 0 && dr == 0)
        return 0;
    if (dc != 0 && dr != 0 && std::abs(dc) != std::abs(dr))
        return -1;
    const auto vorzeichen = [](int n) { return (n > 0) - (n < 0); };
    for (int d = 1; d <= 8; ++d)
        if (Richtungsschritt[d].spalte == vorzeichen(dc) && Richtungsschritt[d].zeile == vorzeichen(dr))
            return d;
    return -1;
}

// x and y are measured in cells, with a cell's centre at +0.5. `anfang` must lie in the grid, or
// the upper limit of the clamp below could become negative.
Zelle einrasten(int seite, Zelle anfang, double x, double y)
{
    const double vx = x - (anfang.spalte + 0.5);
    const double vy = y - (anfang.zeile + 0.5);
    if (std::hypot(vx, vy) < 0.5)
        return anfang;
    // Eight sectors of 45 degrees, the first centred on "to the right"; rows
    // grow downwards, so the angle turns clockwise on the screen.
    static constexpr Schritt Sektor[8] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    const double pi = std::acos(-1.0);
    // atan2 gives -4 to 4 eighths of a turn; adding 8 and taking the remainder maps this to 0 to
    // 7, with -4 and 4 both meaning left. For vx = 3 and vy = 2.6 the angle is about 41 degrees,
    // which rounds to sector 1, down-right.
    const int sektor = (int(std::lround(std::atan2(vy, vx) / (pi / 4))) + 8) % 8;
    const Schritt s = Sektor[sektor];
    // The pointer projected onto the line, in steps of one cell along it.
    int schritte = int(std::lround((vx * s.spalte + vy * s.zeile) / (s.spalte * s.spalte + s.zeile * s.zeile)));
    // A direction that does not move along this axis returns `seite`, more than any real distance
    // to the border, so the other axis sets the limit.
    const auto bisZumRand = [seite](int von, int schritt) {
        return schritt > 0 ? seite - 1 - von : schritt < 0 ? von : seite;
    };
    schritte = std::clamp(schritte, 0,
                          std::min(bisZumRand(anfang.spalte, s.spalte), bisZumRand(anfang.zeile, s.zeile)));
    return Zelle{anfang.spalte + schritte * s.spalte, anfang.zeile + schritte * s.zeile};
}

Suchwort gelesen(const Gitter &feld, const Strecke &auswahl)
{
    const int d = richtungVon(auswahl.anfang, auswahl.ende);
    // The test for -1 has to come before the table look-up. With both ends in the grid, every cell
    // between them is in it too, so the loop needs no test of its own.
    if (d < 0 || !feld.imFeld(auswahl.anfang.spalte, auswahl.anfang.zeile)
        || !feld.imFeld(auswahl.ende.spalte, auswahl.ende.zeile))
        return Suchwort();
    // For a single cell d is 0, whose step is (0, 0); the length is then 1 and one letter is read.
    const Schritt s = Richtungsschritt[d];
    const int laenge = 1 + std::max(std::abs(auswahl.ende.spalte - auswahl.anfang.spalte),
                                    std::abs(auswahl.ende.zeile - auswahl.anfang.zeile));
    Suchwort text;
    text.reserve(laenge);
    for (int k = 0; k < laenge; ++k)
        text += feld(auswahl.anfang.spalte + k * s.spalte, auswahl.anfang.zeile + k * s.zeile);
    return text;
}

namespace {
bool gefunden(const QList<std::optional<Strecke>> &funde, qsizetype i)
{
    // `funde` may be shorter than the list of terms; a missing entry counts as not found.
    return i < funde.size() && funde[i].has_value();
}

bool platzGefunden(const QList<std::optional<Strecke>> &funde, const Strecke &stelle)
{
    return std::any_of(funde.begin(), funde.end(),
                       [&](const std::optional<Strecke> &f) { return f && f->gleicheZellen(stelle); });
}
} // namespace

// Returns the index of the term marked by `auswahl`, or -1. A place already credited is refused,
// so a term listed twice needs two places: with entry 0 taken, the second place yields entry 1.
int gefundenerBegriff(const Gitter &feld, const Strecke &auswahl, const Suchwoerter &begriffe,
                      const QList<std::optional<Strecke>> &funde)
{
    if (platzGefunden(funde, auswahl))
        return -1;
    const Suchwort vorwaerts = gelesen(feld, auswahl);
    if (vorwaerts.isEmpty())
        return -1;
    Suchwort rueckwaerts = vorwaerts;
    std::reverse(rueckwaerts.begin(), rueckwaerts.end());
    // The reading in the direction of the selection goes first: dragging over LAGER picks LAGER
    // even if REGAL stands earlier in the list. REGAL is picked only when no open LAGER is left.
    for (const Suchwort &lesart : {vorwaerts, rueckwaerts})
        for (qsizetype i = 0; i < begriffe.size(); ++i)
            if (!gefunden(funde, i) && begriffe[i] == lesart)
                return int(i);
    return -1;
}

QList<bool> findbareBegriffe(const Gitter &feld, const Suchwoerter &begriffe)
{
    // Every line of cells once: a single cell, and from each cell along the
    // first four directions, whose reverses give the other four. Both
    // readings of a line lead to the same entry of `plaetze`.
    const int seite = feld.seite();
    // `lesarten` leads from a reading to an index in `plaetze`, which counts the lines with that
    // reading. LAGER and REGAL share one entry, so a line serves only one of them.
    QHash<Suchwort, int> lesarten;
    QList<int> plaetze;
    // The runs of three letters that some line holds, either way round: a
    // term with a run no line holds stands nowhere, which a long list of
    // terms learns this way without a look-up.
    // Each character of the grid gets a number below 256 (all further ones
    // share the last, which only lets more terms through to the look-up);
    // a character the grid lacks rules a term out at once.
    QHash<char16_t, int> nummern;
    for (int i = 0; i < feld.zellenzahl(); ++i)
        if (!nummern.contains(feld.zellen[size_t(i)].unicode()))
            nummern.insert(feld.zellen[size_t(i)].unicode(), std::min(int(nummern.size()), 255));
    // One flag per triple of 8-bit numbers, 2^24 in all, which std::vector<bool> packs into about
    // 2 MB. The numbers 1, 2, 3 give 65536 + 512 + 3 = 66051; a number above 255 would spill into
    // its neighbour's bits.
    std::vector<bool> dreier(std::size_t(1) << 24);
    const auto dreierNummer = [&](QChar a, QChar b, QChar c) -> std::optional<std::size_t> {
        const int x = nummern.value(a.unicode(), -1), y = nummern.value(b.unicode(), -1),
                  z = nummern.value(c.unicode(), -1);
        if (x < 0 || y < 0 || z < 0)
            return std::nullopt;
        return std::size_t(x) << 16 | std::size_t(y) << 8 | std::size_t(z);
    };
    const auto eintragen = [&](const Suchwort &vorwaerts) {
        Suchwort rueckwaerts = vorwaerts;
        std::reverse(rueckwaerts.begin(), rueckwaerts.end());
        auto it = lesarten.constFind(vorwaerts);
        if (it == lesarten.constEnd())
            it = lesarten.constFind(rueckwaerts);
        const int platz = it != lesarten.constEnd() ? it.value() : int(plaetze.size());
        if (platz == plaetze.size())
            plaetze.append(0);
        ++plaetze[platz];
        // A palindrome such as OTTO writes the same key twice, but its line has been counted once.
        lesarten.insert(vorwaerts, platz);
        lesarten.insert(rueckwaerts, platz);
    };
    for (int c = 0; c < seite; ++c)
        for (int r = 0; r < seite; ++r) {
            eintragen(Suchwort(feld(c, r)));
            for (int d = 1; d <= 4; ++d) {
                const Schritt s = Richtungsschritt[d];
                Suchwort text(feld(c, r));
                for (int k = 1; feld.imFeld(c + k * s.spalte, r + k * s.zeile); ++k) {
                    text += feld(c + k * s.spalte, r + k * s.zeile);
                    eintragen(text);
                    if (k >= 2) {
                        // Only the newest three letters are entered, as earlier runs were set when
                        // the line was shorter. The optional has a value here because every
                        // character of the grid was numbered above.
                        dreier[*dreierNummer(text[k - 2], text[k - 1], text[k])] = true;
                        dreier[*dreierNummer(text[k], text[k - 1], text[k - 2])] = true;
                    }
                }
            }
        }

    QList<bool> findbar(begriffe.size(), false);
    QList<int> vergeben(plaetze.size(), 0);
    for (qsizetype i = 0; i < begriffe.size(); ++i) {
        const Suchwort &begriff = begriffe[i];
        if (begriff.isEmpty() || begriff.size() > seite)
            continue;
        bool moeglich = true;
        // Terms of one or two letters have no run of three; they skip this loop and go straight to
        // the look-up.
        for (qsizetype k = 2; k < begriff.size() && moeglich; ++k)
        {
            const auto nummer = dreierNummer(begriff[k - 2], begriff[k - 1], begriff[k]);
            moeglich = nummer && dreier[*nummer];
        }
        if (!moeglich)
            continue;
        // The runs alone prove nothing: ABC and BCD may stand in different lines without ABCD
        // standing anywhere. Places are handed out in list order, so with one OTTO in the grid and
        // two in the list, the first is findable and the second is not.
        const auto it = lesarten.constFind(begriffe[i]);
        if (it != lesarten.constEnd() && vergeben[it.value()] < plaetze[it.value()]) {
            ++vergeben[it.value()];
            findbar[i] = true;
        }
    }
    return findbar;
}

// Looks for a hint from term `ab` onwards, wrapping round the list, and returns nothing when no
// open term has a free place. Terms beyond the end of `findbar` are treated as findable.
std::optional<Tipp> tippFinden(const Gitter &feld, const Suchwoerter &begriffe,
                               const QList<std::optional<Strecke>> &funde, int ab, const QList<bool> &findbar)
{
    const int anzahl = int(begriffe.size());
    for (int j = 0; j < anzahl; ++j) {
        // The second remainder keeps the index in range for a negative `ab`: with 5 terms, -1
        // becomes 4. With no terms the loop does not run, so there is no division by zero.
        const int i = ((ab + j) % anzahl + anzahl) % anzahl;
        if (gefunden(funde, i) || (i < findbar.size() && !findbar[i]))
            continue;
        for (const Vorkommen &v : VorkommenFinden(feld, begriffe[i])) {
            const Schritt s = Richtungsschritt[v.richtung];
            const Zelle anfang{v.spalte, v.zeile};
            const Zelle ende{v.spalte + (v.laenge - 1) * s.spalte, v.zeile + (v.laenge - 1) * s.zeile};
            // A place already credited would be refused by gefundenerBegriff, so the hint moves on
            // to the next occurrence.
            if (!platzGefunden(funde, Strecke{anfang, ende}))
                return Tipp{i, anfang};
        }
    }
    return std::nullopt;
}

double sekundenSeit(double frueher, double jetzt)
{
    const double tag = 24 * 60 * 60;
    // Both times are seconds of the day, so a smaller `jetzt` means midnight has passed: from
    // 86390 to 20 makes 30 seconds. Only spans shorter than a day come out right.
    return jetzt >= frueher ? jetzt - frueher : jetzt + tag - frueher;
}

QString zeitText(double sekunden)
{
    // Fractions are cut off, not rounded, and negative times show as 0:00. 59.9 gives "0:59", 65
    // gives "1:05" and 3725 gives "1:02:05".
    const qint64 s = sekunden > 0 ? qint64(sekunden) : 0;
    const auto zweistellig = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    if (s >= 3600)
        return QStringLiteral("%1:%2:%3").arg(s / 3600).arg(zweistellig(s / 60 % 60), zweistellig(s % 60));
    return QStringLiteral("%1:%2").arg(s / 60).arg(zweistellig(s % 60));
}
