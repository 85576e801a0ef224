#include "Regeln.h"

#include "Oberflaeche.h"
#include "Tafel.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QStringList>

namespace {
const QStringList Regeltext = {
    QStringLiteral("Eine Liste mit Begriffen aus einem Sachgebiet"),
    QString(),
    QStringLiteral("wird in dem Feld versteckt,"),
    QString(),
    QStringLiteral("waagerecht, senkrecht oder diagonal."),
    QString(),
    QStringLiteral("vorwärts oder rückwärts für jedes Wort."),
    QString(),
    QStringLiteral("Dazu müssen Worte in der Begriffsliste"),
    QString(),
    QStringLiteral("markiert worden sein."),
    QString(),
    QStringLiteral("Die zu suchenden Worte werden aufgelistet."),
};
} // namespace

TRegelnBox::TRegelnBox(QWidget *eltern)
    : Hilfsfenster(QStringLiteral("SpielRegeln"), 11, eltern)
{
    // The window can be resized, but everything in it keeps its place and size.
    resize(364, 200);

    Panel1 = new Tafel(this);
    Panel1->setGeometry(16, 16, 329, 169);

    MemoRegeln = new QPlainTextEdit(Panel1);
    MemoRegeln->setGeometry(16, 16, 297, 137);
    MemoRegeln->setFont(schrift("Arial", 11, true));
    // The memo keeps the usual frame and scroll bar colours, not the
    // window's red.
    for (QPalette::ColorRole rolle : {QPalette::Window, QPalette::Button})
        faerben(MemoRegeln, rolle, QApplication::palette().color(rolle));
    faerben(MemoRegeln, QPalette::Text, QColor(255, 0, 0));
    MemoRegeln->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoRegeln->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoRegeln->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MemoRegeln->setPlainText(Regeltext.join(QLatin1Char('\n')));
    // Read-only, yet the reader can still move through the text and select it
    // with mouse and keyboard.
    MemoRegeln->setReadOnly(true);
    MemoRegeln->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}
