#include "WortEditor.h"

#include "Befehl.h"
#include "Begriffsliste.h"
#include "Oberflaeche.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

const QString wortdateien = QStringLiteral("Wortdateien (*.txt) |*.txt");
const QString nonameTxt = QStringLiteral("Noname.txt");

// The client area below the menu, painted red; the memo and the menu bar keep
// their own colours.
class RoteFlaeche : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Qt::red); }
};

// The memo: it takes typed, pasted and dropped text only within the limits
// that a load keeps (MemoUeberschritten). A paste or drop past them is
// refused whole and named through `zuViel`; a key past them only beeps.
class Memo : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;

    std::function<void(const QString &grund)> zuViel;

protected:
    void insertFromMimeData(const QMimeData *quelle) override
    {
        if (quelle->hasText()) {
            if (const QString grund = ueberschritten(quelle->text()); !grund.isEmpty()) {
                if (zuViel)
                    zuViel(grund);
                return;
            }
        }
        QPlainTextEdit::insertFromMimeData(quelle);
    }

    void keyPressEvent(QKeyEvent *ereignis) override
    {
        const QString text = ereignis->text();
        const bool zeichen = !text.isEmpty() && (text.at(0).isPrint() || text.at(0) == QLatin1Char('\r'))
                             && !(ereignis->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (zeichen && !ueberschritten(text == QLatin1String("\r") ? QStringLiteral("\n") : text).isEmpty()) {
            QApplication::beep();
            return;
        }
        QPlainTextEdit::keyPressEvent(ereignis);
    }

private:
    // Why the memo would break its limits with `neu` in place of the
    // selection; empty when it would not. Only the lines the change touches
    // are looked at, the rest is counted.
    QString ueberschritten(const QString &neu) const
    {
        const QTextCursor auswahl = textCursor();
        const QTextBlock erster = document()->findBlock(auswahl.selectionStart());
        const QTextBlock letzter = document()->findBlock(auswahl.selectionEnd());
        const QString betroffen = erster.text().left(auswahl.selectionStart() - erster.position()) + neu
                                  + letzter.text().mid(auswahl.selectionEnd() - letzter.position());
        // The characters before the first touched line and after the last,
        // the line end of the last included.
        const qsizetype alle = document()->characterCount() - 1;
        const qsizetype rest = alle - (letzter.position() + letzter.length() - 1 - erster.position());
        return MemoUeberschritten(betroffen, rest, erster.blockNumber());
    }
};

} // namespace

TBegriffEditor::TBegriffEditor(Dialoge &dialoge, QWidget *eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_dialoge(dialoge)
{
    setWindowTitle(QStringLiteral("Editor"));

    MainMenuE = new QMenuBar(this);
    Datei = MainMenuE->addMenu(QStringLiteral("&Datei"));
    Laden = Datei->addAction(QStringLiteral("&Laden"));
    Speichern = Datei->addAction(QStringLiteral("&Speichern"));
    Loeschen = Datei->addAction(QStringLiteral("&Löschen"));
    Datei->addSeparator();
    Beenden = Datei->addAction(QStringLiteral("&Beenden"));

    auto *flaeche = new RoteFlaeche(this);
    flaeche->setFixedSize(285, 414);

    auto *memo = new Memo(flaeche);
    memo->zuViel = [this](const QString &grund) {
        m_dialoge.meldung(this, Meldungstyp::Fehler,
                          QStringLiteral("Der Text wurde nicht eingefügt.\n") + grund, Knopf::Ok);
    };
    Wortschatz = memo;
    Wortschatz->setGeometry(16, 28, 250, 370);
    Wortschatz->setFont(schrift("MS Sans Serif", 15, true));
    Wortschatz->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Wortschatz->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Wortschatz->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Wortschatz->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Wortschatz->setTabChangesFocus(true); // as in a memo that takes no tabs: Tab moves on

    LabelD = new QLabel(nonameTxt, flaeche);
    LabelD->setGeometry(16, 8, 250, 14);
    LabelD->setAlignment(Qt::AlignCenter);
    LabelD->setTextFormat(Qt::PlainText);
    LabelD->setFont(schrift("MS Sans Serif", 11, true));
    faerben(LabelD, QPalette::WindowText, Qt::blue);

    auto *anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->setSpacing(0);
    anordnung->setMenuBar(MainMenuE);
    anordnung->addWidget(flaeche);
    anordnung->setSizeConstraint(QLayout::SetFixedSize);

    beimErstenZeigenZentrieren(this);

    befehlVerbinden(Laden, this, m_dialoge, &TBegriffEditor::LadenClick);
    befehlVerbinden(Speichern, this, m_dialoge, &TBegriffEditor::SpeichernClick);
    befehlVerbinden(Loeschen, this, m_dialoge, &TBegriffEditor::LoeschenClick);
    befehlVerbinden(Beenden, this, m_dialoge, &TBegriffEditor::BeendenClick);
}

void TBegriffEditor::keyPressEvent(QKeyEvent *ereignis)
{
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier) {
        ereignis->ignore();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

GeleseneZeilen TBegriffEditor::WortschatzZeilen() const
{
    // The raw text keeps no-break spaces, which toPlainText() would turn into
    // blanks; paragraph and line separators become the line break they are.
    QString text = Wortschatz->document()->toRawText();
    for (QChar &c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    return ZeilenAusText(text);
}

void TBegriffEditor::WortschatzSetzen(const QStringList &zeilen)
{
    QString text;
    for (const QString &zeile : zeilen)
        text += zeile + QStringLiteral("\r\n");
    Wortschatz->setPlainText(text);
}

namespace {
// The memo's whole text, no-break spaces kept, to tell whether it changed.
QString memotext(const QPlainTextEdit &memo) { return memo.document()->toRawText(); }
} // namespace

bool TBegriffEditor::vorherSpeichern()
{
    // An empty memo holds nothing that could be lost.
    const QString text = memotext(*Wortschatz);
    if (text.isEmpty() || text == m_gespeichert)
        return true;
    return vorherSpeichernFragen(m_dialoge, this,
                                 QStringLiteral("Die Begriffsliste ist noch nicht gespeichert. Vorher speichern?"),
                                 [this] { return BegriffeSpeichern(); });
}

void TBegriffEditor::LadenClick()
{
    if (!vorherSpeichern())
        return;
    DateiLesen.filter = wortdateien;
    DateiLesen.standardEndung = QStringLiteral("txt");
    if (listenOrdner)
        DateiLesen.ordner = listenOrdner();
    if (!m_dialoge.oeffnen(this, DateiLesen))
        return;
    // Reading the file, then filling the memo; a long load shows its
    // progress, and its "Abbrechen" leaves everything as it was.
    const std::unique_ptr<Fortschrittsanzeige> anzeige = ladeFortschritt(m_dialoge, this, DateiLesen.dateiName);
    // Lines with characters that Windows-1252 lacks are shown as written;
    // saving keeps them in a UTF-8 or UTF-16 file, and in a Windows-1252 file
    // names them and refuses.
    const GeleseneZeilen gelesen = EditorDateiLesen(DateiLesen.dateiName, teilFortschritt(*anzeige, 0, 2));
    WortschatzFuellen(TextAusGelesenen(gelesen), teilFortschritt(*anzeige, 1, 2));
    LabelD->setText(BeschriftungNachLaden(DateiLesen.dateiName, gelesen.zeilen.size()));
    m_kodierung = gelesen.kodierung;
    m_eigeneListe = false;
    m_gespeichert = memotext(*Wortschatz);
    if (listeBenutzt)
        listeBenutzt(DateiLesen.dateiName);
}

void TBegriffEditor::WortschatzFuellen(const QString &text, const Fortschritt &fortschritt)
{
    // A document of its own, filled in pieces with the progress told
    // between them, takes the memo's place only when it is complete.
    auto neu = std::make_unique<QTextDocument>();
    neu->setDocumentLayout(new QPlainTextDocumentLayout(neu.get()));
    const QTextDocument *bisher = Wortschatz->document();
    neu->setDefaultFont(bisher->defaultFont());
    neu->setDefaultTextOption(bisher->defaultTextOption());
    neu->setDocumentMargin(bisher->documentMargin());
    neu->setUndoRedoEnabled(false);
    QTextCursor cursor(neu.get());
    constexpr qsizetype Stueck = 64 * 1024;
    for (qsizetype anfang = 0; anfang < text.size();) {
        qsizetype ende = std::min(anfang + Stueck, text.size());
        // Never between the CR and the LF of one line end.
        if (ende < text.size() && text.at(ende - 1) == QLatin1Char('\r') && text.at(ende) == QLatin1Char('\n'))
            ++ende;
        cursor.insertText(text.mid(anfang, ende - anfang));
        anfang = ende;
        if (fortschritt && !fortschritt(anfang, text.size()))
            throw Abbruch();
    }
    neu->setUndoRedoEnabled(true);
    neu->setModified(false);
    // The memo's first document belongs to the memo's text control, which
    // deletes it when another takes its place; the later ones belong to the
    // memo, and go here.
    QTextDocument *alt = Wortschatz->document();
    const bool altLoeschen = alt->parent() == Wortschatz;
    neu->setParent(Wortschatz);
    Wortschatz->setDocument(neu.release());
    if (altLoeschen)
        delete alt;
}

void TBegriffEditor::SpeichernClick() { BegriffeSpeichern(); }

bool TBegriffEditor::BegriffeSpeichern()
{
    // Nothing changes until a file is chosen: a cancelled dialog leaves the
    // text, its undo history and the label as they were.
    GeleseneZeilen gelesen = WortschatzZeilen();
    if (gelesen.zeilen.isEmpty()) {
        m_dialoge.meldung(this, Meldungstyp::Fehler, QStringLiteral("Es gibt NICHTS zu speichern!!"),
                          Knopf::Ok);
        return false;
    }
    // A list of one's own goes into UTF-8 when the code page lacks one of its
    // characters, and back into Windows-1252 when it no longer does.
    const Kodierung kodierung = Listenkodierung(gelesen, m_eigeneListe, m_kodierung);
    // A loaded Windows-1252 file cannot hold a character the code page lacks:
    // it would turn into another one. Nothing changes, so the user can mend
    // the line.
    if (kodierung == Kodierung::Cp1252 && !gelesen.fremde.isEmpty()) {
        m_dialoge.meldung(this, Meldungstyp::Fehler, Meldung::nichtSpeicherbar(gelesen.fremde.constFirst()),
                          Knopf::Ok);
        return false;
    }
    // What the memo could not load again is not saved.
    if (const QString grund = MemoUeberschritten(memotext(*Wortschatz)); !grund.isEmpty()) {
        m_dialoge.meldung(this, Meldungstyp::Fehler,
                          Meldung::memoKapazitaet() + QStringLiteral(".\n") + grund
                              + QStringLiteral(" Es wurde nichts gespeichert."),
                          Knopf::Ok);
        return false;
    }

    DateiSpeichern.filter = wortdateien;
    DateiSpeichern.standardEndung = QStringLiteral("txt");
    if (listenOrdner)
        DateiSpeichern.ordner = listenOrdner();
    if (!m_dialoge.speichern(this, DateiSpeichern))
        return false;
    const QStringList zeilen = BegriffstexteOrdnen(std::move(gelesen));
    WortschatzSetzen(zeilen);
    // Should the write fail, the memo shows the saved form and the label the
    // count, with the name it had.
    LabelD->setText(BeschriftungNachSpeichern(LabelD->text(), zeilen.size()));
    m_kodierung = kodierung;
    // Windows-1252 bytes that would read back as UTF-8 go into UTF-8.
    LesbarSchreiben(DateiSpeichern.dateiName, zeilen, m_kodierung);
    // The label names the file the list is now in, as after a load.
    LabelD->setText(BeschriftungNachLaden(DateiSpeichern.dateiName, zeilen.size()));
    m_gespeichert = memotext(*Wortschatz);
    if (listeBenutzt)
        listeBenutzt(DateiSpeichern.dateiName);
    return true;
}

void TBegriffEditor::LoeschenClick()
{
    const int antwort = m_dialoge.meldung(this, Meldungstyp::Bestaetigung,
                                          QStringLiteral("Willst du wirklich alles löschen?!"),
                                          Knopf::Ja | Knopf::Nein);
    if (antwort == DialogNein)
        return;
    Wortschatz->clear();
    LabelD->setText(nonameTxt);
    m_kodierung = Kodierung::Cp1252;
    m_eigeneListe = true;
    m_gespeichert.clear();
}

void TBegriffEditor::BeendenClick() { close(); }
