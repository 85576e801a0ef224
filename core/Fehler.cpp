#include "Fehler.h"

#include <QFileInfo>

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
