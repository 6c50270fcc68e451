#include "Zufall.h"

#include <chrono>

namespace {

// xoshiro256**: fast, small state, good equidistribution; seeded through splitmix64
// so that neighbouring clock readings give unrelated sequences.
std::uint64_t zustand[4] = {1, 2, 3, 4};

std::uint64_t splitmix(std::uint64_t& z)
{
    std::uint64_t r = (z += 0x9E3779B97F4A7C15ull);
    r = (r ^ (r >> 30)) * 0xBF58476D1CE4E5B9ull;
    r = (r ^ (r >> 27)) * 0x94D049BB133111EBull;
    return r ^ (r >> 31);
}

std::uint64_t rotl(std::uint64_t v, int k)
{
    return (v << k) | (v >> (64 - k));
}

std::uint64_t naechste()
{
    const std::uint64_t ergebnis = rotl(zustand[1] * 5, 7) * 9;
    const std::uint64_t t = zustand[1] << 17;
    zustand[2] ^= zustand[0];
    zustand[3] ^= zustand[1];
    zustand[1] ^= zustand[2];
    zustand[0] ^= zustand[3];
    zustand[2] ^= t;
    zustand[3] = rotl(zustand[3], 45);
    return ergebnis;
}

std::uint64_t hochaufloesend()
{
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

TUhr uhr = hochaufloesend;

} // namespace

void RandSeed(std::uint64_t seed)
{
    for (auto& z : zustand)
        z = splitmix(seed);
}

void Randomize()
{
    RandSeed(uhr());
}

void UhrSetzen(TUhr neu)
{
    uhr = neu ? neu : hochaufloesend;
}

std::int32_t Random(std::int32_t n)
{
    if (n <= 0) return 0;
    // Multiply-shift maps 32 random bits onto 0..n−1; the bias is below n / 2^32.
    return static_cast<std::int32_t>(((naechste() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
}
