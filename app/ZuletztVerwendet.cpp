/*
 * Keeps no list in memory: each call reads the settings, and a change writes the whole list back.
 * Files stand under "Zuletzt/" and folders under "Ordner/", each followed by the kind, so the
 * kinds do not mix. The menu function only shows paths and leaves loading to the menu's owner.
 */
#include "ZuletztVerwendet.h"

#include "Einstellungen.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {
QString schluessel(const char *gruppe, const QString &art)
{
    return QString::fromLatin1(gruppe) + QLatin1Char('/') + art;
}

// Makes relative paths comparable with the stored ones; symbolic links are not resolved.
QString vollerPfad(const QString &pfad) { return QFileInfo(pfad).absoluteFilePath(); }
} // namespace

QStringList ZuletztVerwendet::dateien(const Einstellungen &einstellungen) const
{
    QStringList liste;
    // A list edited by hand may hold empty or repeated names, or too many.
    for (const QString &pfad : einstellungen.wert(schluessel("Zuletzt", m_art)).toStringList())
        if (!pfad.isEmpty() && !liste.contains(pfad) && liste.size() < Hoechstens)
            liste << pfad;
    return liste;
}

void ZuletztVerwendet::merken(Einstellungen &einstellungen, const QString &pfad) const
{
    const QString voll = vollerPfad(pfad);
    QStringList liste = dateien(einstellungen);
    // Removing first moves a known file up instead of doubling it. With eight stored, a new one
    // makes nine, and the cut drops the oldest.
    liste.removeAll(voll);
    liste.prepend(voll);
    einstellungen.setzen(schluessel("Zuletzt", m_art), liste.mid(0, Hoechstens));
}

void ZuletztVerwendet::vergessen(Einstellungen &einstellungen, const QString &pfad) const
{
    QStringList liste = dateien(einstellungen);
    liste.removeAll(vollerPfad(pfad));
    einstellungen.setzen(schluessel("Zuletzt", m_art), liste);
}

QString ZuletztVerwendet::ordner(const Einstellungen &einstellungen) const
{
    return einstellungen.wert(schluessel("Ordner", m_art)).toString();
}

void ZuletztVerwendet::ordnerMerken(Einstellungen &einstellungen, const QString &pfad) const
{
    einstellungen.setzen(schluessel("Ordner", m_art), QFileInfo(pfad).absolutePath());
}

void zuletztVerwendetZeigen(QMenu &menue, const QStringList &dateien)
{
    menue.clear();
    menue.setToolTipsVisible(true);
    for (const QString &pfad : dateien) {
        const QFileInfo datei(pfad);
        QString name = datei.fileName();
        // Qt reads a single "&" as a shortcut mark, so "A&B.txt" is passed as "A&&B.txt"; the data
        // keeps the path unchanged.
        QAction *eintrag = menue.addAction(name.replace(QLatin1Char('&'), QStringLiteral("&&")));
        eintrag->setToolTip(QDir::toNativeSeparators(datei.absolutePath()));
        eintrag->setData(pfad);
    }
    menue.setEnabled(!dateien.isEmpty());
}
