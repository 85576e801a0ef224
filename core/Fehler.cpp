#include "Fehler.h"

#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>

Fehler::Fehler(QString meldung)
    : m_meldung(std::move(meldung)), m_utf8(m_meldung.toStdString())
{
}

namespace Meldung {
QString dateiNichtOeffnen(const QString &pfad, const QString &grund)
{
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
    const int code = errno;
    return code != 0 ? systemGrund(code) : datei.errorString();
}

QString mitSchlusspunkt(const QString &text)
{
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        return text + QLatin1Char('.');
    return text;
}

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
