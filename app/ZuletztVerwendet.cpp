#include "ZuletztVerwendet.h"

#include "Beispiellisten.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace {
QString schluessel(const char *gruppe, const QString &art)
{
    return QString::fromLatin1(gruppe) + QLatin1Char('/') + art;
}

QString vollerPfad(const QString &pfad) { return QFileInfo(pfad).absoluteFilePath(); }
} // namespace

QStringList ZuletztVerwendet::dateien(const QSettings &einstellungen) const
{
    QStringList liste;
    // A list edited by hand may hold empty or repeated names, or too many.
    for (const QString &pfad : einstellungen.value(schluessel("Zuletzt", m_art)).toStringList())
        if (!pfad.isEmpty() && !liste.contains(pfad) && liste.size() < Hoechstens)
            liste << pfad;
    return liste;
}

void ZuletztVerwendet::merken(QSettings &einstellungen, const QString &pfad) const
{
    const QString voll = vollerPfad(pfad);
    QStringList liste = dateien(einstellungen);
    liste.removeAll(voll);
    liste.prepend(voll);
    einstellungen.setValue(schluessel("Zuletzt", m_art), liste.mid(0, Hoechstens));
}

void ZuletztVerwendet::vergessen(QSettings &einstellungen, const QString &pfad) const
{
    QStringList liste = dateien(einstellungen);
    liste.removeAll(vollerPfad(pfad));
    einstellungen.setValue(schluessel("Zuletzt", m_art), liste);
}

QString ZuletztVerwendet::ordner(const QSettings &einstellungen) const
{
    return einstellungen.value(schluessel("Ordner", m_art)).toString();
}

void ZuletztVerwendet::ordnerMerken(QSettings &einstellungen, const QString &pfad) const
{
    einstellungen.setValue(schluessel("Ordner", m_art), QFileInfo(pfad).absolutePath());
}

void zuletztVerwendetZeigen(QMenu &menue, const QStringList &dateien)
{
    menue.clear();
    menue.setToolTipsVisible(true);
    for (const QString &pfad : dateien) {
        const QFileInfo datei(pfad);
        // An example list goes by its theme; it has no folder to show.
        const bool beispiel = IstBeispielliste(pfad);
        QString name = beispiel ? Beispielthema(pfad) : datei.fileName();
        QAction *eintrag = menue.addAction(name.replace(QLatin1Char('&'), QStringLiteral("&&")));
        eintrag->setToolTip(beispiel ? QStringLiteral("Beispielliste des Programms")
                                     : QDir::toNativeSeparators(datei.absolutePath()));
        eintrag->setData(pfad);
    }
    menue.setEnabled(!dateien.isEmpty());
}
