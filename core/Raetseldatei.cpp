#include "Raetseldatei.h"

#include "Begriffsliste.h"
#include "Cp1252.h"
#include "Fehler.h"

#include <algorithm>
#include <limits>

namespace {
const QString TrennerText = QStringLiteral("%");

// The lines of the grid's part of a file, up to the separator or one line
// past the largest grid.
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
        texte.append(istFremd ? fremd->text.normalized(QString::NormalizationForm_C) : gelesen.zeilen.at(i));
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
bool passtInCp1252(const Gitter &feld, const Suchwoerter &suchbegriffe, const QStringList &zeilen)
{
    const auto passt = [](QChar c) { return c.isNull() || cp1252Byte(c.unicode()) >= 0; };
    for (int spalte = 0; spalte < feld.seite(); ++spalte)
        for (int zeile = 0; zeile < feld.seite(); ++zeile)
            if (!passt(feld(spalte, zeile)))
                return false;
    for (const QStringList *texte : {&suchbegriffe, &zeilen})
        for (const QString &text : *texte)
            if (!std::all_of(text.begin(), text.end(), passt))
                return false;
    return true;
}

// The written forms as the file keeps them, one for each term (its own term
// where it has none); empty when they all equal their terms.
QStringList geschriebeneZeilen(const Suchwoerter &suchbegriffe, const QStringList &zeilen)
{
    QStringList block;
    bool anders = false;
    for (qsizetype i = 0; i < suchbegriffe.size(); ++i) {
        const QString zeile = zeilen.value(i);
        block.append(zeile.isEmpty() ? suchbegriffe.at(i) : zeile);
        anders = anders || block.constLast() != suchbegriffe.at(i);
    }
    return anders ? block : QStringList();
}

// Where the block of written forms begins among the lines after the grid:
// at the first "%" behind which stand as many lines as before it, each made
// into the term before it, one of them differing from it; -1 for none.
qsizetype geschriebenAb(const QStringList &begriffe)
{
    const qsizetype trenner = begriffe.indexOf(TrennerText);
    if (trenner <= 0 || begriffe.size() != 2 * trenner + 1)
        return -1;
    bool anders = false;
    for (qsizetype i = 0; i < trenner; ++i) {
        const QString &zeile = begriffe.at(trenner + 1 + i);
        // A term the program hides holds a letter; one without ("", "%")
        // never has a written form, so a list of loaded terms such as "",
        // "%", "%" is never taken for one that has.
        const QString &begriff = begriffe.at(i);
        if (std::none_of(begriff.begin(), begriff.end(), [](QChar c) { return c.isLetter(); })
            || ZeilenVersteckform(zeile) != begriff)
            return -1;
        anders = anders || zeile != begriffe.at(i);
    }
    return anders ? trenner : -1;
}
} // namespace

QStringList RaetselZeilen(const Gitter &feld, const Suchwoerter &suchbegriffe, const QStringList &zeilen)
{
    const int seite = feld.seite();
    QStringList datei;
    datei.reserve(seite + 1 + suchbegriffe.size());
    for (int zeile = 0; zeile < seite; ++zeile) {
        QString reihe(seite, LeereZelle);
        for (int spalte = 0; spalte < seite; ++spalte)
            if (const Zeichen zelle = feld(spalte, zeile); !zelle.isNull())
                reihe[spalte] = zelle;
        datei.append(reihe);
    }
    datei.append(TrennerText);
    for (const Suchwort &wort : suchbegriffe)
        datei.append(wort);
    if (const QStringList block = geschriebeneZeilen(suchbegriffe, zeilen); !block.isEmpty()) {
        datei.append(TrennerText);
        datei += block;
    }
    return datei;
}

QByteArray RaetselText(const Gitter &feld, const Suchwoerter &suchbegriffe, const QStringList &geschrieben)
{
    // Windows-1252 bytes that happen to be valid UTF-8 ("Ê¿" is CA BF) would
    // be read back as UTF-8, another grid or none at all: such a puzzle goes
    // into UTF-8 with its mark, like one the code page cannot hold.
    Kodierung kodierung =
        passtInCp1252(feld, suchbegriffe, geschrieben) ? Kodierung::Cp1252 : Kodierung::Utf8MitBom;
    return LesbarKodieren(RaetselZeilen(feld, suchbegriffe, geschrieben), kodierung);
}

void RaetselSpeichern(const QString &pfad, const Gitter &feld, const Suchwoerter &suchbegriffe,
                      const QStringList &zeilen)
{
    GanzSchreiben(pfad, RaetselText(feld, suchbegriffe, zeilen));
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
// What Windows-1252 holds of a line's beginning: all of a line it holds,
// else the line in composed form up to the first character the code page
// lacks (a character beyond it, U+FFFD for bytes that were no text).
QString anfangInCp1252(const QString &zeile)
{
    const auto bisFremd = [](const QString &text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            char32_t zeichen = text.at(i).unicode();
            const bool paar = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
            if (paar)
                zeichen = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            if (cp1252Byte(zeichen) < 0)
                return i;
            if (paar)
                ++i;
        }
        return text.size();
    };
    if (bisFremd(zeile) == zeile.size())
        return zeile;
    const QString komponiert = zeile.normalized(QString::NormalizationForm_C);
    return komponiert.left(bisFremd(komponiert));
}

// Whether lines may be a term list rather than a puzzle: there are lines,
// and none is the separator line that every puzzle has. A line the code
// page cannot hold counts by the beginning it holds.
bool wieBegriffsliste(const QStringList &zeilen)
{
    return !zeilen.isEmpty() && std::none_of(zeilen.cbegin(), zeilen.cend(), [](const QString &zeile) {
        return anfangInCp1252(zeile) == TrennerText;
    });
}

QList<FremdeZeile> raetselLaden(const GeleseneZeilen &gelesen, Gitter &feld, SortierteListe &suchListe,
                                const std::function<void()> &gitterGelesen, const Fortschritt &fortschritt,
                                GeschriebeneFormen *geschrieben)
{
    const QStringList &zeilen = gelesen.zeilen;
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
            begriffe.append(zeilen.at(k));
        else if (fremd->ungueltig || fremd->zuLang || std::any_of(fremd->text.begin(), fremd->text.end(),
                                                 [](QChar c) { return c.isSurrogate(); }))
            ausgelassen.append(*fremd);
        else
            begriffe.append(fremd->text.normalized(QString::NormalizationForm_C));
    }
    if (const qsizetype ab = ausgelassen.isEmpty() ? geschriebenAb(begriffe) : -1; ab >= 0) {
        if (geschrieben) {
            geschrieben->formen = begriffe.mid(0, ab);
            geschrieben->zeilen = begriffe.mid(ab + 1);
        }
        begriffe.resize(ab);
    }
    suchListe.setzen(std::move(begriffe), fortschritt);
    return ausgelassen;
}

} // namespace

QList<FremdeZeile> RaetselLaden(const GeleseneZeilen &gelesen, Gitter &feld, SortierteListe &suchListe,
                                const std::function<void()> &gitterGelesen, const Fortschritt &fortschritt,
                                GeschriebeneFormen *geschrieben)
{
    if (geschrieben)
        *geschrieben = {};
    try {
        return raetselLaden(gelesen, feld, suchListe, gitterGelesen, fortschritt, geschrieben);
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
    Leseweise weise;
    weise.hoechstens = GroessteSeite + 1 + kapazitaet + 1;
    weise.zeilenwahl = Zeilenwahl::langeAmOrt;
    weise.fortschritt = fortschritt;
    return TextdateiLesen(pfad, weise);
}
