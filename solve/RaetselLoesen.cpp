#include "RaetselLoesen.h"
#include "Arbeitsblatt.h"

#include "Begriffstafel.h"
#include "Dialoge.h"
#include "Loesefeld.h"
#include "Oberflaeche.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
const QColor Rot(255, 0, 0);
const QColor Gelb(255, 255, 0);
constexpr int Rand = 8;
// The terms that cannot be found are named up to this many; the rest are
// counted.
constexpr int GenannteFehlende = 10;
// The cells of the Lösungswort light up this far apart.
constexpr int LeuchtAbstandMs = 120;

// A colour of its own for every find: the hue turns by the golden angle, so
// neighbouring finds never look alike.
QColor ringfarbe(int fund) { return QColor::fromHsv(int(std::fmod(20 + fund * 137.508, 360.0)), 220, 225); }
} // namespace

TRaetselLoesen::TRaetselLoesen(Dialoge &dialoge, Uhr &uhr, QWidget *eltern)
    : QWidget(eltern, Qt::Window), m_dialoge(dialoge), m_uhr(uhr)
{
    setWindowTitle(QStringLiteral("Rätsel lösen"));
    setAutoFillBackground(true);
    faerben(this, QPalette::Window, Rot);
    setMinimumSize(480, 360);
    resize(1024, 700);
    beimErstenZeigenZentrieren(this);

    Gitterfeld = new Loesefeld(this);
    m_leiste = new QWidget(this);
    auto beschriftung = [this] {
        auto *label = new QLabel(m_leiste);
        faerben(label, QPalette::WindowText, Gelb);
        return label;
    };
    LabelGefunden = beschriftung();
    LabelZeit = beschriftung();
    LabelTipps = beschriftung();
    LabelTipps->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Begriffe = new Begriffstafel(m_leiste);
    TippKnopf = new QPushButton(QStringLiteral("&Tipp"), m_leiste);
    VollbildKnopf = new QPushButton(QStringLiteral("&Vollbild"), m_leiste);
    VollbildKnopf->setCheckable(true);
    // The keys belong to the grid: Space and Enter select there, and the
    // buttons are reached by their access keys.
    for (QPushButton *k : {TippKnopf, VollbildKnopf})
        k->setFocusPolicy(Qt::NoFocus);

    auto *zeile = new QHBoxLayout;
    zeile->addWidget(LabelZeit);
    zeile->addWidget(LabelTipps, 1);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(TippKnopf);
    knoepfe->addWidget(VollbildKnopf);
    auto *spalte = new QVBoxLayout(m_leiste);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(LabelGefunden);
    spalte->addLayout(zeile);
    spalte->addWidget(Begriffe, 1);
    spalte->addLayout(knoepfe);

    VollbildTaste = new QAction(this);
    VollbildTaste->setShortcut(Qt::Key_F11);
    addAction(VollbildTaste);

    connect(Gitterfeld, &Loesefeld::auswahlBegonnen, this, &TRaetselLoesen::GitterfeldAuswahlBegonnen);
    connect(Gitterfeld, &Loesefeld::ausgewaehlt, this, &TRaetselLoesen::GitterfeldAusgewaehlt);
    connect(TippKnopf, &QPushButton::clicked, this, &TRaetselLoesen::TippClick);
    connect(VollbildKnopf, &QPushButton::clicked, this, &TRaetselLoesen::VollbildClick);
    connect(VollbildTaste, &QAction::triggered, this, &TRaetselLoesen::VollbildClick);
    m_takt.setInterval(250);
    connect(&m_takt, &QTimer::timeout, this, &TRaetselLoesen::zeitZeigen);

    Gitterfeld->setFocus();
    anordnen();
}

void TRaetselLoesen::raetselSetzen(const GebautesRaetsel &raetsel)
{
    m_feld = raetsel.feld;
    m_begriffe = raetsel.versteckt;
    m_texte.clear();
    for (qsizetype i = 0; i < m_begriffe.size(); ++i)
        m_texte.append(Listentext(m_begriffe.at(i), raetsel.zeilen.value(i), Blattwahl{}, false));
    m_loesungswort = raetsel.loesungswort;
    m_findbar = findbareBegriffe(m_feld, m_begriffe);
    m_zuFinden = int(std::count(m_findbar.begin(), m_findbar.end(), true));
    Nochmal();
    // Named once, over the window: when it shows, or now if it stands open.
    m_fehlendeNennen = m_zuFinden < m_begriffe.size();
    if (isVisible())
        QTimer::singleShot(0, this, &TRaetselLoesen::fehlendeNennen);
}

void TRaetselLoesen::showEvent(QShowEvent *ereignis)
{
    QWidget::showEvent(ereignis);
    if (m_fehlendeNennen)
        QTimer::singleShot(0, this, &TRaetselLoesen::fehlendeNennen);
}

void TRaetselLoesen::fehlendeNennen()
{
    if (!m_fehlendeNennen || !isVisible())
        return;
    m_fehlendeNennen = false;
    QStringList namen;
    for (qsizetype i = 0; i < m_begriffe.size() && namen.size() < GenannteFehlende; ++i)
        if (!m_findbar[i])
            namen << QStringLiteral("„%1“").arg(m_texte[i]);
    const qsizetype fehlend = m_begriffe.size() - m_zuFinden;
    QString text;
    if (fehlend == 1) {
        text = QStringLiteral("Der Begriff %1 steht nicht im Gitter. Er zählt nicht mit.").arg(namen.value(0));
    } else {
        text = QStringLiteral("%1 Begriffe stehen nicht im Gitter und zählen nicht mit: %2")
                   .arg(fehlend)
                   .arg(namen.join(QStringLiteral(", ")));
        if (fehlend > namen.size())
            text += QStringLiteral(" \u2026 und %1 weitere").arg(fehlend - namen.size());
        text += QLatin1Char('.');
    }
    m_dialoge.meldung(this, Meldungstyp::Information, text, Knopf::Ok);
}

void TRaetselLoesen::Nochmal()
{
    m_funde = QList<std::optional<Strecke>>(m_begriffe.size());
    m_gefunden = 0;
    m_start.reset();
    m_dauer.reset();
    m_takt.stop();
    m_tipps = 0;
    m_naechsterTipp = 0;
    Gitterfeld->setFeld(m_feld);
    Begriffe->setBegriffe(m_texte, m_findbar);
    zaehlerZeigen();
    zeitZeigen();
}

void TRaetselLoesen::zaehlerZeigen()
{
    LabelGefunden->setText(QStringLiteral("%1 von %2 gefunden").arg(m_gefunden).arg(m_zuFinden));
    LabelTipps->setText(QStringLiteral("Tipps: %1").arg(m_tipps));
}

void TRaetselLoesen::zeitZeigen()
{
    const double sekunden = m_dauer ? *m_dauer : m_start ? sekundenSeit(*m_start, m_uhr.SekundenJetzt()) : 0;
    LabelZeit->setText(zeitText(sekunden));
}

void TRaetselLoesen::GitterfeldAuswahlBegonnen()
{
    if (m_start || m_dauer)
        return;
    m_start = m_uhr.SekundenJetzt();
    m_takt.start();
    zeitZeigen();
}

void TRaetselLoesen::GitterfeldAusgewaehlt(const Strecke &auswahl)
{
    const int begriff = gefundenerBegriff(m_feld, auswahl, m_begriffe, m_funde);
    if (begriff < 0)
        return;
    m_funde[begriff] = auswahl;
    const QColor farbe = ringfarbe(m_gefunden++);
    Gitterfeld->ringHinzufuegen(auswahl, farbe);
    Begriffe->setGefunden(begriff, farbe);
    zaehlerZeigen();
    // Every place of a term counts once, so the finds never outnumber the
    // terms that can be found.
    if (m_gefunden >= m_zuFinden)
        Geschafft();
}

void TRaetselLoesen::Geschafft()
{
    m_dauer = m_start ? sekundenSeit(*m_start, m_uhr.SekundenJetzt()) : 0;
    m_takt.stop();
    zeitZeigen();
    // The last ring stands on the screen before the box covers the window.
    repaint();
    const int anzahl = m_zuFinden;
    const QString zeit = zeitText(*m_dauer);
    QString text = anzahl == 1 ? QStringLiteral("Den einen Begriff gefunden! Zeit: %1").arg(zeit)
                               : QStringLiteral("Alle %1 Begriffe gefunden! Zeit: %2").arg(anzahl).arg(zeit);
    // The letters left over spell the Lösungswort: their cells light up in
    // reading order while the box stands.
    if (!m_loesungswort.leer()) {
        text += QStringLiteral("\n\nLösungswort: ") + m_loesungswort.text();
        Gitterfeld->leuchten(UebrigeZellen(m_feld, m_begriffe).mid(0, m_loesungswort.laenge()), LeuchtAbstandMs);
    }
    // The box keeps clear of the grid, whose rings and lit cells stay in view.
    const int letzte = m_feld.seite() - 1;
    const QRect zellen = Gitterfeld->zellRechteck(Zelle{0, 0}).united(Gitterfeld->zellRechteck(Zelle{letzte, letzte}));
    const QRect frei(Gitterfeld->mapToGlobal(zellen.topLeft()), zellen.size());
    const int antwort = m_dialoge.auswahlNeben(this, frei, QStringLiteral("Geschafft!"), text,
                                               {QStringLiteral("&Nochmal"), QStringLiteral("S&chließen")});
    if (antwort == 0)
        Nochmal();
    else if (antwort == 1)
        close();
}

void TRaetselLoesen::TippClick()
{
    const std::optional<::Tipp> tipp = tippFinden(m_feld, m_begriffe, m_funde, m_naechsterTipp, m_findbar);
    if (!tipp) {
        m_dialoge.meldung(this, Meldungstyp::Information, QStringLiteral("Kein Tipp mehr."), Knopf::Ok);
        return;
    }
    ++m_tipps;
    m_naechsterTipp = tipp->begriff + 1;
    Gitterfeld->blinken(tipp->zelle);
    zaehlerZeigen();
}

void TRaetselLoesen::VollbildClick()
{
    if (isFullScreen()) {
        setWindowState(m_vorVollbild);
    } else {
        m_vorVollbild = windowState() & ~Qt::WindowFullScreen;
        setWindowState(windowState() | Qt::WindowFullScreen);
    }
    VollbildKnopf->setChecked(isFullScreen());
}

void TRaetselLoesen::changeEvent(QEvent *ereignis)
{
    if (ereignis->type() == QEvent::WindowStateChange)
        VollbildKnopf->setChecked(isFullScreen());
    QWidget::changeEvent(ereignis);
}

void TRaetselLoesen::keyPressEvent(QKeyEvent *ereignis)
{
    if (ereignis->key() == Qt::Key_Escape && isFullScreen()) {
        VollbildClick();
        return;
    }
    // The pages of a long list of terms; the grid keeps the other keys.
    if (ereignis->key() == Qt::Key_PageDown || ereignis->key() == Qt::Key_PageUp) {
        Begriffe->blaettern(ereignis->key() == Qt::Key_PageDown ? 1 : -1);
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

void TRaetselLoesen::resizeEvent(QResizeEvent *) { anordnen(); }

void TRaetselLoesen::anordnen()
{
    const int w = width();
    const int h = height();
    // The grid is square: the side bar takes what the grid leaves, within
    // limits, beside it or, in a window taller than wide, below it.
    const bool hoch = h > w;
    const int lang = hoch ? h : w;
    const int kurz = hoch ? w : h;
    const int leiste = qBound(int(lang * 0.28), lang - kurz, int(lang * 0.45));
    if (hoch) {
        Gitterfeld->setGeometry(Rand, Rand, w - 2 * Rand, h - leiste - 3 * Rand);
        m_leiste->setGeometry(Rand, h - leiste - Rand, w - 2 * Rand, leiste);
    } else {
        Gitterfeld->setGeometry(Rand, Rand, w - leiste - 3 * Rand, h - 2 * Rand);
        m_leiste->setGeometry(w - leiste - Rand, Rand, leiste, h - 2 * Rand);
    }
    // Letters to be read from the back of a classroom, growing with the
    // window however large the board. The buttons and the boxes the window
    // opens, "Geschafft!" among them, take the window's own letters.
    const int pixel = qMax(14, qMin(w, h) / 24);
    const QFont knopfschrift = schrift("Arial", qMax(12, pixel * 3 / 4));
    if (font() != knopfschrift)
        setFont(knopfschrift);
    LabelGefunden->setFont(schrift("Arial", pixel, true));
    LabelZeit->setFont(schrift("Arial", pixel, true));
    LabelTipps->setFont(schrift("Arial", pixel * 3 / 4, true));
    Begriffe->setHoechsteSchrift(pixel * 5 / 4);
}
