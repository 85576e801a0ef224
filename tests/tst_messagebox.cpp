// The real message box, answered the way a user answers it.
#include "Meldungsbox.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TstMessagebox : public QObject
{
    Q_OBJECT
private slots:
    void knopfReihe_data();
    void knopfReihe();
    void antworten_data();
    void antworten();
};

void TstMessagebox::knopfReihe_data()
{
    QTest::addColumn<int>("knoepfe");
    QTest::addColumn<QStringList>("beschriftungen");
    QTest::newRow("Ja Nein Alle") << int(Knopf::Ja | Knopf::Nein | Knopf::AlleJa)
                                  << QStringList{"&Ja", "&Nein", "A&lle Ja"};
    QTest::newRow("Ja Nein") << int(Knopf::Ja | Knopf::Nein) << QStringList{"&Ja", "&Nein"};
    QTest::newRow("alle vier") << int(Knopf::AlleJa | Knopf::Ok | Knopf::Nein | Knopf::Ja)
                               << QStringList{"&Ja", "&Nein", "OK", "A&lle Ja"};
    QTest::newRow("Ja Nein Abbrechen") << int(Knopf::Abbrechen | Knopf::Nein | Knopf::Ja)
                                       << QStringList{"&Ja", "&Nein", "Abbrechen"};
    QTest::newRow("alle fuenf") << int(Knopf::AlleJa | Knopf::Abbrechen | Knopf::Ok | Knopf::Nein | Knopf::Ja)
                                << QStringList{"&Ja", "&Nein", "OK", "Abbrechen", "A&lle Ja"};
}

void TstMessagebox::knopfReihe()
{
    QFETCH(int, knoepfe);
    QFETCH(QStringList, beschriftungen);
    Meldungsbox box(nullptr, "Bestätigen", Meldungstyp::Bestaetigung, "Zufrieden mit HAUS?",
                    Knoepfe(knoepfe));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QList<QPushButton *> knoepfeLinksNachRechts = box.findChildren<QPushButton *>();
    std::sort(knoepfeLinksNachRechts.begin(), knoepfeLinksNachRechts.end(),
              [](QPushButton *a, QPushButton *b) { return a->x() < b->x(); });
    QStringList gesehen;
    for (QPushButton *k : knoepfeLinksNachRechts)
        gesehen << k->text();
    QCOMPARE(gesehen, beschriftungen);
}

void TstMessagebox::antworten_data()
{
    QTest::addColumn<int>("knoepfe");
    QTest::addColumn<QString>("handlung");
    QTest::addColumn<int>("code");
    const int frage = int(Knopf::Ja | Knopf::Nein | Knopf::AlleJa);
    QTest::newRow("Enter waehlt Ja") << frage << "enter" << 6;
    QTest::newRow("Escape waehlt Nein") << frage << "escape" << 7;
    QTest::newRow("Klick auf Alle Ja") << frage << "alleja" << 10;
    QTest::newRow("Schliessfeld gibt Abbruch") << frage << "schliessen" << 2;
    QTest::newRow("OK mit Enter") << int(Knopf::Ok) << "enter" << 1;
    QTest::newRow("OK mit Escape") << int(Knopf::Ok) << "escape" << 1;
    QTest::newRow("OK geschlossen") << int(Knopf::Ok) << "schliessen" << 2;
    QTest::newRow("Alt+N") << frage << "altn" << 7;
    const int vorher = int(Knopf::Ja | Knopf::Nein | Knopf::Abbrechen);
    QTest::newRow("Speicherfrage: Enter waehlt Ja") << vorher << "enter" << 6;
    QTest::newRow("Speicherfrage: Escape waehlt Abbrechen") << vorher << "escape" << 2;
    QTest::newRow("Speicherfrage: Klick auf Abbrechen") << vorher << "abbrechen" << 2;
    QTest::newRow("Speicherfrage: Alt+N") << vorher << "altn" << 7;
    QTest::newRow("Speicherfrage: geschlossen") << vorher << "schliessen" << 2;
}

void TstMessagebox::antworten()
{
    QFETCH(int, knoepfe);
    QFETCH(QString, handlung);
    QFETCH(int, code);
    Meldungsbox box(nullptr, "Bestätigen", Meldungstyp::Bestaetigung, "Zufrieden mit HAUS?",
                    Knoepfe(knoepfe));
    QTimer::singleShot(0, &box, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&box));
        if (handlung == "enter")
            QTest::keyClick(&box, Qt::Key_Return);
        else if (handlung == "escape")
            QTest::keyClick(&box, Qt::Key_Escape);
        else if (handlung == "alleja")
            QTest::mouseClick(box.knopf(Knopf::AlleJa), Qt::LeftButton);
        else if (handlung == "abbrechen")
            QTest::mouseClick(box.knopf(Knopf::Abbrechen), Qt::LeftButton);
        else if (handlung == "altn")
            QTest::keyClick(&box, Qt::Key_N, Qt::AltModifier);
        else
            box.close();
    });
    QCOMPARE(box.exec(), code);
}

QTEST_MAIN(TstMessagebox)
#include "tst_messagebox.moc"
