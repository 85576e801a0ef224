/*
 * Supplies uniform random integers and the local time of day. One seed fills four state words,
 * each draw advances them, and the draw is then scaled to the wanted range, so equal seeds give
 * equal sequences. The clock keeps its UTC offset between calls.
 */
#include "Zufall.h"

#include <QDateTime>
#include <chrono>

namespace {
// `k` must lie in 1 ... 31, as a shift by 32 is undefined.
quint32 rotl(quint32 x, int k) { return (x << k) | (x >> (32 - k)); }

// splitmix32 spreads one 32-bit seed over the generator's 128 bits of state.
quint32 splitmix(quint32 &z)
{
    z += 0x9E3779B9u;
    quint32 x = z;
    x = (x ^ (x >> 16)) * 0x85EBCA6Bu;
    x = (x ^ (x >> 13)) * 0xC2B2AE35u;
    return x ^ (x >> 16);
}
} // namespace

Zufallsgenerator::Zufallsgenerator(quint32 saat) { saeen(saat); }

void Zufallsgenerator::saeen(quint32 saat)
{
    for (quint32 &teil : s)
        teil = splitmix(saat);
}

quint32 Zufallsgenerator::naechste()
{
    const quint32 ergebnis = rotl(s[1] * 5, 7) * 9;
    const quint32 t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 11);
    return ergebnis;
}

int Zufallsgenerator::Random(int n)
{
    if (n <= 0)
        return 0;
    // Lemire's multiply-and-reject: exactly uniform without a division per call.
    const auto grenze = quint32(n);
    quint64 m = quint64(naechste()) * grenze;
    if (quint32(m) < grenze) {
        // This is 2^32 mod n, for n = 6 it is 4: low halves 0 ... 3 are drawn again, leaving each
        // result equally many draws.
        const quint32 schwelle = (0u - grenze) % grenze;
        while (quint32(m) < schwelle)
            m = quint64(naechste()) * grenze;
    }
    return int(m >> 32);
}

quint32 startSaat()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return quint32(quint64(ticks) & 0xFFFFFFFFu);
}

double Systemuhr::SekundenJetzt()
{
    constexpr qint64 TagMs = 86'400'000;
    const qint64 utcMs = QDateTime::currentMSecsSinceEpoch();
    // The second test catches a system clock that was set back.
    if (utcMs - m_versatzGeprueft >= 1000 || utcMs < m_versatzGeprueft) {
        m_versatzMs = qint64(QDateTime::fromMSecsSinceEpoch(utcMs).offsetFromUtc()) * 1000;
        m_versatzGeprueft = utcMs;
    }
    qint64 tagMs = (utcMs + m_versatzMs) % TagMs;
    // In C++ the remainder takes the dividend's sign, so -1000 becomes 86399000.
    if (tagMs < 0)
        tagMs += TagMs;
    return double(tagMs) / 1000.0;
}
