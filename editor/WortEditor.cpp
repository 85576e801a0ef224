#include "WortEditor.h"

#include "Befehl.h"
#include "Begriffsliste.h"
#include "Oberflaeche.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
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

    Wortschatz = new QPlainTextEdit(flaeche);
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
    // Lines with characters that Windows-1252 lacks are shown as written;
    // saving keeps them in a UTF-8 or UTF-16 file, and in a Windows-1252 file
    // names them and refuses.
    const GeleseneZeilen gelesen = EditorDateiLesen(DateiLesen.dateiName);
    Wortschatz->setPlainText(TextAusGelesenen(gelesen));
    LabelD->setText(BeschriftungNachLaden(DateiLesen.dateiName, gelesen.zeilen.size()));
    m_kodierung = gelesen.kodierung;
    m_gespeichert = memotext(*Wortschatz);
    if (listeBenutzt)
        listeBenutzt(DateiLesen.dateiName);
}

void TBegriffEditor::SpeichernClick() { BegriffeSpeichern(); }

bool TBegriffEditor::BegriffeSpeichern()
{
    GeleseneZeilen gelesen = WortschatzZeilen();
    if (gelesen.zeilen.isEmpty()) {
        m_dialoge.meldung(this, Meldungstyp::Fehler, QStringLiteral("Es gibt NICHTS zu speichern!!"),
                          Knopf::Ok);
        return false;
    }
    // A Windows-1252 file cannot hold a character the code page lacks: it
    // would turn into another one. Nothing changes, so the user can mend the
    // line.
    if (m_kodierung == Kodierung::Cp1252 && !gelesen.fremde.isEmpty()) {
        m_dialoge.meldung(this, Meldungstyp::Fehler, Meldung::nichtSpeicherbar(gelesen.fremde.constFirst()),
                          Knopf::Ok);
        return false;
    }
    const QStringList zeilen = BegriffstexteOrdnen(std::move(gelesen));
    LabelD->setText(BeschriftungNachSpeichern(LabelD->text(), zeilen.size()));
    WortschatzSetzen(zeilen);

    DateiSpeichern.filter = wortdateien;
    DateiSpeichern.standardEndung = QStringLiteral("txt");
    if (listenOrdner)
        DateiSpeichern.ordner = listenOrdner();
    if (!m_dialoge.speichern(this, DateiSpeichern))
        return false;
    DateiSchreiben(DateiSpeichern.dateiName, zeilen, m_kodierung);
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
    m_gespeichert.clear();
}

void TBegriffEditor::BeendenClick() { close(); }
