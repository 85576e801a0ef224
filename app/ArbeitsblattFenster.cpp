#include "ArbeitsblattFenster.h"

#include "Befehl.h"
#include "Begriffsliste.h"
#include "Drucken.h"
#include "Oberflaeche.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

#include <iterator>

namespace {
// The dialog opens no larger than this share of the screen's free area.
constexpr double HoechstensVomBildschirm = 0.9;
// The picture's file types, as their filter lists them.
enum Bildtyp { Png, Svg };
}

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
    LoesungswortUebrige = new QCheckBox(QStringLiteral("&Lösungswort aus den übrigen Buchstaben"), this);
    LoesungswortUebrige->setVisible(false);
    auto *satzBeschriftung = new QLabel(QStringLiteral("&Klassensatz:"), this);
    Klassensatz = new QSpinBox(this);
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

    auto *satzZeile = new QHBoxLayout;
    satzZeile->addWidget(satzBeschriftung);
    satzZeile->addWidget(Klassensatz);
    satzZeile->addStretch();
    auto *seite = new QVBoxLayout;
    seite->addWidget(beschriftung);
    seite->addWidget(Ueberschrift);
    seite->addSpacing(8);
    seite->addWidget(NameUndDatum);
    seite->addWidget(LoesungAnhaengen);
    seite->addWidget(Kleinbuchstaben);
    seite->addWidget(LoesungswortUebrige);
    seite->addLayout(satzZeile);
    seite->addWidget(SatzStufe);
    seite->addStretch();
    seite->addWidget(DruckenKnopf);
    seite->addWidget(PdfKnopf);
    seite->addWidget(BildKnopf);
    seite->addWidget(KopierenKnopf);
    seite->addSpacing(8);
    seite->addWidget(Schliessen);
    auto *ganz = new QHBoxLayout(this);
    ganz->addWidget(Vorschau, 1);
    ganz->addLayout(seite);
    QWidget *reihenfolge[] = {Ueberschrift,  NameUndDatum, LoesungAnhaengen, Kleinbuchstaben,
                              LoesungswortUebrige, Klassensatz, DruckenKnopf, PdfKnopf,
                              BildKnopf,     KopierenKnopf, Schliessen,       Vorschau};
    for (size_t i = 1; i < std::size(reihenfolge); ++i)
        setTabOrder(reihenfolge[i - 1], reihenfolge[i]);
    // The dialog opens with the heading ready to be typed over.
    Ueberschrift->setFocus();

    // A preview of 760 × 600 beside the choices, as far as the screen has
    // room for it.
    const QSize gewuenscht = sizeHint().expandedTo(QSize(760 + seite->sizeHint().width(), 620));
    const QScreen *bildschirm = eltern ? eltern->screen() : QGuiApplication::primaryScreen();
    const QSize frei = bildschirm ? bildschirm->availableGeometry().size() * HoechstensVomBildschirm : gewuenscht;
    resize(gewuenscht.boundedTo(frei));
    beimErstenZeigenZentrieren(this);

    connect(Vorschau, &QPrintPreviewWidget::paintRequested, this, &TArbeitsblatt::VorschauMalen);
    connect(Ueberschrift, &QLineEdit::textChanged, Vorschau, &QPrintPreviewWidget::updatePreview);
    for (QCheckBox *wahl : {NameUndDatum, LoesungAnhaengen, Kleinbuchstaben, LoesungswortUebrige})
        connect(wahl, &QCheckBox::toggled, Vorschau, &QPrintPreviewWidget::updatePreview);
    connect(Klassensatz, &QSpinBox::valueChanged, Vorschau, &QPrintPreviewWidget::updatePreview);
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

void TArbeitsblatt::raetselSetzen(const GebautesRaetsel &raetsel, bool geladen)
{
    if (raetsel.feld != m_raetsel.feld || raetsel.versteckt != m_raetsel.versteckt
        || raetsel.richtungen != m_raetsel.richtungen || raetsel.loesungswort != m_raetsel.loesungswort) {
        m_weitere.clear();
        LoesungswortUebrige->setChecked(false);
        // A class set is asked for anew for every puzzle.
        Klassensatz->setValue(1);
    }
    m_raetsel = raetsel;
    // The leftover letters of a puzzle just made are random filler.
    m_uebrige = raetsel.loesungswort.leer() && geladen ? LoesungswortDerUebrigen(raetsel.feld, raetsel.versteckt)
                                                       : Loesungswort{};
    LoesungswortUebrige->setVisible(!m_uebrige.leer());
    SatzStufe->setWordWrap(false);
    SatzStufe->setText(satzZeile({m_raetsel}, Loesungswort{}));
    // The worksheet is always upright.
    m_drucker.setPageOrientation(QPageLayout::Portrait);
    Vorschau->updatePreview();
}

void TArbeitsblatt::ueberschriftVorschlagen(const QString &vorschlag, bool neuesRaetsel)
{
    if (neuesRaetsel || Ueberschrift->text() == m_vorschlag)
        Ueberschrift->setText(vorschlag);
    m_vorschlag = vorschlag;
}

Blattwahl TArbeitsblatt::wahl() const
{
    return {Ueberschrift->text(), NameUndDatum->isChecked(), LoesungAnhaengen->isChecked(),
            Kleinbuchstaben->isChecked()};
}

Loesungswort TArbeitsblatt::loesungswort() const
{
    if (!m_raetsel.loesungswort.leer())
        return m_raetsel.loesungswort;
    return LoesungswortUebrige->isChecked() ? m_uebrige : Loesungswort{};
}

QList<GebautesRaetsel> TArbeitsblatt::satz()
{
    const int weitere = Klassensatz->value() - 1;
    const Loesungswort wort = loesungswort();
    if (wort != m_weitereMit) {
        m_weitere.clear();
        m_weitereMit = wort;
    }
    if (m_weitere.size() < weitere) {
        const Sanduhr sanduhr;
        // Each made as the hide command makes a puzzle answered "Yes to
        // all", from the terms' hidden forms.
        Suchwoerter formen;
        for (const Suchwort &begriff : m_raetsel.versteckt)
            formen.append(Versteckform(begriff));
        while (m_weitere.size() < weitere)
            m_weitere.append(KlassensatzBlattBauen(m_raetsel.feld.seite(), m_raetsel.richtungen, formen, m_zufall,
                                                   m_uhr, wort, m_raetsel.fuellung));
    }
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
    QString zeile = QStringLiteral("Weitere Blätter: %1 × %1, %2")
                        .arg(m_raetsel.feld.seite())
                        .arg(QLatin1String(richtungsName(m_raetsel.richtungen)));
    if (wort.leer() || satz.size() < 2)
        return zeile;
    // The sheets by number, as "Nr. k" heads them, that do not come out
    // exactly, and of those the ones without room for the Lösungswort at all.
    QList<int> ungenau;
    QList<int> ohne;
    for (qsizetype i = 0; i < satz.size(); ++i) {
        if (satz[i].loesungswort.leer())
            ohne.append(int(i + 1));
        else if (!LoesungswortGenau(satz[i]))
            ungenau.append(int(i + 1));
    }
    const auto blaetter = [](const QList<int> &nummern) {
        QStringList namen;
        for (const int n : nummern)
            namen.append(QString::number(n));
        const QString letzte = namen.takeLast();
        return (nummern.size() == 1 ? QStringLiteral("Blatt ") : QStringLiteral("den Blättern "))
            + (namen.isEmpty() ? letzte : namen.join(QStringLiteral(", ")) + QStringLiteral(" und ") + letzte);
    };
    if (!ungenau.isEmpty())
        zeile += QStringLiteral("\nDas Lösungswort geht auf %1 nicht genau auf; dort steht es in den ersten übrigen "
                                "Buchstaben.")
                     .arg(blaetter(ungenau));
    if (!ohne.isEmpty())
        zeile += QStringLiteral("\nAuf %1 hat das Lösungswort keinen Platz.").arg(blaetter(ohne));
    return zeile;
}

Blattbild TArbeitsblatt::bild() const
{
    return GitterBild(m_raetsel.feld, m_raetsel.versteckt, Kleinbuchstaben->isChecked());
}

void TArbeitsblatt::VorschauMalen(QPrinter *drucker)
{
    befehl(this, m_dialoge, [&] { SeitenMalen(*drucker, KlassensatzSeiten(satz(), wahl(), blattFormat(*drucker))); });
}

void TArbeitsblatt::DruckenClick()
{
    if (!m_dialoge.drucken(this, m_drucker))
        return;
    ArbeitsblattDrucken(m_drucker, satz(), wahl());
    // The paper may have changed in the print dialog.
    Vorschau->updatePreview();
}

void TArbeitsblatt::PdfClick()
{
    m_pdfWahl.filter = QStringLiteral("PDF-Dateien (*.pdf)|*.pdf");
    m_pdfWahl.standardEndung = QStringLiteral("pdf");
    if (!m_dialoge.speichern(this, m_pdfWahl))
        return;
    const Sanduhr sanduhr;
    ArbeitsblattAlsPdf(m_pdfWahl.dateiName, satz(), wahl());
}

void TArbeitsblatt::BildClick()
{
    // Proposed from the PDF's name, whenever that has changed since.
    if (m_pdfWahl.dateiName != m_bildVorlage) {
        m_bildVorlage = m_pdfWahl.dateiName;
        if (!m_bildVorlage.isEmpty()) {
            const QFileInfo pdf(m_bildVorlage);
            m_bildWahl.dateiName =
                pdf.dir().filePath(pdf.completeBaseName() + QLatin1Char('.') + typEndung(m_bildWahl));
        }
    }
    if (!m_dialoge.speichern(this, m_bildWahl))
        return;
    const Sanduhr sanduhr;
    GitterBildSpeichern(m_bildWahl.dateiName, bild(), m_bildWahl.typ == Svg, wahl().ueberschrift);
}

void TArbeitsblatt::KopierenClick()
{
    const Sanduhr sanduhr;
    GitterBildKopieren(bild(), wahl().ueberschrift);
}
