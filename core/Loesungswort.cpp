/*
 * Turns typed text into a Lösungswort, writes it into the cells the terms leave empty, reads
 * leftover letters back out of a grid, and words the German summary lines. Writing and reading
 * rely on the same reading order, but find their cells differently: the setter takes empty cells,
 * the reader those that the solver's solution leaves uncovered. The setter's LoesungswortStand
 * carries all that LoesungswortZeile needs to choose its sentence.
 */
#include "Loesungswort.h"

#include "Begriffsliste.h"
#include "Loesen.h"
#include "Suche.h"

#include <QRegularExpression>

Suchwort Loesungswort::buchstaben() const
{
    Suchwort alle;
    for (const Suchwort &wort : woerter)
        alle += wort;
    return alle;
}

QString Loesungswort::text() const
{
    QStringList teile;
    for (const Suchwort &wort : woerter)
        teile.append(wort);
    return teile.join(QLatin1Char(' '));
}

Loesungswort LoesungswortAusText(const QString &text)
{
    Loesungswort lw;
    static const QRegularExpression leerraum(QStringLiteral("\\s+"));
    for (const QString &wort : text.split(leerraum, Qt::SkipEmptyParts)) {
        const Suchwort form = Versteckform(wort);
        // The script check looks at the word as typed, the emptiness test at its hidden form; only
        // the form is stored.
        if (!form.isEmpty() && Schriftpruefung(wort) == Schriftgrund::keiner)
            lw.woerter.append(form);
    }
    return lw;
}

QList<Zelle> UebrigeZellen(const Gitter &feld, const Suchwoerter &begriffe)
{
    const Loesung loesung = LoesungFinden(feld, begriffe);
    QList<Zelle> zellen;
    // Rows must stay the outer loop: the order of this list is the order in which the letters are
    // later strung together.
    for (int zeile = 0; zeile < feld.seite(); ++zeile)
        for (int spalte = 0; spalte < feld.seite(); ++spalte)
            if (!loesung(spalte, zeile))
                zellen.append({spalte, zeile});
    return zellen;
}

Loesungswort LoesungswortDerUebrigen(const Gitter &feld, const Suchwoerter &begriffe)
{
    const QList<Zelle> zellen = UebrigeZellen(feld, begriffe);
    // Filler letters count as uncovered too, so the limit also turns away grids with many of them:
    // 40 cells still give a word, 41 give none.
    if (zellen.isEmpty() || zellen.size() > LoesungswortHoechstens)
        return {};
    Suchwort buchstaben;
    for (const Zelle &z : zellen)
        buchstaben += feld(z.spalte, z.zeile);
    return {{buchstaben}};
}

LoesungswortStand LoesungswortSetzen(Gitter &feld, const Loesungswort &loesungswort,
                                     const Suchwoerter &suchbegriffe)
{
    LoesungswortStand stand;
    stand.buchstaben = loesungswort.laenge();
    // Counted before writing, since the letters themselves use up empty cells.
    stand.frei = FreieZellen(feld);
    // With too few cells nothing is tried and `doppelt` stays false: 12 letters for 9 cells show
    // only as `frei` < `buchstaben`.
    if (stand.buchstaben > 0 && stand.frei >= stand.buchstaben)
        stand.doppelt = !InLesefolgeEinschreiben(feld, loesungswort.buchstaben(), suchbegriffe);
    return stand;
}

namespace {
// What would come out exactly with these terms in this grid.
QString genauMit(int frei)
{
    return frei == 1 ? QStringLiteral(" Genau aufgehen würde hier ein Lösungswort mit 1 Buchstaben.")
                     : QStringLiteral(" Genau aufgehen würde hier ein Lösungswort mit %1 Buchstaben.").arg(frei);
}
} // namespace

QString LoesungswortZeile(const LoesungswortStand &stand)
{
    if (stand.buchstaben == 0)
        return {};
    // For 12 letters and 9 cells this reports 3 missing and suggests 9 letters; with no free cell
    // the suggestion is dropped.
    if (stand.frei < stand.buchstaben)
        return (stand.buchstaben - stand.frei == 1
                    ? QStringLiteral("Für das Lösungswort fehlt 1 freies Feld.")
                    : QStringLiteral("Für das Lösungswort fehlen %1 freie Felder.").arg(stand.buchstaben - stand.frei))
            + (stand.frei > 0 ? genauMit(stand.frei) : QString());
    if (stand.doppelt)
        return QStringLiteral("Das Lösungswort ließe einen Suchbegriff ein zweites Mal entstehen; "
                              "es wurde nicht eingesetzt.");
    if (stand.frei == stand.buchstaben)
        return QStringLiteral("Die übrigen Buchstaben ergeben das Lösungswort.");
    // At least 1 here, as the shortage and the exact fit have returned above.
    const int weitere = stand.frei - stand.buchstaben;
    return QStringLiteral("Das Lösungswort steht in den ersten %1 übrigen Buchstaben; ").arg(stand.buchstaben)
        + (weitere == 1 ? QStringLiteral("1 weiteres Feld ist frei.")
                        : QStringLiteral("%1 weitere Felder sind frei.").arg(weitere))
        + genauMit(stand.frei);
}

QString LoesungswortSeitenZeile(const QList<int> &seiten)
{
    if (seiten.isEmpty())
        return QStringLiteral("Bei keiner anderen Größe ging das Lösungswort in Proben genau auf.");
    QStringList namen;
    for (const int seite : seiten)
        namen.append(QStringLiteral("%1 × %1").arg(seite));
    // Needs a non-empty list, which the early return ensures. Sides 12, 14, 15 become "12 × 12, 14
    // × 14 oder 15 × 15".
    const QString letzte = namen.takeLast();
    return QStringLiteral("Genau aufgehen würde das Lösungswort bei %1.")
        .arg(namen.isEmpty() ? letzte : namen.join(QStringLiteral(", ")) + QStringLiteral(" oder ") + letzte);
}
