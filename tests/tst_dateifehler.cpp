// A file that cannot be read or written is told with the same German reason
// and the same explaining sentence on every platform, from the real failure
// of the system: on Windows, where Qt's files leave errno alone, the
// system's own error code is turned into the same cause (Dateifehler.h).
#include "Fehler.h"
#include "TextDatei.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TstDateifehler : public QObject
{
    Q_OBJECT
private slots:
    void grundUndSatz_data();
    void grundUndSatz();
};

void TstDateifehler::grundUndSatz_data()
{
    QTest::addColumn<QString>("name"); // inside an empty folder
    QTest::addColumn<bool>("schreiben");
    QTest::addColumn<QString>("meldung"); // %1: the full path
    QTest::addColumn<QString>("satz");
    const QString oeffnen = QStringLiteral("Datei %1 kann nicht geöffnet werden. ");
    const QString erstellen = QStringLiteral("Datei \"%1\" kann nicht erstellt werden. ");
    const QString fehlt = QStringLiteral("Datei oder Verzeichnis nicht gefunden.");
    QTest::newRow("Datei fehlt") << "liste.txt" << false << oeffnen + fehlt
                                 << "liste.txt: Die Datei gibt es nicht (mehr).";
    QTest::newRow("Ordner fehlt beim Lesen") << "fort/liste.txt" << false << oeffnen + fehlt
                                             << "liste.txt: Die Datei gibt es nicht (mehr).";
    QTest::newRow("Ordner fehlt beim Schreiben") << "fort/liste.txt" << true << erstellen + fehlt
                                                 << "liste.txt: Den Ordner gibt es nicht (mehr).";
}

void TstDateifehler::grundUndSatz()
{
    QFETCH(QString, name);
    QFETCH(bool, schreiben);
    QFETCH(QString, meldung);
    QFETCH(QString, satz);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString pfad = ordner.filePath(name);
    try {
        if (schreiben)
            DateiSchreiben(pfad, QStringList{QStringLiteral("APFEL")}, Kodierung::Cp1252);
        else
            TextdateiLesen(pfad);
        QFAIL("no failure");
    } catch (const Fehler &f) {
        QCOMPARE(f.text(), meldung.arg(QFileInfo(pfad).absoluteFilePath()) + QLatin1Char('\n') + satz);
    }
    QVERIFY(!QFileInfo::exists(pfad));
}

QTEST_GUILESS_MAIN(TstDateifehler)
#include "tst_dateifehler.moc"
