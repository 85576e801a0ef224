#include "Raetseldatei.h"

#include "Fehler.h"

#include <algorithm>

namespace {
const QByteArray Trenner = QByteArrayLiteral("%");

// What is wrong with grid line i, too short for a grid of side `seite`. A
// file that holds a smaller grid but for one line is read as 20 × 20; the
// line that breaks the smaller grid says more than the 20 expected.
QString laengenGrund(const Zeilen &zeilen, qsizetype i, int seite)
{
    const auto satz = [](qsizetype zeile, qsizetype laenge, int soll) {
        return QStringLiteral("Zeile %1 hat %2 statt %3 Buchstaben.").arg(zeile + 1).arg(laenge).arg(soll);
    };
    const qsizetype trenner = zeilen.indexOf(Trenner);
    if (seite == FeldSeite && trenner > 0 && trenner < FeldSeite && istFeldseite(int(trenner))) {
        const int klein = int(trenner);
        for (qsizetype k = 0; k < trenner; ++k)
            if (zeilen.at(k).size() != klein)
                return satz(k, zeilen.at(k).size(), klein);
    }
    return satz(i, zeilen.at(i).size(), seite);
}
}

Zeilen RaetselZeilen(const Gitter &feld, const QList<QByteArray> &suchbegriffe)
{
    const int seite = feld.seite();
    Zeilen zeilen;
    zeilen.reserve(seite + 1 + suchbegriffe.size());
    for (int zeile = 0; zeile < seite; ++zeile) {
        QByteArray reihe(seite, LeereZelle);
        for (int spalte = 0; spalte < seite; ++spalte)
            if (const char zelle = feld(spalte, zeile); zelle != '\0')
                reihe[spalte] = zelle;
        zeilen.append(reihe);
    }
    zeilen.append(Trenner);
    zeilen.append(suchbegriffe);
    return zeilen;
}

void RaetselSpeichern(const QString &pfad, const Gitter &feld, const QList<QByteArray> &suchbegriffe)
{
    DateiSchreiben(pfad, RaetselZeilen(feld, suchbegriffe));
}

int RaetselSeite(const GeleseneZeilen &gelesen)
{
    const Zeilen &zeilen = gelesen.zeilen;
    const auto fremd = [&](qsizetype i) {
        return std::any_of(gelesen.fremde.cbegin(), gelesen.fremde.cend(),
                           [i](const FremdeZeile &f) { return f.nummer == i; });
    };
    // Only the lines up to the separator matter, and a small grid has fewer
    // than 20 of them.
    qsizetype trenner = 0;
    while (trenner < zeilen.size() && trenner < FeldSeite
           && !(zeilen.at(trenner) == Trenner && !fremd(trenner)))
        ++trenner;
    const int seite = int(trenner);
    if (trenner >= zeilen.size() || seite >= FeldSeite || !istFeldseite(seite))
        return FeldSeite;
    for (qsizetype i = 0; i < trenner; ++i)
        if (zeilen.at(i).size() != seite || fremd(i))
            return FeldSeite;
    return seite;
}

namespace {
// Whether lines look like a term list rather than a puzzle: no separator
// line, and lines of differing lengths where a grid has rows of one length.
// A grid cut short (rows of one length, the last one shorter) is no list.
bool wieBegriffsliste(const Zeilen &zeilen)
{
    if (zeilen.size() < 2 || zeilen.contains(Trenner))
        return false;
    const qsizetype laenge = zeilen.constFirst().size();
    return std::any_of(zeilen.cbegin(), zeilen.cend() - 1, [laenge](const QByteArray &z) { return z.size() != laenge; });
}

QList<FremdeZeile> raetselLaden(const GeleseneZeilen &gelesen, Gitter &feld, SortierteListe &suchListe,
                                const std::function<void()> &gitterGelesen, const Fortschritt &fortschritt)
{
    const Zeilen &zeilen = gelesen.zeilen;
    const QList<FremdeZeile> &fremde = gelesen.fremde;
    auto fremd = fremde.cbegin();
    // Asked with a rising index only.
    auto istFremd = [&](qsizetype i) {
        while (fremd != fremde.cend() && fremd->nummer < i)
            ++fremd;
        return fremd != fremde.cend() && fremd->nummer == i;
    };

    suchListe.clear();
    const int seite = RaetselSeite(gelesen);
    feld.seiteSetzen(seite);
    qsizetype i = 0;
    const auto nummer = [](qsizetype index) { return QString::number(index + 1); };
    for (int zeile = 0;; ++zeile, ++i) {
        if (i >= zeilen.size())
            throw Fehler(Meldung::listenindex(0),
                         zeilen.isEmpty() ? QStringLiteral("Die Datei ist leer; ein Rätsel beginnt mit %1 "
                                                           "Zeilen des Gitters, dann folgt „%“.")
                                                .arg(seite)
                                          : QStringLiteral("Nach Zeile %1 fehlt die Zeile „%“, die das "
                                                           "Gitter von den Suchbegriffen trennt.")
                                                .arg(nummer(i - 1)));
        // A line with a character the code page lacks holds only the
        // characters before it, so it can be neither the separator nor a
        // grid line that reaches past that character.
        const QByteArray &text = zeilen.at(i);
        const bool fremdeZeile = istFremd(i);
        if (text == Trenner && !fremdeZeile)
            break;
        if (zeile >= seite)
            throw Fehler(Meldung::bereichspruefung(),
                         QStringLiteral("Zeile %1 sollte „%“ sein: Das Gitter hat %2 Zeilen.")
                             .arg(nummer(i))
                             .arg(seite));
        for (int spalte = 0; spalte < seite; ++spalte) {
            if (spalte >= text.size()) {
                if (fremdeZeile)
                    throw Fehler(Meldung::bereichspruefung(),
                                 QStringLiteral("Zeile %1 enthält an Stelle %2 %3.")
                                     .arg(nummer(i), nummer(spalte), Meldung::fremdesZeichen(*fremd)));
                throw Fehler(Meldung::bereichspruefung(), laengenGrund(zeilen, i, seite));
            }
            feld(spalte, zeile) = text.at(spalte);
        }
    }
    if (gitterGelesen)
        gitterGelesen();
    if (fremde.isEmpty() || fremde.constLast().nummer <= i) {
        suchListe.setzen(zeilen.mid(i + 1), fortschritt);
        return {};
    }
    Zeilen begriffe;
    QList<FremdeZeile> ausgelassen;
    for (qsizetype k = i + 1; k < zeilen.size(); ++k) {
        if (istFremd(k))
            ausgelassen.append(*fremd);
        else
            begriffe.append(zeilen.at(k));
    }
    suchListe.setzen(std::move(begriffe), fortschritt);
    return ausgelassen;
}

} // namespace

QList<FremdeZeile> RaetselLaden(const GeleseneZeilen &gelesen, Gitter &feld, SortierteListe &suchListe,
                                const std::function<void()> &gitterGelesen, const Fortschritt &fortschritt)
{
    try {
        return raetselLaden(gelesen, feld, suchListe, gitterGelesen, fortschritt);
    } catch (Fehler &f) {
        if (f.meldung() != Meldung::zeileNichtEinfuegen() && wieBegriffsliste(gelesen.zeilen))
            f.setHinweis(Meldung::begriffslisteAlsRaetsel());
        throw;
    }
}

GeleseneZeilen RaetselDateiZeilen(const QString &pfad, qsizetype kapazitaet, const Fortschritt &fortschritt)
{
    // A 21st line before the separator already ends the load, so the terms
    // start at line 22 at the latest; after a smaller grid, earlier.
    return DateiLesenBegrenzt(pfad, FeldSeite + 1 + kapazitaet + 1, fortschritt);
}
