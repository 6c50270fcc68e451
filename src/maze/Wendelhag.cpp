#include "Wendelhag.h"

#include <algorithm>
#include <utility>

void Leeren(TWendelhag& m)
{
    // Columns are contiguous, so each column of the used area is one fill.
    const std::int32_t hoehe = std::min(m.Hoehe + 1, MaxZellen + 1);
    // The + 1 takes in the frame: Breite 5 clears columns 0 to 6; the cap of 102 is the array's
    // last index.
    const std::int32_t breite = std::min(m.Breite + 1, MaxZellen + 1);
    if (hoehe < 0) return;
    for (std::int32_t x = 0; x <= breite; ++x)
        std::fill_n(m.Feld[x].begin(), hoehe + 1, Wand);
}

namespace {

/// Makes every cell of the maze proper for which `fort(code)` holds open floor.
template <class TFort> void Freimachen(TWendelhag& m, TFort fort)
{
    // Every cell is written, changed or not: a searched picture's marks lie scattered, and a
    // branch on each cell would guess wrong at half of them.
    const std::int32_t hoehe = std::min(m.Hoehe, MaxZellen);
    for (std::int32_t x = 1; x <= std::min(m.Breite, MaxZellen); ++x) {
        std::uint8_t* spalte = m.Feld[x].data();
        for (std::int32_t y = 1; y <= hoehe; ++y)
            spalte[y] = fort(spalte[y]) ? std::uint8_t(Frei) : spalte[y];
    }
}

} // namespace

TWendelhag OhneWeg(TWendelhag m)
{
    Freimachen(m, [](std::uint8_t c) { return c == Weg || c == Besucht || c == Rand; });
    return m;
}

TWendelhag NurWeg(TWendelhag m)
{
    Freimachen(m, [](std::uint8_t c) { return c == Besucht || c == Rand; });
    return m;
}

TAbstaende Abstaende(const TWendelhag& m)
{
    TAbstaende a;
    for (auto& spalte : a)
        spalte.fill(-1);
    if (m.Feld[m.StartX][m.StartY] == Wand) return a;
    // The frame of walls keeps the walk inside the array.
    std::array<std::uint16_t, 103 * 103> schlange;
    std::size_t vorn = 0, hinten = 0;
    // Column and row share one number: (2, 3) becomes 209, and 209 / 103 and 209 % 103 give 2 and
    // 3 again.
    schlange[hinten++] = static_cast<std::uint16_t>(m.StartX * 103 + m.StartY);
    a[m.StartX][m.StartY] = 0;
    while (vorn < hinten) {
        const std::int32_t x = schlange[vorn] / 103, y = schlange[vorn] % 103;
        ++vorn;
        for (const auto& [nx, ny] : {std::pair{x + 1, y}, {x, y - 1}, {x - 1, y}, {x, y + 1}}) {
            // A cell gets its distance when queued, so none enters twice and 103 * 103 slots
            // suffice.
            if (m.Feld[nx][ny] == Wand || a[nx][ny] >= 0) continue;
            a[nx][ny] = static_cast<std::int16_t>(a[x][y] + 1);
            schlange[hinten++] = static_cast<std::uint16_t>(nx * 103 + ny);
        }
    }
    return a;
}
