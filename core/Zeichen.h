// The two types the grid and the terms are made of. A cell holds one
// character of Unicode's first plane, which holds every alphabet a puzzle can
// be made in (Latin, Greek, Cyrillic, Armenian, Georgian, Hebrew); a term is
// a string of such characters, one per cell. Bytes exist only in the files.
#pragma once

#include <QChar>
#include <QList>
#include <QString>

using Zeichen = QChar;
using Suchwort = QString;
using Suchwoerter = QList<Suchwort>;
