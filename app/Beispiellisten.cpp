#include "Beispiellisten.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <algorithm>

namespace {
const QString Ordner = QStringLiteral(":/beispiele/");
const QString Verzeichnis = QStringLiteral(":/beispiele/index.ini");

std::optional<Richtungen> richtungenNamens(const QString &name)
{
    for (Richtungen r : {Richtungen::leicht, Richtungen::mittel, Richtungen::schwer})
        if (name == QLatin1String(richtungsName(r)))
            return r;
    return std::nullopt;
}
} // namespace

Beispielverzeichnis BeispielverzeichnisLesen(const QByteArray &text)
{
    Beispielverzeichnis verzeichnis;
    // An editor may have put a byte-order mark before the first line.
    QString inhalt = QString::fromUtf8(text);
    if (inhalt.startsWith(QChar(0xFEFF)))
        inhalt.remove(0, 1);
    const QStringList zeilen = inhalt.split(QLatin1Char('\n'));
    for (qsizetype nummer = 1; nummer <= zeilen.size(); ++nummer) {
        const QString zeile = zeilen[nummer - 1].trimmed();
        auto fehler = [&](const QString &warum) {
            verzeichnis.fehler << QStringLiteral("Zeile %1: %2").arg(nummer).arg(warum);
        };
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char(';')))
            continue;
        if (zeile.startsWith(QLatin1Char('['))) {
            const QString name = zeile.mid(1, zeile.size() - 2).trimmed();
            if (!zeile.endsWith(QLatin1Char(']')) || name.isEmpty())
                fehler(QStringLiteral("„%1“ ist keine Klassenstufe in eckigen Klammern.").arg(zeile));
            else
                verzeichnis.stufen.append({name, {}});
            continue;
        }
        if (verzeichnis.stufen.isEmpty()) {
            fehler(QStringLiteral("„%1“ steht vor der ersten Klassenstufe.").arg(zeile));
            continue;
        }
        const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
        const QStringList angaben = zeile.mid(gleich + 1).split(QLatin1Char(','));
        Beispielliste liste;
        liste.eintrag = zeile.left(gleich).trimmed();
        liste.thema = QString(liste.eintrag).remove(QLatin1Char('&'));
        liste.klasse = verzeichnis.stufen.last().name;
        if (gleich < 0 || liste.thema.isEmpty() || angaben.size() != 2) {
            fehler(QStringLiteral("„%1“ nennt nicht Thema = Größe, Richtungen.").arg(zeile));
            continue;
        }
        bool zahl = false;
        liste.seite = angaben[0].trimmed().toInt(&zahl);
        const std::optional<Richtungen> richtungen = richtungenNamens(angaben[1].trimmed());
        if (!zahl || !istFeldseite(liste.seite)) {
            fehler(QStringLiteral("„%1“ ist keine Größe des Menüs.").arg(angaben[0].trimmed()));
            continue;
        }
        if (!richtungen) {
            fehler(QStringLiteral("„%1“ sind keine Richtungen des Menüs.").arg(angaben[1].trimmed()));
            continue;
        }
        liste.richtungen = *richtungen;
        verzeichnis.stufen.last().listen.append(liste);
    }
    return verzeichnis;
}

const QList<Beispielstufe> &Beispielstufen()
{
    static const QList<Beispielstufe> stufen = [] {
        QFile datei(Verzeichnis);
        return BeispielverzeichnisLesen(datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray()).stufen;
    }();
    return stufen;
}

QString Beispielpfad(const QString &thema) { return Ordner + thema + QStringLiteral(".txt"); }

bool IstBeispielliste(const QString &pfad) { return pfad.startsWith(Ordner); }

QString Beispielthema(const QString &pfad) { return QFileInfo(pfad).completeBaseName(); }

std::optional<Beispielliste> Beispielangaben(const QString &pfad)
{
    if (!IstBeispielliste(pfad))
        return std::nullopt;
    for (const Beispielstufe &stufe : Beispielstufen())
        for (const Beispielliste &liste : stufe.listen)
            if (Beispielpfad(liste.thema) == pfad)
                return liste;
    return std::nullopt;
}

QString Stufentitel(const QString &klasse)
{
    QString titel = klasse;
    const auto ziffer = std::find_if(titel.begin(), titel.end(), [](QChar c) { return c.isDigit(); });
    if (ziffer != titel.end())
        titel.insert(ziffer - titel.begin(), QLatin1Char('&'));
    return titel;
}

void BeispiellistenMenue(QMenu &menue)
{
    for (const Beispielstufe &stufe : Beispielstufen()) {
        QMenu *untermenue = menue.addMenu(Stufentitel(stufe.name));
        for (const Beispielliste &liste : stufe.listen)
            untermenue->addAction(liste.eintrag)->setData(Beispielpfad(liste.thema));
    }
}
