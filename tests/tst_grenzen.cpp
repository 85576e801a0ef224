// The limits that keep huge or strange files from stalling the program: lines
// read only as far as a list can take them, reading that stops at a byte 0,
// pipes and devices refused, and lists of fixed capacity.
#include "BoeseDateien.h"
#include "Begriffsliste.h"
#include "Fehler.h"
#include "Lesewege.h"
#include "Raetseldatei.h"
#include "SkriptQuellen.h"

#include <QFileInfo>
#include <QTest>

// Feeds oversized, endless or unreadable input to the text, editor and puzzle readers and to the
// sorted list, and checks both the result and how much was read. Tests with a table take one row
// per run from their _data slot; Zeilen is declared a metatype so that it can be a column there.
// Refusals surface as Fehler exceptions, which meldungVon turns into a string to compare. Reading
// costs are the difference of two gelesenBytes calls around a load, so the first must come before
// it. After a refusal the tests also check what is left behind: list entries, grid cells or the
// old file.
Q_DECLARE_METATYPE(Zeilen)

using namespace BoeseDateien;

namespace {

// Bytes this process has read from files and pipes so far, or -1.
qint64 gelesenBytes()
{
    // Linux counts in rchar the bytes that read calls returned, cached ones included, so a file
    // just written still counts in full. Reading this file adds a little to the count itself,
    // which the generous bounds of the callers absorb.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    // The label "rchar:" is six characters long, hence mid(6); "rchar: 4096" gives 4096.
    for (const QByteArray &zeile : io.readAll().split('\n'))
        if (zeile.startsWith("rchar:"))
            return zeile.mid(6).trimmed().toLongLong();
    return -1;
}

// Ends in a blank, so that a caller appends just the reason. The path is made absolute because the
// message names the file that way.
QString oeffnenMeldungAnfang(const QString &pfad)
{
    return QStringLiteral("Datei %1 kann nicht geöffnet werden. ").arg(QFileInfo(pfad).absoluteFilePath());
}

// The message of the failure that `lesen` ends with, or "" when it ends well.
template <typename Lesen>
QString meldungVon(Lesen &&lesen)
{
    // Only Fehler is caught; another exception leaves the helper and fails the test. The null
    // string returned after a good end compares equal to "", so callers may expect QString().
    try {
        lesen();
    } catch (const Fehler &f) {
        return f.meldung();
    }
    return {};
}

// One line for each byte: "EDCBA" gives "E", "D", "C", "B", "A". Splitting by bytes suits ASCII
// only, as a multi-byte letter would be torn apart.
Zeilen buchstaben(const char *text)
{
    Zeilen z;
    for (const char *p = text; *p; ++p)
        z.append(QByteArray(1, *p));
    return z;
}

// Twenty grid lines, the separator and the terms.
QByteArray raetselText(const Zeilen &begriffe)
{
    // All grid lines are the same, so a cell depends on its column alone: column 0 holds A and
    // column 19 holds T.
    Zeilen zeilen(GroessteSeite, QByteArray("ABCDEFGHIJKLMNOPQRST"));
    zeilen.append("%");
    zeilen.append(begriffe);
    return TextAusZeilen(zeilen);
}

} // namespace

class TstGrenzen : public QObject
{
    Q_OBJECT
private slots:
    void textZeilenBegrenzt_data();
    void textZeilenBegrenzt();
    void dateiLesenBegrenzt_data();
    void dateiLesenBegrenzt();
    void dateiLesenLiestNurDenAnfang();
    void riesigeDateiHaeltBeiNull();
    void editorLiestNichtUeberDasMemo_data();
    void editorLiestNichtUeberDasMemo();
    void keineGewoehnlicheDatei_data();
    void keineGewoehnlicheDatei();
    void ohneLeserecht();
    void listeVoll_data();
    void listeVoll();
    void volleListeNimmtKeinenMehr();
    void raetselMitZuVielenBegriffen();
    void raetselDateiZeilenBegrenzt();
    void schreibenScheitert_data();
    void schreibenScheitert();

private:
    // Shared by several tests, each with file names of its own; it is deleted with the test
    // object. Tests that list the directory or put a pipe in it make their own instead.
    QTemporaryDir m_ordner;
};

void TstGrenzen::textZeilenBegrenzt_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qsizetype>("hoechstens");
    QTest::addColumn<Zeilen>("erwartet");

    // The limit counts lines, not bytes: of three lines two are kept, and the unfinished C is left
    // out.
    QTest::newRow("weniger als da sind") << QByteArray("A\r\nB\r\nC") << qsizetype(2) << Zeilen{"A", "B"};
    QTest::newRow("keine") << QByteArray("A\r\nB") << qsizetype(0) << Zeilen{};
    QTest::newRow("genau so viele") << QByteArray("A\r\nB\r\n") << qsizetype(2) << Zeilen{"A", "B"};
    QTest::newRow("mehr als da sind") << QByteArray("A\r\nB\r\n") << qsizetype(5) << Zeilen{"A", "B"};
    QTest::newRow("letzte ohne Zeilenende") << QByteArray("A\nB") << qsizetype(2) << Zeilen{"A", "B"};
    // The LF ends A and the CR after it ends an empty second line, so B would be the third and
    // falls beyond the limit.
    QTest::newRow("LF CR gibt eine leere") << QByteArray("A\n\rB") << qsizetype(2) << Zeilen{"A", ""};
    QTest::newRow("leere Zeilen zaehlen") << QByteArray("\r\n\r\n\r\n") << qsizetype(2) << Zeilen{"", ""};
    // The explicit length is needed because a QByteArray made from a plain literal would stop at
    // the byte 0. B counts as a line although the zero, not a line end, closes it; C and D are
    // dropped.
    QTest::newRow("Null beendet vorher") << QByteArray("A\r\nB\0C\nD", 9) << qsizetype(3) << Zeilen{"A", "B"};
}

void TstGrenzen::textZeilenBegrenzt()
{
    QFETCH(QByteArray, text);
    QFETCH(qsizetype, hoechstens);
    QFETCH(Zeilen, erwartet);
    QCOMPARE(TextZeilen(text, hoechstens), erwartet);
    // A limited read must equal the start of an unlimited one, so the limit may only cut lines off
    // and not change how they are split.
    QCOMPARE(TextZeilen(text).mid(0, hoechstens), erwartet);
}

void TstGrenzen::dateiLesenBegrenzt_data()
{
    QTest::addColumn<int>("zeichen");
    QTest::addColumn<qsizetype>("hoechstens");

    // Files of several blocks of a mebibyte, read up to a limit before, at and
    // after the first block's end.
    QTest::newRow("eine Zeile") << 8 << qsizetype(1);
    // With CR LF a line has 10 bytes, so 1000 lines end at byte 10,000, far inside the first block
    // of 1,048,576; the 150,000 lines of the next row need 1,500,000 bytes and so a second block.
    QTest::newRow("im ersten Block") << 8 << qsizetype(1000);
    QTest::newRow("ueber den ersten Block") << 8 << qsizetype(150000);
    QTest::newRow("alle") << 8 << AlleZeilen;
    // Lines of 17 bytes put the first block's last byte on the CR of line
    // 61681, whose LF begins the second block: 61680 lines stop reading
    // right there, one more needs the second block.
    QTest::newRow("CR LF ueber der Blockgrenze") << 15 << qsizetype(61680);
    // 61680 lines of 17 bytes fill 1,048,560 bytes; 15 letters and the CR of the next line bring
    // that to exactly 1,048,576. A reader that took the CR and the LF of different blocks for two
    // line ends would show an extra empty line in the rows that go on.
    QTest::newRow("CR LF ueber der Blockgrenze, eine mehr") << 15 << qsizetype(61681);
    QTest::newRow("CR LF ueber der Blockgrenze, zwei mehr") << 15 << qsizetype(61682);
    QTest::newRow("CR LF ueber der Blockgrenze, alle") << 15 << AlleZeilen;
}

void TstGrenzen::dateiLesenBegrenzt()
{
    QFETCH(int, zeichen);
    QFETCH(qsizetype, hoechstens);
    const QString pfad = m_ordner.filePath(QStringLiteral("bloecke.txt"));
    QVERIFY(zeilenDatei(pfad, 300000, zeichen));
    const Zeilen alle = TextZeilen(DateiInhalt(pfad));
    // Checks the reference itself first: were the whole read cut short, the comparison below could
    // pass with both sides wrong.
    QCOMPARE(alle.size(), 300000);
    QCOMPARE(alsCp1252(TextdateiLesen(pfad, {hoechstens}).zeilen), alle.mid(0, std::min(hoechstens, alle.size())));
}

void TstGrenzen::dateiLesenLiestNurDenAnfang()
{
    const QString pfad = m_ordner.filePath(QStringLiteral("gross.txt"));
    QVERIFY(zeilenDatei(pfad, 5000000, 8)); // 50 MB
    const qint64 vorher = gelesenBytes();
    if (vorher < 0)
        QSKIP("/proc/self/io fehlt");
    const Zeilen zeilen = alsCp1252(TextdateiLesen(pfad, {10}).zeilen);
    const qint64 gelesen = gelesenBytes() - vorher;
    QCOMPARE(zeilen.size(), 10);
    QCOMPARE(zeilen.constFirst(), QByteArray("XXXXXXXA"));
    // Ten lines need 100 bytes; 4 MiB leaves room for reading in blocks and for the counter file,
    // yet is far less than the 50 MB on disk.
    QVERIFY2(gelesen < 4 * 1024 * 1024, qPrintable(QString::number(gelesen)));
}

void TstGrenzen::riesigeDateiHaeltBeiNull()
{
    // 64 GiB of which only the first bytes are on disk: the rest reads as
    // zeros, and the first zero ends the text.
    const QString pfad = m_ordner.filePath(QStringLiteral("loechrig.txt"));
    {
        // The block closes the file before it is read, so the six bytes are flushed and the size
        // is set. The shift is done in 64 bits, since 64 << 30 does not fit an int.
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        QCOMPARE(datei.write("A\r\nB\r\n"), qint64(6));
        QVERIFY(datei.resize(qint64(64) << 30));
    }
    const qint64 vorher = gelesenBytes();
    QCOMPARE(alsCp1252(TextdateiLesen(pfad).zeilen), (Zeilen{"A", "B"}));
    QCOMPARE(alsCp1252(EditorDateiLesen(pfad).zeilen), (Zeilen{"A", "B"}));
    // One budget covers both loads, as the counter was taken before the first. Without a counter
    // only this check drops out; the contents have been compared already.
    if (vorher >= 0)
        QVERIFY2(gelesenBytes() - vorher < 16 * 1024 * 1024, "the file was read far past its first zero");
}

void TstGrenzen::editorLiestNichtUeberDasMemo_data()
{
    QTest::addColumn<QByteArray>("bytes");
    constexpr qsizetype MiB = qsizetype(1) << 20;
    QTest::newRow("Windows-1252 ohne Zeilenende") << QByteArray(64 * MiB, 'a');
    QTest::newRow("UTF-16 ohne Zeilenende") << "\xFF\xFE" + QByteArray("a\0").repeated(32 * MiB);
    QTest::newRow("kurze Zeilen") << QByteArray("HAUS\r\n").repeated(64 * MiB / 6);
}

// A text larger than the memo takes ends the editor's load with its reason,
// and the file is not read far beyond the bytes the memo could take.
void TstGrenzen::editorLiestNichtUeberDasMemo()
{
    QFETCH(QByteArray, bytes);
    const QString pfad = m_ordner.filePath(QStringLiteral("riesig.txt"));
    {
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        QCOMPARE(datei.write(bytes), qint64(bytes.size()));
    }
    bytes.clear();
    const qint64 vorher = gelesenBytes();
    // Caught here rather than through meldungVon, because the reason is compared as well as the
    // message. QFAIL is reached only if the load returns normally.
    try {
        EditorDateiLesen(pfad);
        QFAIL("the load took more than the memo takes");
    } catch (const Fehler &f) {
        QCOMPARE(f.meldung(), QStringLiteral("Text überschreitet Memo-Kapazität"));
        QCOMPARE(f.grund(), QStringLiteral("Der Editor nimmt höchstens 4 MiB Text."));
    }
    // The bound is above the 4 MiB of text the memo takes and below the size of each file written
    // here, so reading a file to its end would fail.
    if (vorher >= 0)
        QVERIFY2(gelesenBytes() - vorher < 24 * 1024 * 1024, "the file was read far past what the memo takes");
}

void TstGrenzen::keineGewoehnlicheDatei_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("leser");
    // Each kind is tried with each reader, 16 rows in all. /dev/null would read as an empty text,
    // so its rows show that the kind of file decides and not its content.
    for (const char *art : {"Leitung", "/dev/zero", "/dev/urandom", "/dev/null"})
        for (const char *leser : {"TextdateiLesen", "DateiInhalt", "EditorDateiLesen", "RaetselDateiLaden"})
            QTest::addRow("%s, %s", art, leser) << QString::fromLatin1(art) << QString::fromLatin1(leser);
}

void TstGrenzen::keineGewoehnlicheDatei()
{
    QFETCH(QString, art);
    QFETCH(QString, leser);
#ifndef Q_OS_LINUX
    QSKIP("named pipes among the files and /dev are Linux's");
#else
    QTemporaryDir ordner;
    QString pfad = art;
    // Declared after the directory, so the pipe object is destroyed before the directory is
    // removed. Opening a pipe for reading normally blocks until a writer comes, so a reader that
    // simply opened it would hang the test.
    std::unique_ptr<LeitungOhneSchreiber> leitung;
    if (art == "Leitung") {
        pfad = ordner.filePath(QStringLiteral("leitung.txt"));
        leitung = std::make_unique<LeitungOhneSchreiber>(pfad);
        QVERIFY(leitung->angelegt());
    }
    Gitter feld;
    SortierteListe liste;
    // An old entry that must survive: the puzzle loader has to refuse the file before it touches
    // the list. The other readers do not get the list at all.
    liste.add("ALT");
    const QString meldung = meldungVon([&] {
        if (leser == "TextdateiLesen")
            TextdateiLesen(pfad);
        else if (leser == "DateiInhalt")
            DateiInhalt(pfad);
        else if (leser == "EditorDateiLesen")
            EditorDateiLesen(pfad);
        else
            RaetselDateiLaden(pfad, feld, liste);
    });
    QCOMPARE(meldung, oeffnenMeldungAnfang(pfad) + QStringLiteral("Keine gewöhnliche Datei"));
    QCOMPARE(liste.eintraege(), texte(Zeilen{"ALT"}));
#endif
}

void TstGrenzen::ohneLeserecht()
{
#ifndef Q_OS_LINUX
    QSKIP("a file without read permission for its owner is Linux's: Windows guards files with access lists");
#else
    QString warum;
    // The namespace must be written out, as inside this member the bare name would find the test
    // method itself. An empty path means that no such file could be made, with the cause in warum.
    const QString pfad = BoeseDateien::ohneLeserecht(m_ordner, warum);
    if (pfad.isEmpty())
        QSKIP(qPrintable(warum));
    const QString erwartet = oeffnenMeldungAnfang(pfad) + QStringLiteral("Zugriff verweigert");
    QCOMPARE(meldungVon([&] { TextdateiLesen(pfad); }), erwartet);
    QCOMPARE(meldungVon([&] { EditorDateiLesen(pfad); }), erwartet);
#endif
}

void TstGrenzen::listeVoll_data()
{
    QTest::addColumn<qsizetype>("kapazitaet");
    QTest::addColumn<Zeilen>("eintraege");
    QTest::addColumn<Zeilen>("erwartet");
    QTest::addColumn<bool>("abgewiesen");

    QTest::newRow("passt") << qsizetype(5) << buchstaben("EDCBA") << buchstaben("ABCDE") << false;
    // The capacity cuts in input order and only then is the rest sorted: E, D, C, B are taken and
    // A is refused, which leaves B, C, D, E rather than A to D.
    QTest::newRow("einer zu viel") << qsizetype(4) << buchstaben("EDCBA") << buchstaben("BCDE") << true;
    QTest::newRow("die ersten bleiben") << qsizetype(3) << buchstaben("EDCBA") << buchstaben("CDE") << true;
    // b, B and a fill the list and A is refused. b and B rank as equal, so they keep the order of
    // the input behind a.
    QTest::newRow("gleiche in Dateireihenfolge") << qsizetype(3) << Zeilen{"b", "B", "a", "A"}
                                                 << Zeilen{"a", "b", "B"} << true;
    QTest::newRow("keiner") << qsizetype(0) << buchstaben("A") << Zeilen{} << true;
    QTest::newRow("leer passt immer") << qsizetype(0) << Zeilen{} << Zeilen{} << false;
}

void TstGrenzen::listeVoll()
{
    QFETCH(qsizetype, kapazitaet);
    QFETCH(Zeilen, eintraege);
    QFETCH(Zeilen, erwartet);
    QFETCH(bool, abgewiesen);
    // The locale is fixed to German so that the expected order does not depend on the machine's
    // settings.
    SortierteListe liste(Sortierung(QLocale(QLocale::German, QLocale::Germany)), kapazitaet);
    // A list of capacity 0 could not take even this entry. Elsewhere ALT must be gone afterwards,
    // also when the new items do not all fit.
    if (kapazitaet > 0)
        liste.add("ALT"); // replaced by the new items
    const QString meldung = meldungVon([&] { liste.setzen(texte(eintraege)); });
    QCOMPARE(meldung, abgewiesen ? Meldung::zeileNichtEinfuegen() : QString());
    QCOMPARE(liste.eintraege(), texte(erwartet));
}

void TstGrenzen::volleListeNimmtKeinenMehr()
{
    SortierteListe liste(Sortierung(), 2);
    QCOMPARE(liste.kapazitaet(), qsizetype(2));
    QCOMPARE(SortierteListe().kapazitaet(), ListenKapazitaet);
    QCOMPARE(ListenKapazitaet, qsizetype(1048576));
    liste.add("B");
    liste.add("C");
    // A would sort before both entries, but a full list refuses it and pushes nothing out; clear
    // then makes room again.
    QCOMPARE(meldungVon([&] { liste.add("A"); }), Meldung::zeileNichtEinfuegen());
    QCOMPARE(liste.eintraege(), texte(Zeilen{"B", "C"}));
    liste.clear();
    liste.add("A");
    QCOMPARE(liste.eintraege(), texte(Zeilen{"A"}));
}

void TstGrenzen::raetselMitZuVielenBegriffen()
{
    // The grid is read and shown; of the terms the list keeps as many as fit.
    Gitter feld;
    SortierteListe liste(Sortierung(), 3);
    liste.add("ALT");
    int gezeigt = 0;
    const QString meldung = meldungVon([&] {
        // The callback counts how often the grid is shown; it must run once although the load ends
        // with a failure.
        RaetselLaden(TextZeilen(raetselText(buchstaben("EDCBA"))), feld, liste, [&] { ++gezeigt; });
    });
    QCOMPARE(meldung, Meldung::zeileNichtEinfuegen());
    QCOMPARE(gezeigt, 1);
    QCOMPARE(feld(19, 19), 'T');
    QCOMPARE(feld(0, 0), 'A');
    // The first three terms of the file, E, D and C, are kept and sorted; ALT is gone.
    QCOMPARE(liste.eintraege(), texte(buchstaben("CDE")));
}

void TstGrenzen::raetselDateiZeilenBegrenzt()
{
    const QString pfad = m_ordner.filePath(QStringLiteral("viele.wfg"));
    QVERIFY(schreiben(pfad, raetselText(buchstaben("ABCDEFGHIJ"))));
    // Twenty grid lines, the separator, three terms and one more.
    const Zeilen zeilen = alsCp1252(RaetselDateiZeilen(pfad, 3).zeilen);
    // 20 + 1 + 3 + 1 = 25. The one term beyond the capacity is what lets the list notice the
    // overflow; with just three read, the cut file would pass for a complete one.
    QCOMPARE(zeilen.size(), 25);
    QCOMPARE(zeilen.mid(20), (Zeilen{"%", "A", "B", "C", "D"}));

    Gitter feld;
    SortierteListe klein(Sortierung(), 3);
    QCOMPARE(meldungVon([&] { RaetselDateiLaden(pfad, feld, klein); }), Meldung::zeileNichtEinfuegen());
    QCOMPARE(klein.eintraege(), texte(buchstaben("ABC")));
    // With room for all ten terms the line limit must not cut any off, and the load ends without a
    // message.
    SortierteListe passend(Sortierung(), 10);
    QCOMPARE(meldungVon([&] { RaetselDateiLaden(pfad, feld, passend); }), QString());
    QCOMPARE(passend.eintraege(), texte(buchstaben("ABCDEFGHIJ")));

    // Without a separator within the first 21 lines the limit changes nothing.
    QVERIFY(schreiben(pfad, TextAusZeilen(Zeilen(30, QByteArray("ABCDEFGHIJKLMNOPQRST")))));
    // The list still has a capacity of 3, yet the message is that of the range check, not that of
    // a full list.
    QCOMPARE(meldungVon([&] { RaetselDateiLaden(pfad, feld, klein); }), Meldung::bereichspruefung());
}

void TstGrenzen::schreibenScheitert_data()
{
    QTest::addColumn<int>("zeilen");
    // A short text stays in the file's write buffer until the file is closed,
    // where the write fails; a long one fails while it is written.
    QTest::newRow("kurzer Text") << 20;
    QTest::newRow("langer Text") << 5000;
}

void TstGrenzen::schreibenScheitert()
{
    QFETCH(int, zeilen);
#ifndef Q_OS_LINUX
    QSKIP("a file size limit that makes writes fail is Linux's");
#else
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("alt.txt"));
    QVERIFY(schreiben(pfad, "ALT\r\n"));

    QString meldung;
    {
        // The limit holds only in this block, so that comparing and reading below run without it;
        // the message is therefore declared outside.
        const Dateigroessengrenze grenze(50);
        meldung = meldungVon([&] { DateiSchreiben(pfad, QStringList(zeilen, QStringLiteral("EIN BEGRIFF")), Kodierung::Cp1252); });
    }

    QCOMPARE(meldung, Meldung::streamSchreibfehler());
    // A failed write must leave the old content whole, not emptied or half replaced.
    QCOMPARE(DateiInhalt(pfad), QByteArray("ALT\r\n"));
    // Hidden files are listed too, so that a temporary file left over from the failed write would
    // show up.
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"alt.txt"});
#endif
}

QTEST_GUILESS_MAIN(TstGrenzen)
#include "tst_grenzen.moc"
