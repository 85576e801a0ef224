#include "Oberflaeche.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QWidget>
#include <QTranslator>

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
class ErstesZeigen : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Show) {
            auto *fenster = static_cast<QWidget *>(objekt);
            if (const QScreen *bildschirm = fenster->screen()) {
                QRect rahmen = fenster->frameGeometry();
                rahmen.moveCenter(bildschirm->availableGeometry().center());
                fenster->move(rahmen.topLeft());
            }
            objekt->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};
} // namespace

void beimErstenZeigenZentrieren(QWidget *fenster)
{
    fenster->installEventFilter(new ErstesZeigen(fenster));
}
