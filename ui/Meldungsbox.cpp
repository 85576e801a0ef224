/*
 * Builds a modal message box whose answer is the dialog's result code. The constructor does most
 * of the work: it breaks overlong words to the width left beside the icon, creates the requested
 * buttons from one table, and derives from those present what Enter and Escape choose. A button,
 * Escape and the close box each end in done(), but with codes from different places: the table,
 * m_escapeCode and reject(). The table and m_knoepfe share their index.
 */
#include "Meldungsbox.h"

#include "Befehl.h"
#include "Oberflaeche.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// The constructor picks the Enter and Escape buttons by fixed positions (0 Yes, 1 No, 2 OK, 3
// Cancel), so reordering the rows means changing those indexes too.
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

// Breaks every piece of a line without blanks that is wider than `breite`
// (a long file name) into lines that fit, after a "/" where one fits, so
// the box never grows wider than the screen. Blanks are left to the label's
// own word wrap.
QString langeWorteUmbrechen(const QString &text, const QFontMetrics &metrik, int breite)
{
    QStringList zeilen;
    for (const QString &zeile : text.split(QLatin1Char('\n'))) {
        QStringList worte;
        // Runs of blanks give empty words here, and the join puts the same number of blanks back.
        for (QString wort : zeile.split(QLatin1Char(' '))) {
            QString umbrochen;
            while (metrik.horizontalAdvance(wort) > breite) {
                // At least one character goes into each piece, so the loop ends even when a single
                // character is wider than the limit.
                qsizetype passt = 1;
                while (passt < wort.size() && metrik.horizontalAdvance(wort.left(passt + 1)) <= breite)
                    ++passt;
                // A "/" counts only past the middle of the piece, which avoids very short lines.
                // With 20 characters fitting, one at index 15 cuts after 16 characters; one at
                // index 8 is ignored and the cut stays at 20.
                const qsizetype schraeg = wort.lastIndexOf(QLatin1Char('/'), passt - 1);
                if (schraeg > passt / 2)
                    passt = schraeg + 1;
                umbrochen += wort.left(passt) + QLatin1Char('\n');
                wort.remove(0, passt);
            }
            worte << umbrochen + wort;
        }
        zeilen << worte.join(QLatin1Char(' '));
    }
    return zeilen.join(QLatin1Char('\n'));
}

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
                         Knoepfe knoepfe, const QRect &frei)
    : QDialog(eltern, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(titel);
    setModal(true);

    auto *bild = new QLabel;
    const int groesse = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    bild->setPixmap(style()->standardIcon(symbol(typ), nullptr, this).pixmap(groesse, groesse));
    bild->setAlignment(Qt::AlignTop);
    auto *meldung = new QLabel;
    meldung->setTextFormat(Qt::PlainText);
    meldung->setWordWrap(text.size() > 60);
    // The text keeps clear of the screen's edges, beside the icon.
    const QScreen *bildschirm = eltern ? eltern->screen() : QGuiApplication::primaryScreen();
    // With 1920 pixels available and a 32-pixel icon this gives 1728 - 32 - 60 = 1636; a narrow
    // screen still gets 200.
    const int textBreite =
        std::max(200, (bildschirm ? bildschirm->availableGeometry().width() : 800) * 9 / 10 - groesse - 60);
    meldung->setMaximumWidth(textBreite);
    meldung->setText(langeWorteUmbrechen(text, meldung->fontMetrics(), textBreite));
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
        // A button not asked for leaves its slot null, which the choices below and knopf() rely
        // on.
        if (!knoepfe.testFlag(art.knopf))
            continue;
        auto *k = new QPushButton(QString::fromUtf8(art.beschriftung));
        // Otherwise a button that gets the focus would take over the default role.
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
    // With only Yes and No, Escape gives DialogNein while the close box still gives DialogAbbruch.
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
    // This only prepares the placing, which happens at the first show.
    beimErstenZeigenZentrieren(this, frei);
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
    // Caught before QDialog sees it, since its own handling would call reject() and lose
    // m_escapeCode.
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier) {
        done(m_escapeCode);
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

void Meldungsbox::reject() { done(DialogAbbruch); }
