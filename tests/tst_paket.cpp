// The Debian package: CPack packs the build into a .deb whose dependencies
// bring everything the program needs on a machine without the build tools,
// whose files lie where Debian and the desktop look for them, and which
// Debian's own checkers (lintian, appstreamcli, desktop-file-validate) accept.
// The package is built once, from this build folder, for all the tests below.
#include "Befehlszeile.h"
#include "EigeneEinstellungen.h"
#include "Programmangaben.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>

namespace {
// The shared stem of the desktop entry's and the metainfo file's names, and the text the
// metainfo's id element must hold. A change here must go with the packaged files, or dateien() and
// metainfo() fail.
const QString Id = QStringLiteral("org.example.dizevezerudezavud");

// A file that cannot be opened gives an empty array, just as an empty file does. Callers that must
// tell the two apart test for existence or for content themselves.
QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What one external command left behind. The code starts at -1, so a run that did not end normally
// cannot pass for exit code 0.
struct Ergebnis
{
    int code = -1;
    QString ausgabe; // standard output
    QString fehler;  // standard error
};

// Runs a command to its end and collects its two output channels separately. The wait is in
// milliseconds: the default 240000 gives 240 s, long enough for packing. On a timeout the result
// carries code -1 and a message in place of the command's own output.
Ergebnis ausfuehren(const QString &programm, const QStringList &argumente, int wartezeit = 240000)
{
    Ergebnis e;
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(wartezeit)) {
        // Killing only asks for the end. The second wait lets the process really finish before the
        // QProcess is destroyed on return.
        p.kill();
        p.waitForFinished();
        e.fehler = QStringLiteral("%1 läuft noch nach %2 s").arg(programm).arg(wartezeit / 1000);
        return e;
    }
    // The exit code means something only after a normal exit, so a crash is reported as -1.
    e.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    e.ausgabe = QString::fromUtf8(p.readAllStandardOutput());
    e.fehler = QString::fromUtf8(p.readAllStandardError());
    return e;
}

// Searches PATH and returns an empty string when the tool is absent. The tests take that as the
// sign to skip instead of fail.
QString werkzeug(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// The package names of a relation field: "a (>= 1), b | c" gives a, b, c.
QStringList paketNamen(const QString &feld)
{
    // The cut at the colon drops an architecture: "libc6:amd64 (>= 2)" becomes "libc6:amd64" at
    // the blank and then "libc6". That lets names from dpkg -S be compared with names from
    // Depends. Alternatives are listed like plain dependencies, and an empty field gives an empty
    // list.
    QStringList namen;
    for (const QString &teil : feld.split(QRegularExpression(QStringLiteral("[,|]")), Qt::SkipEmptyParts))
        namen << teil.trimmed().section(QLatin1Char(' '), 0, 0).section(QLatin1Char(':'), 0, 0);
    return namen;
}
} // namespace

// Qt Test calls initTestCase() once before the other slots, and they read the package, its fields
// and its unpacked tree from the members it fills. If it fails or skips, none of them runs. A slot
// ending in _data supplies the rows for the slot of the same name without that ending.
class TstPaket : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void steuerfelder_data();
    void steuerfelder();
    void abhaengigkeiten_data();
    void abhaengigkeiten();
    void dateien();
    void beispiellisten();
    void metainfo();
    void metainfoGueltig();
    void eintragGueltig();
    void lintian();
    void handbuch();
    void changelog();
    void programmAusPaket();
    void keinSuchpfad();

private:
    // Turns a path such as "usr/bin/…" into one below the unpacked tree. It does not check that
    // the file exists, and it needs the root that initTestCase() sets.
    QString entpackt(const QString &relativ) const { return m_entpackt.filePath(relativ); }

    // Holds the built package and the unpacked tree. Both are deleted from disk when the test
    // object goes.
    QTemporaryDir m_ordner;
    // Stands for the current directory until initTestCase() points it at the unpacked root.
    QDir m_entpackt;
    QString m_paket;
    // Control field name to value. A field the package lacks reads as an empty string through
    // value().
    QMap<QString, QString> m_felder;
};

// Builds the package, reads its control fields and unpacks it, in that order, since each step
// needs the result of the one before. A failed check here ends the whole run, so the tests can
// rely on complete state.
void TstPaket::initTestCase()
{
    // The unpacked program, started on a puzzle, keeps its grid size.
    eigeneEinstellungen();
    // Packing needs these tools, even those not called from here. A machine without them skips the
    // tests instead of reporting a broken package.
    for (const char *name : {"dpkg-deb", "dpkg-shlibdeps", "file"})
        if (werkzeug(name).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is missing, the package cannot be built; scripts/setup installs "
                                            "it (dpkg-dev, file)")
                                 .arg(QString::fromLatin1(name))));
    QVERIFY(m_ordner.isValid());

    // The install inside cpack writes its list of files into the build folder,
    // where the list of a real install may stand: it is put back.
    const QString liste = QStringLiteral(WORTFANG_BAUORDNER "/install_manifest.txt");
    // Existence is noted apart from the content, because lesen() returns the same empty array for
    // a missing and an empty file. Without this flag an empty list would be lost.
    const bool listeVorher = QFile::exists(liste);
    const QByteArray listeInhalt = lesen(liste);
    // The -B option sends the package into the temporary folder. The result is not checked until
    // the install list is back in place, so a failed packing run restores it too.
    const Ergebnis gebaut = ausfuehren(QStringLiteral(WORTFANG_CPACK),
                                       {QStringLiteral("--config"),
                                        QStringLiteral(WORTFANG_BAUORDNER "/CPackConfig.cmake"),
                                        QStringLiteral("-B"), m_ordner.filePath(QStringLiteral("paket"))});
    // Removed in either case: if there was no list before, none may remain. When cpack wrote none,
    // the call merely returns false.
    QFile::remove(liste);
    if (listeVorher) {
        QFile f(liste);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(listeInhalt);
    }
    QVERIFY2(gebaut.code == 0, qPrintable(gebaut.ausgabe + gebaut.fehler));

    // Debian puts the architecture into the package's file name. dpkg prints it with a line end,
    // which trimmed() removes: "amd64\n" gives a name ending in "_amd64.deb".
    const Ergebnis arch = ausfuehren(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")});
    QCOMPARE(arch.code, 0);
    m_paket = m_ordner.filePath(QStringLiteral("paket/dizevezerudezavud_" WORTFANG_VERSION "_%1.deb")
                                    .arg(arch.ausgabe.trimmed()));
    // On failure the message lists the files that were built, which shows a wrong version or
    // architecture in the name at once.
    QVERIFY2(QFile::exists(m_paket), qPrintable(QDir(m_ordner.filePath(QStringLiteral("paket")))
                                                    .entryList(QDir::Files)
                                                    .join(QLatin1Char(' '))));

    // The control fields, continuation lines joined to their field.
    const Ergebnis steuer = ausfuehren(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), m_paket});
    QVERIFY2(steuer.code == 0, qPrintable(steuer.fehler));
    // Declared outside the loop because a continuation line belongs to the field named on an
    // earlier line.
    QString feld;
    // "Description: Kurz" followed by " Lang" is stored as "Kurz\nLang". Only the first colon
    // parts name from value, so the colon inside a web address stays in the value.
    for (const QString &zeile : steuer.ausgabe.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (zeile.startsWith(QLatin1Char(' '))) {
            m_felder[feld] += QLatin1Char('\n') + zeile.mid(1);
        } else {
            feld = zeile.section(QLatin1Char(':'), 0, 0);
            m_felder[feld] = zeile.section(QLatin1Char(':'), 1).trimmed();
        }
    }

    // The path must be set before unpacking, as dpkg-deb gets its target from it. Option -x only
    // extracts the files: nothing is installed and no package script runs, so no root rights are
    // needed.
    m_entpackt.setPath(m_ordner.filePath(QStringLiteral("wurzel")));
    const Ergebnis x = ausfuehren(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_paket, m_entpackt.path()});
    QVERIFY2(x.code == 0, qPrintable(x.fehler));
}

// The version row drops the first word of the program's version text: "Name 1.2" leaves "1.2".
// Version and web address are taken from the program, so a package that disagrees with it fails.
// The other values are fixed here.
void TstPaket::steuerfelder_data()
{
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("wert");
    QTest::newRow("Package") << "Package" << "dizevezerudezavud";
    // The version the program's --version shows.
    QTest::newRow("Version") << "Version" << QString::fromUtf8(Programm::Version).section(QLatin1Char(' '), 1);
    QTest::newRow("Section") << "Section" << "education";
    QTest::newRow("Priority") << "Priority" << "optional";
    QTest::newRow("Maintainer") << "Maintainer" << "Muster-Lernsoftware <gitterfinder@example.org>";
    QTest::newRow("Homepage") << "Homepage" << QString::fromUtf8(Programm::WebAdresse);
}

// A missing field reads as empty and so fails the comparison with its row's value.
void TstPaket::steuerfelder()
{
    QFETCH(QString, feld);
    QFETCH(QString, wert);
    QCOMPARE(m_felder.value(feld), wert);
}

void TstPaket::abhaengigkeiten_data()
{
    // What the program needs, and a file by which it needs it: the platform
    // plugins it loads, Qt's German dialogs, the fonts that stand in for the
    // Windows fonts, the worksheet's faces for beginning readers and for
    // dyslexia, and the tools whose triggers register the file type and the
    // menu entry. The libraries it links come from dpkg-shlibdeps.
    // A font row names the family the program asks for: another package may
    // carry a file of the same name (Wine brings the first Liberation fonts),
    // so there the file of a dependency must be one fontconfig offers for
    // that family; every other file comes from dependencies only.
    QTest::addColumn<QString>("paket");
    // A pattern for dpkg -S. A leading * stands for the folders that differ between architectures,
    // while a pattern beginning with a slash names one exact path.
    QTest::addColumn<QString>("datei");
    // An empty string selects the strict check, where each owner line must name a dependency. A
    // family name selects the looser check through fontconfig.
    QTest::addColumn<QString>("schrift");
    QTest::newRow("X11") << "libqt6gui6" << "*/qt6/plugins/platforms/libqxcb.so" << QString();
    QTest::newRow("Wayland") << "qt6-wayland" << "*/qt6/plugins/platforms/libqwayland-generic.so" << QString();
    QTest::newRow("Qt deutsch") << "qt6-translations-l10n" << "*/qt6/translations/qtbase_de.qm" << QString();
    QTest::newRow("Arial") << "fonts-liberation2" << "*/LiberationSans-Regular.ttf" << "Liberation Sans";
    QTest::newRow("Courier New") << "fonts-liberation2" << "*/LiberationMono-Regular.ttf" << "Liberation Mono";
    QTest::newRow("Kids") << "fonts-comic-neue" << "*/ComicNeue-Regular.otf" << "Comic Neue";
    QTest::newRow("Andika") << "fonts-sil-andika" << "*/Andika-Regular.ttf" << "Andika";
    QTest::newRow("OpenDyslexic") << "fonts-opendyslexic" << "*/OpenDyslexic-Regular.otf" << "OpenDyslexic";
    QTest::newRow("Dateityp") << "shared-mime-info" << "/usr/bin/update-mime-database" << QString();
    QTest::newRow("Menüeintrag") << "desktop-file-utils" << "/usr/bin/update-desktop-database" << QString();
    QTest::newRow("Qt Widgets") << "libqt6widgets6" << "*/libQt6Widgets.so.6" << QString();
    QTest::newRow("Drucken") << "libqt6printsupport6" << "*/libQt6PrintSupport.so.6" << QString();
    // The folder name must end in "-linux-gnu" directly before the file, so a C library in a
    // folder such as lib32 does not match and cannot bring in a foreign owner.
    QTest::newRow("C-Bibliothek") << "libc6" << "*-linux-gnu/libc.so.6" << QString();
}

// Checks first that Depends names the package, which needs nothing installed. Then it asks this
// machine's dpkg who owns the file, and for fonts asks fontconfig whether the family really leads
// to that file.
void TstPaket::abhaengigkeiten()
{
    QFETCH(QString, paket);
    QFETCH(QString, datei);
    QFETCH(QString, schrift);
    const QStringList abhaengig = paketNamen(m_felder.value(QStringLiteral("Depends")));
    QVERIFY2(abhaengig.contains(paket), qPrintable(m_felder.value(QStringLiteral("Depends"))));
    // On this machine the file comes from a package the program depends on.
    const Ergebnis wer = ausfuehren(QStringLiteral("dpkg"), {QStringLiteral("-S"), datei});
    // dpkg -S fails when no installed package owns a matching path. That says nothing about the
    // package under test, so the row is skipped, after its Depends entry has been checked.
    if (wer.code != 0)
        QSKIP(qPrintable(QStringLiteral("%1 is not installed here, so its package cannot be asked").arg(datei)));
    QStringList vonAbhaengigen;
    for (const QString &zeile : wer.ausgabe.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // A line reads "libqt6gui6:amd64: /usr/lib/…". Cutting at colon plus blank keeps the
        // architecture with the name, and paketNamen() then removes it. A path shared by several
        // packages lists them with commas, and one dependency among them is enough.
        const QStringList besitzer = paketNamen(zeile.section(QStringLiteral(": "), 0, 0));
        const bool vonAbhaengigem = std::any_of(besitzer.begin(), besitzer.end(),
                                                [&](const QString &b) { return abhaengig.contains(b); });
        if (schrift.isEmpty())
            QVERIFY2(vonAbhaengigem, qPrintable(zeile));
        else if (vonAbhaengigem)
            vonAbhaengigen << zeile.section(QStringLiteral(": "), 1);
    }
    if (schrift.isEmpty())
        return;
    // Owners outside the dependencies were passed over for a font, so at least one path must come
    // from a dependency.
    QVERIFY2(!vonAbhaengigen.isEmpty(), qPrintable(wer.ausgabe));
    const QString fcList = werkzeug("fc-list");
    if (fcList.isEmpty())
        QSKIP("fc-list is missing (fontconfig), so the fonts of the family cannot be asked");
    // The query for "Liberation Sans:style=Regular" prints one path per line with a colon after
    // it. The loop below cuts at that colon, leaving paths that can be compared with those from
    // dpkg.
    const Ergebnis familie = ausfuehren(fcList, {schrift + QStringLiteral(":style=Regular"), QStringLiteral("file")});
    QCOMPARE(familie.code, 0);
    QStringList angeboten;
    for (const QString &zeile : familie.ausgabe.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        angeboten << zeile.section(QLatin1Char(':'), 0, 0);
    // One common path suffices: fontconfig may offer further copies of the face from other
    // packages.
    QVERIFY2(std::any_of(vonAbhaengigen.begin(), vonAbhaengigen.end(),
                         [&](const QString &f) { return angeboten.contains(f); }),
             qPrintable(vonAbhaengigen.join(QLatin1Char(' ')) + QStringLiteral(" / ") + angeboten.join(QLatin1Char(' '))));
}

// Compares the package's listing with a complete list of expected files, so an extra file fails as
// much as a missing one. Owner and permissions are checked on the way. A newly installed file must
// be added here.
void TstPaket::dateien()
{
    // Exactly these files, under /usr: no file type or menu database made at
    // packing time, nothing of the build folder.
    QStringList soll = {
        QStringLiteral("usr/bin/DizevezeRudezavud"),
        QStringLiteral("usr/share/applications/%1.desktop").arg(Id),
        QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(Id),
        QStringLiteral("usr/share/mime/packages/dizevezerudezavud.xml"),
        QStringLiteral("usr/share/icons/hicolor/scalable/apps/dizevezerudezavud.svg"),
        QStringLiteral("usr/share/man/de/man1/DizevezeRudezavud.1.gz"),
        QStringLiteral("usr/share/doc/dizevezerudezavud/copyright"),
        QStringLiteral("usr/share/doc/dizevezerudezavud/changelog.gz"),
    };
    // One arg() call fills both places of %1, so 48 gives the folder "48x48".
    for (int groesse : {16, 24, 32, 48, 64, 128, 256})
        soll << QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/dizevezerudezavud.png").arg(groesse);
    // The example lists the program carries, as files for teachers to copy.
    const QStringList beispiele = QDir(QStringLiteral(":/beispiele")).entryList(QDir::Files);
    // An empty list would mean the examples are not in this test's resources. It is caught here,
    // before the comparison could put the blame on the package.
    QVERIFY(!beispiele.isEmpty());
    for (const QString &name : beispiele)
        soll << QStringLiteral("usr/share/dizevezerudezavud/beispiele/") + name;
    // Both lists are sorted before they are compared, so the order of packing does not matter.
    soll.sort();

    const Ergebnis liste = ausfuehren(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), m_paket});
    QCOMPARE(liste.code, 0);
    QStringList ist;
    for (const QString &zeile : liste.ausgabe.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // The columns are mode, owner and group, size, date, time and path. value() returns an
        // empty string for a column that is not there, so a line of another form fails the
        // comparison instead of reading past the end.
        const QStringList spalten = zeile.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QCOMPARE(spalten.value(1), QStringLiteral("root/root"));
        // A leading dash marks a regular file. Everything else must be a directory with mode
        // drwxr-xr-x, so a symbolic link, whose mode begins with l, fails.
        if (spalten.value(0).startsWith(QLatin1Char('-'))) {
            // The path is cut from the whole line, not from the columns, which would split a name
            // with blanks. Skipping the three characters " ./" turns " ./usr/bin/X" into
            // "usr/bin/X", the form used in the expected list.
            ist << zeile.mid(zeile.indexOf(QLatin1String(" ./")) + 3); // "./usr/…", blanks in names kept
            QCOMPARE(spalten.value(0), ist.last().startsWith(QLatin1String("usr/bin/")) ? QStringLiteral("-rwxr-xr-x")
                                                                                         : QStringLiteral("-rw-r--r--"));
        } else {
            QCOMPARE(spalten.value(0), QStringLiteral("drwxr-xr-x"));
        }
    }
    ist.sort();
    QCOMPARE(ist, soll);
}

// The installed lists are the ones the program carries, byte for byte.
void TstPaket::beispiellisten()
{
    const QStringList beispiele = QDir(QStringLiteral(":/beispiele")).entryList(QDir::Files);
    QVERIFY(!beispiele.isEmpty());
    for (const QString &name : beispiele) {
        const QByteArray installiert =
            lesen(entpackt(QStringLiteral("usr/share/dizevezerudezavud/beispiele/") + name));
        // Without the test for content, a file missing on both sides would compare as equal, since
        // lesen() returns an empty array for each.
        QVERIFY2(!installiert.isEmpty() && installiert == lesen(QStringLiteral(":/beispiele/") + name),
                 qPrintable(name));
    }
}

// Reads the elements into variables in one pass and compares them afterwards with the desktop
// entry and the MIME file from the same package, so the three cannot drift apart.
void TstPaket::metainfo()
{
    // The software centre finds the desktop entry by the id, and learns the
    // file type from it; both in English and German.
    QXmlStreamReader xml(lesen(entpackt(QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(Id))));
    QMap<QString, QString> texte; // "name", "name@de", …
    QString id, startbar, typ, inhalt;
    QStringList kategorien;
    bool bewertung = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        const QString sprache = xml.attributes().value(QLatin1String("xml:lang")).toString();
        // "summary" with language "de" becomes "summary@de". Paragraphs reuse the key without its
        // first letter: "p@de" leaves "@de" and is added to "description@de", a plain "p" to
        // "description". Several paragraphs of one language are thus joined.
        const QString schluessel = sprache.isEmpty() ? name : name + QLatin1Char('@') + sprache;
        if (name == QLatin1String("id"))
            id = xml.readElementText();
        else if (name == QLatin1String("launchable"))
            startbar = xml.readElementText();
        else if (name == QLatin1String("mediatype"))
            typ = xml.readElementText();
        else if (name == QLatin1String("category"))
            kategorien << xml.readElementText();
        else if (name == QLatin1String("content_rating"))
            bewertung = true;
        else if (name == QLatin1String("name") || name == QLatin1String("summary")
                 || name == QLatin1String("metadata_license") || name == QLatin1String("project_license"))
            texte[schluessel] = xml.readElementText();
        else if (name == QLatin1String("p"))
            texte[QStringLiteral("description") + schluessel.mid(1)] += xml.readElementText().simplified();
    }
    // A syntax error also ends the loop, as does a child element inside an element read as plain
    // text. This check comes first so that the cause is shown, not a value that was never reached.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(id, Id);
    QCOMPARE(startbar, Id + QStringLiteral(".desktop"));
    QVERIFY(QFile::exists(entpackt(QStringLiteral("usr/share/applications/") + startbar)));
    // The media type named in the metainfo must be one the package itself declares, or opening
    // such a file would not lead to the program.
    QVERIFY(lesen(entpackt(QStringLiteral("usr/share/mime/packages/dizevezerudezavud.xml")))
                .contains("type=\"" + typ.toUtf8() + "\""));
    QCOMPARE(typ, QStringLiteral("application/x-wortfang"));
    QCOMPARE(kategorien, QStringList{QStringLiteral("Education")});
    QVERIFY(bewertung);
    QCOMPARE(texte.value(QStringLiteral("name")), QStringLiteral("Dizevezerudezavud"));
    QCOMPARE(texte.value(QStringLiteral("name@de")), QStringLiteral("Dizevezerudezavud"));
    QCOMPARE(texte.value(QStringLiteral("summary@de")),
             QStringLiteral("Wortsuchrätsel aus Begriffslisten erstellen und drucken"));
    QVERIFY(!texte.value(QStringLiteral("summary")).isEmpty());
    QVERIFY(texte.value(QStringLiteral("description")).contains(QLatin1String(".wfg")));
    QVERIFY(texte.value(QStringLiteral("description@de")).contains(QLatin1String(".wfg")));
    QCOMPARE(texte.value(QStringLiteral("metadata_license")), QStringLiteral("CC0-1.0"));
    QVERIFY(!texte.value(QStringLiteral("project_license")).isEmpty());
}

void TstPaket::metainfoGueltig()
{
    const QString pruefer = werkzeug("appstreamcli");
    if (pruefer.isEmpty())
        QSKIP("appstreamcli is missing; scripts/setup installs it (appstream)");
    // With --no-net the validator leaves web addresses unchecked, so the result does not depend on
    // a connection.
    const Ergebnis e = ausfuehren(pruefer, {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                            entpackt(QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(Id))});
    QVERIFY2(e.code == 0, qPrintable(e.ausgabe + e.fehler));
    // Infos and warnings leave the code at 0 too; there are none.
    QVERIFY2(!e.ausgabe.contains(QRegularExpression(QStringLiteral("^[EWI]: "), QRegularExpression::MultilineOption)),
             qPrintable(e.ausgabe));
}

void TstPaket::eintragGueltig()
{
    const QString pruefer = werkzeug("desktop-file-validate");
    if (pruefer.isEmpty())
        QSKIP("desktop-file-validate is missing; scripts/setup installs it (desktop-file-utils)");
    const Ergebnis e = ausfuehren(pruefer, {entpackt(QStringLiteral("usr/share/applications/%1.desktop").arg(Id))});
    QVERIFY2(e.code == 0, qPrintable(e.ausgabe + e.fehler));
    // The validator can print hints and still return 0, so its silence is required as well.
    QCOMPARE(e.ausgabe + e.fehler, QString());
}

// Errors fail the test outright. Warnings are allowed if the README names them, so a new warning
// needs either a correction or an entry there.
void TstPaket::lintian()
{
    const QString pruefer = werkzeug("lintian");
    if (pruefer.isEmpty())
        QSKIP("lintian is missing; scripts/setup installs it");
    const Ergebnis e = ausfuehren(pruefer, {QStringLiteral("--fail-on"), QStringLiteral("error"), m_paket});
    const QString bericht = e.ausgabe + e.fehler;
    QVERIFY2(e.code == 0, qPrintable(bericht));
    QVERIFY2(!bericht.contains(QRegularExpression(QStringLiteral("^E: "), QRegularExpression::MultilineOption)),
             qPrintable(bericht));
    // Each warning left is one the README explains.
    const QByteArray readme = lesen(QStringLiteral(WORTFANG_QUELLEN "/README.md"));
    // Captures the tag after the package name: "W: paket: some-tag more" gives "some-tag". The
    // README must hold it between backquotes, so a mere mention in running text does not count.
    const QRegularExpression warnung(QStringLiteral("^W: \\S+: (\\S+)"), QRegularExpression::MultilineOption);
    for (auto it = warnung.globalMatch(bericht); it.hasNext();) {
        const QString tag = it.next().captured(1);
        QVERIFY2(readme.contains("`" + tag.toUtf8() + "`"), qPrintable(tag + QStringLiteral(" is not in README.md")));
    }
}

// Renders the packaged page with man and searches the plain text for what the program's own help
// functions return. A changed option or usage line therefore fails until the page follows.
void TstPaket::handbuch()
{
    const QString seite = entpackt(QStringLiteral("usr/share/man/de/man1/DizevezeRudezavud.1.gz"));
    QVERIFY(QFile::exists(seite));
    const QString man = werkzeug("man");
    if (man.isEmpty())
        QSKIP("man is missing; scripts/setup installs it (man-db)");
    // Started directly because ausfuehren() has no way to pass an environment, and the rendered
    // text depends on it.
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // A wide page keeps the usage line on one line. At a usual terminal width it could be broken,
    // and the search for it as one string would fail.
    umgebung.insert(QStringLiteral("MANWIDTH"), QStringLiteral("200"));
    // Umlauts must come out as UTF-8, since the output is decoded that way and searched for
    // headings such as "ÜBERSICHT".
    umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // An empty value makes man drop its formatting characters, even if the caller's environment
    // asks to keep them. Left in, they would stand between the letters searched for.
    umgebung.insert(QStringLiteral("MAN_KEEP_FORMATTING"), QString());
    p.setProcessEnvironment(umgebung);
    p.start(man, {QStringLiteral("--warnings"), QStringLiteral("--local-file"), seite});
    QVERIFY(p.waitForFinished(60000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    const QString warnungen = QString::fromUtf8(p.readAllStandardError());
    QCOMPARE(p.exitCode(), 0);
    // Formatting warnings arrive on standard error and need not change the exit code, so both are
    // checked.
    QVERIFY2(warnungen.isEmpty(), qPrintable(warnungen));

    // The synopsis is the program's own usage line, each option of its --help
    // is described, and so are the exit codes main() returns.
    for (const char *abschnitt : {"NAME", "ÜBERSICHT", "BESCHREIBUNG", "OPTIONEN", "ARGUMENTE", "DATEIEN",
                                     "EXIT-STATUS"})
        QVERIFY2(text.contains(QRegularExpression(QLatin1Char('^') + QString::fromUtf8(abschnitt) + QLatin1Char('$'),
                                                  QRegularExpression::MultilineOption)),
                 abschnitt);
    // Drops the label before the first colon and blank: "Label: X [Y]" leaves "X [Y]", the part
    // the manual must contain word for word.
    const QString aufruf = aufrufZeile(QStringLiteral("DizevezeRudezavud")).section(QStringLiteral(": "), 1).trimmed();
    QVERIFY2(text.contains(aufruf), qPrintable(aufruf));
    const QRegularExpression option(QStringLiteral("^  (-\\w), (--\\w+) "), QRegularExpression::MultilineOption);
    int optionen = 0;
    // The help line "  -h, --help   text" yields "-h, --help". In the manual that must be an
    // indented line of its own, so a mention within a sentence is not enough.
    for (auto it = option.globalMatch(hilfeText(QStringLiteral("DizevezeRudezavud"))); it.hasNext(); ++optionen) {
        const auto m = it.next();
        const QString zeile = m.captured(1) + QStringLiteral(", ") + m.captured(2);
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("^\\s+") + zeile + QLatin1Char('$'),
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(zeile));
    }
    // If the layout of the help changed, the pattern might match nothing and the loop would pass
    // without a check. The fixed count prevents that, and must be raised with a new option.
    QCOMPARE(optionen, 2);
    for (const char *code : {"0", "2"})
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("^\\s+") + QLatin1String(code) + QStringLiteral("\\s"),
                                                  QRegularExpression::MultilineOption)),
                 code);
    for (const char *datei : {"*.txt", "*.wfg", "*.pdf"})
        QVERIFY2(text.contains(QLatin1String(datei)), datei);
    QVERIFY(text.contains(QStringLiteral("Dizevezerudezavud " WORTFANG_VERSION)));
}

void TstPaket::changelog()
{
    // The latest entry is the package's version: raising the version asks
    // for an entry.
    QProcess p;
    // Option -dc writes the unpacked text to standard output and leaves the file in the tree
    // untouched.
    p.start(QStringLiteral("gzip"),
            {QStringLiteral("-dc"), entpackt(QStringLiteral("usr/share/doc/dizevezerudezavud/changelog.gz"))});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    const QString erste = QString::fromUtf8(p.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0);
    // The first two words of the top line carry name and version: "dizevezerudezavud (1.2) rest"
    // is cut to "dizevezerudezavud (1.2)" and compared with the control field.
    QCOMPARE(erste.section(QLatin1Char(' '), 0, 1),
             QStringLiteral("dizevezerudezavud (%1)").arg(m_felder.value(QStringLiteral("Version"))));
}

void TstPaket::programmAusPaket()
{
    // The program as the package holds it, away from the build folder: it
    // answers --version and, with a puzzle named, keeps its window open.
    const QString programm = entpackt(QStringLiteral("usr/bin/DizevezeRudezavud"));
    const Ergebnis version = ausfuehren(programm, {QStringLiteral("--version")}, 30000);
    QCOMPARE(version.code, 0);
    // versionText() is compiled into this test, so the comparison shows that the packaged program
    // comes from the same state of the sources.
    QCOMPARE(version.ausgabe, versionText());
    QCOMPARE(version.fehler, QString());

    QTemporaryDir dir;
    const QString raetsel = dir.filePath(QStringLiteral("Tiere.wfg"));
    {
        // The inner block closes the file, which writes out its buffer before the program opens
        // it.
        QFile f(raetsel);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Twenty rows of twenty equal letters, "A" to "T", make a 20 by 20 grid. The percent line
        // and two words follow it.
        for (int zeile = 0; zeile < 20; ++zeile)
            f.write(QByteArray(20, char('A' + zeile)) + "\r\n");
        f.write("%\r\nZEBRA\r\nAFFE\r\n");
    }
    QProcess laeuft;
    laeuft.setWorkingDirectory(dir.path());
    // With both channels merged, the failure message below holds whatever the program printed, in
    // one text.
    laeuft.setProcessChannelMode(QProcess::MergedChannels);
    // The offscreen platform draws without a display, so the test also runs where no desktop
    // session exists.
    laeuft.start(programm, {QStringLiteral("-platform"), QStringLiteral("offscreen"), raetsel});
    QVERIFY(laeuft.waitForStarted());
    // Here the timeout is the success: a program still running after 3 s has kept its window open.
    // An early end fails and shows its output.
    QVERIFY2(!laeuft.waitForFinished(3000), laeuft.readAll().constData());
    // The program would not end by itself. Waiting for its end comes before the temporary folder,
    // its working directory, is removed.
    laeuft.kill();
    laeuft.waitForFinished();
}

void TstPaket::keinSuchpfad()
{
    // The program finds its libraries where Debian puts them, not by a
    // search path of its own.
    const QString readelf = werkzeug("readelf");
    if (readelf.isEmpty())
        QSKIP("readelf is missing; scripts/setup installs it (binutils, with build-essential)");
    const Ergebnis elf = ausfuehren(readelf, {QStringLiteral("--dynamic"),
                                              entpackt(QStringLiteral("usr/bin/DizevezeRudezavud"))});
    QCOMPARE(elf.code, 0);
    // Proves that readelf really listed the dynamic section. On empty output the check for missing
    // search paths would pass without meaning.
    QVERIFY(elf.ausgabe.contains(QLatin1String("NEEDED")));
    // Both names are needed, since "RUNPATH" does not contain "RPATH".
    QVERIFY2(!elf.ausgabe.contains(QLatin1String("RPATH")) && !elf.ausgabe.contains(QLatin1String("RUNPATH")),
             qPrintable(elf.ausgabe));
}

// Supplies main() with the application object. The moc file is included after it because a
// Q_OBJECT class declared in a source file needs its generated code in the same unit.
QTEST_MAIN(TstPaket)
#include "tst_paket.moc"
