#include "Tafel.h"

#include <QPainter>

namespace {
// The classic button shadow and highlight, fixed so the bevels look the same
// under every Qt style.
const QColor Schatten(128, 128, 128);
const QColor Licht(255, 255, 255);

// One bevel line around `r`: `obenLinks` on the top and left edge,
// `untenRechts` on the bottom and right edge.
void kante(QPainter &maler, const QRect &r, const QColor &obenLinks, const QColor &untenRechts)
{
    maler.setPen(obenLinks);
    maler.drawLine(r.left(), r.bottom(), r.left(), r.top());
    maler.drawLine(r.left(), r.top(), r.right(), r.top());
    maler.setPen(untenRechts);
    maler.drawLine(r.right(), r.top(), r.right(), r.bottom());
    maler.drawLine(r.right(), r.bottom(), r.left(), r.bottom());
}
} // namespace

Tafel::Tafel(QWidget *eltern) : QWidget(eltern) {}

void Tafel::paintEvent(QPaintEvent *)
{
    QPainter maler(this);
    maler.fillRect(rect(), QColor(0, 0, 255));
    const QRect aussen = rect();
    kante(maler, aussen, Schatten, Licht);                    // lowered
    kante(maler, aussen.adjusted(1, 1, -1, -1), Licht, Schatten); // raised
}
