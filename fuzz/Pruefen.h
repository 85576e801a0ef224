// What the fuzz targets share: a check that stops the run loudly, so that
// libFuzzer keeps the input, and the comparator of the program's lists.
#pragma once

#include "Sortierung.h"

#include <QByteArray>
#include <QLocale>
#include <cstdio>
#include <cstdlib>

// Ends the run with a message when a property does not hold.
inline void pruefen(bool gilt, const char *was)
{
    if (!gilt) {
        std::fprintf(stderr, "Eigenschaft verletzt: %s\n", was);
        std::abort();
    }
}

// The order of the program's lists under the German locale, the one the
// program falls back to; built once, since building a collator is slow.
inline const Sortierung &deutscheSortierung()
{
    static const Sortierung sortierung{QLocale(QLocale::German, QLocale::Germany)};
    return sortierung;
}

inline QByteArray alsBytes(const uint8_t *daten, size_t groesse)
{
    return QByteArray(reinterpret_cast<const char *>(daten), qsizetype(groesse));
}
