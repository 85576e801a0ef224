// A whole puzzle made in one go, without a question: what the hide command
// makes once the first placement is answered "Yes to all". The worksheet's
// class set makes its further sheets with it.
#pragma once

#include "Feld.h"

#include <QByteArray>
#include <QList>

class Zufall;
class Uhr;

struct GebautesRaetsel
{
    Gitter feld;                 // every cell a letter
    QList<QByteArray> versteckt; // the hidden forms that got a place, in the order given
};

// Hides `woerter` (hidden forms, in list order) in an empty `seite` × `seite`
// grid along the lines `richtungen` allows, every placement accepted, then
// fills the empty cells. An empty hidden form is skipped, as the hide command
// skips it.
GebautesRaetsel RaetselBauen(int seite, Richtungen richtungen, const QList<QByteArray> &woerter,
                             Zufall &zufall, Uhr &uhr);
