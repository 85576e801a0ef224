#include "TWortfang.h"

#include "ArbeitsblattFenster.h"
#include "Beispiellisten.h"

#include "Befehl.h"
#include "Cp1252.h"
#include "Drucken.h"
#include "Fehler.h"
#include "RaetselLoesen.h"
#include "Oberflaeche.h"
#include "Platzierung.h"
#include "Suche.h"
#include "TextDatei.h"
#include "WortEditor.h"
#include "ZuletztVerwendet.h"

#include <QCloseEvent>
#include <QDate>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QGuiApplication>
#include <QPrinter>
#include <QSessionManager>
#include <QTimer>
#include <QScopeGuard>
#include <utility>

namespace {
QString zahl(qsizetype n) { return QString::number(n); }

constexpr auto Begriffsliste = Raetseldokument::Dateiart::Begriffsliste;
constexpr auto Raetselart = Raetseldokument::Dateiart::Raetsel;

// A window of the menu: the one set or made before, else made now where
// `bau` tells how.
template <typename Fenster>
Fenster *fenster(Fenster *&gemacht, const std::function<Fenster *()> &bau)
{
    if (!gemacht && bau)
        gemacht = bau();
    return gemacht;
}
} // namespace

TWortfang::TWortfang(Dialoge &dialoge, Zufall *zufall, Uhr *uhr, QWidget *eltern)
    : QMainWindow(eltern, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                              | Qt::MSWindowsFixedSizeDialogHint),
      m_dokument(dialoge, DateiLesen, DateiSpeichern, this),
      m_raetsel(m_dokument.raetsel()),
      m_dialoge(dialoge),
      m_zufall(zufall ? *zufall : static_cast<Zufall &>(m_generator)),
      m_uhr(uhr ? *uhr : static_cast<Uhr &>(m_systemuhr))
{
    setWindowTitle(QStringLiteral("Dizevezerudezavud"));
    steuerelementeAufbauen();
    menueAufbauen();
    Ausgabe->setSeite(m_dokument.seite());
    setFixedSize(862, 536 + menuBar()->sizeHint().height());
    beimErstenZeigenZentrieren(this);
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, &TWortfang::sitzungEndet);
    FormCreate();
}

// The search list shows the document's terms: it goes before them.
TWortfang::~TWortfang() { delete takeCentralWidget(); }

void TWortfang::FormCreate() { m_generator.saeen(startSaat()); }

void TWortfang::fensterSetzen(QDialog *editor, QDialog *infoBox, QDialog *regelnBox)
{
    m_editor = editor;
    m_infoBox = infoBox;
    m_regelnBox = regelnBox;
    editorVerbinden(editor);
}

void TWortfang::editorVerbinden(QDialog *editor)
{
    // The editor's lists share the term lists' folder and "Zuletzt &verwendet".
    if (auto *e = qobject_cast<TBegriffEditor *>(editor)) {
        e->listenOrdner = [this] { return m_dokument.ordner(Begriffsliste); };
        e->listeBenutzt = [this](const QString &pfad) { m_dokument.benutzt(Begriffsliste, pfad); };
    }
}

QDialog *TWortfang::editorFenster()
{
    if (!m_editor && m_bau.editor)
        editorVerbinden(m_editor = m_bau.editor());
    return m_editor;
}

QAction *TWortfang::groessenEintrag(int seite) const
{
    return Groessen[qsizetype(std::find(Feldseiten.begin(), Feldseiten.end(), seite) - Feldseiten.begin())];
}

QAction *TWortfang::gewaehlteGroesse() const
{
    return m_dokument.passend() ? GroessePassend : groessenEintrag(m_dokument.seite());
}

// A new size is a new attempt in that size: an empty grid, no hidden terms;
// the marks of the term list stay for the next hide.
void TWortfang::GroesseClick(int seite)
{
    if (seite == m_dokument.seite() && !m_dokument.passend())
        return;
    // The tick moves on only with the size: back until the question let it.
    gewaehlteGroesse()->setChecked(true);
    if (!m_dokument.vorherSpeichern())
        return;
    m_dokument.groesseWechseln(seite);
    SuchbegriffeZaehlen();
    FeldAnzeigen();
}

// "passend" is a new attempt as well; the hide command then chooses the side.
void TWortfang::GroessePassendClick()
{
    if (m_dokument.passend())
        return;
    gewaehlteGroesse()->setChecked(true);
    if (!m_dokument.vorherSpeichern())
        return;
    m_dokument.passendWaehlen();
    GroessePassend->setChecked(true);
    SuchbegriffeZaehlen();
    FeldAnzeigen();
}

void TWortfang::LoesungswortClick()
{
    m_dokument.loesungswortFragen();
    LoesungswortWahl->setChecked(!m_dokument.naechstesLoesungswort().leer());
}

void TWortfang::FeldAnzeigen()
{
    const int seite = m_raetsel.Feld.seite();
    Ausgabe->setSeite(seite);
    for (int spalte = 0; spalte < seite; ++spalte)
        for (int zeile = 0; zeile < seite; ++zeile)
            Ausgabe->setZellText(spalte, zeile, QString(m_raetsel.Feld(spalte, zeile)));
}

void TWortfang::VersteckenClick()
{
    Suchwoerter markiert;
    const int anzahl = DatListe->count();
    for (int index = 0; index < anzahl; ++index)
        if (DatListe->markiert(index))
            markiert.append(DatListe->item(index));
    Versteckumgebung umgebung{
        m_zufall,
        m_uhr,
        // The question stands beside the grid, whose letters it asks about.
        [this](const Suchwort &wort) {
            return m_dialoge.meldungNeben(this, QRect(Ausgabe->mapToGlobal(QPoint()), Ausgabe->size()),
                                          Meldungstyp::Bestaetigung, Zufriedenfrage(wort),
                                          Knopf::Ja | Knopf::Nein | Knopf::AlleJa);
        },
        [this] { FeldAnzeigen(); },
        [this](const Suchwort &wort) { SuchListe->add(wort); },
    };
    const QString zusammenfassung = m_dokument.verstecken(markiert, anzahl, umgebung) + vorgabeHinweis();
    m_dialoge.meldung(this, Meldungstyp::Information, zusammenfassung, Knopf::Ok);
    SuchbegriffeZaehlen();
}

void TWortfang::SuchbegriffeZaehlen()
{
    LabelS->setText(QStringLiteral("Suchbegriffe - ") + zahl(SuchListe->count()));
}

void TWortfang::NeuClick()
{
    m_dokument.neu();
    DatListe->alleDemarkieren();
    FeldAnzeigen();
    SuchbegriffeZaehlen();
}

void TWortfang::OeffnenClick()
{
    if (m_dokument.vorherSpeichern())
        BegriffeEinlesen(m_dokument.dateiWaehlen(Begriffsliste));
}

void TWortfang::BegriffeEinlesen(bool gewaehlt)
{
    GeleseneZeilen begriffe;
    if (gewaehlt) {
        begriffe = m_dokument.begriffslisteLaden(DateiLesen.dateiName);
        FeldAnzeigen();
    }
    LabelB->setText(QStringLiteral("Begriffe - ") + zahl(DatListe->count()));
    LabelS->setText(QStringLiteral("Suchbegriffe"));
    AusgelasseneMelden(begriffe.fremde, begriffe.ausgelassen);
}

QString TWortfang::vorgabeHinweis() const
{
    const std::optional<Beispielliste> liste = Beispielangaben(m_dokument.datei());
    if (!liste || liste->seite != m_raetsel.Feld.seite() || liste->richtungen != m_raetsel.richtungen)
        return {};
    return QStringLiteral("\n\nGröße %1 × %1 und Richtungen „%2“, wie für „%3“ (%4) empfohlen.")
        .arg(zahl(liste->seite), QLatin1String(richtungsName(liste->richtungen)), liste->thema, liste->klasse);
}

void TWortfang::AusgelasseneMelden(const QList<FremdeZeile> &ausgelassen, qsizetype anzahl)
{
    if (!ausgelassen.isEmpty() || anzahl > 0)
        m_dialoge.fehlerbox(this, anwendungsTitel(), Meldung::ausgelassen(ausgelassen, anzahl));
}

void TWortfang::SuchListeClick()
{
    const int auswahl = SuchListe->ausgewaehlt();
    if (auswahl < 0)
        return;
    const Suchwort wort = SuchListe->item(auswahl);
    m_raetsel.sichern();
    WortMarkieren(wort);
    m_raetsel.zuruecksetzen();
}

void TWortfang::WortMarkieren(const Suchwort &wort)
{
    VorkommenMarkieren(m_raetsel.Feld, wort, [this] { Ausgabe->geaenderteZellenZeichnen(); });
}

void TWortfang::EditorClick()
{
    if (QDialog *editor = editorFenster())
        m_dialoge.modalZeigen(*editor);
}

void TWortfang::HandbuchClick()
{
    if (!fenster(m_handbuch, m_bau.handbuch))
        return;
    if (m_handbuch->isMinimized())
        m_handbuch->showNormal();
    m_handbuch->show();
    m_handbuch->raise();
    m_handbuch->activateWindow();
}

void TWortfang::InfoClick()
{
    if (QDialog *info = fenster(m_infoBox, m_bau.infoBox))
        m_dialoge.modalZeigen(*info);
}

void TWortfang::AnleitungClick()
{
    if (QDialog *regeln = fenster(m_regelnBox, m_bau.regelnBox))
        m_dialoge.modalZeigen(*regeln);
}

void TWortfang::SpeichernSClick() { m_dokument.speichernUnter(); }

bool TWortfang::endeErlaubt()
{
    if (!m_dokument.vorherSpeichern())
        return false;
    auto *editor = qobject_cast<TBegriffEditor *>(m_editor);
    return !editor || editor->vorherSpeichern();
}

void TWortfang::closeEvent(QCloseEvent *ereignis)
{
    bool enden = m_endeBestaetigt;
    if (!enden)
        befehl(this, m_dialoge, [this, &enden] { enden = endeErlaubt(); });
    if (enden)
        QMainWindow::closeEvent(ereignis);
    else
        ereignis->ignore();
}

void TWortfang::sitzungEndet(QSessionManager &sitzung)
{
    if (!sitzung.allowsInteraction())
        return;
    bool enden = false;
    befehl(this, m_dialoge, [this, &enden] { enden = endeErlaubt(); });
    sitzung.release();
    if (!enden) {
        sitzung.cancel();
        return;
    }
    // Windows that the platform closes right after this are not asked again;
    // should the session go on after all, a later close asks as usual.
    m_endeBestaetigt = true;
    QTimer::singleShot(0, this, [this] { m_endeBestaetigt = false; });
}

void TWortfang::LadenSClick()
{
    if (m_dokument.vorherSpeichern())
        RaetselEinlesen(m_dokument.dateiWaehlen(Raetselart));
}

void TWortfang::ZuletztBegriffeClick(const QString &pfad)
{
    // An example list that a later version dropped is forgotten like a file that is gone.
    if (IstBeispielliste(pfad) && QFileInfo::exists(pfad))
        BeispiellisteClick(pfad);
    else if (m_dokument.zuletztWaehlen(Begriffsliste, pfad))
        BegriffeEinlesen(true);
}

void TWortfang::BeispiellisteClick(const QString &pfad)
{
    if (!m_dokument.vorherSpeichern())
        return;
    // The list is no file the open dialog could propose: it goes on
    // proposing the one chosen in it last.
    const QString gewaehlt = std::exchange(DateiLesen.dateiName, pfad);
    const auto zurueck = qScopeGuard([this, gewaehlt] { DateiLesen.dateiName = gewaehlt; });
    BegriffeEinlesen(true);
}

void TWortfang::ZuletztRaetselClick(const QString &pfad)
{
    if (m_dokument.zuletztWaehlen(Raetselart, pfad))
        RaetselEinlesen(true);
}

void TWortfang::zuletztAnzeigen()
{
    zuletztVerwendetZeigen(*ZuletztBegriffe, m_dokument.zuletzt(Begriffsliste));
    zuletztVerwendetZeigen(*ZuletztRaetsel, m_dokument.zuletzt(Raetselart));
}

void TWortfang::RaetselEinlesen(bool gewaehlt)
{
    QList<FremdeZeile> ausgelassen;
    if (gewaehlt) {
        ausgelassen = m_dokument.raetselLaden(DateiLesen.dateiName);
        FeldAnzeigen();
    }
    SuchbegriffeZaehlen();
    DatListe->clear();
    LabelB->setText(QStringLiteral("Begriffe"));
    AusgelasseneMelden(ausgelassen);
}

void TWortfang::starten(const QString &datei)
{
    show();
    // The load waits for the event loop, so it runs with the window shown and
    // an error box stands over the window, as after a menu command.
    if (!datei.isEmpty())
        QTimer::singleShot(0, this, [this, datei] { dateiOeffnen(datei); });
}

void TWortfang::dateiOeffnen(const QString &pfad)
{
    // As if the user had chosen the file in the dialog, which proposes it the
    // next time.
    const bool raetsel = m_dokument.dateiVorgeben(pfad) == Raetselart;
    befehl(this, m_dialoge, [this, raetsel] {
        if (raetsel)
            RaetselEinlesen(true);
        else
            BegriffeEinlesen(true);
    });
}

QPrinter &TWortfang::drucker()
{
    // Created on first use, then kept, so the printer chosen stays chosen.
    if (!m_drucker)
        m_drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_drucker;
}

bool TWortfang::etwasZuDrucken(int eintraege)
{
    if (eintraege > 0)
        return true;
    m_dialoge.meldung(this, Meldungstyp::Fehler, QStringLiteral("Es gibt NICHTS zu drucken!!"), Knopf::Ok);
    return false;
}

bool TWortfang::druckAuftrag(int eintraege, QDate &datum)
{
    if (!etwasZuDrucken(eintraege))
        return false;
    // The heading shows the day the command started, not when the dialog closed.
    datum = QDate::currentDate();
    return m_dialoge.drucken(this, drucker());
}

void TWortfang::DruckenSClick()
{
    QDate datum;
    if (druckAuftrag(SuchListe->count(), datum))
        RaetselDrucken(drucker(), m_raetsel.Feld, SuchListe->eintraege().eintraege(), datum);
}

void TWortfang::DruckenClick()
{
    QDate datum;
    if (druckAuftrag(DatListe->count(), datum))
        BegriffeDrucken(drucker(), DatListe->eintraege().eintraege(), datum);
}

void TWortfang::LoesungZeigenClick()
{
    if (SuchListe->count() == 0) {
        m_dialoge.meldung(this, Meldungstyp::Warnung, QStringLiteral("Es gibt keine Lösung zu zeigen!"),
                          Knopf::Ok);
        return;
    }
    // Like the highlight of one term, but every key cell at once: marked in
    // Feld, the cells whose look changed painted, then Feld is restored
    // without another paint.
    const Loesung loesung = LoesungFinden(m_raetsel.Feld, SuchListe->eintraege().eintraege());
    if (loesung.anzahl() == 0)
        return;
    m_raetsel.sichern();
    for (int spalte = 0; spalte < m_raetsel.Feld.seite(); ++spalte)
        for (int zeile = 0; zeile < m_raetsel.Feld.seite(); ++zeile)
            if (loesung(spalte, zeile)) {
                m_raetsel.Feld(spalte, zeile) = kleinesZeichen(m_raetsel.Feld(spalte, zeile));
                m_raetsel.Feld.markieren(spalte, zeile);
            }
    Ausgabe->geaenderteZellenZeichnen();
    m_raetsel.zuruecksetzen();
}

void TWortfang::LoesungDruckenClick()
{
    QDate datum;
    if (druckAuftrag(SuchListe->count(), datum))
        RaetselLoesungDrucken(drucker(), m_raetsel.Feld, SuchListe->eintraege().eintraege(), datum);
}

void TWortfang::ArbeitsblattClick()
{
    // The same rule as for printing: a puzzle without terms is no worksheet.
    if (!etwasZuDrucken(SuchListe->count()))
        return;
    if (!m_arbeitsblatt) {
        m_arbeitsblatt = std::make_unique<TArbeitsblatt>(m_dialoge, drucker(), DateiPdf, m_zufall, m_uhr, this);
        m_arbeitsblatt->einstellungenSetzen(m_dokument.einstellungen());
        // "Förderung" makes the next hide "leicht", as the menu would.
        m_arbeitsblatt->leichtWaehlen = [this] { Leicht->trigger(); };
    }
    DateiPdf.dateiName = m_dokument.pdfName(DateiPdf.dateiName);
    m_arbeitsblatt->ueberschriftVorschlagen(UeberschriftVorschlag(m_dokument.datei()), m_dokument.neuGeladen());
    m_dokument.geladenGesehen();
    // The class set is as easy or hard as the puzzle.
    m_arbeitsblatt->raetselSetzen(m_dokument.gebautesRaetsel(), m_dokument.geladen());
    m_dialoge.modalZeigen(*m_arbeitsblatt);
}

void TWortfang::BildschirmLoesenClick()
{
    if (!m_dokument.zumLoesen()) {
        m_dialoge.meldung(this, Meldungstyp::Fehler, QStringLiteral("Es gibt noch kein Rätsel zum Lösen."),
                          Knopf::Ok);
        return;
    }
    if (!m_loesen)
        m_loesen = std::make_unique<TRaetselLoesen>(m_dialoge, m_uhr, this);
    m_loesen->raetselSetzen(m_dokument.gebautesRaetsel());
    m_loesen->setWindowState(m_loesen->windowState() & ~Qt::WindowMinimized);
    m_loesen->show();
    m_loesen->raise();
    m_loesen->activateWindow();
}
