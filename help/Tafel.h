// The blue panel of the help windows: a raised inner bevel inside a lowered
// outer one, each one pixel wide, the way the classic Windows panels look.
#pragma once

#include <QColor>
#include <QWidget>

class Tafel : public QWidget
{
public:
    explicit Tafel(QWidget *eltern);

protected:
    void paintEvent(QPaintEvent *ereignis) override;
};
