#include "Raetseldatei.h"

#include "Cp1252.h"
#include "Fehler.h"

#include <algorithm>
#include <limits>

namespace {
const QByteArray Trenner = QByteArrayLiteral("%");
const QString TrennerText = QStringLiteral("%");

// The lines of the grid's part of a file as text, up to the separator or one
// line past the largest grid: a line the code page cannot hold as it was
// written, the others from Windows-1252.
QStringList gitterTexte(const GeleseneZeilen &gelesen)
{
    QStringList texte;
    auto fremd = gelesen.fremde.cbegin();
    for (qsizetype i = 0; i < gelesen.zeilen.size() && i <= GroessteSeite; ++i) {
        while (fremd != gelesen.fremde.cend() && fremd->nummer < i)
            ++fremd;
        const bool istFremd = fremd != gelesen.fremde.cend() && fremd->nummer == i;
        // In composed form, as the reader gives every other line: a letter
        // and its combining mark are one cell.
        texte.append(istFremd ? fremd->text.normalized(QString::NormalizationForm_C)
                              : ausCp1252(gelesen.zeilen.at(i)));
        if (!istFremd && texte.constLast() == TrennerText)
            break;
    }
    return texte;
}

// What is wrong with grid line i, too short for a grid of side `seite`. A
// file that holds a smaller grid but for one line is read as 20 × 20; the
// line that breaks the smaller grid says more than the 20 expected.
QString laengenGrund(const QStringList &zeilen, qsizetype i, int seite)
{
    const auto satz = [](qsizetype zeile, qsizetype laenge, int soll) {
        return QStringLiteral("Zeile %1 hat %2 statt %3 Buchstaben.").arg(zeile + 1).arg(laenge).arg(soll);
    };
    const qsizetype trenner = zeilen.indexOf(TrennerText);
    if (seite == GroessteSeite && trenner > 0 && trenner < GroessteSeite && istFeldseite(int(trenner))) {
        const int klein = int(trenner);
        for (qsizetype k = 0; k < trenner; ++k)
            if (zeilen.at(k).size() != klein)
                return satz(k, zeilen.at(k).size(), klein);
    }
    return satz(i, zeilen.at(i).size(), seite);
}

// Whether every cell and term fits Windows-1252, so the file is written in
// it byte for byte as the program has always written it.
bool passtInCp1252(const Gitter &feld, const Suchwoerter &suchbegriffe)
{
    const auto passt = [](QChar c) { return c.isNull() || cp1252Byte(c.unicode()) >= 0; };
    for (int spalte = 0; spalte < feld.seite(); ++spalte)
        for (int zeile = 0; zeile < feld.seite(); ++zeile)
            if (!passt(feld(spalte, zeile)))
                return false;
    for (const Suchwort &wort : suchbegriffe)
        if (!std::all_of(wort.begin(), wort.end(), passt))
            return false;
    return true;
}
} // namespace

Zeilen RaetselZeilen(const Gitter &feld, const Suchwoerter &suchbegriffe)
{
    const int seite = feld.seite();
    const bool cp1252 = passtInCp1252(feld, suchbegriffe);
    const auto kodiert = [cp1252](const QString &text) { return cp1252 ? nachCp1252(text) : text.toUtf8(); };
    Zeilen zeilen;
    zeilen.reserve(seite + 1 + suchbegriffe.size());
    for (int zeile = 0; zeile < seite; ++zeile) {
        QString reihe(seite, LeereZelle);
        for (int spalte = 0; spalte < seite; ++spalte)
            if (const Zeichen zelle = feld(spalte, zeile); !zelle.isNull())
                reihe[spalte] = zelle;
        zeilen.append(kodiert(reihe));
    }
    if (!cp1252)
        zeilen.first().prepend("\xEF\xBB\xBF");
    zeilen.append(Trenner);
    for (const Suchwort &wort : suchbegriffe)
        zeilen.append(kodiert(wort));
    return zeilen;
}

void RaetselSpeichern(const QString &pfad, const Gitter &feld, const Suchwoerter &suchbegriffe)
{
    DateiSchreiben(pfad, RaetselZeilen(feld, suchbegriffe));
}

int RaetselSeite(const GeleseneZeilen &gelesen)
{
    return RaetselSeite(gitterTexte(gelesen));
}

int RaetselSeite(const QStringList &zeilen)
{
    // Only the lines up to the separator matter, and a small grid has fewer
    // than 20 of them.
    const qsizetype trenner = zeilen.indexOf(TrennerText);
    const int seite = int(trenner);
    if (trenner < 0 || seite >= GroessteSeite || !istFeldseite(seite))
        return GroessteSeite;
    for (qsizetype i = 0; i < trenner; ++i)
        if (zeilen.at(i).size() != seite)
            return GroessteSeite;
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
    const QStringList texte = gitterTexte(gelesen);
    const int seite = RaetselSeite(texte);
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
        const QString &text = texte.at(i);
        const bool fremdeZeile = istFremd(i);
        if (text == TrennerText && !fremdeZeile)
            break;
        if (zeile >= seite)
            throw Fehler(Meldung::bereichspruefung(),
                         QStringLiteral("Zeile %1 sollte „%“ sein: Das Gitter hat %2 Zeilen.")
                             .arg(nummer(i))
                             .arg(seite));
        // Bytes that are no text stop the load where they begin; so does a
        // character beyond Unicode's first plane, which no cell holds.
        qsizetype ungueltigAb = std::numeric_limits<qsizetype>::max();
        if (fremdeZeile && fremd->ungueltig) {
            const qsizetype ersatz = text.indexOf(QChar::ReplacementCharacter);
            ungueltigAb = ersatz >= 0 ? ersatz : fremd->spalte;
        }
        for (int spalte = 0; spalte < seite; ++spalte) {
            if (spalte >= ungueltigAb)
                throw Fehler(Meldung::bereichspruefung(),
                             QStringLiteral("Zeile %1 enthält an Stelle %2 %3.")
                                 .arg(nummer(i), nummer(spalte), Meldung::fremdesZeichen(*fremd)));
            if (spalte >= text.size())
                throw Fehler(Meldung::bereichspruefung(), laengenGrund(texte, i, seite));
            if (text.at(spalte).isSurrogate())
                throw Fehler(Meldung::bereichspruefung(),
                             QStringLiteral("Zeile %1 enthält an Stelle %2 „%3“, ein Zeichen, das in keine "
                                            "Zelle passt.")
                                 .arg(nummer(i), nummer(spalte), text.mid(spalte, 2)));
            feld(spalte, zeile) = text.at(spalte);
        }
    }
    if (gitterGelesen)
        gitterGelesen();
    QStringList begriffe;
    QList<FremdeZeile> ausgelassen;
    begriffe.reserve(zeilen.size() - i - 1);
    for (qsizetype k = i + 1; k < zeilen.size(); ++k) {
        if (!istFremd(k))
            begriffe.append(ausCp1252(zeilen.at(k)));
        else if (fremd->ungueltig || fremd->zuLang || std::any_of(fremd->text.begin(), fremd->text.end(),
                                                 [](QChar c) { return c.isSurrogate(); }))
            ausgelassen.append(*fremd);
        else
            begriffe.append(fremd->text.normalized(QString::NormalizationForm_C));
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
    return DateiLesenBegrenzt(pfad, GroessteSeite + 1 + kapazitaet + 1, fortschritt);
}
