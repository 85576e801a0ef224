// Finding a hidden term: every occurrence in eight directions is marked in
// the grid by the lower-case form of its letters.
#pragma once

#include "Feld.h"
#include "Platzierung.h"

#include <QByteArray>
#include <functional>

// The eight search directions in scan order; the first four are the
// placement directions. Index 1 ... 8 (index 0 unused).
extern const Schritt Suchrichtung[9];

// Scans start cells column by column and, at a cell holding the first letter,
// tries the eight directions in order. Each match is marked at once and
// followed by `neuZeichnen`, so later comparisons see the marks already made.
// Returns the number of occurrences marked.
int WortMarkieren(Gitter &feld, const QByteArray &wort, const std::function<void()> &neuZeichnen);
