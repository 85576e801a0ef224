// Writes every kind of page the program makes, for a fixed set of puzzles,
// into one folder: the three printouts of the menu and the worksheet or
// class set as PDF, the grid's picture as PNG, SVG and raw pixels. Run by
// two builds, the folders compare file by file (scripts/seiten-vergleichen),
// so a change to the page layout or the painter shows wherever it alters
// what a teacher gets. Chance and time are fixed: one seed, a clock that
// moves on by a millisecond each reading, one date.
#include "Arbeitsblatt.h"
#include "Drucken.h"
#include "Loesungswort.h"
#include "Oberflaeche.h"
#include "Raetselbau.h"
#include "Zufall.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPrinter>

#include <cstdio>

namespace {

class Schrittuhr final : public Uhr
{
public:
    double SekundenJetzt() override { return m_t += 0.001; }

private:
    double m_t = 36000;
};

struct Fall
{
    QString name;
    int seite;
    Suchwoerter begriffe;
    QString loesungswort;
    int blaetter = 1;
    bool kleinbuchstaben = false;
    bool nameUndDatum = true;
    bool loesung = true;
};

Suchwoerter viele(int anzahl)
{
    Suchwoerter liste;
    for (int i = 0; i < anzahl; ++i)
        liste.append(QStringLiteral("WORT") + QString::number(i * 37 % 1000) + QStringLiteral("XYZ").left(i % 4));
    return liste;
}

QList<Fall> faelle()
{
    const Suchwoerter obst{"APFEL", "BIRNE", "KIRSCHE", "MELONE", "ZITRONE", "TRAUBE",
                           "KIWI",  "MANGO", "FEIGE",   "LAUCH",  "MOEHRE",  "DATTEL"};
    return {
        {"obst20", 20, obst, {}},
        {"klein8", 8, {"HUND", "KATZE", "MAUS", "OHR"}, {}, 1, false, false, false},
        {"mittel12", 12, obst.mid(0, 8), {}},
        {"loesungswort", 15, obst.mid(0, 6), QStringLiteral("SONNE SCHEIN")},
        {"klassensatz", 14, obst, QStringLiteral("OBST"), 3},
        {"kleinbuchstaben", 20, obst, {}, 1, true},
        {"viele", 20, viele(140), {}},
        {"vieleklein", 10, viele(60), {}, 2},
        {"fremd", 16,
         {QStringLiteral("ΑΛΦΑ"), QStringLiteral("ЖУК"), QStringLiteral("ŁÓDŹ"), QStringLiteral("ՄԱՅՐ"),
          QStringLiteral("ქართ"), QStringLiteral("ŒUVRE"), QStringLiteral("MÜẞE")},
         QStringLiteral("ЩИ"), 1, true},
        {"zeichen", 20, {"@@@@", "A1B2", QStringLiteral("…‰™"), QStringLiteral("ÆÉÈ")}, {}},
        {"ringe", 9, {"OTTO", "ANNA", "X", "OTTO", "RADAR", "EVE"}, {}},
    };
}

void menuPdf(const QString &pfad, const std::function<void(QPrinter &)> &drucken)
{
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setOutputFileName(pfad);
    drucken(drucker);
}

void schreiben(const QDir &ordner, const Fall &f)
{
    Zufallsgenerator zufall(20270104);
    Schrittuhr uhr;
    QList<GebautesRaetsel> satz;
    for (int i = 0; i < f.blaetter; ++i)
        satz.append(RaetselBauen(f.seite, Richtungen::schwer, f.begriffe, zufall, uhr,
                                 LoesungswortAusText(f.loesungswort)));
    const GebautesRaetsel &r = satz.first();
    const QDate datum(2026, 12, 16);
    const QString name = ordner.filePath(f.name);

    // All the terms, those the grid had no room for too, so that a long list
    // runs on to further pages of the menu's printouts.
    menuPdf(name + "-raetsel.pdf", [&](QPrinter &d) { RaetselDrucken(d, r.feld, f.begriffe, datum); });
    menuPdf(name + "-loesung.pdf", [&](QPrinter &d) { RaetselLoesungDrucken(d, r.feld, f.begriffe, datum); });
    menuPdf(name + "-begriffe.pdf", [&](QPrinter &d) { BegriffeDrucken(d, f.begriffe, datum); });

    Blattwahl wahl;
    wahl.ueberschrift = QStringLiteral("Obst und Gemüse – ") + f.name;
    wahl.nameUndDatum = f.nameUndDatum;
    wahl.loesung = f.loesung;
    wahl.kleinbuchstaben = f.kleinbuchstaben;
    ArbeitsblattAlsPdf(name + "-blatt.pdf", satz, wahl);
    menuPdf(name + "-blattdruck.pdf", [&](QPrinter &d) { ArbeitsblattDrucken(d, satz, wahl); });

    const auto bild = GitterBild(r.feld, r.versteckt, f.kleinbuchstaben);
    GitterBildSpeichern(name + "-bild.png", bild, false, wahl.ueberschrift);
    GitterBildSpeichern(name + "-bild.svg", bild, true, wahl.ueberschrift);
    const QImage punkte = GitterBildMalen(bild).convertToFormat(QImage::Format_RGB32);
    QFile roh(name + "-bild.rgb");
    roh.open(QIODevice::WriteOnly);
    roh.write(QByteArray::number(punkte.width()) + ' ' + QByteArray::number(punkte.height()) + '\n');
    for (int y = 0; y < punkte.height(); ++y)
        roh.write(reinterpret_cast<const char *>(punkte.constScanLine(y)), punkte.width() * 4);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    oberflaecheEinrichten(app);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: seitenausgaben ORDNER\n");
        return 2;
    }
    QDir ordner(QString::fromLocal8Bit(argv[1]));
    ordner.mkpath(QStringLiteral("."));
    for (const Fall &f : faelle())
        schreiben(ordner, f);
    return 0;
}
