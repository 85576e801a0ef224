// The program's message box. Unlike QMessageBox it keeps its buttons in one
// fixed order on every desktop and tells Escape apart from the close box.
#pragma once

#include "Dialoge.h"

#include <QDialog>
#include <QRect>

class QPushButton;

// Yes, No, OK, Cancel, Yes to all.
constexpr int Knopfarten = 5;

class Meldungsbox : public QDialog
{
    Q_OBJECT
public:
    // The first time it is shown the box stands in the middle of the screen,
    // or beside `frei` (screen coordinates) where that is given.
    Meldungsbox(QWidget *eltern, const QString &titel, Meldungstyp typ, const QString &text,
                Knoepfe knoepfe, const QRect &frei = QRect());

    QPushButton *knopf(Knopf k) const;

protected:
    void keyPressEvent(QKeyEvent *ereignis) override;

public slots:
    void reject() override; // the close box: Cancel

private:
    int m_escapeCode = DialogAbbruch;
    QPushButton *m_knoepfe[Knopfarten] = {};
};

QString meldungsTitel(Meldungstyp typ);
