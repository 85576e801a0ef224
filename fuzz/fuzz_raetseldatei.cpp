// Fuzz target for loading a puzzle file. Any bytes either load or end with
// one of the three messages of a malformed file, leaving exactly what a
// model of the rules, written here, says was copied by then. A puzzle made
// from the input, and every puzzle that loads, saved loads back to the same
// cells and terms, and saved again gives the same bytes.
#include "Fehler.h"
#include "Pruefen.h"
#include "Lesewege.h"
#include "Raetseldatei.h"
#include "Rundreise.h"

#include <algorithm>

namespace {

// A grid that is not empty, so that rows a file leaves alone can be told.
Gitter vorbelegt()
{
    Gitter feld;
    for (int i = 0; i < FeldZellen; ++i)
        feld.zellen[size_t(i)] = QChar(u'a' + i % 26);
    return feld;
}

// What loaded, saved, loads back the same, and saved again gives the same
// bytes.
void zurueck(const Gitter &feld, const SortierteListe &liste, const GeschriebeneFormen &geschrieben = {})
{
    pruefenGrund(raetselZurueck(feld, liste, deutscheSortierung(), geschriebeneFormen(liste, geschrieben)),
                 "gespeichert und wieder geladen");
}

void beliebigeBytes(const QByteArray &bytes)
{
    const GeleseneZeilen text = TextLesen(bytes);
    const Zeilen zeilen = TextZeilen(bytes);
    // Read from a file, block by block, the lines are those of the text.
    if (text.kodierung == Kodierung::Cp1252)
        ausDatei(bytes, [&](const QString &pfad) {
            const GeleseneZeilen gelesen = RaetselDateiZeilen(pfad, zeilen.size());
            pruefen(gelesen.zeilen.size() == zeilen.size(), "Datei: Zeilenzahl wie im Text");
            for (qsizetype i = 0; i < zeilen.size(); ++i)
                pruefen(gelesen.zeilen.at(i) == ausCp1252(zeilen.at(i).size() > ZeilenGrenze ? zeilen.at(i).left(200) : zeilen.at(i)),
                        "Datei: Zeile wie im Text");
        });

    // What the rules say: exactly N lines of exactly N characters before the
    // first line "%", N one of the smaller sides, are an N × N grid. Every
    // other file is a 20 × 20 grid: row k takes the first 20 characters of
    // line k until the first line "%"; a short line stops at its first
    // missing character, a 21st grid line before any of it, the end of the
    // text without a separator with the list index message.
    Gitter erwartetFeld = vorbelegt();
    QString erwarteteMeldung;
    qsizetype trenner = -1;
    const qsizetype erstesProzent = zeilen.indexOf(QByteArray("%"));
    const int klein = int(erstesProzent);
    if (erstesProzent >= 0 && klein < GroessteSeite && istFeldseite(klein)
        && std::all_of(zeilen.begin(), zeilen.begin() + klein, [&](const QByteArray &z) { return z.size() == klein; })) {
        trenner = erstesProzent;
        erwartetFeld.seiteSetzen(klein);
        for (int zeile = 0; zeile < klein; ++zeile)
            for (int spalte = 0; spalte < klein; ++spalte)
                erwartetFeld(spalte, zeile) = zeichenAusCp1252(zeilen.at(zeile).at(spalte));
    }
    for (qsizetype k = 0; trenner < 0; ++k) {
        if (k == zeilen.size()) {
            erwarteteMeldung = Meldung::listenindex(0);
            break;
        }
        if (zeilen.at(k) == "%") {
            trenner = k;
            break;
        }
        if (k == GroessteSeite) {
            erwarteteMeldung = Meldung::bereichspruefung();
            break;
        }
        const QByteArray &zeile = zeilen.at(k);
        for (int spalte = 0; spalte < std::min<qsizetype>(zeile.size(), GroessteSeite); ++spalte)
            erwartetFeld(spalte, int(k)) = zeichenAusCp1252(zeile.at(spalte));
        if (zeile.size() < GroessteSeite) {
            erwarteteMeldung = Meldung::bereichspruefung();
            break;
        }
    }

    Gitter feld = vorbelegt();
    SortierteListe liste(deutscheSortierung());
    liste.add(QStringLiteral("ALT"));
    bool gitterGezeigt = false;
    QString meldung;
    GeschriebeneFormen geschrieben;
    try {
        RaetselLaden(text, feld, liste, [&] { gitterGezeigt = true; }, {}, &geschrieben);
    } catch (const Fehler &f) {
        meldung = f.meldung();
    }
    // Text in UTF-8 or UTF-16 is measured in characters, not bytes: the model
    // above holds for Windows-1252 alone. Any text loads or ends with one of
    // the messages of a malformed file, and what loads is saved and loaded
    // again unchanged.
    if (text.kodierung != Kodierung::Cp1252) {
        pruefen(meldung.isEmpty() || meldung == Meldung::bereichspruefung() || meldung == Meldung::listenindex(0),
                "nur die Meldungen einer kaputten Datei");
        pruefen(gitterGezeigt || !meldung.isEmpty(), "ohne Meldung ein Gitter");
        if (meldung.isEmpty())
            zurueck(feld, liste, geschrieben);
        return;
    }
    pruefen(meldung == erwarteteMeldung, "Meldung wie nach den Regeln");
    pruefen(feld == erwartetFeld, "Gitter wie nach den Regeln");
    pruefen(gitterGezeigt == (trenner >= 0), "Gitter gezeigt genau nach einem Trenner");
    if (trenner < 0) {
        pruefen(liste.count() == 0, "Suchliste nach Fehler leer");
        return;
    }
    // Written forms stand at the end, behind a second separator, one for
    // each term before it.
    qsizetype bis = zeilen.size();
    if (!geschrieben.formen.isEmpty()) {
        bis = trenner + 1 + geschrieben.formen.size();
        pruefen(zeilen.value(bis) == QByteArray("%") && zeilen.size() == bis + 1 + geschrieben.formen.size(),
                "Schreibweisen hinter einem zweiten Trenner, eine je Begriff");
    }
    SortierteListe erwartet(deutscheSortierung());
    QStringList begriffe;
    for (const QByteArray &zeile : zeilen.mid(trenner + 1, bis - trenner - 1))
        begriffe.append(ausCp1252(zeile));
    erwartet.setzen(begriffe);
    pruefen(liste.eintraege() == erwartet.eintraege(), "Begriffe nach dem Trenner, sortiert");
    zurueck(feld, liste, geschrieben);
}

// Letters of the alphabets a cell takes beyond Windows-1252, for the round
// trip of a puzzle saved as UTF-8.
const QString Fremde = QStringLiteral("ŁŞĞİŐŰĄĘŻŹĆŃẼỄỆƯƠĐΑΒΓΔΣΩΆΪАБВГДЖЯЁЇЄԱԲԳՔႠႡაბგאבגדשת0123456789");

// A puzzle as the program can hold one, of any side: cells are any byte but
// CR and LF as its Windows-1252 character (no term carries those), code 0
// included, which is saved as "."; with an odd second byte, a byte from 0x80
// on is a letter of another alphabet instead. Terms are the lines of the rest
// of the input, in composed form as the program holds them; a term beyond
// Unicode's first plane is none.
void rundreise(const QByteArray &bytes)
{
    // The first byte chooses the side.
    Gitter feld;
    feld.seiteSetzen(Feldseiten[bytes.isEmpty() ? Feldseiten.size() - 1 : uchar(bytes.at(0)) % Feldseiten.size()]);
    const bool fremd = bytes.size() > 1 && (uchar(bytes.at(1)) % 2) == 1;
    for (int i = 0; i < feld.zellenzahl() && i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        feld.zellen[size_t(i)] = (c == '\r' || c == '\n')       ? LeereZelle
                                 : fremd && uchar(c) >= 0x80 ? Fremde.at(uchar(c) % Fremde.size())
                                                              : zeichenAusCp1252(c);
    }
    // A Windows-1252 file that begins with "þÿ", "ÿþ" or "ï»¿" reads as
    // UTF-16 or UTF-8 by its byte-order mark; no grid made of terms' capitals
    // begins so, and a file that does was never read as such a grid.
    const Zeichen erste = feld(0, 0);
    if (erste == u'þ' || erste == u'ÿ' || erste == u'ï')
        feld(0, 0) = LeereZelle;
    QStringList begriffe;
    for (const QString &zeile : textZeilen(bytes.mid(FeldZellen))) {
        const QString form = zeile.normalized(QString::NormalizationForm_C);
        if (std::none_of(form.begin(), form.end(), [](QChar c) { return c.isSurrogate(); }))
            begriffe.append(form);
    }
    SortierteListe suchListe(deutscheSortierung());
    suchListe.setzen(begriffe);

    const QByteArray datei = RaetselText(feld, suchListe.eintraege());
    Gitter geladen;
    SortierteListe geladeneListe(deutscheSortierung());
    RaetselLaden(TextLesen(datei), geladen, geladeneListe);

    pruefen(geladen.seite() == feld.seite(), "Seite zurueckgelesen");
    for (int i = 0; i < feld.zellenzahl(); ++i) {
        const Zeichen vorher = feld.zellen[size_t(i)];
        pruefen(geladen.zellen[size_t(i)] == (vorher.isNull() ? LeereZelle : vorher), "Zelle zurueckgelesen");
    }
    pruefen(geladeneListe.eintraege() == suchListe.eintraege(), "Begriffe zurueckgelesen");
    zurueck(feld, suchListe);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    if (groesse == 0)
        return 0;
    // The first byte chooses the property: even for any bytes as a file,
    // odd for the round trip of a saved puzzle.
    const QByteArray rest = alsBytes(daten + 1, groesse - 1);
    if (daten[0] % 2 == 0)
        beliebigeBytes(gross(rest, QByteArray("ABCDEFGHIJKLMNOPQRST\r\n").repeated(GroessteSeite) + "%\r\n"));
    else
        rundreise(rest);
    return 0;
}
