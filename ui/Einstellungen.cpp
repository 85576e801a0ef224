#include "Einstellungen.h"
#include "Plattform.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#endif

namespace {
// A file that QSettings may read and write without waiting: none yet, or a
// plain file of sensible size. A pipe would have the read wait for a writer
// for ever, and a file of 100 MB takes seconds and a gigabyte to parse.
bool lesbar(const QString &pfad)
{
    const QFileInfo datei(pfad);
    if (!datei.exists())
        return !datei.isSymLink();
    return datei.isFile() && datei.size() <= Einstellungen::HoechsteGroesse;
}

bool prozessLaeuft(qint64 pid)
{
#ifdef Q_OS_UNIX
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
#else
    Q_UNUSED(pid);
    return true;
#endif
}

// QSettings takes a lock file beside the settings file while it writes, and
// waits for it without end: for ever when the lock file is a folder or a
// pipe, half a minute when it is empty or garbled. So the lock is looked at
// first. True when QSettings will get it at once: there is none, or the one
// there was left behind (by a crash, a power cut, a full disk) and is now
// removed. False when it is no plain file, which is left alone, or when
// another program that still runs holds it for the moment it writes.
bool sperreFrei(const QString &pfad)
{
    const QFileInfo sperre(pfad);
    if (!sperre.exists() && !sperre.isSymLink())
        return true;
    if (sperre.isSymLink() || !sperre.isFile())
        return false;
    // A lock holds a process number, a program name and a host name, a few
    // dozen bytes; anything much larger is not one.
    constexpr qint64 Sperrgroesse = 4096;
    constexpr qint64 Haltedauer = 30 * 1000; // ms, as long as QLockFile trusts a lock
    qint64 pid = 0;
    QString rechner, programm;
    const bool gehalten = sperre.size() <= Sperrgroesse
                          && QLockFile(pfad).getLockInfo(&pid, &rechner, &programm)
                          && (rechner.isEmpty() || rechner == QSysInfo::machineHostName()) && prozessLaeuft(pid)
                          && qAbs(sperre.lastModified().msecsTo(QDateTime::currentDateTime())) < Haltedauer;
    return !gehalten && QFile::remove(pfad);
}
} // namespace

QString Einstellungen::benutzerDatei()
{
    const QString name = QStringLiteral("Dizevezerudezavud");
    return einstellungsDatei(name);
}

Einstellungen::Einstellungen(QString datei) : m_datei(std::move(datei))
{
    m_dateiBenutzt = !m_datei.isEmpty() && lesbar(m_datei);
    if (!m_dateiBenutzt || !QFileInfo::exists(m_datei))
        return;
    // Reading takes no lock.
    const QSettings gelesen(m_datei, QSettings::IniFormat);
    for (const QString &schluessel : gelesen.allKeys())
        m_werte.insert(schluessel, gelesen.value(schluessel));
}

Einstellungen::~Einstellungen() { schreiben(); }

void Einstellungen::setzen(const QString &schluessel, const QVariant &wert)
{
    m_werte.insert(schluessel, wert);
    m_offen.insert(schluessel);
    schreiben();
}

bool Einstellungen::schreiben()
{
    if (m_offen.isEmpty())
        return true;
    // The file can have changed since: checked anew before every write.
    if (!m_dateiBenutzt || !lesbar(m_datei) || !sperreFrei(m_datei + QStringLiteral(".lock")))
        return false;
    // Only the keys changed in this run: what another copy of the program
    // wrote meanwhile stays.
    QSettings datei(m_datei, QSettings::IniFormat);
    for (const QString &schluessel : std::as_const(m_offen))
        datei.setValue(schluessel, m_werte.value(schluessel));
    datei.sync();
    if (datei.status() != QSettings::NoError)
        return false;
    m_offen.clear();
    return true;
}
