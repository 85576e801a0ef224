// What the fuzz targets share: a check that stops the run loudly, so that
// libFuzzer keeps the input, and the comparator of the program's lists.
#pragma once

#include "Cp1252.h"
#include "Sortierung.h"
#include "TextDatei.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QLocale>
#include <cstdio>
#include <cstdlib>

// Ends the run with a message when a property does not hold.
inline void pruefen(bool gilt, const char *was)
{
    if (!gilt) {
        std::fprintf(stderr, "Eigenschaft verletzt: %s\n", was);
        std::abort();
    }
}

// The same for a check that returns why it fails (empty when it holds), and
// says why.
inline void pruefenGrund(const QString &grund, const char *was)
{
    if (!grund.isEmpty())
        std::fprintf(stderr, "%s: %s\n", was, qPrintable(grund));
    pruefen(grund.isEmpty(), was);
}

// The order of the program's lists under the German locale, the one the
// program falls back to; built once, since building a collator is slow.
inline const Sortierung &deutscheSortierung()
{
    static const Sortierung sortierung{QLocale(QLocale::German, QLocale::Germany)};
    return sortierung;
}

// The lines of a text as the program's lists take them: a line of
// Windows-1252 as its characters, a line in another alphabet as written.
inline QStringList textZeilen(const QByteArray &bytes)
{
    return TextLesen(bytes).zeilen;
}

inline QByteArray alsBytes(const uint8_t *daten, size_t groesse)
{
    return QByteArray(reinterpret_cast<const char *>(daten), qsizetype(groesse));
}

// The long mode (WORTFANG_FUZZ_GROSS set, see scripts/fuzz --gross): each
// input stands behind `vorne` and enough lines of ASCII to reach past the
// first block of 1 MiB that the file readers read, so the input straddles
// the block's end. The first two bytes of the input move it by up to 8 KiB.
inline bool grosserModus()
{
    static const bool gross = qEnvironmentVariableIsSet("WORTFANG_FUZZ_GROSS");
    return gross;
}

inline QByteArray gross(const QByteArray &bytes, const QByteArray &vorne = {})
{
    if (!grosserModus())
        return bytes;
    const int verschiebung = bytes.size() >= 2 ? (uchar(bytes.at(0)) << 8 | uchar(bytes.at(1))) % 8192 : 0;
    const qsizetype fuellung = (qsizetype(1) << 20) - 4096 + verschiebung - vorne.size();
    QByteArray text = vorne + QByteArray("ASCII ZEILE\r\n").repeated(fuellung / 13 + 1).left(fuellung);
    return text + bytes;
}

// The bytes written to a file, which is then read back by `lesen`.
template <typename Lesen>
void ausDatei(const QByteArray &bytes, Lesen &&lesen)
{
    static const QString pfad =
        QDir::temp().filePath(QStringLiteral("wortfang-fuzz-%1").arg(QCoreApplication::applicationPid()));
    {
        QFile datei(pfad);
        pruefen(datei.open(QIODevice::WriteOnly) && datei.write(bytes) == bytes.size(), "Datei geschrieben");
    }
    lesen(pfad);
}
