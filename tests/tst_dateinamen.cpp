// Folders and files named in other alphabets, as a teacher's are: a term list
// loads from them and a puzzle saves into them through the main window's
// commands, the puzzle loads again by its dialog and by its entry in
// "Zuletzt verwendet", and the names on disk are exactly those chosen.
#include "Begriffsliste.h"
#include "Cp1252.h"
#include "EigeneEinstellungen.h"
#include "Raetseldatei.h"
#include "SkriptDialoge.h"
#include "TWortfang.h"
#include "Zufall.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList eintraege(const Listenfeld *liste) { return liste->eintraege().eintraege(); }

QStringList zellen(const TWortfang &w)
{
    QStringList z;
    for (int spalte = 0; spalte < GroessteSeite; ++spalte)
        for (int zeile = 0; zeile < GroessteSeite; ++zeile)
            z << w.Ausgabe->zellText(spalte, zeile);
    return z;
}

QByteArray inhalt(const QString &pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

} // namespace

class TstDateinamen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { eigeneEinstellungen(); }
    void ladenUndSpeichern_data();
    void ladenUndSpeichern();
};

void TstDateinamen::ladenUndSpeichern_data()
{
    QTest::addColumn<QString>("ordner");
    QTest::addColumn<QString>("raetsel");
    QTest::newRow("Umlaute und Kyrillisch") << QStringLiteral("Jürgen/Документы")
                                            << QStringLiteral("Rätsel ÄÖÜß Łódź.wfg");
    QTest::newRow("Griechisch, Hebräisch, Chinesisch")
        << QStringLiteral("Σχολείο/שיעור/课程") << QStringLiteral("Wörter – 漢字 ΑΒΓ.wfg");
    QTest::newRow("Zeichen außerhalb der ersten Ebene")
        << QStringLiteral("Klasse 5b 🦊/Tiere 𝄞") << QStringLiteral("Füchse 🦊.wfg");
}

void TstDateinamen::ladenUndSpeichern()
{
    QFETCH(QString, ordner);
    QFETCH(QString, raetsel);
    QTemporaryDir wurzel;
    QVERIFY(wurzel.isValid());
    const QString ort = wurzel.filePath(ordner);
    QVERIFY(QDir().mkpath(ort));
    const QString liste = QDir(ort).filePath(QStringLiteral("Tiere.txt"));
    {
        QFile datei(liste);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        QVERIFY(datei.write("ZEBRA\r\nAFFE\r\nMAUS\r\n") == 19);
    }
    const QString pfad = QDir(ort).filePath(raetsel);

    SkriptDialoge dialoge;
    Zufallsgenerator zufall(20270104);
    TWortfang w(dialoge, &zufall);
    dialoge.dateien << liste;
    w.Oeffnen->trigger();
    QCOMPARE(dialoge.meldungen.size(), 0);
    QCOMPARE(eintraege(w.DatListe), (QStringList{"AFFE", "MAUS", "ZEBRA"}));
    for (int i = 0; i < w.DatListe->count(); ++i)
        w.DatListe->setMarkiert(i, true);
    dialoge.antworten = {DialogAlleJa};
    w.Verstecken->trigger();
    QCOMPARE(eintraege(w.SuchListe), (QStringList{"AFFE", "MAUS", "ZEBRA"}));
    const QStringList gitter = zellen(w);

    dialoge.meldungen.clear(); // the question and the report of the hiding
    dialoge.dateien << pfad;
    w.SpeichernS->trigger();
    QCOMPARE(dialoge.meldungen.size(), 0);
    // The names on disk are the ones chosen, in their folder, and the file
    // holds what the puzzle's writer makes of that grid and those terms.
    QStringList namen = QDir(ort).entryList(QDir::Files);
    QStringList erwartet{raetsel, QStringLiteral("Tiere.txt")};
    namen.sort();
    erwartet.sort();
    QCOMPARE(namen, erwartet);
    QCOMPARE(QDir(wurzel.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{ordner.section('/', 0, 0)});
    const QByteArray bytes = inhalt(pfad);
    QVERIFY(!bytes.isEmpty());
    const QString kopie = wurzel.filePath(QStringLiteral("kopie.wfg"));
    Suchwoerter begriffe;
    for (const QString &begriff : eintraege(w.SuchListe))
        begriffe.append(Suchwort(begriff));
    RaetselSpeichern(kopie, w.raetsel().Feld, begriffe);
    QCOMPARE(bytes, inhalt(kopie));

    // Loaded again in a new window, by the dialog and by the recent entry.
    SkriptDialoge dialoge2;
    TWortfang w2(dialoge2, &zufall);
    dialoge2.dateien << pfad;
    w2.LadenS->trigger();
    QCOMPARE(dialoge2.meldungen.size(), 0);
    QCOMPARE(eintraege(w2.SuchListe), (QStringList{"AFFE", "MAUS", "ZEBRA"}));
    QCOMPARE(zellen(w2), gitter);

    const QList<QAction *> zuletzt = w2.ZuletztRaetsel->actions();
    QVERIFY(!zuletzt.isEmpty());
    QCOMPARE(zuletzt.first()->text(), raetsel);
    QCOMPARE(QDir::fromNativeSeparators(zuletzt.first()->toolTip()), QFileInfo(pfad).absolutePath());
    dialoge2.dateien << liste;
    w2.Oeffnen->trigger(); // another file in between: the terms go, the grid stays
    QCOMPARE(eintraege(w2.DatListe), (QStringList{"AFFE", "MAUS", "ZEBRA"}));
    dialoge2.antworten = {DialogOk};
    w2.Neu->trigger();
    QVERIFY(eintraege(w2.SuchListe).isEmpty());
    w2.ZuletztRaetsel->actions().first()->trigger();
    QCOMPARE(dialoge2.meldungen.size(), 0);
    QCOMPARE(eintraege(w2.SuchListe), (QStringList{"AFFE", "MAUS", "ZEBRA"}));
    QCOMPARE(zellen(w2), gitter);
}

QTEST_MAIN(TstDateinamen)
#include "tst_dateinamen.moc"
