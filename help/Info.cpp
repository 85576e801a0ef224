#include "Info.h"

#include "About.h"
#include "Befehl.h"
#include "Dialoge.h"
#include "Oberflaeche.h"
#include "Programmangaben.h"
#include "Tafel.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>
#include <QWindow>

namespace {
// A bold, transparent label on the panel that sizes itself to its text.
QLabel *beschriftung(QWidget *tafel, const QString &text, const char *schriftart, int pixel, int links,
                     int oben)
{
    auto *label = new QLabel(tafel);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(schrift(schriftart, pixel, true));
    label->move(links, oben);
    label->adjustSize();
    return label;
}

// A link label under the mouse: bold and underlined, lime green, 14 points;
// away from it: bold only, black, 10 points, the height the label started
// with. It grows and shrinks from its top-left corner, which stays where it is.
void verweisZeigen(QLabel *label, bool unterDerMaus)
{
    QFont verweis = label->font();
    verweis.setBold(true);
    verweis.setUnderline(unterDerMaus);
    verweis.setPixelSize(unterDerMaus ? 19 : 13);
    label->setFont(verweis);
    faerben(label, QPalette::WindowText, unterDerMaus ? QColor(0, 255, 0) : QColor(0, 0, 0));
    label->adjustSize();
}

// The web address as the label shows it: without the scheme, which says
// nothing to the reader.
QString angezeigt(const QString &adresse)
{
    const QUrl url(adresse);
    return url.host() + url.path();
}
} // namespace

TInfoBox::TInfoBox(Dialoge &tuer, TAutor &autorFenster, QWidget *eltern)
    : Hilfsfenster(QStringLiteral("Über das Programm"), 10, eltern), dialoge(tuer), autor(autorFenster)
{
    setFixedSize(430, 284);

    Panel1 = new Tafel(this);
    Panel1->setGeometry(16, 16, 393, 249);

    ProductName = beschriftung(Panel1, QString::fromUtf8(Programm::Name), "Kids", 20, 80, 24);
    faerben(ProductName, QPalette::WindowText, QColor(0, 255, 0));
    Version = beschriftung(Panel1, QString::fromUtf8(Programm::Version), "MS Sans Serif", 10, 168, 64);
    Copyright =
        beschriftung(Panel1, QString::fromUtf8(Programm::Herstellerzeile), "MS Sans Serif", 10, 124, 98);
    Copyright->setCursor(Qt::PointingHandCursor);

    Hinweis = beschriftung(Panel1, QString::fromUtf8(Programm::Entwicklungshinweis), "MS Sans Serif", 10,
                           24, 117);
    Hinweis->setWordWrap(true);
    Hinweis->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Hinweis->resize(353, 26);
    faerben(Hinweis, QPalette::WindowText, QColor(0, 0, 0));

    Internet = beschriftung(Panel1, angezeigt(QString::fromUtf8(Programm::WebAdresse)), "MS Sans Serif", 13,
                            124, 160);
    Internet->setCursor(Qt::PointingHandCursor);
    MailTo = beschriftung(Panel1, QString::fromUtf8(Programm::MailAdresse), "MS Sans Serif", 13, 136, 200);
    // The nearest Qt cursor to the Windows "multiple drag" arrow.
    MailTo->setCursor(Qt::DragMoveCursor);

    for (QLabel *label : {Copyright, Internet, MailTo})
        label->installEventFilter(this);
}

bool TInfoBox::eventFilter(QObject *objekt, QEvent *ereignis)
{
    const bool verweis = objekt == Internet || objekt == MailTo;
    switch (ereignis->type()) {
    case QEvent::Enter:
        if (verweis)
            befehl(this, dialoge, [&] { objekt == Internet ? InternetMouseEnter() : MailToMouseEnter(); });
        break;
    case QEvent::Leave:
        if (verweis)
            befehl(this, dialoge, [&] { objekt == Internet ? InternetMouseLeave() : MailToMouseLeave(); });
        break;
    case QEvent::MouseButtonPress:
        // Taking the press makes the release come back to the same label.
        return static_cast<QMouseEvent *>(ereignis)->button() == Qt::LeftButton;
    case QEvent::MouseButtonRelease: {
        const auto *maus = static_cast<QMouseEvent *>(ereignis);
        auto *label = static_cast<QLabel *>(objekt);
        if (maus->button() != Qt::LeftButton)
            break;
        // A click counts where the button comes up over the label it went
        // down on.
        if (label->rect().contains(maus->position().toPoint()))
            befehl(this, dialoge, [&] {
                if (label == Copyright)
                    CopyrightClick();
                else if (label == Internet)
                    InternetClick();
                else
                    MailToClick();
            });
        return true;
    }
    default:
        break;
    }
    return Hilfsfenster::eventFilter(objekt, ereignis);
}

void TInfoBox::CopyrightClick()
{
    // The author window stands above this one, not merely above the main window.
    autor.winId();
    winId();
    autor.windowHandle()->setTransientParent(windowHandle());
    dialoge.modalZeigen(autor);
}

void TInfoBox::InternetClick() { dialoge.shellOeffnen(QUrl(QString::fromUtf8(Programm::WebAdresse))); }

void TInfoBox::MailToClick()
{
    dialoge.shellOeffnen(QUrl(QStringLiteral("mailto:") + QString::fromUtf8(Programm::MailAdresse)
                              + QStringLiteral("?subject=Probieren")));
}

void TInfoBox::InternetMouseEnter() { verweisZeigen(Internet, true); }
void TInfoBox::InternetMouseLeave() { verweisZeigen(Internet, false); }
void TInfoBox::MailToMouseEnter() { verweisZeigen(MailTo, true); }
void TInfoBox::MailToMouseLeave() { verweisZeigen(MailTo, false); }
