// Scripted chance and time for the core tests: random sources that record
// every Random(n) they are asked for, and a clock that reads from a list.
#pragma once

#include "Feld.h"
#include "Zufall.h"

#include "Cp1252.h"

#include <QByteArray>
#include <QStringList>
#include <QList>
#include <stdexcept>

// Hands out the scripted values in order and records each n. Running out of
// values, or a value outside 0 ... n - 1 (0 for n = 0), is a test fault.
class SkriptZufall : public Zufall
{
public:
    SkriptZufall() = default;
    explicit SkriptZufall(QList<int> folge) : werte(std::move(folge)) {}

    QList<int> werte;
    QList<int> aufrufe;

    int Random(int n) override
    {
        aufrufe.append(n);
        if (werte.isEmpty())
            throw std::logic_error("SkriptZufall: no scripted value left");
        const int wert = werte.takeFirst();
        if (n <= 0 ? wert != 0 : (wert < 0 || wert >= n))
            throw std::logic_error("SkriptZufall: scripted value outside 0 ... n - 1");
        return wert;
    }
};

// The program's generator, recording the range of every call.
class Mitschrift : public Zufall
{
public:
    explicit Mitschrift(quint32 saat) : m_generator(saat) {}
    QList<int> bereiche;
    int Random(int n) override
    {
        bereiche.append(n);
        return m_generator.Random(n);
    }

private:
    Zufallsgenerator m_generator;
};

// Answers every Random(n) with the same value, clipped into range.
class FesterZufall : public Zufall
{
public:
    explicit FesterZufall(int immer = 0) : wert(immer) {}
    int wert;
    QList<int> aufrufe;
    int Random(int n) override
    {
        aufrufe.append(n);
        return n <= 0 ? 0 : qMin(wert, n - 1);
    }
};

// Walks through every possible sequence of answers, depth first: each run
// replays the answers chosen so far and answers 0 to a new call; weiter()
// then moves on to the next sequence. For n = 0 the only answer is 0.
class Aufzaehler : public Zufall
{
public:
    struct Stelle
    {
        int n;
        int wert;
    };

    int Random(int n) override
    {
        if (m_tiefe < m_pfad.size()) {
            if (m_pfad[m_tiefe].n != n)
                throw std::logic_error("Aufzaehler: the same answers led to another call");
            return m_pfad[m_tiefe++].wert;
        }
        m_pfad.append({n, 0});
        ++m_tiefe;
        return 0;
    }

    // The calls of the run just made, with their answers.
    QList<Stelle> lauf() const { return m_pfad.first(m_tiefe); }
    QList<int> bereiche() const
    {
        QList<int> n;
        for (qsizetype i = 0; i < m_tiefe; ++i)
            n.append(m_pfad[i].n);
        return n;
    }

    bool weiter()
    {
        m_pfad.resize(m_tiefe);
        m_tiefe = 0;
        while (!m_pfad.isEmpty()) {
            Stelle &s = m_pfad.last();
            if (s.wert + 1 < s.n) {
                ++s.wert;
                return true;
            }
            m_pfad.removeLast();
        }
        return false;
    }

private:
    QList<Stelle> m_pfad;
    qsizetype m_tiefe = 0;
};

// Reads the scripted times in order; reading past the end is a test fault.
class SkriptUhr : public Uhr
{
public:
    SkriptUhr() = default;
    explicit SkriptUhr(QList<double> folge) : zeiten(std::move(folge)) {}

    QList<double> zeiten;
    int ablesungen = 0;

    double SekundenJetzt() override
    {
        ++ablesungen;
        if (zeiten.isEmpty())
            throw std::logic_error("SkriptUhr: no scripted time left");
        return zeiten.takeFirst();
    }
};

// A clock that never moves.
class StehendeUhr : public Uhr
{
public:
    int ablesungen = 0;
    double SekundenJetzt() override
    {
        ++ablesungen;
        return 1000.0;
    }
};

// Terms that a test writes as Windows-1252 bytes, as the text the program
// holds them in.
inline Suchwort text(const QByteArray &bytes) { return ausCp1252(bytes); }
inline Suchwoerter texte(const QList<QByteArray> &bytes)
{
    Suchwoerter woerter;
    for (const QByteArray &b : bytes)
        woerter.append(ausCp1252(b));
    return woerter;
}

// A grid from rows of text in any alphabet, one per row, read from left to
// right; cells no row reaches hold `rest`.
inline Gitter gitterAusTexten(const QStringList &zeilen, Zeichen rest = LeereZelle)
{
    Gitter g;
    g.zellen.fill(rest);
    for (int r = 0; r < zeilen.size() && r < GroessteSeite; ++r)
        for (int c = 0; c < zeilen[r].size() && c < GroessteSeite; ++c)
            g(c, r) = zeilen[r][c];
    return g;
}

// The same from rows of Windows-1252 bytes.
inline Gitter gitterAusZeilen(const QList<QByteArray> &zeilen, Zeichen rest = LeereZelle)
{
    QStringList texte;
    for (const QByteArray &zeile : zeilen)
        texte.append(ausCp1252(zeile));
    return gitterAusTexten(texte, rest);
}

// The grid as 20 lines of text, for readable failure messages.
inline QString gitterText(const Gitter &g)
{
    QString text;
    for (int r = 0; r < GroessteSeite; ++r) {
        for (int c = 0; c < GroessteSeite; ++c)
            text += g(c, r).isNull() ? QChar(u'0') : g(c, r);
        text += QLatin1Char('\n');
    }
    return text;
}
