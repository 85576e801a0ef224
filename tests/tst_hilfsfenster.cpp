// The rules, about and author windows: their frames, the rules text, the link
// labels of the about window and what their clicks hand to the desktop.
#include "About.h"
#include "Bilder.h"
#include "Info.h"
#include "Oberflaeche.h"
#include "Programmangaben.h"
#include "Regeln.h"
#include "SkriptDialoge.h"
#include "Tafel.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

namespace {
// The three windows as the program holds them: created once, shown many times.
struct Hilfsfenster3
{
    // Members are constructed in this order and destroyed in reverse. The about window is handed
    // dialoge and autor, so both must stay declared above it.
    SkriptDialoge dialoge;
    TAutor autor;
    TInfoBox info{dialoge, autor};
    TRegelnBox regeln;

    // The windows are members of this struct, so the caller must not delete the pointer or use it
    // once the struct is gone. Any name other than "Autor" and "Info" yields the rules window.
    QDialog *fenster(const QString &name)
    {
        if (name == "Autor")
            return &autor;
        if (name == "Info")
            return &info;
        return &regeln;
    }
};

// sendEvent delivers at once and does not take ownership. The event can therefore live on the
// stack, and callers can check the effect on the next line.
void senden(QWidget *ziel, QEvent::Type art)
{
    QEvent ereignis(art);
    QApplication::sendEvent(ziel, &ereignis);
}

// One entry for each line of the memo, the empty strings being the blank lines between: 7 lines of
// text and 6 blanks give the 13 blocks that regelnText() counts.
const QStringList Regeltext = {
    "Eine Liste mit Begriffen aus einem Sachgebiet", "",
    "wird in dem Feld versteckt,", "",
    "waagerecht, senkrecht oder diagonal.", "",
    "vorwärts oder rückwärts für jedes Wort.", "",
    "Dazu müssen Worte in der Begriffsliste", "",
    "markiert worden sein.", "",
    "Die zu suchenden Worte werden aufgelistet.",
};
} // namespace

// Qt Test runs the private slots as tests in the order of declaration. A slot ending in _data
// fills the table for the slot of the same name, which then runs once for each row.
class TstHilfsfenster : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rahmen_data();
    void rahmen();
    void schliessenVersteckt_data();
    void schliessenVersteckt();
    void regelnText();
    void regelnGroesseAendern_data();
    void regelnGroesseAendern();
    void infoAnordnung_data();
    void infoAnordnung();
    void verweisSchrift_data();
    void verweisSchrift();
    void verweisBleibtBeimWiederoeffnen();
    void klickAnDenDesktop_data();
    void klickAnDenDesktop();
    void autorUeberInfo();
    void autorBild();
    void programmSymbolBild();
};

// Runs once before the first test, so every window below is created in an application that is
// already set up.
void TstHilfsfenster::initTestCase() { oberflaecheEinrichten(*qApp); }

void TstHilfsfenster::rahmen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QSize>("groesse");
    // Whether the user is kept from resizing the window; rahmen() reads this off its minimum and
    // maximum size.
    QTest::addColumn<bool>("fest");
    QTest::newRow("Regeln") << "Regeln" << "SpielRegeln" << QSize(364, 200) << false;
    QTest::newRow("Info") << "Info" << "Über das Programm" << QSize(430, 284) << true;
    QTest::newRow("Autor") << "Autor" << "Der Autor" << QSize(181, 187) << true;
}

void TstHilfsfenster::rahmen()
{
    QFETCH(QString, name);
    QFETCH(QString, titel);
    QFETCH(QSize, groesse);
    QFETCH(bool, fest);
    // A new set for each row, so no size or position carries over from the row before.
    Hilfsfenster3 h;
    QDialog *f = h.fenster(name);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    QCOMPARE(f->windowTitle(), titel);
    QCOMPARE(f->size(), groesse);
    // Equal limits mean a fixed size. Comparing with the flag also makes the rules window fail if
    // it ever becomes fixed.
    QCOMPARE(f->minimumSize() == f->maximumSize(), fest);
    const Qt::WindowFlags flags = f->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    // With this hint Qt shows only the title bar buttons that are asked for by name, which is why
    // the absence of the other two is tested as well.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(f->palette().color(QPalette::Window), QColor(255, 0, 0));
    QVERIFY(f->autoFillBackground());
    // QIcon has no equality operator, so both icons are rendered at 32 × 32 and their pixels
    // compared.
    QCOMPARE(f->windowIcon().pixmap(32, 32).toImage(), programmSymbol().pixmap(32, 32).toImage());
}

void TstHilfsfenster::schliessenVersteckt_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Regeln") << "Regeln";
    QTest::newRow("Info") << "Info";
    QTest::newRow("Autor") << "Autor";
}

void TstHilfsfenster::schliessenVersteckt()
{
    QFETCH(QString, name);
    Hilfsfenster3 h;
    QDialog *f = h.fenster(name);
    // Turns null if the dialog is destroyed. That lets the test tell a window that was merely
    // hidden from one deleted on closing, which would be fatal for a member object.
    QPointer<QDialog> lebt(f);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));

    // Without a button, Escape does not close the window; only its close box does.
    QTest::keyClick(f, Qt::Key_Escape);
    QVERIFY(f->isVisible());

    // Away from the place where the window first appeared, so a window that returned to its
    // starting position when shown again would be noticed.
    const QPoint verschoben = f->pos() + QPoint(40, 30);
    f->move(verschoben);
    QVERIFY(f->close());
    QVERIFY(lebt);
    QVERIFY(f->isHidden());

    // Shown again, it stands where the user left it.
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    QCOMPARE(f->pos(), verschoben);
}

void TstHilfsfenster::regelnText()
{
    TRegelnBox regeln;
    QPlainTextEdit *memo = regeln.MemoRegeln;
    regeln.show();
    QVERIFY(QTest::qWaitForWindowExposed(&regeln));
    QCOMPARE(memo->toPlainText().split('\n'), Regeltext);
    QCOMPARE(memo->blockCount(), 13);

    QVERIFY(memo->isReadOnly());
    memo->setFocus();
    // The flag alone is not trusted: typing, deleting and a new line must all leave the text as it
    // was.
    QTest::keyClicks(memo, "xy");
    QTest::keyClick(memo, Qt::Key_Delete);
    QTest::keyClick(memo, Qt::Key_Return);
    QCOMPARE(memo->toPlainText().split('\n'), Regeltext);

    // Still selectable with the keyboard ...
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    // selectedText() separates paragraphs with U+2029 instead of a newline, so the strings differ
    // while their lengths agree.
    QCOMPARE(memo->textCursor().selectedText().size(), memo->toPlainText().size());
    // Going to the start also scrolls back to the top, which the scroll bar value of 0 below
    // relies on. Shift+End then selects to the end of the displayed line, so the comparison holds
    // only if the first line is not wrapped.
    QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(memo->textCursor().selectedText(), Regeltext.first());
    // ... and scrollable: the text is longer than the memo is high.
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(memo->verticalScrollBar()->maximum() > 0);
    QCOMPARE(memo->verticalScrollBar()->value(), 0);
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(memo->verticalScrollBar()->value() > 0);

    const QFont schrift = memo->font();
    QVERIFY(schrift.bold());
    // pixelSize() is -1 for a font set in points, so the size has to be given in pixels.
    QCOMPARE(schrift.pixelSize(), 11);
    QCOMPARE(memo->palette().color(QPalette::Text), QColor(255, 0, 0));
}

void TstHilfsfenster::regelnGroesseAendern_data()
{
    QTest::addColumn<QSize>("neu");
    QTest::newRow("groesser") << QSize(640, 480);
    // The panel reaches to 16 + 329 = 345 across and 16 + 169 = 185 down, so 150 × 90 cuts it off.
    // A minimum size taken from the content would make this row fail.
    QTest::newRow("kleiner als der Inhalt") << QSize(150, 90);
}

void TstHilfsfenster::regelnGroesseAendern()
{
    QFETCH(QSize, neu);
    TRegelnBox regeln;
    regeln.show();
    QVERIFY(QTest::qWaitForWindowExposed(&regeln));
    regeln.resize(neu);
    QCOMPARE(regeln.size(), neu);
    // The window changes size but its content does not follow: panel and memo keep their place and
    // size in both rows.
    QCOMPARE(regeln.Panel1->geometry(), QRect(16, 16, 329, 169));
    QCOMPARE(regeln.MemoRegeln->parentWidget(), regeln.Panel1);
    // Measured inside the panel, this leaves 16 pixels on every side: 329 - 16 - 297 = 16 and 169
    // - 16 - 137 = 16.
    QCOMPARE(regeln.MemoRegeln->geometry(), QRect(16, 16, 297, 137));
}

void TstHilfsfenster::infoAnordnung_data()
{
    QTest::addColumn<QString>("name");
    // Relative to the panel, not to the window.
    QTest::addColumn<QPoint>("ort");
    QTest::addColumn<int>("pixel");
    QTest::addColumn<int>("zeiger");
    QTest::newRow("ProductName") << "ProductName" << QPoint(80, 24) << 20 << int(Qt::ArrowCursor);
    QTest::newRow("Version") << "Version" << QPoint(168, 64) << 10 << int(Qt::ArrowCursor);
    QTest::newRow("Copyright") << "Copyright" << QPoint(124, 98) << 10 << int(Qt::PointingHandCursor);
    QTest::newRow("Hinweis") << "Hinweis" << QPoint(24, 117) << 10 << int(Qt::ArrowCursor);
    QTest::newRow("Internet") << "Internet" << QPoint(124, 160) << 13 << int(Qt::PointingHandCursor);
    QTest::newRow("MailTo") << "MailTo" << QPoint(136, 200) << 13 << int(Qt::DragMoveCursor);
}

void TstHilfsfenster::infoAnordnung()
{
    QFETCH(QString, name);
    QFETCH(QPoint, ort);
    QFETCH(int, pixel);
    QFETCH(int, zeiger);
    Hilfsfenster3 h;
    QCOMPARE(h.info.Panel1->geometry(), QRect(16, 16, 393, 249));
    const QMap<QString, QLabel *> labels = {
        {"ProductName", h.info.ProductName}, {"Version", h.info.Version},   {"Copyright", h.info.Copyright},
        {"Hinweis", h.info.Hinweis},         {"Internet", h.info.Internet}, {"MailTo", h.info.MailTo},
    };
    // Every name in the data table needs an entry in the map. For an unknown one value() returns
    // null, which the next line would dereference.
    QLabel *label = labels.value(name);
    QCOMPARE(label->parentWidget(), h.info.Panel1);
    QCOMPARE(label->pos(), ort);
    QCOMPARE(label->font().pixelSize(), pixel);
    QVERIFY(label->font().bold());
    QCOMPARE(int(label->cursor().shape()), zeiger);
    // Transparent, so the blue panel shows behind the text.
    QVERIFY(!label->autoFillBackground());
    // The one label with a fixed box: its text wraps inside 353 × 26 pixels instead of setting the
    // size.
    if (label == h.info.Hinweis) {
        QCOMPARE(label->size(), QSize(353, 26));
        QVERIFY(label->wordWrap());
        QVERIFY(label->alignment() & Qt::AlignVCenter);
    } else {
        // Sized to its text.
        QCOMPARE(label->size(), label->sizeHint());
    }
}

void TstHilfsfenster::verweisSchrift_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("bewegung"); // e = enter, l = leave, in order
    QTest::addColumn<bool>("hervorgehoben");
    for (const char *name : {"Internet", "MailTo"}) {
        const QString n = QString::fromLatin1(name);
        // The reference return type is needed: the caller appends its columns to the row itself,
        // and QTestData cannot be copied. The row name becomes, for example, "Internet hinein".
        const auto zeile = [&](const char *was) -> QTestData & { return QTest::addRow("%s %s", name, was); };
        zeile("hinein") << n << "e" << true;
        zeile("hinein und hinaus") << n << "el" << false;
        // A leave without an enter before it must not shrink or otherwise alter the label.
        zeile("nur hinaus") << n << "l" << false;
        // A second enter must not enlarge the label again: the font is still 19 pixels, as after
        // one.
        zeile("zweimal hinein") << n << "ee" << true;
        zeile("hinaus und wieder hinein") << n << "ele" << true;
    }
}

void TstHilfsfenster::verweisSchrift()
{
    QFETCH(QString, name);
    QFETCH(QString, bewegung);
    QFETCH(bool, hervorgehoben);
    Hilfsfenster3 h;
    QLabel *label = name == "Internet" ? h.info.Internet : h.info.MailTo;
    QLabel *anderer = name == "Internet" ? h.info.MailTo : h.info.Internet;
    h.info.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.info));
    const QPoint ecke = label->pos();
    const QSize anfang = label->size();
    const QRect andererVorher = anderer->geometry();

    for (QChar schritt : bewegung) {
        senden(label, schritt == 'e' ? QEvent::Enter : QEvent::Leave);
        // Tested after each step, so a shift that a later step undoes is caught too.
        QCOMPARE(label->pos(), ecke);
    }

    const QFont schrift = label->font();
    QVERIFY(schrift.bold());
    QCOMPARE(schrift.underline(), hervorgehoben);
    QCOMPARE(schrift.pixelSize(), hervorgehoben ? 19 : 13);
    QCOMPARE(label->palette().color(QPalette::WindowText), hervorgehoben ? QColor(0, 255, 0) : QColor(0, 0, 0));
    if (hervorgehoben) {
        // It grows to the right and downwards from its fixed top-left corner.
        QVERIFY(label->width() > anfang.width());
        QVERIFY(label->height() > anfang.height());
    } else {
        // Back to exactly the size before the first event, with nothing left over from the growth.
        QCOMPARE(label->size(), anfang);
    }
    // Highlighting one link neither moves nor restyles the other.
    QCOMPARE(anderer->geometry(), andererVorher);
    QVERIFY(!anderer->font().underline());
    // Moving over a link opens nothing; that takes a click.
    QVERIFY(h.dialoge.shell.isEmpty());
}

// Internet is entered and never left, MailTo is entered and left. Closing and showing the window
// must keep both states, so the highlight is not reset on reopening.
void TstHilfsfenster::verweisBleibtBeimWiederoeffnen()
{
    Hilfsfenster3 h;
    h.info.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.info));
    senden(h.info.Internet, QEvent::Enter);
    senden(h.info.MailTo, QEvent::Enter);
    senden(h.info.MailTo, QEvent::Leave);
    const QSize gross = h.info.Internet->size();
    h.info.close();
    h.info.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.info));
    QVERIFY(h.info.Internet->font().underline());
    QCOMPARE(h.info.Internet->size(), gross);
    QVERIFY(!h.info.MailTo->font().underline());
}

void TstHilfsfenster::klickAnDenDesktop_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("art"); // "klick", "rechts", "daneben losgelassen"
    QTest::addColumn<QString>("adresse");
    // How many modal dialogs the click should open.
    QTest::addColumn<int>("modal");
    const QString web = QString::fromUtf8(Programm::WebAdresse);
    // The address carries a subject, so the whole string has to reach the desktop unchanged.
    const QString mail = "mailto:" + QString::fromUtf8(Programm::MailAdresse) + "?subject=Probieren";
    QTest::newRow("Internet") << "Internet" << "klick" << web << 0;
    QTest::newRow("MailTo") << "MailTo" << "klick" << mail << 0;
    QTest::newRow("Copyright zeigt den Autor") << "Copyright" << "klick" << QString() << 1;
    QTest::newRow("Internet rechte Taste") << "Internet" << "rechts" << QString() << 0;
    QTest::newRow("MailTo daneben losgelassen") << "MailTo" << "daneben" << QString() << 0;
    QTest::newRow("Copyright daneben losgelassen") << "Copyright" << "daneben" << QString() << 0;
}

void TstHilfsfenster::klickAnDenDesktop()
{
    QFETCH(QString, name);
    QFETCH(QString, art);
    QFETCH(QString, adresse);
    QFETCH(int, modal);
    Hilfsfenster3 h;
    QDialog *gezeigt = nullptr;
    // Notes which dialog was to be shown modally, so the test can tell the author window from any
    // other.
    h.dialoge.beiModal = [&](QDialog &f) { gezeigt = &f; };
    QLabel *label = name == "Internet" ? h.info.Internet : name == "MailTo" ? h.info.MailTo : h.info.Copyright;
    h.info.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.info));

    if (art == "klick") {
        QTest::mouseClick(label, Qt::LeftButton);
    } else if (art == "rechts") {
        QTest::mouseClick(label, Qt::RightButton);
    } else {
        QTest::mousePress(label, Qt::LeftButton);
        // Five pixels beyond the bottom right corner. The label still receives the release, but as
        // it lies outside, it must not count as a click.
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() + 5, label->height() + 5));
    }

    // Must come before first() below: QCOMPARE leaves the function on failure, so an empty list is
    // not accessed.
    QCOMPARE(h.dialoge.shell.size(), adresse.isEmpty() ? 0 : 1);
    if (!adresse.isEmpty()) {
        QCOMPARE(h.dialoge.shell.first().toString(), adresse);
        QCOMPARE(h.dialoge.shell.first(), QUrl(adresse));
    }
    QCOMPARE(h.dialoge.modal, modal);
    // Both operands of QCOMPARE must have the same type, hence the cast to the base class.
    QCOMPARE(gezeigt, modal ? static_cast<QDialog *>(&h.autor) : nullptr);
    QVERIFY(h.dialoge.meldungen.isEmpty());
}

void TstHilfsfenster::autorUeberInfo()
{
    // With the real dialogs: the author window opens modally above the about
    // window, and closing it returns to the about window, which stays open.
    QtDialoge dialoge;
    TAutor autor;
    TInfoBox info(dialoge, autor);
    info.show();
    QVERIFY(QTest::qWaitForWindowExposed(&info));

    // Looked at while the author window is open, compared once it is closed, so
    // a failure cannot leave the modal loop running.
    bool gezeigt = false;
    QWidget *modal = nullptr;
    QWindow *darunter = nullptr;
    // Has to be queued before the click, because the click does not return while the author window
    // is open. The modal loop runs this timer, and closing the window in it ends the loop.
    QTimer::singleShot(0, &autor, [&] {
        gezeigt = QTest::qWaitForWindowExposed(&autor);
        modal = QApplication::activeModalWidget();
        // The native window exists only once the dialog has been shown, so this follows the wait.
        darunter = autor.windowHandle()->transientParent();
        autor.close();
    });
    QTest::mouseClick(info.Copyright, Qt::LeftButton);
    // Also false if the timer never ran, in which case the two pointers would still be null.
    QVERIFY(gezeigt);
    QCOMPARE(modal, &autor);
    QCOMPARE(darunter, info.windowHandle());
    QVERIFY(autor.isHidden());
    QVERIFY(info.isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TstHilfsfenster::autorBild()
{
    TAutor autor;
    autor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&autor));
    QLabel *bild = autor.AutorBild;
    QCOMPARE(bild->geometry(), QRect(16, 16, 150, 156));
    // As large as the label, so the picture is neither scaled nor cropped.
    QCOMPARE(bild->pixmap().size(), QSize(150, 156));
    // The leading :: is needed: inside this class the plain name means the test slot, not the
    // function that supplies the picture.
    QCOMPARE(bild->pixmap().toImage(), ::autorBild().toImage());
    QCOMPARE(bild->cursor().shape(), Qt::PointingHandCursor);

    // Resting the mouse on the picture shows its own hint.
    QVERIFY(!bild->toolTip().isEmpty());
    const QPoint mitte = bild->rect().center();
    // Asks for the hint directly instead of waiting for the hover delay. The event needs the point
    // both in the label and on the screen.
    QHelpEvent frage(QEvent::ToolTip, mitte, bild->mapToGlobal(mitte));
    QApplication::sendEvent(bild, &frage);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), bild->toolTip());
    // The tooltip is shared by the whole application, so it is cleared away before the next test.
    QToolTip::hideText();
}

void TstHilfsfenster::programmSymbolBild()
{
    const QImage symbol(QStringLiteral(":/bilder/Programmsymbol.png"));
    // An image that could not be loaded has size 0 × 0, so this also catches a missing resource.
    QCOMPARE(symbol.size(), QSize(32, 32));
    // colorCount() is 0 for an image without a palette, so more than 0 proves an indexed one.
    QVERIFY(symbol.colorCount() > 0);
    QVERIFY(symbol.colorCount() <= 16);
    QVERIFY(programmSymbol().availableSizes().contains(QSize(32, 32)));

    const QImage autor(QStringLiteral(":/bilder/Autor.png"));
    QCOMPARE(autor.size(), QSize(150, 156));
    QVERIFY(!autor.hasAlphaChannel());
    QCOMPARE(autor.colorCount(), 0); // true colour, not a palette
}

QTEST_MAIN(TstHilfsfenster)
#include "tst_hilfsfenster.moc"
