// The terms to find, beside or below the grid of the solving window, in
// letters as large as the space allows and in as many columns as they need.
// A found term is dimmed and struck through, with a dot in the colour of its
// ring in front of it; a term that cannot be found is dimmed and slanted.
//
// The table shows what fits. When not every term fits in letters still
// readable from afar, it shows a page of them: its last place says
// "… und N weitere", and on a later page its first place "… N davor". A click
// on either, the mouse wheel or the window's page keys turn the pages. Only
// the terms of the page shown are measured and drawn, so a list of a million
// terms costs no more than one of fifty.
#pragma once

#include "Zeichen.h"
#include <QColor>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QWidget>

class Begriffstafel : public QWidget
{
    Q_OBJECT
public:
    explicit Begriffstafel(QWidget *eltern = nullptr);

    // The terms in the order shown, as the puzzle holds them, none of them
    // found; `findbar[i]` false marks a term that cannot be found (an empty
    // list: every one can). The first page is shown.
    void setBegriffe(const Suchwoerter &begriffe, const QList<bool> &findbar = {});
    void setGefunden(int i, const QColor &ringfarbe);
    bool gefunden(int i) const { return m_farben.contains(i); }
    // The largest letters the terms get, in pixels; the smallest they get
    // before the table shows pages follows from it.
    void setHoechsteSchrift(int pixel);
    int schriftPixel() const { return m_pixel; }
    // Where the letters of a term stand; empty for a term not on the page.
    QRect textRechteck(int i) const;
    // The term as the table draws it: whole, or cut short with "…" where
    // its column has no room for it.
    QString anzeigeText(int i) const;

    // The page: the first term shown and how many are shown; the terms
    // before and after it.
    int erster() const { return m_erster; }
    int gezeigt() const { return m_gezeigt; }
    int davor() const { return m_erster; }
    int weitere() const { return int(m_begriffe.size()) - m_erster - m_gezeigt; }
    // Where "… und N weitere" and "… N davor" stand; empty when not shown.
    QRect weitereRechteck() const;
    QRect davorRechteck() const;
    // Turns one page forward (1) or back (-1); false when there is none.
    bool blaettern(int richtung);
    // How many terms the last layout measured: no more than fit on a page.
    int gemessen() const { return m_gemessen; }

protected:
    void paintEvent(QPaintEvent *ereignis) override;
    void resizeEvent(QResizeEvent *ereignis) override;
    void mousePressEvent(QMouseEvent *ereignis) override;
    void mouseMoveEvent(QMouseEvent *ereignis) override;
    void wheelEvent(QWheelEvent *ereignis) override;

private:
    // The largest letters with which every term fits, column after column;
    // if none down to the smallest readable ones do, a page of them in those.
    void einpassen();
    // The terms from `m_erster` on that the places of a page take.
    void seiteFuellen();
    QFont schriftart() const;
    QFont schriftart(int pixel, bool schraeg = false) const;
    int kleinsteSchrift() const;
    // The cell of the page's place `k`: its column and row in the table.
    QRect platz(int k) const;
    QString text(int i) const;
    // The width the letters of a text take, to the next whole pixel, so a
    // term measured to fit is never cut short by a fraction of one.
    static int breiteVon(const QFontMetricsF &masse, const QString &text);

    Suchwoerter m_begriffe;
    QList<bool> m_findbar;
    QHash<int, QColor> m_farben;
    int m_hoechste = 40;
    int m_pixel = 12;
    int m_zeilenhoehe = 14;
    int m_zeilen = 1;
    int m_spalten = 1;
    int m_spaltenbreite = 1;
    int m_erster = 0;
    int m_gezeigt = 0;
    int m_gemessen = 0;
    bool m_seiten = false;
    int m_rad = 0; // the wheel's turn not yet taken as a page
};
