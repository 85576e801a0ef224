// The blue panel of the help windows: a raised inner bevel inside a lowered
// outer one, each one pixel wide, the way the classic Windows panels look.
#pragma once

#include <QColor>
#include <QWidget>

class Tafel : public QWidget
{
public:
    explicit Tafel(QWidget *eltern);

    // The width of both bevels together; contents start inside it.
    static constexpr int Rahmenbreite = 2;

protected:
    void paintEvent(QPaintEvent *ereignis) override;
};
