// The puzzle that the main window shows, as a document: the loaded terms,
// its grid and its hidden terms, the size, directions and Lösungswort that
// the next grid gets, the level it was made with, the file it was last
// loaded from or saved to, and whether it is saved. Its commands load a
// term list, make a new grid, hide terms in it, load and save it, and keep
// the files used last; it keeps the states its last commands replaced, so
// "Rückgängig" can bring one back. It reaches file
// dialogs and questions only through the dialog door; the window holds the
// controls and shows what the document holds.
#pragma once

#include "Dialoge.h"
#include "Einstellungen.h"
#include "Feld.h"
#include "Listenfeld.h"
#include "Loesungswort.h"
#include "Raetselbau.h"
#include "Raetseldatei.h"
#include "TextDatei.h"

#include <QList>
#include <QObject>
#include <array>
#include <functional>

class Raetseldokument : public QObject
{
    Q_OBJECT
public:
    // The two kinds of file the program loads; each has its own files used
    // last and its own folder.
    enum class Dateiart { Begriffsliste, Raetsel };

    // `lesen` and `speichern` are the window's open and save dialogs, which
    // propose the names chosen in them last; `fenster` is the window the
    // dialogs stand over. The settings are read here, once.
    Raetseldokument(Dialoge &dialoge, Dateiwahl &lesen, Dateiwahl &speichern, QWidget *fenster = nullptr);

    Raetsel &raetsel() { return m_raetsel; }
    const Raetsel &raetsel() const { return m_raetsel; }
    // The loaded terms, in their sorted order; the term list shows them.
    Begriffsmodell &begriffe() { return m_begriffe; }
    // The hidden terms, in their sorted order; the search list shows them.
    Begriffsmodell &suchbegriffe() { return m_suchbegriffe; }
    const Suchwoerter &suchbegriffListe() const { return m_suchbegriffe.liste().eintraege(); }

    // The side of the grid, and of every new one, as "&Größe" ticks it; with
    // "passend" the side the last hide command chose.
    int seite() const { return m_seite; }
    // "&Größe" > "passend": each hide command chooses the side
    // (PassendeGroesse).
    bool passend() const { return m_passend; }
    // Only the next hide command uses the new directions or Lösungswort.
    void richtungenWaehlen(Richtungen richtungen);
    // The size and directions an example list is made for: they hold for
    // the puzzles made of it, and the settings keep the teacher's own.
    void vorgabeSetzen(int seite, Richtungen richtungen, bool passend = false);
    // Back to the teacher's own size and directions, for a list of theirs.
    void eigeneVorgabe() { vorgabeSetzen(m_eigeneSeite, m_eigeneRichtungen, m_eigenePassend); }
    // How the next hide command draws its filler letters, as "&Füllbuchstaben
    // wie in den Begriffen" ticks it; kept in the settings.
    Fuellung fuellung() const { return m_fuellung; }
    void fuellungWaehlen(Fuellung fuellung);
    // The Lösungswort of the next hide command; empty for none.
    const Loesungswort &naechstesLoesungswort() const { return m_naechstesLoesungswort; }
    // Asks for it, proposing the one set.
    void loesungswortFragen();

    // The next hide command makes a puzzle for sheets in small letters:
    // "Fuß" becomes FUẞ, "ß" in one cell, and its sheets are proposed in
    // small letters. Kept in the settings like the size.
    bool kleinbuchstaben() const { return m_kleinbuchstaben; }
    void kleinbuchstabenWaehlen(bool klein);

    // The Lösungswort that stands in the grid; a loaded puzzle has none.
    const Loesungswort &loesungswort() const { return m_loesungswort; }
    // There is a puzzle to solve: hidden terms, and letters in the grid.
    bool zumLoesen() const;
    // How easy or hard the puzzle is: the directions it was made with, or
    // for a puzzle from elsewhere the narrowest that hold its terms.
    Richtungen stufe() const;
    // The puzzle as the worksheet, the class set and the solving window take
    // it: the grid, the hidden terms in their sorted order, the Lösungswort
    // that stands in it, and its level.
    GebautesRaetsel gebautesRaetsel() const;

    // The settings of the run, which the worksheet dialog keeps its choices in.
    Einstellungen &einstellungen() { return m_einstellungen; }

    // The puzzle or term list file last loaded or saved; empty before.
    const QString &datei() const { return m_letzteDatei; }
    // The name proposed for a PDF of the puzzle: the file's, with ".pdf";
    // `vorher` is the PDF written last, or empty.
    QString pdfName(const QString &vorher) const;
    // The puzzle on screen was made by a hide command and not saved since.
    bool ungespeichert() const { return m_ungespeichert; }
    // A file was loaded since the worksheet dialog was last opened
    // (`geladenGesehen`), so the dialog proposes a new heading even over one
    // the teacher typed.
    bool neuGeladen() const { return m_neuGeladen; }
    void geladenGesehen() { m_neuGeladen = false; }

    // "neuer Versuch": no hidden terms, an empty grid, nothing to save.
    void neu();
    // The puzzle on screen came from a puzzle file, not from a hide command.
    bool geladen() const { return m_geladen; }
    // A new size is a new attempt in that size.
    void groesseWechseln(int seite);
    // "passend" is a new attempt too, in an empty 20 × 20 grid until a hide
    // command chooses the side.
    void passendWaehlen();

    // The hide command: no hidden terms, then a puzzle made of the hidden
    // forms of the terms `markiert` (in list order) by RaetselMachen, with
    // the chosen size, directions and Lösungswort, through `umgebung`, which
    // asks about the terms and shows the grid. Returns the summary the
    // command shows: how many of the list's `begriffe` terms went in, and
    // which of the marked ones did not, and why.
    QString verstecken(const Suchwoerter &markiert, int begriffe, Versteckumgebung &umgebung);

    // Loads the term list file `pfad` into the loaded terms; it starts a new
    // puzzle. Returns the lines it left out (`zeilen` is empty: the terms
    // went into the list). A list that is full keeps the terms it took, and
    // the file counts as the one last loaded; the error names it.
    GeleseneZeilen begriffslisteLaden(const QString &pfad);
    // Loads the puzzle file `pfad`; returns the lines it left out.
    QList<FremdeZeile> raetselLaden(const QString &pfad);
    // The save dialog and the file; true when the puzzle was written.
    bool speichernUnter();
    // Before a command throws the puzzle away: while it is unsaved, asks
    // whether to save it first. False when the command must stop:
    // "Abbrechen", the question closed, or a save that was cancelled.
    bool vorherSpeichern();

    // A file named on the command line: it stands in the open dialog as if
    // chosen there, and its extension tells its kind.
    Dateiart dateiVorgeben(const QString &pfad);
    // The open dialog for a file of the kind, proposing the file of that
    // kind chosen last, though both kinds share the one dialog; true when
    // one was chosen.
    bool dateiWaehlen(Dateiart art);
    // An entry of "Zuletzt &verwendet": the question, then the file as the
    // one to load; false when the question stopped the command.
    bool zuletztWaehlen(Dateiart art, const QString &pfad);
    // A file of the kind was loaded or saved: first in its list, its folder
    // the one the dialogs open in.
    void benutzt(Dateiart art, const QString &pfad);
    QStringList zuletzt(Dateiart art) const;
    QString ordner(Dateiart art) const;

    // What the window shows of the puzzle beside the document, and what a
    // step back brings back with it: the marked rows of the term list and
    // the texts over the two lists.
    struct Ansicht
    {
        QList<int> marken;
        QString begriffe;
        QString suchbegriffe;
    };
    // Read by every command that keeps a step back; the window sets it.
    std::function<Ansicht()> ansichtLesen;
    // "Rückgängig" brings back, as it was, the puzzle that the last hide,
    // new attempt, size change or load replaced: its grid, its hidden and
    // loaded terms, its Lösungswort, its file and whether it was saved;
    // "Wiederherstellen" goes forward again. Each returns what the window
    // shows with it; the window asks first whether there is a step.
    bool rueckgaengigMoeglich() const { return !m_zurueck.isEmpty(); }
    bool wiederherstellenMoeglich() const { return !m_vor.isEmpty(); }
    Ansicht rueckgaengig();
    Ansicht wiederherstellen();
    // How many steps back are kept; the oldest goes first.
    static constexpr int Schritte = 10;

signals:
    // A step back or forward came or went.
    void schritteGeaendert();
    // The grid's side changed with a new size or a loaded puzzle.
    void seiteGewaehlt(int seite);
    // The directions of the next hide changed without "&Richtungen": an
    // example list's, or a step back or forward.
    void richtungenGesetzt(Richtungen richtungen);
    // A list of files used last changed.
    void zuletztGeaendert();

private:
    // The whole state of the puzzle, as a step back keeps it.
    struct Stand
    {
        Gitter feld;
        SortierteListe begriffe;
        SortierteListe suchbegriffe;
        Loesungswort loesungswort;
        QString datei;
        bool ungespeichert = false;
        bool geladen = false;
        int seite = GroessteSeite;
        bool passend = false;
        Richtungen richtungen = Richtungen::schwer;
        // The teacher's own choice, which an example list stands in for.
        int eigeneSeite = GroessteSeite;
        bool eigenePassend = false;
        Richtungen eigeneRichtungen = Richtungen::schwer;
        Gitter gemachtesFeld;
        Richtungen gemachtMit = Richtungen::schwer;
        Fuellung gefuelltMit = Fuellung::gleich;
        bool gemachtKlein = false;
        GeschriebeneFormen geschrieben;
        Ansicht ansicht;
    };
    Stand stand() const;
    void standSetzen(const Stand &stand);
    // A command is about to replace the puzzle: `vorher` becomes the newest
    // step back, and no step leads forward any more.
    void schrittMerken(Stand vorher);
    // Goes to the newest state of `von`; the state left goes onto `nach`.
    Ansicht schritt(QList<Stand> &von, QList<Stand> &nach);
    // "neuer Versuch" without a step back, as the commands that call it keep their own.
    void leeren();

    // One half of the progress bar of a load: reading the file (0), then
    // sorting its terms (1).
    static Fortschritt haelfte(Fortschrittsanzeige &anzeige, int teil);
    void dateiGeladen(const QString &pfad);
    // The name the open dialog proposes for a kind of file: the one chosen
    // last in it, from a "Zuletzt &verwendet" menu or on the command line.
    QString &vorschlag(Dateiart art);
    // Keeps the size for new grids in the settings.
    void seiteWaehlen(int seite);
    // Makes the grid the chosen size and clears it.
    void FeldLeeren();

    Dialoge &m_dialoge;
    Dateiwahl &DateiLesen;
    Dateiwahl &DateiSpeichern;
    QWidget *m_fenster;
    // The size, the directions and the files used last, read once; each
    // change is written at once where the file lets it.
    Einstellungen m_einstellungen;

    Raetsel m_raetsel;
    Begriffsmodell m_begriffe;
    Begriffsmodell m_suchbegriffe;
    QString m_letzteDatei;
    std::array<QString, 2> m_vorschlaege; // term lists, puzzles
    bool m_ungespeichert = false;
    bool m_neuGeladen = false;
    // The side the next new grid gets, as ticked in "&Größe".
    int m_seite = GroessteSeite;
    // "passend" is ticked: the hide command chooses `m_seite`.
    bool m_passend = false;
    // The size and directions the teacher chose (or the settings kept),
    // which an example list's stand in for while it is loaded.
    int m_eigeneSeite = GroessteSeite;
    bool m_eigenePassend = false;
    Richtungen m_eigeneRichtungen = Richtungen::schwer;
    // The Lösungswort the next hide command writes into the free cells, and
    // the text it was typed as, which the question proposes and the settings
    // keep; both empty for none.
    Loesungswort m_naechstesLoesungswort;
    QString m_loesungswortText;
    Loesungswort m_loesungswort;
    // The grid the last hide command made and the directions it used; the
    // class set takes them as long as that puzzle is on screen.
    Gitter m_gemachtesFeld;
    Richtungen m_gemachtMit = Richtungen::schwer;
    Fuellung m_gefuelltMit = Fuellung::gleich;
    Fuellung m_fuellung = Fuellung::gleich;
    bool m_geladen = false;
    // The steps back, the newest last, and the steps forward that
    // "Rückgängig" left, the next one last.
    QList<Stand> m_zurueck;
    QList<Stand> m_vor;
    bool m_kleinbuchstaben = false;
    bool m_gemachtKlein = false;
    // The written forms of the hidden terms: the hidden forms in the order
    // they were made or read, each beside the term list line it was made of
    // (ZeilenZuordnen gives each hidden term its line). Empty for a puzzle
    // without them.
    GeschriebeneFormen m_geschrieben;
    // The lines of the hidden terms in their sorted order, as the file keeps
    // them and the sheets show them.
    QStringList geschriebeneZeilen() const;
};
