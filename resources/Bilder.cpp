/*
 * Both pictures load by resource path, anew on each call.
 */
#include "Bilder.h"

QIcon programmSymbol() { return QIcon(QStringLiteral(":/bilder/Programmsymbol.png")); }

QPixmap autorBild() { return QPixmap(QStringLiteral(":/bilder/Autor.png")); }
