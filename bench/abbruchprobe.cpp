// Kills the program with SIGKILL while it writes, and looks at what stands
// where the file was: the earlier file, a new one whole, or anything else,
// a partial file, which must never be. For each kind of file a child
// process writes it over and over, the way the program does, and is killed
// at moments spread over two writes; then the file is read back.
//
//   abbruchprobe [Anzahl [Art ...]]   50 kills per kind unless given
//
// The kinds: "editor" (a term list of 200 000 lines saved by the editor's
// "Speichern", its dialogs scripted), "einstellungen" (the settings file,
// a value of 400 KB changed at every write), "druck" ("Begriffe drucken"
// into a file, 4000 terms on some 70 pages of PDF). Prints one line per
// kind: kills, earlier file found, new file found, partial files, other
// files left in the folder (temporary files, a settings lock); ends with 1
// when a partial file was found. The kind "unsicher" writes the editor's
// list in place, without a temporary file: there the probe must find parts.
#include "Drucken.h"
#include "Einstellungen.h"
#include "SkriptDialoge.h"
#include "TextDatei.h"
#include "WortEditor.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <random>

namespace {

const QByteArray Alt = "ALT\r\n";

QStringList editorListe()
{
    QStringList zeilen;
    for (int i = 0; i < 200000; ++i)
        zeilen << QStringLiteral("BEGRIFF%1").arg(i, 6, 10, QLatin1Char('0'));
    return zeilen; // already in the editor's order
}

QString einstellungsWert(int fassung) { return QString(400000, QChar(u'A' + fassung % 2)); }

Suchwoerter druckBegriffe()
{
    Suchwoerter begriffe;
    for (int i = 0; i < 4000; ++i)
        begriffe << QStringLiteral("DRUCKBEGRIFF%1").arg(i);
    return begriffe;
}

// The child: writes the file of its kind over and over, and says once it is
// ready, before its first write. With `einmal`, writes once and prints how
// many milliseconds that took.
int schreiben(const QString &art, const QString &pfad, bool einmal)
{
    // From "bereit" on: a kill is spread over the first writes, warm-up
    // included.
    QElapsedTimer uhr;
    if (art == QLatin1String("unsicher")) {
        // The harness's own check: a file written in place, without a
        // temporary file, is found in parts.
        const QByteArray text = TextKodieren(editorListe(), Kodierung::Cp1252);
        std::puts("bereit");
        std::fflush(stdout);
        uhr.start();
        do {
            QFile datei(pfad);
            if (!datei.open(QIODevice::WriteOnly))
                return 1;
            for (qsizetype i = 0; i < text.size(); i += 4096) {
                datei.write(text.mid(i, 4096));
                datei.flush();
            }
        } while (!einmal);
    } else if (art == QLatin1String("editor")) {
        SkriptDialoge dialoge;
        TBegriffEditor editor(dialoge);
        editor.Wortschatz->setPlainText(editorListe().join(QStringLiteral("\r\n")));
        std::puts("bereit");
        std::fflush(stdout);
        uhr.start();
        do {
            dialoge.dateien = {pfad};
            editor.Speichern->trigger();
        } while (!einmal);
    } else if (art == QLatin1String("einstellungen")) {
        Einstellungen einstellungen(pfad);
        std::puts("bereit");
        std::fflush(stdout);
        uhr.start();
        for (int fassung = 0;; ++fassung) {
            einstellungen.setzen(QStringLiteral("probe/wert"), einstellungsWert(fassung));
            einstellungen.setzen(QStringLiteral("probe/ende"), fassung);
            if (einmal)
                break;
        }
    } else {
        const Suchwoerter begriffe = druckBegriffe();
        QPrinter drucker;
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pfad);
        std::puts("bereit");
        std::fflush(stdout);
        uhr.start();
        do {
            BegriffeDrucken(drucker, begriffe, QDate(2027, 1, 4));
        } while (!einmal);
    }
    std::printf("%lld\n", static_cast<long long>(uhr.elapsed()));
    return 0;
}

struct Befund
{
    int alt = 0;
    int neu = 0;
    int kaputt = 0;
    int reste = 0;
};

// What the file of that kind holds: the earlier one, a new one whole, or
// neither.
enum class Stand { alt, neu, kaputt };

Stand pruefen(const QString &art, const QString &pfad, const QByteArray &ganz)
{
    const QByteArray inhalt = DateiInhalt(pfad);
    if (inhalt == Alt)
        return Stand::alt;
    if (art == QLatin1String("editor") || art == QLatin1String("unsicher"))
        return inhalt == ganz ? Stand::neu : Stand::kaputt;
    if (art == QLatin1String("einstellungen")) {
        const QSettings gelesen(pfad, QSettings::IniFormat);
        if (gelesen.status() != QSettings::NoError)
            return Stand::kaputt;
        // The value and the count are written by two changes: the value may
        // be one ahead of the count, and after the first change alone there
        // is no count yet.
        const int fassung = gelesen.value(QStringLiteral("probe/ende"), -1).toInt();
        const QString wert = gelesen.value(QStringLiteral("probe/wert")).toString();
        const bool stimmt = fassung < 0 ? wert == einstellungsWert(0)
                                        : wert == einstellungsWert(fassung) || wert == einstellungsWert(fassung + 1);
        return stimmt ? Stand::neu : Stand::kaputt;
    }
    // A PDF of the same pages: as long as a whole one, with its end mark.
    return inhalt.startsWith("%PDF-") && inhalt.size() == ganz.size() && inhalt.right(32).contains("%%EOF")
               ? Stand::neu
               : Stand::kaputt;
}

bool kindStarten(QProcess &kind, const QStringList &argumente)
{
    kind.start(QCoreApplication::applicationFilePath(), argumente);
    if (!kind.waitForStarted(10000))
        return false;
    while (!kind.canReadLine())
        if (!kind.waitForReadyRead(60000))
            return false;
    return kind.readLine().trimmed() == "bereit";
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList argumente = app.arguments().mid(1);
    if (argumente.size() == 3 && argumente.at(0).startsWith(QLatin1String("--schreiben")))
        return schreiben(argumente.at(1), argumente.at(2), argumente.at(0) == QLatin1String("--schreiben-einmal"));

    const int anzahl = argumente.isEmpty() ? 50 : argumente.at(0).toInt();
    QStringList arten = argumente.mid(1);
    if (arten.isEmpty())
        arten = {QStringLiteral("editor"), QStringLiteral("einstellungen"), QStringLiteral("druck")};
    std::mt19937 zufall(45);
    bool kaputt = false;
    for (const QString &art : std::as_const(arten)) {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(art == QLatin1String("druck") ? QStringLiteral("liste.pdf")
                                             : art == QLatin1String("editor") ? QStringLiteral("liste.txt")
                                                                              : QStringLiteral("wortfang.ini"));
        // One whole write first: how long it takes, and what it gives.
        QProcess probe;
        if (!kindStarten(probe, {QStringLiteral("--schreiben-einmal"), art, pfad}) || !probe.waitForFinished(120000)) {
            std::fprintf(stderr, "%s: der Probelauf scheitert\n", qPrintable(art));
            return 2;
        }
        const int dauer = std::max(1, probe.readAllStandardOutput().trimmed().toInt());
        const QByteArray ganz = DateiInhalt(pfad);

        Befund befund;
        for (int k = 0; k < anzahl; ++k) {
            GanzSchreiben(pfad, Alt);
            for (const QString &rest : QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden))
                if (ordner.filePath(rest) != pfad)
                    QFile::remove(ordner.filePath(rest));
            QProcess kind;
            if (!kindStarten(kind, {QStringLiteral("--schreiben"), art, pfad})) {
                std::fprintf(stderr, "%s: das Kind startet nicht\n", qPrintable(art));
                return 2;
            }
            // Anywhere in the first two writes, the first one's start included.
            const int warten = int(zufall() % unsigned(2 * dauer + 1));
            QThread::msleep(unsigned(warten));
            kind.kill();
            kind.waitForFinished(10000);
            switch (pruefen(art, pfad, ganz)) {
            case Stand::alt:
                ++befund.alt;
                break;
            case Stand::neu:
                ++befund.neu;
                break;
            case Stand::kaputt:
                ++befund.kaputt;
                std::fprintf(stderr, "%s: nach %d ms ein Teil der Datei, %lld Bytes\n", qPrintable(art), warten,
                             static_cast<long long>(QFileInfo(pfad).size()));
                break;
            }
            befund.reste += int(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).size()) - 1;
        }
        std::printf("%s: %d Abbrueche (ein Schreiben %d ms), alte Datei %d, neue ganz %d, Teildateien %d, "
                    "andere Dateien im Ordner %d\n",
                    qPrintable(art), anzahl, dauer, befund.alt, befund.neu, befund.kaputt, befund.reste);
        std::fflush(stdout);
        kaputt = kaputt || befund.kaputt > 0;
    }
    return kaputt ? 1 : 0;
}
