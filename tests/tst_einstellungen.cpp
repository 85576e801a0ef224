// The settings never hold the program up: a lock file that is a folder, a
// pipe, empty, garbled or held by a running program, and a settings file too
// large to be one. Every command that writes the settings still ends at once
// and works with them in memory.
#include "TWortfang.h"
#include "Bedienung.h"
#include "EigeneEinstellungen.h"
#include "Leitung.h"
#include "Einstellungen.h"
#include "SkriptDialoge.h"
#include "Testdateien.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
QString einstellungsDatei() { return Einstellungen::benutzerDatei(); }
QString sperrDatei() { return einstellungsDatei() + QStringLiteral(".lock"); }

QVariant gespeichert(const QString &schluessel)
{
    return QSettings(einstellungsDatei(), QSettings::IniFormat).value(schluessel);
}

// What stands where the lock file belongs.
enum class Sperre { Ordner, Leitung, Leer, Verstuemmelt, Gehalten };

// While the window might wait for a writer to a pipe, this opens one after
// ten seconds, every time the reader waits again, so the test ends and fails
// instead of hanging.
class PipeWaechter
{
public:
    explicit PipeWaechter(const QString &pfad)
        : m_thread([this, pfad] {
              for (int i = 0; !m_fertig; ++i) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
                  if (i < 100 || m_fertig)
                      continue;
                  if (leitungBeschreibbar(pfad))
                      m_losgelassen = true;
              }
          })
    {
    }
    ~PipeWaechter()
    {
        m_fertig = true;
        m_thread.join();
    }
    bool losgelassen() const { return m_losgelassen; }

private:
    std::atomic<bool> m_fertig{false};
    std::atomic<bool> m_losgelassen{false};
    std::thread m_thread;
};
} // namespace

Q_DECLARE_METATYPE(Sperre)

class TstEinstellungen : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // Runs a menu command by its keys in the window; the milliseconds it took.
    qint64 befehl(TWortfang &w, const QList<Qt::Key> &tasten);

private slots:
    void initTestCase() { eigeneEinstellungen(); }
    void init();
    void cleanup();

    void sperre_data();
    void sperre();
    void zuGross_data();
    void zuGross();
};

void TstEinstellungen::init()
{
    QDir().mkpath(QFileInfo(einstellungsDatei()).absolutePath());
    QFile::remove(einstellungsDatei());
}

void TstEinstellungen::cleanup()
{
    const QFileInfo sperre(sperrDatei());
    if (sperre.isDir())
        QDir().rmdir(sperre.filePath());
    else
        QFile::remove(sperre.filePath());
}

qint64 TstEinstellungen::befehl(TWortfang &w, const QList<Qt::Key> &tasten)
{
    QElapsedTimer uhr;
    uhr.start();
    menueTasten(&w, tasten);
    return uhr.elapsed();
}

void TstEinstellungen::sperre_data()
{
    QTest::addColumn<Sperre>("sperre");
    QTest::addColumn<bool>("bleibt"); // the thing is left as it is
    QTest::newRow("Ordner") << Sperre::Ordner << true;
    QTest::newRow("Leitung") << Sperre::Leitung << true;
    QTest::newRow("leere Datei") << Sperre::Leer << false;
    QTest::newRow("verstümmelt") << Sperre::Verstuemmelt << false;
    QTest::newRow("gehalten") << Sperre::Gehalten << true;
}

// Every command that writes the settings ends within a second, and the
// window goes on with what was chosen. A lock left behind empty or garbled
// is stale: it is removed and the settings are written. A folder or a pipe
// is left alone, and so is the lock of a program that runs: the settings
// live in memory, and reach the file with the first change after the lock
// is gone.
void TstEinstellungen::sperre()
{
    QFETCH(Sperre, sperre);
    QFETCH(bool, bleibt);
    QLockFile halter(sperrDatei());
    switch (sperre) {
    case Sperre::Ordner:
        QVERIFY(QDir().mkdir(sperrDatei()));
        break;
    case Sperre::Leitung:
#ifdef Q_OS_WIN
        QSKIP("Windows keeps no named pipes among its files");
#endif
        QVERIFY(leitungAnlegen(sperrDatei()));
        break;
    case Sperre::Leer:
        dateiSchreiben(sperrDatei(), QByteArray());
        break;
    case Sperre::Verstuemmelt:
        dateiSchreiben(sperrDatei(), QByteArray("\xFF\x00zwei\n\n\x01", 9));
        break;
    case Sperre::Gehalten:
        QVERIFY(halter.tryLock(0));
        break;
    }
    const QString liste = m_dir.filePath(QStringLiteral("tiere.txt"));
    dateiSchreiben(liste, "ZEBRA\r\nAFFE\r\n");

    PipeWaechter waechter(sperrDatei());
    SkriptDialoge dialoge;
    TWortfang w(dialoge);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));

    QList<qint64> zeiten;
    zeiten << befehl(w, {Qt::Key_R, Qt::Key_G, Qt::Key_8});
    zeiten << befehl(w, {Qt::Key_R, Qt::Key_R, Qt::Key_L});
    dialoge.dateien << liste;
    zeiten << befehl(w, {Qt::Key_D, Qt::Key_L});
    QVERIFY(!waechter.losgelassen());
    for (const qint64 ms : zeiten)
        QVERIFY2(ms < 1000, qPrintable(QStringLiteral("%1 ms").arg(ms)));

    // The window works with what was chosen.
    QCOMPARE(w.raetsel().Feld.seite(), 8);
    QVERIFY(w.Groessen.first()->isChecked());
    QVERIFY(w.Leicht->isChecked());
    QCOMPARE(w.DatListe->count(), 2);
    QCOMPARE(w.ZuletztBegriffe->actions().size(), 1);
    QCOMPARE(w.ZuletztBegriffe->actions().first()->data().toString(), liste);

    const QFileInfo danach(sperrDatei());
    if (bleibt) {
        QVERIFY(danach.exists());
        QCOMPARE(danach.isDir(), sperre == Sperre::Ordner);
        QCOMPARE(danach.isFile(), sperre == Sperre::Gehalten);
        QVERIFY(gespeichert("Raetsel/Groesse").isNull());
    } else {
        QVERIFY(!danach.exists());
        QCOMPARE(gespeichert("Raetsel/Groesse").toInt(), 8);
        QCOMPARE(gespeichert("Raetsel/Richtungen").toString(), "leicht");
        QCOMPARE(gespeichert("Zuletzt/Begriffslisten").toStringList(), QStringList{liste});
    }

    if (sperre == Sperre::Gehalten) {
        halter.unlock();
        zeiten << befehl(w, {Qt::Key_R, Qt::Key_R, Qt::Key_M});
        QCOMPARE(gespeichert("Raetsel/Groesse").toInt(), 8);
        QCOMPARE(gespeichert("Raetsel/Richtungen").toString(), "mittel");
        QCOMPARE(gespeichert("Zuletzt/Begriffslisten").toStringList(), QStringList{liste});
    }
}

void TstEinstellungen::zuGross_data()
{
    QTest::addColumn<qint64>("groesse");
    QTest::addColumn<bool>("gelesen");
    QTest::newRow("genau 1 MiB") << Einstellungen::HoechsteGroesse << true;
    QTest::newRow("1 MiB und ein Byte") << Einstellungen::HoechsteGroesse + 1 << false;
}

// A settings file over 1 MiB is broken: the window starts with 20 × 20, a
// new size works for the run, and the file stays as it was, byte for byte.
void TstEinstellungen::zuGross()
{
    QFETCH(qint64, groesse);
    QFETCH(bool, gelesen);
    QByteArray inhalt = "[Raetsel]\nGroesse=8\n[Fuellung]\nx=";
    inhalt += QByteArray(groesse - inhalt.size() - 1, 'a') + '\n';
    QCOMPARE(inhalt.size(), groesse);
    dateiSchreiben(einstellungsDatei(), inhalt);

    SkriptDialoge dialoge;
    TWortfang w(dialoge);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.raetsel().Feld.seite(), gelesen ? 8 : 20);

    befehl(w, {Qt::Key_R, Qt::Key_G, Qt::Key_1}); // "&10 × 10"
    QCOMPARE(w.raetsel().Feld.seite(), 10);
    QVERIFY(w.Groessen[1]->isChecked());
    if (gelesen)
        QCOMPARE(gespeichert("Raetsel/Groesse").toInt(), 10);
    else
        QCOMPARE(dateiBytes(einstellungsDatei()), inhalt);
}

QTEST_MAIN(TstEinstellungen)
#include "tst_einstellungen.moc"
