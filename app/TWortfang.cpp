#include "TWortfang.h"

#include "ArbeitsblattFenster.h"
#include "Beispiellisten.h"

#include "Befehl.h"
#include "Begriffsliste.h"
#include "Cp1252.h"
#include "Drucken.h"
#include "Einstellungen.h"
#include "Fehler.h"
#include "Raetseldatei.h"
#include "RaetselLoesen.h"
#include "Oberflaeche.h"
#include "Platzierung.h"
#include "Packen.h"
#include "Raetselbau.h"
#include "Suche.h"
#include "TextDatei.h"
#include "WortEditor.h"
#include "ZuletztVerwendet.h"

#include <QCloseEvent>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QActionGroup>
#include <QGuiApplication>
#include <QPrinter>
#include <QSessionManager>
#include <QTimer>
#include <QScopeGuard>
#include <utility>

namespace {
const QColor Rot(255, 0, 0);
const QColor Gelb(255, 255, 0);
const QColor Blau(0, 0, 255);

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
    return zahlOk && istFeldseite(seite) ? seite : FeldSeite;
}

// The term lists and the puzzles used last, each with its own folder.
const ZuletztVerwendet Begriffslisten(QStringLiteral("Begriffslisten"));
const ZuletztVerwendet Raetseldateien(QStringLiteral("Raetsel"));

Richtungen gespeicherteRichtungen(const Einstellungen &einstellungen)
{
    const QString name = einstellungen.wert(SchluesselRichtungen).toString();
    for (size_t i = 0; i < RichtungsNamen.size(); ++i)
        if (name == RichtungsNamen[i])
            return Richtungen(i);
    return Richtungen::schwer;
}
} // namespace

TWortfang::TWortfang(Dialoge &dialoge, Zufall *zufall, Uhr *uhr, QWidget *eltern)
    : QMainWindow(eltern, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                              | Qt::MSWindowsFixedSizeDialogHint),
      m_dialoge(dialoge),
      m_zufall(zufall ? *zufall : static_cast<Zufall &>(m_generator)),
      m_uhr(uhr ? *uhr : static_cast<Uhr &>(m_systemuhr)),
      m_einstellungen(std::make_unique<Einstellungen>())
{
    setWindowTitle(QStringLiteral("Dizevezerudezavud"));
    m_seite = gespeicherteSeite(*m_einstellungen);
    m_raetsel.richtungen = gespeicherteRichtungen(*m_einstellungen);
    m_loesungswortText = m_einstellungen->wert(SchluesselLoesungswort).toString();
    steuerelementeAufbauen();
    menueAufbauen();
    // A smaller size kept from the last run: its cells, empty, from the start.
    m_raetsel.Feld.seiteSetzen(m_seite);
    m_raetsel.FeldKopie.seiteSetzen(m_seite);
    Ausgabe->setSeite(m_seite);
    setFixedSize(862, 536 + menuBar()->sizeHint().height());
    beimErstenZeigenZentrieren(this);
    DateiLesen.standardEndung = QStringLiteral("txt");
    DateiSpeichern.standardEndung = QStringLiteral("txt");
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, &TWortfang::sitzungEndet);
    FormCreate();
}

TWortfang::~TWortfang() = default;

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
        e->listenOrdner = [this] { return Begriffslisten.ordner(*m_einstellungen); };
        e->listeBenutzt = [this](const QString &pfad) { benutzt(Begriffslisten, pfad); };
    }
}

QDialog *TWortfang::editorFenster()
{
    if (!m_editor && m_bau.editor)
        editorVerbinden(m_editor = m_bau.editor());
    return m_editor;
}

QDialog *TWortfang::infoFenster()
{
    if (!m_infoBox && m_bau.infoBox)
        m_infoBox = m_bau.infoBox();
    return m_infoBox;
}

QDialog *TWortfang::regelnFenster()
{
    if (!m_regelnBox && m_bau.regelnBox)
        m_regelnBox = m_bau.regelnBox();
    return m_regelnBox;
}

QWidget *TWortfang::handbuchFenster()
{
    if (!m_handbuch && m_bau.handbuch)
        m_handbuch = m_bau.handbuch();
    return m_handbuch;
}

void TWortfang::steuerelementeAufbauen()
{
    auto *flaeche = new QWidget(this);
    flaeche->setFixedSize(862, 536);
    flaeche->setAutoFillBackground(true);
    faerben(flaeche, QPalette::Window, Rot);
    setCentralWidget(flaeche);

    Ausgabe = new Zellengitter(flaeche);
    Ausgabe->move(8, 16);
    Ausgabe->setModell([this](int spalte, int zeile) {
        return istHervorgehoben(m_raetsel.Feld(spalte, zeile), m_raetsel.Feld.markiert(spalte, zeile));
    });

    auto beschriftung = [flaeche](int links, const QColor &farbe) {
        auto *label = new QLabel(flaeche);
        label->setGeometry(links, 8, 145, 16);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(schrift("MS Sans Serif", 11, true));
        faerben(label, QPalette::WindowText, farbe);
        return label;
    };
    auto liste = [flaeche](int links, const QColor &grund, const QColor &text) {
        auto *l = new Listenfeld(flaeche);
        l->setGeometry(links, 30, 145, 492);
        l->setFont(schrift("Arial", 11, true));
        faerben(l, QPalette::Base, grund);
        faerben(l, QPalette::Text, text);
        l->setStyleSheet(QStringLiteral("QListView::item { height: 14px; }"));
        return l;
    };

    LabelS = beschriftung(529, Gelb);
    LabelS->setText(QStringLiteral("Suchbegriffe"));
    SuchListe = liste(529, Blau, Gelb);
    SuchListe->setSelectionMode(QAbstractItemView::SingleSelection);

    LabelB = beschriftung(696, Blau);
    LabelB->setText(QStringLiteral("Begriffe"));
    DatListe = liste(696, Gelb, Blau);
    DatListe->setSelectionMode(QAbstractItemView::ExtendedSelection);

    setTabOrder(Ausgabe, SuchListe);
    setTabOrder(SuchListe, DatListe);
    Ausgabe->setFocus();

    // Every selection by mouse or keyboard highlights the term; a click on the
    // item already selected shows it again.
    connect(SuchListe, &Listenfeld::klick, this,
            [this] { befehl(this, m_dialoge, [this] { SuchListeClick(); }); });
}

void TWortfang::menueAufbauen()
{
    MainMenu = menuBar();
    auto text = [](const char *t) { return QString::fromUtf8(t); };

    Datei = MainMenu->addMenu(text("&Datei"));
    Oeffnen = Datei->addAction(text("Begriffe &laden"));
    Beispiele = Datei->addMenu(text("Bei&spiellisten"));
    BeispiellistenMenue(*Beispiele);
    ZuletztBegriffe = Datei->addMenu(text("Zuletzt &verwendet"));
    Neu = Datei->addAction(text("neuer Versuch"));
    Drucken = Datei->addAction(text("Begriffe &drucken"));
    N1 = Datei->addSeparator();
    Beenden1 = Datei->addAction(text("&Beenden"));

    Verstecken = MainMenu->addAction(text("&Verstecken"));
    Editor = MainMenu->addAction(text("&Editor"));

    Wortfang = MainMenu->addMenu(text("&Wortfang"));
    LadenS = Wortfang->addAction(text("&Laden"));
    ZuletztRaetsel = Wortfang->addMenu(text("Zuletzt &verwendet"));
    SpeichernS = Wortfang->addAction(text("&Speichern"));
    DruckenS = Wortfang->addAction(text("&Drucken"));
    LoesungZeigen = Wortfang->addAction(text("Lösung &zeigen"));
    LoesungDrucken = Wortfang->addAction(text("Lösung dr&ucken"));
    Arbeitsblatt = Wortfang->addAction(text("&Arbeitsblatt …"));
    BildschirmLoesen = Wortfang->addAction(text("Am &Bildschirm lösen …"));

    RaetselMenue = MainMenu->addMenu(text("&Rätsel"));
    Groesse = RaetselMenue->addMenu(text("&Größe"));
    auto *groessen = new QActionGroup(this);
    for (const char *eintrag : {"&8 × 8", "&10 × 10", "1&2 × 12", "1&5 × 15", "2&0 × 20"}) {
        QAction *a = Groesse->addAction(text(eintrag));
        a->setCheckable(true);
        groessen->addAction(a);
        Groessen.append(a);
    }
    RichtungenMenue = RaetselMenue->addMenu(text("&Richtungen"));
    auto *richtungen = new QActionGroup(this);
    Leicht = RichtungenMenue->addAction(text("&leicht – von links nach rechts und von oben nach unten"));
    Mittel = RichtungenMenue->addAction(
        text("&mittel – dazu schräg nach unten und nach oben, immer vorwärts lesbar"));
    Schwer = RichtungenMenue->addAction(text("&schwer – alle acht Richtungen, auch rückwärts"));
    for (QAction *a : {Leicht, Mittel, Schwer}) {
        a->setCheckable(true);
        richtungen->addAction(a);
    }
    LoesungswortWahl = RaetselMenue->addAction(text("&Lösungswort …"));
    LoesungswortWahl->setCheckable(true);
    LoesungswortWahl->setChecked(!LoesungswortAusText(m_loesungswortText).leer());
    groessenEintrag(m_seite)->setChecked(true);
    (m_raetsel.richtungen == Richtungen::leicht   ? Leicht
     : m_raetsel.richtungen == Richtungen::mittel ? Mittel
                                                  : Schwer)
        ->setChecked(true);

    Hilfe = MainMenu->addMenu(text("&Hilfe"));
    Handbuch = Hilfe->addAction(text("&Handbuch"));
    Handbuch->setShortcut(QKeySequence(Qt::Key_F1));
    Info = Hilfe->addAction(text("&Info"));
    N2 = Hilfe->addSeparator();
    Anleitung = Hilfe->addAction(text("&Anleitung"));

    befehlVerbinden(Oeffnen, this, m_dialoge, &TWortfang::OeffnenClick);
    befehlVerbinden(Neu, this, m_dialoge, &TWortfang::NeuClick);
    befehlVerbinden(Verstecken, this, m_dialoge, &TWortfang::VersteckenClick);
    befehlVerbinden(Editor, this, m_dialoge, &TWortfang::EditorClick);
    befehlVerbinden(Drucken, this, m_dialoge, &TWortfang::DruckenClick);
    befehlVerbinden(LadenS, this, m_dialoge, &TWortfang::LadenSClick);
    befehlVerbinden(SpeichernS, this, m_dialoge, &TWortfang::SpeichernSClick);
    befehlVerbinden(DruckenS, this, m_dialoge, &TWortfang::DruckenSClick);
    befehlVerbinden(LoesungZeigen, this, m_dialoge, &TWortfang::LoesungZeigenClick);
    befehlVerbinden(LoesungDrucken, this, m_dialoge, &TWortfang::LoesungDruckenClick);
    befehlVerbinden(Arbeitsblatt, this, m_dialoge, &TWortfang::ArbeitsblattClick);
    befehlVerbinden(BildschirmLoesen, this, m_dialoge, &TWortfang::BildschirmLoesenClick);
    befehlVerbinden(LoesungswortWahl, this, m_dialoge, &TWortfang::LoesungswortClick);
    for (size_t i = 0; i < Feldseiten.size(); ++i) {
        const int seite = Feldseiten[i];
        connect(Groessen[qsizetype(i)], &QAction::triggered, this,
                [this, seite] { befehl(this, m_dialoge, [this, seite] { GroesseClick(seite); }); });
    }
    const std::pair<QAction *, Richtungen> richtungsEintraege[] = {
        {Leicht, Richtungen::leicht}, {Mittel, Richtungen::mittel}, {Schwer, Richtungen::schwer}};
    for (const auto &[aktion, r] : richtungsEintraege)
        connect(aktion, &QAction::triggered, this,
                [this, r = r] { befehl(this, m_dialoge, [this, r] { RichtungenClick(r); }); });
    // Menus whose entries each carry the path of the file they load.
    const std::pair<QMenu *, void (TWortfang::*)(const QString &)> dateiMenues[] = {
        {ZuletztBegriffe, &TWortfang::ZuletztBegriffeClick},
        {ZuletztRaetsel, &TWortfang::ZuletztRaetselClick},
        {Beispiele, &TWortfang::BeispiellisteClick}};
    for (const auto &[menue, handler] : dateiMenues)
        connect(menue, &QMenu::triggered, this, [this, handler = handler](QAction *eintrag) {
            const QString pfad = eintrag->data().toString();
            befehl(this, m_dialoge, [this, handler, pfad] { (this->*handler)(pfad); });
        });
    zuletztAnzeigen();
    befehlVerbinden(Handbuch, this, m_dialoge, &TWortfang::HandbuchClick);
    befehlVerbinden(Info, this, m_dialoge, &TWortfang::InfoClick);
    befehlVerbinden(Anleitung, this, m_dialoge, &TWortfang::AnleitungClick);
    // Closing the main window ends the program, as its close box does.
    connect(Beenden1, &QAction::triggered, this, &QWidget::close);
}

QAction *TWortfang::groessenEintrag(int seite) const
{
    return Groessen[qsizetype(std::find(Feldseiten.begin(), Feldseiten.end(), seite) - Feldseiten.begin())];
}

void TWortfang::seiteWaehlen(int seite)
{
    m_seite = seite;
    groessenEintrag(seite)->setChecked(true);
    m_einstellungen->setzen(SchluesselGroesse, seite);
}

// A new size is a new attempt in that size: an empty grid, no hidden terms;
// the marks of the term list stay for the next hide.
void TWortfang::GroesseClick(int seite)
{
    if (seite == m_seite)
        return;
    // The tick moves on only with the size: back until the question let it.
    groessenEintrag(m_seite)->setChecked(true);
    if (!vorherSpeichern())
        return;
    seiteWaehlen(seite);
    m_ungespeichert = false;
    SuchListe->clear();
    SuchbegriffeZaehlen();
    FeldLeeren();
    FeldAnzeigen();
}

// Only the next hide command uses the new directions.
void TWortfang::RichtungenClick(Richtungen richtungen)
{
    m_raetsel.richtungen = richtungen;
    m_einstellungen->setzen(SchluesselRichtungen, RichtungsNamen[size_t(richtungen)]);
}

// Only the next hide command uses the new Lösungswort. One with more
// letters than fit under the term list is asked for again.
void TWortfang::LoesungswortClick()
{
    QString text = m_loesungswortText;
    while (m_dialoge.texteingabe(this, QStringLiteral("Lösungswort"),
                                 QStringLiteral("Wort oder kurzer Satz, den die übrigen Buchstaben ergeben sollen "
                                                "(leer: kein Lösungswort):"),
                                 text)) {
        const Loesungswort lw = LoesungswortAusText(text);
        if (lw.laenge() <= LoesungswortHoechstens) {
            m_loesungswortText = lw.leer() ? QString() : text.simplified();
            m_einstellungen->setzen(SchluesselLoesungswort, m_loesungswortText);
            break;
        }
        m_dialoge.meldung(this, Meldungstyp::Fehler,
                          QStringLiteral("Das Lösungswort hat %1 Buchstaben; höchstens %2 haben Platz.")
                              .arg(lw.laenge())
                              .arg(LoesungswortHoechstens),
                          Knopf::Ok);
    }
    LoesungswortWahl->setChecked(!m_loesungswortText.isEmpty());
}

void TWortfang::FeldLeeren()
{
    m_loesungswort = {};
    m_raetsel.Feld.seiteSetzen(m_seite);
    m_raetsel.Feld.leeren();
}

void TWortfang::FeldAnzeigen()
{
    const int seite = m_raetsel.Feld.seite();
    Ausgabe->setSeite(seite);
    for (int spalte = 0; spalte < seite; ++spalte)
        for (int zeile = 0; zeile < seite; ++zeile)
            Ausgabe->setZellText(spalte, zeile, QString(m_raetsel.Feld(spalte, zeile)));
}

// No filler letter makes a hidden term stand a second time.
void TWortfang::FeldAuffuellen()
{
    ::FeldAuffuellen(m_raetsel.Feld, m_zufall, SuchListe->eintraege().eintraege());
}

namespace {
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
} // namespace

void TWortfang::VersteckenClick()
{
    m_raetsel.Antwort = DialogNein;
    SuchListe->clear();
    FeldLeeren();
    FeldAnzeigen();
    m_ungespeichert = true;
    // The grid takes each term's hidden form (capitals, "SS", letters and
    // digits only), and so do the question, the list of hidden terms and all
    // that follows. A term in a script the cells do not take gets no form and
    // no draw.
    QList<int> markiert;
    Suchwoerter formen;
    QStringList schriftgruende;
    const int anzahl = DatListe->count();
    for (int index = 0; index < anzahl; ++index)
        if (DatListe->markiert(index)) {
            markiert.append(index);
            const QString &begriff = DatListe->item(index);
            QString zeichen;
            const Schriftgrund schrift = Schriftpruefung(begriff, &zeichen);
            formen.append(schrift == Schriftgrund::keiner ? Versteckform(begriff) : Suchwort());
            schriftgruende.append(SchriftgrundText(schrift, zeichen));
        }
    QList<Verbleib> verbleib;
    {
        const Sanduhr sanduhr;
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
        verbleib = BegriffeVerstecken(m_raetsel, formen, umgebung, LoesungswortAusText(m_loesungswortText).buchstaben());
    }
    QStringList nichtEingefuegt;
    int weitere = 0;
    for (qsizetype i = 0; i < verbleib.size(); ++i) {
        if (verbleib[i] == Verbleib::versteckt)
            continue;
        if (nichtEingefuegt.size() >= GenannteHoechstens) {
            ++weitere;
            continue;
        }
        // A term with an empty hidden form is named as it stands, in quotes,
        // so the name is seen.
        const QString name = formen[i].isEmpty()
            ? QStringLiteral("„%1“").arg(DatListe->item(markiert[i]))
            : formen[i];
        const QString warum = schriftgruende[i].isEmpty() ? grund(verbleib[i], m_raetsel.Feld.seite(), formen[i])
                                                          : schriftgruende[i];
        nichtEingefuegt.append(name + QLatin1Char(' ') + warum);
    }
    const Loesungswort loesungswort = LoesungswortAusText(m_loesungswortText);
    const LoesungswortStand stand =
        LoesungswortSetzen(m_raetsel.Feld, loesungswort, SuchListe->eintraege().eintraege());
    if (stand.gesetzt())
        m_loesungswort = loesungswort;
    // A grid of filler letters alone is no work to lose.
    m_ungespeichert = SuchListe->count() > 0;
    FeldAuffuellen();
    FeldAnzeigen();
    m_gemachtesFeld = m_raetsel.Feld;
    m_gemachtMit = m_raetsel.richtungen;
    m_dialoge.meldung(this, Meldungstyp::Information,
                      zusammenfassung(DatListe->count(), SuchListe->count(), int(markiert.size()),
                                      nichtEingefuegt, weitere, LoesungswortZeile(stand)),
                      Knopf::Ok);
    SuchbegriffeZaehlen();
}

void TWortfang::SuchbegriffeZaehlen()
{
    LabelS->setText(QStringLiteral("Suchbegriffe - ") + zahl(SuchListe->count()));
}

void TWortfang::NeuClick()
{
    SuchListe->clear();
    DatListe->alleDemarkieren();
    FeldLeeren();
    FeldAnzeigen();
    m_ungespeichert = false;
    SuchbegriffeZaehlen();
}

void TWortfang::OeffnenClick()
{
    if (!vorherSpeichern())
        return;
    wortfangdateien(DateiLesen, QStringLiteral("txt"));
    DateiLesen.ordner = Begriffslisten.ordner(*m_einstellungen);
    BegriffeEinlesen(m_dialoge.oeffnen(this, DateiLesen));
}

std::unique_ptr<Fortschrittsanzeige> TWortfang::ladeAnzeige()
{
    return ladeFortschritt(m_dialoge, this, DateiLesen.dateiName);
}

namespace {
// One half of the progress bar of a load: reading the file (0), then
// sorting its terms (1).
Fortschritt haelfte(Fortschrittsanzeige &anzeige, int teil) { return teilFortschritt(anzeige, teil, 2); }
} // namespace

void TWortfang::BegriffeEinlesen(bool gewaehlt)
{
    Begriffsdatei begriffe;
    if (gewaehlt) {
        const QString pfad = DateiLesen.dateiName;
        const std::unique_ptr<Fortschrittsanzeige> anzeige = ladeAnzeige();
        // One line more than the list takes is enough to learn that it is full.
        begriffe = BegriffsdateiLesen(pfad, DatListe->eintraege().kapazitaet() + 1, haelfte(*anzeige, 0));
        try {
            DatListe->setzen(std::move(begriffe.begriffe), haelfte(*anzeige, 1));
        } catch (Fehler &f) {
            // A full list holds the terms it took.
            m_letzteDatei = pfad;
            m_neuGeladen = true;
            f.setDatei(pfad);
            throw;
        }
        m_letzteDatei = pfad;
        m_neuGeladen = true;
        SuchListe->clear();
        FeldLeeren();
        FeldAnzeigen();
        m_ungespeichert = false;
        benutzt(Begriffslisten, pfad);
    }
    LabelB->setText(QStringLiteral("Begriffe - ") + zahl(DatListe->count()));
    LabelS->setText(QStringLiteral("Suchbegriffe"));
    AusgelasseneMelden(begriffe.genannt, begriffe.ausgelassen);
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
    ::WortMarkieren(m_raetsel.Feld, wort, [this] { Ausgabe->geaenderteZellenZeichnen(); });
}

void TWortfang::EditorClick()
{
    if (QDialog *editor = editorFenster())
        m_dialoge.modalZeigen(*editor);
}

void TWortfang::HandbuchClick()
{
    if (!handbuchFenster())
        return;
    if (m_handbuch->isMinimized())
        m_handbuch->showNormal();
    m_handbuch->show();
    m_handbuch->raise();
    m_handbuch->activateWindow();
}

void TWortfang::InfoClick()
{
    if (QDialog *info = infoFenster())
        m_dialoge.modalZeigen(*info);
}

void TWortfang::AnleitungClick()
{
    if (QDialog *regeln = regelnFenster())
        m_dialoge.modalZeigen(*regeln);
}

void TWortfang::SpeichernSClick() { speichernUnter(); }

bool TWortfang::speichernUnter()
{
    wortfangdateien(DateiSpeichern, QStringLiteral("wfg"));
    DateiSpeichern.ordner = Raetseldateien.ordner(*m_einstellungen);
    if (!m_dialoge.speichern(this, DateiSpeichern))
        return false;
    RaetselSpeichern(DateiSpeichern.dateiName, m_raetsel.Feld, SuchListe->eintraege().eintraege());
    m_letzteDatei = DateiSpeichern.dateiName;
    m_ungespeichert = false;
    benutzt(Raetseldateien, DateiSpeichern.dateiName);
    return true;
}

bool TWortfang::vorherSpeichern()
{
    return !m_ungespeichert
           || vorherSpeichernFragen(m_dialoge, this,
                                    QStringLiteral("Das Rätsel ist noch nicht gespeichert. Vorher speichern?"),
                                    [this] { return speichernUnter(); });
}

bool TWortfang::endeErlaubt()
{
    if (!vorherSpeichern())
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
    if (!vorherSpeichern())
        return;
    wortfangdateien(DateiLesen, QStringLiteral("wfg"));
    DateiLesen.ordner = Raetseldateien.ordner(*m_einstellungen);
    RaetselEinlesen(m_dialoge.oeffnen(this, DateiLesen));
}

void TWortfang::ZuletztBegriffeClick(const QString &pfad)
{
    // An example list that a later version dropped is forgotten like a file that is gone.
    if (IstBeispielliste(pfad) && QFileInfo::exists(pfad))
        BeispiellisteClick(pfad);
    else if (zuletztWaehlen(Begriffslisten, pfad))
        BegriffeEinlesen(true);
}

void TWortfang::BeispiellisteClick(const QString &pfad)
{
    if (!vorherSpeichern())
        return;
    // The list is no file the open dialog could propose: it goes on
    // proposing the one chosen in it last.
    const QString gewaehlt = std::exchange(DateiLesen.dateiName, pfad);
    const auto zurueck = qScopeGuard([this, gewaehlt] { DateiLesen.dateiName = gewaehlt; });
    BegriffeEinlesen(true);
}

void TWortfang::ZuletztRaetselClick(const QString &pfad)
{
    if (zuletztWaehlen(Raetseldateien, pfad))
        RaetselEinlesen(true);
}

bool TWortfang::zuletztWaehlen(const ZuletztVerwendet &art, const QString &pfad)
{
    if (!vorherSpeichern())
        return false;
    // A file that is gone leaves the list; the load then says it is gone.
    if (!QFileInfo::exists(pfad)) {
        art.vergessen(*m_einstellungen, pfad);
        zuletztAnzeigen();
    }
    DateiLesen.dateiName = pfad;
    return true;
}

void TWortfang::benutzt(const ZuletztVerwendet &art, const QString &pfad)
{
    art.merken(*m_einstellungen, pfad);
    // A list the program carries has no folder the dialogs could open in.
    if (!IstBeispielliste(pfad))
        art.ordnerMerken(*m_einstellungen, pfad);
    zuletztAnzeigen();
}

void TWortfang::zuletztAnzeigen()
{
    zuletztVerwendetZeigen(*ZuletztBegriffe, Begriffslisten.dateien(*m_einstellungen));
    zuletztVerwendetZeigen(*ZuletztRaetsel, Raetseldateien.dateien(*m_einstellungen));
}

void TWortfang::RaetselEinlesen(bool gewaehlt)
{
    QList<FremdeZeile> ausgelassen;
    if (gewaehlt) {
        const QString pfad = DateiLesen.dateiName;
        const std::unique_ptr<Fortschrittsanzeige> anzeige = ladeAnzeige();
        const GeleseneZeilen zeilen =
            RaetselDateiZeilen(pfad, SuchListe->eintraege().kapazitaet(), haelfte(*anzeige, 0));
        // The puzzle is read into a grid and a list of its own and taken
        // over only when the whole file was read: a file that fails changes
        // nothing, so the next save cannot write half of it. Rows the file
        // does not reach keep what the grid held.
        Gitter feld = m_raetsel.Feld;
        SortierteListe liste = SuchListe->eintraege();
        try {
            ausgelassen = RaetselLaden(zeilen, feld, liste, {}, haelfte(*anzeige, 1));
        } catch (Fehler &f) {
            f.setDatei(pfad);
            throw;
        }
        m_letzteDatei = pfad;
        m_neuGeladen = true;
        m_raetsel.Feld = std::move(feld);
        m_loesungswort = {};
        SuchListe->modell().aendern([&liste](SortierteListe &suchListe) { suchListe = std::move(liste); });
        // The grid has the file's size, which "&Größe" shows from then on.
        seiteWaehlen(m_raetsel.Feld.seite());
        FeldAnzeigen();
        m_ungespeichert = false;
        benutzt(Raetseldateien, pfad);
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
    const QFileInfo datei(pfad);
    DateiLesen.dateiName = datei.absoluteFilePath();
    const bool raetsel = datei.suffix().compare(QLatin1String("wfg"), Qt::CaseInsensitive) == 0;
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
    if (!m_arbeitsblatt)
        m_arbeitsblatt = std::make_unique<TArbeitsblatt>(m_dialoge, drucker(), DateiPdf, m_zufall, m_uhr, this);
    if (!m_letzteDatei.isEmpty()) {
        const QFileInfo vorlage(m_letzteDatei);
        // An example list lies inside the program: its PDF goes where the
        // last one went, else into the home folder.
        const QDir ordner = !IstBeispielliste(m_letzteDatei) ? vorlage.dir()
                            : DateiPdf.dateiName.isEmpty()   ? QDir::home()
                                                             : QFileInfo(DateiPdf.dateiName).dir();
        DateiPdf.dateiName = ordner.filePath(vorlage.completeBaseName() + QStringLiteral(".pdf"));
    }
    m_arbeitsblatt->ueberschriftVorschlagen(UeberschriftVorschlag(m_letzteDatei), m_neuGeladen);
    m_neuGeladen = false;
    // The class set is as easy or hard as the puzzle: the directions it was
    // made with, or for a puzzle from elsewhere the narrowest that hold its
    // terms.
    const Suchwoerter begriffe = SuchListe->eintraege().eintraege();
    Suchwoerter formen;
    for (const Suchwort &begriff : begriffe)
        formen.append(Versteckform(begriff));
    const Richtungen richtungen =
        m_raetsel.Feld == m_gemachtesFeld ? m_gemachtMit : EngsteRichtungen(m_raetsel.Feld, formen);
    m_arbeitsblatt->raetselSetzen(m_raetsel.Feld, begriffe, richtungen, m_loesungswort);
    m_dialoge.modalZeigen(*m_arbeitsblatt);
}

void TWortfang::BildschirmLoesenClick()
{
    const Gitter &feld = m_raetsel.Feld;
    const bool nurPunkte = std::all_of(feld.zellen.begin(), feld.zellen.begin() + feld.zellenzahl(),
                                       [](Zeichen zelle) { return zelle == LeereZelle || zelle.isNull(); });
    if (SuchListe->count() == 0 || nurPunkte) {
        m_dialoge.meldung(this, Meldungstyp::Fehler, QStringLiteral("Es gibt noch kein Rätsel zum Lösen."),
                          Knopf::Ok);
        return;
    }
    if (!m_loesen)
        m_loesen = std::make_unique<TRaetselLoesen>(m_dialoge, m_uhr, this);
    m_loesen->raetselSetzen(feld, SuchListe->eintraege().eintraege(), m_loesungswort);
    m_loesen->setWindowState(m_loesen->windowState() & ~Qt::WindowMinimized);
    m_loesen->show();
    m_loesen->raise();
    m_loesen->activateWindow();
}
