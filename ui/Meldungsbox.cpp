#include "Meldungsbox.h"

#include "Befehl.h"
#include "Oberflaeche.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
struct Knopfart
{
    Knopf knopf;
    const char *beschriftung;
    int code;
};
// Left to right, as far as present.
constexpr Knopfart Knopfreihe[Knopfarten] = {
    {Knopf::Ja, "&Ja", DialogJa},
    {Knopf::Nein, "&Nein", DialogNein},
    {Knopf::Ok, "OK", DialogOk},
    {Knopf::Abbrechen, "Abbrechen", DialogAbbruch},
    {Knopf::AlleJa, "A&lle Ja", DialogAlleJa},
};

QStyle::StandardPixmap symbol(Meldungstyp typ)
{
    switch (typ) {
    case Meldungstyp::Fehler:
        return QStyle::SP_MessageBoxCritical;
    case Meldungstyp::Information:
        return QStyle::SP_MessageBoxInformation;
    case Meldungstyp::Warnung:
        return QStyle::SP_MessageBoxWarning;
    case Meldungstyp::Bestaetigung:
        break;
    }
    return QStyle::SP_MessageBoxQuestion;
}
} // namespace

QString meldungsTitel(Meldungstyp typ)
{
    switch (typ) {
    case Meldungstyp::Fehler:
        return QStringLiteral("Fehler");
    case Meldungstyp::Information:
        return QStringLiteral("Informationen");
    case Meldungstyp::Warnung:
        return anwendungsTitel();
    case Meldungstyp::Bestaetigung:
        break;
    }
    return QStringLiteral("Bestätigen");
}

Meldungsbox::Meldungsbox(QWidget *eltern, const QString &titel, Meldungstyp typ, const QString &text,
                         Knoepfe knoepfe)
    : QDialog(eltern, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(titel);
    setModal(true);

    auto *bild = new QLabel;
    const int groesse = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    bild->setPixmap(style()->standardIcon(symbol(typ), nullptr, this).pixmap(groesse, groesse));
    bild->setAlignment(Qt::AlignTop);
    auto *meldung = new QLabel(text);
    meldung->setTextFormat(Qt::PlainText);
    meldung->setWordWrap(text.size() > 60);
    meldung->setObjectName(QStringLiteral("meldungstext"));

    auto *oben = new QHBoxLayout;
    oben->addWidget(bild);
    oben->addSpacing(12);
    oben->addWidget(meldung, 1);

    auto *unten = new QHBoxLayout;
    unten->addStretch();
    QPushButton *standard = nullptr;
    for (int i = 0; i < Knopfarten; ++i) {
        const Knopfart &art = Knopfreihe[i];
        if (!knoepfe.testFlag(art.knopf))
            continue;
        auto *k = new QPushButton(QString::fromUtf8(art.beschriftung));
        k->setAutoDefault(false);
        const int code = art.code;
        connect(k, &QPushButton::clicked, this, [this, code] { done(code); });
        unten->addWidget(k);
        m_knoepfe[i] = k;
    }
    unten->addStretch();

    // Enter chooses OK where present, else Yes; Escape chooses Cancel where
    // present, else No, else OK.
    standard = m_knoepfe[2] ? m_knoepfe[2] : m_knoepfe[0];
    if (standard) {
        standard->setDefault(true);
        standard->setFocus();
    }
    m_escapeCode = m_knoepfe[3]   ? DialogAbbruch
                   : m_knoepfe[1] ? DialogNein
                   : m_knoepfe[2] ? DialogOk
                                  : DialogAbbruch;

    auto *spalte = new QVBoxLayout(this);
    spalte->addLayout(oben);
    spalte->addSpacing(8);
    spalte->addLayout(unten);
    spalte->setSizeConstraint(QLayout::SetFixedSize);

    adjustSize();
    beimErstenZeigenZentrieren(this);
}

QPushButton *Meldungsbox::knopf(Knopf k) const
{
    for (int i = 0; i < Knopfarten; ++i)
        if (Knopfreihe[i].knopf == k)
            return m_knoepfe[i];
    return nullptr;
}

void Meldungsbox::keyPressEvent(QKeyEvent *ereignis)
{
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier) {
        done(m_escapeCode);
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

void Meldungsbox::reject() { done(DialogAbbruch); }
