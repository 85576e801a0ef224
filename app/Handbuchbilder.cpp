// Takes the pictures of the manual from the program's own windows, without a
// display (QT_QPA_PLATFORM=offscreen): the main window with a puzzle, the
// editor with a list, the solving window, the worksheet dialog, and the
// first page of the worksheet as the PDF has it, plain and after
// "Förderung", and the top of that sheet in each face.
// Every picture shows the program's own example list "Tiere", loaded as a
// teacher loads it ("Datei" > "Beispiellisten" > "Tiere"; the editor opens a
// copy of it), and a fixed seed, so a second run gives the same pictures as
// long as the windows and the list stay as they are.
//
//   handbuchbilder ORDNER
//
// writes hauptfenster.png, editor.png, loesen.png, arbeitsblatt-dialog.png,
// arbeitsblatt-seite.png, loesungswort.png, arbeitsblatt-foerderung.png and
// schriften.png into ORDNER. The page is rendered by pdftoppm (poppler-utils).
#include "ArbeitsblattFenster.h"
#include "Beispiellisten.h"
#include "Dialogcode.h"
#include "Oberflaeche.h"
#include "RaetselLoesen.h"
#include "TWortfang.h"
#include "WortEditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <functional>

namespace {
// The example list of a first puzzle, as the manual's steps take it.
const QString Thema = QStringLiteral("Tiere");

// Any seed gives a puzzle; this one is kept so the pictures do not change
// from one run to the next.
constexpr quint32 Saat = 20240901;

// Answers every question as a teacher making a first puzzle would: "A&lle Ja"
// at the first placement, OK to the summary; a file dialog gets the name set
// for it; a modal window is handed to `beiModal` instead of being run.
class Fotodialoge : public Dialoge
{
public:
    QString datei;
    std::function<void(QDialog &)> beiModal;

    int meldung(QWidget *, Meldungstyp typ, const QString &, Knoepfe) override
    {
        return typ == Meldungstyp::Bestaetigung ? DialogAlleJa : DialogOk;
    }
    // Escape: the last button.
    int auswahl(QWidget *, const QString &, const QString &, const QStringList &knoepfe) override
    {
        return int(knoepfe.size()) - 1;
    }
    void fehlerbox(QWidget *, const QString &titel, const QString &text) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(titel), qPrintable(text));
        m_fehler = true;
    }
    bool oeffnen(QWidget *, Dateiwahl &wahl) override { return waehlen(wahl); }
    bool speichern(QWidget *, Dateiwahl &wahl) override { return waehlen(wahl); }
    bool drucken(QWidget *, QPrinter &) override { return false; }
    void modalZeigen(QDialog &fenster) override
    {
        if (beiModal)
            beiModal(fenster);
    }
    void shellOeffnen(const QUrl &) override {}
    // The Lösungswort the teacher types.
    bool texteingabe(QWidget *, const QString &, const QString &, QString &text) override
    {
        text = loesungswort;
        return true;
    }
    QString loesungswort;

    bool fehler() const { return m_fehler; }

private:
    bool waehlen(Dateiwahl &wahl)
    {
        wahl.dateiName = datei;
        return true;
    }
    bool m_fehler = false;
};

// The entry of "Beispiellisten" that loads the list at `pfad`, in the menu or
// in one of its submenus.
QAction *eintragFuer(const QMenu &menue, const QString &pfad)
{
    for (QAction *a : menue.actions()) {
        if (a->menu()) {
            if (QAction *darin = eintragFuer(*a->menu(), pfad))
                return darin;
        } else if (a->data().toString() == pfad) {
            return a;
        }
    }
    return nullptr;
}

// Lets the windows lay themselves out and paint, the preview too.
void warten(int ms)
{
    QEventLoop schleife;
    QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
    schleife.exec();
}

// The width at which the manual shows a window: the picture is made that
// wide, smoothly, so the text browser shows it pixel for pixel.
constexpr int FensterBreite = 620;
constexpr int SeitenBreite = 420;

// In 256 colours, which the windows' flat colours and the grey steps of
// their letters need, a picture takes about a third of the space.
bool speichern(const QImage &bild, const QString &pfad)
{
    if (bild.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither).save(pfad, "PNG", 0))
        return true;
    std::fprintf(stderr, "%s kann nicht geschrieben werden\n", qPrintable(pfad));
    return false;
}

QImage verkleinert(const QImage &bild)
{
    return bild.scaledToWidth(FensterBreite, Qt::SmoothTransformation);
}

// A small window on a white margin with a thin grey edge, so that it stands
// out on the manual's white page and the picture is as wide as the manual
// shows pictures at least.
QImage mitRand(const QImage &fenster)
{
    constexpr int Rand = 20;
    QImage bild(fenster.width() + 2 * Rand, fenster.height() + 2 * Rand, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.drawImage(Rand, Rand, fenster);
    maler.setPen(QColor(0x90, 0x90, 0x90));
    maler.drawRect(QRect(QPoint(Rand - 1, Rand - 1), fenster.size() + QSize(1, 1)));
    return bild;
}

// A page of a PDF, the first unless told, as a picture `SeitenBreite` wide,
// with a thin grey edge so the white sheet stands out on the manual's white
// page.
QImage ersteSeite(const QString &pdf, const QString &ordner, int nummer = 1, int breite = SeitenBreite)
{
    const QString stamm = QDir(ordner).filePath(QStringLiteral("seite"));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-scale-to-x"),
                                         QString::number(breite), QStringLiteral("-scale-to-y"),
                                         QStringLiteral("-1"),
                                         QStringLiteral("-f"), QString::number(nummer), QStringLiteral("-l"),
                                         QString::number(nummer), QStringLiteral("-singlefile"), pdf, stamm});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "pdftoppm: %s\n", qPrintable(p.errorString() + QString::fromLocal8Bit(p.readAllStandardError())));
        return QImage();
    }
    QImage seite(stamm + QStringLiteral(".png"));
    if (seite.isNull())
        return seite;
    seite = seite.convertToFormat(QImage::Format_RGB32);
    QPainter maler(&seite);
    maler.setPen(QColor(0x90, 0x90, 0x90));
    maler.drawRect(seite.rect().adjusted(0, 0, -1, -1));
    return seite;
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: %s ORDNER\n", argv[0]);
        return 2;
    }
    const QString ziel = QString::fromLocal8Bit(argv[1]);

    // Defaults, not the settings of whoever runs this: 20 × 20, "schwer".
    QTemporaryDir arbeit;
    if (!arbeit.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", QDir(arbeit.path()).filePath(QStringLiteral("einstellungen")).toLocal8Bit());

    QApplication app(argc, argv);
    oberflaecheEinrichten(app);
    // A caret that does not blink is in every picture the same.
    QApplication::setCursorFlashTime(0);
    if (!QDir().mkpath(ziel))
        return 1;

    // The editor opens a copy, as a teacher copies a list to change it.
    const QString beispiel = Beispielpfad(Thema);
    const QString liste = QDir(arbeit.path()).filePath(Thema + QStringLiteral(".txt"));
    if (!QFile::copy(beispiel, liste)) {
        std::fprintf(stderr, "%s fehlt\n", qPrintable(beispiel));
        return 1;
    }

    Fotodialoge dialoge;
    Zufallsgenerator zufall(Saat);
    TWortfang fenster(dialoge, &zufall);
    fenster.show();
    warten(200);

    QAction *eintrag = eintragFuer(*fenster.Beispiele, beispiel);
    if (!eintrag) {
        std::fprintf(stderr, "kein Eintrag für %s in „Beispiellisten“\n", qPrintable(Thema));
        return 1;
    }
    eintrag->trigger();
    fenster.DatListe->selectAll();
    fenster.Verstecken->trigger();
    warten(200);
    bool gut = !dialoge.fehler() && speichern(verkleinert(fenster.grab().toImage()), QDir(ziel).filePath(QStringLiteral("hauptfenster.png")));

    // The editor with the list as the teacher typed it.
    TBegriffEditor editor(dialoge);
    editor.show();
    warten(200);
    dialoge.datei = liste;
    editor.Laden->trigger();
    editor.Wortschatz->moveCursor(QTextCursor::End);
    warten(200);
    gut = gut && !dialoge.fehler()
          && speichern(mitRand(editor.grab().toImage()), QDir(ziel).filePath(QStringLiteral("editor.png")));
    editor.hide();

    // The solving window at the size of a laptop's screen.
    fenster.BildschirmLoesen->trigger();
    auto *loesen = fenster.findChild<TRaetselLoesen *>();
    if (!loesen)
        return 1;
    loesen->resize(1100, 700);
    warten(500);
    gut = gut && !dialoge.fehler()
          && speichern(verkleinert(loesen->grab().toImage()), QDir(ziel).filePath(QStringLiteral("loesen.png")));
    loesen->hide();

    dialoge.datei = QDir(arbeit.path()).filePath(QStringLiteral("Tiere.pdf"));
    dialoge.beiModal = [&](QDialog &dialog) {
        dialog.show();
        // A dialog that can be resized is shown at the size a laptop screen
        // gives it; a fixed one keeps its own.
        dialog.resize(1100, 700);
        warten(500);
        // The page from its top, as the dialog opens on a desktop.
        for (QScrollBar *leiste : dialog.findChildren<QScrollBar *>())
            if (leiste->orientation() == Qt::Vertical)
                leiste->setValue(leiste->minimum());
        warten(100);
        gut = gut && speichern(verkleinert(dialog.grab().toImage()), QDir(ziel).filePath(QStringLiteral("arbeitsblatt-dialog.png")));
        if (auto *arbeitsblatt = qobject_cast<TArbeitsblatt *>(&dialog))
            arbeitsblatt->PdfKnopf->click();
        dialog.hide();
    };
    fenster.Arbeitsblatt->trigger();
    const QImage seite = ersteSeite(dialoge.datei, arbeit.path());
    gut = gut && !dialoge.fehler() && !seite.isNull()
          && speichern(seite, QDir(ziel).filePath(QStringLiteral("arbeitsblatt-seite.png")));

    // The same animals with a Lösungswort: the key, its boxes filled and its
    // cells shaded.
    dialoge.loesungswort = QStringLiteral("Tiere im Zoo");
    fenster.LoesungswortWahl->trigger();
    fenster.Verstecken->trigger();
    dialoge.datei = QDir(arbeit.path()).filePath(QStringLiteral("Zoo.pdf"));
    dialoge.beiModal = [&](QDialog &dialog) {
        if (auto *arbeitsblatt = qobject_cast<TArbeitsblatt *>(&dialog))
            arbeitsblatt->PdfKnopf->click();
    };
    fenster.Arbeitsblatt->trigger();
    const QImage schluessel = ersteSeite(dialoge.datei, arbeit.path(), 2);
    gut = gut && !dialoge.fehler() && !schluessel.isNull()
          && speichern(schluessel, QDir(ziel).filePath(QStringLiteral("loesungswort.png")));

    // The same sheet after "Förderung", with the instruction and the class
    // field.
    dialoge.datei = QDir(arbeit.path()).filePath(QStringLiteral("Foerderung.pdf"));
    dialoge.beiModal = [&](QDialog &dialog) {
        if (auto *arbeitsblatt = qobject_cast<TArbeitsblatt *>(&dialog)) {
            arbeitsblatt->FoerderungKnopf->click();
            arbeitsblatt->Klasse->setChecked(true);
            arbeitsblatt->AnleitungZeigen->setChecked(true);
            arbeitsblatt->PdfKnopf->click();
        }
    };
    fenster.Arbeitsblatt->trigger();
    const QImage foerderung = ersteSeite(dialoge.datei, arbeit.path());
    gut = gut && !dialoge.fehler() && !foerderung.isNull()
          && speichern(foerderung, QDir(ziel).filePath(QStringLiteral("arbeitsblatt-foerderung.png")));

    // The top left of that sheet in each face, side by side, two to a row.
    QImage schriften;
    for (int i = 0; gut && i < 4; ++i) {
        dialoge.datei = QDir(arbeit.path()).filePath(QStringLiteral("Schrift%1.pdf").arg(i));
        dialoge.beiModal = [&](QDialog &dialog) {
            if (auto *arbeitsblatt = qobject_cast<TArbeitsblatt *>(&dialog)) {
                arbeitsblatt->Schrift->setCurrentIndex(i);
                arbeitsblatt->PdfKnopf->click();
            }
        };
        fenster.Arbeitsblatt->trigger();
        const QImage blatt = ersteSeite(dialoge.datei, arbeit.path(), 1, 2 * SeitenBreite);
        gut = gut && !dialoge.fehler() && !blatt.isNull();
        if (!gut)
            break;
        const QImage ecke = blatt.copy(blatt.width() * 6 / 100, 0, blatt.width() * 54 / 100, blatt.height() * 3 / 10);
        if (schriften.isNull()) {
            schriften = QImage(2 * ecke.width() + 10, 2 * ecke.height() + 10, QImage::Format_RGB32);
            schriften.fill(Qt::white);
        }
        QPainter maler(&schriften);
        maler.drawImage((i % 2) * (ecke.width() + 10), (i / 2) * (ecke.height() + 10), ecke);
        maler.setPen(QColor(0x90, 0x90, 0x90));
        maler.drawRect(QRect(QPoint((i % 2) * (ecke.width() + 10), (i / 2) * (ecke.height() + 10)),
                             ecke.size() - QSize(1, 1)));
    }
    gut = gut && speichern(schriften, QDir(ziel).filePath(QStringLiteral("schriften.png")));
    return gut ? 0 : 1;
}
