#include "Dialoge.h"

#include "Meldungsbox.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QPrintDialog>
#include <QUrl>

namespace {
// "Beschreibung |muster|Beschreibung2 |muster2": pairs separated by bars.
QList<std::pair<QString, QString>> filterEintraege(const QString &filter)
{
    const QStringList teile = filter.split(QLatin1Char('|'));
    QList<std::pair<QString, QString>> eintraege;
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2)
        eintraege.append({teile[i], teile[i + 1].trimmed()});
    return eintraege;
}

// "Wortfangdateien (*.txt) |*.txt" in the form QFileDialog takes:
// "Wortfangdateien (*.txt)"; "Texte|*.txt" becomes "Texte (*.txt)".
QString qtFilter(const QString &filter)
{
    QStringList eintraege;
    for (const auto &[beschreibung, muster] : filterEintraege(filter))
        // QFileDialog takes the patterns from the last pair of parentheses.
        eintraege << QStringLiteral("%1 (%2)").arg(
            beschreibung.trimmed(), QString(muster).replace(QLatin1Char(';'), QLatin1Char(' ')));
    return eintraege.join(QStringLiteral(";;"));
}

// The description of each entry, exactly as the filter gives it, blanks kept.
QStringList filterBeschreibungen(const QString &filter)
{
    QStringList beschreibungen;
    for (const auto &eintrag : filterEintraege(filter))
        beschreibungen << eintrag.first;
    return beschreibungen;
}
} // namespace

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
    dialog.setDefaultSuffix(wahl.standardEndung);
    // The list of file types shows each description alone, exactly as the
    // command gives it ("Wortfangdateien (*.txt) "): Qt would add the pattern
    // a second time, or, hiding it, trim the description.
    QFileDialog::Options optionen = QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails;
    if (!wahl.ueberschreibenFragen)
        optionen |= QFileDialog::DontConfirmOverwrite;
    dialog.setOptions(optionen);
    dialog.setNameFilter(qtFilter(wahl.filter));
    if (auto *typen = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))) {
        const QStringList beschreibungen = filterBeschreibungen(wahl.filter);
        for (int i = 0; i < typen->count() && i < beschreibungen.size(); ++i)
            typen->setItemText(i, beschreibungen[i]);
    }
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

int QtDialoge::auswahl(QWidget *eltern, const QString &titel, const QString &text, const QStringList &knoepfe)
{
    QMessageBox box(QMessageBox::Information, titel, text, QMessageBox::NoButton, eltern);
    QList<QAbstractButton *> reihe;
    // One role for all, so they keep the order given on every desktop.
    for (const QString &k : knoepfe)
        reihe << box.addButton(k, QMessageBox::ActionRole);
    if (!reihe.isEmpty()) {
        box.setDefaultButton(qobject_cast<QPushButton *>(reihe.first()));
        box.setEscapeButton(reihe.last());
    }
    box.exec();
    return int(reihe.indexOf(box.clickedButton()));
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
