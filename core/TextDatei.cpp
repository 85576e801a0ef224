// Reading and writing text files: opening a file for reading, reading it in
// blocks until the lines asked for are in, and writing through a temporary
// file.
#include "TextInnen.h"

#include "Cp1252.h"
#include "Dateifehler.h"
#include "Fehler.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef O_CLOEXEC
#define O_CLOEXEC 0 // Windows: a child process inherits no descriptor of ours
#endif
#ifndef O_NONBLOCK
#define O_NONBLOCK 0 // Windows opens no pipe or device by a plain path
#endif
#ifndef O_BINARY
#define O_BINARY 0 // Windows: the bytes as they are, no CR LF turned to LF
#endif

using namespace TextInnen;

namespace {
// Opens a file for reading. Throws Fehler with the open message when the path
// names a folder, anything but a plain file (a pipe or a device, whose reading
// could wait for ever or never end), or a file that cannot be opened.
// The names given by bytes, by their absolute shown form.
QHash<QString, QByteArray> &namenBytes()
{
    static QHash<QString, QByteArray> namen;
    return namen;
}

// Opens a file named by bytes into `datei`; false when none is known by its name.
bool nachBytesOeffnen(QFile &datei)
{
    const auto name = namenBytes().constFind(QFileInfo(datei.fileName()).absoluteFilePath());
    if (name == namenBytes().cend())
        return false;
    const int fd = ::open(name->constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_BINARY);
    if (fd < 0) {
        const int code = dateifehler();
        throw oeffnenFehler(datei.fileName(), code);
    }
    struct stat art = {};
    if (::fstat(fd, &art) != 0 || !S_ISREG(art.st_mode)) {
        const int code = S_ISDIR(art.st_mode) ? EISDIR : dateifehler();
        ::close(fd);
        if (code != 0)
            throw oeffnenFehler(datei.fileName(), code);
        Fehler f = oeffnenFehler(datei.fileName(), 0, QStringLiteral("Keine gewöhnliche Datei"));
        f.setGrund(QStringLiteral("Das ist keine gewöhnliche Datei, sondern etwa eine Pipe oder ein Gerät."));
        throw f;
    }
    if (!datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw oeffnenFehler(datei.fileName(), 0, datei.errorString());
    }
    return true;
}

void zumLesenOeffnen(QFile &datei)
{
    if (nachBytesOeffnen(datei))
        return;
    const QFileInfo info(datei.fileName());
    if (info.isDir())
        throw oeffnenFehler(datei.fileName(), EISDIR);
    if (info.exists() && !info.isFile()) {
        Fehler f = oeffnenFehler(datei.fileName(), 0, QStringLiteral("Keine gewöhnliche Datei"));
        f.setGrund(QStringLiteral("Das ist keine gewöhnliche Datei, sondern etwa eine Pipe oder ein Gerät."));
        throw f;
    }
    dateifehlerVergessen();
    if (!datei.open(QIODevice::ReadOnly)) {
        const int code = dateifehler();
        throw oeffnenFehler(datei.fileName(), code, datei.errorString());
    }
}
} // namespace

void DateinamenBytesMerken(const QString &name, const QByteArray &bytes)
{
    QByteArray absolut = bytes;
    if (!bytes.startsWith('/'))
        absolut = QFile::encodeName(QDir::currentPath()) + '/' + bytes;
    namenBytes().insert(QFileInfo(name).absoluteFilePath(), absolut);
}

QByteArray DateiInhalt(const QString &pfad, qint64 hoechstens)
{
    QFile datei(pfad);
    zumLesenOeffnen(datei);
    dateifehlerVergessen();
    QByteArray inhalt = hoechstens < 0 ? datei.readAll() : datei.read(hoechstens);
    if (datei.error() != QFileDevice::NoError) {
        const int code = dateifehler();
        throw oeffnenFehler(pfad, code, datei.errorString());
    }
    return inhalt;
}

namespace {
// How a file is read into lines.
struct Leseart
{
    // Lines longer than this many characters are not held whole: beyond the
    // bytes that many characters can take only their beginning is kept.
    qsizetype zeilenGrenze = AlleZeilen;
    // Left-out lines are only counted, and the first `genannt` of them
    // named, instead of standing in the lines as well.
    bool nurLesbare = false;
    qsizetype genannt = AlleZeilen;
    // With `nurLesbare`: lines the code page cannot hold but that are text
    // are kept too, as UTF-8, and their places among the lines kept noted
    // here.
    QList<qsizetype> *fremdeBehalten = nullptr;
    // Lines that are too long stay in their place, holding the Windows-1252
    // bytes of their beginning, and stand in `fremde` as well.
    bool langeAmOrt = false;
};

// The beginning of a line, as written, to name it in a message.
QString zeilenAnfang(const char *p, qsizetype laenge, Kodierung kodierung)
{
    constexpr qsizetype Bytes = 200;
    laenge = std::min(laenge, Bytes);
    switch (kodierung) {
    case Kodierung::Utf16LE:
    case Kodierung::Utf16BE: {
        QString text;
        for (qsizetype i = 0; i + 1 < laenge; i += 2)
            text += QChar(utf16Einheit(p + i, kodierung == Kodierung::Utf16LE));
        return text;
    }
    case Kodierung::Utf8:
    case Kodierung::Utf8MitBom:
        return QString::fromUtf8(p, laenge);
    case Kodierung::Cp1252:
        break;
    }
    return ausCp1252(QByteArray(p, laenge));
}

// Where the text in p[0, ende) can be cut without cutting a UTF-8 sequence.
qsizetype utf8Schnitt(const char *p, qsizetype ende)
{
    qsizetype schnitt = ende;
    for (int k = 0; k < 3 && schnitt > 0 && (uchar(p[schnitt - 1]) & 0xC0) == 0x80; ++k)
        --schnitt;
    if (schnitt > 0 && uchar(p[schnitt - 1]) >= 0xC0)
        --schnitt;
    return schnitt;
}

// The lines of a file in Windows-1252, as DateiLesen describes them, read
// block by block: only the bytes of lines not yet split are held, and with
// `art.nurLesbare` only the lines kept. `ausgelassen` counts the lines left
// out. Every byte is looked at a bounded number of times, so the time grows
// with the file's size, not faster.
GeleseneZeilen dateiLesen(const QString &pfad, qsizetype hoechstens, const Leseart &art,
                          const Fortschritt &fortschritt, qsizetype &ausgelassen)
{
    QFile datei(pfad);
    zumLesenOeffnen(datei);
    const qint64 gesamt = datei.size();
    constexpr qsizetype Block = qsizetype(1) << 20;
    // Bytes that are no UTF-8 after a part read as UTF-8 make the whole text
    // Windows-1252; it is then read again from its start.
    bool nurCp1252 = false;
    for (;;) {
        if (nurCp1252 && !datei.seek(0)) {
            const int code = dateifehler();
            throw oeffnenFehler(pfad, code, datei.errorString());
        }
        // The bytes not split yet; text[0, geteilt) is the line end before
        // them, kept so that an LF after a CR is known as part of it.
        QByteArray text;
        qsizetype geteilt = -1; // -1 before the encoding is chosen
        Kodierungswahl wahl;
        GeleseneZeilen zeilen;
        if (nurCp1252)
            geteilt = 0;
        GeleseneZeilen ergebnis; // with nurLesbare or langeAmOrt: the lines handed on
        qsizetype nummer = 0;    // the file's lines handed on to `ergebnis` so far
        ausgelassen = 0;
        int utf16 = 0; // as utf16Art, decided on the first block
        qint64 gelesenBisher = 0;
        bool ende = false;
        bool ueberlang = false; // inside a line longer than art.zeilenGrenze
        FremdeZeile lange;      // that line
        const bool weiterreichen = art.nurLesbare || art.langeAmOrt;
        const auto lesbar = [&] {
            return art.nurLesbare ? ergebnis.zeilen.size()
                   : art.langeAmOrt ? ergebnis.zeilen.size() - ergebnis.fremde.size()
                                    : zeilen.zeilen.size() - zeilen.fremde.size();
        };
        // A line left out, with its beginning where it stays in its place.
        const auto nennen = [&](FremdeZeile zeile, QByteArray anfang) {
            if (art.langeAmOrt) {
                zeile.nummer = ergebnis.zeilen.size();
                ergebnis.zeilen.append(std::move(anfang));
            }
            if (ergebnis.fremde.size() < art.genannt)
                ergebnis.fremde.append(std::move(zeile));
            ++ausgelassen;
        };
        const auto zuLang = [&](qsizetype zeile, const QString &anfang) {
            FremdeZeile f;
            f.nummer = zeile;
            f.zuLang = true;
            f.utf16 = utf16 != 0;
            f.text = anfang;
            return f;
        };
        // Hands the lines split so far on into `ergebnis`, so that
        // `zeilen` holds only what is still to come.
        const auto weitergeben = [&] {
            if (!weiterreichen)
                return;
            auto fremd = zeilen.fremde.cbegin();
            for (qsizetype i = 0; i < zeilen.zeilen.size(); ++i) {
                QByteArray &zeile = zeilen.zeilen[i];
                if (fremd != zeilen.fremde.cend() && fremd->nummer == i) {
                    FremdeZeile f = *fremd++;
                    f.nummer += nummer;
                    if (art.fremdeBehalten && !f.ungueltig && !f.zuLang && f.text.size() <= art.zeilenGrenze) {
                        if (art.langeAmOrt || ergebnis.zeilen.size() < hoechstens) {
                            art.fremdeBehalten->append(ergebnis.zeilen.size());
                            ergebnis.zeilen.append(f.text.toUtf8());
                        }
                    } else {
                        nennen(std::move(f), std::move(zeile));
                    }
                } else if (zeile.size() > art.zeilenGrenze) {
                    FremdeZeile f = zuLang(nummer + i, ausCp1252(zeile.left(200)));
                    nennen(std::move(f), zeile.left(200));
                } else if (art.langeAmOrt || ergebnis.zeilen.size() < hoechstens) {
                    ergebnis.zeilen.append(std::move(zeile));
                }
            }
            nummer += zeilen.zeilen.size();
            zeilen.zeilen.clear();
            zeilen.fremde.clear();
        };
        bool neuLesen = false;
        while (!ende && lesbar() < hoechstens) {
            const qsizetype bisher = text.size();
            const bool erster = gelesenBisher == 0;
            text.resize(bisher + Block);
            dateifehlerVergessen();
            const qint64 gelesen = datei.read(text.data() + bisher, Block);
            if (gelesen < 0) {
                const int code = dateifehler();
                throw oeffnenFehler(pfad, code, datei.errorString());
            }
            text.resize(bisher + qsizetype(gelesen));
            if (erster)
                utf16 = utf16Art(text.constData(), text.size());
            gelesenBisher += gelesen;
            if (fortschritt && !fortschritt(gelesenBisher, gesamt))
                throw Abbruch();
            if (gelesen == 0)
                ende = true;
            // The end of the text: its first byte 0, in UTF-16 its first
            // character 0 (from the first whole code unit in the new bytes;
            // text[0] always stands at a whole code unit).
            if (utf16) {
                const bool klein = utf16 == 1;
                for (qsizetype i = erster ? 2 : bisher & ~qsizetype(1); i + 1 < text.size(); i += 2)
                    if (utf16Einheit(text.constData() + i, klein) == 0) {
                        text.truncate(i);
                        ende = true;
                        break;
                    }
            } else if (const void *null = std::memchr(text.constData() + bisher, 0, size_t(gelesen))) {
                text.truncate(static_cast<const char *>(null) - text.constData());
                ende = true;
            }
            // Where the lines to split now end: at the last line end read,
            // since a read that stopped early may have cut a character of
            // several bytes in two.
            const qsizetype einheit = utf16 ? 2 : 1;
            const auto istZeilenende = [&](qsizetype i) {
                if (!utf16)
                    return text.at(i) == '\r' || text.at(i) == '\n';
                const char16_t c = utf16Einheit(text.constData() + i, utf16 == 1);
                return c == u'\r' || c == u'\n';
            };
            if (ueberlang) {
                // Nothing of the long line is held: on to its end. Its bytes
                // still count for the choice of the encoding.
                const qsizetype von = std::max<qsizetype>(0, geteilt);
                qsizetype i = von;
                while (i + einheit <= text.size() && !istZeilenende(i))
                    i += einheit;
                const bool drin = i + einheit > text.size();
                const qsizetype bis = drin && !ende && !utf16 ? utf8Schnitt(text.constData(), i) : i;
                if (!utf16 && !wahl.weiter(text.constData() + von, bis - von)) {
                    neuLesen = true;
                    break;
                }
                if (drin && !ende) {
                    // Still inside it; an odd byte of UTF-16 or the start of
                    // a cut UTF-8 sequence waits for the rest.
                    text.remove(0, bis);
                    geteilt = 0;
                    continue;
                }
                QByteArray anfang = anfangCp1252(lange.text, lange);
                nennen(std::move(lange), std::move(anfang));
                ++nummer;
                ueberlang = false;
                if (drin)
                    break; // the text ends inside the long line
                text.remove(0, i);
                geteilt = einheit;
            }
            qsizetype laenge = text.size();
            if (!ende) {
                // The bytes before the new ones hold no line end after
                // `anfang`: they were searched on the last round.
                const qsizetype anfang = std::max<qsizetype>(geteilt, utf16 ? 2 : 0);
                const qsizetype untergrenze = std::max(anfang, text.size() - qsizetype(gelesen));
                laenge = utf16 ? 2 + std::max<qsizetype>(0, text.size() - 2) / 2 * 2 : text.size();
                while (laenge > untergrenze && !istZeilenende(laenge - einheit))
                    laenge -= einheit;
                if (laenge <= untergrenze)
                    laenge = std::max<qsizetype>(geteilt, 0);
            }
            if (laenge > std::max<qsizetype>(geteilt, 0) || (ende && geteilt < 0)) {
                // The lines read before stay; only the bytes after them are
                // split, in the encoding chosen on all bytes up to here.
                const qsizetype rest = weiterreichen ? hoechstens - lesbar() : hoechstens;
                if (geteilt < 0) {
                    wahl.anfangen(text.constData(), laenge);
                    zeilen = lesen(text.constData(), laenge, rest, wahl.kodierung);
                } else if (!wahl.weiter(text.constData() + geteilt, laenge - geteilt)) {
                    neuLesen = true;
                    break;
                } else {
                    zeilen.kodierung = wahl.kodierung;
                    weiterlesen(text.constData(), geteilt, laenge, rest, zeilen);
                }
                weitergeben();
                const qsizetype behalten = std::min(laenge, einheit);
                text.remove(0, laenge - behalten);
                geteilt = behalten;
            }
            // A line that grows beyond the limit is left out from here on.
            // The limit counts characters; a character of Windows-1252 takes
            // up to three bytes in UTF-8 and two in UTF-16, so beyond that
            // many bytes the line is too long in any case.
            const qsizetype zeilenStart = std::max<qsizetype>(geteilt, utf16 ? 2 : 0);
            const qsizetype bytesJeZeichen = geteilt >= 0 ? wahl.bytesJeZeichen() : utf16 ? 2 : 3;
            if (!ende && art.zeilenGrenze != AlleZeilen
                && text.size() - zeilenStart > art.zeilenGrenze * bytesJeZeichen) {
                // Up to `schnitt`, the long line's bytes count for the
                // encoding now; the rest waits for the next block.
                const qsizetype schnitt =
                    utf16 ? text.size() & ~qsizetype(1) : utf8Schnitt(text.constData(), text.size());
                if (geteilt < 0) {
                    // The encoding is chosen on the long line's beginning.
                    wahl.anfangen(text.constData(), schnitt);
                } else if (!utf16 && !wahl.weiter(text.constData() + zeilenStart, schnitt - zeilenStart)) {
                    neuLesen = true;
                    break;
                }
                zeilen.kodierung = wahl.kodierung;
                ueberlang = true;
                lange = zuLang(nummer + zeilen.zeilen.size(),
                               zeilenAnfang(text.constData() + zeilenStart, text.size() - zeilenStart,
                                            wahl.kodierung));
                text.remove(0, schnitt);
                geteilt = 0;
            }
        }
        if (neuLesen) {
            nurCp1252 = true;
            continue;
        }
        if (!weiterreichen) {
            zeilen.kodierung = wahl.kodierung;
            return zeilen;
        }
        ergebnis.kodierung = wahl.kodierung;
        return ergebnis;
    }
}
} // namespace

GeleseneZeilen DateiLesen(const QString &pfad, qsizetype hoechstens, const Fortschritt &fortschritt)
{
    qsizetype ausgelassen = 0;
    return dateiLesen(pfad, hoechstens, Leseart(), fortschritt, ausgelassen);
}

GeleseneZeilen DateiLesenBegrenzt(const QString &pfad, qsizetype hoechstens, const Fortschritt &fortschritt)
{
    Leseart art;
    art.zeilenGrenze = ZeilenGrenze;
    art.langeAmOrt = true;
    qsizetype ausgelassen = 0;
    return dateiLesen(pfad, hoechstens, art, fortschritt, ausgelassen);
}

Begriffsdatei BegriffsdateiLesen(const QString &pfad, qsizetype hoechstens, const Fortschritt &fortschritt)
{
    Leseart art;
    art.zeilenGrenze = ZeilenGrenze;
    art.nurLesbare = true;
    art.genannt = GenannteAusgelassene;
    QList<qsizetype> fremde;
    art.fremdeBehalten = &fremde;
    Begriffsdatei datei;
    GeleseneZeilen zeilen = dateiLesen(pfad, hoechstens, art, fortschritt, datei.ausgelassen);
    datei.begriffe.reserve(zeilen.zeilen.size());
    auto fremd = fremde.cbegin();
    for (qsizetype i = 0; i < zeilen.zeilen.size(); ++i) {
        if (fremd != fremde.cend() && *fremd == i) {
            datei.begriffe.append(QString::fromUtf8(zeilen.zeilen.at(i)));
            ++fremd;
        } else {
            datei.begriffe.append(ausCp1252(zeilen.zeilen.at(i)));
        }
    }
    // The lines go in one sweep once all are text: freed one by one between
    // the new strings, they cost the allocator more than the strings do.
    zeilen.zeilen = Zeilen();
    datei.genannt = std::move(zeilen.fremde);
    return datei;
}

namespace {
void inhaltSchreiben(const QString &pfad, const QByteArray &text)
{
    // QSaveFile turns down a folder before it makes a system call, with a
    // text of its own and no error code.
    const QFileInfo info(pfad);
    if (info.isDir())
        throw erstellenFehler(pfad, EISDIR);
    // QSaveFile turns down a file it may not write, also with a text of its
    // own; the file could otherwise be replaced, since only its folder
    // decides that.
    if (info.isFile() && !info.isWritable())
        throw erstellenFehler(pfad, EACCES);
    QSaveFile datei(pfad);
    dateifehlerVergessen();
    if (!datei.open(QIODevice::WriteOnly)) {
        const int code = dateifehler();
        throw erstellenFehler(pfad, code, datei.errorString());
    }
    // A short text waits in the write buffer until the file is closed, and
    // QSaveFile::commit() does not notice when writing it out fails there
    // (a full disk): it would put a truncated file in place of the old one.
    // Flushing first brings that failure to light; the temporary file is then
    // thrown away and the old file stays.
    dateifehlerVergessen();
    if (datei.write(text) != text.size() || !datei.flush() || !datei.commit()) {
        const int code = dateifehler();
        throw schreibFehler(pfad, code);
    }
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
