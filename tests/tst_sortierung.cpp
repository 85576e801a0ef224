// The sorted-list order: case-insensitive collation of the user's locale
// (German under "C"), equal items kept in the order they came, and a bulk
// sort that gives the same order as adding the items one by one.
#include "Sortierung.h"
#include "SkriptQuellen.h"
#include "Zufall.h"

#include <QTest>
#include <algorithm>

namespace {

// Items that the bulk sort and the one-by-one insertion must order alike:
// case variants, umlauts, blanks, empty lines, duplicates.
const QList<QByteArray> wortschatz{
    "APFEL", "Apfel", "apfel", "\xC4PFEL", "\xE4pfel", "BIRNE", "Birne", "", "", "OFEN", "\xD6L", "\xF6l",
    "OL", "ZEBRA", "\xDC" "BEL", "UBEL", "STRASSE", "STRA\xDF" "E", "A B", "AB", "A-B", "A1", "A10", "A2",
    "\xC9" "CLAIR", "ECLAIR", "eclair", "MUSS", "MU\xDF", "1", "10", "9", "  ", " ", "\x80", "\x81", "\xFF",
    "\x01", "\x01\x02", "\x7F", "?", "a", "A",
};

// Draws with replacement from the 43 entries of `wortschatz`, so a list of 500 or 3000 items is
// sure to hold many duplicates. The seed comes from the data row and decides which items are
// drawn.
QList<QByteArray> gemischt(int anzahl, quint32 saat)
{
    Zufallsgenerator zufall(saat);
    QList<QByteArray> liste;
    for (int i = 0; i < anzahl; ++i)
        liste.append(wortschatz[zufall.Random(int(wortschatz.size()))]);
    return liste;
}

// Every byte that a line can hold, alone and in pairs, in random order.
QList<QByteArray> jedesByte(quint32 saat)
{
    QList<QByteArray> bytes;
    // Zero, carriage return and line feed stay out, which leaves 253 single bytes.
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
            bytes.append(QByteArray(1, char(b)));
    // Starting from a copy puts each single byte in once, while the pairs are drawn from `bytes`,
    // which must not grow meanwhile. With 3000 pairs and one empty item the list comes to 3254
    // entries.
    QList<QByteArray> liste = bytes;
    Zufallsgenerator zufall(saat);
    for (int i = 0; i < 3000; ++i)
        liste.append(bytes[zufall.Random(int(bytes.size()))] + bytes[zufall.Random(int(bytes.size()))]);
    liste.append(QByteArray());
    // A shuffle from the back: item i changes places with one of 0 to i, itself included. Without
    // it the single bytes would reach the sort in ascending byte order.
    for (qsizetype i = liste.size() - 1; i > 0; --i)
        liste.swapItemsAt(i, zufall.Random(int(i + 1)));
    return liste;
}

// Long items that agree in their first letters and differ only further on,
// by a letter, its case, an umlaut or a blank.
QList<QByteArray> langeGleicheAnfaenge(quint32 saat)
{
    // The first two beginnings differ in case alone, the third lacks the last F, and the fourth
    // has an umlaut as its second letter.
    const QByteArray anfaenge[] = {"DONAUDAMPFSCHIFF", "donaudampfschiff", "DONAUDAMPFSCHIF", "D\xD6NAU"};
    const char enden[] = {'A', 'a', '\xC4', '\xE4', 'B', ' ', 'Z', '\xDF'};
    Zufallsgenerator zufall(saat);
    QList<QByteArray> liste;
    for (int i = 0; i < 400; ++i) {
        QByteArray e = anfaenge[zufall.Random(4)];
        // The length is drawn once, when the loop starts, so zero to three letters follow. With
        // zero the bare beginning itself goes into the list.
        for (int k = zufall.Random(4); k > 0; --k)
            e += enden[zufall.Random(8)];
        liste.append(e);
    }
    return liste;
}

// The items in the order a list box keeps them when they are added one by one.
QList<QByteArray> einzelnEingefuegt(const QList<QByteArray> &liste)
{
    // This is the reference for the bulk sort: each item goes through add(), and the result is
    // turned back into bytes so that it compares directly with the fixtures.
    SortierteListe s;
    for (const QByteArray &e : liste)
        s.add(text(e));
    QList<QByteArray> bytes;
    for (const QString &e : s.eintraege())
        bytes.append(nachCp1252(e));
    return bytes;
}

// The items sorted at once, as text: the fixtures are Windows-1252 bytes.
QList<QByteArray> alsTextSortiert(const QList<QByteArray> &liste)
{
    QStringList texte;
    for (const QByteArray &e : liste)
        texte.append(text(e));
    // Sorts `texte` in place; the order in which the items came in decides between equal ones.
    Sortierung().sortieren(texte);
    QList<QByteArray> bytes;
    for (const QString &e : std::as_const(texte))
        bytes.append(nachCp1252(e));
    return bytes;
}

// Hex makes blanks and control characters visible in a failure message: "A1" becomes [41 31] and
// an empty item []. The output stops after 40 items, and the minimum is needed because first()
// must not be asked for more than the list has. The local `text` hides the converting function of
// that name.
QByteArray zeigen(const QList<QByteArray> &liste)
{
    QByteArray text;
    for (const QByteArray &e : liste.first(std::min<qsizetype>(liste.size(), 40)))
        text += '[' + e.toHex(' ') + "] ";
    return text;
}

} // namespace

// The two ways into a sorted list, add() and the bulk sort, are checked here against fixed results
// and against each other. A slot ending in _data fills the rows for the slot of the same name
// without that ending.
class TstSortierung : public QObject
{
    Q_OBJECT
private slots:
    void deutschUnterC();
    void vergleich_data();
    void vergleich();
    void reihenfolge_data();
    void reihenfolge();
    void gleicheBleibenInEingangsfolge();
    void einfuegePosition();
    void massensortierungWieEinzeln_data();
    void massensortierungWieEinzeln();
    void setzenUndLeeren();
};

void TstSortierung::deutschUnterC()
{
    // The German fallback can be seen only where the system locale is "C"; elsewhere this test is
    // skipped rather than failed.
    if (QLocale::system().language() != QLocale::C)
        QSKIP("the test environment sets LC_ALL=C.UTF-8; run it through ctest");
    QCOMPARE(Sortierung::benutzerLocale().language(), QLocale::German);
}

// Several rows would fail under a plain byte order: \xC4 is greater than "B", yet ÄPFEL has to
// come before BIRNE. ÖL < OM shows that the umlaut sorts with its vowel, so that L against M
// decides.
void TstSortierung::vergleich_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<int>("vorzeichen");
    QTest::newRow("APFEL < ÄPFEL") << QByteArray("APFEL") << QByteArray("\xC4PFEL") << -1;
    QTest::newRow("ÄPFEL < BIRNE") << QByteArray("\xC4PFEL") << QByteArray("BIRNE") << -1;
    QTest::newRow("APFEL < BIRNE") << QByteArray("APFEL") << QByteArray("BIRNE") << -1;
    QTest::newRow("Apfel = APFEL") << QByteArray("Apfel") << QByteArray("APFEL") << 0;
    QTest::newRow("äpfel = ÄPFEL") << QByteArray("\xE4pfel") << QByteArray("\xC4PFEL") << 0;
    QTest::newRow("OFEN < ÖL") << QByteArray("OFEN") << QByteArray("\xD6L") << -1;
    QTest::newRow("ÖL < OM") << QByteArray("\xD6L") << QByteArray("OM") << -1;
    QTest::newRow("ÜBEL < ZEBRA") << QByteArray("\xDC" "BEL") << QByteArray("ZEBRA") << -1;
    QTest::newRow("leer < A") << QByteArray() << QByteArray("A") << -1;
    QTest::newRow("leer = leer") << QByteArray() << QByteArray() << 0;
    QTest::newRow("A < AB") << QByteArray("A") << QByteArray("AB") << -1;
    QTest::newRow("b > A") << QByteArray("b") << QByteArray("A") << 1;
}

void TstSortierung::vergleich()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(int, vorzeichen);
    const Sortierung s;
    const int v = s.vergleichen(text(a), text(b));
    // The comparison may return any positive or negative number, so only its sign is compared.
    QCOMPARE((v > 0) - (v < 0), vorzeichen);
    // Swapping the arguments must turn the sign round, and 0 must stay 0; a sort relies on that.
    const int w = s.vergleichen(text(b), text(a));
    QCOMPARE((w > 0) - (w < 0), -vorzeichen);
}

void TstSortierung::reihenfolge_data()
{
    QTest::addColumn<QList<QByteArray>>("eingang");
    QTest::addColumn<QList<QByteArray>>("sortiert");
    using L = QList<QByteArray>;
    QTest::newRow("APFEL ÄPFEL BIRNE") << L{"BIRNE", "\xC4PFEL", "APFEL"} << L{"APFEL", "\xC4PFEL", "BIRNE"};
    // Both empty items are kept; they are not merged into one.
    QTest::newRow("leere Zeile zuerst") << L{"B", "", "A", ""} << L{"", "", "A", "B"};
    QTest::newRow("Umlaute bei ihren Vokalen")
        << L{"ZEBRA", "\xDC" "BEL", "OFEN", "\xD6L", "UHR", "VASE"}
        << L{"OFEN", "\xD6L", "\xDC" "BEL", "UHR", "VASE", "ZEBRA"};
    // Control characters weigh nothing in the collation, but an empty item
    // still comes before any item that is not empty.
    QTest::newRow("leer vor Steuerzeichen") << L{"\x01", "A", "", "\x7F", "\x81", ""}
                                            << L{"", "", "\x01", "\x7F", "\x81", "A"};
    // The three spellings compare equal, so they stay as they came, and neither capitals nor small
    // letters go first.
    QTest::newRow("Gleiche in Eingangsfolge") << L{"apfel", "BIRNE", "APFEL", "Apfel"}
                                              << L{"apfel", "APFEL", "Apfel", "BIRNE"};
}

void TstSortierung::reihenfolge()
{
    QFETCH(QList<QByteArray>, eingang);
    QFETCH(QList<QByteArray>, sortiert);
    // Both routes are held to the same written-out list, so an error they share would show here
    // too.
    QCOMPARE(einzelnEingefuegt(eingang), sortiert);
    QCOMPARE(alsTextSortiert(eingang), sortiert);
}

// add() returns the index at which the item now stands, and an equal item goes behind those
// already there.
void TstSortierung::gleicheBleibenInEingangsfolge()
{
    SortierteListe liste;
    QCOMPARE(liste.add("Apfel"), 0);
    QCOMPARE(liste.add("BIRNE"), 1);
    QCOMPARE(liste.add("APFEL"), 1);
    QCOMPARE(liste.add("apfel"), 2);
    QCOMPARE(liste.add(text("\xC4PFEL")), 3);
    // Three equal items stand at 0 to 2, so this one lands at 3 and moves ÄPFEL on to 4.
    QCOMPARE(liste.add("APFEL"), 3);
    QCOMPARE(liste.add(""), 0);
    QCOMPARE(liste.eintraege(), texte({"", "Apfel", "APFEL", "apfel", "APFEL", "\xC4PFEL", "BIRNE"}));
    QCOMPARE(liste.count(), 7);
    // This is the second APFEL: added at 3, then pushed to 4 by the empty item at the front.
    QCOMPARE(liste.at(4), QStringLiteral("APFEL"));
}

// The position is the one behind the last equal item: "apfel" equals the entries at 0 and 1 and
// gets 2. An item greater than all others gets the size of the list.
void TstSortierung::einfuegePosition()
{
    const Sortierung s;
    const QStringList liste = texte({"APFEL", "Apfel", "\xC4PFEL", "BIRNE"});
    QCOMPARE(s.einfuegePosition(liste, "apfel"), 2);
    QCOMPARE(s.einfuegePosition(liste, text("\xE4pfel")), 3);
    QCOMPARE(s.einfuegePosition(liste, ""), 0);
    QCOMPARE(s.einfuegePosition(liste, "ZZZ"), 4);
    QCOMPARE(s.einfuegePosition(QStringList{}, "A"), 0);
}

// A negative count picks one of the special lists instead of a random mix from `wortschatz`; the
// seed of the first row is not used.
void TstSortierung::massensortierungWieEinzeln_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<quint32>("saat");
    QTest::newRow("der Wortschatz selbst") << -1 << 0u;
    QTest::newRow("jedes Byte, einzeln und gepaart") << -2 << 4u;
    QTest::newRow("lange gleiche Anfaenge") << -3 << 5u;
    QTest::newRow("30, Saat 1") << 30 << 1u;
    QTest::newRow("500, Saat 2") << 500 << 2u;
    QTest::newRow("3000, Saat 3") << 3000 << 3u;
}

void TstSortierung::massensortierungWieEinzeln()
{
    QFETCH(int, anzahl);
    QFETCH(quint32, saat);
    const QList<QByteArray> eingang = anzahl == -1 ? wortschatz
                                      : anzahl == -2 ? jedesByte(saat)
                                      : anzahl == -3 ? langeGleicheAnfaenge(saat)
                                                     : gemischt(anzahl, saat);
    const QList<QByteArray> einzeln = einzelnEingefuegt(eingang);
    const QList<QByteArray> massen = alsTextSortiert(eingang);
    // The lists are printed before the comparison, because a failed QCOMPARE leaves the function
    // at once.
    if (massen != einzeln) {
        qWarning("bulk:   %s", zeigen(massen).constData());
        qWarning("single: %s", zeigen(einzeln).constData());
    }
    QCOMPARE(massen, einzeln);
    // And the order is ascending by the comparator.
    const Sortierung s;
    // Neighbours may be equal, hence <= 0. This also catches a wrong order that both routes have
    // in common.
    for (qsizetype i = 1; i < massen.size(); ++i)
        QVERIFY(s.vergleichen(text(massen[i - 1]), text(massen[i])) <= 0);
}

void TstSortierung::setzenUndLeeren()
{
    SortierteListe liste;
    // "a" comes before "A" in the input and must stay ahead of it, so setzen() has to sort stably
    // too.
    liste.setzen({"B", "a", "A", ""});
    QCOMPARE(liste.eintraege(), (QStringList{"", "a", "A", "B"}));
    // An item added after setzen() joins the same order: "b" equals "B" and goes behind it.
    liste.add("b");
    QCOMPARE(liste.eintraege(), (QStringList{"", "a", "A", "B", "b"}));
    liste.clear();
    QCOMPARE(liste.count(), 0);
}

// Runs without a GUI application, since no test here needs a window.
QTEST_GUILESS_MAIN(TstSortierung)
#include "tst_sortierung.moc"
