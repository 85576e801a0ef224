// The real message box, answered the way a user answers it.
#include "Meldungsbox.h"
#include "Oberflaeche.h"

#include <QApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

// Drives real message boxes and a real progress dialog with simulated keys and clicks, and checks
// button order, return codes, text wrapping and position. Qt Test pairs the private slots by name:
// one ending in _data fills a table, and its partner runs once per row, reading the columns back
// with QFETCH. Each run builds its own windows on the stack, so no state passes from row to row.
// Placement is checked twice, first as plain arithmetic through platzAufDemSchirm, then on a box
// that is really shown. Window geometry is read after the window is exposed, when its layout is
// settled.
class TstMeldungsbox : public QObject
{
    Q_OBJECT
private slots:
    void knopfReihe_data();
    void knopfReihe();
    void antworten_data();
    void antworten();
    void langerDateiname_data();
    void langerDateiname();
    void fortschrittsdialog();
    void platzNeben_data();
    void platzNeben();
    void boxNebenDemBereich();
};

void TstMeldungsbox::knopfReihe_data()
{
    // The flags travel as int and knopfReihe turns them back with Knoepfe(knoepfe), so the table
    // needs no column type of its own for them.
    QTest::addColumn<int>("knoepfe");
    QTest::addColumn<QStringList>("beschriftungen");
    QTest::newRow("Ja Nein Alle") << int(Knopf::Ja | Knopf::Nein | Knopf::AlleJa)
                                  << QStringList{"&Ja", "&Nein", "A&lle Ja"};
    QTest::newRow("Ja Nein") << int(Knopf::Ja | Knopf::Nein) << QStringList{"&Ja", "&Nein"};
    // The flags are combined in a different order from the expected labels: the row of buttons
    // keeps one fixed order, Ja, Nein, OK, Abbrechen, Alle Ja, with absent ones left out.
    QTest::newRow("alle vier") << int(Knopf::AlleJa | Knopf::Ok | Knopf::Nein | Knopf::Ja)
                               << QStringList{"&Ja", "&Nein", "OK", "A&lle Ja"};
    QTest::newRow("Ja Nein Abbrechen") << int(Knopf::Abbrechen | Knopf::Nein | Knopf::Ja)
                                       << QStringList{"&Ja", "&Nein", "Abbrechen"};
    QTest::newRow("alle fuenf") << int(Knopf::AlleJa | Knopf::Abbrechen | Knopf::Ok | Knopf::Nein | Knopf::Ja)
                                << QStringList{"&Ja", "&Nein", "OK", "Abbrechen", "A&lle Ja"};
}

void TstMeldungsbox::knopfReihe()
{
    QFETCH(int, knoepfe);
    QFETCH(QStringList, beschriftungen);
    Meldungsbox box(nullptr, "Bestätigen", Meldungstyp::Bestaetigung, "Zufrieden mit HAUS?",
                    Knoepfe(knoepfe));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QList<QPushButton *> knoepfeLinksNachRechts = box.findChildren<QPushButton *>();
    // findChildren follows the object tree, not the screen, so the buttons are sorted by their x
    // to get the order a user sees.
    std::sort(knoepfeLinksNachRechts.begin(), knoepfeLinksNachRechts.end(),
              [](QPushButton *a, QPushButton *b) { return a->x() < b->x(); });
    QStringList gesehen;
    for (QPushButton *k : knoepfeLinksNachRechts)
        gesehen << k->text();
    QCOMPARE(gesehen, beschriftungen);
}

void TstMeldungsbox::antworten_data()
{
    QTest::addColumn<int>("knoepfe");
    QTest::addColumn<QString>("handlung");
    // The value exec() must return: 1 for OK, 2 for a cancelled or closed box, 6 for Ja, 7 for
    // Nein, 10 for Alle Ja.
    QTest::addColumn<int>("code");
    const int frage = int(Knopf::Ja | Knopf::Nein | Knopf::AlleJa);
    QTest::newRow("Enter waehlt Ja") << frage << "enter" << 6;
    // Escape means Nein here because the box has no Abbrechen; with Abbrechen present, as in the
    // rows for vorher, the same key must give 2.
    QTest::newRow("Escape waehlt Nein") << frage << "escape" << 7;
    QTest::newRow("Klick auf Alle Ja") << frage << "alleja" << 10;
    QTest::newRow("Schliessfeld gibt Abbruch") << frage << "schliessen" << 2;
    QTest::newRow("OK mit Enter") << int(Knopf::Ok) << "enter" << 1;
    // With OK as the sole button Escape counts as OK and gives 1, while closing the window still
    // gives 2.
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

void TstMeldungsbox::antworten()
{
    QFETCH(int, knoepfe);
    QFETCH(QString, handlung);
    QFETCH(int, code);
    Meldungsbox box(nullptr, "Bestätigen", Meldungstyp::Bestaetigung, "Zufrieden mit HAUS?",
                    Knoepfe(knoepfe));
    // exec() blocks until the box is answered, so the answer is queued first and runs inside the
    // event loop that exec() starts.
    QTimer::singleShot(0, &box, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&box));
        // A handlung without a branch of its own, such as "schliessen", falls through to close().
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

// A file name far wider than the screen wraps inside the box, after a "/"
// where it can; the box stays within the screen and every character of the
// text is still there.
void TstMeldungsbox::langerDateiname_data()
{
    QTest::addColumn<QString>("pfad");
    // 1 + 30 × 14 + 9 = 430 characters, with a "/" at least every nine characters as a place to
    // break.
    QTest::newRow("tiefe Ordner") << QLatin1Char('/') + QStringLiteral("home/lehrerin/").repeated(30) + QStringLiteral("tiere.wfg");
    QTest::newRow("ein langer Name") << QLatin1Char('/') + QString(600, QLatin1Char('x')) + QStringLiteral(".wfg");
}

void TstMeldungsbox::langerDateiname()
{
    QFETCH(QString, pfad);
    // The second placeholder is the part after the last "/", so in the row with the 600 x the
    // overlong name appears twice, once in each paragraph.
    const QString text = QStringLiteral("Datei %1 kann nicht geöffnet werden. Datei oder Verzeichnis nicht "
                                        "gefunden.\n%2: Die Datei gibt es nicht (mehr).")
                             .arg(pfad, pfad.section(QLatin1Char('/'), -1));
    Meldungsbox box(nullptr, "Dizevezerudezavud", Meldungstyp::Fehler, text, Knopf::Ok);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QRect bildschirm = box.screen()->availableGeometry();
    QVERIFY2(box.frameGeometry().width() <= bildschirm.width(),
             qPrintable(QStringLiteral("%1 > %2").arg(box.frameGeometry().width()).arg(bildschirm.width())));
    QVERIFY(bildschirm.contains(box.frameGeometry()));
    const auto *label = box.findChild<QLabel *>(QStringLiteral("meldungstext"));
    QVERIFY(label);
    // The text brings one line break of its own, so the label must hold at least two.
    QVERIFY(label->text().count(QLatin1Char('\n')) > text.count(QLatin1Char('\n')));
    // With the line breaks taken out on both sides the texts must match exactly: wrapping may
    // insert breaks but may not drop a space or shorten the name.
    QCOMPARE(QString(label->text()).remove(QLatin1Char('\n')), QString(text).remove(QLatin1Char('\n')));
    if (pfad.contains(QStringLiteral("lehrerin")))
        for (const QString &zeile : label->text().split(QLatin1Char('\n')).mid(0, 2))
            QVERIFY2(zeile.endsWith(QLatin1Char('/')), qPrintable(zeile));
}

// The progress dialog of a long load: hidden for the first half second,
// then shown with the file's text and "Abbrechen"; a click on that answers
// the next report with no.
void TstMeldungsbox::fortschrittsdialog()
{
    QWidget fenster;
    fenster.resize(400, 300);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QtDialoge dialoge;
    // Declared after the window and the dialogs, so it is destroyed before them.
    const std::unique_ptr<Fortschrittsanzeige> anzeige =
        dialoge.fortschritt(&fenster, QStringLiteral("„tiere.txt“ wird geladen …"));
    QVERIFY(anzeige->melden(1, 100));
    auto *dialog = fenster.findChild<QProgressDialog *>();
    QVERIFY(dialog);
    QVERIFY(!dialog->isVisible());
    // Longer than the half second the dialog stays hidden; the next report must then find or make
    // it visible.
    QTest::qWait(600);
    QVERIFY(anzeige->melden(2, 100));
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->labelText(), QStringLiteral("„tiere.txt“ wird geladen …"));
    auto *abbrechen = dialog->findChild<QPushButton *>();
    QVERIFY(abbrechen);
    QCOMPARE(abbrechen->text(), QStringLiteral("Abbrechen"));
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QTest::mouseClick(abbrechen, Qt::LeftButton);
    QVERIFY(!anzeige->melden(3, 100));
}

// The slots defined further down still run: main needs just the class declaration, and Qt Test
// finds the slots through the meta-object.
QTEST_MAIN(TstMeldungsbox)
// Where a box goes that must keep a region of the screen free: in the middle
// where that is free, else right of the region, left, below, above, kept on
// the screen; where nothing is free, where it covers least.
void TstMeldungsbox::platzNeben_data()
{
    QTest::addColumn<QRect>("frei");
    QTest::addColumn<QPoint>("platz");
    // A screen of 1280 × 900 and a box of 300 × 100; the middle is (490, 400).
    QTest::newRow("nichts freizuhalten") << QRect() << QPoint(490, 400);
    QTest::newRow("Mitte schon frei") << QRect(0, 0, 200, 200) << QPoint(490, 400);
    // The region ends at x = 210 + 505 = 715, and a gap of 8 gives 723. The box is centred on the
    // region's height: QRect::center() gives y = 422, less half the box, 50, is 372.
    QTest::newRow("Gitter links: rechts daneben") << QRect(210, 170, 505, 505) << QPoint(723, 372);
    // On the right 1100 + 8 + 300 = 1408 would pass the edge at 1280, so the box goes to 400 - 8 -
    // 300 = 92.
    QTest::newRow("rechts zu eng: links daneben") << QRect(400, 170, 700, 505) << QPoint(92, 372);
    // Below means y = 600 + 8 = 608. The x is 499 rather than 500 because QRect::center() rounds
    // (100 + 1199) / 2 down to 649.
    QTest::newRow("beide Seiten zu eng: darunter") << QRect(100, 100, 1100, 500) << QPoint(499, 608);
    QTest::newRow("nur oben frei") << QRect(100, 300, 1100, 600) << QPoint(499, 192);
    // Each place covers a strip: beside 280 × 100 pixels, below 300 × 80.
    QTest::newRow("nirgends frei: wo es am wenigsten verdeckt")
        << QRect(20, 20, 1240, 860) << QPoint(489, 800);
}

void TstMeldungsbox::platzNeben()
{
    QFETCH(QRect, frei);
    QFETCH(QPoint, platz);
    QCOMPARE(platzAufDemSchirm(QSize(300, 100), QRect(0, 0, 1280, 900), frei), platz);
}

// The real box, shown, stands beside the region it is given, on the screen.
void TstMeldungsbox::boxNebenDemBereich()
{
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    // The left half of the screen, as a grid at the left would be.
    const QRect frei(schirm.left() + 10, schirm.top() + 10, schirm.width() / 2, schirm.height() - 20);
    Meldungsbox box(nullptr, QStringLiteral("Bestätigen"), Meldungstyp::Bestaetigung,
                    QStringLiteral("Zufrieden mit EICHHÖRNCHEN?"), Knopf::Ja | Knopf::Nein | Knopf::AlleJa, frei);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY2(!box.frameGeometry().intersects(frei), qPrintable(QStringLiteral("%1 %2")
                                                                   .arg(box.frameGeometry().x())
                                                                   .arg(box.frameGeometry().width())));
    QVERIFY(schirm.contains(box.frameGeometry()));
}

#include "tst_meldungsbox.moc"
