// The files used last and the folder used last, one list and one folder for
// term lists and one for puzzles, kept in the user's settings, and the
// "Zuletzt &verwendet" menus that offer the files again.
#pragma once

#include <QString>
#include <QStringList>
#include <utility>

class QMenu;
class Einstellungen;

// One kind of file: "Begriffslisten" or "Raetsel", the settings' group.
class ZuletztVerwendet
{
public:
    static constexpr int Hoechstens = 8;

    explicit ZuletztVerwendet(QString art) : m_art(std::move(art)) {}

    // Newest first, full paths, at most `Hoechstens`.
    QStringList dateien(const Einstellungen &einstellungen) const;
    // Puts the file at the top of the list, once.
    void merken(Einstellungen &einstellungen, const QString &pfad) const;
    void vergessen(Einstellungen &einstellungen, const QString &pfad) const;

    // The folder of the file last chosen, loaded or saved of this kind.
    QString ordner(const Einstellungen &einstellungen) const;
    void ordnerMerken(Einstellungen &einstellungen, const QString &pfad) const;

private:
    QString m_art;
};

// Fills the menu with one entry per file: its name as written (an "&" shows
// as "&"), its folder as the tool tip, its full path as the entry's data.
// With no files the menu is greyed out.
void zuletztVerwendetZeigen(QMenu &menue, const QStringList &dateien);
