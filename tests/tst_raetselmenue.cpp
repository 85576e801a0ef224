// The "&Rätsel" menu of the main window: the grid size and the directions,
// chosen by keyboard, kept in the user's settings, and what they change.
#include "Bytezeilen.h"
#include "TWortfang.h"
#include "ArbeitsblattFenster.h"
#include "Bedienung.h"
#include "EigeneEinstellungen.h"
#include "Leitung.h"
#include "SkriptDialoge.h"

#include "Cp1252.h"
#include "Groessenwahl.h"
#include "Loesen.h"
#include "Loesungswort.h"
#include "Platzierung.h"
#include "Suche.h"
#include "TextDatei.h"

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
std::unique_ptr<QSettings> einstellungen()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Dizevezerudezavud"), QStringLiteral("Dizevezerudezavud"));
}

QStringList texte(QMenu *menue)
{
    QStringList t;
    for (QAction *a : menue->actions())
        t << a->text();
    return t;
}

QString angehakt(QMenu *menue)
{
    for (QAction *a : menue->actions())
        if (a->isChecked())
            return a->text();
    return QString();
}

// Whether `wort` stands in `feld` along search direction d, cells compared
// without marking.
bool stehtIn(const Gitter &feld, const Suchwort &wort, int d)
{
    const Schritt s = Richtungsschritt[d];
    for (int c = 0; c < feld.seite(); ++c)
        for (int r = 0; r < feld.seite(); ++r) {
            bool passt = true;
            for (int k = 0; k < wort.size() && passt; ++k)
                passt = feld.imFeld(c + k * s.spalte, r + k * s.zeile)
                    && feld(c + k * s.spalte, r + k * s.zeile) == wort[k];
            if (passt)
                return true;
        }
    return false;
}

// The cell the grid shows as the current one: the only cell whose dotted
// focus rectangle stands on its edge, every other pixel in the inverse of
// the cell's ground. (-1, -1) when no cell or more than one has it.
QPoint fokusZelle(Zellengitter *gitter)
{
    const QImage bild = gitter->grab().toImage();
    QPoint gefunden(-1, -1);
    for (int c = 0; c < gitter->seite(); ++c)
        for (int r = 0; r < gitter->seite(); ++r) {
            const QRect z = gitter->zellRechteck(c, r);
            const QRgb punkt = ~bild.pixel(z.left() + 1, z.top() + 1) & 0xFFFFFF;
            bool rahmen = true;
            for (int x = z.left(); x <= z.right() && rahmen; ++x)
                for (int y = z.top(); y <= z.bottom() && rahmen; ++y) {
                    const bool rand = x == z.left() || x == z.right() || y == z.top() || y == z.bottom();
                    if (rand && (x + y) % 2 == 0)
                        rahmen = (bild.pixel(x, y) & 0xFFFFFF) == punkt;
                }
            if (!rahmen)
                continue;
            if (gefunden != QPoint(-1, -1))
                return QPoint(-1, -1);
            gefunden = QPoint(c, r);
        }
    return gefunden;
}

} // namespace

class TstRaetselmenue : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menue();
    void perTastaturVersteckenSpeichernNeustart();
    void groesseWieNeuerVersuch();
    void gleicheGroesseAendertNichts();
    void richtungenErstBeimVerstecken();
    void gespeicherteWahl_data();
    void gespeicherteWahl();
    void einstellungenKeineDatei_data();
    void einstellungenKeineDatei();
    void ladenSetztGroesse();
    void gitterFuelltGleichesQuadrat_data();
    void gitterFuelltGleichesQuadrat();
    void hervorhebenUndLoesung();
    void seitenlangAufAchtMalAcht_data();
    void seitenlangAufAchtMalAcht();
    void klassensatzWieSeinRaetsel_data();
    void klassensatzWieSeinRaetsel();
    void passendPerTasten_data();
    void passendPerTasten();
    void passendUndZurueck();
    void passendZusammenfassung_data();
    void passendZusammenfassung();
    void fuellungPerTasten_data();
    void fuellungPerTasten();

private:
    void neuesFenster();
    void zeigen();
    // Presses Alt + the first key on the window, then each further key in
    // the menu that is open at that moment, as a user opens submenus.
    void begriffeLaden(const QByteArray &inhalt);
    QString datei(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    // "Wortfang" > "Arbeitsblatt …", Alt+K and `anzahl` typed into
    // "&Klassensatz:": the sheets the dialog then makes, and the line under
    // the number in `beschriftung`.
    QList<GebautesRaetsel> klassensatz(const QString &anzahl, QString *beschriftung = nullptr);

    QTemporaryDir m_dir;
    SkriptDialoge *m_dialoge = nullptr;
    Zufallsgenerator *m_zufall = nullptr;
    TWortfang *m_w = nullptr;
};

void TstRaetselmenue::initTestCase() { eigeneEinstellungen(); }

void TstRaetselmenue::init()
{
    einstellungen()->clear();
    m_dialoge = new SkriptDialoge;
    m_zufall = new Zufallsgenerator(20261216);
    neuesFenster();
}

void TstRaetselmenue::cleanup()
{
    delete m_w;
    m_w = nullptr;
    delete m_zufall;
    delete m_dialoge;
}

void TstRaetselmenue::neuesFenster()
{
    delete m_w;
    m_w = new TWortfang(*m_dialoge, m_zufall);
}

void TstRaetselmenue::zeigen()
{
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
}

void TstRaetselmenue::begriffeLaden(const QByteArray &inhalt)
{
    const QString pfad = datei("begriffe.txt");
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    f.close();
    m_dialoge->dateien << pfad;
    m_w->Oeffnen->trigger();
}

void TstRaetselmenue::menue()
{
    QStringList leiste;
    for (QAction *a : m_w->menuBar()->actions())
        leiste << a->text();
    QCOMPARE(leiste, (QStringList{"&Datei", "&Bearbeiten", "&Verstecken", "&Editor", "&Wortfang", QStringLiteral("&Rätsel"), "&Hilfe"}));
    QCOMPARE(texte(m_w->RaetselMenue),
             (QStringList{QStringLiteral("&Größe"), "&Richtungen",
                          QStringLiteral("&Füllbuchstaben wie in den Begriffen"), "&Kleinbuchstaben",
                          QStringLiteral("&Lösungswort …")}));
    QCOMPARE(texte(m_w->Groesse), (QStringList{QStringLiteral("&8 × 8"), QStringLiteral("&10 × 10"),
                                               QStringLiteral("1&2 × 12"), QStringLiteral("1&5 × 15"),
                                               QStringLiteral("2&0 × 20"),
                                               QStringLiteral("&passend – die kleinste, in der alle Begriffe "
                                                              "Platz finden")}));
    QCOMPARE(texte(m_w->RichtungenMenue),
             (QStringList{QStringLiteral("&leicht – von links nach rechts und von oben nach unten"),
                          QStringLiteral("&mittel – dazu schräg nach unten und nach oben, immer vorwärts lesbar"),
                          QStringLiteral("&schwer – alle acht Richtungen, auch rückwärts")}));
    // Radio entries: one ticked in each submenu, 20 × 20 and "schwer" first.
    for (QMenu *m : {m_w->Groesse, m_w->RichtungenMenue})
        for (QAction *a : m->actions()) {
            QVERIFY(a->isCheckable());
            QVERIFY(a->actionGroup() && a->actionGroup()->isExclusive());
        }
    QCOMPARE(angehakt(m_w->Groesse), QStringLiteral("2&0 × 20"));
    QVERIFY(m_w->Schwer->isChecked());
    QCOMPARE(m_w->raetsel().Feld.seite(), 20);
    QCOMPARE(m_w->raetsel().richtungen, Richtungen::schwer);
}

// 10 × 10 and "leicht" by keyboard, eight terms hidden with "A&lle Ja" and
// saved: ten lines of ten capitals, "%", the eight terms, each reading left
// to right or top to bottom and in no other direction. After a restart the
// menus show the same choice.
void TstRaetselmenue::perTastaturVersteckenSpeichernNeustart()
{
    zeigen();
    menueTasten(m_w, {Qt::Key_R, Qt::Key_G, Qt::Key_1});
    menueTasten(m_w, {Qt::Key_R, Qt::Key_R, Qt::Key_L});
    QCOMPARE(angehakt(m_w->Groesse), QStringLiteral("&10 × 10"));
    QVERIFY(m_w->Leicht->isChecked());
    QCOMPARE(m_w->Ausgabe->seite(), 10);

    const QList<QByteArray> begriffe{"AST", "BAUM", "BLATT", "RINDE", "WURZEL", "EICHEL", "KASTANIE", "ZWEIG"};
    QByteArray liste;
    for (const QByteArray &b : begriffe)
        liste += b + "\r\n";
    begriffeLaden(liste);
    m_w->DatListe->setFocus();
    QTest::keyClick(m_w->DatListe, Qt::Key_A, Qt::ControlModifier);
    m_dialoge->antworten = {DialogAlleJa};
    QTest::keyClick(m_w, Qt::Key_V, Qt::AltModifier);
    QCOMPARE(m_w->SuchListe->count(), 8);

    m_dialoge->dateien << datei("baum.wfg");
    menueTasten(m_w, {Qt::Key_W, Qt::Key_S});
    const Zeilen zeilen = TextZeilen([&] {
        QFile f(datei("baum.wfg"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }());
    QCOMPARE(zeilen.size(), 10 + 1 + 8);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(zeilen[i].size(), 10);
        for (char c : zeilen[i])
            QVERIFY2(c >= 'A' && c <= 'Z', zeilen[i].constData());
    }
    QCOMPARE(zeilen[10], QByteArray("%"));
    QList<QByteArray> gespeichert = zeilen.mid(11);
    QList<QByteArray> sortiert = begriffe;
    std::sort(sortiert.begin(), sortiert.end());
    std::sort(gespeichert.begin(), gespeichert.end());
    QCOMPARE(gespeichert, sortiert);

    const Gitter &feld = m_w->raetsel().Feld;
    QCOMPARE(feld.seite(), 10);
    for (const QByteArray &b : begriffe) {
        QVERIFY2(stehtIn(feld, ausCp1252(b), 2) || stehtIn(feld, ausCp1252(b), 4), b.constData());
        for (int d : {1, 3, 5, 6, 7, 8})
            QVERIFY2(!stehtIn(feld, ausCp1252(b), d), b.constData());
    }

    neuesFenster();
    QCOMPARE(angehakt(m_w->Groesse), QStringLiteral("&10 × 10"));
    QVERIFY(m_w->Leicht->isChecked());
    QCOMPARE(m_w->raetsel().Feld.seite(), 10);
    QCOMPARE(m_w->raetsel().richtungen, Richtungen::leicht);
}

// A new size is "neuer Versuch" in that size, except that the marks stay.
void TstRaetselmenue::groesseWieNeuerVersuch()
{
    begriffeLaden("HAUS\r\nBAUM\r\nMAUS\r\n");
    m_w->DatListe->setMarkiert(0, true);
    m_w->DatListe->setMarkiert(2, true);
    m_dialoge->antworten = {DialogAlleJa};
    m_w->Verstecken->trigger();
    QCOMPARE(m_w->SuchListe->count(), 2);

    zeigen();
    menueTasten(m_w, {Qt::Key_R, Qt::Key_G, Qt::Key_8});
    const Gitter &feld = m_w->raetsel().Feld;
    QCOMPARE(feld.seite(), 8);
    QCOMPARE(m_w->Ausgabe->seite(), 8);
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 8; ++r) {
            QCOMPARE(feld(c, r), LeereZelle);
            QCOMPARE(m_w->Ausgabe->zellText(c, r), QStringLiteral("."));
        }
    QCOMPARE(m_w->SuchListe->count(), 0);
    QCOMPARE(m_w->LabelS->text(), QStringLiteral("Suchbegriffe - 0"));
    QVERIFY(m_w->DatListe->markiert(0));
    QVERIFY(!m_w->DatListe->markiert(1));
    QVERIFY(m_w->DatListe->markiert(2));
    QCOMPARE(einstellungen()->value("Raetsel/Groesse").toInt(), 8);

    // The next hide makes an 8 × 8 puzzle of the marked terms.
    m_dialoge->antworten = {DialogAlleJa};
    m_w->Verstecken->trigger();
    QCOMPARE(feld.seite(), 8);
    QCOMPARE(m_w->SuchListe->count(), 2);
    for (int i = 0; i < 64; ++i)
        QVERIFY(feld.zellen[size_t(i)] >= 'A' && feld.zellen[size_t(i)] <= 'Z');
}

void TstRaetselmenue::gleicheGroesseAendertNichts()
{
    begriffeLaden("HAUS\r\n");
    m_w->DatListe->setMarkiert(0, true);
    m_dialoge->antworten = {DialogAlleJa};
    m_w->Verstecken->trigger();
    const Gitter vorher = m_w->raetsel().Feld;
    zeigen();
    menueTasten(m_w, {Qt::Key_R, Qt::Key_G, Qt::Key_0});
    QVERIFY(m_w->raetsel().Feld == vorher);
    QCOMPARE(m_w->SuchListe->count(), 1);
}

void TstRaetselmenue::richtungenErstBeimVerstecken()
{
    begriffeLaden("HAUS\r\n");
    m_w->DatListe->setMarkiert(0, true);
    m_dialoge->antworten = {DialogAlleJa};
    m_w->Verstecken->trigger();
    const Gitter vorher = m_w->raetsel().Feld;
    zeigen();
    menueTasten(m_w, {Qt::Key_R, Qt::Key_R, Qt::Key_M});
    QVERIFY(m_w->Mittel->isChecked());
    QVERIFY(m_w->raetsel().Feld == vorher);
    QCOMPARE(m_w->SuchListe->count(), 1);
    QCOMPARE(m_w->raetsel().richtungen, Richtungen::mittel);
    QCOMPARE(einstellungen()->value("Raetsel/Richtungen").toString(), QStringLiteral("mittel"));
}

void TstRaetselmenue::gespeicherteWahl_data()
{
    QTest::addColumn<QVariant>("groesse");
    QTest::addColumn<QVariant>("richtungen");
    QTest::addColumn<int>("seite");
    QTest::addColumn<int>("richtung");
    QTest::newRow("fehlt") << QVariant() << QVariant() << 20 << int(Richtungen::schwer);
    QTest::newRow("15, mittel") << QVariant(15) << QVariant("mittel") << 15 << int(Richtungen::mittel);
    QTest::newRow("12 als Text, leicht") << QVariant("12") << QVariant("leicht") << 12 << int(Richtungen::leicht);
    QTest::newRow("nicht angeboten") << QVariant(13) << QVariant("extrem") << 20 << int(Richtungen::schwer);
    QTest::newRow("zu gross") << QVariant(40) << QVariant("") << 20 << int(Richtungen::schwer);
    QTest::newRow("keine Zahl") << QVariant("zehn") << QVariant(2) << 20 << int(Richtungen::schwer);
}

void TstRaetselmenue::gespeicherteWahl()
{
    QFETCH(QVariant, groesse);
    QFETCH(QVariant, richtungen);
    QFETCH(int, seite);
    QFETCH(int, richtung);
    {
        auto e = einstellungen();
        if (groesse.isValid())
            e->setValue("Raetsel/Groesse", groesse);
        if (richtungen.isValid())
            e->setValue("Raetsel/Richtungen", richtungen);
    }
    neuesFenster();
    QCOMPARE(m_w->raetsel().Feld.seite(), seite);
    QCOMPARE(m_w->Ausgabe->seite(), seite);
    QCOMPARE(int(m_w->raetsel().richtungen), richtung);
    QVERIFY(m_w->Groessen[std::find(Feldseiten.begin(), Feldseiten.end(), seite) - Feldseiten.begin()]->isChecked());
    const QAction *haken[] = {m_w->Leicht, m_w->Mittel, m_w->Schwer};
    QVERIFY(haken[richtung]->isChecked());
    // Until the first clearing the cells hold code 0 and show nothing.
    QCOMPARE(m_w->raetsel().Feld(seite - 1, seite - 1), '\0');
    QCOMPARE(m_w->Ausgabe->zellText(0, 0), QString());
}

// Something other than a plain file where the settings file belongs: a
// pipe that no program writes to would have start-up wait for ever. The
// window appears with the defaults, a new choice does not wait either, and
// the thing stays as it was.
void TstRaetselmenue::einstellungenKeineDatei_data()
{
    QTest::addColumn<bool>("leitung");
    QTest::newRow("Leitung") << true;
    QTest::newRow("Ordner") << false;
}

void TstRaetselmenue::einstellungenKeineDatei()
{
    QFETCH(bool, leitung);
#ifdef Q_OS_WIN
    if (leitung)
        QSKIP("Windows keeps no named pipes among its files");
#endif
    einstellungen()->setValue("Raetsel/Groesse", 8);
    const QString pfad = einstellungen()->fileName();
    QVERIFY(QFile::remove(pfad));
    if (leitung)
        QVERIFY(leitungAnlegen(pfad));
    else
        QVERIFY(QDir().mkdir(pfad));

    // Had the window waited for a writer, this one lets it go on after ten
    // seconds, every time it waits again, and the test fails.
    std::atomic<bool> fertig{false};
    std::atomic<bool> losgelassen{false};
    std::thread waechter([&] {
        for (int i = 0; !fertig; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (i < 100 || fertig || !leitung)
                continue;
            if (leitungBeschreibbar(pfad))
                losgelassen = true;
        }
    });
    neuesFenster();
    zeigen();
    const bool gross = m_w->Groessen.last()->isChecked();
    const bool schwer = m_w->Schwer->isChecked();
    m_w->Groessen.first()->trigger();
    const int seite = m_w->raetsel().Feld.seite();
    const QFileInfo danach(pfad);
    const bool bleibt = danach.exists() && !danach.isFile();
    fertig = true;
    waechter.join();
    if (leitung)
        QFile::remove(pfad);
    else
        QDir().rmdir(pfad);

    QVERIFY(!losgelassen);
    QVERIFY(gross);
    QVERIFY(schwer);
    QCOMPARE(seite, 8);
    QVERIFY(bleibt);
}

// A loaded puzzle of another size sets "&Größe" to its size, and the
// settings with it.
void TstRaetselmenue::ladenSetztGroesse()
{
    QByteArray klein;
    for (int i = 0; i < 10; ++i)
        klein += QByteArray(10, char('A' + i)) + "\r\n";
    klein += "%\r\nAAA\r\n";
    QFile f(datei("klein.wfg"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(klein);
    f.close();
    m_dialoge->dateien << datei("klein.wfg");
    m_w->LadenS->trigger();
    QCOMPARE(m_w->raetsel().Feld.seite(), 10);
    QCOMPARE(m_w->Ausgabe->seite(), 10);
    QCOMPARE(m_w->Ausgabe->zellText(9, 9), QStringLiteral("J"));
    QCOMPARE(angehakt(m_w->Groesse), QStringLiteral("&10 × 10"));
    QCOMPARE(einstellungen()->value("Raetsel/Groesse").toInt(), 10);

    // Saved again byte for byte.
    m_dialoge->dateien << datei("wieder.wfg");
    m_w->SpeichernS->trigger();
    QFile w(datei("wieder.wfg"));
    QVERIFY(w.open(QIODevice::ReadOnly));
    QCOMPARE(w.readAll(), klein);

    // A 20 × 20 file brings 20 × 20 back.
    QByteArray gross;
    for (int i = 0; i < 20; ++i)
        gross += QByteArray(20, 'X') + "\r\n";
    gross += "%\r\n";
    QFile g(datei("gross.wfg"));
    QVERIFY(g.open(QIODevice::WriteOnly));
    g.write(gross);
    g.close();
    m_dialoge->dateien << datei("gross.wfg");
    m_w->LadenS->trigger();
    QCOMPARE(m_w->raetsel().Feld.seite(), 20);
    QCOMPARE(angehakt(m_w->Groesse), QStringLiteral("2&0 × 20"));
}

void TstRaetselmenue::gitterFuelltGleichesQuadrat_data()
{
    QTest::addColumn<int>("seite");
    for (int n : Feldseiten)
        QTest::addRow("%d", n) << n;
}

// The N × N cells fill the square of the 20 × 20 cells, every cell as large
// as its neighbours within a pixel, and a click lands on the cell under it.
void TstRaetselmenue::gitterFuelltGleichesQuadrat()
{
    QFETCH(int, seite);
    Zellengitter *g = m_w->Ausgabe;
    g->setSeite(seite);
    QCOMPARE(g->size(), QSize(505, 505));
    const QRect erste = g->zellRechteck(0, 0);
    const QRect letzte = g->zellRechteck(seite - 1, seite - 1);
    QCOMPARE(erste.topLeft(), QPoint(2, 2));
    QCOMPARE(letzte.bottomRight(), QPoint(500, 500));
    const int breite = 500 / seite - 1;
    for (int i = 0; i < seite; ++i) {
        const QRect z = g->zellRechteck(i, i);
        QVERIFY(z.width() >= breite && z.width() <= breite + 1);
        QCOMPARE(z.width(), z.height());
        if (i > 0)
            QCOMPARE(z.left(), g->zellRechteck(i - 1, i).right() + 2); // one line between
    }
    if (seite == 20)
        QCOMPARE(erste.size(), QSize(24, 24));

    zeigen();
    QTest::mouseClick(g, Qt::LeftButton, {}, g->zellRechteck(seite - 1, seite / 2).center());
    QVERIFY(g->hasFocus());
    QCOMPARE(fokusZelle(g).x(), seite - 1);
    QCOMPARE(fokusZelle(g).y(), seite / 2);
    QTest::keyClick(g, Qt::Key_Right);
    QCOMPARE(fokusZelle(g).x(), seite - 1);
    QTest::keyClick(g, Qt::Key_Home);
    QTest::keyClick(g, Qt::Key_End);
    QCOMPARE(fokusZelle(g).x(), seite - 1);
}

// On an 8 × 8 puzzle the highlight marks exactly the term's cells, and the
// answer key all hidden cells.
void TstRaetselmenue::hervorhebenUndLoesung()
{
    zeigen();
    menueTasten(m_w, {Qt::Key_R, Qt::Key_G, Qt::Key_8});
    begriffeLaden("OHR\r\nNASE\r\n");
    m_w->DatListe->selectAll();
    m_dialoge->antworten = {DialogAlleJa};
    m_w->Verstecken->trigger();
    QCOMPARE(m_w->SuchListe->count(), 2);
    QCoreApplication::processEvents();

    QSignalSpy gemalt(m_w->Ausgabe, &Zellengitter::gemalt);
    Listenfeld *liste = m_w->SuchListe;
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(liste->model()->index(0, 0)).center());
    QVERIFY(!gemalt.isEmpty());
    QCOMPARE(gemalt.last().at(0).toInt(), int(liste->item(0).size()));

    gemalt.clear();
    m_w->LoesungZeigen->trigger();
    QVERIFY(!gemalt.isEmpty());
    QCOMPARE(gemalt.last().at(0).toInt(), LoesungFinden(m_w->raetsel().Feld, {"NASE", "OHR"}).anzahl());
}

void TstRaetselmenue::seitenlangAufAchtMalAcht_data()
{
    QTest::addColumn<int>("antwort");
    QTest::addColumn<Qt::Key>("richtungen"); // access key in "&Richtungen"
    QTest::newRow("Ja, leicht") << int(DialogJa) << Qt::Key_L;
    QTest::newRow("Alle Ja, leicht") << int(DialogAlleJa) << Qt::Key_L;
    QTest::newRow("Ja, schwer") << int(DialogJa) << Qt::Key_S;
    QTest::newRow("Alle Ja, schwer") << int(DialogAlleJa) << Qt::Key_S;
}

// On 8 × 8, chosen by keys: SCHULHOF, as long as the side, gets in, drawn
// and asked about or packed; SCHMETTERLING is named with its reason.
void TstRaetselmenue::seitenlangAufAchtMalAcht()
{
    QFETCH(int, antwort);
    QFETCH(Qt::Key, richtungen);
    zeigen();
    menueTasten(m_w, {Qt::Key_R, Qt::Key_G, Qt::Key_8});
    menueTasten(m_w, {Qt::Key_R, Qt::Key_R, richtungen});
    begriffeLaden("Schulhof\r\nSchmetterling\r\n");
    m_w->DatListe->setFocus();
    QTest::keyClick(m_w->DatListe, Qt::Key_A, Qt::ControlModifier);
    m_dialoge->antworten = {antwort};
    QTest::keyClick(m_w, Qt::Key_V, Qt::AltModifier);
    QCOMPARE(m_dialoge->meldungen.size(), 2);
    QCOMPARE(m_dialoge->meldungen.first().text, QStringLiteral("Zufrieden mit SCHULHOF?"));
    QCOMPARE(m_dialoge->letzterText(),
             QStringLiteral("von 2 Begriffen wurden 1 eingefügt!\n\nNicht eingefügt: SCHMETTERLING (zu lang für 8 × 8)"));
    QCOMPARE(m_w->SuchListe->item(0), QByteArray("SCHULHOF"));
    const Gitter &feld = m_w->raetsel().Feld;
    QCOMPARE(feld.seite(), 8);
    bool gefunden = false;
    for (int d = 1; d <= 8; ++d)
        gefunden |= stehtIn(feld, "SCHULHOF", d);
    QVERIFY(gefunden);
}

void TstRaetselmenue::klassensatzWieSeinRaetsel_data()
{
    QTest::addColumn<Qt::Key>("gemacht");   // access key in "&Richtungen" for the hide command
    QTest::addColumn<bool>("neustart");     // saved, the program started anew and the puzzle loaded
    QTest::addColumn<Qt::Key>("danach");    // the menu's choice when the class set is made
    QTest::addColumn<QString>("stufe");
    QTest::newRow("leicht geladen, Menü schwer") << Qt::Key_L << true << Qt::Key_S << "leicht";
    QTest::newRow("mittel geladen, Menü leicht") << Qt::Key_M << true << Qt::Key_L << "mittel";
    QTest::newRow("schwer gemacht, Menü leicht") << Qt::Key_S << false << Qt::Key_L << "schwer";
}

// An 8 × 8 puzzle made by keys, and a class set of 30 made from it after the
// menu was set to other directions: every further sheet is 8 × 8 and its
// terms run only along the lines of the puzzle's own level, which the dialog
// names. A puzzle made in this run keeps the level it was made with; a loaded
// one gets the narrowest level that holds its terms.
void TstRaetselmenue::klassensatzWieSeinRaetsel()
{
    QFETCH(Qt::Key, gemacht);
    QFETCH(bool, neustart);
    QFETCH(Qt::Key, danach);
    QFETCH(QString, stufe);
    zeigen();
    menueTasten(m_w, {Qt::Key_R, Qt::Key_G, Qt::Key_8});
    menueTasten(m_w, {Qt::Key_R, Qt::Key_R, gemacht});
    begriffeLaden("Hund\r\nKatze\r\nMaus\r\nEsel\r\nKuh\r\nPferd\r\nIgel\r\nZiege\r\n");
    m_w->DatListe->setFocus();
    QTest::keyClick(m_w->DatListe, Qt::Key_A, Qt::ControlModifier);
    m_dialoge->antworten = {DialogAlleJa};
    QTest::keyClick(m_w, Qt::Key_V, Qt::AltModifier);
    m_dialoge->meldungen.clear();
    const Suchwoerter begriffe = m_w->SuchListe->eintraege().eintraege();
    QVERIFY(begriffe.size() >= 7);
    if (neustart) {
        m_dialoge->dateien << datei("tiere.wfg");
        menueTasten(m_w, {Qt::Key_W, Qt::Key_S});
        neuesFenster();
        zeigen();
        menueTasten(m_w, {Qt::Key_R, Qt::Key_G, Qt::Key_0});
        m_dialoge->dateien << datei("tiere.wfg");
        menueTasten(m_w, {Qt::Key_W, Qt::Key_L});
        QCOMPARE(m_w->SuchListe->eintraege().eintraege(), begriffe);
    }
    menueTasten(m_w, {Qt::Key_R, Qt::Key_R, danach});

    // The lines each level allows, as search directions.
    const QHash<QString, QSet<int>> erlaubt{{"leicht", {2, 4}}, {"mittel", {2, 3, 4, 5}},
                                            {"schwer", {1, 2, 3, 4, 5, 6, 7, 8}}};
    QString beschriftung;
    const QList<GebautesRaetsel> satz = klassensatz(QStringLiteral("30"), &beschriftung);

    QCOMPARE(beschriftung, QStringLiteral("Weitere Blätter: 8 × 8, %1").arg(stufe));
    QCOMPARE(satz.size(), 30);
    QSet<int> genutzt;
    for (qsizetype k = 1; k < satz.size(); ++k) {
        QCOMPARE(satz[k].feld.seite(), 8);
        for (const Suchwort &b : satz[k].versteckt)
            for (int d = 1; d <= 8; ++d)
                if (stehtIn(satz[k].feld, b, d)) {
                    QVERIFY2(erlaubt[stufe].contains(d),
                             qPrintable(QStringLiteral("Blatt %1: %2 in Richtung %3").arg(k + 1).arg(b).arg(d)));
                    genutzt.insert(d);
                }
    }
    // The sheets use the level's lines, not a narrower choice.
    QCOMPARE(genutzt, erlaubt[stufe]);
}

void TstRaetselmenue::passendPerTasten_data()
{
    QTest::addColumn<quint32>("saat");
    QTest::addColumn<int>("probe"); // the side the trials choose
    // 25 nouns of 4 to 9 letters, 162 in all: more than 12 × 12 holds
    // without sharing, which two trials of the packer rarely manage.
    QTest::newRow("Proben: 15 × 15") << quint32(4) << 15;
    // Both trials placed all at 12 × 12, the hide there left one out: the
    // hide is made again at 15 × 15, without a question.
    QTest::newRow("Proben: 12 × 12, Verstecken wieder auf 15 × 15") << quint32(5) << 12;
}

// "&Größe" > "passend" by keys, 25 terms hidden with "A&lle Ja": the grid
// gets the side the summary names, the smallest of the five in which they
// all stand; the saved file is a grid of that side; a class set of the
// puzzle keeps it; after a restart "passend" is still ticked.
void TstRaetselmenue::passendPerTasten()
{
    QFETCH(quint32, saat);
    QFETCH(int, probe);
    zeigen();
    menueTasten(m_w, {Qt::Key_R, Qt::Key_G, Qt::Key_P});
    QVERIFY(m_w->GroessePassend->isChecked());
    QCOMPARE(einstellungen()->value("Raetsel/Groesse").toString(), QStringLiteral("passend"));
    QCOMPARE(m_w->Ausgabe->seite(), 20);

    const QList<QByteArray> begriffe{"Abend",    "Ameise",   "Apotheke",  "Bahnhof",   "Bleistift",
                                     "Blume",    "Brief",    "Brille",    "Eimer",     "Drache",
                                     "Fahrrad",  "Fenster",  "Feuerwehr", "Flugzeug",  "Garten",
                                     "Gewitter", "Gitarre",  "Hafen",     "Handschuh", "Himmel",
                                     "Igel",     "Jacke",    "Kalender",  "Kerze",     "Kirche"};
    QByteArray liste;
    for (const QByteArray &b : begriffe)
        liste += b + "\r\n";
    begriffeLaden(liste);
    m_w->DatListe->setFocus();
    QTest::keyClick(m_w->DatListe, Qt::Key_A, Qt::ControlModifier);
    {
        // The terms in the order of the list, as the hide takes them.
        Suchwoerter formen;
        for (int i = 0; i < m_w->DatListe->count(); ++i)
            formen.append(m_w->DatListe->item(i).toUpper());
        QCOMPARE(formen.size(), 25);
        Zufallsgenerator z(saat);
        Systemuhr uhr;
        QCOMPARE(PassendeGroesse(formen, Richtungen::schwer, {}, z, uhr).seite, probe);
    }
    m_zufall->saeen(saat);
    m_dialoge->antworten = {DialogAlleJa};
    m_dialoge->meldungen.clear();
    QTest::keyClick(m_w, Qt::Key_V, Qt::AltModifier);
    // The first question and the summary.
    QCOMPARE(m_dialoge->meldungen.size(), 2);
    QCOMPARE(m_w->SuchListe->count(), 25);
    const QString summe = m_dialoge->meldungen.last().text;
    const QRegularExpressionMatch treffer =
        QRegularExpression(QStringLiteral("\nPassende Größe: (\\d+) × (\\d+), die kleinste, in der alle "
                                          "Begriffe Platz finden\\.")).match(summe);
    QVERIFY2(treffer.hasMatch(), qPrintable(summe));
    QVERIFY(summe.startsWith(QStringLiteral("von 25 Begriffen wurden 25 eingefügt!\nPassende Größe: ")));
    const int seite = treffer.captured(1).toInt();
    QCOMPARE(treffer.captured(2).toInt(), seite);
    QCOMPARE(seite, 15);
    QCOMPARE(m_w->raetsel().Feld.seite(), seite);
    QCOMPARE(m_w->Ausgabe->seite(), seite);
    QVERIFY(m_w->GroessePassend->isChecked());
    for (const QByteArray &b : begriffe) {
        const Suchwort form = ausCp1252(b).toUpper();
        bool steht = false;
        for (int d = 1; d <= 8; ++d)
            steht |= stehtIn(m_w->raetsel().Feld, form, d);
        QVERIFY2(steht, b.constData());
    }

    m_dialoge->dateien << datei("passend.wfg");
    menueTasten(m_w, {Qt::Key_W, Qt::Key_S});
    const Zeilen zeilen = TextZeilen([&] {
        QFile f(datei("passend.wfg"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }());
    // The grid, "%", the 25 hidden forms, and after a second "%" the terms
    // as they were written.
    QCOMPARE(zeilen.size(), seite + 1 + 25 + 1 + 25);
    for (int i = 0; i < seite; ++i)
        QCOMPARE(zeilen[i].size(), seite);
    QCOMPARE(zeilen[seite], QByteArray("%"));
    QCOMPARE(zeilen[seite + 1 + 25], QByteArray("%"));

    QString beschriftung;
    const QList<GebautesRaetsel> satz = klassensatz(QStringLiteral("10"), &beschriftung);
    QCOMPARE(beschriftung, QStringLiteral("Weitere Blätter: 15 × 15, schwer"));
    QCOMPARE(satz.size(), 10);
    for (const GebautesRaetsel &blatt : satz)
        QCOMPARE(blatt.feld.seite(), seite);

    neuesFenster();
    QVERIFY(m_w->GroessePassend->isChecked());
    QCOMPARE(einstellungen()->value("Raetsel/Groesse").toString(), QStringLiteral("passend"));
    // A puzzle loaded under "passend" shows its own size and leaves the
    // choice as it is.
    zeigen();
    m_dialoge->dateien << datei("passend.wfg");
    menueTasten(m_w, {Qt::Key_W, Qt::Key_L});
    QCOMPARE(m_w->raetsel().Feld.seite(), seite);
    QVERIFY(m_w->GroessePassend->isChecked());
    QCOMPARE(einstellungen()->value("Raetsel/Groesse").toString(), QStringLiteral("passend"));
}

// From "passend" back to a side: that side is ticked and kept, and the
// hide command uses it; the summary names no size then.
void TstRaetselmenue::passendUndZurueck()
{
    einstellungen()->setValue("Raetsel/Groesse", "passend");
    neuesFenster();
    zeigen();
    QVERIFY(m_w->GroessePassend->isChecked());
    QCOMPARE(m_w->raetsel().Feld.seite(), 20);
    // 20 × 20, the side the grid has, is a choice of its own under "passend".
    menueTasten(m_w, {Qt::Key_R, Qt::Key_G, Qt::Key_0});
    QCOMPARE(angehakt(m_w->Groesse), QStringLiteral("2&0 × 20"));
    QCOMPARE(einstellungen()->value("Raetsel/Groesse").toInt(), 20);
    begriffeLaden("Hund\r\nKatze\r\n");
    m_w->DatListe->setFocus();
    QTest::keyClick(m_w->DatListe, Qt::Key_A, Qt::ControlModifier);
    m_dialoge->antworten = {DialogAlleJa};
    m_dialoge->meldungen.clear();
    QTest::keyClick(m_w, Qt::Key_V, Qt::AltModifier);
    QCOMPARE(m_dialoge->meldungen.last().text, QStringLiteral("von 2 Begriffen wurden 2 eingefügt!"));
    QCOMPARE(m_w->raetsel().Feld.seite(), 20);

    // And "passend" again: two short terms get 8 × 8.
    m_dialoge->antworten = {DialogNein};
    menueTasten(m_w, {Qt::Key_R, Qt::Key_G, Qt::Key_P});
    QVERIFY(m_w->GroessePassend->isChecked());
    m_dialoge->antworten = {DialogAlleJa};
    m_dialoge->meldungen.clear();
    QTest::keyClick(m_w, Qt::Key_V, Qt::AltModifier);
    QCOMPARE(m_dialoge->meldungen.last().text,
             QStringLiteral("von 2 Begriffen wurden 2 eingefügt!\nPassende Größe: 8 × 8, die kleinste, in der alle "
                            "Begriffe Platz finden."));
    QCOMPARE(m_w->raetsel().Feld.seite(), 8);
}

void TstRaetselmenue::passendZusammenfassung_data()
{
    QTest::addColumn<QByteArray>("liste");
    QTest::addColumn<QString>("loesungswort");
    QTest::addColumn<int>("seite");
    QTest::addColumn<QString>("summe");
    QTest::newRow("zwei kurze") << QByteArray("Hund\r\nKatze\r\n") << QString() << 8
                                << QStringLiteral("von 2 Begriffen wurden 2 eingefügt!\nPassende Größe: 8 × 8, die "
                                                  "kleinste, in der alle Begriffe Platz finden.");
    // HUND and KATZE share no letter, so every grid leaves 9 cells fewer
    // free than it has: 55 on 8 × 8, more than the 38 letters.
    QTest::newRow("Lösungswort nirgends genau")
        << QByteArray("Hund\r\nKatze\r\n") << QStringLiteral("Auf dem Bauernhof leben viele Tiere zusammen") << 8
        << QStringLiteral("von 2 Begriffen wurden 2 eingefügt!\nPassende Größe: 8 × 8, die kleinste, in der alle "
                          "Begriffe Platz finden; in keiner ging das Lösungswort genau auf.\nDas Lösungswort steht "
                          "in den ersten 38 übrigen Buchstaben; 17 weitere Felder sind frei. Genau aufgehen würde "
                          "hier ein Lösungswort mit 55 Buchstaben.");
    QTest::newRow("zu lang für jede Größe")
        << QByteArray("Kraftfahrzeughaftpflicht\r\nHund\r\n") << QString() << 20
        << QStringLiteral("von 2 Begriffen wurden 1 eingefügt!\nPassende Größe: 20 × 20; auch darin finden nicht "
                          "alle Begriffe Platz.\n\nNicht eingefügt: KRAFTFAHRZEUGHAFTPFLICHT (zu lang für 20 × 20)");
}

// The line "passend" adds to the summary says which side it chose and, where
// it matters, that the Lösungswort could not come out exactly or that even
// 20 × 20 does not hold every term.
void TstRaetselmenue::passendZusammenfassung()
{
    QFETCH(QByteArray, liste);
    QFETCH(QString, loesungswort);
    QFETCH(int, seite);
    QFETCH(QString, summe);
    einstellungen()->setValue("Raetsel/Groesse", "passend");
    einstellungen()->setValue("Raetsel/Loesungswort", loesungswort);
    neuesFenster();
    zeigen();
    begriffeLaden(liste);
    m_w->DatListe->setFocus();
    QTest::keyClick(m_w->DatListe, Qt::Key_A, Qt::ControlModifier);
    m_dialoge->antworten = {DialogAlleJa};
    m_dialoge->meldungen.clear();
    QTest::keyClick(m_w, Qt::Key_V, Qt::AltModifier);
    QCOMPARE(m_dialoge->meldungen.last().text, summe);
    QCOMPARE(m_w->raetsel().Feld.seite(), seite);
}

void TstRaetselmenue::fuellungPerTasten_data()
{
    QTest::addColumn<bool>("wieBegriffe");
    QTest::addColumn<double>("von"); // the share of O, T and R among the filler letters
    QTest::addColumn<double>("bis");
    QTest::newRow("gleich") << false << 0.05 << 0.20;
    QTest::newRow("wie in den Begriffen") << true << 0.70 << 0.92;
}

// "&Füllbuchstaben wie in den Begriffen" by keys: ticked, kept over a
// restart, and the next hide fills with the letters of OTTO and TOR about
// four times in five (3 of 26 letters with the even fill); a class set of
// that puzzle fills its sheets the same way. Unticked, as at the first
// start, the fill is even.
void TstRaetselmenue::fuellungPerTasten()
{
    QFETCH(bool, wieBegriffe);
    QFETCH(double, von);
    QFETCH(double, bis);
    zeigen();
    QVERIFY(!m_w->FuellungWahl->isChecked());
    if (wieBegriffe) {
        menueTasten(m_w, {Qt::Key_R, Qt::Key_F});
        QVERIFY(m_w->FuellungWahl->isChecked());
        QCOMPARE(einstellungen()->value("Raetsel/Fuellung").toString(), QStringLiteral("begriffe"));
        neuesFenster();
        zeigen();
        QVERIFY(m_w->FuellungWahl->isChecked());
    }
    begriffeLaden("Otto\r\nTor\r\n");
    m_w->DatListe->setFocus();
    QTest::keyClick(m_w->DatListe, Qt::Key_A, Qt::ControlModifier);
    m_dialoge->antworten = {DialogAlleJa};
    QTest::keyClick(m_w, Qt::Key_V, Qt::AltModifier);
    QCOMPARE(m_w->SuchListe->count(), 2);

    const auto anteil = [](const GebautesRaetsel &r) {
        const QList<Zelle> frei = UebrigeZellen(r.feld, r.versteckt);
        int otr = 0;
        for (const Zelle &z : frei)
            otr += QStringLiteral("OTR").contains(r.feld(z.spalte, z.zeile));
        return double(otr) / double(frei.size());
    };
    const GebautesRaetsel raetsel{m_w->raetsel().Feld, {QStringLiteral("OTTO"), QStringLiteral("TOR")}, {}};
    QVERIFY2(anteil(raetsel) >= von && anteil(raetsel) <= bis, qPrintable(QString::number(anteil(raetsel))));

    const QList<GebautesRaetsel> satz = klassensatz(QStringLiteral("5"));
    QCOMPARE(satz.size(), 5);
    for (qsizetype k = 1; k < satz.size(); ++k)
        QVERIFY2(anteil(satz[k]) >= von && anteil(satz[k]) <= bis, qPrintable(QString::number(anteil(satz[k]))));
}

QList<GebautesRaetsel> TstRaetselmenue::klassensatz(const QString &anzahl, QString *beschriftung)
{
    QList<GebautesRaetsel> satz;
    const std::function<void(TArbeitsblatt &)> bedienen = [&](TArbeitsblatt &blatt) {
        QTest::keyClick(&blatt, Qt::Key_K, Qt::AltModifier);
        QTest::keyClick(blatt.Klassensatz, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(blatt.Klassensatz, anzahl);
        if (beschriftung)
            *beschriftung = blatt.SatzStufe->text();
        satz = blatt.satz();
    };
    m_dialoge->beiModal = [&](QDialog &d) { aktivBedienen(d, bedienen); };
    menueTasten(m_w, {Qt::Key_W, Qt::Key_A});
    m_dialoge->beiModal = nullptr;
    return satz;
}

QTEST_MAIN(TstRaetselmenue)
#include "tst_raetselmenue.moc"
