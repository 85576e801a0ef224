#include "Begriffsliste.h"

#include "Cp1252.h"
#include "Fehler.h"

#include <QFileInfo>
#include <algorithm>

GeleseneZeilen EditorDateiLesen(const QString &pfad)
{
    const auto zuGross = [&pfad](const QString &grund) {
        Fehler f(Meldung::memoKapazitaet(), grund);
        f.setDatei(pfad);
        return f;
    };
    // One byte more than the memo takes tells a text that is too large apart
    // from one that just fits, without reading a huge file whole.
    QByteArray text = DateiInhalt(pfad, MemoKapazitaet + 1);
    text.truncate(TextLaenge(text));
    if (text.size() > MemoKapazitaet)
        throw zuGross(QStringLiteral("Der Editor nimmt höchstens %1 MiB Text.").arg(MemoKapazitaet >> 20));
    GeleseneZeilen gelesen = TextLesen(text);
    auto fremd = gelesen.fremde.cbegin();
    for (qsizetype i = 0; i < gelesen.zeilen.size(); ++i) {
        qsizetype laenge = gelesen.zeilen.at(i).size();
        if (fremd != gelesen.fremde.cend() && fremd->nummer == i)
            laenge = (fremd++)->text.size();
        if (laenge > MemoZeilenKapazitaet)
            throw zuGross(QStringLiteral("Zeile %1 ist länger als %2 Zeichen, die längste Zeile, die der "
                                         "Editor nimmt.")
                              .arg(i + 1)
                              .arg(MemoZeilenKapazitaet));
    }
    return gelesen;
}

QByteArray BegriffNormalisieren(QByteArray zeile)
{
    zeile = inGrossbuchstaben(std::move(zeile));
    zeile.removeIf([](char c) { return c == ' '; });
    return zeile;
}

QString BegriffNormalisieren(const QString &zeile)
{
    QString text;
    text.reserve(zeile.size());
    for (const QChar c : zeile) {
        if (c == QLatin1Char(' '))
            continue;
        const int b = cp1252Byte(c.unicode());
        text += b < 0 ? c : zeichenAusCp1252(grossBuchstabe(char(b)));
    }
    return text;
}

Zeilen BegriffslisteOrdnen(Zeilen zeilen, const Sortierung &sortierung)
{
    for (QByteArray &zeile : zeilen)
        zeile = BegriffNormalisieren(std::move(zeile));
    sortierung.sortieren(zeilen);
    return zeilen;
}

QStringList BegriffstexteOrdnen(GeleseneZeilen gelesen, const Sortierung &sortierung)
{
    QStringList texte;
    texte.reserve(gelesen.zeilen.size());
    if (gelesen.fremde.isEmpty()) {
        for (const QByteArray &zeile : BegriffslisteOrdnen(std::move(gelesen.zeilen), sortierung))
            texte.append(ausCp1252(zeile));
        return texte;
    }
    auto fremd = gelesen.fremde.cbegin();
    for (qsizetype i = 0; i < gelesen.zeilen.size(); ++i) {
        if (fremd != gelesen.fremde.cend() && fremd->nummer == i)
            texte.append(BegriffNormalisieren((fremd++)->text));
        else
            texte.append(ausCp1252(BegriffNormalisieren(std::move(gelesen.zeilen[i]))));
    }
    std::stable_sort(texte.begin(), texte.end(), [&sortierung](const QString &a, const QString &b) {
        return sortierung.textVergleichen(a, b) < 0;
    });
    return texte;
}

QByteArray Versteckform(const QByteArray &begriff)
{
    QByteArray form;
    form.reserve(begriff.size());
    for (const char c : begriff) {
        const char gross = grossBuchstabe(c);
        if (gross == '\xDF') // ß
            form += "SS";
        else if (istBuchstabeOderZiffer(gross))
            form += gross;
    }
    return form;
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
