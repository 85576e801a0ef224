#include "ArbeitsblattFenster.h"

#include "Befehl.h"
#include "Drucken.h"
#include "Oberflaeche.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

TArbeitsblatt::TArbeitsblatt(Dialoge &dialoge, QPrinter &drucker, Dateiwahl &pdfWahl, QWidget *eltern)
    : QDialog(eltern, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint),
      m_dialoge(dialoge),
      m_drucker(drucker),
      m_pdfWahl(pdfWahl)
{
    setWindowTitle(QStringLiteral("Arbeitsblatt"));
    m_feld.leeren();

    Vorschau = new QPrintPreviewWidget(&m_drucker, this);
    Vorschau->setViewMode(QPrintPreviewWidget::AllPagesView);
    Vorschau->setZoomMode(QPrintPreviewWidget::FitInView);
    Vorschau->setFixedSize(760, 600);

    auto *beschriftung = new QLabel(QStringLiteral("Über&schrift"), this);
    Ueberschrift = new QLineEdit(this);
    beschriftung->setBuddy(Ueberschrift);
    NameUndDatum = new QCheckBox(QStringLiteral("&Name und Datum"), this);
    NameUndDatum->setChecked(true);
    LoesungAnhaengen = new QCheckBox(QStringLiteral("&Lösung anhängen"), this);
    LoesungAnhaengen->setChecked(true);
    DruckenKnopf = new QPushButton(QStringLiteral("&Drucken …"), this);
    PdfKnopf = new QPushButton(QStringLiteral("Als &PDF speichern …"), this);
    Schliessen = new QPushButton(QStringLiteral("S&chließen"), this);
    // Enter in the heading must not print or close the dialog.
    for (QPushButton *knopf : {DruckenKnopf, PdfKnopf, Schliessen})
        knopf->setAutoDefault(false);

    auto *seite = new QVBoxLayout;
    seite->addWidget(beschriftung);
    seite->addWidget(Ueberschrift);
    seite->addSpacing(8);
    seite->addWidget(NameUndDatum);
    seite->addWidget(LoesungAnhaengen);
    seite->addStretch();
    seite->addWidget(DruckenKnopf);
    seite->addWidget(PdfKnopf);
    seite->addSpacing(8);
    seite->addWidget(Schliessen);
    auto *ganz = new QHBoxLayout(this);
    ganz->addWidget(Vorschau);
    ganz->addLayout(seite);
    ganz->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(Ueberschrift, NameUndDatum);
    setTabOrder(NameUndDatum, LoesungAnhaengen);
    setTabOrder(LoesungAnhaengen, DruckenKnopf);
    setTabOrder(DruckenKnopf, PdfKnopf);
    setTabOrder(PdfKnopf, Schliessen);
    setTabOrder(Schliessen, Vorschau);
    // The dialog opens with the heading ready to be typed over.
    Ueberschrift->setFocus();
    beimErstenZeigenZentrieren(this);

    connect(Vorschau, &QPrintPreviewWidget::paintRequested, this, &TArbeitsblatt::VorschauMalen);
    connect(Ueberschrift, &QLineEdit::textChanged, Vorschau, &QPrintPreviewWidget::updatePreview);
    connect(NameUndDatum, &QCheckBox::toggled, Vorschau, &QPrintPreviewWidget::updatePreview);
    connect(LoesungAnhaengen, &QCheckBox::toggled, Vorschau, &QPrintPreviewWidget::updatePreview);
    connect(DruckenKnopf, &QPushButton::clicked, this,
            [this] { befehl(this, m_dialoge, [this] { DruckenClick(); }); });
    connect(PdfKnopf, &QPushButton::clicked, this,
            [this] { befehl(this, m_dialoge, [this] { PdfClick(); }); });
    connect(Schliessen, &QPushButton::clicked, this, &QDialog::reject);
}

void TArbeitsblatt::raetselSetzen(const Gitter &feld, const QList<QByteArray> &suchbegriffe)
{
    m_feld = feld;
    m_suchbegriffe = suchbegriffe;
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
    return {Ueberschrift->text(), NameUndDatum->isChecked(), LoesungAnhaengen->isChecked()};
}

void TArbeitsblatt::VorschauMalen(QPrinter *drucker)
{
    befehl(this, m_dialoge, [&] {
        BlattMalen(*drucker, ArbeitsblattSeiten(m_feld, m_suchbegriffe, wahl(), blattFormat(*drucker)));
    });
}

void TArbeitsblatt::DruckenClick()
{
    if (!m_dialoge.drucken(this, m_drucker))
        return;
    ArbeitsblattDrucken(m_drucker, m_feld, m_suchbegriffe, wahl());
    // The paper may have changed in the print dialog.
    Vorschau->updatePreview();
}

void TArbeitsblatt::PdfClick()
{
    m_pdfWahl.filter = QStringLiteral("PDF-Dateien (*.pdf)|*.pdf");
    m_pdfWahl.standardEndung = QStringLiteral("pdf");
    if (!m_dialoge.speichern(this, m_pdfWahl))
        return;
    ArbeitsblattAlsPdf(m_pdfWahl.dateiName, m_feld, m_suchbegriffe, wahl());
}
