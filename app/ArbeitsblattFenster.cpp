/*
 * Builds and runs the worksheet dialog. The constructor lays out the widgets and wires them so
 * that a changed choice ends in the preview's updatePreview, whose paintRequested signal leads to
 * VorschauMalen. Painting, printing and PDF saving gather their input the same way: satz()
 * supplies the puzzles, building further ones when the set needs more, and wahl() reads the
 * choices from the widgets. The picture commands take only the puzzle on screen. The reader
 * choices are also written to the settings, once einstellungenSetzen has handed some over; before
 * that they live only in the widgets.
 */
#include "ArbeitsblattFenster.h"

#include "Befehl.h"
#include "Begriffsliste.h"
#include "Drucken.h"
#include "Einstellungen.h"
#include "Loesen.h"
#include "Loesungswort.h"
#include "Oberflaeche.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {
// The dialog opens no larger than this share of the screen's free area.
constexpr double HoechstensVomBildschirm = 0.9;
// The picture's file types, as their filter lists them.
enum Bildtyp { Png, Svg };

// The faces and letter sizes as "Sc&hrift:" and "Schrift&größe:" list
// them, with the names the settings keep them by.
struct Gesicht
{
    // The text is shown to the teacher and the key is what gets stored, so a text can be reworded
    // without losing a saved choice. Changing a key makes a stored value unknown, and the first
    // entry is then used.
    const char *text;
    Malbefehl::Schrift schrift;
    const char *schluessel;
};
// The row number is also the index in the combo box: the constructor fills the box in this order
// and wahl() indexes the table with the box's current index. The first row doubles as the default.
const Gesicht Gesichter[] = {
    {"Standard (Arial)", Malbefehl::Schrift::Arial, "Arial"},
    {"Andika – für Leseanfänger", Malbefehl::Schrift::Andika, "Andika"},
    {"OpenDyslexic – bei Lese-Rechtschreib-Schwäche", Malbefehl::Schrift::OpenDyslexic, "OpenDyslexic"},
    {"verspielt (Comic)", Malbefehl::Schrift::Kids, "Kids"},
};
struct Groesse
{
    const char *text;
    Buchstabengroesse groesse;
    const char *schluessel;
};
// Follows the same rules as Gesichter: row number equals combo box index, and the first row is the
// fallback.
const Groesse Groessen[] = {
    {"normal", Buchstabengroesse::normal, "normal"},
    {"groß", Buchstabengroesse::gross, "gross"},
    {"sehr groß", Buchstabengroesse::sehrGross, "sehrGross"},
};
// lesersachenMerken writes these keys and einstellungenSetzen reads them, so a renamed key loses
// what was stored under the old one.
const QString SchluesselSchrift = QStringLiteral("Arbeitsblatt/Schrift");
const QString SchluesselGroesse = QStringLiteral("Arbeitsblatt/Schriftgroesse");
const QString SchluesselAbstand = QStringLiteral("Arbeitsblatt/MehrAbstand");
const QString SchluesselFarbig = QStringLiteral("Arbeitsblatt/FarbigeListe");
const QString SchluesselKlasse = QStringLiteral("Arbeitsblatt/Klasse");
const QString SchluesselAnleitung = QStringLiteral("Arbeitsblatt/Anleitung");
const QString SchluesselAnleitungText = QStringLiteral("Arbeitsblatt/AnleitungText");

// The index of the entry the settings name; the first for none or another.
template <typename Eintrag, size_t N>
int gespeicherterEintrag(const Einstellungen &e, const QString &schluessel, const Eintrag (&eintraege)[N])
{
    // A setting that was never written gives an empty text, which matches no key and so falls
    // through to index 0. Storing names instead of indices lets the rows be reordered without
    // changing what a stored choice means.
    const QString name = e.wert(schluessel).toString();
    for (size_t i = 0; i < N; ++i)
        if (name == QLatin1String(eintraege[i].schluessel))
            return int(i);
    return 0;
}

// Reads a tick that lesersachenMerken stored as the text "true" or "false". Another text, such as
// "1", counts as unreadable and gives `vorgabe`, just as a missing entry does.
bool gespeicherterHaken(const Einstellungen &e, const QString &schluessel, bool vorgabe)
{
    const QVariant wert = e.wert(schluessel);
    if (!wert.isValid())
        return vorgabe;
    const QString text = wert.toString();
    return text == QLatin1String("true") ? true : text == QLatin1String("false") ? false : vorgabe;
}
}

// Keeps references to the dialogs, printer, PDF settings, random source and clock, so all of them
// must outlive this window. The widgets get their starting values before any signal is connected;
// setting them up therefore neither paints the preview nor writes settings.
TArbeitsblatt::TArbeitsblatt(Dialoge &dialoge, QPrinter &drucker, Dateiwahl &pdfWahl, Zufall &zufall, Uhr &uhr,
                             QWidget *eltern)
    : QDialog(eltern, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                          | Qt::WindowCloseButtonHint),
      m_dialoge(dialoge),
      m_drucker(drucker),
      m_pdfWahl(pdfWahl),
      m_zufall(zufall),
      m_uhr(uhr)
{
    setWindowTitle(QStringLiteral("Arbeitsblatt"));
    setSizeGripEnabled(true);
    m_raetsel.feld.leeren();
    // The order of the two filters must match Bildtyp, because BildClick compares the chosen type
    // with Svg.
    m_bildWahl.filter = QStringLiteral("PNG-Bilder (*.png)|*.png|SVG-Bilder (*.svg)|*.svg");
    m_bildWahl.standardEndung = QStringLiteral("png");
    m_bildWahl.ueberschreibenFragen = true;

    // One page under the other, each as wide as the preview; the teacher
    // scrolls through a class set.
    Vorschau = new QPrintPreviewWidget(&m_drucker, this);
    Vorschau->setViewMode(QPrintPreviewWidget::SinglePageView);
    Vorschau->setZoomMode(QPrintPreviewWidget::FitToWidth);
    Vorschau->setMinimumSize(200, 200);
    Vorschau->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto *beschriftung = new QLabel(QStringLiteral("Über&schrift"), this);
    Ueberschrift = new QLineEdit(this);
    beschriftung->setBuddy(Ueberschrift);
    NameUndDatum = new QCheckBox(QStringLiteral("&Name und Datum"), this);
    NameUndDatum->setChecked(true);
    LoesungAnhaengen = new QCheckBox(QStringLiteral("&Lösung anhängen"), this);
    LoesungAnhaengen->setChecked(true);
    Kleinbuchstaben = new QCheckBox(QStringLiteral("Klein&buchstaben"), this);
    // What the list shows of the terms: a block of its own.
    WieGeschrieben = new QCheckBox(QStringLiteral("&Wörter wie geschrieben"), this);
    WieGeschrieben->setChecked(true);
    auto *listeBeschriftung = new QLabel(QStringLiteral("Lis&te:"), this);
    Liste = new QComboBox(this);
    // The order must match the values of Blattwahl::Liste: wahl() casts the index to that enum,
    // and listeVorschlagen casts the enum back to an index.
    Liste->addItems({QStringLiteral("Wörter"), QStringLiteral("Hinweise"), QStringLiteral("nur die Anzahl")});
    listeBeschriftung->setBuddy(Liste);
    LoesungswortUebrige = new QCheckBox(QStringLiteral("&Lösungswort aus den übrigen Buchstaben"), this);
    // Stays hidden until raetselSetzen finds leftover letters that can be offered.
    LoesungswortUebrige->setVisible(false);
    auto *satzBeschriftung = new QLabel(QStringLiteral("&Klassensatz:"), this);
    Klassensatz = new QSpinBox(this);
    // The lower limit of 1 is the puzzle on screen itself. satz() subtracts it, so the number of
    // further sheets cannot become negative.
    Klassensatz->setRange(1, Blatt::KlassensatzHoechstens);
    Klassensatz->setValue(1);
    satzBeschriftung->setBuddy(Klassensatz);
    SatzStufe = new QLabel(this);
    DruckenKnopf = new QPushButton(QStringLiteral("&Drucken …"), this);
    PdfKnopf = new QPushButton(QStringLiteral("Als &PDF speichern …"), this);
    BildKnopf = new QPushButton(QStringLiteral("Als B&ild speichern …"), this);
    KopierenKnopf = new QPushButton(QStringLiteral("In die Zwischenablage k&opieren"), this);
    Schliessen = new QPushButton(QStringLiteral("S&chließen"), this);
    // Enter in the heading must not print or close the dialog.
    for (QPushButton *knopf : {DruckenKnopf, PdfKnopf, BildKnopf, KopierenKnopf, Schliessen})
        knopf->setAutoDefault(false);

    // The sheet for its readers.
    auto *schriftBeschriftung = new QLabel(QStringLiteral("Sc&hrift:"), this);
    Schrift = new QComboBox(this);
    for (const Gesicht &g : Gesichter)
        Schrift->addItem(QString::fromUtf8(g.text));
    schriftBeschriftung->setBuddy(Schrift);
    auto *groesseBeschriftung = new QLabel(QStringLiteral("Schrift&größe:"), this);
    Schriftgroesse = new QComboBox(this);
    for (const Groesse &g : Groessen)
        Schriftgroesse->addItem(QString::fromUtf8(g.text));
    groesseBeschriftung->setBuddy(Schriftgroesse);
    MehrAbstand = new QCheckBox(QStringLiteral("Mehr Abstand im Gitte&r"), this);
    FarbigeListe = new QCheckBox(QStringLiteral("Wörter &farbig hinterlegt"), this);
    Klasse = new QCheckBox(QStringLiteral("Kl&asse"), this);
    AnleitungZeigen = new QCheckBox(QStringLiteral("Anl&eitung:"), this);
    // Off at first, so a sheet is as it was until the teacher asks for it;
    // the settings keep it on from then.
    AnleitungText = new QLineEdit(this);
    // Matches the unticked box beside it; from then on the toggled connection below keeps the two
    // in step.
    AnleitungText->setEnabled(false);
    FoerderungKnopf = new QPushButton(QStringLiteral("Förder&ung"), this);
    FoerderungKnopf->setAutoDefault(false);
    FoerderungKnopf->setToolTip(QStringLiteral("OpenDyslexic, große Schrift, mehr Abstand im Gitter, Wörter "
                                               "farbig hinterlegt und die Richtungen „leicht“"));
    FoerderungHinweis = new QLabel(this);
    FoerderungHinweis->setWordWrap(true);
    FoerderungHinweis->setVisible(false);
    auto *lesersachen = new QGridLayout;
    lesersachen->addWidget(schriftBeschriftung, 0, 0);
    lesersachen->addWidget(Schrift, 0, 1);
    lesersachen->addWidget(groesseBeschriftung, 1, 0);
    lesersachen->addWidget(Schriftgroesse, 1, 1);
    lesersachen->setColumnStretch(1, 1);

    auto *satzZeile = new QHBoxLayout;
    satzZeile->addWidget(satzBeschriftung);
    satzZeile->addWidget(Klassensatz);
    satzZeile->addStretch();
    // The choices scroll where the screen is too low for them (a laptop of
    // 1366 × 768, a projector); the buttons stay in view below them.
    auto *wahlen = new QWidget(this);
    auto *seite = new QVBoxLayout(wahlen);
    seite->setContentsMargins(0, 0, 0, 0);
    seite->addWidget(beschriftung);
    seite->addWidget(Ueberschrift);
    seite->addSpacing(8);
    seite->addWidget(NameUndDatum);
    seite->addWidget(LoesungAnhaengen);
    seite->addWidget(Kleinbuchstaben);
    seite->addWidget(LoesungswortUebrige);
    seite->addLayout(satzZeile);
    seite->addWidget(SatzStufe);
    seite->addSpacing(8);
    seite->addLayout(lesersachen);
    seite->addWidget(MehrAbstand);
    seite->addWidget(FarbigeListe);
    seite->addWidget(Klasse);
    seite->addWidget(AnleitungZeigen);
    seite->addWidget(AnleitungText);
    seite->addWidget(FoerderungKnopf);
    seite->addWidget(FoerderungHinweis);
    auto *listenZeile = new QHBoxLayout;
    listenZeile->addWidget(listeBeschriftung);
    listenZeile->addWidget(Liste, 1);
    seite->addWidget(WieGeschrieben);
    seite->addLayout(listenZeile);
    seite->addStretch();
    auto *rollen = new QScrollArea(this);
    rollen->setWidget(wahlen);
    rollen->setWidgetResizable(true);
    rollen->setFrameShape(QFrame::NoFrame);
    rollen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The horizontal scroll bar is switched off, so the column must be wide enough for the choices
    // plus a vertical scroll bar. Without that second part the bar would cover the right edge of
    // the choices on a low screen.
    rollen->setMinimumWidth(wahlen->sizeHint().width() + rollen->verticalScrollBar()->sizeHint().width());
    auto *rechts = new QVBoxLayout;
    rechts->addWidget(rollen, 1);
    rechts->addSpacing(8);
    // Adds up the height the buttons take below the choices, for the window size further down. It
    // starts with the two gaps of 8 pixels, one above the buttons and one before "Schließen". With
    // five buttons of 30 pixels and a spacing of 6 it would come to 16 + 5 × 36 = 196.
    int knoepfe = 8 + 8;
    for (QPushButton *knopf : {DruckenKnopf, PdfKnopf, BildKnopf, KopierenKnopf, Schliessen}) {
        rechts->addWidget(knopf);
        knoepfe += knopf->sizeHint().height() + rechts->spacing();
    }
    // The last item is "Schließen", so inserting at count - 1 puts the gap directly before it.
    // This has to come after the loop that adds the buttons.
    rechts->insertSpacing(rechts->count() - 1, 8);
    auto *ganz = new QHBoxLayout(this);
    ganz->addWidget(Vorschau, 1);
    ganz->addLayout(rechts);
    QWidget *reihenfolge[] = {Ueberschrift,  NameUndDatum, LoesungAnhaengen, Kleinbuchstaben,
                              LoesungswortUebrige, Klassensatz, WieGeschrieben, Liste, Schrift, Schriftgroesse,
                              MehrAbstand, FarbigeListe, Klasse, AnleitungZeigen, AnleitungText, FoerderungKnopf,
                              DruckenKnopf, PdfKnopf, BildKnopf, KopierenKnopf, Schliessen, Vorschau};
    // Each call places one widget after its predecessor, so the chain has to be built from front
    // to back. A new control needs its place in the array, or the Tab key reaches it out of turn.
    for (size_t i = 1; i < std::size(reihenfolge); ++i)
        setTabOrder(reihenfolge[i - 1], reihenfolge[i]);
    // The dialog opens with the heading ready to be typed over.
    Ueberschrift->setFocus();

    // A preview of 760 × 600 beside the choices, as far as the screen has
    // room for it.
    // The choices' full height where the screen allows, so that they only
    // scroll on a low screen.
    const QMargins rand = ganz->contentsMargins();
    // Takes the larger value for width and height separately, so the layout's own hint still wins
    // where it needs more than the preview and the choices ask for.
    const QSize gewuenscht = sizeHint().expandedTo(
        QSize(760 + rollen->minimumWidth(),
              std::max(620, wahlen->sizeHint().height() + knoepfe + rand.top() + rand.bottom())));
    // The parent's screen counts, so the dialog is measured against the monitor the main window is
    // on. With a free area of 1366 × 728 the limit is 1229 × 655, and a wish of 1100 × 900 becomes
    // 1100 × 655. With no screen at all the wish stands as it is.
    const QScreen *bildschirm = eltern ? eltern->screen() : QGuiApplication::primaryScreen();
    const QSize frei = bildschirm ? bildschirm->availableGeometry().size() * HoechstensVomBildschirm : gewuenscht;
    resize(gewuenscht.boundedTo(frei));
    beimErstenZeigenZentrieren(this);

    // updatePreview makes the preview emit this signal, so VorschauMalen is the one place where
    // the preview's pages are drawn.
    connect(Vorschau, &QPrintPreviewWidget::paintRequested, this, &TArbeitsblatt::VorschauMalen);
    connect(Ueberschrift, &QLineEdit::textChanged, Vorschau, &QPrintPreviewWidget::updatePreview);
    // These choices and the two connected next belong to the puzzle or the moment: they refresh
    // the preview but are not stored. The reader choices that follow are stored as well.
    for (QCheckBox *wahl : {NameUndDatum, LoesungAnhaengen, Kleinbuchstaben, LoesungswortUebrige, WieGeschrieben})
        connect(wahl, &QCheckBox::toggled, Vorschau, &QPrintPreviewWidget::updatePreview);
    connect(Liste, &QComboBox::currentIndexChanged, Vorschau, &QPrintPreviewWidget::updatePreview);
    connect(Klassensatz, &QSpinBox::valueChanged, Vorschau, &QPrintPreviewWidget::updatePreview);
    for (QComboBox *liste : {Schrift, Schriftgroesse})
        connect(liste, &QComboBox::currentIndexChanged, this, [this] {
            lesersachenMerken();
            Vorschau->updatePreview();
        });
    for (QCheckBox *wahl : {MehrAbstand, FarbigeListe, Klasse, AnleitungZeigen})
        connect(wahl, &QCheckBox::toggled, this, [this] {
            lesersachenMerken();
            Vorschau->updatePreview();
        });
    connect(AnleitungZeigen, &QCheckBox::toggled, AnleitungText, &QWidget::setEnabled);
    // Fires for setText too, not only for typing. Code that puts a proposal into the field must
    // therefore update m_anleitungVorschlag first, or the proposal is stored as the teacher's own
    // text.
    connect(AnleitungText, &QLineEdit::textChanged, this, [this] {
        lesersachenMerken();
        Vorschau->updatePreview();
    });
    // An instruction typed away gives the one that fits the puzzle again.
    connect(AnleitungText, &QLineEdit::editingFinished, this, [this] {
        // Waits until the field is left or Enter is pressed. Refilling it on each change would
        // make it impossible to clear the field and type something else.
        if (AnleitungText->text().trimmed().isEmpty())
            AnleitungText->setText(m_anleitungVorschlag);
    });
    // The leftover letters as Lösungswort change what the instruction says.
    connect(LoesungswortUebrige, &QCheckBox::toggled, this, &TArbeitsblatt::anleitungVorschlagen);
    connect(FoerderungKnopf, &QPushButton::clicked, this,
            [this] { befehl(this, m_dialoge, [this] { FoerderungClick(); }); });
    // Routes the clicked handler through befehl, as FoerderungKnopf and VorschauMalen do, so that
    // the commands share one way of being run. "Schließen" only rejects the dialog and needs no
    // such wrapping.
    auto knopf = [this](QPushButton *k, void (TArbeitsblatt::*handler)()) {
        connect(k, &QPushButton::clicked, this,
                [this, handler] { befehl(this, m_dialoge, [this, handler] { (this->*handler)(); }); });
    };
    knopf(DruckenKnopf, &TArbeitsblatt::DruckenClick);
    knopf(PdfKnopf, &TArbeitsblatt::PdfClick);
    knopf(BildKnopf, &TArbeitsblatt::BildClick);
    knopf(KopierenKnopf, &TArbeitsblatt::KopierenClick);
    connect(Schliessen, &QPushButton::clicked, this, &QDialog::reject);
}

// May be called again with the puzzle already shown: the teacher's list choice and the number of
// sheets then stay as they are. The leftover letters, the instruction and the preview are worked
// out anew either way.
void TArbeitsblatt::raetselSetzen(const GebautesRaetsel &raetsel, bool geladen)
{
    // Compares with the puzzle shown so far, so this has to happen before m_raetsel is overwritten
    // below.
    if (raetsel.feld != m_raetsel.feld || raetsel.versteckt != m_raetsel.versteckt
        || raetsel.richtungen != m_raetsel.richtungen || raetsel.loesungswort != m_raetsel.loesungswort
        || raetsel.zeilen != m_raetsel.zeilen || raetsel.kleinbuchstaben != m_raetsel.kleinbuchstaben) {
        m_weitere.clear();
        LoesungswortUebrige->setChecked(false);
        // A class set is asked for anew for every puzzle.
        Klassensatz->setValue(1);
        listeVorschlagen(raetsel);
    }
    // Must precede anleitungVorschlagen and satzZeile, which both read the size, directions or
    // hidden words from m_raetsel rather than from a parameter.
    m_raetsel = raetsel;
    // The leftover letters of a puzzle just made are random filler.
    m_uebrige = raetsel.loesungswort.leer() && geladen ? LoesungswortDerUebrigen(raetsel.feld, raetsel.versteckt)
                                                       : Loesungswort{};
    // A puzzle with its own Lösungswort leaves m_uebrige empty, so the box is never offered beside
    // one.
    LoesungswortUebrige->setVisible(!m_uebrige.leer());
    anleitungVorschlagen();
    FoerderungHinweis->setVisible(false);
    SatzStufe->setWordWrap(false);
    // An empty Lösungswort makes satzZeile stop after the size and level, which fits one line
    // without wrapping. Notes on single sheets come from satz(), once the set is known.
    SatzStufe->setText(satzZeile({m_raetsel}, Loesungswort{}));
    // The worksheet is always upright.
    m_drucker.setPageOrientation(QPageLayout::Portrait);
    // Comes last, since painting reads the puzzle, the leftover letters and the page orientation
    // set above.
    Vorschau->updatePreview();
}

// Looks through the lines as typed, where line i belongs to hidden word i. A line "Fuß" hidden as
// FUSS makes the written form worth offering, and a line "Hund = dog" has a clue and switches the
// list to Hinweise.
void TArbeitsblatt::listeVorschlagen(const GebautesRaetsel &raetsel)
{
    bool geschrieben = false;
    bool hinweise = false;
    for (qsizetype i = 0; i < raetsel.zeilen.size(); ++i) {
        const Begriffsteile teile = BegriffTeilen(raetsel.zeilen.at(i));
        hinweise = hinweise || !teile.hinweis.isEmpty();
        // value(i) gives an empty word where there are more lines than hidden words, whereas at(i)
        // would be out of range. A line without a word of its own does not count as written
        // differently.
        geschrieben = geschrieben || (!teile.wort.isEmpty() && teile.wort != raetsel.versteckt.value(i));
    }
    // Only greys the box out. Its tick is left alone, so the teacher's choice is still there for
    // the next puzzle that can use it.
    WieGeschrieben->setEnabled(geschrieben);
    // A puzzle made for small letters has its sheet in them.
    if (raetsel.kleinbuchstaben)
        Kleinbuchstaben->setChecked(true);
    Liste->setCurrentIndex(int(hinweise ? Blattwahl::Liste::hinweise : Blattwahl::Liste::woerter));
}

// Both texts are empty at the start, so the first proposal is always taken. After "Tiere" was
// proposed and left unchanged, "Farben" replaces it; a heading typed as "Klasse 3b" stays unless
// `neuesRaetsel` is set.
void TArbeitsblatt::ueberschriftVorschlagen(const QString &vorschlag, bool neuesRaetsel)
{
    if (neuesRaetsel || Ueberschrift->text() == m_vorschlag)
        Ueberschrift->setText(vorschlag);
    // Stored even when the heading was kept, and only after the comparison, which needs the
    // previous proposal.
    m_vorschlag = vorschlag;
}

Blattwahl TArbeitsblatt::wahl() const
{
    // The first four members are filled by position, so their order in Blattwahl matters here. The
    // remaining ones are set by name.
    Blattwahl w{Ueberschrift->text(), NameUndDatum->isChecked(), LoesungAnhaengen->isChecked(),
                Kleinbuchstaben->isChecked()};
    // A combo box reports -1 when nothing is selected; max turns that into the first row instead
    // of reading before the table.
    w.schrift = Gesichter[std::max(0, Schrift->currentIndex())].schrift;
    w.groesse = Groessen[std::max(0, Schriftgroesse->currentIndex())].groesse;
    w.weiterAbstand = MehrAbstand->isChecked();
    w.farbigeListe = FarbigeListe->isChecked();
    w.klasse = Klasse->isChecked();
    w.anleitung = AnleitungZeigen->isChecked();
    // The proposal unchanged follows each sheet of a class set.
    if (AnleitungText->text() != m_anleitungVorschlag)
        w.anleitungText = AnleitungText->text();
    w.wieGeschrieben = WieGeschrieben->isChecked();
    w.liste = Blattwahl::Liste(Liste->currentIndex());
    return w;
}

// Keeps the address of `einstellungen` for later changes, so the object must live as long as the
// dialog or until another is set.
void TArbeitsblatt::einstellungenSetzen(Einstellungen &einstellungen)
{
    // Disconnects the settings while the widgets are filled, because each change below calls
    // lesersachenMerken. Otherwise setting the face would at once write the size box's old value
    // over the stored size, before that has been read.
    m_einstellungen = nullptr;
    Schrift->setCurrentIndex(gespeicherterEintrag(einstellungen, SchluesselSchrift, Gesichter));
    Schriftgroesse->setCurrentIndex(gespeicherterEintrag(einstellungen, SchluesselGroesse, Groessen));
    MehrAbstand->setChecked(gespeicherterHaken(einstellungen, SchluesselAbstand, false));
    FarbigeListe->setChecked(gespeicherterHaken(einstellungen, SchluesselFarbig, false));
    Klasse->setChecked(gespeicherterHaken(einstellungen, SchluesselKlasse, false));
    AnleitungZeigen->setChecked(gespeicherterHaken(einstellungen, SchluesselAnleitung, false));
    const QString text = einstellungen.wert(SchluesselAnleitungText).toString();
    // A blank stored text stands for "use the proposal". If no puzzle has been set yet the
    // proposal is empty too, and anleitungVorschlagen fills the field later.
    AnleitungText->setText(text.trimmed().isEmpty() ? m_anleitungVorschlag : text);
    AnleitungText->setCursorPosition(0);
    m_einstellungen = &einstellungen;
}

// Writes the whole group on every change, so the stored values always describe one consistent
// state of the widgets. Does nothing until einstellungenSetzen has finished.
void TArbeitsblatt::lesersachenMerken()
{
    if (!m_einstellungen)
        return;
    // Produces exactly the two texts that gespeicherterHaken accepts.
    auto haken = [](const QCheckBox *k) { return k->isChecked() ? QStringLiteral("true") : QStringLiteral("false"); };
    m_einstellungen->setzen(SchluesselSchrift,
                            QLatin1String(Gesichter[std::max(0, Schrift->currentIndex())].schluessel));
    m_einstellungen->setzen(SchluesselGroesse,
                            QLatin1String(Groessen[std::max(0, Schriftgroesse->currentIndex())].schluessel));
    m_einstellungen->setzen(SchluesselAbstand, haken(MehrAbstand));
    m_einstellungen->setzen(SchluesselFarbig, haken(FarbigeListe));
    m_einstellungen->setzen(SchluesselKlasse, haken(Klasse));
    m_einstellungen->setzen(SchluesselAnleitung, haken(AnleitungZeigen));
    // Only a text the teacher wrote is kept; the proposal is made anew.
    m_einstellungen->setzen(SchluesselAnleitungText,
                            AnleitungText->text() == m_anleitungVorschlag ? QString() : AnleitungText->text());
}

// Builds the instruction from the number of hidden words, the directions and the Lösungswort in
// use. The number of leftover cells is passed only when there is such a word, otherwise 0.
void TArbeitsblatt::anleitungVorschlagen()
{
    const Loesungswort wort = loesungswort();
    const QString vorschlag =
        Anleitung(int(m_raetsel.versteckt.size()), m_raetsel.richtungen, wort.laenge(),
                  wort.leer() ? 0 : int(UebrigeZellen(m_raetsel.feld, m_raetsel.versteckt).size()));
    // Decided before m_anleitungVorschlag changes: a field that still holds the old proposal, or
    // only blanks, follows the new one, while the teacher's own wording stays.
    const bool folgt = AnleitungText->text() == m_anleitungVorschlag || AnleitungText->text().trimmed().isEmpty();
    // Has to be set before setText below, whose textChanged signal runs lesersachenMerken. That
    // compares the field with this member and stores an empty text when they are equal.
    m_anleitungVorschlag = vorschlag;
    if (folgt) {
        AnleitungText->setText(vorschlag);
        AnleitungText->setCursorPosition(0);
    }
}

// Works by setting the widgets, so their signals refresh the preview and store the choices as if
// the teacher had made them. The rows are searched by value, which keeps this working when the
// tables are reordered.
void TArbeitsblatt::FoerderungClick()
{
    // The preset is a starting point: each of its choices can be changed
    // again afterwards.
    for (size_t i = 0; i < std::size(Gesichter); ++i)
        if (Gesichter[i].schrift == Malbefehl::Schrift::OpenDyslexic)
            Schrift->setCurrentIndex(int(i));
    for (size_t i = 0; i < std::size(Groessen); ++i)
        if (Groessen[i].groesse == Buchstabengroesse::gross)
            Schriftgroesse->setCurrentIndex(int(i));
    MehrAbstand->setChecked(true);
    FarbigeListe->setChecked(true);
    // The directions belong to the hiding: the puzzle on screen keeps its
    // own, the next one is hidden "leicht".
    if (leichtWaehlen)
        leichtWaehlen();
    // The text depends on the puzzle shown, not on the directions just chosen for the next one.
    // raetselSetzen hides the note again when a puzzle is set.
    FoerderungHinweis->setText(
        m_raetsel.richtungen == Richtungen::leicht
            ? QStringLiteral("Die Wörter stehen schon nur waagerecht und senkrecht („leicht“).")
            : QStringLiteral("Die Richtungen „leicht“ gelten ab dem nächsten „Verstecken“; dieses Rätsel "
                             "bleibt, wie es ist."));
    FoerderungHinweis->setVisible(true);
}

Loesungswort TArbeitsblatt::loesungswort() const
{
    // The puzzle's own word wins over the tick, so the leftover letters matter only for a puzzle
    // without one.
    if (!m_raetsel.loesungswort.leer())
        return m_raetsel.loesungswort;
    return LoesungswortUebrige->isChecked() ? m_uebrige : Loesungswort{};
}

QList<GebautesRaetsel> TArbeitsblatt::satz()
{
    // With "Klassensatz" at 4 three further sheets are needed. If one exists, two more are built;
    // if five exist, the first three are used and the rest are kept, so lowering and raising the
    // number brings the same sheets back.
    const int weitere = Klassensatz->value() - 1;
    const Loesungswort wort = loesungswort();
    // The further sheets are built around the Lösungswort, so a different one, or none, makes
    // those at hand useless and all of them are built again.
    if (wort != m_weitereMit) {
        m_weitere.clear();
        m_weitereMit = wort;
    }
    // Skipped when enough sheets exist, which is the usual case: this method runs on every repaint
    // of the preview, for instance with each letter typed into the heading.
    if (m_weitere.size() < weitere) {
        const Sanduhr sanduhr;
        // Each made as the hide command makes a puzzle answered "Yes to
        // all", from the terms' hidden forms.
        Suchwoerter formen;
        for (const Suchwort &begriff : m_raetsel.versteckt)
            formen.append(Versteckform(begriff));
        while (m_weitere.size() < weitere) {
            // Size, directions, terms and filling come from the puzzle on screen. Each sheet is
            // kept in the member as soon as it is built, so the loop only adds what is still
            // lacking.
            m_weitere.append(KlassensatzBlattBauen(m_raetsel.feld.seite(), m_raetsel.richtungen, formen, m_zufall,
                                                   m_uhr, wort, m_raetsel.fuellung));
            // Each term keeps its line: the sheets list the words as the
            // first one does.
            if (!m_raetsel.zeilen.isEmpty())
                m_weitere.last().zeilen = ZeilenZuordnen(m_weitere.last().versteckt, formen, m_raetsel.zeilen);
            m_weitere.last().kleinbuchstaben = m_raetsel.kleinbuchstaben;
        }
    }
    // The word goes into a copy. Written into m_raetsel, the leftover letters would count as the
    // puzzle's own word, and unticking the box could no longer remove them.
    GebautesRaetsel erstes = m_raetsel;
    erstes.loesungswort = wort;
    QList<GebautesRaetsel> satz{erstes};
    satz += m_weitere.mid(0, weitere);
    const QString zeile = satzZeile(satz, wort);
    // A note on the sheets wraps within the column of the choices.
    SatzStufe->setWordWrap(zeile.contains(QLatin1Char('\n')));
    SatzStufe->setText(zeile);
    return satz;
}

QString TArbeitsblatt::satzZeile(const QList<GebautesRaetsel> &satz, const Loesungswort &wort) const
{
    // arg replaces both places marked %1 with the same number, so a side of 12 gives "12 × 12".
    QString zeile = QStringLiteral("Weitere Blätter: %1 × %1, %2")
                        .arg(m_raetsel.feld.seite())
                        .arg(QLatin1String(richtungsName(m_raetsel.richtungen)));
    // Notes about single sheets make sense only with a Lösungswort and at least two sheets.
    if (wort.leer() || satz.size() < 2)
        return zeile;
    // The sheets by number, as "Nr. k" heads them, that do not come out
    // exactly, and of those the ones without room for the Lösungswort at all.
    QList<int> ungenau;
    // A sheet without the word goes only into this list, so no sheet is named in both notes. If
    // sheet 2 is inexact and sheet 3 has no word, the lists are {2} and {3}.
    QList<int> ohne;
    for (qsizetype i = 0; i < satz.size(); ++i) {
        if (satz[i].loesungswort.leer())
            ohne.append(int(i + 1));
        else if (!LoesungswortGenau(satz[i]))
            ungenau.append(int(i + 1));
    }
    // Turns {2} into "Blatt 2" and {2, 3, 5} into "den Blättern 2, 3 und 5". takeLast needs at
    // least one entry, which is why both callers check for an empty list first.
    const auto blaetter = [](const QList<int> &nummern) {
        QStringList namen;
        for (const int n : nummern)
            namen.append(QString::number(n));
        const QString letzte = namen.takeLast();
        return (nummern.size() == 1 ? QStringLiteral("Blatt ") : QStringLiteral("den Blättern "))
            + (namen.isEmpty() ? letzte : namen.join(QStringLiteral(", ")) + QStringLiteral(" und ") + letzte);
    };
    // The line break that starts a note is also what satz() looks for when it decides whether the
    // label should wrap.
    if (!ungenau.isEmpty())
        zeile += QStringLiteral("\nDas Lösungswort geht auf %1 nicht genau auf; dort steht es in den ersten übrigen "
                                "Buchstaben.")
                     .arg(blaetter(ungenau));
    if (!ohne.isEmpty())
        zeile += QStringLiteral("\nAuf %1 hat das Lösungswort keinen Platz.").arg(blaetter(ohne));
    return zeile;
}

// Uses m_raetsel directly, so a class set still gives one picture, that of the puzzle on screen.
Blattbild TArbeitsblatt::bild() const
{
    return GitterBild(m_raetsel, wahl());
}

// Draws on the printer the preview passes in and takes the page format from it. Calling satz()
// here means that raising "Klassensatz" builds the new sheets during this repaint and also
// refreshes the line below the box.
void TArbeitsblatt::VorschauMalen(QPrinter *drucker)
{
    befehl(this, m_dialoge, [&] { SeitenMalen(*drucker, KlassensatzSeiten(satz(), wahl(), blattFormat(*drucker))); });
}

void TArbeitsblatt::DruckenClick()
{
    if (!m_dialoge.drucken(this, m_drucker))
        return;
    // satz() returns the sheets it has kept, so what is printed is the same set of puzzles the
    // preview showed, not a newly drawn one.
    ArbeitsblattDrucken(m_drucker, satz(), wahl());
    // The paper may have changed in the print dialog.
    Vorschau->updatePreview();
}

void TArbeitsblatt::PdfClick()
{
    // The settings object is shared with the main window, so filter and ending are set again for
    // every save instead of once.
    m_pdfWahl.filter = QStringLiteral("PDF-Dateien (*.pdf)|*.pdf");
    m_pdfWahl.standardEndung = QStringLiteral("pdf");
    if (!m_dialoge.speichern(this, m_pdfWahl))
        return;
    const Sanduhr sanduhr;
    // Gets the same kept sheets as the preview and the printer.
    ArbeitsblattAlsPdf(m_pdfWahl.dateiName, satz(), wahl());
}

void TArbeitsblatt::BildClick()
{
    // Proposed from the PDF's name, whenever that has changed since.
    if (m_pdfWahl.dateiName != m_bildVorlage) {
        // Remembered so that the proposal is made once per PDF name: a picture name the teacher
        // picks afterwards survives until the PDF's name changes again.
        m_bildVorlage = m_pdfWahl.dateiName;
        if (!m_bildVorlage.isEmpty()) {
            const QFileInfo pdf(m_bildVorlage);
            // "Tiere.pdf" proposes "Tiere.png" in the same folder, or "Tiere.svg" when that type
            // was chosen last. completeBaseName removes only the last ending, so "Tiere.neu.pdf"
            // keeps its "Tiere.neu".
            m_bildWahl.dateiName =
                pdf.dir().filePath(pdf.completeBaseName() + QLatin1Char('.') + typEndung(m_bildWahl));
        }
    }
    if (!m_dialoge.speichern(this, m_bildWahl))
        return;
    const Sanduhr sanduhr;
    // The format follows the type selected in the dialog, not the ending of the file name.
    GitterBildSpeichern(m_bildWahl.dateiName, bild(), m_bildWahl.typ == Svg, wahl().ueberschrift);
}

// Copies the same picture that BildClick saves, with the heading passed along in the same way.
void TArbeitsblatt::KopierenClick()
{
    const Sanduhr sanduhr;
    GitterBildKopieren(bild(), wahl().ueberschrift);
}
