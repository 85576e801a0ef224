#include "Dialoge.h"

#include "Befehl.h"
#include "Meldungsbox.h"
#include "Oberflaeche.h"
#include "Plattform.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QUrl>
#include <algorithm>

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

// "png" from "*.png": the extension the first pattern of an entry names.
QString musterEndung(const QString &muster)
{
    const QString erstes = muster.section(QLatin1Char(';'), 0, 0).trimmed();
    return erstes.startsWith(QLatin1String("*.")) ? erstes.mid(2) : QString();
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

QString typEndung(const Dateiwahl &wahl)
{
    const auto eintraege = filterEintraege(wahl.filter);
    if (eintraege.size() > 1 && wahl.typ >= 0 && wahl.typ < eintraege.size())
        return musterEndung(eintraege.at(wahl.typ).second);
    return wahl.standardEndung;
}

void dateiGewaehlt(Dateiwahl &wahl, const QString &name, bool oeffnen)
{
    const auto eintraege = filterEintraege(wahl.filter);
    const QString endung = QFileInfo(name).suffix();
    if (eintraege.size() > 1 && !endung.isEmpty())
        for (int i = 0; i < eintraege.size(); ++i)
            if (endung.compare(musterEndung(eintraege.at(i).second), Qt::CaseInsensitive) == 0)
                wahl.typ = i;
    const QString mitEndung = mitStandardEndung(name, typEndung(wahl));
    const bool wieGetippt = oeffnen && mitEndung != name && QFileInfo(name).isFile() && !QFileInfo::exists(mitEndung);
    wahl.dateiName = wieGetippt ? name : mitEndung;
}

namespace {
bool dateiDialog(QWidget *eltern, Dateiwahl &wahl, QFileDialog::AcceptMode modus)
{
    QFileDialog dialog(eltern);
    dialog.setAcceptMode(modus);
    // The open dialog does not insist that the named file exists.
    dialog.setFileMode(QFileDialog::AnyFile);
    // An open dialog leaves the extension to dateiGewaehlt, which knows
    // whether a name typed without one names a file as it stands.
    if (modus == QFileDialog::AcceptSave)
        dialog.setDefaultSuffix(typEndung(wahl));
    // The list of file types shows each description alone, exactly as the
    // command gives it ("Wortfangdateien (*.txt) "): Qt would add the pattern
    // a second time, or, hiding it, trim the description.
    QFileDialog::Options optionen = QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails;
    if (!wahl.ueberschreibenFragen)
        optionen |= QFileDialog::DontConfirmOverwrite;
    dialog.setOptions(optionen);
    dialog.setNameFilter(qtFilter(wahl.filter));
    const bool mehrereTypen = filterEintraege(wahl.filter).size() > 1;
    if (mehrereTypen)
        dialog.selectNameFilter(qtFilter(wahl.filter).split(QStringLiteral(";;")).value(wahl.typ));
    auto *typen = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    if (typen) {
        const QStringList beschreibungen = filterBeschreibungen(wahl.filter);
        for (int i = 0; i < typen->count() && i < beschreibungen.size(); ++i)
            typen->setItemText(i, beschreibungen[i]);
    }
    // The name chosen last in this dialog is proposed in its own folder for
    // the rest of the run; the folder the command names is where the dialog
    // starts only while nothing was chosen in it, or when the folder of that
    // name is gone.
    if (!wahl.dateiName.isEmpty() && QFileInfo(wahl.dateiName).dir().exists())
        dialog.selectFile(wahl.dateiName);
    else if (!wahl.ordner.isEmpty())
        dialog.setDirectory(wahl.ordner);
    if (mehrereTypen && typen)
        // A name typed without an extension gets the chosen type's; Qt itself
        // gives a name with the old type's extension the new one's.
        QObject::connect(typen, &QComboBox::currentIndexChanged, &dialog, [&](int index) {
            Dateiwahl anders = wahl;
            anders.typ = index;
            dialog.setDefaultSuffix(typEndung(anders));
        });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    if (mehrereTypen && typen)
        wahl.typ = typen->currentIndex();
    dateiGewaehlt(wahl, dialog.selectedFiles().constFirst(), modus == QFileDialog::AcceptOpen);
    return true;
}
} // namespace

namespace {
// A window that sets letters of its own size, as the solving window does on
// a board, gets its boxes in the same letters; the others keep the
// program's.
void schriftDesFensters(QWidget &box, QWidget *eltern)
{
    if (eltern && eltern->window()->testAttribute(Qt::WA_SetFont))
        box.setFont(eltern->window()->font());
}
} // namespace

int QtDialoge::meldung(QWidget *eltern, Meldungstyp typ, const QString &text, Knoepfe knoepfe)
{
    Meldungsbox box(eltern, meldungsTitel(typ), typ, text, knoepfe);
    schriftDesFensters(box, eltern);
    return box.exec();
}

int Dialoge::meldungNeben(QWidget *eltern, const QRect &, Meldungstyp typ, const QString &text, Knoepfe knoepfe)
{
    return meldung(eltern, typ, text, knoepfe);
}

int QtDialoge::meldungNeben(QWidget *eltern, const QRect &bereich, Meldungstyp typ, const QString &text,
                            Knoepfe knoepfe)
{
    Meldungsbox box(eltern, meldungsTitel(typ), typ, text, knoepfe, bereich);
    return box.exec();
}

int Dialoge::auswahlNeben(QWidget *eltern, const QRect &, const QString &titel, const QString &text,
                          const QStringList &knoepfe)
{
    return auswahl(eltern, titel, text, knoepfe);
}

namespace {
// A box of buttons of the caller's own that keeps clear of a part of the
// window: where no room above or below that part holds it, it takes the
// width of the room beside it, its text wrapped to that, and stands there.
class Auswahlbox : public QMessageBox
{
public:
    Auswahlbox(QWidget *eltern, const QString &titel, const QString &text, const QRect &frei)
        : QMessageBox(QMessageBox::Information, titel, text, QMessageBox::NoButton, eltern), m_frei(frei)
    {
    }

protected:
    void showEvent(QShowEvent *ereignis) override
    {
        QMessageBox::showEvent(ereignis);
        einpassen();
    }
    // Qt sizes the box anew on every layout request.
    bool event(QEvent *ereignis) override
    {
        const bool erledigt = QMessageBox::event(ereignis);
        if (ereignis->type() == QEvent::LayoutRequest && isVisible())
            einpassen();
        return erledigt;
    }

private:
    void einpassen()
    {
        const QScreen *bildschirm = screen();
        if (m_frei.isEmpty() || !bildschirm || m_passend)
            return;
        m_passend = true;
        const QRect schirm = bildschirm->availableGeometry();
        constexpr int Abstand = 8;
        const int daneben = std::max(schirm.right() - m_frei.right(), m_frei.left() - schirm.left()) - 2 * Abstand;
        const int darueber = std::max(schirm.bottom() - m_frei.bottom(), m_frei.top() - schirm.top()) - 2 * Abstand;
        auto *text = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        // A part that reaches off the screen leaves no room to measure.
        if (text && schirm.contains(m_frei) && height() > darueber && width() > daneben && daneben > 0) {
            text->setWordWrap(true);
            layout()->activate();
            // Where a word or the buttons are still too wide, smaller letters,
            // down to half their size, and not below those of a small window.
            const int kleinste = std::max(12, font().pixelSize() / 2);
            for (QFont f = font(); layout()->totalMinimumSize().width() > daneben && f.pixelSize() > kleinste;) {
                f.setPixelSize(f.pixelSize() - 1);
                setFont(f);
                layout()->activate();
            }
            const int breite = std::max(daneben, layout()->totalMinimumSize().width());
            const int hoehe =
                layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(breite) : layout()->totalSizeHint().height();
            setFixedSize(breite, hoehe);
        }
        const QSize aussen = frameGeometry().size();
        QPoint platz = platzAufDemSchirm(aussen, schirm, m_frei);
        // Beside the part, in the middle of the room there.
        const int rechts = schirm.right() - m_frei.right();
        const int links = m_frei.left() - schirm.left();
        if (platz.x() > m_frei.right() && rechts >= aussen.width() + 2 * Abstand)
            platz.setX(m_frei.right() + 1 + (rechts - aussen.width()) / 2);
        else if (platz.x() + aussen.width() <= m_frei.left() && links >= aussen.width() + 2 * Abstand)
            platz.setX(schirm.left() + (links - aussen.width()) / 2);
        move(platz);
        m_passend = false;
    }

    QRect m_frei;
    bool m_passend = false; // sizing now: the requests it makes wait
};

int auswahlZeigen(QMessageBox &box, QWidget *eltern, const QStringList &knoepfe)
{
    schriftDesFensters(box, eltern);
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
} // namespace

int QtDialoge::auswahl(QWidget *eltern, const QString &titel, const QString &text, const QStringList &knoepfe)
{
    QMessageBox box(QMessageBox::Information, titel, text, QMessageBox::NoButton, eltern);
    return auswahlZeigen(box, eltern, knoepfe);
}

int QtDialoge::auswahlNeben(QWidget *eltern, const QRect &frei, const QString &titel, const QString &text,
                            const QStringList &knoepfe)
{
    Auswahlbox box(eltern, titel, text, frei);
    return auswahlZeigen(box, eltern, knoepfe);
}

void QtDialoge::fehlerbox(QWidget *eltern, const QString &titel, const QString &text)
{
    Meldungsbox box(eltern, titel, Meldungstyp::Fehler, text, Knopf::Ok);
    schriftDesFensters(box, eltern);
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
    if (!druckdialogMoeglich(drucker)) {
        meldung(eltern, Meldungstyp::Information, QString::fromUtf8(KeinDrucker), Knopf::Ok);
        return false;
    }
    QPrintDialog dialog(&drucker, eltern);
    return dialog.exec() == QDialog::Accepted;
}

void QtDialoge::modalZeigen(QDialog &fenster) { fenster.exec(); }

bool QtDialoge::texteingabe(QWidget *eltern, const QString &titel, const QString &frage, QString &text)
{
    bool ok = false;
    const QString antwort = QInputDialog::getText(eltern, titel, frage, QLineEdit::Normal, text, &ok);
    if (ok)
        text = antwort;
    return ok;
}

void QtDialoge::shellOeffnen(const QUrl &adresse) { QDesktopServices::openUrl(adresse); }

bool vorherSpeichernFragen(Dialoge &dialoge, QWidget *eltern, const QString &frage,
                           const std::function<bool()> &speichern)
{
    switch (dialoge.meldung(eltern, Meldungstyp::Warnung, frage, Knopf::Ja | Knopf::Nein | Knopf::Abbrechen)) {
    case DialogJa:
        return speichern();
    case DialogAbbruch:
        return false;
    default:
        return true;
    }
}

namespace {
// Without a dialog: the load just runs.
class OhneAnzeige : public Fortschrittsanzeige
{
public:
    bool melden(qint64, qint64) override { return true; }
};

class Fortschrittsdialog : public Fortschrittsanzeige
{
public:
    Fortschrittsdialog(QWidget *eltern, const QString &text)
        : m_dialog(text, QStringLiteral("Abbrechen"), 0, Schritte, eltern)
    {
        m_dialog.setWindowTitle(anwendungsTitel());
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setMinimumDuration(500);
        m_dialog.setAutoClose(false);
        m_dialog.setAutoReset(false);
        // Wide enough for the program's title and a file name of some length.
        m_dialog.setMinimumWidth(380);
        m_dialog.setValue(0);
    }
    bool melden(qint64 erledigt, qint64 gesamt) override
    {
        // A modal progress dialog takes the events while it is set, so the
        // windows are drawn and "Abbrechen" is heard during the load.
        // Never the minimum again, which would start the half second anew.
        const qint64 wert = gesamt > 0 ? erledigt * Schritte / gesamt : 0;
        m_dialog.setValue(int(std::clamp<qint64>(wert, 1, Schritte - 1)));
        return !m_dialog.wasCanceled();
    }

private:
    static constexpr int Schritte = 1000;
    QProgressDialog m_dialog;
};
} // namespace

std::unique_ptr<Fortschrittsanzeige> ladeFortschritt(Dialoge &dialoge, QWidget *eltern, const QString &pfad)
{
    return dialoge.fortschritt(eltern, QStringLiteral("„%1“ wird geladen …").arg(QFileInfo(pfad).fileName()));
}

Fortschritt teilFortschritt(Fortschrittsanzeige &anzeige, int teil, int teile)
{
    return [&anzeige, teil, teile](qint64 erledigt, qint64 gesamt) {
        return anzeige.melden(teil * gesamt + erledigt, teile * gesamt);
    };
}

std::unique_ptr<Fortschrittsanzeige> Dialoge::fortschritt(QWidget *, const QString &)
{
    return std::make_unique<OhneAnzeige>();
}

std::unique_ptr<Fortschrittsanzeige> QtDialoge::fortschritt(QWidget *eltern, const QString &text)
{
    return std::make_unique<Fortschrittsdialog>(eltern, text);
}
