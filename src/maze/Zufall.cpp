#include "Zufall.h"

#include <chrono>

namespace {

// xoshiro256**: fast, small state, good equidistribution; seeded through splitmix64
// so that neighbouring clock readings give unrelated sequences.
TZufall quelle;

std::uint64_t splitmix(std::uint64_t& z)
{
    std::uint64_t r = (z += 0x9E3779B97F4A7C15ull);
    r = (r ^ (r >> 30)) * 0xBF58476D1CE4E5B9ull;
    r = (r ^ (r >> 27)) * 0x94D049BB133111EBull;
    return r ^ (r >> 31);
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
    for (auto& z : quelle.s)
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
    return quelle.Random(n);
}

TZufall ZufallNehmen()
{
    return quelle;
}

void ZufallZurueck(const TZufall& z)
{
    quelle = z;
}
