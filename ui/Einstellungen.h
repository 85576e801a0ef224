// The user's settings, read once when the main window is made and kept in
// memory for the run. Each change is written to the file at once when that
// can be done at once; nothing here ever waits for a lock, a pipe or a huge
// file. Where the file cannot be written, the program works on with the
// settings in memory and tries again at the next change.
#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QVariant>

class Einstellungen
{
public:
    // A settings file larger than this is taken as broken: the defaults are
    // used, and the file is left as it is for the whole run.
    static constexpr qint64 HoechsteGroesse = qint64(1) << 20;

    // ~/.config/Dizevezerudezavud/Dizevezerudezavud.ini on Linux, in AppData\Roaming on Windows.
    static QString benutzerDatei();

    explicit Einstellungen(QString datei = benutzerDatei());
    // Writes what could not be written yet, if it can be now.
    ~Einstellungen();
    Einstellungen(const Einstellungen &) = delete;
    Einstellungen &operator=(const Einstellungen &) = delete;

    QVariant wert(const QString &schluessel) const { return m_werte.value(schluessel); }
    void setzen(const QString &schluessel, const QVariant &wert);

    // False when the file is left alone for the run: it is larger than
    // `HoechsteGroesse`, or something other than a plain file (a pipe, a
    // folder, a device).
    bool dateiBenutzt() const { return m_dateiBenutzt; }
    // Changes not yet in the file.
    bool allesGeschrieben() const { return m_offen.isEmpty(); }

private:
    bool schreiben();

    QString m_datei;
    bool m_dateiBenutzt = false;
    QMap<QString, QVariant> m_werte;
    QSet<QString> m_offen;
};
