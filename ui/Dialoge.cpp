#include "Dialoge.h"

#include "Meldungsbox.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QUrl>

QString qtFilter(const QString &filter)
{
    // "Beschreibung |muster|Beschreibung2 |muster2": pairs separated by bars.
    const QStringList teile = filter.split(QLatin1Char('|'));
    QStringList eintraege;
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        QString beschreibung = teile[i].trimmed();
        const QString muster = teile[i + 1].trimmed();
        // QFileDialog takes the patterns from the last pair of parentheses;
        // a description that already ends in them is shown as it is.
        const QString klammer = QStringLiteral("(%1)").arg(QString(muster).replace(QLatin1Char(';'), QLatin1Char(' ')));
        if (!beschreibung.endsWith(klammer))
            beschreibung += QLatin1Char(' ') + klammer;
        eintraege << beschreibung;
    }
    return eintraege.join(QStringLiteral(";;"));
}

QString mitStandardEndung(const QString &name, const QString &endung)
{
    if (name.isEmpty() || endung.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name + QLatin1Char('.') + endung;
}

namespace {
bool dateiDialog(QWidget *eltern, Dateiwahl &wahl, QFileDialog::AcceptMode modus)
{
    QFileDialog dialog(eltern);
    dialog.setAcceptMode(modus);
    // The open dialog does not insist that the named file exists.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(qtFilter(wahl.filter));
    dialog.setDefaultSuffix(wahl.standardEndung);
    QFileDialog::Options optionen = QFileDialog::DontUseNativeDialog;
    if (!wahl.ueberschreibenFragen)
        optionen |= QFileDialog::DontConfirmOverwrite;
    dialog.setOptions(optionen);
    if (!wahl.dateiName.isEmpty())
        dialog.selectFile(wahl.dateiName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    wahl.dateiName = mitStandardEndung(dialog.selectedFiles().constFirst(), wahl.standardEndung);
    return true;
}
} // namespace

int QtDialoge::meldung(QWidget *eltern, Meldungstyp typ, const QString &text, Knoepfe knoepfe)
{
    Meldungsbox box(eltern, meldungsTitel(typ), typ, text, knoepfe);
    return box.exec();
}

void QtDialoge::fehlerbox(QWidget *eltern, const QString &titel, const QString &text)
{
    Meldungsbox box(eltern, titel, Meldungstyp::Fehler, text, Knopf::Ok);
    box.exec();
}

bool QtDialoge::oeffnen(QWidget *eltern, Dateiwahl &wahl)
{
    return dateiDialog(eltern, wahl, QFileDialog::AcceptOpen);
}

bool QtDialoge::speichern(QWidget *eltern, Dateiwahl &wahl)
{
    return dateiDialog(eltern, wahl, QFileDialog::AcceptSave);
}

bool QtDialoge::drucken(QWidget *eltern, QPrinter &drucker)
{
    QPrintDialog dialog(&drucker, eltern);
    return dialog.exec() == QDialog::Accepted;
}

void QtDialoge::modalZeigen(QDialog &fenster) { fenster.exec(); }

void QtDialoge::shellOeffnen(const QUrl &adresse) { QDesktopServices::openUrl(adresse); }
