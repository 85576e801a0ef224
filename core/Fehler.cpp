/*
 * Builds the German error messages: an errno code becomes a system reason (systemGrund) and, for
 * opening, creating and writing, a plainer sentence for the user. The three factories
 * oeffnenFehler, erstellenFehler and schreibFehler put a headline, that sentence and the file's
 * name into a Fehler, and text() joins them into the lines to show. The sentence functions fall
 * through from the special to the general: erstellenSatz to schreibenSatz, and that to
 * systemGrund.
 */
#include "Fehler.h"
#include "Dateifehler.h"

#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>

// m_utf8 is made from the member, since the parameter has been moved from by then; m_meldung must
// therefore stay declared before m_utf8 in the class, as members are initialised in order of
// declaration.
Fehler::Fehler(QString meldung, QString grund)
    : m_meldung(std::move(meldung)), m_grund(std::move(grund)), m_utf8(m_meldung.toStdString())
{
}

void Fehler::setDatei(const QString &pfad) { m_datei = QFileInfo(pfad).fileName(); }

// For "/a/tiere.txt" and ENOENT from oeffnenFehler this gives "Datei /a/tiere.txt kann nicht
// geöffnet werden. Datei oder Verzeichnis nicht gefunden." and, on the next line, "tiere.txt: Die
// Datei gibt es nicht (mehr)." The file's name appears only in front of a reason; without one it
// is left out.
QString Fehler::text() const
{
    QString text = mitSchlusspunkt(m_meldung);
    if (!m_grund.isEmpty()) {
        text += QLatin1Char('\n');
        if (!m_datei.isEmpty())
            text += m_datei + QStringLiteral(": ");
        text += m_grund;
    }
    if (!m_hinweis.isEmpty())
        text += QLatin1Char('\n') + m_hinweis;
    return text;
}

namespace Meldung {
QString dateiNichtOeffnen(const QString &pfad, const QString &grund)
{
    // Both values go into one arg() call, which replaces them in a single pass; with chained calls
    // a "%2" inside the path would be taken for the placeholder.
    return QStringLiteral("Datei %1 kann nicht geöffnet werden. %2").arg(pfad, grund);
}
QString dateiNichtErstellen(const QString &pfad, const QString &grund)
{
    return QStringLiteral("Datei \"%1\" kann nicht erstellt werden. %2").arg(pfad, grund);
}
QString streamSchreibfehler() { return QStringLiteral("Stream-Schreibfehler"); }
QString memoKapazitaet() { return QStringLiteral("Text überschreitet Memo-Kapazität"); }
QString zeileNichtEinfuegen() { return QStringLiteral("Zeile kann nicht eingefügt werden"); }
QString listenindex(int maximum)
{
    return QStringLiteral("Listenindex überschreitet das Maximum (%1)").arg(maximum);
}
QString bereichspruefung() { return QStringLiteral("Fehler bei Bereichsprüfung"); }
QString begriffslisteAlsRaetsel() { return QStringLiteral("Begriffslisten lädt „Datei“ > „Begriffe laden“."); }
QString keineBegriffe() { return QStringLiteral("Die Datei enthält keine Begriffe."); }
}

QString systemGrund(int fehlercode)
{
    switch (fehlercode) {
    case ENOENT:
        return QStringLiteral("Datei oder Verzeichnis nicht gefunden");
    case EACCES:
        return QStringLiteral("Zugriff verweigert");
    case EPERM:
        return QStringLiteral("Vorgang nicht zulässig");
    case EISDIR:
        return QStringLiteral("Ist ein Verzeichnis");
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfades ist kein Verzeichnis");
    case ENOSPC:
        return QStringLiteral("Kein Platz mehr auf dem Datenträger");
#ifdef EDQUOT
    // Codes that not every platform defines stand in #ifdef, here and in schreibenSatz.
    case EDQUOT:
        return QStringLiteral("Speicherkontingent überschritten");
#endif
    case EROFS:
        return QStringLiteral("Schreibgeschütztes Dateisystem");
    case ENAMETOOLONG:
        return QStringLiteral("Dateiname zu lang");
#ifdef ELOOP
    case ELOOP:
        return QStringLiteral("Zu viele Ebenen symbolischer Verknüpfungen");
#endif
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Zu viele offene Dateien");
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return QStringLiteral("Datei wird gerade verwendet");
    case EEXIST:
        return QStringLiteral("Datei existiert bereits");
    case EFBIG:
        return QStringLiteral("Datei zu groß");
    case EIO:
        return QStringLiteral("Ein-/Ausgabefehler");
    case ENOMEM:
        return QStringLiteral("Nicht genügend Speicher");
    default:
        return qt_error_string(fehlercode);
    }
}

QString dateiGrund(const QFileDevice &datei)
{
    // Read before anything else touches the file system, as a later call could overwrite the
    // cause.
    const int code = dateifehler();
    return code != 0 ? systemGrund(code) : datei.errorString();
}

QString oeffnenSatz(int fehlercode)
{
    switch (fehlercode) {
    case ENOENT:
        return QStringLiteral("Die Datei gibt es nicht (mehr).");
    case EACCES:
    case EPERM:
        return QStringLiteral("Du hast kein Recht, diese Datei zu lesen.");
    case EISDIR:
        return QStringLiteral("Das ist ein Ordner, keine Datei.");
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfades ist kein Ordner.");
    case EIO:
        return QStringLiteral("Der Datenträger kann nicht gelesen werden.");
    default:
        // Code 0 would reach this branch too; oeffnenFehler keeps it away by leaving the sentence
        // empty.
        return mitSchlusspunkt(systemGrund(fehlercode));
    }
}

QString erstellenSatz(int fehlercode)
{
    switch (fehlercode) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Den Ordner gibt es nicht (mehr).");
    case EACCES:
    case EPERM:
        return QStringLiteral("Du hast kein Recht, in diesen Ordner zu schreiben.");
    case EISDIR:
        return QStringLiteral("Unter diesem Namen steht schon ein Ordner.");
    case EROFS:
        return QStringLiteral("Auf diesen Datenträger kann nichts geschrieben werden.");
    default:
        // What is not about the folder or the name fails as writing does: ENOSPC, for example,
        // gives "Auf dem Datenträger ist kein Platz mehr."
        return schreibenSatz(fehlercode);
    }
}

QString schreibenSatz(int fehlercode)
{
    switch (fehlercode) {
    case ENOSPC:
        return QStringLiteral("Auf dem Datenträger ist kein Platz mehr.");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("Dein Speicherplatz auf dem Datenträger ist aufgebraucht.");
#endif
    case EFBIG:
        return QStringLiteral("Die Datei wird zu groß für den Datenträger.");
    case EIO:
        return QStringLiteral("Der Datenträger kann nicht beschrieben werden.");
    // No known cause: schreibFehler passes 0 on unchecked, unlike the other two factories, so it
    // needs a sentence of its own here.
    case 0:
        return QStringLiteral("Die Datei konnte nicht vollständig geschrieben werden.");
    default:
        return mitSchlusspunkt(systemGrund(fehlercode));
    }
}

namespace {
Fehler dateiFehler(QString meldung, QString grund, const QString &pfad)
{
    Fehler f(std::move(meldung), std::move(grund));
    f.setDatei(pfad);
    return f;
}
QString vollerPfad(const QString &pfad) { return QFileInfo(pfad).absoluteFilePath(); }
} // namespace

// With code 0 Qt's own text stands in the headline and the reason stays empty, so text() shows the
// headline alone. The headline carries the absolute path, the line below it just the file's name.
Fehler oeffnenFehler(const QString &pfad, int fehlercode, const QString &qtGrund)
{
    return dateiFehler(
        Meldung::dateiNichtOeffnen(vollerPfad(pfad), fehlercode != 0 ? systemGrund(fehlercode) : qtGrund),
        fehlercode != 0 ? oeffnenSatz(fehlercode) : QString(), pfad);
}

Fehler erstellenFehler(const QString &pfad, int fehlercode, const QString &qtGrund)
{
    QString satz = fehlercode != 0 ? erstellenSatz(fehlercode) : QString();
    // Refused where the folder may be written: the file itself is the cause.
    const QFileInfo datei(pfad);
    // EACCES and EPERM otherwise blame the folder (erstellenSatz). That sentence is replaced only
    // when the file exists, cannot be written and its folder can; a new file in a locked folder
    // keeps the folder's sentence.
    if ((fehlercode == EACCES || fehlercode == EPERM) && datei.isFile() && !datei.isWritable()
        && QFileInfo(datei.absolutePath()).isWritable())
        satz = QStringLiteral("Die Datei ist schreibgeschützt.");
    return dateiFehler(
        Meldung::dateiNichtErstellen(vollerPfad(pfad), fehlercode != 0 ? systemGrund(fehlercode) : qtGrund),
        satz, pfad);
}

Fehler schreibFehler(const QString &pfad, int fehlercode)
{
    return dateiFehler(Meldung::streamSchreibfehler(), schreibenSatz(fehlercode), pfad);
}

// Compares the last character's code with that of "." (0x2E): a letter lies above it and gets a
// full stop, while a text ending in ".", "!" or ")" stays as it is, so applying this twice adds no
// second one. Empty text stays empty, and back() is not called on it.
QString mitSchlusspunkt(const QString &text)
{
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        return text + QLatin1Char('.');
    return text;
}

// Cuts the file name at its first dot and lowers all but the first character, which keeps its
// case: "/x/GITTER.neu.exe" gives "Gitter". A name that begins with a dot becomes empty.
QString programmTitel(const QString &programmDatei)
{
    QString name = QFileInfo(programmDatei).fileName();
    const qsizetype punkt = name.indexOf(QLatin1Char('.'));
    if (punkt >= 0)
        name.truncate(punkt);
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name;
}
