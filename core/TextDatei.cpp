#include "TextDatei.h"

#include "Fehler.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

Zeilen TextZeilen(const QByteArray &bytes)
{
    const char *p = bytes.constData();
    const qsizetype ende = qstrnlen(p, size_t(bytes.size()));
    Zeilen zeilen;
    qsizetype anfang = 0;
    qsizetype i = 0;
    while (i < ende) {
        const char c = p[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        zeilen.append(QByteArray(p + anfang, i - anfang));
        i += (c == '\r' && i + 1 < ende && p[i + 1] == '\n') ? 2 : 1;
        anfang = i;
    }
    if (anfang < ende)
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
} // namespace

QByteArray DateiInhalt(const QString &pfad, qint64 hoechstens)
{
    QFile datei(pfad);
    if (QFileInfo(pfad).isDir())
        throw Fehler(Meldung::dateiNichtOeffnen(vollerPfad(pfad), QStringLiteral("Ist ein Verzeichnis")));
    if (!datei.open(QIODevice::ReadOnly))
        throw Fehler(Meldung::dateiNichtOeffnen(vollerPfad(pfad), datei.errorString()));
    QByteArray inhalt = hoechstens < 0 ? datei.readAll() : datei.read(hoechstens);
    if (datei.error() != QFileDevice::NoError)
        throw Fehler(Meldung::dateiNichtOeffnen(vollerPfad(pfad), datei.errorString()));
    return inhalt;
}

Zeilen DateiLesen(const QString &pfad) { return TextZeilen(DateiInhalt(pfad)); }

void DateiSchreiben(const QString &pfad, const Zeilen &zeilen)
{
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        throw Fehler(Meldung::dateiNichtErstellen(vollerPfad(pfad), datei.errorString()));
    const QByteArray text = TextAusZeilen(zeilen);
    if (datei.write(text) != text.size() || !datei.commit())
        throw Fehler(Meldung::streamSchreibfehler());
}
