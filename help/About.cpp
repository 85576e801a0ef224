/*
 * Fills a fixed-size dialog with one label that takes the size of its picture; title, colours and
 * key handling come from Hilfsfenster.
 */
#include "About.h"

#include "Bilder.h"

#include <QLabel>

TAutor::TAutor(QWidget *eltern)
    : Hilfsfenster(QStringLiteral("Der Autor"), 11, eltern)
{
    setFixedSize(181, 187);

    AutorBild = new QLabel(this);
    AutorBild->move(16, 16);
    AutorBild->setPixmap(autorBild());
    AutorBild->adjustSize();
    AutorBild->setCursor(Qt::PointingHandCursor);
    AutorBild->setToolTip(QStringLiteral("So sieht der Autor aus, wenn ein Rätsel gelingt"));
}
