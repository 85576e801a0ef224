// The example lists the program carries: themed German term lists, grouped
// by school grade, compiled in under ":/beispiele/" and installed as plain
// files for teachers to copy. Each file is named after its theme and is a
// term list like any other (Windows-1252, CR LF, sorted), so it loads
// exactly as a file chosen in the open dialog does. Their grades, menu
// entries and the size and directions each is made for stand in the index
// ":/beispiele/index.ini" beside them.
// The English lists pair each word with its German one ("Hund = dog").
#pragma once

#include "Feld.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QMenu;

struct Beispielliste
{
    QString eintrag;       // "&Tiere": the entry as the menu shows it, with its access key
    QString thema;         // "Tiere": the entry without "&", the file's name without ".txt"
    QString klasse;        // "Klasse 1 und 2"
    int seite = 0;         // the side of the grid the list is made for
    Richtungen richtungen = Richtungen::schwer;
};

struct Beispielstufe
{
    QString name; // "Klasse 1 und 2"
    QList<Beispielliste> listen;
};

// What the index says, in its order, and a German sentence for each line it
// could not use ("Zeile 12: …"); the program leaves such lines out.
struct Beispielverzeichnis
{
    QList<Beispielstufe> stufen;
    QStringList fehler;
};
Beispielverzeichnis BeispielverzeichnisLesen(const QByteArray &text);

// The grades of the compiled-in index in menu order, each with its lists;
// read once.
const QList<Beispielstufe> &Beispielstufen();

// The compiled-in file of a theme: ":/beispiele/Tiere.txt".
QString Beispielpfad(const QString &thema);
// Whether the path names one of the compiled-in lists (which need not
// exist, as one kept in the settings by an older version).
bool IstBeispielliste(const QString &pfad);
// The theme of a compiled-in list: its file name without ".txt".
QString Beispielthema(const QString &pfad);
// The index's entry of a compiled-in list; none for any other file.
std::optional<Beispielliste> Beispielangaben(const QString &pfad);
// "Klasse 1 und 2" as a menu title: the access key on its first digit.
QString Stufentitel(const QString &klasse);

// Fills the menu: a submenu for every grade, an entry for every theme, each
// entry carrying its compiled-in path as data.
void BeispiellistenMenue(QMenu &menue);
