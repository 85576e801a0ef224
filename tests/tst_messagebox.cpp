// The real message box, answered the way a user answers it.
#include "Meldungsbox.h"

#include <QApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

// Shows real message boxes and a progress dialog, answers them with simulated input and compares
// what the user would see and what the caller gets back. The tables in the _data slots supply the
// button flags, actions and paths; the slot of the same name without the suffix runs once per row
// and builds a new box each time. The checks on labels and wrapping show the box without blocking,
// while the check on answers goes through exec(), which returns the code. The progress check has
// no table and follows one dialog from hidden to cancelled.
class TstMessagebox : public QObject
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
};

void TstMessagebox::knopfReihe_data()
{
    QTest::addColumn<int>("knoepfe");
    QTest::addColumn<QStringList>("beschriftungen");
    QTest::newRow("Ja Nein Alle") << int(Knopf::Ja | Knopf::Nein | Knopf::AlleJa)
                                  << QStringList{"&Ja", "&Nein", "A&lle Ja"};
    QTest::newRow("Ja Nein") << int(Knopf::Ja | Knopf::Nein) << QStringList{"&Ja", "&Nein"};
    // Ja comes first and Alle Ja last, although the flags name them the other way round; combining
    // flags with | keeps no order.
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
    // The box must be laid out before the x positions below mean anything, hence show() and the
    // wait for exposure.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QList<QPushButton *> knoepfeLinksNachRechts = box.findChildren<QPushButton *>();
    std::sort(knoepfeLinksNachRechts.begin(), knoepfeLinksNachRechts.end(),
              [](QPushButton *a, QPushButton *b) { return a->x() < b->x(); });
    QStringList gesehen;
    for (QPushButton *k : knoepfeLinksNachRechts)
        gesehen << k->text();
    // Comparing whole lists also catches a missing or surplus button. The & before a letter marks
    // its Alt shortcut and belongs to the text.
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
    // Closing the window is not the same as Escape: for this box Escape answers Nein, 7, but
    // closing it gives 2.
    QTest::newRow("Schliessfeld gibt Abbruch") << frage << "schliessen" << 2;
    QTest::newRow("OK mit Enter") << int(Knopf::Ok) << "enter" << 1;
    QTest::newRow("OK mit Escape") << int(Knopf::Ok) << "escape" << 1;
    QTest::newRow("OK geschlossen") << int(Knopf::Ok) << "schliessen" << 2;
    // Alt+N reaches Nein through the & in its label "&Nein".
    QTest::newRow("Alt+N") << frage << "altn" << 7;
    // With Abbrechen in the box, Escape moves from Nein to Abbrechen, so Escape, a click on
    // Abbrechen and closing all give 2.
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
    // Queued before exec(), because nothing after that call runs until the box is closed. Passing
    // the box as context ties the callback to its lifetime.
    QTimer::singleShot(0, &box, [&] {
        // Simulated keys are sent once the box is the active window, as it would be for a user
        // typing.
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

// A file name far wider than the screen wraps inside the box, after a "/"
// where it can; the box stays within the screen and every character of the
// text is still there.
void TstMessagebox::langerDateiname_data()
{
    QTest::addColumn<QString>("pfad");
    QTest::newRow("tiefe Ordner") << QLatin1Char('/') + QStringLiteral("home/lehrerin/").repeated(30) + QStringLiteral("tiere.wfg");
    // Apart from the leading "/" this path offers no separator, so the name itself has to be
    // broken in the middle.
    QTest::newRow("ein langer Name") << QLatin1Char('/') + QString(600, QLatin1Char('x')) + QStringLiteral(".wfg");
}

void TstMessagebox::langerDateiname()
{
    QFETCH(QString, pfad);
    // Passing both values to one arg() call replaces them in a single pass, so a % inside the path
    // would not be taken for a placeholder.
    const QString text = QStringLiteral("Datei %1 kann nicht geöffnet werden. Datei oder Verzeichnis nicht "
                                        "gefunden.\n%2: Die Datei gibt es nicht (mehr).")
                             .arg(pfad, pfad.section(QLatin1Char('/'), -1));
    Meldungsbox box(nullptr, "Dizevezerudezavud", Meldungstyp::Fehler, text, Knopf::Ok);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The available geometry leaves out areas such as a task bar, and frameGeometry() below counts
    // the window frame, so the box must fit with its title bar and borders.
    const QRect bildschirm = box.screen()->availableGeometry();
    QVERIFY2(box.frameGeometry().width() <= bildschirm.width(),
             qPrintable(QStringLiteral("%1 > %2").arg(box.frameGeometry().width()).arg(bildschirm.width())));
    QVERIFY(bildschirm.contains(box.frameGeometry()));
    const auto *label = box.findChild<QLabel *>(QStringLiteral("meldungstext"));
    QVERIFY(label);
    QVERIFY(label->text().count(QLatin1Char('\n')) > text.count(QLatin1Char('\n')));
    // Only line breaks are ignored here; a lost space, an ellipsis or a hyphen added while
    // wrapping would fail.
    QCOMPARE(QString(label->text()).remove(QLatin1Char('\n')), QString(text).remove(QLatin1Char('\n')));
    // Just the path with folders can break after a "/". Its first two lines lie inside the 430
    // character path, so both must end in one.
    if (pfad.contains(QStringLiteral("lehrerin")))
        for (const QString &zeile : label->text().split(QLatin1Char('\n')).mid(0, 2))
            QVERIFY2(zeile.endsWith(QLatin1Char('/')), qPrintable(zeile));
}

// The progress dialog of a long load: hidden for the first half second,
// then shown with the file's text and "Abbrechen"; a click on that answers
// the next report with no.
void TstMessagebox::fortschrittsdialog()
{
    QWidget fenster;
    fenster.resize(400, 300);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QtDialoge dialoge;
    const std::unique_ptr<Fortschrittsanzeige> anzeige =
        dialoge.fortschritt(&fenster, QStringLiteral("„tiere.txt“ wird geladen …"));
    // true tells the caller to go on. The dialog already exists as a child of the window after
    // this first report, but is not yet visible.
    QVERIFY(anzeige->melden(1, 100));
    auto *dialog = fenster.findChild<QProgressDialog *>();
    QVERIFY(dialog);
    QVERIFY(!dialog->isVisible());
    // 600 ms passes the half second, and qWait keeps processing events meanwhile, so timers can
    // fire.
    QTest::qWait(600);
    QVERIFY(anzeige->melden(2, 100));
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->labelText(), QStringLiteral("„tiere.txt“ wird geladen …"));
    auto *abbrechen = dialog->findChild<QPushButton *>();
    QVERIFY(abbrechen);
    QCOMPARE(abbrechen->text(), QStringLiteral("Abbrechen"));
    // The click is sent once the dialog is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QTest::mouseClick(abbrechen, Qt::LeftButton);
    // The cancellation reaches the loading code as the return value of its next report, so a long
    // load has to keep reporting and stop on false.
    QVERIFY(!anzeige->melden(3, 100));
}

QTEST_MAIN(TstMessagebox)
#include "tst_messagebox.moc"
