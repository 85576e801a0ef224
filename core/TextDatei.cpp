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
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

using namespace TextInnen;

namespace {
// The names given by bytes, by their absolute shown form.
QHash<QString, QByteArray> &namenBytes()
{
    static QHash<QString, QByteArray> namen;
    return namen;
}

// Opens a file by the bytes of its name for reading; the descriptor, or -1
// with errno set. The one place that differs by platform: on Linux the
// descriptor is closed on exec, and the open does not block, so that a pipe
// is found out by fstat instead of waiting for a writer; Windows knows
// neither flag, but needs binary mode, or CR LF would come in as LF and a
// byte 0x1A would end the file.
int nachBytesOeffnen(const QByteArray &name)
{
#ifdef Q_OS_WIN
    return ::_open(name.constData(), _O_RDONLY | _O_BINARY);
#else
    return ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
#endif
}

// Opens a file named by bytes into `datei`; false when none is known by its name.
bool nachBytesOeffnen(QFile &datei)
{
    const auto name = namenBytes().constFind(QFileInfo(datei.fileName()).absoluteFilePath());
    if (name == namenBytes().cend())
        return false;
    const int fd = nachBytesOeffnen(*name);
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

// Opens a file for reading. Throws Fehler with the open message when the path
// names a folder, anything but a plain file (a pipe or a device, whose reading
// could wait for ever or never end), or a file that cannot be opened.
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
// How the block reader treats the lines, as a Leseweise asks.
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
    // are kept too.
    bool fremdeBehalten = false;
    // Lines that are too long stay in their place, holding their beginning,
    // and stand in `fremde` as well.
    bool langeAmOrt = false;

    explicit Leseart(const Leseweise &weise)
    {
        if (weise.zeilenwahl == Zeilenwahl::alle)
            return;
        zeilenGrenze = ZeilenGrenze;
        genannt = weise.genannt;
        langeAmOrt = weise.zeilenwahl == Zeilenwahl::langeAmOrt;
        nurLesbare = fremdeBehalten = weise.zeilenwahl == Zeilenwahl::auslassen;
    }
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

// One pass over a file, reading it into lines as TextdateiLesen describes
// them, block by block: only the bytes of lines not
// yet split are held, and with `art.nurLesbare` only the lines kept. Every
// byte is looked at a bounded number of times, so the time grows with the
// file's size, not faster. A pass that reads the text as UTF-8 can find later
// bytes that are none: the text is then Windows-1252 after all, and a new
// pass reads it from its start as such.
class Dateileser
{
public:
    Dateileser(QFile &datei, const QString &pfad, const Leseweise &weise, const Leseart &art, bool nurCp1252)
        : m_datei(datei), m_pfad(pfad), m_gesamt(datei.size()), m_hoechstens(weise.hoechstens), m_art(art),
          m_fortschritt(weise.fortschritt), m_hoechstensBytes(weise.hoechstensBytes),
          m_weiterreichen(art.nurLesbare || art.langeAmOrt)
    {
        if (nurCp1252)
            m_geteilt = 0;
    }

    // Reads until the text ends or the lines asked for are in; false when the
    // text must be read again as Windows-1252.
    bool durchlesen()
    {
        while (!m_ende && lesbar() < m_hoechstens) {
            const qint64 gelesen = blockLesen();
            if (m_ueberlang) {
                switch (langeZeileWeiter()) {
                case Schritt::weiter:
                    break;
                case Schritt::naechsterBlock:
                    continue;
                case Schritt::schluss:
                    return true;
                case Schritt::neuLesen:
                    return false;
                }
            }
            if (!neueZeilenTeilen(gelesen) || !langeZeileErkennen())
                return false;
        }
        return true;
    }

    // The lines read, with the encoding chosen.
    GeleseneZeilen nehmen()
    {
        GeleseneZeilen &zeilen = m_weiterreichen ? m_ergebnis : m_zeilen;
        zeilen.kodierung = m_wahl.kodierung;
        zeilen.mehrText = m_mehrText;
        return std::move(zeilen);
    }

private:
    // How a long line's bytes, read on, end.
    enum class Schritt {
        weiter,         // the line ended in this block; the rest is split
        naechsterBlock, // the line goes on beyond the block
        schluss,        // the text ends inside the line
        neuLesen,       // its bytes are no UTF-8 after all
    };

    qsizetype einheit() const { return m_utf16 ? 2 : 1; }

    qsizetype lesbar() const
    {
        return m_art.nurLesbare ? m_ergebnis.zeilen.size()
               : m_art.langeAmOrt ? m_ergebnis.zeilen.size() - m_ergebnis.fremde.size()
                                  : m_zeilen.zeilen.size() - m_zeilen.fremde.size();
    }

    bool istZeilenende(qsizetype i) const
    {
        if (!m_utf16)
            return m_text.at(i) == '\r' || m_text.at(i) == '\n';
        const char16_t c = utf16Einheit(m_text.constData() + i, m_utf16 == 1);
        return c == u'\r' || c == u'\n';
    }

    // A line named in `fremde`: left out, or with its beginning where it
    // stays in its place.
    void nennen(FremdeZeile zeile, QString anfang)
    {
        if (m_art.langeAmOrt) {
            zeile.nummer = m_ergebnis.zeilen.size();
            m_ergebnis.zeilen.append(std::move(anfang));
        } else {
            ++m_ergebnis.ausgelassen;
        }
        if (m_ergebnis.fremde.size() < m_art.genannt)
            m_ergebnis.fremde.append(std::move(zeile));
    }

    FremdeZeile zuLang(qsizetype zeile, const QString &anfang) const
    {
        FremdeZeile f;
        f.nummer = zeile;
        f.zuLang = true;
        f.utf16 = m_utf16 != 0;
        f.text = anfang;
        return f;
    }

    // Hands the lines split so far on into `m_ergebnis`, so that `m_zeilen`
    // holds only what is still to come.
    void weitergeben()
    {
        if (!m_weiterreichen)
            return;
        auto fremd = m_zeilen.fremde.cbegin();
        for (qsizetype i = 0; i < m_zeilen.zeilen.size(); ++i) {
            QString &zeile = m_zeilen.zeilen[i];
            if (fremd != m_zeilen.fremde.cend() && fremd->nummer == i) {
                FremdeZeile f = *fremd++;
                f.nummer += m_nummer;
                if (m_art.fremdeBehalten && !f.ungueltig && !f.zuLang && f.text.size() <= m_art.zeilenGrenze) {
                    // A U+FEFF that begins such a line is no letter of it.
                    if (zeile.startsWith(QChar(0xFEFF)))
                        zeile.remove(0, 1);
                    if (m_art.langeAmOrt || m_ergebnis.zeilen.size() < m_hoechstens)
                        m_ergebnis.zeilen.append(std::move(zeile));
                } else {
                    nennen(std::move(f), std::move(zeile));
                }
            } else if (zeile.size() > m_art.zeilenGrenze) {
                FremdeZeile f = zuLang(m_nummer + i, zeile.left(200));
                nennen(std::move(f), zeile.left(200));
            } else if (m_art.langeAmOrt || m_ergebnis.zeilen.size() < m_hoechstens) {
                m_ergebnis.zeilen.append(std::move(zeile));
            }
        }
        m_nummer += m_zeilen.zeilen.size();
        m_zeilen.zeilen.clear();
        m_zeilen.fremde.clear();
    }

    // Appends the next block to `m_text`, cut at the end of the text: its
    // first byte 0, in UTF-16 its first character 0. Returns how many bytes
    // came.
    qint64 blockLesen()
    {
        constexpr qsizetype Block = qsizetype(1) << 20;
        const qsizetype bisher = m_text.size();
        const bool erster = m_gelesenBisher == 0;
        m_text.resize(bisher + Block);
        dateifehlerVergessen();
        const qint64 gelesen = m_datei.read(m_text.data() + bisher, Block);
        if (gelesen < 0) {
            const int code = dateifehler();
            throw oeffnenFehler(m_pfad, code, m_datei.errorString());
        }
        m_text.resize(bisher + qsizetype(gelesen));
        if (erster)
            m_utf16 = utf16Art(m_text.constData(), m_text.size());
        m_gelesenBisher += gelesen;
        if (m_fortschritt && !m_fortschritt(m_gelesenBisher, m_gesamt))
            throw Abbruch();
        if (gelesen == 0)
            m_ende = true;
        // In UTF-16 from the first whole code unit in the new bytes;
        // m_text[0] always stands at a whole code unit.
        if (m_utf16) {
            const bool klein = m_utf16 == 1;
            for (qsizetype i = erster ? 2 : bisher & ~qsizetype(1); i + 1 < m_text.size(); i += 2)
                if (utf16Einheit(m_text.constData() + i, klein) == 0) {
                    m_text.truncate(i);
                    m_ende = true;
                    break;
                }
        } else if (const void *null = std::memchr(m_text.constData() + bisher, 0, size_t(gelesen))) {
            m_text.truncate(static_cast<const char *>(null) - m_text.constData());
            m_ende = true;
        }
        m_textBytes += m_text.size() - bisher;
        if (m_hoechstensBytes >= 0 && m_textBytes > m_hoechstensBytes)
            m_ende = m_mehrText = true;
        return gelesen;
    }

    // Inside a line longer than the limit: nothing of it is held, on to its
    // end. Its bytes still count for the choice of the encoding.
    Schritt langeZeileWeiter()
    {
        const qsizetype von = std::max<qsizetype>(0, m_geteilt);
        qsizetype i = von;
        while (i + einheit() <= m_text.size() && !istZeilenende(i))
            i += einheit();
        const bool drin = i + einheit() > m_text.size();
        const qsizetype bis = drin && !m_ende && !m_utf16 ? utf8Schnitt(m_text.constData(), i) : i;
        if (!m_utf16 && !m_wahl.weiter(m_text.constData() + von, bis - von))
            return Schritt::neuLesen;
        if (drin && !m_ende) {
            // Still inside it; an odd byte of UTF-16 or the start of a cut
            // UTF-8 sequence waits for the rest.
            m_text.remove(0, bis);
            m_geteilt = 0;
            return Schritt::naechsterBlock;
        }
        anfangBenennen(m_lange.text, m_lange);
        QString anfang = m_lange.text;
        nennen(std::move(m_lange), std::move(anfang));
        ++m_nummer;
        m_ueberlang = false;
        if (drin)
            return Schritt::schluss;
        m_text.remove(0, i);
        m_geteilt = einheit();
        return Schritt::weiter;
    }

    // Splits the lines that end in the bytes read so far: up to the last line
    // end, since a read that stopped early may have cut a character of
    // several bytes in two. `gelesen` bytes of the text are new. False when
    // they are no UTF-8 after all.
    bool neueZeilenTeilen(qint64 gelesen)
    {
        qsizetype laenge = m_text.size();
        if (!m_ende) {
            // The bytes before the new ones hold no line end after `anfang`:
            // they were searched on the last round.
            const qsizetype anfang = std::max<qsizetype>(m_geteilt, m_utf16 ? 2 : 0);
            const qsizetype untergrenze = std::max(anfang, m_text.size() - qsizetype(gelesen));
            laenge = m_utf16 ? 2 + std::max<qsizetype>(0, m_text.size() - 2) / 2 * 2 : m_text.size();
            while (laenge > untergrenze && !istZeilenende(laenge - einheit()))
                laenge -= einheit();
            if (laenge <= untergrenze)
                laenge = std::max<qsizetype>(m_geteilt, 0);
        }
        if (laenge <= std::max<qsizetype>(m_geteilt, 0) && !(m_ende && m_geteilt < 0))
            return true;
        // The lines read before stay; only the bytes after them are split, in
        // the encoding chosen on all bytes up to here.
        const qsizetype rest = m_weiterreichen ? m_hoechstens - lesbar() : m_hoechstens;
        if (m_geteilt < 0) {
            m_wahl.anfangen(m_text.constData(), laenge);
            m_zeilen = lesen(m_text.constData(), laenge, rest, m_wahl.kodierung);
        } else if (!m_wahl.weiter(m_text.constData() + m_geteilt, laenge - m_geteilt)) {
            return false;
        } else {
            m_zeilen.kodierung = m_wahl.kodierung;
            weiterlesen(m_text.constData(), m_geteilt, laenge, rest, m_zeilen);
        }
        weitergeben();
        const qsizetype behalten = std::min(laenge, einheit());
        m_text.remove(0, laenge - behalten);
        m_geteilt = behalten;
        return true;
    }

    // A line that grows beyond the limit is left out from here on. The limit
    // counts characters; a character of Windows-1252 takes up to three bytes
    // in UTF-8 and two in UTF-16, so beyond that many bytes the line is too
    // long in any case. False when its bytes are no UTF-8 after all.
    bool langeZeileErkennen()
    {
        const qsizetype zeilenStart = std::max<qsizetype>(m_geteilt, m_utf16 ? 2 : 0);
        const qsizetype bytesJeZeichen = m_geteilt >= 0 ? m_wahl.bytesJeZeichen() : m_utf16 ? 2 : 3;
        if (m_ende || m_art.zeilenGrenze == AlleZeilen
            || m_text.size() - zeilenStart <= m_art.zeilenGrenze * bytesJeZeichen)
            return true;
        // Up to `schnitt`, the long line's bytes count for the encoding now;
        // the rest waits for the next block.
        const qsizetype schnitt =
            m_utf16 ? m_text.size() & ~qsizetype(1) : utf8Schnitt(m_text.constData(), m_text.size());
        if (m_geteilt < 0) {
            // The encoding is chosen on the long line's beginning.
            m_wahl.anfangen(m_text.constData(), schnitt);
        } else if (!m_utf16 && !m_wahl.weiter(m_text.constData() + zeilenStart, schnitt - zeilenStart)) {
            return false;
        }
        m_zeilen.kodierung = m_wahl.kodierung;
        m_ueberlang = true;
        m_lange = zuLang(m_nummer + m_zeilen.zeilen.size(),
                         zeilenAnfang(m_text.constData() + zeilenStart, m_text.size() - zeilenStart, m_wahl.kodierung));
        m_text.remove(0, schnitt);
        m_geteilt = 0;
        return true;
    }

    QFile &m_datei;
    const QString &m_pfad;
    const qint64 m_gesamt;
    const qsizetype m_hoechstens;
    const Leseart &m_art;
    const Fortschritt &m_fortschritt;
    const qint64 m_hoechstensBytes;
    const bool m_weiterreichen; // the lines go on into m_ergebnis as they are split
    // The bytes not split yet; m_text[0, m_geteilt) is the line end before
    // them, kept so that an LF after a CR is known as part of it.
    QByteArray m_text;
    qsizetype m_geteilt = -1; // -1 before the encoding is chosen
    Kodierungswahl m_wahl;
    GeleseneZeilen m_zeilen;   // the lines of the last bytes split
    GeleseneZeilen m_ergebnis; // with nurLesbare or langeAmOrt: the lines handed on
    qsizetype m_nummer = 0;    // the file's lines handed on to m_ergebnis so far
    int m_utf16 = 0;           // as utf16Art, decided on the first block
    qint64 m_gelesenBisher = 0;
    qint64 m_textBytes = 0; // of the text read so far, up to its end
    bool m_mehrText = false; // the text goes on beyond m_hoechstensBytes
    bool m_ende = false;
    bool m_ueberlang = false; // inside a line longer than m_art.zeilenGrenze
    FremdeZeile m_lange;      // that line
};

} // namespace

GeleseneZeilen TextdateiLesen(const QString &pfad, const Leseweise &weise)
{
    const Leseart art(weise);
    QFile datei(pfad);
    zumLesenOeffnen(datei);
    for (bool nurCp1252 = false;; nurCp1252 = true) {
        if (nurCp1252 && !datei.seek(0)) {
            const int code = dateifehler();
            throw oeffnenFehler(pfad, code, datei.errorString());
        }
        Dateileser leser(datei, pfad, weise, art, nurCp1252);
        if (leser.durchlesen())
            return leser.nehmen();
    }
}

void GanzSchreiben(const QString &pfad, const std::function<bool(QIODevice &)> &schreiben)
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
    // thrown away and the old file stays. What a painter left as a cause on
    // its way says nothing about the writing, so only a failed `schreiben`
    // keeps its cause.
    dateifehlerVergessen();
    const bool geschrieben = schreiben(datei);
    if (geschrieben)
        dateifehlerVergessen();
    if (!geschrieben || !datei.flush() || !datei.commit()) {
        const int code = dateifehler();
        throw schreibFehler(pfad, code);
    }
}

void GanzSchreiben(const QString &pfad, const QByteArray &inhalt)
{
    GanzSchreiben(pfad, [&inhalt](QIODevice &datei) { return datei.write(inhalt) == inhalt.size(); });
}

void DateiSchreiben(const QString &pfad, const QStringList &zeilen, Kodierung kodierung)
{
    GanzSchreiben(pfad, TextKodieren(zeilen, kodierung));
}

QByteArray LesbarKodieren(const QStringList &zeilen, Kodierung &kodierung)
{
    if (kodierung == Kodierung::Cp1252) {
        QByteArray text = TextKodieren(zeilen, Kodierung::Cp1252);
        // Reading decides the encoding alone, without building a line.
        if (TextLesen(text, 0).kodierung == Kodierung::Cp1252)
            return text;
        kodierung = Kodierung::Utf8MitBom;
    }
    // Without its mark, a first line that begins with U+FEFF would begin
    // with the bytes of the mark, and lose that character.
    if (kodierung == Kodierung::Utf8 && !zeilen.isEmpty() && zeilen.constFirst().startsWith(QChar(0xFEFF)))
        kodierung = Kodierung::Utf8MitBom;
    return TextKodieren(zeilen, kodierung);
}

Kodierung LesbarSchreiben(const QString &pfad, const QStringList &zeilen, Kodierung kodierung)
{
    GanzSchreiben(pfad, LesbarKodieren(zeilen, kodierung));
    return kodierung;
}
