#include "Oberflaeche.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QTranslator>
#include <QWindow>

void oberflaecheEinrichten(QApplication &app)
{
    // Qt's own dialogs (file, print) speak German like the rest of the program.
    auto *uebersetzung = new QTranslator(&app);
    if (uebersetzung->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                           QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(uebersetzung);

    // Metric-compatible stand-ins where the Windows fonts are missing.
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Kids"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("Comic Sans MS")});

    QFont standard(QStringLiteral("MS Sans Serif"));
    standard.setPixelSize(11);
    app.setFont(standard);
}

namespace {
// Puts the window's frame in the middle of the screen. Under X11 the frame
// is not known at the first show event, before the window manager has put
// one around the window: the window is centred then as well as it can be,
// and again, with its real frame, when it first appears on the screen.
class ErstesZeigen : public QObject
{
public:
    explicit ErstesZeigen(QWidget *fenster) : QObject(fenster), m_fenster(fenster) {}

    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (objekt == m_fenster && ereignis->type() == QEvent::Show) {
            zentrieren();
            m_fenster->removeEventFilter(this);
            m_fensterGriff = m_fenster->windowHandle();
            if (m_fensterGriff)
                m_fensterGriff->installEventFilter(this);
            else
                deleteLater();
        } else if (objekt == m_fensterGriff && ereignis->type() == QEvent::Expose && m_fensterGriff->isExposed()) {
            m_fensterGriff->removeEventFilter(this);
            m_fensterGriff = nullptr;
            zentrieren();
            deleteLater();
        }
        return false;
    }

private:
    void zentrieren()
    {
        const QScreen *bildschirm = m_fenster->screen();
        if (!bildschirm)
            return;
        QRect rahmen = m_fenster->frameGeometry();
        rahmen.moveCenter(bildschirm->availableGeometry().center());
        if (rahmen.topLeft() != m_fenster->frameGeometry().topLeft())
            m_fenster->move(rahmen.topLeft());
    }

    QWidget *m_fenster;
    QPointer<QWindow> m_fensterGriff;
};
} // namespace

void beimErstenZeigenZentrieren(QWidget *fenster)
{
    fenster->installEventFilter(new ErstesZeigen(fenster));
}
