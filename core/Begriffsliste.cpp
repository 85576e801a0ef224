#include "Begriffsliste.h"

#include "Cp1252.h"
#include "Fehler.h"

#include <QFileInfo>
#include <algorithm>

GeleseneZeilen EditorDateiLesen(const QString &pfad)
{
    // One byte more than the memo takes tells a text that is too large apart
    // from one that just fits, without reading a huge file whole.
    QByteArray text = DateiInhalt(pfad, MemoKapazitaet + 1);
    text.truncate(qstrnlen(text.constData(), size_t(text.size())));
    if (text.size() > MemoKapazitaet)
        throw Fehler(Meldung::memoKapazitaet());
    GeleseneZeilen gelesen = TextLesen(text);
    const bool zuLang = std::any_of(gelesen.zeilen.cbegin(), gelesen.zeilen.cend(), [](const QByteArray &zeile) {
        return zeile.size() > MemoZeilenKapazitaet;
    }) || std::any_of(gelesen.fremde.cbegin(), gelesen.fremde.cend(), [](const FremdeZeile &zeile) {
        return zeile.text.size() > MemoZeilenKapazitaet;
    });
    if (zuLang)
        throw Fehler(Meldung::memoKapazitaet());
    return gelesen;
}

QByteArray BegriffNormalisieren(QByteArray zeile)
{
    zeile = inGrossbuchstaben(std::move(zeile));
    zeile.removeIf([](char c) { return c == ' '; });
    return zeile;
}

Zeilen BegriffslisteOrdnen(Zeilen zeilen, const Sortierung &sortierung)
{
    for (QByteArray &zeile : zeilen)
        zeile = BegriffNormalisieren(std::move(zeile));
    sortierung.sortieren(zeilen);
    return zeilen;
}

namespace {
QString beschriftung(const QString &name, qsizetype anzahl)
{
    return name + QLatin1Char(' ') + QString::number(anzahl) + QStringLiteral(" Begriffe");
}
} // namespace

QString BeschriftungNachLaden(const QString &pfad, qsizetype anzahl)
{
    return beschriftung(QFileInfo(pfad).fileName(), anzahl);
}

QString BeschriftungNachSpeichern(const QString &bisher, qsizetype anzahl)
{
    const qsizetype blank = bisher.indexOf(QLatin1Char(' '));
    return beschriftung(blank < 0 ? bisher : bisher.left(blank), anzahl);
}
