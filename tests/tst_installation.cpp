// The installed program: `cmake --install` into a fresh prefix puts the desktop
// entry, the file type of puzzles and the icon in every size where the desktop
// looks for them, and the entry's command line opens a puzzle.
#include "Befehlszeile.h"
#include "SkriptDialoge.h"
#include "TWortfang.h"
#include "EigeneEinstellungen.h"
#include "Cp1252.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {
QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The keys of the [Desktop Entry] group.
QMap<QString, QString> eintragLesen(const QString &pfad)
{
    QMap<QString, QString> werte;
    bool inGruppe = false;
    for (const QString &zeile : QString::fromUtf8(lesen(pfad)).split(QLatin1Char('\n'))) {
        if (zeile.startsWith(QLatin1Char('[')))
            inGruppe = zeile == QLatin1String("[Desktop Entry]");
        else if (inGruppe && zeile.contains(QLatin1Char('=')))
            werte.insert(zeile.section(QLatin1Char('='), 0, 0), zeile.section(QLatin1Char('='), 1));
    }
    return werte;
}

QString ausfuehren(const QString &programm, const QStringList &argumente, int *code)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programm, argumente);
    if (!p.waitForFinished(120000))
        return QStringLiteral("läuft noch");
    *code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll());
}

// The mean colour of a picture, channel by channel.
std::array<double, 3> mittel(const QImage &bild)
{
    std::array<double, 3> summe{};
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            summe[0] += qRed(p);
            summe[1] += qGreen(p);
            summe[2] += qBlue(p);
        }
    for (double &s : summe)
        s /= bild.width() * bild.height();
    return summe;
}
} // namespace

class TstInstallation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void eintrag();
    void eintragGueltig();
    void dateityp();
    void dateitypBekannt();
    void symbole_data();
    void symbole();
    void symbolSkalierbar();
    void execZeile();
    void beschreibungen_data();
    void beschreibungen();
    void beispiellisten();

private:
    QString pfad(const QString &relativ) const { return m_praefix.filePath(relativ); }

    QTemporaryDir m_praefix;
    QImage m_symbol32;
};

void TstInstallation::initTestCase()
{
    eigeneEinstellungen();
    QVERIFY(m_praefix.isValid());
    // The install writes its list of files into the build folder, where the
    // list of a real install may stand, the one to remove it by: it is put back.
    const QString liste = QStringLiteral(WORTFANG_BAUORDNER "/install_manifest.txt");
    const bool listeVorher = QFile::exists(liste);
    const QByteArray listeInhalt = lesen(liste);
    int code = -1;
    const QString ausgabe = ausfuehren(QStringLiteral(WORTFANG_CMAKE),
                                       {QStringLiteral("--install"), QStringLiteral(WORTFANG_BAUORDNER),
                                        QStringLiteral("--prefix"), m_praefix.path()},
                                       &code);
    QFile::remove(liste);
    if (listeVorher) {
        QFile f(liste);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(listeInhalt);
    }
    QVERIFY2(code == 0, qPrintable(ausgabe));
    QVERIFY(m_symbol32.load(QStringLiteral(WORTFANG_QUELLEN "/resources/Programmsymbol.png")));
}

void TstInstallation::eintrag()
{
    const QString datei = pfad(QStringLiteral("share/applications/org.example.dizevezerudezavud.desktop"));
    QVERIFY(QFile::exists(datei));
    const QMap<QString, QString> werte = eintragLesen(datei);
    QCOMPARE(werte.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(werte.value(QStringLiteral("Exec")), QStringLiteral("DizevezeRudezavud %f"));
    QCOMPARE(werte.value(QStringLiteral("MimeType")), QStringLiteral("application/x-wortfang;text/plain;"));
    QCOMPARE(werte.value(QStringLiteral("Icon")), QStringLiteral("dizevezerudezavud"));
    QVERIFY(QFileInfo(pfad(QStringLiteral("bin/DizevezeRudezavud"))).isExecutable());
}

void TstInstallation::eintragGueltig()
{
    const QString pruefer = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (pruefer.isEmpty())
        QSKIP("desktop-file-validate is missing; scripts/setup installs it (desktop-file-utils)");
    int code = -1;
    const QString ausgabe =
        ausfuehren(pruefer, {pfad(QStringLiteral("share/applications/org.example.dizevezerudezavud.desktop"))}, &code);
    QVERIFY2(code == 0, qPrintable(ausgabe));
    // Hints and warnings come with code 0; the entry has none.
    QCOMPARE(ausgabe, QString());
}

void TstInstallation::dateityp()
{
    QXmlStreamReader xml(lesen(pfad(QStringLiteral("share/mime/packages/dizevezerudezavud.xml"))));
    QString typ, muster, oberTyp;
    QMap<QString, QString> kommentare;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("mime-type"))
            typ = xml.attributes().value(QLatin1String("type")).toString();
        else if (name == QLatin1String("glob"))
            muster = xml.attributes().value(QLatin1String("pattern")).toString();
        else if (name == QLatin1String("sub-class-of"))
            oberTyp = xml.attributes().value(QLatin1String("type")).toString();
        else if (name == QLatin1String("comment")) {
            const QString sprache = xml.attributes().value(QLatin1String("xml:lang")).toString();
            kommentare.insert(sprache, xml.readElementText());
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(typ, QStringLiteral("application/x-wortfang"));
    QCOMPARE(muster, QStringLiteral("*.wfg"));
    QCOMPARE(oberTyp, QStringLiteral("text/plain"));
    QCOMPARE(kommentare.value(QString()), QStringLiteral("Word search puzzle"));
    QCOMPARE(kommentare.value(QStringLiteral("de")), QStringLiteral("Wortsuchrätsel"));
}

void TstInstallation::dateitypBekannt()
{
    // Where the tools are present, the install brought the prefix's databases
    // up to date: *.wfg is a puzzle, and puzzles open with this program.
    if (QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("update-desktop-database")).isEmpty())
        QSKIP("update-mime-database or update-desktop-database is missing; scripts/setup installs them");
    QVERIFY(lesen(pfad(QStringLiteral("share/mime/globs2"))).contains(":application/x-wortfang:*.wfg"));
    QVERIFY(QFile::exists(pfad(QStringLiteral("share/mime/application/x-wortfang.xml"))));
    const QByteArray zuordnung = lesen(pfad(QStringLiteral("share/applications/mimeinfo.cache")));
    QVERIFY2(zuordnung.contains("application/x-wortfang=org.example.dizevezerudezavud.desktop;"), zuordnung.constData());
}

void TstInstallation::symbole_data()
{
    QTest::addColumn<int>("groesse");
    for (int groesse : {16, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%dx%d", groesse, groesse) << groesse;
}

void TstInstallation::symbole()
{
    QFETCH(int, groesse);
    const QString datei =
        pfad(QStringLiteral("share/icons/hicolor/%1x%1/apps/dizevezerudezavud.png").arg(groesse));
    QImage bild;
    QVERIFY2(bild.load(datei), qPrintable(datei));
    QCOMPARE(bild.size(), QSize(groesse, groesse));
    if (groesse == 32) {
        // The picture the windows carry, unchanged: 16 colours.
        QCOMPARE(lesen(datei), lesen(QStringLiteral(WORTFANG_QUELLEN "/resources/Programmsymbol.png")));
        QCOMPARE(bild.format(), QImage::Format_Indexed8);
        QVERIFY(bild.colorCount() <= 16);
    }
    // The same picture: at whole multiples every 32nd part is one pixel of
    // the 32 × 32 icon; at any size the mean colour is the icon's.
    if (groesse % 32 == 0) {
        const int k = groesse / 32;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                QCOMPARE(bild.pixel(x * k + k / 2, y * k + k / 2), m_symbol32.pixel(x, y));
    }
    const auto soll = mittel(m_symbol32), ist = mittel(bild);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(qAbs(soll[i] - ist[i]) < 1.0, qPrintable(QStringLiteral("%1 %2").arg(soll[i]).arg(ist[i])));
}

void TstInstallation::symbolSkalierbar()
{
    // Painted square by square, the vector icon is the 32 × 32 picture.
    QXmlStreamReader xml(lesen(pfad(QStringLiteral("share/icons/hicolor/scalable/apps/dizevezerudezavud.svg"))));
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), QLatin1String("svg"));
    QCOMPARE(xml.attributes().value(QLatin1String("viewBox")), QLatin1String("0 0 32 32"));
    QImage bild(32, 32, QImage::Format_RGB32);
    bild.fill(Qt::black);
    int rechtecke = 0;
    while (xml.readNextStartElement()) {
        QCOMPARE(xml.name(), QLatin1String("rect"));
        const auto a = xml.attributes();
        auto zahl = [&](const char *name) { return a.value(QLatin1String(name)).toInt(); };
        const QColor farbe(a.value(QLatin1String("fill")).toString());
        QVERIFY(farbe.isValid());
        for (int y = zahl("y"); y < zahl("y") + zahl("height"); ++y)
            for (int x = zahl("x"); x < zahl("x") + zahl("width"); ++x)
                bild.setPixel(x, y, farbe.rgb());
        ++rechtecke;
        xml.skipCurrentElement();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(rechtecke > 1);
    QCOMPARE(bild, m_symbol32.convertToFormat(QImage::Format_RGB32));
}

void TstInstallation::execZeile()
{
    // A file manager runs the entry's Exec line with %f replaced by the file,
    // finding the program on the PATH.
    QTemporaryDir dir;
    const QString raetsel = dir.filePath(QStringLiteral("mein Rätsel.wfg"));
    QByteArray inhalt;
    for (int zeile = 0; zeile < 20; ++zeile)
        inhalt += QByteArray(20, char('A' + zeile)) + "\r\n";
    inhalt += "%\r\nZEBRA\r\nAFFE\r\n";
    {
        QFile f(raetsel);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QStringList befehl = eintragLesen(pfad(QStringLiteral("share/applications/org.example.dizevezerudezavud.desktop")))
                             .value(QStringLiteral("Exec"))
                             .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QCOMPARE(befehl.count(QStringLiteral("%f")), 1);
    befehl.replaceInStrings(QRegularExpression(QStringLiteral("^%f$")), raetsel);
    const QString programm = QStandardPaths::findExecutable(befehl.first(), {pfad(QStringLiteral("bin"))});
    QCOMPARE(programm, pfad(QStringLiteral("bin/DizevezeRudezavud")));
    const QStringList argumente = befehl.mid(1);
    QCOMPARE(argumente, QStringList{raetsel});

    // The installed program takes that command line and keeps running with
    // its window (offscreen here) until it is ended.
    QProcess laeuft;
    laeuft.setProcessChannelMode(QProcess::MergedChannels);
    laeuft.start(programm, argumente);
    QVERIFY(laeuft.waitForStarted());
    QVERIFY2(!laeuft.waitForFinished(3000), laeuft.readAll().constData());
    laeuft.kill();
    laeuft.waitForFinished();

    // And with that command line the window shows the puzzle: the start as
    // the program runs it, with the answers of a user scripted.
    const Aufruf aufruf = befehlszeileLesen(QStringList{programm} + argumente);
    QCOMPARE(int(aufruf.art), int(Aufruf::Art::Fenster));
    SkriptDialoge dialoge;
    TWortfang w(dialoge);
    w.starten(aufruf.datei);
    QTRY_COMPARE(w.SuchListe->count(), 2);
    QCOMPARE(w.SuchListe->item(0), QByteArray("AFFE"));
    QCOMPARE(w.LabelS->text(), QStringLiteral("Suchbegriffe - 2"));
    QCOMPARE(w.Ausgabe->zellText(0, 0), QStringLiteral("A"));
    QCOMPARE(w.Ausgabe->zellText(19, 19), QStringLiteral("T"));
    QVERIFY(dialoge.meldungen.isEmpty());
}

void TstInstallation::beschreibungen_data()
{
    // What describes the program, installed beside it: the software-centre
    // metadata, the manual page and the package's copyright and changelog.
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QByteArray>("beginn");
    QTest::newRow("metainfo") << "share/metainfo/org.example.dizevezerudezavud.metainfo.xml"
                              << QByteArray("<?xml");
    QTest::newRow("Handbuch") << "share/man/de/man1/DizevezeRudezavud.1.gz" << QByteArray("\x1f\x8b");
    QTest::newRow("copyright") << "share/doc/dizevezerudezavud/copyright" << QByteArray("Format: ");
    QTest::newRow("changelog") << "share/doc/dizevezerudezavud/changelog.gz" << QByteArray("\x1f\x8b");
}

void TstInstallation::beschreibungen()
{
    QFETCH(QString, datei);
    QFETCH(QByteArray, beginn);
    QVERIFY2(lesen(pfad(datei)).startsWith(beginn), qPrintable(datei));
}

// The example lists lie in share/dizevezerudezavud/beispiele as the program
// carries them. A teacher's copy, loaded with "Begriffe &laden", gives the
// terms as written, umlauts and ß included, and nothing left out.
void TstInstallation::beispiellisten()
{
    const QDir ordner(pfad(QStringLiteral("share/dizevezerudezavud/beispiele")));
    const QStringList namen = QDir(QStringLiteral(":/beispiele")).entryList(QDir::Files);
    QCOMPARE(ordner.entryList(QDir::Files), namen);
    for (const QString &name : namen)
        QVERIFY2(lesen(ordner.filePath(name)) == lesen(QStringLiteral(":/beispiele/") + name), qPrintable(name));

    QTemporaryDir kopien;
    const QString kopie = kopien.filePath(QStringLiteral("Unser Gemüse.txt"));
    QVERIFY(QFile::copy(ordner.filePath(QStringLiteral("Gemüse.txt")), kopie));
    SkriptDialoge dialoge;
    TWortfang w(dialoge);
    dialoge.dateien << kopie;
    w.Oeffnen->trigger();
    QVERIFY(dialoge.meldungen.isEmpty());
    QCOMPARE(w.LabelB->text(), QStringLiteral("Begriffe - 14"));
    QStringList begriffe;
    for (int i = 0; i < w.DatListe->count(); ++i)
        begriffe << w.DatListe->item(i);
    QVERIFY(begriffe.contains(QStringLiteral("Brokkoli")));
    QVERIFY(begriffe.contains(QStringLiteral("Kürbis")));
}

QTEST_MAIN(TstInstallation)
#include "tst_installation.moc"
