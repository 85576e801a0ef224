// The terms to find, beside or below the grid of the solving window, in
// letters as large as the space allows and in as many columns as they need.
// A found term is dimmed and struck through, with a dot in the colour of its
// ring in front of it.
#pragma once

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <optional>

class Begriffstafel : public QWidget
{
    Q_OBJECT
public:
    explicit Begriffstafel(QWidget *eltern = nullptr);

    // The terms in the order shown, none of them found.
    void setBegriffe(const QStringList &begriffe);
    void setGefunden(int i, const QColor &ringfarbe);
    bool gefunden(int i) const { return m_farben.value(i).has_value(); }
    // The largest letters the terms get, in pixels.
    void setHoechsteSchrift(int pixel);
    int schriftPixel() const { return m_pixel; }
    // Where the letters of a term stand.
    QRect textRechteck(int i) const;

protected:
    void paintEvent(QPaintEvent *ereignis) override;
    void resizeEvent(QResizeEvent *ereignis) override;

private:
    // The largest letters with which every term fits, column after column.
    void einpassen();
    QFont schriftart() const;
    // The term's cell: its column and row in the table.
    QRect platz(int i) const;

    QStringList m_begriffe;
    QList<std::optional<QColor>> m_farben;
    int m_hoechste = 40;
    int m_pixel = 12;
    int m_zeilenhoehe = 14;
    int m_zeilen = 1;
    int m_spaltenbreite = 1;
};
