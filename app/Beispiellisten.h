// The example lists the program carries: themed German term lists, grouped
// by school level, compiled in under ":/beispiele/" and installed as plain
// files for teachers to copy. Each file is named after its theme and is a
// term list like any other (Windows-1252, CR LF, sorted), so it loads
// exactly as a file chosen in the open dialog does. The English lists pair
// each word with its German one ("Hund = dog").
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QMenu;

struct Beispielstufe
{
    QString name;        // "Klasse 1 und 2"
    QStringList eintraege; // the themes as the menu shows them, with their access keys
};

// The levels in menu order, each with its themes.
const QList<Beispielstufe> &Beispielstufen();

// The compiled-in file of a theme: ":/beispiele/Tiere.txt".
QString Beispielpfad(const QString &thema);
// Whether the path names one of the compiled-in lists (which need not
// exist, as one kept in the settings by an older version).
bool IstBeispielliste(const QString &pfad);
// The theme of a compiled-in list: its file name without ".txt".
QString Beispielthema(const QString &pfad);

// Fills the menu: a titled section for every level, an entry for every
// theme, each entry carrying its compiled-in path as data.
void BeispiellistenMenue(QMenu &menue);
