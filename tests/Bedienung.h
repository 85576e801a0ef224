// Acts on the modal windows that a command opens, the way a user does: each
// step waits until the active modal window is one it takes, then acts on it.
// A step runs from the event loop, not inside the timer, so a window that its
// action opens in turn (a question over a file dialog) is found by the next
// step while the action still waits for it.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

class Bedienung
{
public:
    // Returns false when the window is not the one it waits for.
    using Schritt = std::function<bool(QWidget *)>;

    explicit Bedienung(QList<Schritt> schritte) : m_schritte(std::move(schritte))
    {
        QObject::connect(&m_takt, &QTimer::timeout, [this] { pruefen(); });
        m_takt.start(20);
    }

    bool fertig() const { return m_schritte.isEmpty(); }

private:
    void pruefen()
    {
        if (m_geplant || m_schritte.isEmpty())
            return;
        QPointer<QWidget> fenster = QApplication::activeModalWidget();
        if (!fenster || !fenster->isVisible() || m_handelnd.contains(fenster))
            return;
        m_geplant = true;
        QTimer::singleShot(0, &m_takt, [this, fenster] {
            m_geplant = false;
            if (!fenster || m_schritte.isEmpty())
                return;
            const Schritt schritt = m_schritte.takeFirst();
            m_handelnd.append(fenster);
            const bool getan = schritt(fenster);
            m_handelnd.removeOne(fenster);
            if (!getan)
                m_schritte.prepend(schritt);
        });
    }

    QList<Schritt> m_schritte;
    QList<QPointer<QWidget>> m_handelnd; // windows whose step is still acting
    bool m_geplant = false;
    QTimer m_takt;
};

// Goes through a menu by its access keys as a user does: Alt with the first
// key opens the menu bar's menu, the others choose within the menus that open.
inline void menueTasten(QWidget *fenster, const QList<Qt::Key> &folge)
{
    QTest::keyClick(fenster, folge.first(), Qt::AltModifier);
    for (qsizetype i = 1; i < folge.size(); ++i) {
        QWidget *offen = QApplication::activePopupWidget();
        QVERIFY2(offen, "no menu open");
        QTest::keyClick(offen, folge[i]);
    }
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// Shows a modal dialog that a command opened as the active window, lets
// `bedienen` act on it as a user does, and closes it.
template <typename Dialog>
void aktivBedienen(QDialog &d, const std::function<void(Dialog &)> &bedienen)
{
    auto *dialog = qobject_cast<Dialog *>(&d);
    QVERIFY(dialog);
    dialog->show();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    bedienen(*dialog);
    dialog->close();
}
