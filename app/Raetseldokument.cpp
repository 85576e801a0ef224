#include "Raetseldokument.h"

#include "Begriffsliste.h"
#include "Befehl.h"
#include "Beispiellisten.h"
#include "Cp1252.h"
#include "Dialogcode.h"
#include "Fehler.h"
#include "Groessenwahl.h"
#include "Packen.h"
#include "Raetseldatei.h"
#include "ZuletztVerwendet.h"
#include "Zufall.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>

namespace {
QString zahl(qsizetype n) { return QString::number(n); }

// The file dialog's one filter for the program's term lists (txt) or puzzles
// (wfg): "Wortfangdateien (*.wfg) |*.wfg".
void wortfangdateien(Dateiwahl &wahl, const QString &endung)
{
    wahl.filter = QStringLiteral("Wortfangdateien (*.%1) |*.%1").arg(endung);
    wahl.standardEndung = endung;
}

// The size and the directions outlive a run in the user's settings. A value
// that is missing or not one the menu offers gives 20 × 20 and "schwer",
// the program as it always was. The size is a side or "passend".
const QString SchluesselGroesse = QStringLiteral("Raetsel/Groesse");
const QString SchluesselRichtungen = QStringLiteral("Raetsel/Richtungen");
const QString SchluesselLoesungswort = QStringLiteral("Raetsel/Loesungswort");
// "begriffe" for the fill by the terms' letters; anything else is the even
// fill, as it always was.
const QString SchluesselFuellung = QStringLiteral("Raetsel/Fuellung");
const QString FuellungWieBegriffe = QStringLiteral("begriffe");
const QString Passend = QStringLiteral("passend");
const QString SchluesselKleinbuchstaben = QStringLiteral("Raetsel/Kleinbuchstaben");
const std::array<QString, 3> RichtungsNamen = {QStringLiteral("leicht"), QStringLiteral("mittel"),
                                               QStringLiteral("schwer")};

int gespeicherteSeite(const Einstellungen &einstellungen)
{
    bool zahlOk = false;
    const int seite = einstellungen.wert(SchluesselGroesse).toString().toInt(&zahlOk);
    return zahlOk && istFeldseite(seite) ? seite : GroessteSeite;
}

// The term lists and the puzzles used last, each with its own folder.
const ZuletztVerwendet Begriffslisten(QStringLiteral("Begriffslisten"));
const ZuletztVerwendet Raetseldateien(QStringLiteral("Raetsel"));

const ZuletztVerwendet &dateien(Raetseldokument::Dateiart art)
{
    return art == Raetseldokument::Dateiart::Raetsel ? Raetseldateien : Begriffslisten;
}

// Terms named in the summary, in list order, before the rest is only counted.
constexpr int GenannteHoechstens = 20;

// Why a marked term is missing from the puzzle, as the summary says it, by
// its hidden form. A term as long as the grid's side that the draws left out
// is not too long: "A&lle Ja" places it.
QString grund(Verbleib verbleib, int seite, const Suchwort &form)
{
    switch (verbleib) {
    case Verbleib::zuLang:
        if (PacktInLeeresFeld(form, seite))
            return QStringLiteral("(%1 Buchstaben passen nur mit „Alle Ja“)").arg(form.size());
        return QStringLiteral("(zu lang für %1 × %1)").arg(seite);
    case Verbleib::leer:
        return QStringLiteral("(ohne Buchstaben und Ziffern)");
    default:
        return QStringLiteral("(kein Platz mehr)");
    }
}

// The summary of a hide command: the two counts; when marked terms found no
// place, a second paragraph naming them with the reason, so the teacher
// knows which are missing from the puzzle and why; when the list has terms
// but none was marked, a hint how to mark them.
QString zusammenfassung(int begriffe, int eingefuegt, int markiert, const QStringList &genannt, int weitere,
                        const QString &loesungswortZeile, const QString &groessenZeile = {})
{
    QString text =
        QStringLiteral("von %1 Begriffen wurden %2 eingefügt!").arg(zahl(begriffe), zahl(eingefuegt));
    if (!groessenZeile.isEmpty())
        text += QLatin1Char('\n') + groessenZeile;
    if (!loesungswortZeile.isEmpty())
        text += QLatin1Char('\n') + loesungswortZeile;
    if (begriffe > 0 && markiert == 0)
        text += QStringLiteral("\n\nEs war kein Begriff markiert. Markiere in der Liste „Begriffe“ die "
                               "Begriffe, die versteckt werden sollen (Strg+A markiert alle).");
    if (genannt.isEmpty())
        return text;
    text += QStringLiteral("\n\nNicht eingefügt: ") + genannt.join(QStringLiteral(", "));
    if (weitere > 0)
        text += QStringLiteral(" und %1 weitere").arg(zahl(weitere));
    return text;
}

// The line of the summary that names the side "passend" chose, and why:
// `wahl` as the trials found it, `alleDrin` and `genau` as the hide came out.
QString GroessenZeile(const Groessenwahl &wahl, bool alleDrin, bool mitLoesungswort, bool genau)
{
    const QString groesse = QStringLiteral("Passende Größe: %1 × %1").arg(wahl.seite);
    if (!alleDrin)
        return groesse + QStringLiteral("; auch darin finden nicht alle Begriffe Platz.");
    if (mitLoesungswort && genau)
        return groesse
            + QStringLiteral(", die kleinste, in der alle Begriffe Platz finden und das Lösungswort genau aufgeht.");
    if (mitLoesungswort && !wahl.loesungswortGenau)
        return groesse
            + QStringLiteral(", die kleinste, in der alle Begriffe Platz finden; in keiner ging das Lösungswort "
                             "genau auf.");
    return groesse + QStringLiteral(", die kleinste, in der alle Begriffe Platz finden.");
}

// A seed drawn from the letters of a grid, the same on every machine.
quint32 feldSaat(const Gitter &feld)
{
    quint32 h = 2166136261u;
    for (int spalte = 0; spalte < feld.seite(); ++spalte)
        for (int zeile = 0; zeile < feld.seite(); ++zeile)
            h = (h ^ quint32(feld(spalte, zeile).unicode())) * 16777619u;
    return h;
}

Richtungen gespeicherteRichtungen(const Einstellungen &einstellungen)
{
    const QString name = einstellungen.wert(SchluesselRichtungen).toString();
    for (size_t i = 0; i < RichtungsNamen.size(); ++i)
        if (name == RichtungsNamen[i])
            return Richtungen(i);
    return Richtungen::schwer;
}
} // namespace

Raetseldokument::Raetseldokument(Dialoge &dialoge, Dateiwahl &lesen, Dateiwahl &speichern, QWidget *fenster)
    : m_dialoge(dialoge), DateiLesen(lesen), DateiSpeichern(speichern), m_fenster(fenster)
{
    DateiLesen.standardEndung = QStringLiteral("txt");
    DateiSpeichern.standardEndung = QStringLiteral("txt");
    m_seite = gespeicherteSeite(m_einstellungen);
    m_passend = m_einstellungen.wert(SchluesselGroesse).toString() == Passend;
    m_fuellung = m_einstellungen.wert(SchluesselFuellung).toString() == FuellungWieBegriffe ? Fuellung::wieBegriffe
                                                                                            : Fuellung::gleich;
    m_raetsel.richtungen = gespeicherteRichtungen(m_einstellungen);
    m_eigeneSeite = m_seite;
    m_eigenePassend = m_passend;
    m_eigeneRichtungen = m_raetsel.richtungen;
    m_loesungswortText = m_einstellungen.wert(SchluesselLoesungswort).toString();
    m_kleinbuchstaben = m_einstellungen.wert(SchluesselKleinbuchstaben).toString() == QLatin1String("ja");
    m_naechstesLoesungswort = LoesungswortAusText(m_loesungswortText);
    // A smaller size kept from the last run: its cells, empty, from the start.
    m_raetsel.Feld.seiteSetzen(m_seite);
    m_raetsel.FeldKopie.seiteSetzen(m_seite);
}

void Raetseldokument::seiteWaehlen(int seite)
{
    m_seite = m_eigeneSeite = seite;
    m_passend = m_eigenePassend = false;
    emit seiteGewaehlt(seite);
    m_einstellungen.setzen(SchluesselGroesse, seite);
}

void Raetseldokument::fuellungWaehlen(Fuellung fuellung)
{
    m_fuellung = fuellung;
    m_einstellungen.setzen(SchluesselFuellung,
                           fuellung == Fuellung::wieBegriffe ? FuellungWieBegriffe : QStringLiteral("gleich"));
}

void Raetseldokument::richtungenWaehlen(Richtungen richtungen)
{
    m_raetsel.richtungen = m_eigeneRichtungen = richtungen;
    m_einstellungen.setzen(SchluesselRichtungen, RichtungsNamen[size_t(richtungen)]);
}

void Raetseldokument::vorgabeSetzen(int seite, Richtungen richtungen, bool passend)
{
    m_seite = seite;
    m_passend = passend;
    m_raetsel.richtungen = richtungen;
    emit seiteGewaehlt(seite);
    emit richtungenGesetzt(richtungen);
}

void Raetseldokument::kleinbuchstabenWaehlen(bool klein)
{
    m_kleinbuchstaben = klein;
    m_einstellungen.setzen(SchluesselKleinbuchstaben, klein ? QStringLiteral("ja") : QStringLiteral("nein"));
}

// One with more letters than fit under the term list is asked for again.
void Raetseldokument::loesungswortFragen()
{
    QString text = m_loesungswortText;
    while (m_dialoge.texteingabe(m_fenster, QStringLiteral("Lösungswort"),
                                 QStringLiteral("Wort oder kurzer Satz, den die übrigen Buchstaben ergeben sollen "
                                                "(leer: kein Lösungswort):"),
                                 text)) {
        const Loesungswort lw = LoesungswortAusText(text);
        if (lw.laenge() <= LoesungswortHoechstens) {
            m_naechstesLoesungswort = lw;
            m_loesungswortText = lw.leer() ? QString() : text.simplified();
            m_einstellungen.setzen(SchluesselLoesungswort, m_loesungswortText);
            break;
        }
        m_dialoge.meldung(m_fenster, Meldungstyp::Fehler,
                          QStringLiteral("Das Lösungswort hat %1 Buchstaben; höchstens %2 haben Platz.")
                              .arg(lw.laenge())
                              .arg(LoesungswortHoechstens),
                          Knopf::Ok);
    }
}

bool Raetseldokument::zumLoesen() const
{
    const Gitter &feld = m_raetsel.Feld;
    const bool nurPunkte = std::all_of(feld.zellen.begin(), feld.zellen.begin() + feld.zellenzahl(),
                                       [](Zeichen zelle) { return zelle == LeereZelle || zelle.isNull(); });
    return m_suchbegriffe.liste().count() > 0 && !nurPunkte;
}

Richtungen Raetseldokument::stufe() const
{
    const Suchwoerter &begriffe = suchbegriffListe();
    Suchwoerter formen;
    for (const Suchwort &begriff : begriffe)
        formen.append(Versteckform(begriff));
    return m_raetsel.Feld == m_gemachtesFeld ? m_gemachtMit : EngsteRichtungen(m_raetsel.Feld, formen);
}

void Raetseldokument::FeldLeeren()
{
    m_loesungswort = {};
    m_raetsel.Feld.seiteSetzen(m_seite);
    m_raetsel.Feld.leeren();
}

void Raetseldokument::leeren()
{
    m_suchbegriffe.aendern([](SortierteListe &liste) { liste.clear(); });
    m_geschrieben = {};
    FeldLeeren();
    m_ungespeichert = false;
    m_geladen = false;
}

void Raetseldokument::neu()
{
    schrittMerken(stand());
    leeren();
}

void Raetseldokument::groesseWechseln(int seite)
{
    schrittMerken(stand());
    seiteWaehlen(seite);
    leeren();
}

void Raetseldokument::passendWaehlen()
{
    schrittMerken(stand());
    m_seite = GroessteSeite;
    m_passend = m_eigenePassend = true;
    m_einstellungen.setzen(SchluesselGroesse, Passend);
    leeren();
}

Raetseldokument::Stand Raetseldokument::stand() const
{
    Stand s;
    s.feld = m_raetsel.Feld;
    s.begriffe = m_begriffe.liste();
    s.suchbegriffe = m_suchbegriffe.liste();
    s.loesungswort = m_loesungswort;
    s.datei = m_letzteDatei;
    s.ungespeichert = m_ungespeichert;
    s.geladen = m_geladen;
    s.seite = m_seite;
    s.passend = m_passend;
    s.richtungen = m_raetsel.richtungen;
    s.eigeneSeite = m_eigeneSeite;
    s.eigenePassend = m_eigenePassend;
    s.eigeneRichtungen = m_eigeneRichtungen;
    s.gemachtesFeld = m_gemachtesFeld;
    s.gemachtMit = m_gemachtMit;
    s.gefuelltMit = m_gefuelltMit;
    s.gemachtKlein = m_gemachtKlein;
    s.geschrieben = m_geschrieben;
    if (ansichtLesen)
        s.ansicht = ansichtLesen();
    return s;
}

void Raetseldokument::standSetzen(const Stand &s)
{
    m_raetsel.Feld = s.feld;
    m_begriffe.aendern([&s](SortierteListe &liste) { liste = s.begriffe; });
    m_suchbegriffe.aendern([&s](SortierteListe &liste) { liste = s.suchbegriffe; });
    m_loesungswort = s.loesungswort;
    // Another file's puzzle proposes its own heading again.
    if (s.datei != m_letzteDatei)
        m_neuGeladen = true;
    m_letzteDatei = s.datei;
    m_ungespeichert = s.ungespeichert;
    m_geladen = s.geladen;
    m_gemachtesFeld = s.gemachtesFeld;
    m_gemachtMit = s.gemachtMit;
    m_gefuelltMit = s.gefuelltMit;
    m_gemachtKlein = s.gemachtKlein;
    m_geschrieben = s.geschrieben;
    // The teacher's own size and directions go back into the settings where
    // the step changed them; an example list's never reach them.
    if (s.eigeneSeite != m_eigeneSeite || s.eigenePassend != m_eigenePassend)
        m_einstellungen.setzen(SchluesselGroesse, s.eigenePassend ? QVariant(Passend) : QVariant(s.eigeneSeite));
    if (s.eigeneRichtungen != m_eigeneRichtungen)
        m_einstellungen.setzen(SchluesselRichtungen, RichtungsNamen[size_t(s.eigeneRichtungen)]);
    m_eigeneSeite = s.eigeneSeite;
    m_eigenePassend = s.eigenePassend;
    m_eigeneRichtungen = s.eigeneRichtungen;
    m_seite = s.seite;
    m_passend = s.passend;
    m_raetsel.richtungen = s.richtungen;
    emit seiteGewaehlt(m_seite);
    emit richtungenGesetzt(m_raetsel.richtungen);
}

void Raetseldokument::schrittMerken(Stand vorher)
{
    m_zurueck.append(std::move(vorher));
    while (m_zurueck.size() > Schritte)
        m_zurueck.removeFirst();
    m_vor.clear();
    emit schritteGeaendert();
}

Raetseldokument::Ansicht Raetseldokument::schritt(QList<Stand> &von, QList<Stand> &nach)
{
    const Stand ziel = von.takeLast();
    nach.append(stand());
    standSetzen(ziel);
    emit schritteGeaendert();
    return ziel.ansicht;
}

Raetseldokument::Ansicht Raetseldokument::rueckgaengig() { return schritt(m_zurueck, m_vor); }

Raetseldokument::Ansicht Raetseldokument::wiederherstellen() { return schritt(m_vor, m_zurueck); }

QString Raetseldokument::verstecken(const Suchwoerter &markiert, int begriffe, Versteckumgebung &umgebung)
{
    schrittMerken(stand());
    m_geladen = false;
    m_suchbegriffe.aendern([](SortierteListe &liste) { liste.clear(); });
    m_geschrieben = {};
    m_loesungswort = {};
    m_ungespeichert = true;
    // The grid takes each term's hidden form (capitals, "SS", letters and
    // digits only), and so do the question, the list of hidden terms and all
    // that follows; of a line "Hund = dog" the form of "dog". A term in a
    // script the cells do not take gets no form and no draw, and the summary
    // names it with the reason.
    Suchwoerter formen;
    QStringList schriftgruende;
    for (const Suchwort &begriff : markiert) {
        QString zeichen;
        const QString wort = BegriffTeilen(begriff).wort;
        const Schriftgrund schrift = Schriftpruefung(wort, &zeichen);
        formen.append(schrift == Schriftgrund::keiner ? Versteckform(wort, m_kleinbuchstaben) : Suchwort());
        schriftgruende.append(SchriftgrundText(schrift, zeichen));
    }
    Raetselbau bau;
    QString groessenZeile;
    bool waehlenGewesen = false;
    {
        const Sanduhr sanduhr;
        const bool etwasZuVerstecken =
            std::any_of(formen.begin(), formen.end(), [](const Suchwort &f) { return !f.isEmpty(); });
        const bool waehlen = m_passend && etwasZuVerstecken;
        waehlenGewesen = waehlen;
        Groessenwahl wahl;
        if (waehlen) {
            wahl = PassendeGroesse(formen, m_raetsel.richtungen, m_naechstesLoesungswort.buchstaben(),
                                   umgebung.zufall, umgebung.uhr);
            m_seite = wahl.seite;
        }
        bau = RaetselMachen(m_raetsel, formen, m_seite, m_raetsel.richtungen, m_naechstesLoesungswort, umgebung,
                            m_fuellung);
        // The trials found room at this side, and yet the hide, answered
        // "A&lle Ja", left a term out: it is made again at the next side,
        // that answer standing for the whole command, so no question comes.
        const auto keinPlatz = [&bau] {
            return std::find(bau.verbleib.begin(), bau.verbleib.end(), Verbleib::keinPlatz) != bau.verbleib.end();
        };
        Versteckumgebung ohneFragen{umgebung.zufall, umgebung.uhr, [](const Suchwort &) { return int(DialogAlleJa); },
                                    umgebung.anzeigen, umgebung.aufnehmen};
        while (waehlen && wahl.allePassen && m_raetsel.Antwort == DialogAlleJa && keinPlatz()
               && m_seite < GroessteSeite) {
            m_seite = *std::upper_bound(Feldseiten.begin(), Feldseiten.end(), m_seite);
            m_suchbegriffe.aendern([](SortierteListe &liste) { liste.clear(); });
            bau = RaetselMachen(m_raetsel, formen, m_seite, m_raetsel.richtungen, m_naechstesLoesungswort,
                                ohneFragen, m_fuellung);
        }
        if (waehlen) {
            wahl.seite = m_seite;
            const bool alleDrin = std::none_of(bau.verbleib.begin(), bau.verbleib.end(), [](Verbleib v) {
                return v == Verbleib::keinPlatz || v == Verbleib::zuLang;
            });
            groessenZeile = GroessenZeile(wahl, alleDrin, !m_naechstesLoesungswort.leer(), bau.loesungswort.genau());
        }
    }
    QString loesungswortZeile = LoesungswortZeile(bau.loesungswort);
    // Where it did not come out, and the size was the teacher's choice, the
    // summary names the sizes where it would. The trials draw from a
    // generator seeded by the grid just made, so the next hide draws as it
    // would without them.
    if (!waehlenGewesen && bau.loesungswort.buchstaben > 0 && !bau.loesungswort.doppelt
        && !bau.loesungswort.genau()) {
        const Sanduhr sanduhr;
        Zufallsgenerator proben(feldSaat(bau.raetsel.feld));
        loesungswortZeile += QLatin1Char('\n')
            + LoesungswortSeitenZeile(SeitenMitGenauemLoesungswort(bau.raetsel.versteckt, m_raetsel.richtungen,
                                                                    m_naechstesLoesungswort.buchstaben(), m_seite,
                                                                    proben, umgebung.uhr));
    }
    QStringList nichtEingefuegt;
    int weitere = 0;
    for (qsizetype i = 0; i < bau.verbleib.size(); ++i) {
        if (bau.verbleib[i] == Verbleib::versteckt)
            continue;
        if (nichtEingefuegt.size() >= GenannteHoechstens) {
            ++weitere;
            continue;
        }
        // A term with an empty hidden form is named as it stands, in quotes,
        // so the name is seen.
        const QString name = formen[i].isEmpty() ? QStringLiteral("„%1“").arg(markiert[i]) : formen[i];
        const QString warum = schriftgruende[i].isEmpty() ? grund(bau.verbleib[i], m_seite, formen[i])
                                                          : schriftgruende[i];
        nichtEingefuegt.append(name + QLatin1Char(' ') + warum);
    }
    for (qsizetype i = 0; i < bau.verbleib.size(); ++i)
        if (bau.verbleib[i] == Verbleib::versteckt) {
            m_geschrieben.formen.append(formen[i]);
            m_geschrieben.zeilen.append(markiert[i]);
        }
    m_loesungswort = bau.raetsel.loesungswort;
    // A grid of filler letters alone is no work to lose.
    m_ungespeichert = m_suchbegriffe.liste().count() > 0;
    m_gemachtesFeld = bau.raetsel.feld;
    m_gemachtMit = bau.raetsel.richtungen;
    m_gefuelltMit = bau.raetsel.fuellung;
    m_gemachtKlein = m_kleinbuchstaben;
    return zusammenfassung(begriffe, int(m_suchbegriffe.liste().count()), int(markiert.size()), nichtEingefuegt,
                           weitere, loesungswortZeile, groessenZeile);
}

GebautesRaetsel Raetseldokument::gebautesRaetsel() const
{
    // A loaded puzzle is one for small letters when a term holds "ẞ"; a
    // puzzle from elsewhere gets further sheets filled evenly.
    const Suchwoerter &begriffe = suchbegriffListe();
    const bool gemacht = m_raetsel.Feld == m_gemachtesFeld;
    const bool klein = gemacht ? m_gemachtKlein
                               : std::any_of(begriffe.begin(), begriffe.end(),
                                             [](const Suchwort &wort) { return wort.contains(QChar(0x1E9E)); });
    return {m_raetsel.Feld, begriffe, m_loesungswort, stufe(),
            gemacht ? m_gefuelltMit : Fuellung::gleich, geschriebeneZeilen(), klein};
}

QStringList Raetseldokument::geschriebeneZeilen() const
{
    if (m_geschrieben.formen.isEmpty())
        return {};
    return ZeilenZuordnen(suchbegriffListe(), m_geschrieben.formen, m_geschrieben.zeilen);
}

QString Raetseldokument::pdfName(const QString &vorher) const
{
    if (m_letzteDatei.isEmpty())
        return vorher;
    const QFileInfo vorlage(m_letzteDatei);
    // An example list lies inside the program: its PDF goes where the
    // last one went, else into the home folder.
    const QDir ordner = !IstBeispielliste(m_letzteDatei) ? vorlage.dir()
                        : vorher.isEmpty()                 ? QDir::home()
                                                           : QFileInfo(vorher).dir();
    return ordner.filePath(vorlage.completeBaseName() + QStringLiteral(".pdf"));
}

Raetseldokument::Dateiart Raetseldokument::dateiVorgeben(const QString &pfad)
{
    const QFileInfo datei(pfad);
    DateiLesen.dateiName = datei.absoluteFilePath();
    const bool raetsel = datei.suffix().compare(QLatin1String("wfg"), Qt::CaseInsensitive) == 0;
    const Dateiart art = raetsel ? Dateiart::Raetsel : Dateiart::Begriffsliste;
    vorschlag(art) = DateiLesen.dateiName;
    return art;
}

void Raetseldokument::dateiGeladen(const QString &pfad)
{
    m_letzteDatei = pfad;
    m_neuGeladen = true;
}

GeleseneZeilen Raetseldokument::begriffslisteLaden(const QString &pfad)
{
    const std::unique_ptr<Fortschrittsanzeige> anzeige = ladeFortschritt(m_dialoge, m_fenster, pfad);
    Leseweise weise;
    // One line more than the list takes is enough to learn that it is full.
    weise.hoechstens = m_begriffe.liste().kapazitaet() + 1;
    weise.zeilenwahl = Zeilenwahl::auslassen;
    weise.genannt = GenannteAusgelassene;
    weise.fortschritt = haelfte(*anzeige, 0);
    GeleseneZeilen datei = TextdateiLesen(pfad, weise);
    // An empty file would empty the list without a word.
    if (datei.zeilen.isEmpty() && datei.ausgelassen == 0)
        throw Fehler(Meldung::keineBegriffe());
    // A load stopped in its progress dialog changes nothing and leaves no step.
    Stand vorher = stand();
    // An example list brings the size and directions it is made for; a list
    // of the teacher's own gets the teacher's choice back.
    if (const std::optional<Beispielliste> beispiel = Beispielangaben(pfad))
        vorgabeSetzen(beispiel->seite, beispiel->richtungen);
    else
        eigeneVorgabe();
    try {
        m_begriffe.setzen(std::move(datei.zeilen), haelfte(*anzeige, 1));
    } catch (Fehler &f) {
        // A full list holds the terms it took.
        schrittMerken(std::move(vorher));
        dateiGeladen(pfad);
        f.setDatei(pfad);
        throw;
    }
    datei.zeilen.clear();
    schrittMerken(std::move(vorher));
    dateiGeladen(pfad);
    leeren();
    benutzt(Dateiart::Begriffsliste, pfad);
    return datei;
}

Fortschritt Raetseldokument::haelfte(Fortschrittsanzeige &anzeige, int teil)
{
    return teilFortschritt(anzeige, teil, 2);
}

QList<FremdeZeile> Raetseldokument::raetselLaden(const QString &pfad)
{
    const std::unique_ptr<Fortschrittsanzeige> anzeige = ladeFortschritt(m_dialoge, m_fenster, pfad);
    const GeleseneZeilen zeilen =
        RaetselDateiZeilen(pfad, m_suchbegriffe.liste().kapazitaet(), haelfte(*anzeige, 0));
    // The puzzle is read into a grid and a list of its own and taken
    // over only when the whole file was read: a file that fails changes
    // nothing, so the next save cannot write half of it. Rows the file
    // does not reach keep what the grid held.
    Gitter feld = m_raetsel.Feld;
    SortierteListe liste = m_suchbegriffe.liste();
    QList<FremdeZeile> ausgelassen;
    GeschriebeneFormen geschrieben;
    try {
        ausgelassen = RaetselLaden(zeilen, feld, liste, {}, haelfte(*anzeige, 1), &geschrieben);
    } catch (Fehler &f) {
        f.setDatei(pfad);
        throw;
    }
    schrittMerken(stand());
    dateiGeladen(pfad);
    m_geladen = true;
    m_raetsel.Feld = std::move(feld);
    m_loesungswort = {};
    m_suchbegriffe.aendern([&liste](SortierteListe &suchListe) { suchListe = std::move(liste); });
    m_geschrieben = std::move(geschrieben);
    // The grid has the file's size, which "&Größe" shows from then on;
    // "passend" stays ticked and chooses again at the next hide.
    if (m_passend)
        m_seite = m_raetsel.Feld.seite();
    else
        seiteWaehlen(m_raetsel.Feld.seite());
    m_ungespeichert = false;
    benutzt(Dateiart::Raetsel, pfad);
    return ausgelassen;
}

bool Raetseldokument::speichernUnter()
{
    wortfangdateien(DateiSpeichern, QStringLiteral("wfg"));
    DateiSpeichern.ordner = Raetseldateien.ordner(m_einstellungen);
    if (!m_dialoge.speichern(m_fenster, DateiSpeichern))
        return false;
    RaetselSpeichern(DateiSpeichern.dateiName, m_raetsel.Feld, suchbegriffListe(), geschriebeneZeilen());
    m_letzteDatei = DateiSpeichern.dateiName;
    m_ungespeichert = false;
    benutzt(Dateiart::Raetsel, DateiSpeichern.dateiName);
    return true;
}

bool Raetseldokument::vorherSpeichern()
{
    return !m_ungespeichert
           || vorherSpeichernFragen(m_dialoge, m_fenster,
                                    QStringLiteral("Das Rätsel ist noch nicht gespeichert. Vorher speichern?"),
                                    [this] { return speichernUnter(); });
}

bool Raetseldokument::dateiWaehlen(Dateiart art)
{
    wortfangdateien(DateiLesen, art == Dateiart::Raetsel ? QStringLiteral("wfg") : QStringLiteral("txt"));
    DateiLesen.ordner = ordner(art);
    DateiLesen.dateiName = vorschlag(art);
    if (!m_dialoge.oeffnen(m_fenster, DateiLesen))
        return false;
    vorschlag(art) = DateiLesen.dateiName;
    return true;
}

QString &Raetseldokument::vorschlag(Dateiart art)
{
    return m_vorschlaege[art == Dateiart::Raetsel ? 1 : 0];
}

bool Raetseldokument::zuletztWaehlen(Dateiart art, const QString &pfad)
{
    if (!vorherSpeichern())
        return false;
    // A file that is gone leaves the list; the load then says it is gone.
    if (!QFileInfo::exists(pfad)) {
        dateien(art).vergessen(m_einstellungen, pfad);
        emit zuletztGeaendert();
    }
    DateiLesen.dateiName = pfad;
    vorschlag(art) = pfad;
    return true;
}

void Raetseldokument::benutzt(Dateiart art, const QString &pfad)
{
    dateien(art).merken(m_einstellungen, pfad);
    // A list the program carries has no folder the dialogs could open in.
    if (!IstBeispielliste(pfad))
        dateien(art).ordnerMerken(m_einstellungen, pfad);
    emit zuletztGeaendert();
}

QStringList Raetseldokument::zuletzt(Dateiart art) const { return dateien(art).dateien(m_einstellungen); }

QString Raetseldokument::ordner(Dateiart art) const { return dateien(art).ordner(m_einstellungen); }
