// Start-up builds the main window alone; the editor, the manual, the about
// and the rules window are made the first time the menu opens them.
#include "Programm.h"
#include "EigeneEinstellungen.h"
#include "TWortfang.h"

#include "Handbuch.h"
#include "Info.h"
#include "Regeln.h"
#include "WortEditor.h"

#include <QTest>
#include <QTimer>

class TstStart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { eigeneEinstellungen(); }
    void fensterBeiBedarf();
};

void TstStart::fensterBeiBedarf()
{
    char name[] = "DizevezeRudezavud";
    char *argv[] = {name, nullptr};
    int argc = 1;
    QList<int> vorher, danach; // editor, manual, about, rules: how many exist
    // Not every one of them has a meta-object of its own: counted by type.
    auto zaehlen = [](const TWortfang &w) {
        QList<int> anzahl(4, 0);
        for (QWidget *kind : w.findChildren<QWidget *>()) {
            anzahl[0] += dynamic_cast<TBegriffEditor *>(kind) != nullptr;
            anzahl[1] += dynamic_cast<THandbuch *>(kind) != nullptr;
            anzahl[2] += dynamic_cast<TInfoBox *>(kind) != nullptr;
            anzahl[3] += dynamic_cast<TRegelnBox *>(kind) != nullptr;
        }
        return anzahl;
    };
    const int ende = programm(argc, argv, [&](TWortfang &w) {
        QTimer::singleShot(0, &w, [&] {
            QVERIFY(QTest::qWaitForWindowActive(&w));
            vorher = zaehlen(w);
            // The manual by F1: made now, and nothing else with it.
            QTest::keyClick(&w, Qt::Key_F1);
            danach = zaehlen(w);
            w.close();
        });
    });
    QCOMPARE(ende, 0);
    QCOMPARE(vorher, (QList<int>{0, 0, 0, 0}));
    QCOMPARE(danach, (QList<int>{0, 1, 0, 0}));
}

QTEST_APPLESS_MAIN(TstStart)
#include "tst_start.moc"
