#include "Raetseldokument.h"

#include "Begriffsliste.h"
#include "Befehl.h"
#include "Beispiellisten.h"
#include "Cp1252.h"
#include "Fehler.h"
#include "Packen.h"
#include "Raetseldatei.h"
#include "ZuletztVerwendet.h"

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
// the program as it always was.
const QString SchluesselGroesse = QStringLiteral("Raetsel/Groesse");
const QString SchluesselRichtungen = QStringLiteral("Raetsel/Richtungen");
const QString SchluesselLoesungswort = QStringLiteral("Raetsel/Loesungswort");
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
                        const QString &loesungswortZeile)
{
    QString text =
        QStringLiteral("von %1 Begriffen wurden %2 eingefügt!").arg(zahl(begriffe), zahl(eingefuegt));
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
    m_raetsel.richtungen = gespeicherteRichtungen(m_einstellungen);
    m_loesungswortText = m_einstellungen.wert(SchluesselLoesungswort).toString();
    m_naechstesLoesungswort = LoesungswortAusText(m_loesungswortText);
    // A smaller size kept from the last run: its cells, empty, from the start.
    m_raetsel.Feld.seiteSetzen(m_seite);
    m_raetsel.FeldKopie.seiteSetzen(m_seite);
}

void Raetseldokument::seiteWaehlen(int seite)
{
    m_seite = seite;
    emit seiteGewaehlt(seite);
    m_einstellungen.setzen(SchluesselGroesse, seite);
}

void Raetseldokument::richtungenWaehlen(Richtungen richtungen)
{
    m_raetsel.richtungen = richtungen;
    m_einstellungen.setzen(SchluesselRichtungen, RichtungsNamen[size_t(richtungen)]);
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

void Raetseldokument::neu()
{
    m_suchbegriffe.aendern([](SortierteListe &liste) { liste.clear(); });
    FeldLeeren();
    m_ungespeichert = false;
}

void Raetseldokument::groesseWechseln(int seite)
{
    seiteWaehlen(seite);
    neu();
}

QString Raetseldokument::verstecken(const Suchwoerter &markiert, int begriffe, Versteckumgebung &umgebung)
{
    m_suchbegriffe.aendern([](SortierteListe &liste) { liste.clear(); });
    m_loesungswort = {};
    m_ungespeichert = true;
    // The grid takes each term's hidden form (capitals, "SS", letters and
    // digits only), and so do the question, the list of hidden terms and all
    // that follows. A term in a script the cells do not take gets no form and
    // no draw, and the summary names it with the reason.
    Suchwoerter formen;
    QStringList schriftgruende;
    for (const Suchwort &begriff : markiert) {
        QString zeichen;
        const Schriftgrund schrift = Schriftpruefung(begriff, &zeichen);
        formen.append(schrift == Schriftgrund::keiner ? Versteckform(begriff) : Suchwort());
        schriftgruende.append(SchriftgrundText(schrift, zeichen));
    }
    Raetselbau bau;
    {
        const Sanduhr sanduhr;
        bau = RaetselMachen(m_raetsel, formen, m_seite, m_raetsel.richtungen, m_naechstesLoesungswort, umgebung);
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
    m_loesungswort = bau.raetsel.loesungswort;
    // A grid of filler letters alone is no work to lose.
    m_ungespeichert = m_suchbegriffe.liste().count() > 0;
    m_gemachtesFeld = bau.raetsel.feld;
    m_gemachtMit = bau.raetsel.richtungen;
    return zusammenfassung(begriffe, int(m_suchbegriffe.liste().count()), int(markiert.size()), nichtEingefuegt,
                           weitere, LoesungswortZeile(bau.loesungswort));
}

GebautesRaetsel Raetseldokument::gebautesRaetsel() const
{
    return {m_raetsel.Feld, suchbegriffListe(), m_loesungswort, stufe()};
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
    return raetsel ? Dateiart::Raetsel : Dateiart::Begriffsliste;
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
    try {
        m_begriffe.setzen(std::move(datei.zeilen), haelfte(*anzeige, 1));
    } catch (Fehler &f) {
        // A full list holds the terms it took.
        dateiGeladen(pfad);
        f.setDatei(pfad);
        throw;
    }
    datei.zeilen.clear();
    dateiGeladen(pfad);
    neu();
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
    try {
        ausgelassen = RaetselLaden(zeilen, feld, liste, {}, haelfte(*anzeige, 1));
    } catch (Fehler &f) {
        f.setDatei(pfad);
        throw;
    }
    dateiGeladen(pfad);
    m_raetsel.Feld = std::move(feld);
    m_loesungswort = {};
    m_suchbegriffe.aendern([&liste](SortierteListe &suchListe) { suchListe = std::move(liste); });
    // The grid has the file's size, which "&Größe" shows from then on.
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
    RaetselSpeichern(DateiSpeichern.dateiName, m_raetsel.Feld, suchbegriffListe());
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
    return m_dialoge.oeffnen(m_fenster, DateiLesen);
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
