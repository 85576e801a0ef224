// A grid of the given side with every cell empty, for the core's tests.
#pragma once

#include "Feld.h"

inline Gitter leer(int seite)
{
    Gitter g;
    g.seiteSetzen(seite);
    g.leeren();
    return g;
}
