#include "Kreistest.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

/// Disjoint sets over the cells of the record, one index per cell.
struct TMengen
{
    std::array<int, 103 * 103> Vater{};

    int Wurzel(int i)
    {
        while (Vater[i] != i) {
            Vater[i] = Vater[Vater[i]];
            i = Vater[i];
        }
        return i;
    }
};

} // namespace

bool HatKreis(const TWendelhag& m)
{
    // A graph is a forest exactly when every edge joins two parts that were apart before;
    // the first edge whose ends are already joined closes a cycle.
    const std::int32_t breite = std::min(m.Breite, MaxZellen);
    const std::int32_t hoehe = std::min(m.Hoehe, MaxZellen);
    if (breite < 1 || hoehe < 1) return false;
    auto offen = [&](std::int32_t x, std::int32_t y) { return m.Feld[x][y] != Wand; };
    auto index = [](std::int32_t x, std::int32_t y) { return x * 103 + y; };
    TMengen mengen;
    std::iota(mengen.Vater.begin(), mengen.Vater.end(), 0);
    auto verbinden = [&](int a, int b) {
        const int ra = mengen.Wurzel(a), rb = mengen.Wurzel(b);
        if (ra == rb) return false;
        mengen.Vater[ra] = rb;
        return true;
    };
    for (std::int32_t x = 1; x <= breite; ++x)
        for (std::int32_t y = 1; y <= hoehe; ++y) {
            if (!offen(x, y)) continue;
            if (x < breite && offen(x + 1, y) && !verbinden(index(x, y), index(x + 1, y)))
                return true;
            if (y < hoehe && offen(x, y + 1) && !verbinden(index(x, y), index(x, y + 1)))
                return true;
        }
    return false;
}
