// The solving window in full screen on the screens of a classroom, 1280 ×
// 720, 1920 × 1080 and 3840 × 2160: every term of every example list stands
// whole in the list, and "Geschafft!" covers no cell of the grid. Offscreen
// the three screens are made for the test, side by side. With WORTFANG_BILDER
// naming a folder, the window with the fruit and the screen with the box
// are saved there at each size, to be looked at.
#include "Begriffstafel.h"
#include "Dialoge.h"
#include "EigeneEinstellungen.h"
#include "Loesefeld.h"
#include "Oberflaeche.h"
#include "RaetselLoesen.h"
#include "SkriptQuellen.h"

#include "Begriffsliste.h"
#include "Raetselbau.h"
#include "TextDatei.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

struct Schirm
{
    const char *name;
    QSize groesse;
};
const Schirm Schirme[] = {{"HD", {1280, 720}}, {"FHD", {1920, 1080}}, {"UHD", {3840, 2160}}};
// An old projector's: little room beside the grid.
const Schirm Beamer = {"XGA", {1024, 768}};

QScreen *schirm(const QString &name)
{
    for (QScreen *s : QGuiApplication::screens())
        if (s->name() == name)
            return s;
    return nullptr;
}

// The hidden forms of a compiled-in example list.
Suchwoerter beispielFormen(const QString &pfad)
{
    Suchwoerter formen;
    for (const QString &begriff : TextdateiLesen(pfad).zeilen)
        if (!ZeilenVersteckform(begriff).isEmpty())
            formen << ZeilenVersteckform(begriff);
    return formen;
}

// Drags across the cells from `von` to `nach`, as a finger does.
void ziehen(Loesefeld *feld, Zelle von, Zelle nach)
{
    QTest::mousePress(feld, Qt::LeftButton, {}, feld->zellMitte(von));
    QTest::mouseMove(feld, feld->zellMitte(nach));
    QTest::mouseRelease(feld, Qt::LeftButton, {}, feld->zellMitte(nach));
}

} // namespace

class TstLoesentafel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void begriffeGanz_data();
    void begriffeGanz();
    void geschafftNebenDemGitter_data();
    void geschafftNebenDemGitter();

private:
    // Shows the window in full screen on the screen of the row.
    bool vollbild(TRaetselLoesen &fenster, const QString &name);
    StehendeUhr m_uhr;
};

void TstLoesentafel::initTestCase()
{
    eigeneEinstellungen();
    for (const Schirm &s : {Schirme[0], Schirme[1], Schirme[2], Beamer})
        if (!schirm(QString::fromLatin1(s.name)) || schirm(QString::fromLatin1(s.name))->size() != s.groesse)
            QSKIP("no screens of the three sizes (offscreen they are made by this test's main)");
}

bool TstLoesentafel::vollbild(TRaetselLoesen &fenster, const QString &name)
{
    QScreen *s = schirm(name);
    fenster.move(s->geometry().topLeft() + QPoint(20, 20));
    fenster.show();
    if (!QTest::qWaitForWindowExposed(&fenster))
        return false;
    QTest::keyClick(fenster.Gitterfeld, Qt::Key_F11);
    if (!QTest::qWaitFor([&] { return fenster.isFullScreen() && fenster.geometry() == s->geometry(); }))
        return false;
    // The letters grow with the window, and the side bar is laid out anew.
    QTest::qWait(100);
    return true;
}

void TstLoesentafel::begriffeGanz_data()
{
    QTest::addColumn<QString>("schirmName");
    QTest::addColumn<QString>("liste");
    const QStringList listen = QDir(QStringLiteral(":/beispiele")).entryList({QStringLiteral("*.txt")});
    QVERIFY(!listen.isEmpty());
    for (const Schirm &s : Schirme)
        for (const QString &liste : listen)
            QTest::addRow("%d × %d, %s", s.groesse.width(), s.groesse.height(), qPrintable(liste))
                << QString::fromLatin1(s.name) << QStringLiteral(":/beispiele/") + liste;
}

// Each term whole: the width its letters need is the width they get, and
// the list shows all of them at once, inside the table.
void TstLoesentafel::begriffeGanz()
{
    QFETCH(QString, schirmName);
    QFETCH(QString, liste);
    Zufallsgenerator zufall(20270104);
    const Suchwoerter formen = beispielFormen(liste);
    const GebautesRaetsel raetsel = RaetselBauen(GroessteSeite, Richtungen::schwer, formen, zufall, m_uhr);
    QCOMPARE(raetsel.versteckt.size(), formen.size());
    QtDialoge dialoge;
    TRaetselLoesen fenster(dialoge, m_uhr);
    fenster.raetselSetzen(raetsel);
    QVERIFY(vollbild(fenster, schirmName));

    Begriffstafel *tafel = fenster.Begriffe;
    QCOMPARE(tafel->gezeigt(), int(raetsel.versteckt.size()));
    const QFontMetricsF masse(schrift("Arial", tafel->schriftPixel(), true));
    for (int i = 0; i < raetsel.versteckt.size(); ++i) {
        const QString &begriff = raetsel.versteckt[i];
        const QRect text = tafel->textRechteck(i);
        const qreal braucht = masse.horizontalAdvance(begriff);
        const QString mass = QStringLiteral("%1: %2 of %3 pixels").arg(begriff).arg(text.width()).arg(braucht);
        QVERIFY2(text.width() >= braucht, qPrintable(mass));
        QCOMPARE(tafel->anzeigeText(i), begriff);
        QVERIFY(tafel->rect().contains(text));
    }
    if (!qEnvironmentVariableIsEmpty("WORTFANG_BILDER") && liste.endsWith(QStringLiteral("/Obst.txt")))
        fenster.grab().save(QDir(qEnvironmentVariable("WORTFANG_BILDER"))
                                .filePath(QStringLiteral("loesen-%1.png").arg(schirmName)));
}

void TstLoesentafel::geschafftNebenDemGitter_data()
{
    QTest::addColumn<QString>("schirmName");
    QTest::addColumn<QString>("loesungswort");
    for (const Schirm &s : {Schirme[0], Schirme[1], Schirme[2], Beamer}) {
        QTest::addRow("%d × %d", s.groesse.width(), s.groesse.height()) << QString::fromLatin1(s.name) << QString();
        QTest::addRow("%d × %d, Lösungswort", s.groesse.width(), s.groesse.height())
            << QString::fromLatin1(s.name) << QStringLiteral("Sonnenblumenkerne");
        // Wider than the room beside the grid: the box wraps its text.
        QTest::addRow("%d × %d, langes Lösungswort", s.groesse.width(), s.groesse.height())
            << QString::fromLatin1(s.name) << QStringLiteral("Sonnenblumenkerne und Kuerbiskerne essen");
    }
}

// Two terms in the top rows of a 20 × 20 grid, found by dragging; the box
// that says so stands clear of every cell.
void TstLoesentafel::geschafftNebenDemGitter()
{
    QFETCH(QString, schirmName);
    QFETCH(QString, loesungswort);
    GebautesRaetsel raetsel;
    raetsel.feld.seiteSetzen(GroessteSeite);
    for (int spalte = 0; spalte < GroessteSeite; ++spalte)
        for (int zeile = 0; zeile < GroessteSeite; ++zeile)
            raetsel.feld(spalte, zeile) = QLatin1Char('Q');
    const QString erster = QStringLiteral("WEINTRAUBE"), zweiter = QStringLiteral("WETTERVORHERSAGE");
    for (int i = 0; i < erster.size(); ++i)
        raetsel.feld(i, 0) = erster[i];
    for (int i = 0; i < zweiter.size(); ++i)
        raetsel.feld(i, 1) = zweiter[i];
    raetsel.versteckt = {erster, zweiter};
    raetsel.loesungswort = LoesungswortAusText(loesungswort);

    QtDialoge dialoge;
    TRaetselLoesen fenster(dialoge, m_uhr);
    fenster.raetselSetzen(raetsel);
    QVERIFY(vollbild(fenster, schirmName));
    Loesefeld *feld = fenster.Gitterfeld;
    const QRect zellen = feld->zellRechteck(Zelle{0, 0}).united(feld->zellRechteck(Zelle{19, 19}));
    const QRect gitter(feld->mapToGlobal(zellen.topLeft()), zellen.size());

    ziehen(feld, Zelle{0, 0}, Zelle{int(erster.size()) - 1, 0});
    QRect box;
    QString titel, text;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        QWidget *offen = QApplication::activeModalWidget();
        QTest::qWait(100); // Qt sizes the box once more after it is shown
        titel = offen->windowTitle();
        box = offen->frameGeometry();
        text = offen->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text();
        if (!qEnvironmentVariableIsEmpty("WORTFANG_BILDER")) {
            const QRect s = schirm(schirmName)->geometry();
            schirm(schirmName)
                ->grabWindow(0, s.x(), s.y(), s.width(), s.height())
                .save(QDir(qEnvironmentVariable("WORTFANG_BILDER"))
                          .filePath(QStringLiteral("geschafft-%1-%2.png")
                                        .arg(schirmName)
                                        .arg(loesungswort.size())));
        }
        QTimer::singleShot(0, offen, [offen] { offen->close(); });
    });
    ziehen(feld, Zelle{0, 1}, Zelle{int(zweiter.size()) - 1, 1});
    QCOMPARE(titel, QStringLiteral("Geschafft!"));
    QVERIFY(text.startsWith(QStringLiteral("Alle 2 Begriffe gefunden!")));
    QCOMPARE(text.contains(QStringLiteral("Lösungswort")), !loesungswort.isEmpty());
    const QRect schirmRechteck = schirm(schirmName)->geometry();
    const QString lage = QStringLiteral("box %1,%2 %3×%4, grid %5,%6 %7×%8")
                             .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
                             .arg(gitter.x()).arg(gitter.y()).arg(gitter.width()).arg(gitter.height());
    QVERIFY2(!box.intersects(gitter), qPrintable(lage));
    QVERIFY2(schirmRechteck.contains(box), qPrintable(lage));
}

// The three screens, made offscreen before the application starts.
int main(int argc, char **argv)
{
    QTemporaryDir ordner;
    if (qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen"))) {
        const QString pfad = ordner.filePath(QStringLiteral("schirme.json"));
        QFile datei(pfad);
        if (datei.open(QIODevice::WriteOnly)) {
            QByteArray json = "{\"screens\":[";
            int x = 0;
            for (const Schirm &s : {Schirme[0], Schirme[1], Schirme[2], Beamer}) {
                json += QStringLiteral("%1{\"name\":\"%2\",\"x\":%3,\"y\":0,\"width\":%4,\"height\":%5,"
                                       "\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}")
                            .arg(x == 0 ? QString() : QStringLiteral(","), QLatin1String(s.name))
                            .arg(x)
                            .arg(s.groesse.width())
                            .arg(s.groesse.height())
                            .toLatin1();
                x += s.groesse.width();
            }
            datei.write(json + "]}");
            datei.close();
            // The platform's options are split at ":", so a Windows path
            // ("C:/…") goes in relative to the working folder.
            const QString relativ = QDir::current().relativeFilePath(pfad);
            if (!relativ.contains(QLatin1Char(':')))
                qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + relativ.toLocal8Bit());
        }
    }
    QApplication app(argc, argv);
    TstLoesentafel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_loesentafel.moc"
