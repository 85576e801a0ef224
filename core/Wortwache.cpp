/*
 * Keeps an index from each letter to the words and positions that hold it, so that a word through
 * a given cell is found from that cell's letter alone, without a search of the whole grid. The
 * words must be added first; both public queries then run through one private search, which
 * differs only in where the letter comes from and which stretch is left out. Stretches are
 * compared as sets of cells, whatever their direction. The free count at the end uses the same
 * comparison but searches the grid afresh and needs no index.
 */
#include "Wortwache.h"

#include "Begriffsliste.h"
#include "Suche.h"

#include <QFile>

#include <algorithm>

bool Wortstrecke::enthaelt(const Wortstrecke &andere) const
{
    // An empty stretch covers nothing and is covered by nothing, so a default Wortstrecke passed
    // as `ausser` leaves out no word.
    if (laenge <= 0 || andere.laenge <= 0)
        return false;
    const Schritt s = Richtungsschritt[richtung];
    const Schritt a = Richtungsschritt[andere.richtung];
    // Cell by cell, so a word of one letter counts in any direction.
    for (int k = 0; k < andere.laenge; ++k) {
        const int andereSpalte = andere.spalte + k * a.spalte;
        const int andereZeile = andere.zeile + k * a.zeile;
        bool gefunden = false;
        for (int i = 0; i < laenge && !gefunden; ++i)
            gefunden = spalte + i * s.spalte == andereSpalte && zeile + i * s.zeile == andereZeile;
        if (!gefunden)
            return false;
    }
    return true;
}

void Wortwache::hinzu(const Wortzeichen &wort)
{
    // The length limit also spares the later search words that could not fit on any line.
    if (wort.isEmpty() || wort.size() > m_seite || m_woerter.contains(wort))
        return;
    // The word's index in m_woerter is its number in m_stellen, so words may only be appended.
    // ANNA enters A with positions 0 and 3, and N with 1 and 2.
    const int nummer = int(m_woerter.size());
    m_woerter.append(wort);
    for (int k = 0; k < wort.size(); ++k)
        m_stellen[Zellzeichen(wort[k])].append({nummer, k});
}

void Wortwache::hinzu(const QList<Wortzeichen> &woerter)
{
    for (const Wortzeichen &wort : woerter)
        hinzu(wort);
}

bool Wortwache::steht(const Gitter &feld, int spalte, int zeile, Zellzeichen zeichen, const Wortstrecke &ausser) const
{
    const auto stellen = m_stellen.constFind(zeichen);
    if (stellen == m_stellen.cend())
        return false;
    for (int d = 1; d <= 8; ++d) {
        const Schritt s = Richtungsschritt[d];
        // The cells before and after this one along the line: a word's
        // neighbouring letters must stand there, which rules out nearly
        // every word at once.
        const bool vorIm = feld.imFeld(spalte - s.spalte, zeile - s.zeile);
        const bool nachIm = feld.imFeld(spalte + s.spalte, zeile + s.zeile);
        const Zellzeichen vor = vorIm ? feld(spalte - s.spalte, zeile - s.zeile) : LeereZelle;
        const Zellzeichen nach = nachIm ? feld(spalte + s.spalte, zeile + s.zeile) : LeereZelle;
        for (const Stelle &stelle : *stellen) {
            const Wortzeichen &wort = m_woerter[stelle.wort];
            const int laenge = int(wort.size());
            const int position = stelle.position;
            if (position > 0 && (!vorIm || vor != Zellzeichen(wort[position - 1])))
                continue;
            if (position < laenge - 1 && (!nachIm || nach != Zellzeichen(wort[position + 1])))
                continue;
            // Steps back from this cell to the word's first letter: at column 5 with a step of 1
            // and position 2, the word starts in column 3.
            const int c0 = spalte - position * s.spalte;
            const int r0 = zeile - position * s.zeile;
            // The line is straight, so with both ends in the field every cell between them can be
            // read below.
            if (!feld.imFeld(c0, r0) || !feld.imFeld(c0 + (laenge - 1) * s.spalte, r0 + (laenge - 1) * s.zeile))
                continue;
            bool passt = true;
            // The cell itself is passed over: it may still be empty, and the index has already
            // matched its letter.
            for (int k = 0; k < laenge && passt; ++k)
                passt = k == position || feld(c0 + k * s.spalte, r0 + k * s.zeile) == Zellzeichen(wort[k]);
            // A place inside `ausser` does not end the search, as the same word may also stand
            // elsewhere through this cell.
            if (passt && !ausser.enthaelt({c0, r0, d, laenge}))
                return true;
        }
    }
    return false;
}

bool Wortwache::vollendet(const Gitter &feld, int spalte, int zeile, Zellzeichen zeichen) const
{
    return steht(feld, spalte, zeile, zeichen, {});
}

bool Wortwache::stehtDurch(const Gitter &feld, int spalte, int zeile, const Wortstrecke &ausser) const
{
    return steht(feld, spalte, zeile, feld(spalte, zeile), ausser);
}

const QList<Wortzeichen> &Schimpfwoerter()
{
    // Built on the first call and kept for the rest of the run; if the list cannot be opened, it
    // stays empty.
    static const QList<Wortzeichen> woerter = [] {
        QList<Wortzeichen> liste;
        QFile datei(QStringLiteral(":/woerter/schimpfwoerter.txt"));
        if (!datei.open(QIODevice::ReadOnly))
            return liste;
        // The list is a data file of the program, written in UTF-8.
        for (const QByteArray &zeile : datei.readAll().split('\n')) {
            const QByteArray text = zeile.trimmed();
            if (text.isEmpty() || text.startsWith('#'))
                continue;
            // Compared in the converted form, so lines that differ only before conversion give one
            // entry.
            const Wortzeichen wort = Versteckform(QString::fromUtf8(text));
            if (!wort.isEmpty() && !liste.contains(wort))
                liste.append(wort);
        }
        return liste;
    }();
    return woerter;
}

int FreieVorkommen(const Gitter &feld, const Wortzeichen &wort, const QList<Wortzeichen> &begriffe)
{
    const QList<Vorkommen> vorkommen = AlleVorkommen(feld, wort);
    if (vorkommen.isEmpty())
        return 0;
    // Only strictly longer words count here, so `wort` may itself be in `begriffe` without
    // cancelling its own places.
    QList<Wortstrecke> laengere;
    for (const Wortzeichen &w : begriffe)
        if (w.size() > wort.size())
            for (const Vorkommen &v : AlleVorkommen(feld, w))
                laengere.append({v.spalte, v.zeile, v.richtung, v.laenge});
    QList<Wortstrecke> frei;
    for (const Vorkommen &v : vorkommen) {
        const Wortstrecke s{v.spalte, v.zeile, v.richtung, v.laenge};
        // Places in `frei` all have the same length, so one covers another only on identical
        // cells. Partial overlaps both count: ANANA holds ANA twice, from its first and its third
        // letter.
        const auto umfasst = [&](const Wortstrecke &l) { return l.enthaelt(s); };
        // A word that reads the same backwards is found twice on the same cells.
        if (std::none_of(laengere.begin(), laengere.end(), umfasst) && std::none_of(frei.begin(), frei.end(), umfasst))
            frei.append(s);
    }
    return int(frei.size());
}
