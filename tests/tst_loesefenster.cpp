// The solving window, opened from the main window's menu on a scripted
// puzzle and worked with mouse, finger and keys.
#include "TWortfang.h"
#include "Cp1252.h"
#include "Begriffstafel.h"
#include "EigeneEinstellungen.h"
#include "Loesefeld.h"
#include "RaetselLoesen.h"
#include "SkriptDialoge.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

Q_DECLARE_METATYPE(Zelle)

namespace {
// A clock that stands where the test puts it.
class GestellteUhr : public Uhr
{
public:
    double jetzt = 500;
    double SekundenJetzt() override { return jetzt; }
};

struct Versteck
{
    QByteArray wort;
    Zelle anfang;
    int richtung;

    Zelle ende() const
    {
        const Schritt s = Richtungsschritt[richtung];
        const int k = int(wort.size()) - 1;
        return Zelle{anfang.spalte + k * s.spalte, anfang.zeile + k * s.zeile};
    }
};

// One term in each of the eight directions; in list order (sorted) they are
// APFEL, BIRNE, DATTEL, FEIGE, KIWI, LIMETTE, MANGO, MELONE.
const QList<Versteck> Verstecke = {
    {"BIRNE", {6, 0}, 1},   {"APFEL", {8, 0}, 2},   {"MELONE", {10, 0}, 3}, {"KIWI", {0, 7}, 4},
    {"DATTEL", {0, 19}, 5}, {"FEIGE", {10, 19}, 6}, {"MANGO", {19, 19}, 7}, {"LIMETTE", {19, 10}, 8},
};
const QStringList Liste = {"APFEL", "BIRNE", "DATTEL", "FEIGE", "KIWI", "LIMETTE", "MANGO", "MELONE"};

Versteck versteck(const QByteArray &wort)
{
    for (const Versteck &v : Verstecke)
        if (v.wort == wort)
            return v;
    return {};
}

// The terms in a grid of Q, X, Y and Z, which none of them holds.
Gitter raetselFeld(const QList<Versteck> &verstecke = Verstecke)
{
    Gitter feld;
    for (int c = 0; c < GroessteSeite; ++c)
        for (int r = 0; r < GroessteSeite; ++r)
            feld(c, r) = "QXYZ"[(c * 7 + r * 3) % 4];
    for (const Versteck &v : verstecke) {
        const Schritt s = Richtungsschritt[v.richtung];
        for (int k = 0; k < v.wort.size(); ++k)
            feld(v.anfang.spalte + k * s.spalte, v.anfang.zeile + k * s.zeile) = v.wort[k];
    }
    return feld;
}

// The puzzle file of that grid and its terms.
QByteArray raetselDatei(const QList<Versteck> &verstecke = Verstecke)
{
    const Gitter feld = raetselFeld(verstecke);
    QByteArray datei;
    for (int r = 0; r < GroessteSeite; ++r) {
        for (int c = 0; c < GroessteSeite; ++c)
            datei += nachCp1252(QString(feld(c, r)));
        datei += "\r\n";
    }
    datei += "%\r\n";
    for (const Versteck &v : verstecke)
        datei += v.wort + "\r\n";
    return datei;
}

// Thirty fruits, a class's puzzle with longer terms than the eight above:
// twenty of up to 13 letters, one a row from its left edge, and ten short
// ones beside them.
QList<Versteck> dreissigFruechte()
{
    const QList<QByteArray> woerter = {
        "ANANAS",     "APRIKOSE", "BANANE",        "BROMBEERE",   "CLEMENTINE",   "ERDBEERE",     "GRANATAPFEL",
        "HEIDELBEERE", "HOLUNDER", "JOHANNISBEERE", "KIRSCHE",     "MIRABELLE",    "NEKTARINE",    "ORANGE",
        "PAMPELMUSE", "PFIRSICH", "PREISELBEERE",  "QUITTE",      "STACHELBEERE", "WASSERMELONE",
    };
    QList<Versteck> verstecke;
    for (int r = 0; r < woerter.size(); ++r)
        verstecke.append({woerter[r], {0, r}, 4});
    const QList<QByteArray> kurz = {"APFEL", "BIRNE", "DATTEL", "FEIGE",   "KIWI",
                                    "LIMETTE", "MANGO", "MELONE", "ZITRONE", "PFLAUME"};
    for (int r = 0; r < kurz.size(); ++r)
        verstecke.append({kurz[r], {13, r}, 4});
    return verstecke;
}

// Presses on the first cell, drags through the cells between, a little off
// their middles, and lets go on the last.
void ziehen(Loesefeld *feld, Zelle von, Zelle nach)
{
    const QPoint versatz(feld->zellRechteck(von).width() / 5, -feld->zellRechteck(von).height() / 6);
    QTest::mousePress(feld, Qt::LeftButton, {}, feld->zellMitte(von));
    const int schritte = qMax(qAbs(nach.spalte - von.spalte), qAbs(nach.zeile - von.zeile));
    const int dc = (nach.spalte > von.spalte) - (nach.spalte < von.spalte);
    const int dr = (nach.zeile > von.zeile) - (nach.zeile < von.zeile);
    for (int k = 1; k < schritte; ++k)
        QTest::mouseMove(feld, feld->zellMitte(Zelle{von.spalte + k * dc, von.zeile + k * dr}) + versatz);
    QTest::mouseMove(feld, feld->zellMitte(nach) + versatz);
    QTest::mouseRelease(feld, Qt::LeftButton, {}, feld->zellMitte(nach));
}

// Moves the cursor to the cell with the arrow keys, along a diagonal as far
// as it goes.
void cursorNach(Loesefeld *feld, Zelle ziel)
{
    while (feld->cursor() != ziel) {
        const Zelle c = feld->cursor();
        if (c.spalte != ziel.spalte)
            QTest::keyClick(feld, c.spalte < ziel.spalte ? Qt::Key_Right : Qt::Key_Left);
        if (c.zeile != ziel.zeile)
            QTest::keyClick(feld, c.zeile < ziel.zeile ? Qt::Key_Down : Qt::Key_Up);
    }
}

// Selects with the keys: to the first cell, Space, to the last, Space.
void mitTasten(Loesefeld *feld, Zelle von, Zelle nach)
{
    cursorNach(feld, von);
    QTest::keyClick(feld, Qt::Key_Space);
    cursorNach(feld, nach);
    QTest::keyClick(feld, Qt::Key_Space);
}

// Terms that stand nowhere in the grid of Q, X, Y and Z: "W" and a number.
Suchwoerter nichtImFeld(int anzahl)
{
    Suchwoerter begriffe;
    begriffe.reserve(anzahl);
    for (int i = 0; i < anzahl; ++i)
        begriffe << QStringLiteral("W") + QString::number(i);
    return begriffe;
}

// The pixel size of the grid's letters.
int buchstabenPixel(Loesefeld *feld) { return qRound(feld->zellRechteck(Zelle{0, 0}).width() * 0.6); }

// Whether a row of pixels crosses the whole rectangle in the colour.
bool durchgestrichen(const QImage &bild, const QRect &text, QRgb farbe)
{
    for (int y = text.top(); y <= text.bottom(); ++y) {
        bool ganz = true;
        for (int x = text.left(); x <= text.right() && ganz; ++x)
            ganz = (bild.pixel(x, y) & 0xFFFFFF) == (farbe & 0xFFFFFF);
        if (ganz)
            return true;
    }
    return false;
}

// Pixels of the cell in a colour other than black, white and grey; its edge,
// where the cursor's frame may stand, is left out.
int bunteBildpunkte(const QImage &bild, QRect zelle)
{
    zelle.adjust(4, 4, -4, -4);
    int bunt = 0;
    for (int x = zelle.left(); x <= zelle.right(); ++x)
        for (int y = zelle.top(); y <= zelle.bottom(); ++y) {
            const QColor c = bild.pixelColor(x, y);
            bunt += c.red() != c.green() || c.green() != c.blue();
        }
    return bunt;
}
} // namespace

class TstLoesefenster : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ohneRaetsel_data();
    void ohneRaetsel();
    void oeffnen();
    void mausFindet_data();
    void mausFindet();
    void bandWaehrendDesZiehens();
    void nichtsGefunden_data();
    void nichtsGefunden();
    void zweimalGewaehlt();
    void finger();
    void tasten();
    void tastenAbbrechen();
    void geschafft_data();
    void geschafft();
    void tipp();
    void fehlenderBegriff_data();
    void fehlenderBegriff();
    void keinTippMehr_data();
    void keinTippMehr();
    void eineMillionBegriffe();
    void blaettern_data();
    void blaettern();
    void tafel_data();
    void tafel();
    void geschafftAufDerTafel();
    void vollbild();
    void anordnung_data();
    void anordnung();
    void kleinesFeld();
    void einBegriff();
    void echteAuswahlbox_data();
    void echteAuswahlbox();

private:
    void raetselLaden(const QByteArray &inhalt);
    void fensterOeffnen();
    QString gefundenText() const { return m_f->LabelGefunden->text(); }

    QTemporaryDir m_dir;
    SkriptDialoge *m_dialoge = nullptr;
    GestellteUhr m_uhr;
    TWortfang *m_w = nullptr;
    TRaetselLoesen *m_f = nullptr;
};

void TstLoesefenster::initTestCase() { eigeneEinstellungen(); }

void TstLoesefenster::init()
{
    m_dialoge = new SkriptDialoge;
    m_uhr.jetzt = 500;
    m_w = new TWortfang(*m_dialoge, nullptr, &m_uhr);
    m_f = nullptr;
}

void TstLoesefenster::cleanup()
{
    delete m_w;
    delete m_dialoge;
}

void TstLoesefenster::raetselLaden(const QByteArray &inhalt)
{
    const QString pfad = m_dir.filePath(QStringLiteral("obst.wfg"));
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    f.close();
    m_dialoge->dateien << pfad;
    m_w->LadenS->trigger();
    QVERIFY(m_dialoge->meldungen.isEmpty());
}

// Through the menu, as a user opens it.
void TstLoesefenster::fensterOeffnen()
{
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
    QTest::keyClick(m_w, Qt::Key_W, Qt::AltModifier);
    QTRY_VERIFY(m_w->Wortfang->isVisible());
    QTest::keyClick(m_w->Wortfang, Qt::Key_B);
    m_f = m_w->findChild<TRaetselLoesen *>();
    QVERIFY(m_f);
    QTRY_VERIFY(m_f->isVisible());
    // Keys and shortcuts go to the solving window once the menu has closed.
    QTRY_VERIFY(!m_w->Wortfang->isVisible());
    m_f->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), m_f);
}

void TstLoesefenster::ohneRaetsel_data()
{
    QTest::addColumn<QByteArray>("begriffe"); // a term list loaded first, or none
    QTest::newRow("nach dem Start") << QByteArray();
    QTest::newRow("Begriffe geladen, Feld aus Punkten") << QByteArray("APFEL\r\nBIRNE\r\n");
}

void TstLoesefenster::ohneRaetsel()
{
    QFETCH(QByteArray, begriffe);
    if (!begriffe.isEmpty()) {
        const QString pfad = m_dir.filePath(QStringLiteral("begriffe.txt"));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(begriffe);
        f.close();
        m_dialoge->dateien << pfad;
        m_w->Oeffnen->trigger();
    }
    m_w->BildschirmLoesen->trigger();
    QCOMPARE(m_dialoge->meldungen.size(), 1);
    QCOMPARE(m_dialoge->meldungen[0].typ, Meldungstyp::Fehler);
    QCOMPARE(m_dialoge->meldungen[0].text, QStringLiteral("Es gibt noch kein Rätsel zum Lösen."));
    QVERIFY(!m_w->findChild<TRaetselLoesen *>());
}

void TstLoesefenster::oeffnen()
{
    QCOMPARE(m_w->Wortfang->actions().last(), m_w->BildschirmLoesen);
    QCOMPARE(m_w->BildschirmLoesen->text(), QStringLiteral("Am &Bildschirm lösen \u2026"));
    raetselLaden(raetselDatei());
    fensterOeffnen();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_f->windowTitle(), QStringLiteral("Rätsel lösen"));
    QVERIFY(m_f->minimumSize() != m_f->maximumSize());
    QVERIFY(m_f->windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(gefundenText(), QStringLiteral("0 von 8 gefunden"));
    QCOMPARE(m_f->LabelZeit->text(), QStringLiteral("0:00"));
    QCOMPARE(m_f->LabelTipps->text(), QStringLiteral("Tipps: 0"));
    QCOMPARE(m_f->TippKnopf->text(), QStringLiteral("&Tipp"));
    QCOMPARE(m_f->VollbildKnopf->text(), QStringLiteral("&Vollbild"));
    QCOMPARE(m_f->Gitterfeld->feld(), m_w->raetsel().Feld);
    QVERIFY(m_f->Gitterfeld->hasFocus());
    QCOMPARE(m_f->Gitterfeld->cursor(), (Zelle{0, 0}));
    // Capitals, as large as the cells allow: a cell of the grid is far larger
    // than the main window's 24 pixels.
    QVERIFY(m_f->Gitterfeld->zellRechteck(Zelle{0, 0}).width() >= 28);
    QVERIFY(m_f->Begriffe->schriftPixel() >= 14);
    // Time passing before the first selection does not count.
    m_uhr.jetzt = 800;
    QTest::qWait(300);
    QCOMPARE(m_f->LabelZeit->text(), QStringLiteral("0:00"));
}

void TstLoesefenster::mausFindet_data()
{
    QTest::addColumn<QByteArray>("wort");
    QTest::addColumn<bool>("rueckwaerts");
    for (const Versteck &v : Verstecke) {
        QTest::addRow("%s, Richtung %d, vom ersten Buchstaben", v.wort.constData(), v.richtung) << v.wort << false;
        QTest::addRow("%s, Richtung %d, vom letzten Buchstaben", v.wort.constData(), v.richtung) << v.wort << true;
    }
}

void TstLoesefenster::mausFindet()
{
    QFETCH(QByteArray, wort);
    QFETCH(bool, rueckwaerts);
    raetselLaden(raetselDatei());
    fensterOeffnen();
    if (QTest::currentTestFailed())
        return;
    const Versteck v = versteck(wort);
    const int index = int(Liste.indexOf(QString::fromLatin1(wort)));
    const QRgb gelb = qRgb(255, 255, 0);
    QImage tafel = m_f->Begriffe->grab().toImage();
    QVERIFY(!durchgestrichen(tafel, m_f->Begriffe->textRechteck(index), gelb));

    const Zelle von = rueckwaerts ? v.ende() : v.anfang;
    const Zelle nach = rueckwaerts ? v.anfang : v.ende();
    ziehen(m_f->Gitterfeld, von, nach);

    QCOMPARE(gefundenText(), QStringLiteral("1 von 8 gefunden"));
    QVERIFY(m_f->funde()[index].has_value());
    QVERIFY(m_f->Begriffe->gefunden(index));
    QCOMPARE(m_f->Gitterfeld->ringe().size(), 1);
    QVERIFY(m_f->Gitterfeld->ringe()[0].stelle == (Strecke{von, nach}));
    QVERIFY(!m_f->Gitterfeld->band());
    // On the screen: the term struck through, its cells in the ring's colour.
    tafel = m_f->Begriffe->grab().toImage();
    QVERIFY(durchgestrichen(tafel, m_f->Begriffe->textRechteck(index), gelb));
    const QImage gitter = m_f->Gitterfeld->grab().toImage();
    for (const Zelle z : {v.anfang, v.ende()})
        QVERIFY(bunteBildpunkte(gitter, m_f->Gitterfeld->zellRechteck(z)) > 0);
    QVERIFY(m_dialoge->meldungen.isEmpty());
}

void TstLoesefenster::bandWaehrendDesZiehens()
{
    raetselLaden(raetselDatei());
    fensterOeffnen();
    if (QTest::currentTestFailed())
        return;
    Loesefeld *feld = m_f->Gitterfeld;
    // The inside of a cell, its edge (where the cursor's frame may stand)
    // left out.
    const auto innen = [&](const QImage &bild, Zelle z) {
        return bild.copy(feld->zellRechteck(z).adjusted(4, 4, -4, -4));
    };
    const QImage vorher = feld->grab().toImage();
    QTest::mousePress(feld, Qt::LeftButton, {}, feld->zellMitte(Zelle{2, 2}));
    // Three cells down and a little to the right: the band snaps to the
    // column and shows over the cells it covers, and only there.
    QTest::mouseMove(feld, feld->zellMitte(Zelle{2, 5}) + QPoint(feld->zellRechteck(Zelle{2, 5}).width() / 3, 0));
    QVERIFY(feld->band() == (Strecke{{2, 2}, {2, 5}}));
    const QImage waehrend = feld->grab().toImage();
    for (int r = 2; r <= 5; ++r)
        QVERIFY(innen(waehrend, Zelle{2, r}) != innen(vorher, Zelle{2, r}));
    for (const Zelle z : {Zelle{2, 1}, Zelle{2, 6}, Zelle{3, 5}, Zelle{1, 3}})
        QCOMPARE(innen(waehrend, z), innen(vorher, z));
    QTest::mouseRelease(feld, Qt::LeftButton, {}, feld->zellMitte(Zelle{2, 5}));
    QVERIFY(!feld->band());
    const QImage danach = feld->grab().toImage();
    for (int r = 2; r <= 5; ++r)
        QCOMPARE(innen(danach, Zelle{2, r}), innen(vorher, Zelle{2, r}));
}

void TstLoesefenster::nichtsGefunden_data()
{
    QTest::addColumn<Zelle>("von");
    QTest::addColumn<Zelle>("nach");
    const Versteck kiwi = versteck("KIWI");
    QTest::newRow("falsche Linie") << kiwi.anfang << Zelle{3, 10};
    QTest::newRow("eine Zelle zu kurz") << kiwi.anfang << Zelle{2, 7};
    QTest::newRow("eine Zelle zu lang") << kiwi.anfang << Zelle{4, 7};
    QTest::newRow("nur der erste Buchstabe") << kiwi.anfang << kiwi.anfang;
    QTest::newRow("Füllbuchstaben") << Zelle{15, 0} << Zelle{19, 4};
}

void TstLoesefenster::nichtsGefunden()
{
    QFETCH(Zelle, von);
    QFETCH(Zelle, nach);
    raetselLaden(raetselDatei());
    fensterOeffnen();
    if (QTest::currentTestFailed())
        return;
    ziehen(m_f->Gitterfeld, von, nach);
    QCOMPARE(gefundenText(), QStringLiteral("0 von 8 gefunden"));
    QVERIFY(m_f->Gitterfeld->ringe().isEmpty());
    QVERIFY(!m_f->Gitterfeld->band());
    for (int i = 0; i < Liste.size(); ++i)
        QVERIFY(!m_f->Begriffe->gefunden(i));
    const QImage bild = m_f->Gitterfeld->grab().toImage();
    QCOMPARE(bunteBildpunkte(bild, m_f->Gitterfeld->zellRechteck(von)), 0);
    QCOMPARE(bunteBildpunkte(bild, m_f->Gitterfeld->zellRechteck(nach)), 0);
}

void TstLoesefenster::zweimalGewaehlt()
{
    raetselLaden(raetselDatei());
    fensterOeffnen();
    if (QTest::currentTestFailed())
        return;
    const Versteck mango = versteck("MANGO");
    ziehen(m_f->Gitterfeld, mango.anfang, mango.ende());
    ziehen(m_f->Gitterfeld, mango.anfang, mango.ende());
    ziehen(m_f->Gitterfeld, mango.ende(), mango.anfang);
    QCOMPARE(gefundenText(), QStringLiteral("1 von 8 gefunden"));
    QCOMPARE(m_f->Gitterfeld->ringe().size(), 1);
}

void TstLoesefenster::finger()
{
    raetselLaden(raetselDatei());
    fensterOeffnen();
    if (QTest::currentTestFailed())
        return;
    // One touch screen for the whole run, as a machine has it; Qt keeps a
    // list of the devices it knows.
    static QPointingDevice *const geraet = QTest::createTouchDevice();
    Loesefeld *feld = m_f->Gitterfeld;
    // The touch screen reports to the window, at the place of the cell.
    const auto finger = [&] { return QTest::touchEvent(m_f->windowHandle(), geraet); };
    const auto bei = [&](Zelle z) { return feld->mapTo(m_f, feld->zellMitte(z)); };
    const Versteck dattel = versteck("DATTEL");
    finger().press(0, bei(dattel.anfang));
    finger().move(0, bei(Zelle{2, 17}));
    QVERIFY(feld->band() == (Strecke{dattel.anfang, Zelle{2, 17}}));
    finger().move(0, bei(dattel.ende()));
    finger().release(0, bei(dattel.ende()));
    QCOMPARE(gefundenText(), QStringLiteral("1 von 8 gefunden"));
    QVERIFY(m_f->funde()[Liste.indexOf("DATTEL")] == (Strecke{dattel.anfang, dattel.ende()}));
    QVERIFY(!feld->band());
    // A finger on a wrong line finds nothing.
    finger().press(0, bei(Zelle{0, 0}));
    finger().release(0, bei(Zelle{0, 4}));
    QCOMPARE(gefundenText(), QStringLiteral("1 von 8 gefunden"));
    QVERIFY(!feld->band());
}

void TstLoesefenster::tasten()
{
    raetselLaden(raetselDatei());
    fensterOeffnen();
    if (QTest::currentTestFailed())
        return;
    Loesefeld *feld = m_f->Gitterfeld;
    // The cursor is a frame around its cell.
    const QRect ecke = feld->zellRechteck(Zelle{0, 0});
    const QImage bild = feld->grab().toImage();
    QCOMPARE(bild.pixel(ecke.left() + 1, ecke.center().y()) & 0xFFFFFF, 0x0000FFu);
    QCOMPARE(bild.pixel(ecke.center().x(), ecke.top() + 1) & 0xFFFFFF, 0x0000FFu);

    // KIWI begins at (0, 7): seven rows down, then Space, three to the
    // right, Enter.
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(feld, Qt::Key_Down);
    QCOMPARE(feld->cursor(), (Zelle{0, 7}));
    QTest::keyClick(feld, Qt::Key_Space);
    QVERIFY(feld->band() == (Strecke{{0, 7}, {0, 7}}));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(feld, Qt::Key_Right);
    QVERIFY(feld->band() == (Strecke{{0, 7}, {3, 7}}));
    QTest::keyClick(feld, Qt::Key_Return);
    QCOMPARE(gefundenText(), QStringLiteral("1 von 8 gefunden"));
    QVERIFY(m_f->Begriffe->gefunden(Liste.indexOf("KIWI")));

    // The cursor stops at the edge; BIRNE is selected from its last letter
    // up to the right, with Space at both ends.
    for (int i = 0; i < 25; ++i)
        QTest::keyClick(feld, Qt::Key_Up);
    QCOMPARE(feld->cursor(), (Zelle{3, 0}));
    QTest::keyClick(feld, Qt::Key_Left);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(feld, Qt::Key_Down);
    QCOMPARE(feld->cursor(), (Zelle{2, 4}));
    QTest::keyClick(feld, Qt::Key_Space);
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(feld, Qt::Key_Right);
        QTest::keyClick(feld, Qt::Key_Up);
    }
    QTest::keyClick(feld, Qt::Key_Space);
    QCOMPARE(gefundenText(), QStringLiteral("2 von 8 gefunden"));
    QVERIFY(m_f->funde()[Liste.indexOf("BIRNE")] == (Strecke{{2, 4}, {6, 0}}));
}

void TstLoesefenster::tastenAbbrechen()
{
    raetselLaden(raetselDatei());
    fensterOeffnen();
    if (QTest::currentTestFailed())
        return;
    Loesefeld *feld = m_f->Gitterfeld;
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(feld, Qt::Key_Down);
    QTest::keyClick(feld, Qt::Key_Enter);
    // Off every line from the start, the band keeps to the nearest one.
    QTest::keyClick(feld, Qt::Key_Right);
    QTest::keyClick(feld, Qt::Key_Right);
    QTest::keyClick(feld, Qt::Key_Right);
    QTest::keyClick(feld, Qt::Key_Down);
    QVERIFY(feld->band() == (Strecke{{0, 7}, {3, 7}}));
    QTest::keyClick(feld, Qt::Key_Escape);
    QVERIFY(!feld->band());
    // The next Space starts a new selection instead of ending one.
    QTest::keyClick(feld, Qt::Key_Space);
    QVERIFY(feld->band() == (Strecke{{3, 8}, {3, 8}}));
    QCOMPARE(gefundenText(), QStringLiteral("0 von 8 gefunden"));
}

void TstLoesefenster::geschafft_data()
{
    QTest::addColumn<int>("antwort");
    QTest::newRow("Nochmal") << 0;
    QTest::newRow("Schließen") << 1;
}

void TstLoesefenster::geschafft()
{
    QFETCH(int, antwort);
    raetselLaden(raetselDatei());
    fensterOeffnen();
    if (QTest::currentTestFailed())
        return;
    m_dialoge->auswahlAntworten << antwort;
    // The clock starts with the first selection, not when the window opens.
    m_uhr.jetzt = 1000;
    for (int i = 0; i < Verstecke.size(); ++i) {
        const Versteck &v = Verstecke[i];
        if (i == 1) {
            m_uhr.jetzt = 1061;
            QTRY_COMPARE(m_f->LabelZeit->text(), QStringLiteral("1:01"));
        }
        if (i + 1 == Verstecke.size())
            m_uhr.jetzt = 1221;
        QVERIFY(m_dialoge->meldungen.isEmpty());
        ziehen(m_f->Gitterfeld, v.anfang, v.ende());
    }
    QCOMPARE(m_dialoge->meldungen.size(), 1);
    QCOMPARE(m_dialoge->meldungen[0].titel, QStringLiteral("Geschafft!"));
    QCOMPARE(m_dialoge->meldungen[0].text, QStringLiteral("Alle 8 Begriffe gefunden! Zeit: 3:41"));
    QCOMPARE(m_dialoge->auswahlKnoepfe[0], (QStringList{"&Nochmal", QStringLiteral("S&chließen")}));

    if (antwort == 1) {
        QTRY_VERIFY(!m_f->isVisible());
        QVERIFY(m_w->isVisible());
        // Opened again, it starts from the beginning.
        m_w->BildschirmLoesen->trigger();
        QTRY_VERIFY(m_f->isVisible());
    }
    QCOMPARE(gefundenText(), QStringLiteral("0 von 8 gefunden"));
    QCOMPARE(m_f->LabelZeit->text(), QStringLiteral("0:00"));
    QVERIFY(m_f->Gitterfeld->ringe().isEmpty());
    for (int i = 0; i < Liste.size(); ++i)
        QVERIFY(!m_f->Begriffe->gefunden(i));
    QCOMPARE(m_f->Gitterfeld->cursor(), (Zelle{0, 0}));
    // A new round, a new clock.
    m_uhr.jetzt = 2000;
    const Versteck kiwi = versteck("KIWI");
    ziehen(m_f->Gitterfeld, kiwi.anfang, kiwi.ende());
    m_uhr.jetzt = 2005;
    QTRY_COMPARE(m_f->LabelZeit->text(), QStringLiteral("0:05"));
    QCOMPARE(gefundenText(), QStringLiteral("1 von 8 gefunden"));
}

void TstLoesefenster::tipp()
{
    raetselLaden(raetselDatei());
    fensterOeffnen();
    if (QTest::currentTestFailed())
        return;
    Loesefeld *feld = m_f->Gitterfeld;
    QVERIFY(!feld->blinkendeZelle());
    QTest::keyClick(m_f, Qt::Key_T, Qt::AltModifier);
    QTRY_COMPARE(m_f->LabelTipps->text(), QStringLiteral("Tipps: 1"));
    QVERIFY(feld->blinkendeZelle() == versteck("APFEL").anfang);
    QCOMPARE(m_f->LabelZeit->text(), QStringLiteral("0:00"));
    // A found term gets no tip; the tips go round the others.
    const Versteck birne = versteck("BIRNE");
    ziehen(feld, birne.anfang, birne.ende());
    QTest::keyClick(m_f, Qt::Key_T, Qt::AltModifier);
    QTRY_COMPARE(m_f->LabelTipps->text(), QStringLiteral("Tipps: 2"));
    QVERIFY(feld->blinkendeZelle() == versteck("DATTEL").anfang);
    QTest::keyClick(m_f, Qt::Key_T, Qt::AltModifier);
    QTRY_COMPARE(m_f->LabelTipps->text(), QStringLiteral("Tipps: 3"));
    QVERIFY(feld->blinkendeZelle() == versteck("FEIGE").anfang);
    // The cell blinks until the next selection begins, however long that
    // takes.
    QTest::qWait(2500);
    QVERIFY(feld->blinkendeZelle() == versteck("FEIGE").anfang);
    QTest::mousePress(feld, Qt::LeftButton, {}, feld->zellMitte(Zelle{0, 0}));
    QVERIFY(!feld->blinkendeZelle());
    QTest::mouseRelease(feld, Qt::LeftButton, {}, feld->zellMitte(Zelle{0, 0}));
    QVERIFY(feld->hasFocus());
    // A tip taken with the keys goes the same way.
    QTest::keyClick(m_f, Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY(feld->blinkendeZelle());
    QTest::keyClick(feld, Qt::Key_Space);
    QVERIFY(!feld->blinkendeZelle());
    QVERIFY(m_dialoge->meldungen.isEmpty());
}

void TstLoesefenster::fehlenderBegriff_data()
{
    QTest::addColumn<bool>("tasten");
    QTest::newRow("mit der Maus") << false;
    QTest::newRow("mit den Tasten") << true;
}

void TstLoesefenster::fehlenderBegriff()
{
    QFETCH(bool, tasten);
    // ZITRONE is in the list, not in the grid.
    raetselLaden(raetselDatei() + "ZITRONE\r\n");
    QCOMPARE(m_w->SuchListe->count(), 9);
    m_dialoge->auswahlAntworten << 0;
    fensterOeffnen();
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(m_dialoge->meldungen.size(), 1);
    QCOMPARE(m_dialoge->meldungen[0].typ, Meldungstyp::Information);
    QCOMPARE(m_dialoge->meldungen[0].text,
             QStringLiteral("Der Begriff „ZITRONE“ steht nicht im Gitter. Er zählt nicht mit."));
    QCOMPARE(gefundenText(), QStringLiteral("0 von 8 gefunden"));
    for (const Versteck &v : Verstecke) {
        if (tasten)
            mitTasten(m_f->Gitterfeld, v.anfang, v.ende());
        else
            ziehen(m_f->Gitterfeld, v.anfang, v.ende());
    }
    QCOMPARE(m_dialoge->meldungen.size(), 2);
    QCOMPARE(m_dialoge->meldungen[1].titel, QStringLiteral("Geschafft!"));
    QCOMPARE(m_dialoge->meldungen[1].text, QStringLiteral("Alle 8 Begriffe gefunden! Zeit: 0:00"));
    // "Nochmal" starts again without naming the term a second time.
    QCOMPARE(gefundenText(), QStringLiteral("0 von 8 gefunden"));
    QTest::qWait(50);
    QCOMPARE(m_dialoge->meldungen.size(), 2);
}

void TstLoesefenster::keinTippMehr_data()
{
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<bool>("allesFinden");
    QTest::newRow("alles gefunden") << raetselDatei() + "ZITRONE\r\n" << true;
    QTest::newRow("nichts im Gitter") << QByteArray("ABCDEFGH\r\nIJKLMNOP\r\nQRSTUVWX\r\nYZABCDEF\r\nGHIJKLMN\r\n"
                                                    "OPQRSTUV\r\nWXYZABCD\r\nEFGHIJKL\r\n%\r\nZZZZ\r\n")
                                      << false;
}

void TstLoesefenster::keinTippMehr()
{
    QFETCH(QByteArray, datei);
    QFETCH(bool, allesFinden);
    raetselLaden(datei);
    fensterOeffnen();
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(m_dialoge->meldungen.size(), 1);
    if (allesFinden) {
        // "Geschafft!" closed by its close box: the window stays.
        m_dialoge->auswahlAntworten << -1;
        for (const Versteck &v : Verstecke)
            ziehen(m_f->Gitterfeld, v.anfang, v.ende());
        QCOMPARE(m_dialoge->meldungen.last().titel, QStringLiteral("Geschafft!"));
        QVERIFY(m_f->isVisible());
    }
    const qsizetype vorher = m_dialoge->meldungen.size();
    QTest::keyClick(m_f, Qt::Key_T, Qt::AltModifier);
    QTRY_COMPARE(m_dialoge->meldungen.size(), vorher + 1);
    QCOMPARE(m_dialoge->meldungen.last().typ, Meldungstyp::Information);
    QCOMPARE(m_dialoge->meldungen.last().text, QStringLiteral("Kein Tipp mehr."));
    QCOMPARE(m_f->LabelTipps->text(), QStringLiteral("Tipps: 0"));
    QVERIFY(!m_f->Gitterfeld->blinkendeZelle());
}

void TstLoesefenster::eineMillionBegriffe()
{
    Suchwoerter begriffe;
    for (const QString &b : Liste)
        begriffe << b;
    begriffe += nichtImFeld(1000000 - 8);
    TRaetselLoesen fenster(*m_dialoge, m_uhr);
    fenster.raetselSetzen({raetselFeld(), begriffe});
    fenster.show();
    fenster.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    // The terms that cannot be found are named once: the first ten, and how
    // many more.
    QTRY_COMPARE(m_dialoge->meldungen.size(), 1);
    QCOMPARE(m_dialoge->meldungen[0].text,
             QStringLiteral("999992 Begriffe stehen nicht im Gitter und zählen nicht mit: „W0“, „W1“, „W2“, „W3“, "
                            "„W4“, „W5“, „W6“, „W7“, „W8“, „W9“ \u2026 und 999982 weitere."));
    QCOMPARE(fenster.LabelGefunden->text(), QStringLiteral("0 von 8 gefunden"));
    Begriffstafel *tafel = fenster.Begriffe;
    for (const QSize groesse : {QSize(1600, 1200), QSize(640, 1000), QSize(1024, 700)}) {
        fenster.resize(groesse);
        QTRY_COMPARE(fenster.size(), groesse);
        fenster.repaint();
        // A page of the terms, laid out from the few that fit: the list is
        // never measured whole.
        QVERIFY2(tafel->gemessen() <= 1000, qPrintable(QString::number(tafel->gemessen())));
        QVERIFY(tafel->gezeigt() >= 8);
        QCOMPARE(tafel->erster(), 0);
        QCOMPARE(tafel->weitere(), 1000000 - tafel->gezeigt());
        QVERIFY(tafel->rect().contains(tafel->weitereRechteck()));
        QVERIFY(tafel->rect().contains(tafel->textRechteck(tafel->gezeigt() - 1)));
    }
    QTest::keyClick(fenster.Gitterfeld, Qt::Key_F11);
    QTRY_VERIFY(fenster.isFullScreen());
    QVERIFY(tafel->gemessen() <= 1000);
    // The eight in the grid are found, and only they count.
    for (const Versteck &v : Verstecke)
        ziehen(fenster.Gitterfeld, v.anfang, v.ende());
    QCOMPARE(m_dialoge->meldungen.size(), 2);
    QCOMPARE(m_dialoge->meldungen[1].text, QStringLiteral("Alle 8 Begriffe gefunden! Zeit: 0:00"));
}

void TstLoesefenster::blaettern_data()
{
    QTest::addColumn<QString>("wie");
    QTest::newRow("Bildtasten") << "Tasten";
    QTest::newRow("Klick auf die Zeile") << "Klick";
    QTest::newRow("Mausrad") << "Rad";
}

void TstLoesefenster::blaettern()
{
    QFETCH(QString, wie);
    Suchwoerter begriffe;
    for (const QString &b : Liste)
        begriffe << b;
    begriffe += nichtImFeld(2000);
    const int anzahl = int(begriffe.size());
    TRaetselLoesen fenster(*m_dialoge, m_uhr);
    fenster.raetselSetzen({raetselFeld(), begriffe});
    fenster.show();
    fenster.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    Begriffstafel *tafel = fenster.Begriffe;
    const auto blaettern = [&](bool vor) {
        if (wie == QLatin1String("Tasten")) {
            QTest::keyClick(fenster.Gitterfeld, vor ? Qt::Key_PageDown : Qt::Key_PageUp);
        } else if (wie == QLatin1String("Klick")) {
            QTest::mouseClick(tafel, Qt::LeftButton, {},
                              (vor ? tafel->weitereRechteck() : tafel->davorRechteck()).center());
        } else {
            const QPointF mitte = QRectF(tafel->rect()).center();
            QWheelEvent rad(mitte, tafel->mapToGlobal(mitte), QPoint(), QPoint(0, vor ? -120 : 120), Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(tafel, &rad);
        }
    };
    // Forwards to the end: every term on exactly one page, in order.
    QList<int> anfaenge;
    int naechster = 0;
    for (;;) {
        QCOMPARE(tafel->erster(), naechster);
        QCOMPARE(tafel->davorRechteck().isEmpty(), naechster == 0);
        QVERIFY(tafel->gezeigt() > 0);
        for (const int i : {tafel->erster(), tafel->erster() + tafel->gezeigt() - 1}) {
            QVERIFY(tafel->rect().contains(tafel->textRechteck(i)));
            QVERIFY(!tafel->textRechteck(i).intersects(tafel->weitereRechteck()));
            QVERIFY(!tafel->textRechteck(i).intersects(tafel->davorRechteck()));
        }
        QVERIFY(tafel->textRechteck(naechster + tafel->gezeigt()).isEmpty());
        anfaenge << naechster;
        naechster += tafel->gezeigt();
        QCOMPARE(tafel->weitere(), anzahl - naechster);
        if (naechster == anzahl)
            break;
        QVERIFY(tafel->rect().contains(tafel->weitereRechteck()));
        blaettern(true);
    }
    QVERIFY(anfaenge.size() > 2);
    QVERIFY(tafel->weitereRechteck().isEmpty());
    blaettern(true);
    QCOMPARE(tafel->erster(), anfaenge.last());
    // And back, page by page, to the first.
    while (anfaenge.size() > 1) {
        anfaenge.removeLast();
        blaettern(false);
        QCOMPARE(tafel->erster(), anfaenge.last());
    }
    QVERIFY(fenster.Gitterfeld->hasFocus());
}

void TstLoesefenster::tafel_data()
{
    QTest::addColumn<QSize>("groesse");
    QTest::newRow("1024 × 700") << QSize(1024, 700);
    QTest::newRow("1600 × 1200") << QSize(1600, 1200);
    QTest::newRow("1920 × 1080") << QSize(1920, 1080);
    QTest::newRow("2560 × 1600") << QSize(2560, 1600);
}

// On a board the terms, the counter and the clock are read from as far as
// the grid: their letters are not much smaller than the grid's.
void TstLoesefenster::tafel()
{
    QFETCH(QSize, groesse);
    raetselLaden(raetselDatei(dreissigFruechte()));
    fensterOeffnen();
    if (QTest::currentTestFailed())
        return;
    m_f->resize(groesse);
    QTRY_COMPARE(m_f->size(), groesse);
    const int buchstaben = buchstabenPixel(m_f->Gitterfeld);
    const QString masse = QStringLiteral("Gitter %1, Liste %2, Zähler %3")
                              .arg(buchstaben)
                              .arg(m_f->Begriffe->schriftPixel())
                              .arg(m_f->LabelGefunden->font().pixelSize());
    QVERIFY2(m_f->Begriffe->schriftPixel() * 5 >= buchstaben * 4, qPrintable(masse));
    QVERIFY2(m_f->LabelGefunden->font().pixelSize() * 5 >= buchstaben * 4, qPrintable(masse));
    QVERIFY2(m_f->LabelZeit->font().pixelSize() * 5 >= buchstaben * 4, qPrintable(masse));
    // What does not fit in such letters is on the next page.
    Begriffstafel *tafel = m_f->Begriffe;
    QVERIFY(tafel->gezeigt() >= 10);
    QCOMPARE(tafel->weitere(), 30 - tafel->gezeigt());
    QCOMPARE(tafel->weitereRechteck().isEmpty(), tafel->gezeigt() == 30);
    for (int i = 0; i < tafel->gezeigt(); ++i)
        QVERIFY(tafel->rect().contains(tafel->textRechteck(i)));
}

// The box at the end is read from as far as the window: on a board it is no
// small island in the middle.
void TstLoesefenster::geschafftAufDerTafel()
{
    QtDialoge dialoge;
    TRaetselLoesen fenster(dialoge, m_uhr);
    Suchwoerter begriffe;
    for (const QString &b : Liste)
        begriffe << b;
    fenster.raetselSetzen({raetselFeld(), begriffe});
    fenster.resize(1600, 1200);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QTRY_COMPARE(fenster.size(), QSize(1600, 1200));
    for (int i = 0; i + 1 < Verstecke.size(); ++i)
        ziehen(fenster.Gitterfeld, Verstecke[i].anfang, Verstecke[i].ende());
    QSize box;
    int schrift = 0;
    QString titel;
    QTimer::singleShot(0, this, [&] {
        QWidget *offen = QApplication::activeModalWidget();
        if (!offen)
            return;
        titel = offen->windowTitle();
        box = offen->size();
        schrift = offen->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->font().pixelSize();
        QTimer::singleShot(0, offen, [offen] { offen->close(); });
    });
    ziehen(fenster.Gitterfeld, Verstecke.last().anfang, Verstecke.last().ende());
    QCOMPARE(titel, QStringLiteral("Geschafft!"));
    const int buchstaben = buchstabenPixel(fenster.Gitterfeld);
    const QString masse = QStringLiteral("Box %1 x %2, Schrift %3, Gitter %4")
                              .arg(box.width())
                              .arg(box.height())
                              .arg(schrift)
                              .arg(buchstaben);
    QVERIFY2(schrift * 2 >= buchstaben, qPrintable(masse));
    // The box of the program's own letters is about 240 × 100 pixels; Qt
    // keeps a box's width to a share of the screen, so it grows in height too.
    QVERIFY2(box.width() * box.height() >= 3 * 240 * 100, qPrintable(masse));
}

void TstLoesefenster::vollbild()
{
    raetselLaden(raetselDatei());
    fensterOeffnen();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!m_f->isFullScreen());
    QTest::keyClick(m_f->Gitterfeld, Qt::Key_F11);
    QVERIFY(m_f->isFullScreen());
    QVERIFY(m_f->VollbildKnopf->isChecked());
    QTest::keyClick(m_f->Gitterfeld, Qt::Key_Escape);
    QVERIFY(!m_f->isFullScreen());
    QVERIFY(!m_f->VollbildKnopf->isChecked());
    QTest::keyClick(m_f, Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(m_f->isFullScreen());
    QTest::keyClick(m_f->Gitterfeld, Qt::Key_F11);
    QVERIFY(!m_f->isFullScreen());
    // Escape during a selection takes back the selection only.
    m_f->showMaximized();
    QTest::keyClick(m_f->Gitterfeld, Qt::Key_F11);
    QTest::keyClick(m_f->Gitterfeld, Qt::Key_Space);
    QTest::keyClick(m_f->Gitterfeld, Qt::Key_Escape);
    QVERIFY(m_f->isFullScreen());
    QVERIFY(!m_f->Gitterfeld->band());
    // Leaving full screen returns to the maximised window.
    QTest::keyClick(m_f->Gitterfeld, Qt::Key_Escape);
    QVERIFY(!m_f->isFullScreen());
    QVERIFY(m_f->isMaximized());
}

void TstLoesefenster::anordnung_data()
{
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<bool>("darunter");
    QTest::newRow("breit") << QSize(1000, 640) << false;
    QTest::newRow("quadratisch") << QSize(700, 700) << false;
    QTest::newRow("hoch") << QSize(640, 1000) << true;
    QTest::newRow("1920 × 1080") << QSize(1920, 1080) << false;
}

void TstLoesefenster::anordnung()
{
    QFETCH(QSize, groesse);
    QFETCH(bool, darunter);
    raetselLaden(raetselDatei());
    fensterOeffnen();
    if (QTest::currentTestFailed())
        return;
    m_f->resize(groesse);
    QTRY_COMPARE(m_f->size(), groesse);
    const QRect gitter(m_f->Gitterfeld->zellRechteck(Zelle{0, 0}).topLeft(),
                       m_f->Gitterfeld->zellRechteck(Zelle{19, 19}).bottomRight());
    const QRect imFenster(m_f->Gitterfeld->mapTo(m_f, gitter.topLeft()), gitter.size());
    const QRect tafel(m_f->Begriffe->mapTo(m_f, QPoint()), m_f->Begriffe->size());
    QVERIFY(m_f->rect().contains(imFenster));
    QVERIFY(m_f->rect().contains(tafel));
    QVERIFY(!imFenster.intersects(tafel));
    if (darunter)
        QVERIFY(tafel.top() > imFenster.bottom());
    else
        QVERIFY(tafel.left() > imFenster.right());
    // The grid takes most of the short side.
    const int kurz = qMin(groesse.width(), groesse.height());
    QVERIFY2(imFenster.width() >= kurz * 55 / 100, qPrintable(QString::number(imFenster.width())));
    // Every term stands inside the list, none over another.
    for (int i = 0; i < Liste.size(); ++i) {
        const QRect t = m_f->Begriffe->textRechteck(i);
        QVERIFY(m_f->Begriffe->rect().contains(t));
        for (int j = 0; j < i; ++j)
            QVERIFY(!t.intersects(m_f->Begriffe->textRechteck(j)));
    }
}

void TstLoesefenster::kleinesFeld()
{
    raetselLaden("ABCDEFGH\r\nIJKLMNOP\r\nQRSTUVWX\r\nYZABCDEF\r\nGHIJKLMN\r\nOPQRSTUV\r\nWXYZABCD\r\n"
                 "EFGHIJKL\r\n%\r\nAJSB\r\nHIJKL\r\n");
    QCOMPARE(m_w->raetsel().Feld.seite(), 8);
    fensterOeffnen();
    if (QTest::currentTestFailed())
        return;
    Loesefeld *feld = m_f->Gitterfeld;
    QCOMPARE(feld->feld().seite(), 8);
    QCOMPARE(gefundenText(), QStringLiteral("0 von 2 gefunden"));
    // AJSB runs down-right from the corner; here it is read from its end.
    ziehen(feld, Zelle{3, 3}, Zelle{0, 0});
    QCOMPARE(gefundenText(), QStringLiteral("1 von 2 gefunden"));
    // HIJKL ends at the right edge: dragging past it stops at the last cell.
    const int zelle = feld->zellRechteck(Zelle{0, 0}).width();
    QTest::mousePress(feld, Qt::LeftButton, {}, feld->zellMitte(Zelle{3, 7}));
    QTest::mouseMove(feld, feld->zellMitte(Zelle{7, 7}) + QPoint(3 * zelle, zelle / 4));
    QVERIFY(feld->band() == (Strecke{{3, 7}, {7, 7}}));
    QTest::mouseRelease(feld, Qt::LeftButton, {}, feld->zellMitte(Zelle{7, 7}) + QPoint(3 * zelle, zelle / 4));
    QCOMPARE(m_dialoge->meldungen.size(), 1);
    QCOMPARE(m_dialoge->meldungen[0].text, QStringLiteral("Alle 2 Begriffe gefunden! Zeit: 0:00"));
}

void TstLoesefenster::einBegriff()
{
    raetselLaden("ABCDEFGH\r\nIJKLMNOP\r\nQRSTUVWX\r\nYZABCDEF\r\nGHIJKLMN\r\nOPQRSTUV\r\nWXYZABCD\r\n"
                 "EFGHIJKL\r\n%\r\nNUBI\r\n");
    fensterOeffnen();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(gefundenText(), QStringLiteral("0 von 1 gefunden"));
    m_uhr.jetzt = 1000;
    QTest::mousePress(m_f->Gitterfeld, Qt::LeftButton, {}, m_f->Gitterfeld->zellMitte(Zelle{5, 1}));
    m_uhr.jetzt = 1012.7;
    QTest::mouseMove(m_f->Gitterfeld, m_f->Gitterfeld->zellMitte(Zelle{2, 4}));
    QTest::mouseRelease(m_f->Gitterfeld, Qt::LeftButton, {}, m_f->Gitterfeld->zellMitte(Zelle{2, 4}));
    QCOMPARE(m_dialoge->meldungen.size(), 1);
    QCOMPARE(m_dialoge->meldungen[0].text, QStringLiteral("Den einen Begriff gefunden! Zeit: 0:12"));
}

void TstLoesefenster::echteAuswahlbox_data()
{
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("erwartet");
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 1;
    QTest::newRow("Zugriffstaste") << int(Qt::Key_C) << 1;
}

void TstLoesefenster::echteAuswahlbox()
{
    QFETCH(int, taste);
    QFETCH(int, erwartet);
    QtDialoge dialoge;
    QStringList texte;
    QList<int> links;
    QString titel;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        titel = box->windowTitle();
        for (QAbstractButton *k : box->buttons()) {
            texte << k->text();
            links << k->mapToGlobal(QPoint()).x();
        }
        box->activateWindow();
        if (QTest::qWaitForWindowActive(box))
            QTest::keyClick(box, Qt::Key(taste), taste == Qt::Key_C ? Qt::AltModifier : Qt::NoModifier);
        // A box the key did not close fails the test instead of hanging it.
        QTimer::singleShot(3000, box, [box] { box->done(0); });
    });
    const int antwort = dialoge.auswahl(m_w, QStringLiteral("Geschafft!"), QStringLiteral("Alle 8 Begriffe gefunden!"),
                                        {QStringLiteral("&Nochmal"), QStringLiteral("S&chließen")});
    QCOMPARE(titel, QStringLiteral("Geschafft!"));
    QCOMPARE(texte, (QStringList{"&Nochmal", QStringLiteral("S&chließen")}));
    QVERIFY(links[0] < links[1]);
    QCOMPARE(antwort, erwartet);
}

QTEST_MAIN(TstLoesefenster)
#include "tst_loesefenster.moc"
