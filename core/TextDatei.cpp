// Reading and writing text files: opening a file for reading, reading it in
// blocks until the lines asked for are in, and writing through a temporary
// file.
#include "TextInnen.h"

#include "Fehler.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>

using namespace TextInnen;

namespace {
QString vollerPfad(const QString &pfad) { return QFileInfo(pfad).absoluteFilePath(); }

// Opens a file for reading. Throws Fehler with the open message when the path
// names a folder, anything but a plain file (a pipe or a device, whose reading
// could wait for ever or never end), or a file that cannot be opened.
void zumLesenOeffnen(QFile &datei)
{
    const QFileInfo info(datei.fileName());
    if (info.isDir())
        throw Fehler(Meldung::dateiNichtOeffnen(info.absoluteFilePath(), systemGrund(EISDIR)));
    if (info.exists() && !info.isFile())
        throw Fehler(Meldung::dateiNichtOeffnen(info.absoluteFilePath(),
                                                QStringLiteral("Keine gewöhnliche Datei")));
    errno = 0;
    if (!datei.open(QIODevice::ReadOnly))
        throw Fehler(Meldung::dateiNichtOeffnen(info.absoluteFilePath(), dateiGrund(datei)));
}
} // namespace

QByteArray DateiInhalt(const QString &pfad, qint64 hoechstens)
{
    QFile datei(pfad);
    zumLesenOeffnen(datei);
    errno = 0;
    QByteArray inhalt = hoechstens < 0 ? datei.readAll() : datei.read(hoechstens);
    if (datei.error() != QFileDevice::NoError)
        throw Fehler(Meldung::dateiNichtOeffnen(vollerPfad(pfad), dateiGrund(datei)));
    return inhalt;
}

GeleseneZeilen DateiLesen(const QString &pfad, qsizetype hoechstens)
{
    QFile datei(pfad);
    zumLesenOeffnen(datei);
    // Read in blocks until the end of the file, its first byte 0 (in UTF-16
    // its first character 0), or enough line ends: every line but the last
    // ends in one or two line-end characters, so 2 × n of them close at least
    // n lines. Lines left out of a UTF-8 or UTF-16 text do not count, so when
    // there were some, reading goes on for more.
    constexpr qsizetype Block = qsizetype(1) << 20;
    QByteArray text;
    qsizetype zeilenenden = 0;
    qsizetype grenze = hoechstens;
    bool ende = false;
    int utf16 = 0; // as utf16Art, decided on the first block
    GeleseneZeilen zeilen;
    qsizetype geteilt = -1; // where the lines in `zeilen` end; -1 before the first pass
    for (;;) {
        while (!ende && zeilenenden / 2 < grenze) {
            const qsizetype bisher = text.size();
            if (text.capacity() < bisher + Block)
                text.reserve(std::max(2 * text.capacity(), bisher + Block));
            text.resize(bisher + Block);
            errno = 0;
            const qint64 gelesen = datei.read(text.data() + bisher, Block);
            if (gelesen < 0)
                throw Fehler(Meldung::dateiNichtOeffnen(vollerPfad(pfad), dateiGrund(datei)));
            text.resize(bisher + qsizetype(gelesen));
            if (bisher == 0)
                utf16 = utf16Art(text.constData(), text.size());
            if (gelesen == 0) {
                ende = true;
                break;
            }
            if (utf16) {
                // Code units from the first whole one in the new bytes.
                const bool klein = utf16 == 1;
                const qsizetype von = std::max<qsizetype>(2, bisher & ~qsizetype(1));
                for (qsizetype i = von; i + 1 < text.size(); i += 2) {
                    const char16_t einheit = utf16Einheit(text.constData() + i, klein);
                    if (einheit == 0) {
                        text.truncate(i);
                        ende = true;
                        break;
                    }
                    zeilenenden += einheit == u'\r' || einheit == u'\n';
                }
                if (ende)
                    break;
                continue;
            }
            const char *neu = text.constData() + bisher;
            if (const void *null = std::memchr(neu, 0, size_t(gelesen))) {
                text.truncate(static_cast<const char *>(null) - text.constData());
                ende = true;
                break;
            }
            zeilenenden += std::count_if(neu, neu + gelesen,
                                         [](char c) { return c == '\r' || c == '\n'; });
        }
        // A read that stopped early may have cut a character of several
        // bytes in two; the lines needed all end before the last line end.
        qsizetype laenge = text.size();
        if (!ende && utf16) {
            const bool klein = utf16 == 1;
            laenge = 2 + (laenge - 2) / 2 * 2;
            while (laenge > 2) {
                const char16_t einheit = utf16Einheit(text.constData() + laenge - 2, klein);
                if (einheit == u'\r' || einheit == u'\n')
                    break;
                laenge -= 2;
            }
        } else if (!ende) {
            while (laenge > 0 && text.at(laenge - 1) != '\r' && text.at(laenge - 1) != '\n')
                --laenge;
        }
        // The lines read before stay; only the bytes after them are split.
        // The choice of UTF-8 stands as long as those bytes are UTF-8 too;
        // when they are not, the whole text is Windows-1252 after all, and
        // then every line counts, so that reading ends with it.
        bool mehrbyte = false;
        if (geteilt < 0 || (zeilen.kodierung == Kodierung::Utf8
                            && !utf8Gueltig(text.constData() + geteilt, laenge - geteilt, mehrbyte)))
            zeilen = lesen(text.constData(), laenge, hoechstens);
        else
            weiterlesen(text.constData(), geteilt, laenge, hoechstens, zeilen);
        geteilt = laenge;
        if (ende || zeilen.zeilen.size() - zeilen.fremde.size() >= hoechstens)
            return zeilen;
        grenze = std::max(2 * grenze, hoechstens + zeilen.fremde.size());
    }
}

namespace {
void inhaltSchreiben(const QString &pfad, const QByteArray &text)
{
    // QSaveFile turns down a folder before it makes a system call, with a
    // text of its own and no error code.
    if (QFileInfo(pfad).isDir())
        throw Fehler(Meldung::dateiNichtErstellen(vollerPfad(pfad), systemGrund(EISDIR)));
    QSaveFile datei(pfad);
    errno = 0;
    if (!datei.open(QIODevice::WriteOnly))
        throw Fehler(Meldung::dateiNichtErstellen(vollerPfad(pfad), dateiGrund(datei)));
    // A short text waits in the write buffer until the file is closed, and
    // QSaveFile::commit() does not notice when writing it out fails there
    // (a full disk): it would put a truncated file in place of the old one.
    // Flushing first brings that failure to light; the temporary file is then
    // thrown away and the old file stays.
    if (datei.write(text) != text.size() || !datei.flush() || !datei.commit())
        throw Fehler(Meldung::streamSchreibfehler());
}
} // namespace

void DateiSchreiben(const QString &pfad, const Zeilen &zeilen)
{
    inhaltSchreiben(pfad, TextAusZeilen(zeilen));
}

void DateiSchreiben(const QString &pfad, const QStringList &zeilen, Kodierung kodierung)
{
    inhaltSchreiben(pfad, TextKodieren(zeilen, kodierung));
}
