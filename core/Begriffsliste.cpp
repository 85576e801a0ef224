/*
 * Turns the lines of a term list into the forms that the editor, the saved list and the grid need.
 * A file is read and counted against the memo's limits, its lines are put into capitals without
 * blanks and sorted, and the hidden form of a line is taken from the part after its clue. Letters
 * are looked up in Windows-1252 first and go through Unicode's capitals only where the code page
 * lacks them. The functions share no state; what they agree on is how a line splits at its first
 * "=", which one helper decides for storing and for hiding alike.
 */
#include "Begriffsliste.h"

#include "Cp1252.h"
#include "Fehler.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace {
QString zuVielText() { return QStringLiteral("Der Editor nimmt höchstens %1 MiB Text.").arg(MemoKapazitaet >> 20); }

// Counts a text line by line against the memo's limits and keeps the first
// one it breaks.
class MemoZaehler
{
public:
    // `ausserdem` is what the memo holds besides the counted text, and `ersteZeile` the index,
    // from 0, of the first line counted; the message adds 1 to it.
    MemoZaehler(qsizetype ausserdem, qsizetype ersteZeile) : m_zeichen(ausserdem), m_zeile(ersteZeile) {}

    // A line of `laenge` characters, followed by a line end when `mitEnde`.
    void zeile(qsizetype laenge, bool mitEnde)
    {
        // Only the first line that is too long is kept; the count goes on after it, because the
        // total is judged at the end.
        if (laenge > MemoZeilenKapazitaet && m_grund.isEmpty())
            m_grund = QStringLiteral("Zeile %1 ist länger als %2 Zeichen, die längste Zeile, die der Editor "
                                     "nimmt.")
                          .arg(m_zeile + 1)
                          .arg(MemoZeilenKapazitaet);
        // A line end counts as one character, even where the text has CR LF.
        m_zeichen += laenge + (mitEnde ? 1 : 0);
        ++m_zeile;
    }

    // Empty when the text fits. A total above the limit takes precedence over a line that is too
    // long; a total of exactly the limit still fits.
    QString grund() const
    {
        return m_zeichen > MemoKapazitaet ? zuVielText() : m_grund;
    }

private:
    qsizetype m_zeichen;
    qsizetype m_zeile;
    QString m_grund;
};

bool istZeilenende(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator
           || c == QChar::LineSeparator;
}
} // namespace

// Walks the text once and counts each stretch between line ends without copying it. An empty text
// counts as one empty line.
QString MemoUeberschritten(QStringView text, qsizetype ausserdem, qsizetype ersteZeile)
{
    MemoZaehler zaehler(ausserdem, ersteZeile);
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!istZeilenende(text[i]))
            continue;
        zaehler.zeile(i - anfang, true);
        // CR LF is one line end: "ab\r\nc" counts 2 + 1 for the first line and 1 for the second, 4
        // in all. Without the skip the LF would end an empty line of its own and shift the line
        // numbers.
        if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        anfang = i + 1;
    }
    zaehler.zeile(text.size() - anfang, false);
    return zaehler.grund();
}

GeleseneZeilen EditorDateiLesen(const QString &pfad, const Fortschritt &fortschritt)
{
    const auto zuGross = [&pfad](const QString &grund) {
        Fehler f(Meldung::memoKapazitaet(), grund);
        f.setDatei(pfad);
        return f;
    };
    Leseweise weise(AlleZeilen, Zeilenwahl::alle, AlleZeilen, fortschritt);
    // A character of the memo takes at most four bytes in the file: a line
    // end written as CR LF in UTF-16. A text of more bytes is surely too
    // large, and a huge file is not read on.
    weise.hoechstensBytes = 4 * MemoKapazitaet + 4;
    GeleseneZeilen gelesen = TextdateiLesen(pfad, weise);
    // A file that was not read to its end is refused before any line is counted, since its lines
    // would give too small a total.
    if (gelesen.mehrText)
        throw zuGross(zuVielText());
    // As the memo will hold it: each line followed by its line end.
    MemoZaehler zaehler(0, 0);
    for (const QString &zeile : std::as_const(gelesen.zeilen))
        zaehler.zeile(zeile.size(), true);
    if (const QString grund = zaehler.grund(); !grund.isEmpty())
        throw zuGross(grund);
    return gelesen;
}

namespace {
// Every character gives one character or, as a blank, none, so a buffer of the line's length
// suffices and is cut to what was written: the 11 characters of "rote grütze" become the 10 of
// "ROTEGRÜTZE". Only the plain space is dropped; a tab stays.
QString normalisieren(QStringView zeile)
{
    QString text(zeile.size(), Qt::Uninitialized);
    QChar *ziel = text.data();
    for (const QChar c : zeile) {
        const char16_t u = c.unicode();
        if (u == u' ')
            continue;
        // ASCII, most of any list, at once; Windows-1252's own capitals
        // where the code page has the letter, so such a list keeps its
        // bytes; any other letter in Unicode's capital (ź → Ź), one
        // character for one.
        if (u < 0x80) {
            *ziel++ = QChar(u >= u'a' && u <= u'z' ? char16_t(u - 32) : u);
            continue;
        }
        const int b = cp1252Byte(u);
        *ziel++ = b < 0 ? c.toUpper() : zeichenAusCp1252(grossBuchstabe(char(b)));
    }
    text.truncate(ziel - text.constData());
    return text;
}

// Where the hidden part of a line with a clue begins: after the first "="
// and the blanks that follow it; -1 for a line without a clue.
qsizetype wortAnfang(const QString &zeile)
{
    // The first "=" divides the line and later ones belong to the word. With nothing but blanks on
    // either side, as in "Hund =", the line has no clue.
    const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
    if (gleich < 0 || zeile.left(gleich).trimmed().isEmpty() || zeile.mid(gleich + 1).trimmed().isEmpty())
        return -1;
    qsizetype anfang = gleich + 1;
    // This needs no check for the end of the line: the test above has found something other than
    // blanks after the "=". In "Hund = dog" it stops at index 7.
    while (zeile.at(anfang).isSpace())
        ++anfang;
    return anfang;
}
} // namespace

// "Hund = dog" gives "Hund" and "dog"; a line without a clue gives an empty clue and the whole
// line as the word, any "=" included.
Begriffsteile BegriffTeilen(const QString &zeile)
{
    const qsizetype anfang = wortAnfang(zeile);
    if (anfang < 0)
        return {QString(), zeile.trimmed()};
    return {zeile.left(zeile.indexOf(QLatin1Char('='))).trimmed(), zeile.mid(anfang).trimmed()};
}

Suchwort ZeilenVersteckform(const QString &zeile, bool scharfesS)
{
    return Versteckform(BegriffTeilen(zeile).wort, scharfesS);
}

// Gives each hidden term the line it came from; the result runs parallel to `versteckt`. `formen`
// and `zeilen` belong together by index, and each index is handed out once, so terms with the same
// form get different lines.
QStringList ZeilenZuordnen(const Suchwoerter &versteckt, const Suchwoerter &formen, const QStringList &zeilen)
{
    QHash<Suchwort, QList<qsizetype>> frei;
    for (qsizetype i = formen.size() - 1; i >= 0; --i)
        frei[formen.at(i)].append(i);
    QStringList ergebnis;
    ergebnis.reserve(versteckt.size());
    for (const Suchwort &form : versteckt) {
        auto it = frei.find(form);
        if (it == frei.end() || it->isEmpty()) {
            ergebnis.append(QString());
            continue;
        }
        ergebnis.append(zeilen.value(it->takeLast()));
    }
    return ergebnis;
}

// The clue, the "=" and the blanks after it stay as written: "Hund = hot dog" becomes "Hund =
// HOTDOG".
QString BegriffNormalisieren(const QString &zeile)
{
    const qsizetype anfang = wortAnfang(zeile);
    if (anfang < 0)
        return normalisieren(zeile);
    return zeile.left(anfang) + normalisieren(QStringView(zeile).mid(anfang));
}

// The lines are normalised before sorting, so that their order is that of the form returned.
QStringList BegriffslisteOrdnen(QStringList zeilen, const Sortierung &sortierung)
{
    for (QString &zeile : zeilen)
        zeile = BegriffNormalisieren(zeile);
    sortierung.sortieren(zeilen);
    return zeilen;
}

// Composing comes last and covers the clue too: "e" followed by a combining acute is first "E" and
// the accent, then the single character "É".
QString FremdeSpeicherform(const QString &zeile)
{
    return BegriffNormalisieren(zeile).normalized(QString::NormalizationForm_C);
}

QStringList BegriffstexteOrdnen(GeleseneZeilen gelesen, const Sortierung &sortierung)
{
    if (gelesen.fremde.isEmpty())
        return BegriffslisteOrdnen(std::move(gelesen.zeilen), sortierung);
    QStringList texte = std::move(gelesen.zeilen);
    for (QString &zeile : texte)
        zeile = FremdeSpeicherform(zeile);
    // Lines that compare equal keep their order in the file.
    std::stable_sort(texte.begin(), texte.end(), [&sortierung](const QString &a, const QString &b) {
        return sortierung.vergleichen(a, b) < 0;
    });
    return texte;
}

// Keeps only letters and digits, in capitals: "Anne-Marie" gives "ANNEMARIE", and "Fuß" gives
// "FUSS" or, with `scharfesS`, "FUẞ". Composing first matters, since a combining mark standing
// alone is no letter and would be lost. A term without letters or digits gives an empty form.
Suchwort Versteckform(const QString &begriff, bool scharfesS)
{
    const QString text = begriff.normalized(QString::NormalizationForm_C);
    Suchwort form;
    form.reserve(text.size());
    for (const QChar c : text) {
        const int byte = cp1252Byte(c.unicode());
        if (byte >= 0) {
            const char gross = grossBuchstabe(char(byte));
            if (gross == '\xDF') // ß
                form += scharfesS ? Suchwort(QChar(0x1E9E)) : QStringLiteral("SS");
            else if (istBuchstabeOderZiffer(gross))
                form += zeichenAusCp1252(gross);
            continue;
        }
        // The capital of one character can be several, so each is tested: "ǰ" gives "J" and a
        // caron, and only the "J" is kept. Halves of a surrogate pair are no letters and leave
        // nothing.
        for (const QChar g : QString(c).toUpper())
            if (g.isLetter() || g.isDigit())
                form += g;
    }
    return form;
}

namespace {
bool istZusatzzeichen(char32_t c)
{
    const auto art = QChar::category(c);
    return art == QChar::Mark_NonSpacing || art == QChar::Mark_SpacingCombining || art == QChar::Mark_Enclosing;
}

Schriftgrund schriftgrund(char32_t c)
{
    // The hidden form is built from single QChars, which cannot hold a character that needs two.
    if (QChar::requiresSurrogates(c))
        return Schriftgrund::fremdeSchrift;
    switch (QChar::script(c)) {
    case QChar::Script_Common:
    case QChar::Script_Inherited:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Armenian:
    case QChar::Script_Georgian:
    case QChar::Script_Hebrew:
        // The text arrives composed, so a mark met here has no single character together with its
        // letter.
        return istZusatzzeichen(c) ? Schriftgrund::zusatzzeichen : Schriftgrund::keiner;
    case QChar::Script_Arabic:
    case QChar::Script_Syriac:
    case QChar::Script_Thaana:
    case QChar::Script_Nko:
    case QChar::Script_Mongolian:
    case QChar::Script_Devanagari:
    case QChar::Script_Bengali:
    case QChar::Script_Gurmukhi:
    case QChar::Script_Gujarati:
    case QChar::Script_Oriya:
    case QChar::Script_Tamil:
    case QChar::Script_Telugu:
    case QChar::Script_Kannada:
    case QChar::Script_Malayalam:
    case QChar::Script_Sinhala:
    case QChar::Script_Thai:
    case QChar::Script_Lao:
    case QChar::Script_Tibetan:
    case QChar::Script_Myanmar:
    case QChar::Script_Khmer:
        return Schriftgrund::verbundeneSchrift;
    default:
        // In the remaining scripts only letters, digits and marks are objected to; other signs
        // pass, as they never reach the hidden form.
        return QChar::isLetterOrNumber(c) || istZusatzzeichen(c) ? Schriftgrund::fremdeSchrift
                                                                 : Schriftgrund::keiner;
    }
}
} // namespace

// Returns the first reason found and writes its character to `zeichen`, which may be null and
// stays untouched when there is nothing to object to.
Schriftgrund Schriftpruefung(const QString &begriff, QString *zeichen)
{
    const QString text = begriff.normalized(QString::NormalizationForm_C);
    // The script first, since a joining script also keeps its marks; then the
    // marks of the capitals, which may bring one in ("ǰ" becomes "J" and a
    // combining caron).
    for (const QString &form : {text, text.toUpper().normalized(QString::NormalizationForm_C)}) {
        for (qsizetype i = 0; i < form.size();) {
            // A surrogate pair is judged as one character and skipped as a whole; a lone half is
            // taken by itself.
            const char32_t c = form.at(i).isHighSurrogate() && i + 1 < form.size() && form.at(i + 1).isLowSurrogate()
                ? QChar::surrogateToUcs4(form.at(i), form.at(i + 1))
                : form.at(i).unicode();
            const qsizetype breite = QChar::requiresSurrogates(c) ? 2 : 1;
            const Schriftgrund grund = schriftgrund(c);
            if (grund != Schriftgrund::keiner) {
                if (zeichen)
                    *zeichen = form.mid(i, breite);
                return grund;
            }
            i += breite;
        }
    }
    return Schriftgrund::keiner;
}

QString SchriftgrundText(Schriftgrund grund, const QString &zeichen)
{
    // At least four hexadecimal digits: the combining acute becomes "U+0301". An empty `zeichen`
    // gives "U+0000".
    const QString code = QStringLiteral("U+%1").arg(QString::number(zeichen.toUcs4().value(0), 16).toUpper(), 4,
                                                      QLatin1Char('0'));
    switch (grund) {
    case Schriftgrund::zusatzzeichen:
        return QStringLiteral("(Zusatzzeichen %1, das mit seinem Buchstaben kein einzelnes Zeichen bildet)")
            .arg(code);
    case Schriftgrund::verbundeneSchrift:
        return QStringLiteral("(„%1“ gehört zu einer Schrift, deren Buchstaben sich verbinden)").arg(zeichen);
    case Schriftgrund::fremdeSchrift:
        return QStringLiteral("(„%1“ gehört zu keiner Schrift, die das Gitter kennt)").arg(zeichen);
    case Schriftgrund::keiner:
        break;
    }
    return QString();
}

namespace {
QString beschriftung(const QString &name, qsizetype anzahl)
{
    return name + QLatin1Char(' ') + QString::number(anzahl) + QStringLiteral(" Begriffe");
}
} // namespace

QString BeschriftungNachLaden(const QString &pfad, qsizetype anzahl)
{
    return beschriftung(QFileInfo(pfad).fileName(), anzahl);
}

QString BeschriftungNachSpeichern(const QString &bisher, qsizetype anzahl)
{
    const qsizetype blank = bisher.indexOf(QLatin1Char(' '));
    return beschriftung(blank < 0 ? bisher : bisher.left(blank), anzahl);
}

// The encoding of one's own list follows its content: Windows-1252 as long as no line is foreign
// to it, otherwise UTF-8 with a byte order mark. Any other file keeps the encoding it was read in.
Kodierung Listenkodierung(const GeleseneZeilen &zeilen, bool eigeneListe, Kodierung gelesen)
{
    if (!eigeneListe)
        return gelesen;
    return zeilen.fremde.isEmpty() ? Kodierung::Cp1252 : Kodierung::Utf8MitBom;
}

namespace {
// The controls of the direction of writing: the marks, the embeddings and
// overrides and their end, the isolates and their end.
bool lenktRichtung(char16_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}
} // namespace

// Drops control characters, tabs and line ends among them, and the direction controls, which could
// reorder the text around the term. Other invisible format characters, such as the zero width
// joiner, stay.
QString Anzeigeform(const QString &begriff)
{
    const auto weg = [](QChar c) { return c.category() == QChar::Other_Control || lenktRichtung(c.unicode()); };
    // A term with nothing to drop, the usual case, is returned as it is, sharing its data instead
    // of being copied.
    if (std::none_of(begriff.begin(), begriff.end(), weg))
        return begriff;
    QString form = begriff;
    form.removeIf(weg);
    return form;
}
