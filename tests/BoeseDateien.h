// Files that a user can choose and the program must survive: huge ones, random
// bytes, a pipe nobody writes to, one the user may not read, and a file system
// that is full or read-only. Big files are made at test time, never stored.
// The pipe, the permissions, the mounts and the size limit are Linux's own:
// the Windows build has the plain files only.
#pragma once

#include "Zufall.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#ifdef Q_OS_LINUX
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#endif

namespace BoeseDateien {

// `anzahl` random bytes from a fixed seed; with `ohneNull` no byte 0, so that
// the text does not end early.
inline QByteArray zufallsBytes(qsizetype anzahl, quint32 saat, bool ohneNull)
{
    Zufallsgenerator zufall(saat);
    QByteArray bytes(anzahl, Qt::Uninitialized);
    for (char &b : bytes)
        b = char(ohneNull ? 1 + zufall.Random(255) : zufall.Random(256));
    return bytes;
}

// A file of `anzahl` lines, each `zeichen` letters and CR LF: line i is i
// written in base 26 with the letters A to Z, padded on the left with X.
// Written block by block, so a file of 100 MiB costs little memory.
inline bool zeilenDatei(const QString &pfad, qsizetype anzahl, int zeichen)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    QByteArray block;
    QByteArray zeile(zeichen + 2, 'X');
    zeile[zeichen] = '\r';
    zeile[zeichen + 1] = '\n';
    for (qsizetype i = 0; i < anzahl; ++i) {
        qsizetype n = i;
        for (int k = zeichen - 1; k >= 0; --k) {
            zeile[k] = (n > 0 || k == zeichen - 1) ? char('A' + n % 26) : 'X';
            n /= 26;
        }
        block += zeile;
        if (block.size() >= (1 << 20)) {
            if (datei.write(block) != block.size())
                return false;
            block.clear();
        }
    }
    return datei.write(block) == block.size();
}

// Writes bytes to a new file.
inline bool schreiben(const QString &pfad, const QByteArray &bytes)
{
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(bytes) == bytes.size();
}

#ifdef Q_OS_LINUX
// A named pipe that no program writes to. Opening it for reading waits until
// a writer comes; so that a reader that does wait fails the test instead of
// hanging it, a helper thread plays the writer after a second and hands it
// "AUS DER LEITUNG" if someone is waiting by then.
class LeitungOhneSchreiber
{
public:
    explicit LeitungOhneSchreiber(const QString &pfad) : m_pfad(QFile::encodeName(pfad))
    {
        m_angelegt = ::mkfifo(m_pfad.constData(), 0644) == 0;
        if (m_angelegt)
            m_schreiber = std::thread([this] { schreiben(); });
    }
    ~LeitungOhneSchreiber()
    {
        m_ende = true;
        if (m_schreiber.joinable())
            m_schreiber.join();
    }
    bool angelegt() const { return m_angelegt; }

private:
    void schreiben()
    {
        const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (!m_ende && std::chrono::steady_clock::now() < bis)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        while (!m_ende) {
            // Succeeds only while a reader waits in open().
            const int fd = ::open(m_pfad.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                const char text[] = "AUS DER LEITUNG\r\n";
                [[maybe_unused]] const auto n = ::write(fd, text, sizeof text - 1);
                ::close(fd);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    QByteArray m_pfad;
    bool m_angelegt = false;
    std::atomic<bool> m_ende{false};
    std::thread m_schreiber;
};

// A file that the running user may not read, or an empty string with the
// reason in `warum`. For an ordinary user a file with all permissions taken
// away. Root reads such a file anyway, so for root a write-only setting of
// the kernel under /proc/sys: those files check their permission bits for
// root too, and opening one for reading fails with "Permission denied".
inline QString ohneLeserecht(const QTemporaryDir &ordner, QString &warum)
{
    if (::geteuid() != 0) {
        const QString pfad = ordner.filePath(QStringLiteral("geheim.txt"));
        if (!schreiben(pfad, "GEHEIM\r\n") || ::chmod(QFile::encodeName(pfad).constData(), 0) != 0) {
            warum = QStringLiteral("kann keine Datei ohne Leserecht anlegen");
            return {};
        }
        return pfad;
    }
    for (const char *kandidat : {"/proc/sys/vm/drop_caches", "/proc/sys/vm/compact_memory"}) {
        struct stat info{};
        if (::stat(kandidat, &info) != 0 || (info.st_mode & 0444) != 0)
            continue;
        const int fd = ::open(kandidat, O_RDONLY);
        if (fd >= 0) {
            ::close(fd);
            continue;
        }
        if (errno == EACCES)
            return QString::fromLatin1(kandidat);
    }
    warum = QStringLiteral("als root ohne schreibgeschützte Kerneleinstellung in /proc/sys");
    return {};
}

// A file that may not be written, in a folder that may: for an ordinary user
// without write permission, for root (whom permissions do not stop) marked
// immutable, where the file system allows it. Undone at the end, so the
// folder can be removed.
class Schreibschutz
{
public:
    explicit Schreibschutz(const QString &pfad) : m_pfad(QFile::encodeName(pfad))
    {
        if (::geteuid() != 0) {
            m_gesetzt = ::chmod(m_pfad.constData(), 0444) == 0;
            return;
        }
        m_gesetzt = unveraenderlich(true);
    }
    ~Schreibschutz()
    {
        if (!m_gesetzt)
            return;
        if (::geteuid() != 0)
            ::chmod(m_pfad.constData(), 0644);
        else
            unveraenderlich(false);
    }
    Schreibschutz(const Schreibschutz &) = delete;
    Schreibschutz &operator=(const Schreibschutz &) = delete;
    bool gesetzt() const { return m_gesetzt; }

private:
    bool unveraenderlich(bool an)
    {
        const int fd = ::open(m_pfad.constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return false;
        int merkmale = 0;
        bool gesetzt = ::ioctl(fd, FS_IOC_GETFLAGS, &merkmale) == 0;
        if (gesetzt) {
            merkmale = an ? merkmale | FS_IMMUTABLE_FL : merkmale & ~FS_IMMUTABLE_FL;
            gesetzt = ::ioctl(fd, FS_IOC_SETFLAGS, &merkmale) == 0;
        }
        ::close(fd);
        return gesetzt;
    }

    QByteArray m_pfad;
    bool m_gesetzt = false;
};

// A small file system of its own (tmpfs) mounted on a folder, where mounting
// is allowed (root with the right to mount); unmounted at the end.
class KleinesDateisystem
{
public:
    KleinesDateisystem(const QString &ordner, int kilobyte) : m_ordner(QFile::encodeName(ordner))
    {
        const QByteArray optionen = "size=" + QByteArray::number(kilobyte) + "k,mode=0755";
        m_eingehaengt = ::mount("tmpfs", m_ordner.constData(), "tmpfs", 0, optionen.constData()) == 0;
    }
    ~KleinesDateisystem()
    {
        if (m_eingehaengt)
            ::umount2(m_ordner.constData(), MNT_DETACH);
    }
    bool eingehaengt() const { return m_eingehaengt; }

    // Fills the free space with a filler file until a write fails.
    bool fuellen() const
    {
        QFile fueller(QDir(QFile::decodeName(m_ordner)).filePath(QStringLiteral(".fueller")));
        if (!fueller.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'F');
        while (fueller.write(block) == block.size()) {
        }
        return true;
    }
    // Makes the file system read-only; what it holds stays readable.
    bool nurLesen() const
    {
        return ::mount(nullptr, m_ordner.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    QByteArray m_ordner;
    bool m_eingehaengt = false;
};

// While it lives, no file of this process may grow past `bytes`: a disk that
// is "full" after a few bytes, for users who may not mount a small one. The
// signal the kernel sends for it is ignored, so the write just fails.
class Dateigroessengrenze
{
public:
    explicit Dateigroessengrenze(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_vorher);
        m_signalVorher = std::signal(SIGXFSZ, SIG_IGN);
        rlimit grenze = m_vorher;
        grenze.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &grenze);
    }
    ~Dateigroessengrenze()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_vorher);
        std::signal(SIGXFSZ, m_signalVorher);
    }
    Dateigroessengrenze(const Dateigroessengrenze &) = delete;
    Dateigroessengrenze &operator=(const Dateigroessengrenze &) = delete;

private:
    rlimit m_vorher{};
    void (*m_signalVorher)(int) = SIG_DFL;
};
#endif // Q_OS_LINUX

} // namespace BoeseDateien
