/*
 * Keeps a fixed table of example themes by school grade and fills a menu from it. A theme's text
 * serves twice: with its "&" as the menu entry, without it as the file name, so renaming an entry
 * also changes the path it loads.
 */
#include "Beispiellisten.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace {
// The closing slash matters: Beispielpfad appends the theme directly, and IstBeispielliste tests
// this prefix.
const QString Ordner = QStringLiteral(":/beispiele/");
}

const QList<Beispielstufe> &Beispielstufen()
{
    auto themen = [](std::initializer_list<const char *> texte) {
        QStringList liste;
        for (const char *t : texte)
            liste << QString::fromUtf8(t);
        return liste;
    };
    // Every theme has an access key of its own, so each is one key away.
    static const QList<Beispielstufe> stufen = {
        {QStringLiteral("Klasse 1 und 2"),
         themen({"&Tiere", "&Haustiere", "&Obst", "&Gemüse", "&Spielzeug", "&Körper", "&Familie", "Klei&dung"})},
        {QStringLiteral("Klasse 3 und 4"),
         themen({"S&chulsachen", "&Wochentage und Monate", "&Jahreszeiten und Wetter", "H&erbst", "Oste&rn",
                 "We&ihnachten", "&Verkehr", "&Berufe", "&Musikinstrumente", "S&port",
                 // English words hidden under their German ones ("Hund = dog").
                 "E&nglisch Tiere", "Englisch Farbw&örter"})},
        {QStringLiteral("ab Klasse 5"), themen({"Welt&all", "&Länder Europas", "Ha&uptstädte Europas"})},
    };
    // Built on the first call and then shared, so the reference stays valid for later callers.
    return stufen;
}

QString Beispielpfad(const QString &thema) { return Ordner + thema + QStringLiteral(".txt"); }

bool IstBeispielliste(const QString &pfad) { return pfad.startsWith(Ordner); }

// Undoes Beispielpfad: only the last suffix is cut off, so a dot within a theme would survive.
QString Beispielthema(const QString &pfad) { return QFileInfo(pfad).completeBaseName(); }

void BeispiellistenMenue(QMenu &menue)
{
    for (const Beispielstufe &stufe : Beispielstufen()) {
        // A section is a heading within the same menu, so all grades share one set of access keys.
        menue.addSection(stufe.name);
        for (const QString &eintrag : stufe.eintraege)
            menue.addAction(eintrag)->setData(Beispielpfad(QString(eintrag).remove(QLatin1Char('&'))));
    }
}
