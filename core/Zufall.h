// Chance and time come from outside, so that every rule can be tested with a
// scripted sequence of numbers and a scripted clock.
#pragma once

#include <QtGlobal>

class Zufall
{
public:
    virtual ~Zufall() = default;
    // A uniform integer in 0 ... n - 1 for n >= 1, and 0 for n = 0.
    virtual int Random(int n) = 0;
};

class Uhr
{
public:
    virtual ~Uhr() = default;
    // Local time of day in seconds, 0 <= t < 86400, with milliseconds.
    virtual double SekundenJetzt() = 0;
};

// The program's one generator (xoshiro128**), seeded once at start-up.
class Zufallsgenerator final : public Zufall
{
public:
    explicit Zufallsgenerator(quint32 saat = 0);
    void saeen(quint32 saat);
    int Random(int n) override;

private:
    quint32 naechste();
    quint32 s[4];
};

// The seed the program starts with: the low 32 bits of a high-resolution
// counter.
quint32 startSaat();

// The wall clock of the placement budget: local time of day with
// milliseconds. A position search reads it at its start and after some of
// its failed draws, thousands of times a second, so the local offset from
// UTC, costly to look up, is looked up again only once a second.
class Systemuhr final : public Uhr
{
public:
    double SekundenJetzt() override;

private:
    qint64 m_versatzMs = 0;                          // local time minus UTC
    qint64 m_versatzGeprueft = -1'000'000'000'000LL; // UTC ms of that lookup
};
