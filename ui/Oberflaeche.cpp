#include "Oberflaeche.h"

#include "Plattform.h"

#include <algorithm>
#include <initializer_list>

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QTimer>
#include <QTranslator>

namespace {
// The Windows fonts the windows ask for, each with the metric-compatible
// stand-ins used where it is missing, best first ("Kids" is the playful
// font: Comic Neue, or Windows' Comic Sans MS). Entered when the
// application is made, so that every window of every program built on
// these gets them, before its first font is resolved: on Linux fontconfig
// would find Liberation for Arial by itself, Qt's own font database (as
// offscreen on Windows) knows no such aliases and would take the first face
// it has.
void ersatzschriftenEintragen()
{
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Kids"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("Comic Sans MS")});
}
Q_COREAPP_STARTUP_FUNCTION(ersatzschriftenEintragen)

// The stand-ins the Windows setup carries, by the face each stands in for;
// DejaVu Sans comes with Liberation Sans for the letters Liberation lacks.
struct Mitgeliefert
{
    const char *echt;
    std::initializer_list<const char *> dateien;
};
const Mitgeliefert MitgelieferteSchriften[] = {
    {"Arial",
     {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf",
      "LiberationSans-BoldItalic.ttf", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}},
    {"Courier New", {"LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf"}},
    {"Comic Sans MS", {"ComicNeue-Regular.otf", "ComicNeue-Bold.otf"}},
    // The worksheet's faces for beginning readers and for dyslexia.
    {"Andika", {"Andika-Regular.ttf", "Andika-Bold.ttf"}},
    {"OpenDyslexic", {"OpenDyslexic-Regular.otf", "OpenDyslexic-Bold.otf"}},
};
} // namespace

void oberflaecheEinrichten(QApplication &app)
{
    // Qt's own dialogs (file, print) speak German like the rest of the program.
    auto *uebersetzung = new QTranslator(&app);
    if (uebersetzung->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                           QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(uebersetzung);

    // The fonts from the program's folder, where the system lacks the real ones.
    const QString ordner = QCoreApplication::applicationDirPath() + QStringLiteral("/schriften");
    if (QDir(ordner).exists())
        for (const Mitgeliefert &m : MitgelieferteSchriften) {
            QStringList dateien;
            for (const char *datei : m.dateien)
                dateien << QString::fromLatin1(datei);
            schriftenNachladen(ordner, QString::fromLatin1(m.echt), dateien);
        }

    app.setFont(schrift("MS Sans Serif", 11));
}

QStringList mitgelieferteSchriftdateien()
{
    QStringList dateien;
    for (const Mitgeliefert &m : MitgelieferteSchriften)
        for (const char *datei : m.dateien)
            dateien << QString::fromLatin1(datei);
    return dateien;
}

QFont schrift(const char *name, int pixel, bool fett)
{
    QFont f(QString::fromLatin1(name));
    f.setPixelSize(pixel);
    if (fett)
        f.setBold(true);
    return f;
}

void faerben(QWidget *fenster, QPalette::ColorRole rolle, const QColor &farbe)
{
    QPalette farben = fenster->palette();
    farben.setColor(rolle, farbe);
    fenster->setPalette(farben);
}

namespace {
// Puts the window's frame in the middle of the screen the first time it is
// shown. Under X11 the frame is not known at the first show event: the
// window manager puts it around the window only on its way to the screen,
// and Qt keeps the frame it finds when asked too early (none) until the
// window is next moved or resized. So the show event centres the window
// alone, without asking for its frame, and once the window is on the screen
// it is centred again with its real frame.
class ErstesZeigen : public QObject
{
public:
    ErstesZeigen(QWidget *fenster, const QRect &frei) : QObject(fenster), m_fenster(fenster), m_frei(frei)
    {
        m_warten.setInterval(20);
        connect(&m_warten, &QTimer::timeout, this, &ErstesZeigen::rahmenPruefen);
    }

    bool eventFilter(QObject *, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Show && !m_warten.isActive()) {
            m_groesse = m_fenster->size();
            ohneRahmenZentrieren();
            m_warten.start();
        } else if (ereignis->type() == QEvent::Hide) {
            fertig();
        }
        return false;
    }

private:
    void rahmenPruefen()
    {
        // While the window manager takes the window on, it may pass through
        // other sizes for a moment; only the window's own size counts.
        const QWindow *griff = m_fenster->windowHandle();
        const bool gezeigt = griff && griff->isExposed() && m_fenster->size() == m_groesse;
        const QRect rahmen = m_fenster->frameGeometry();
        const QRect fenster = m_fenster->geometry();
        // A frame that does not enclose the window is one Qt read while the
        // window manager was still at work: wait for the next.
        if (gezeigt && rahmen != fenster && rahmen.contains(fenster)) {
            mitRahmenZentrieren();
            fertig();
            return;
        }
        ++m_versuche;
        if (gezeigt && m_versuche == 5) {
            // On the screen, but still without a sound frame: Qt may hold on
            // to the frame it found before the window manager was done.
            // Moving the window by a pixel makes it ask again.
            m_fenster->move(m_fenster->pos() + QPoint(0, 1));
        } else if (m_versuche >= 50) {
            // No window manager, or a frameless window: no frame comes.
            if (m_fenster->size() == m_groesse)
                ohneRahmenZentrieren();
            fertig();
        }
    }

    void ohneRahmenZentrieren()
    {
        if (const QScreen *bildschirm = m_fenster->screen())
            m_fenster->setGeometry(QRect(platzAufDemSchirm(m_fenster->size(), bildschirm->availableGeometry(), m_frei),
                                         m_fenster->size()));
    }

    void mitRahmenZentrieren()
    {
        if (const QScreen *bildschirm = m_fenster->screen())
            m_fenster->move(platzAufDemSchirm(m_fenster->frameGeometry().size(), bildschirm->availableGeometry(),
                                              m_frei));
    }

    void fertig()
    {
        m_warten.stop();
        m_fenster->removeEventFilter(this);
        deleteLater();
    }

    QWidget *m_fenster;
    QRect m_frei;
    QTimer m_warten;
    QSize m_groesse;
    int m_versuche = 0;
};
} // namespace

QPoint platzAufDemSchirm(QSize groesse, const QRect &schirm, const QRect &frei)
{
    QRect mitte(QPoint(), groesse);
    mitte.moveCenter(schirm.center());
    if (frei.isEmpty() || !mitte.intersects(frei))
        return mitte.topLeft();
    // Kept on the screen where it fits, its top left corner first.
    const auto aufDemSchirm = [&schirm, groesse](int x, int y) {
        x = std::max(schirm.left(), std::min(x, schirm.right() + 1 - groesse.width()));
        y = std::max(schirm.top(), std::min(y, schirm.bottom() + 1 - groesse.height()));
        return QRect(QPoint(x, y), groesse);
    };
    constexpr int Abstand = 8;
    const int neben = frei.center().y() - groesse.height() / 2;
    const int darueber = frei.center().x() - groesse.width() / 2;
    const QRect plaetze[] = {
        aufDemSchirm(frei.right() + 1 + Abstand, neben),
        aufDemSchirm(frei.left() - Abstand - groesse.width(), neben),
        aufDemSchirm(darueber, frei.bottom() + 1 + Abstand),
        aufDemSchirm(darueber, frei.top() - Abstand - groesse.height()),
    };
    const auto verdeckt = [&frei](const QRect &platz) {
        const QRect teil = platz.intersected(frei);
        return qint64(teil.width()) * teil.height();
    };
    return std::min_element(std::begin(plaetze), std::end(plaetze),
                            [&verdeckt](const QRect &a, const QRect &b) { return verdeckt(a) < verdeckt(b); })
        ->topLeft();
}

void beimErstenZeigenZentrieren(QWidget *fenster, const QRect &frei)
{
    fenster->installEventFilter(new ErstesZeigen(fenster, frei));
}
