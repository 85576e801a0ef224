/*
 * Shows a manual page in a text browser and keeps a tree of its headings in step with the reader's
 * place. The first show, or opening the search, loads the page through laden(); inhaltAufbauen()
 * then walks the document and fills the tree and the parallel lists m_ueberschriften and
 * m_eintraege. Clicks in the tree scroll the text, while followed links and scrolling mark the
 * matching entry through those lists. Searches run through suchen(), which starts from the
 * browser's own text cursor.
 */
#include "Handbuch.h"

#include "Bilder.h"
#include "Oberflaeche.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

const char *const THandbuch::Quelle = "qrc:/handbuch/handbuch.html";

namespace {
constexpr int AnkerRolle = Qt::UserRole;

// The search field: Enter looks for the next place, Shift+Enter for the one
// before, Escape closes the bar.
class Suchfeld : public QLineEdit
{
public:
    Suchfeld(QWidget *eltern, std::function<void(bool)> weiter, std::function<void()> schliessen)
        : QLineEdit(eltern), m_weiter(std::move(weiter)), m_schliessen(std::move(schliessen))
    {
    }

protected:
    void keyPressEvent(QKeyEvent *ereignis) override
    {
        // Enter and Escape end here and do not reach QLineEdit, so this field emits no
        // returnPressed signal.
        switch (ereignis->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            m_weiter(ereignis->modifiers() & Qt::ShiftModifier);
            return;
        case Qt::Key_Escape:
            m_schliessen();
            return;
        default:
            QLineEdit::keyPressEvent(ereignis);
        }
    }

private:
    std::function<void(bool)> m_weiter;
    std::function<void()> m_schliessen;
};

// The anchor a heading carries: the name of its first fragment that has one.
QString ankerVon(const QTextBlock &block)
{
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QStringList namen = it.fragment().charFormat().anchorNames();
        if (!namen.isEmpty())
            return namen.first();
    }
    return QString();
}
} // namespace

THandbuch::THandbuch(QWidget *eltern) : QWidget(eltern, Qt::Window)
{
    setWindowTitle(QStringLiteral("Handbuch"));
    setWindowIcon(programmSymbol());

    Inhalt = new QTreeWidget;
    Inhalt->setHeaderHidden(true);
    Inhalt->setRootIsDecorated(true);
    Inhalt->setAccessibleName(QStringLiteral("Inhalt"));

    Text = new QTextBrowser;
    // Every link leads to a place in the manual itself; nothing is handed to
    // a browser.
    Text->setOpenExternalLinks(false);
    Text->setAccessibleName(QStringLiteral("Text"));

    Suchleiste = new QWidget;
    auto *suchBeschriftung = new QLabel(QStringLiteral("&Suchen:"), Suchleiste);
    // Inside the class the member Suchfeld hides the type of the same name; the leading :: reaches
    // the type.
    Suchfeld = new ::Suchfeld(
        Suchleiste, [this](bool rueckwaerts) { suchen(rueckwaerts, false); }, [this] { sucheSchliessen(); });
    suchBeschriftung->setBuddy(Suchfeld);
    auto *zurueck = new QToolButton(Suchleiste);
    zurueck->setArrowType(Qt::UpArrow);
    zurueck->setToolTip(QStringLiteral("Vorige Stelle (Umschalt+F3)"));
    auto *weiter = new QToolButton(Suchleiste);
    weiter->setArrowType(Qt::DownArrow);
    weiter->setToolTip(QStringLiteral("Nächste Stelle (F3)"));
    Suchergebnis = new QLabel(Suchleiste);
    auto *schliessen = new QToolButton(Suchleiste);
    schliessen->setText(QStringLiteral("×"));
    schliessen->setToolTip(QStringLiteral("Suche schließen (Esc)"));
    auto *suchZeile = new QHBoxLayout(Suchleiste);
    suchZeile->setContentsMargins(0, 0, 0, 0);
    suchZeile->addWidget(suchBeschriftung);
    suchZeile->addWidget(Suchfeld, 1);
    suchZeile->addWidget(zurueck);
    suchZeile->addWidget(weiter);
    suchZeile->addWidget(Suchergebnis);
    suchZeile->addWidget(schliessen);
    Suchleiste->hide();

    auto *rechts = new QWidget;
    auto *textSpalte = new QVBoxLayout(rechts);
    textSpalte->setContentsMargins(0, 0, 0, 0);
    textSpalte->addWidget(Text, 1);
    textSpalte->addWidget(Suchleiste);

    auto *teiler = new QSplitter(Qt::Horizontal);
    teiler->addWidget(Inhalt);
    teiler->addWidget(rechts);
    teiler->setStretchFactor(0, 0);
    teiler->setStretchFactor(1, 1);
    teiler->setChildrenCollapsible(false);
    teiler->setSizes({280, 700});
    auto *ganz = new QVBoxLayout(this);
    ganz->addWidget(teiler);

    // As large as a page with its pictures wants, but never larger than the
    // screen leaves room for.
    QSize groesse(1000, 720);
    // With 1366 x 768 available, nine tenths are 1229 x 691, so the window becomes 1000 x 691.
    // Without a screen the wanted size stands.
    if (const QScreen *schirm = QGuiApplication::primaryScreen())
        groesse = groesse.boundedTo(schirm->availableGeometry().size() * 9 / 10);
    resize(groesse);
    beimErstenZeigenZentrieren(this);

    // Activation covers the keyboard, clicking the mouse. Where a style sends both for one click,
    // InhaltClick() runs twice, which does no harm: the second run jumps to the same anchor.
    connect(Inhalt, &QTreeWidget::itemActivated, this, &THandbuch::InhaltClick);
    connect(Inhalt, &QTreeWidget::itemClicked, this, &THandbuch::InhaltClick);
    connect(Text, &QTextBrowser::sourceChanged, this, [this](const QUrl &quelle) {
        if (quelle.hasFragment())
            abschnittZeigen(quelle.fragment());
    });
    connect(Text->verticalScrollBar(), &QScrollBar::valueChanged, this, &THandbuch::gerolltZeigen);
    // textEdited reports the user's typing only, not text set by code.
    connect(Suchfeld, &QLineEdit::textEdited, this, [this] { suchen(false, true); });
    connect(weiter, &QToolButton::clicked, this, [this] { suchen(false, false); });
    connect(zurueck, &QToolButton::clicked, this, [this] { suchen(true, false); });
    connect(schliessen, &QToolButton::clicked, this, &THandbuch::sucheSchliessen);
    auto *finden = new QShortcut(QKeySequence::Find, this);
    connect(finden, &QShortcut::activated, this, &THandbuch::sucheOeffnen);
    auto *naechste = new QShortcut(QKeySequence::FindNext, this);
    connect(naechste, &QShortcut::activated, this, [this] { suchen(false, false); });
    auto *vorige = new QShortcut(QKeySequence::FindPrevious, this);
    connect(vorige, &QShortcut::activated, this, [this] { suchen(true, false); });
}

void THandbuch::showEvent(QShowEvent *ereignis)
{
    laden();
    QWidget::showEvent(ereignis);
}

void THandbuch::laden()
{
    if (m_geladen)
        return;
    // Both showEvent() and sucheOeffnen() come through here, so the flag lets the page load once
    // and keeps the reader's place when the window is shown again.
    m_geladen = true;
    Text->setSource(QUrl(QString::fromLatin1(Quelle)));
    inhaltAufbauen();
}

// The contents are the headings of the page: each section (h2) with its
// subsections (h3) below it.
void THandbuch::inhaltAufbauen()
{
    // Clearing the tree deletes its items, so m_eintraege has to be emptied with it or it would
    // keep dangling pointers.
    Inhalt->clear();
    m_ueberschriften.clear();
    m_eintraege.clear();
    QTreeWidgetItem *abschnitt = nullptr;
    for (QTextBlock block = Text->document()->begin(); block.isValid(); block = block.next()) {
        const int ebene = block.blockFormat().headingLevel();
        if (ebene != 2 && ebene != 3)
            continue;
        const QString anker = ankerVon(block);
        // Without an anchor a click would have nowhere to jump to, so such a heading gets no
        // entry.
        if (anker.isEmpty())
            continue;
        // An h3 that comes before the first h2 has no section to hang under and becomes a
        // top-level entry.
        QTreeWidgetItem *eintrag = ebene == 2 || !abschnitt ? new QTreeWidgetItem(Inhalt)
                                                            : new QTreeWidgetItem(abschnitt);
        if (ebene == 2)
            abschnitt = eintrag;
        eintrag->setText(0, block.text().simplified());
        eintrag->setData(0, AnkerRolle, anker);
        // Both lists grow together, so index i means the same heading in each. Block numbers rise
        // in page order, which gerolltZeigen() needs to stop early.
        m_ueberschriften << block.blockNumber();
        m_eintraege << eintrag;
    }
    Inhalt->expandAll();
    if (Inhalt->topLevelItemCount() > 0)
        Inhalt->setCurrentItem(Inhalt->topLevelItem(0));
}

void THandbuch::InhaltClick(QTreeWidgetItem *eintrag)
{
    if (!eintrag)
        return;
    Text->scrollToAnchor(eintrag->data(0, AnkerRolle).toString());
    // Scrolling has already run gerolltZeigen(), which may have marked another entry: a short
    // section at the end of the page cannot reach the top edge. The clicked entry is therefore set
    // last.
    Inhalt->setCurrentItem(eintrag);
}

void THandbuch::abschnittZeigen(const QString &anker)
{
    // An anchor that no entry carries leaves the mark where it is.
    for (QTreeWidgetItem *eintrag : std::as_const(m_eintraege))
        if (eintrag->data(0, AnkerRolle).toString() == anker) {
            Inhalt->setCurrentItem(eintrag);
            return;
        }
}

void THandbuch::gerolltZeigen()
{
    const QAbstractTextDocumentLayout *satz = Text->document()->documentLayout();
    const int oben = Text->verticalScrollBar()->value();
    // value(0) gives a null pointer for an empty list, so a page without entries, or one still
    // loading, marks nothing. Above the first heading the first entry is marked.
    QTreeWidgetItem *aktuell = m_eintraege.value(0);
    for (qsizetype i = 0; i < m_ueberschriften.size(); ++i) {
        const QTextBlock block = Text->document()->findBlockByNumber(m_ueberschriften[i]);
        // Four pixels of tolerance count a heading just below the top edge as reached. Scrolled to
        // 500, with headings at 120, 503 and 900, the limit is 504: the second is marked and the
        // third ends the loop.
        if (satz->blockBoundingRect(block).top() > oben + 4)
            break;
        aktuell = m_eintraege[i];
    }
    // Setting the current item emits neither itemClicked nor itemActivated, so the text does not
    // jump back to the heading.
    if (aktuell)
        Inhalt->setCurrentItem(aktuell);
}

void THandbuch::sucheOeffnen()
{
    laden();
    Suchleiste->show();
    Suchfeld->setFocus();
    // With the old word selected, typing replaces it.
    Suchfeld->selectAll();
}

void THandbuch::sucheSchliessen()
{
    // The word stays in the hidden field, so F3 can go on with it while the bar is closed.
    Suchleiste->hide();
    Suchergebnis->clear();
    Text->setFocus();
}

// Looks for the text of the search field from the place found last: while
// typing from its start, so the place grows with the word; otherwise past it.
// At the end of the page the search goes on from the other end.
void THandbuch::suchen(bool rueckwaerts, bool vonVorn)
{
    const QString gesucht = Suchfeld->text();
    Suchergebnis->clear();
    if (gesucht.isEmpty())
        return;
    QTextCursor cursor = Text->textCursor();
    // Dropping the selection but keeping its start lets a longer word match in the same place:
    // after "Wort" is found at 40 to 44, typing "Worte" searches from 40 again, not from 44.
    if (vonVorn)
        cursor.setPosition(cursor.selectionStart());
    // textCursor() returned a copy, so the moved position counts only once it is set back.
    Text->setTextCursor(cursor);
    const QTextDocument::FindFlags richtung = rueckwaerts ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (Text->find(gesucht, richtung))
        return;
    // Nothing lies between the cursor and the end in this direction, so the second try starts at
    // the opposite edge of the page and covers the rest.
    QTextCursor rundum(Text->document());
    rundum.movePosition(rueckwaerts ? QTextCursor::End : QTextCursor::Start);
    Text->setTextCursor(rundum);
    if (Text->find(gesucht, richtung))
        return;
    // The failed second try left the cursor at the edge of the page; putting it back makes the
    // next search start from the reader's former place.
    Text->setTextCursor(cursor);
    Suchergebnis->setText(QStringLiteral("Nicht gefunden"));
}
