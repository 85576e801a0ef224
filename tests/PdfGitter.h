// The grid of a worksheet as pdftotext gives it back, and a puzzle's grid
// in the same form, for tests that compare the two.
#pragma once

#include "Feld.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The grid of a worksheet or key page, row after row without blanks: the
// lines after the heading (and the name line) up to "Suchbegriffe:".
inline QString pdfGitter(const QString &seite)
{
    QStringList zeilen = seite.section(QStringLiteral("Suchbegriffe:"), 0, 0).split(QLatin1Char('\n'));
    zeilen.removeFirst();
    QString gitter;
    for (const QString &zeile : zeilen)
        if (!zeile.contains(QStringLiteral("Datum:")))
            gitter += QString(zeile).remove(QRegularExpression(QStringLiteral("\\s")));
    return gitter;
}

// The rows of a grid one after the other, as the sheet shows them.
inline QString gitterZeilen(const Gitter &feld)
{
    QString text;
    for (int zeile = 0; zeile < feld.seite(); ++zeile)
        for (int spalte = 0; spalte < feld.seite(); ++spalte)
            text += feld(spalte, zeile);
    return text;
}
