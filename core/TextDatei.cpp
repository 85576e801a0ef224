#include "TextDatei.h"

#include "Fehler.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>

Zeilen TextZeilen(const QByteArray &bytes, qsizetype hoechstens)
{
    const char *p = bytes.constData();
    const qsizetype ende = qstrnlen(p, size_t(bytes.size()));
    Zeilen zeilen;
    qsizetype anfang = 0;
    qsizetype i = 0;
    while (i < ende) {
        if (zeilen.size() >= hoechstens)
            return zeilen;
        const char c = p[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        zeilen.append(QByteArray(p + anfang, i - anfang));
        i += (c == '\r' && i + 1 < ende && p[i + 1] == '\n') ? 2 : 1;
        anfang = i;
    }
    if (anfang < ende && zeilen.size() < hoechstens)
        zeilen.append(QByteArray(p + anfang, ende - anfang));
    return zeilen;
}

QByteArray TextAusZeilen(const Zeilen &zeilen)
{
    qsizetype groesse = 0;
    for (const QByteArray &z : zeilen)
        groesse += z.size() + 2;
    QByteArray text;
    text.reserve(groesse);
    for (const QByteArray &z : zeilen) {
        text += z;
        text += "\r\n";
    }
    return text;
}

namespace {
QString vollerPfad(const QString &pfad) { return QFileInfo(pfad).absoluteFilePath(); }

// Qt reports a failed open or read in English and leaves the system's error
// code in errno (QSaveFile itself reads it there); the program gives the
// reason in German. The caller clears errno before the failing call.
QString grund(const QFileDevice &datei)
{
    const int code = errno;
    return code != 0 ? systemGrund(code) : datei.errorString();
}
} // namespace

void ZumLesenOeffnen(QFile &datei)
{
    const QFileInfo info(datei.fileName());
    if (info.isDir())
        throw Fehler(Meldung::dateiNichtOeffnen(info.absoluteFilePath(), systemGrund(EISDIR)));
    if (info.exists() && !info.isFile())
        throw Fehler(Meldung::dateiNichtOeffnen(info.absoluteFilePath(), QStringLiteral("Keine gewöhnliche Datei")));
    errno = 0;
    if (!datei.open(QIODevice::ReadOnly))
        throw Fehler(Meldung::dateiNichtOeffnen(info.absoluteFilePath(), grund(datei)));
}

QByteArray DateiInhalt(const QString &pfad, qint64 hoechstens)
{
    QFile datei(pfad);
    ZumLesenOeffnen(datei);
    errno = 0;
    QByteArray inhalt = hoechstens < 0 ? datei.readAll() : datei.read(hoechstens);
    if (datei.error() != QFileDevice::NoError)
        throw Fehler(Meldung::dateiNichtOeffnen(vollerPfad(pfad), grund(datei)));
    return inhalt;
}

Zeilen DateiLesen(const QString &pfad, qsizetype hoechstens)
{
    QFile datei(pfad);
    ZumLesenOeffnen(datei);
    // Read in blocks until the end of the file, its first byte 0, or enough
    // line ends: every line but the last ends in one or two line-end bytes,
    // so 2 × n of them close at least n lines.
    constexpr qsizetype Block = qsizetype(1) << 20;
    QByteArray text;
    qsizetype zeilenenden = 0;
    for (;;) {
        const qsizetype bisher = text.size();
        if (text.capacity() < bisher + Block)
            text.reserve(std::max(2 * text.capacity(), bisher + Block));
        text.resize(bisher + Block);
        errno = 0;
        const qint64 gelesen = datei.read(text.data() + bisher, Block);
        if (gelesen < 0)
            throw Fehler(Meldung::dateiNichtOeffnen(vollerPfad(pfad), grund(datei)));
        text.resize(bisher + qsizetype(gelesen));
        if (gelesen == 0)
            break;
        const char *neu = text.constData() + bisher;
        if (const void *null = std::memchr(neu, 0, size_t(gelesen))) {
            text.truncate(static_cast<const char *>(null) - text.constData());
            break;
        }
        zeilenenden += std::count_if(neu, neu + gelesen, [](char c) { return c == '\r' || c == '\n'; });
        if (zeilenenden / 2 >= hoechstens)
            break;
    }
    return TextZeilen(text, hoechstens);
}

void DateiSchreiben(const QString &pfad, const Zeilen &zeilen)
{
    // QSaveFile turns down a folder before it makes a system call, with a
    // text of its own and no error code.
    if (QFileInfo(pfad).isDir())
        throw Fehler(Meldung::dateiNichtErstellen(vollerPfad(pfad), systemGrund(EISDIR)));
    QSaveFile datei(pfad);
    errno = 0;
    if (!datei.open(QIODevice::WriteOnly))
        throw Fehler(Meldung::dateiNichtErstellen(vollerPfad(pfad), grund(datei)));
    const QByteArray text = TextAusZeilen(zeilen);
    // A short text waits in the write buffer until the file is closed, and
    // QSaveFile::commit() does not notice when writing it out fails there
    // (a full disk): it would put a truncated file in place of the old one.
    // Flushing first brings that failure to light; the temporary file is then
    // thrown away and the old file stays.
    if (datei.write(text) != text.size() || !datei.flush() || !datei.commit())
        throw Fehler(Meldung::streamSchreibfehler());
}
