// The manual: F1 opens it from the main window; every entry of the real menus
// and of the worksheet dialog has its place in the text; every link leads to
// a section of the manual; its pictures load and are taken anew, headless, by
// the program that makes them.
#include "ArbeitsblattFenster.h"
#include "Bedienung.h"
#include "EigeneEinstellungen.h"
#include "Handbuch.h"
#include "RaetselLoesen.h"
#include "SkriptDialoge.h"
#include "Testdateien.h"
#include "TWortfang.h"
#include "WortEditor.h"
#include "Zufall.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>

namespace {
// What a menu entry or a button says, as the manual writes it: without the
// access key's "&" ("&&" stands for one "&").
QString ohneZugriffstaste(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.simplified();
}

// The entries of a menu bar or a menu, the submenus' own entries included.
void menueTexte(const QList<QAction *> &aktionen, QStringList &texte)
{
    for (QAction *a : aktionen) {
        if (a->isSeparator())
            continue;
        texte << ohneZugriffstaste(a->text());
        if (a->menu())
            menueTexte(a->menu()->actions(), texte);
    }
}

// The buttons, check boxes and labelled fields of a window.
QStringList knopfTexte(const QWidget &fenster)
{
    QStringList texte;
    for (const QAbstractButton *k : fenster.findChildren<QAbstractButton *>())
        if (!k->text().isEmpty())
            texte << ohneZugriffstaste(k->text());
    for (const QLabel *l : fenster.findChildren<QLabel *>())
        if (l->buddy())
            texte << ohneZugriffstaste(l->text());
    return texte;
}

struct Verweise
{
    QSet<QString> anker;   // names that a link can lead to
    QStringList ziele;     // every link's target, in text order
    QList<QTextImageFormat> bilder;
    QList<QTextBlock> ueberschriften; // h2 and h3
};

Verweise verweise(const QTextDocument &dokument)
{
    Verweise v;
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next()) {
        const int ebene = block.blockFormat().headingLevel();
        if (ebene == 2 || ebene == 3)
            v.ueberschriften << block;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            for (const QString &name : format.anchorNames())
                v.anker << name;
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                v.ziele << format.anchorHref();
            if (format.isImageFormat())
                v.bilder << format.toImageFormat();
        }
    }
    return v;
}

QString ankerVon(const QTextBlock &block)
{
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (!it.fragment().charFormat().anchorNames().isEmpty())
            return it.fragment().charFormat().anchorNames().first();
    return QString();
}

// The manual's pictures as the program carries them.
const QStringList Bilder = {QStringLiteral("hauptfenster.png"), QStringLiteral("editor.png"),
                            QStringLiteral("loesen.png"), QStringLiteral("arbeitsblatt-dialog.png"),
                            QStringLiteral("arbeitsblatt-seite.png"), QStringLiteral("loesungswort.png"),
                            QStringLiteral("arbeitsblatt-foerderung.png"), QStringLiteral("schriften.png")};

// The text of the section or subsection whose heading has the anchor, up to
// the next heading.
QString abschnitt(const QTextDocument &dokument, const QString &anker)
{
    QString text;
    bool darin = false;
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0) {
            if (darin)
                break;
            darin = ankerVon(block) == anker;
        } else if (darin) {
            text += block.text() + QLatin1Char(' ');
        }
    }
    return text.simplified();
}
} // namespace

class TstHandbuch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void f1OeffnetHandbuch();
    void hilfeMenue();
    void alleEintraegeBeschrieben_data();
    void alleEintraegeBeschrieben();
    void verweiseFuehrenInsHandbuch();
    void verweisKlickSpringt();
    void inhaltNenntJedenAbschnitt();
    void inhaltKlickSpringt();
    void bilderLaden();
    void suchen_data();
    void suchen();
    void weitersuchenRundum();
    void bilderNeuGemacht();
    void groesseBehaeltMarkierungen();
    void ersteSchritteWieImHandbuch();

private:
    // The manual shown and taking the keys, as after a click into it.
    void handbuchVorn()
    {
        m_handbuch->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_handbuch));
        m_handbuch->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), m_handbuch);
    }
    QString handbuchText() const { return m_handbuch->Text->document()->toPlainText().simplified(); }

    SkriptDialoge *m_dialoge = nullptr;
    TWortfang *m_w = nullptr;
    THandbuch *m_handbuch = nullptr;
};

void TstHandbuch::initTestCase() { eigeneEinstellungen(); }

void TstHandbuch::init()
{
    m_dialoge = new SkriptDialoge;
    m_w = new TWortfang(*m_dialoge);
    m_handbuch = new THandbuch(m_w);
    m_w->handbuchSetzen(m_handbuch);
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
}

void TstHandbuch::cleanup()
{
    delete m_w;
    delete m_dialoge;
    m_w = nullptr;
    m_handbuch = nullptr;
    m_dialoge = nullptr;
}

void TstHandbuch::f1OeffnetHandbuch()
{
    QVERIFY(!m_handbuch->isVisible());
    QTest::keyClick(m_w, Qt::Key_F1);
    QTRY_VERIFY(m_handbuch->isVisible());
    QCOMPARE(m_handbuch->windowTitle(), QStringLiteral("Handbuch"));
    QVERIFY(m_handbuch->isWindow());
    QCOMPARE(m_handbuch->Text->source(), QUrl(QString::fromLatin1(THandbuch::Quelle)));
    QVERIFY(handbuchText().startsWith(QStringLiteral("Dizevezerudezavud – Handbuch")));
    // A window to read beside the puzzle: not modal, and it can be resized.
    QVERIFY(!m_handbuch->isModal());
    QVERIFY(m_handbuch->minimumSize() != m_handbuch->maximumSize());
    QVERIFY(m_dialoge->meldungen.isEmpty());

    // Closed and opened again, it is the same window at the same place.
    m_handbuch->close();
    QVERIFY(!m_handbuch->isVisible());
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
    QTest::keyClick(m_w, Qt::Key_F1);
    QTRY_VERIFY(m_handbuch->isVisible());
}

void TstHandbuch::hilfeMenue()
{
    QCOMPARE(m_w->Handbuch->shortcut(), QKeySequence(Qt::Key_F1));

    // Through the menu by its access keys, as without a mouse.
    QTest::keyClick(m_w, Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(m_w->Hilfe->isVisible());
    QTest::keyClick(m_w->Hilfe, Qt::Key_H);
    QTRY_VERIFY(m_handbuch->isVisible());
}

void TstHandbuch::alleEintraegeBeschrieben_data()
{
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<int>("mindestens"); // entries the walk must find
    QTest::newRow("Hauptfenster") << "Hauptfenster" << 4;
    QTest::newRow("Editor") << "Editor" << 4;
    QTest::newRow("Arbeitsblatt") << "Arbeitsblatt" << 4;
    QTest::newRow("Rätsel lösen") << "Loesen" << 2;
}

// A new entry in a menu or the worksheet dialog without its place in the
// manual fails here.
void TstHandbuch::alleEintraegeBeschrieben()
{
    QFETCH(QString, fenster);
    QFETCH(int, mindestens);
    QStringList eintraege;
    if (fenster == "Hauptfenster") {
        menueTexte(m_w->menuBar()->actions(), eintraege);
    } else if (fenster == "Editor") {
        TBegriffEditor editor(*m_dialoge);
        menueTexte(editor.MainMenuE->actions(), eintraege);
    } else if (fenster == "Loesen") {
        Systemuhr uhr;
        TRaetselLoesen loesen(*m_dialoge, uhr);
        eintraege = knopfTexte(loesen);
    } else {
        QPrinter drucker;
        Dateiwahl pdf;
        Zufallsgenerator zufall(1);
        Systemuhr uhr;
        TArbeitsblatt blatt(*m_dialoge, drucker, pdf, zufall, uhr);
        eintraege = knopfTexte(blatt);
    }
    QVERIFY(eintraege.size() >= mindestens);

    m_handbuch->show();
    const QString text = handbuchText();
    QStringList fehlen;
    for (const QString &eintrag : std::as_const(eintraege))
        if (!text.contains(eintrag))
            fehlen << eintrag;
    QVERIFY2(fehlen.isEmpty(), qPrintable(QStringLiteral("not in the manual: ") + fehlen.join(QStringLiteral(" | "))));
}

void TstHandbuch::verweiseFuehrenInsHandbuch()
{
    m_handbuch->show();
    const Verweise v = verweise(*m_handbuch->Text->document());
    QVERIFY(v.ziele.size() >= 10);
    QStringList falsch;
    for (const QString &ziel : v.ziele)
        if (!ziel.startsWith(QLatin1Char('#')) || !v.anker.contains(ziel.mid(1)))
            falsch << ziel;
    QVERIFY2(falsch.isEmpty(), qPrintable(QStringLiteral("links that lead nowhere: ") + falsch.join(QStringLiteral(", "))));
}

// A click on a link in the text brings its section to the top.
void TstHandbuch::verweisKlickSpringt()
{
    m_handbuch->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_handbuch));
    QTextBrowser *text = m_handbuch->Text;
    // The first link to the section on trouble.
    QTextCursor cursor = text->document()->find(QStringLiteral("Wenn etwas nicht klappt"));
    QVERIFY(!cursor.isNull());
    QVERIFY(cursor.charFormat().isAnchor());
    QCOMPARE(cursor.charFormat().anchorHref(), QStringLiteral("#probleme"));
    text->setTextCursor(cursor);
    text->ensureCursorVisible();
    QTextCursor anfang(text->document());
    anfang.setPosition(cursor.selectionStart() + 1);
    const QPoint stelle = text->cursorRect(anfang).center() + QPoint(3, 0);
    QCOMPARE(text->anchorAt(stelle), QStringLiteral("#probleme"));
    const int vorher = text->verticalScrollBar()->value();
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, stelle);
    QTRY_VERIFY(text->verticalScrollBar()->value() > vorher);
    QCOMPARE(text->source().fragment(), QStringLiteral("probleme"));
    // The contents mark the section the link led to.
    QCOMPARE(m_handbuch->Inhalt->currentItem()->text(0), QStringLiteral("Wenn etwas nicht klappt"));
}

void TstHandbuch::inhaltNenntJedenAbschnitt()
{
    m_handbuch->show();
    const Verweise v = verweise(*m_handbuch->Text->document());
    QStringList ueberschriften;
    for (const QTextBlock &b : v.ueberschriften) {
        QVERIFY2(!ankerVon(b).isEmpty(), qPrintable(b.text() + QStringLiteral(" has no id")));
        ueberschriften << b.text().simplified();
    }
    QStringList inhalt;
    for (QTreeWidgetItemIterator it(m_handbuch->Inhalt); *it; ++it)
        inhalt << (*it)->text(0);
    QCOMPARE(inhalt, ueberschriften);
    QVERIFY(inhalt.contains(QStringLiteral("Wenn etwas nicht klappt")));
    // Subsections stand below their section.
    const QList<QTreeWidgetItem *> treffer =
        m_handbuch->Inhalt->findItems(QStringLiteral("Welche Textdateien das Programm liest"),
                                      Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(treffer.size(), 1);
    QCOMPARE(treffer.first()->parent()->text(0), QStringLiteral("Begriffslisten"));
}

void TstHandbuch::inhaltKlickSpringt()
{
    m_handbuch->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_handbuch));
    QTextBrowser *text = m_handbuch->Text;
    QCOMPARE(text->verticalScrollBar()->value(), 0);
    const QList<QTreeWidgetItem *> treffer =
        m_handbuch->Inhalt->findItems(QStringLiteral("Der Editor"), Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(treffer.size(), 1);
    m_handbuch->Inhalt->scrollToItem(treffer.first());
    QTest::mouseClick(m_handbuch->Inhalt->viewport(), Qt::LeftButton, {},
                      m_handbuch->Inhalt->visualItemRect(treffer.first()).center());
    // The heading now stands at the top of the text.
    QTRY_VERIFY(text->verticalScrollBar()->value() > 0);
    const QTextCursor oben = text->cursorForPosition(QPoint(10, 10));
    QVERIFY2(oben.block().text().contains(QStringLiteral("Der Editor")), qPrintable(oben.block().text()));
    QCOMPARE(m_handbuch->Inhalt->currentItem(), treffer.first());

    // Scrolling on by hand moves the mark in the contents along.
    text->verticalScrollBar()->setValue(0);
    QCOMPARE(m_handbuch->Inhalt->currentItem()->text(0), QStringLiteral("Das Hauptfenster"));
}

void TstHandbuch::bilderLaden()
{
    m_handbuch->show();
    const Verweise v = verweise(*m_handbuch->Text->document());
    QStringList genannt;
    for (const QTextImageFormat &bild : v.bilder) {
        genannt << bild.name();
        const QUrl adresse = m_handbuch->Text->source().resolved(QUrl(bild.name()));
        QCOMPARE(adresse.scheme(), QStringLiteral("qrc"));
        const QVariant geladen = m_handbuch->Text->loadResource(QTextDocument::ImageResource, adresse);
        QImage b;
        if (geladen.userType() == QMetaType::QByteArray)
            b.loadFromData(geladen.toByteArray());
        else
            b = qvariant_cast<QImage>(geladen);
        QVERIFY2(!b.isNull(), qPrintable(bild.name()));
        QVERIFY2(b.width() >= 300, qPrintable(bild.name()));
        // Shown no larger than it is, so it stays sharp.
        QVERIFY2(bild.width() <= b.width(), qPrintable(bild.name()));
    }
    genannt.sort();
    QStringList erwartet = Bilder;
    erwartet.sort();
    QCOMPARE(genannt, erwartet);
}

void TstHandbuch::suchen_data()
{
    QTest::addColumn<QString>("gesucht");
    QTest::addColumn<bool>("gefunden");
    QTest::newRow("Wort") << "Zwischenablage" << true;
    QTest::newRow("andere Schreibweise") << "STREAM-schreibfehler" << true;
    QTest::newRow("fehlt") << "Quetzalcoatl" << false;
}

void TstHandbuch::suchen()
{
    QFETCH(QString, gesucht);
    QFETCH(bool, gefunden);
    handbuchVorn();
    QVERIFY(!m_handbuch->Suchleiste->isVisible());
    QTest::keyClick(m_handbuch, Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(m_handbuch->Suchleiste->isVisible());
    QVERIFY(m_handbuch->Suchfeld->hasFocus());
    QTest::keyClicks(m_handbuch->Suchfeld, gesucht);
    QTest::keyClick(m_handbuch->Suchfeld, Qt::Key_Return);
    const QTextCursor cursor = m_handbuch->Text->textCursor();
    if (gefunden) {
        QCOMPARE(cursor.selectedText().toLower(), gesucht.toLower());
        QCOMPARE(m_handbuch->Suchergebnis->text(), QString());
    } else {
        QVERIFY(!cursor.hasSelection());
        QCOMPARE(m_handbuch->Suchergebnis->text(), QStringLiteral("Nicht gefunden"));
    }

    QTest::keyClick(m_handbuch->Suchfeld, Qt::Key_Escape);
    QVERIFY(!m_handbuch->Suchleiste->isVisible());
}

// F3 goes from place to place and, after the last, back to the first;
// Shift+F3 goes back.
void TstHandbuch::weitersuchenRundum()
{
    handbuchVorn();
    const QString gesucht = QStringLiteral("Windows-1252");
    QList<int> stellen;
    for (QTextCursor c = m_handbuch->Text->document()->find(gesucht); !c.isNull();
         c = m_handbuch->Text->document()->find(gesucht, c))
        stellen << c.selectionStart();
    QVERIFY(stellen.size() >= 3);

    QTest::keyClick(m_handbuch, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(m_handbuch->Suchfeld, gesucht);
    QCOMPARE(m_handbuch->Text->textCursor().selectionStart(), stellen.first());
    for (int i = 1; i <= stellen.size(); ++i) {
        QTest::keyClick(m_handbuch->Suchfeld, Qt::Key_F3);
        QCOMPARE(m_handbuch->Text->textCursor().selectionStart(), stellen.value(i % stellen.size()));
    }
    QTest::keyClick(m_handbuch->Suchfeld, Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(m_handbuch->Text->textCursor().selectionStart(), stellen.last());
}

// The program that takes the pictures runs without a display and gives
// pictures of the size the manual carries; a window whose size changed
// makes this fail until the pictures are taken anew.
void TstHandbuch::bilderNeuGemacht()
{
#ifdef Q_OS_WIN
    // The pictures are taken on Linux (scripts/handbuchbilder, which renders
    // the worksheet with pdftoppm and the Linux fonts), and compared there.
    QSKIP("the manual's pictures are taken and checked on Linux");
#endif
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    umgebung.remove(QStringLiteral("DISPLAY"));
    umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
    p.setProcessEnvironment(umgebung);
    p.start(QStringLiteral(WORTFANG_HANDBUCHBILDER), {ordner.path()});
    QVERIFY(p.waitForFinished(120000));
    QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
             qPrintable(QString::fromLocal8Bit(p.readAllStandardError())));
    for (const QString &name : Bilder) {
        const QImage neu(QDir(ordner.path()).filePath(name));
        const QImage mitgeliefert(QStringLiteral(":/handbuch/") + name);
        QVERIFY2(!neu.isNull(), qPrintable(name));
        QVERIFY2(neu.size() == mitgeliefert.size(),
                 qPrintable(name + QStringLiteral(" has changed its size: run scripts/handbuchbilder and "
                                                  "commit the pictures")));
    }
}

// What the manual says of a new size is what the program does: the grid and
// the hidden terms go, the marks of the term list stay, unlike after "neuer
// Versuch".
void TstHandbuch::groesseBehaeltMarkierungen()
{
    QTemporaryDir ordner;
    const QString liste = ordner.filePath(QStringLiteral("tiere.txt"));
    dateiSchreiben(liste, "HUND\r\nKATZE\r\nMAUS\r\n");
    m_dialoge->dateien = {liste};
    menueTasten(m_w, {Qt::Key_D, Qt::Key_L});
    m_w->DatListe->setFocus();
    QTest::keyClick(m_w->DatListe, Qt::Key_A, Qt::ControlModifier);
    m_dialoge->antworten = {DialogAlleJa, DialogOk, DialogNein};
    QTest::keyClick(m_w, Qt::Key_V, Qt::AltModifier);
    QCOMPARE(m_w->SuchListe->count(), 3);
    const int seite = m_w->raetsel().Feld.seite() == 8 ? 10 : 8;
    menueTasten(m_w, {Qt::Key_R, Qt::Key_G, seite == 8 ? Qt::Key_8 : Qt::Key_1});
    QCOMPARE(m_w->raetsel().Feld.seite(), seite);
    QCOMPARE(m_w->SuchListe->count(), 0);
    for (int i = 0; i < m_w->DatListe->count(); ++i)
        QVERIFY(m_w->DatListe->markiert(i));

    m_handbuch->show(); // the page is read when the window is first shown
    const QString text = abschnitt(*m_handbuch->Text->document(), QStringLiteral("groesse"));
    QVERIFY2(!text.isEmpty(), "no section on size");
    QVERIFY2(!text.contains(QStringLiteral("wie ein neuer Versuch")), qPrintable(text));
    bool genannt = false;
    for (const QString &satz : text.split(QStringLiteral(". ")))
        if (satz.contains(QStringLiteral("Markierungen"))) {
            genannt = true;
            QVERIFY2(satz.contains(QStringLiteral("bleiben")), qPrintable(satz));
        }
    QVERIFY2(genannt, qPrintable(text));
}

// The README's first steps tell, as the manual's do, to close the editor
// before loading one's own list in the main window, whose menu the modal
// editor would otherwise hold.
void TstHandbuch::ersteSchritteWieImHandbuch()
{
    m_handbuch->show();
    const QString handbuch = abschnitt(*m_handbuch->Text->document(), QStringLiteral("erstes-raetsel"));
    QVERIFY2(handbuch.contains(QStringLiteral("Schließen Sie den Editor")), qPrintable(handbuch));
    QFile datei(QStringLiteral(WORTFANG_README));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QString readme = QString::fromUtf8(datei.readAll());
    const QString eigeneListe = readme.section(QStringLiteral("**Eine eigene Liste:**"), 1).section(QStringLiteral("\n\n"), 0, 0);
    QVERIFY2(!eigeneListe.isEmpty(), "no own list in the README's first steps");
    QVERIFY2(eigeneListe.simplified().contains(QStringLiteral("den Editor schließen")), qPrintable(eigeneListe));
}

QTEST_MAIN(TstHandbuch)
#include "tst_handbuch.moc"
