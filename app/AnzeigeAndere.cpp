#include "Anzeige.h"

// Windows has its desktop whenever a user is logged on; Qt reports a missing
// one itself.
QString anzeigePruefen(const QStringList &)
{
    return QString();
}
