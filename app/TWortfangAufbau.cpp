// The main window's form: its controls with their places, colours and fonts,
// and its menus, each entry tied to the command it runs.
#include "TWortfang.h"

#include "Befehl.h"
#include "Beispiellisten.h"
#include "Oberflaeche.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenuBar>

namespace {
// Each heading takes the text colour of the list below it: yellow over SuchListe (yellow on blue),
// blue over DatListe (blue on yellow).
const QColor Rot(255, 0, 0);
const QColor Gelb(255, 255, 0);
const QColor Blau(0, 0, 255);
} // namespace

// Runs once, from the constructor, and must come before its Ausgabe->setSeite(), because Ausgabe
// has no value until then. Places are absolute pixels, which works because the window's size is
// fixed.
void TWortfang::steuerelementeAufbauen()
{
    auto *flaeche = new QWidget(this);
    // The constructor fixes the window at this same size plus the height of the menu bar, so the
    // two pairs of numbers have to change together.
    flaeche->setFixedSize(862, 536);
    // Without this, Qt would not paint the palette's Window colour for a plain child widget, and
    // the red set next would not show.
    flaeche->setAutoFillBackground(true);
    faerben(flaeche, QPalette::Window, Rot);
    // The window now owns this widget and, through it, the grid, the headings and both lists. The
    // destructor deletes it ahead of m_dokument, so a new control that shows the document's lists
    // belongs under it too.
    setCentralWidget(flaeche);

    Ausgabe = new Zellengitter(flaeche);
    Ausgabe->move(8, 16);
    // The cell is looked up in the puzzle at the moment of the call, not kept as a copy. So the
    // marks that SuchListeClick and LoesungZeigenClick set count only between their sichern() and
    // zuruecksetzen().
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
    // Uses the same left edge and width as the heading: with 529 both span 529 to 674, and the
    // second pair starts at 696. The list runs from 30 to 522, inside the area's height of 536.
    auto liste = [flaeche](int links, const QColor &grund, const QColor &text, Listenfeld *l) {
        l->setGeometry(links, 30, 145, 492);
        l->setFont(schrift("Arial", 11, true));
        faerben(l, QPalette::Base, grund);
        faerben(l, QPalette::Text, text);
        l->setStyleSheet(QStringLiteral("QListView::item { height: 14px; }"));
        return l;
    };

    LabelS = beschriftung(529, Gelb);
    LabelS->setText(QStringLiteral("Suchbegriffe"));
    SuchListe = liste(529, Blau, Gelb, new Listenfeld(m_dokument.suchbegriffe(), flaeche));
    // SuchListeClick highlights one term, the one ausgewaehlt() gives, so only one can be selected
    // here.
    SuchListe->setSelectionMode(QAbstractItemView::SingleSelection);

    LabelB = beschriftung(696, Blau);
    LabelB->setText(QStringLiteral("Begriffe"));
    DatListe = liste(696, Gelb, Blau, new Listenfeld(m_dokument.begriffe(), flaeche));
    // Several terms may be marked at once: VersteckenClick collects the marked ones and hands them
    // to the document together with the count of all entries.
    DatListe->setSelectionMode(QAbstractItemView::ExtendedSelection);

    setTabOrder(Ausgabe, SuchListe);
    setTabOrder(SuchListe, DatListe);
    Ausgabe->setFocus();

    // Every selection by mouse or keyboard highlights the term; a click on the
    // item already selected shows it again.
    connect(SuchListe, &Listenfeld::klick, this,
            [this] { befehl(this, m_dialoge, [this] { SuchListeClick(); }); });
}

// The order matters: first the entries, then their ticks from the document's present choices, and
// the connections last. The constructor measures the menu bar's height only after this has filled
// it.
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
    // The group is exclusive, so ticking one size, by click or by setChecked(), clears the one
    // before.
    auto *groessen = new QActionGroup(this);
    // These labels must match Feldseiten in order and number, since groessenEintrag() and the
    // connections below pair them by index alone. A side added there without a label here would
    // make them read past the end of Groessen.
    for (const char *eintrag : {"&8 × 8", "&10 × 10", "1&2 × 12", "1&5 × 15", "2&0 × 20"}) {
        QAction *a = Groesse->addAction(text(eintrag));
        a->setCheckable(true);
        groessen->addAction(a);
        Groessen.append(a);
    }
    // Shares the group with the sides but stays out of Groessen, where it would have no matching
    // entry in Feldseiten.
    GroessePassend = Groesse->addAction(text("&passend – die kleinste, in der alle Begriffe Platz finden"));
    GroessePassend->setCheckable(true);
    groessen->addAction(GroessePassend);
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
    FuellungWahl = RaetselMenue->addAction(text("&Füllbuchstaben wie in den Begriffen"));
    FuellungWahl->setCheckable(true);
    // Set before toggled is connected further down; otherwise showing the stored choice would
    // already run a command on the document.
    FuellungWahl->setChecked(m_dokument.fuellung() == Fuellung::wieBegriffe);
    // Before hiding, like the size: the next puzzle keeps "ß" for a sheet in
    // small letters.
    KleinbuchstabenWahl = RaetselMenue->addAction(text("&Kleinbuchstaben"));
    KleinbuchstabenWahl->setCheckable(true);
    KleinbuchstabenWahl->setChecked(m_dokument.kleinbuchstaben());
    LoesungswortWahl = RaetselMenue->addAction(text("&Lösungswort …"));
    LoesungswortWahl->setCheckable(true);
    // A click flips a checkable entry by itself, even if the question is then cancelled.
    // LoesungswortClick therefore sets the tick again from the document.
    LoesungswortWahl->setChecked(!m_dokument.naechstesLoesungswort().leer());
    // Needs Groessen and GroessePassend complete, as it picks the entry from them.
    gewaehlteGroesse()->setChecked(true);
    (m_raetsel.richtungen == Richtungen::leicht   ? Leicht
     : m_raetsel.richtungen == Richtungen::mittel ? Mittel
                                                  : Schwer)
        ->setChecked(true);

    bearbeitenAufbauen();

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
    connect(KleinbuchstabenWahl, &QAction::toggled, this,
            [this](bool klein) { befehl(this, m_dialoge, [this, klein] { m_dokument.kleinbuchstabenWaehlen(klein); }); });
    // Connected to triggered, not toggled: GroesseClick and the document's signal move the tick
    // with setChecked(), which emits toggled but not triggered, so they don't start the command
    // again.
    for (size_t i = 0; i < Feldseiten.size(); ++i) {
        const int seite = Feldseiten[i];
        connect(Groessen[qsizetype(i)], &QAction::triggered, this,
                [this, seite] { befehl(this, m_dialoge, [this, seite] { GroesseClick(seite); }); });
    }
    befehlVerbinden(GroessePassend, this, m_dialoge, &TWortfang::GroessePassendClick);
    // Only the next hide command fills differently.
    connect(FuellungWahl, &QAction::toggled, this, [this](bool an) {
        befehl(this, m_dialoge,
               [this, an] { m_dokument.fuellungWaehlen(an ? Fuellung::wieBegriffe : Fuellung::gleich); });
    });
    const std::pair<QAction *, Richtungen> richtungsEintraege[] = {
        {Leicht, Richtungen::leicht}, {Mittel, Richtungen::mittel}, {Schwer, Richtungen::schwer}};
    // The copy `r = r` is needed because C++17 lambdas cannot capture a structured binding
    // directly. The worksheet's leichtWaehlen also comes through here, as trigger() emits
    // triggered.
    for (const auto &[aktion, r] : richtungsEintraege)
        connect(aktion, &QAction::triggered, this,
                [this, r = r] { befehl(this, m_dialoge, [this, r] { m_dokument.richtungenWaehlen(r); }); });
    // Menus whose entries each carry the path of the file they load.
    const std::pair<QMenu *, void (TWortfang::*)(const QString &)> dateiMenues[] = {
        {ZuletztBegriffe, &TWortfang::ZuletztBegriffeClick},
        {ZuletztRaetsel, &TWortfang::ZuletztRaetselClick},
        {Beispiele, &TWortfang::BeispiellisteClick}};
    // The connection is to the menu, not to its entries, so zuletztAnzeigen() can refill a menu
    // without connecting anything anew.
    for (const auto &[menue, handler] : dateiMenues)
        connect(menue, &QMenu::triggered, this, [this, handler = handler](QAction *eintrag) {
            // Read out before the command runs: loading can change the recent files, and with them
            // the entries of this very menu.
            const QString pfad = eintrag->data().toString();
            befehl(this, m_dialoge, [this, handler, pfad] { (this->*handler)(pfad); });
        });
    // The first filling is done by hand; later ones follow the document's signal.
    zuletztAnzeigen();
    connect(&m_dokument, &Raetseldokument::zuletztGeaendert, this, &TWortfang::zuletztAnzeigen);
    // Asks for the entry again instead of using the side: while "passend" is chosen, its tick
    // stays even when a hide picks, say, 12.
    connect(&m_dokument, &Raetseldokument::seiteGewaehlt, this,
            [this] { gewaehlteGroesse()->setChecked(true); });
    connect(&m_dokument, &Raetseldokument::richtungenGesetzt, this, [this](Richtungen gesetzt) {
        (gesetzt == Richtungen::leicht ? Leicht : gesetzt == Richtungen::mittel ? Mittel : Schwer)->setChecked(true);
    });
    // The windows need not exist yet. The handlers look for them at the click, make them through
    // m_bau if necessary, and do nothing when there is neither a window nor a way to make one.
    befehlVerbinden(Handbuch, this, m_dialoge, &TWortfang::HandbuchClick);
    befehlVerbinden(Info, this, m_dialoge, &TWortfang::InfoClick);
    befehlVerbinden(Anleitung, this, m_dialoge, &TWortfang::AnleitungClick);
    // Closing the main window ends the program, as its close box does.
    connect(Beenden1, &QAction::triggered, this, &QWidget::close);
}
