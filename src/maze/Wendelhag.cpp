#include "Wendelhag.h"

#include <algorithm>

void Leeren(TWendelhag& m)
{
    // Columns are contiguous, so each column of the used area is one fill.
    const std::int32_t hoehe = std::min(m.Hoehe + 1, MaxZellen + 1);
    const std::int32_t breite = std::min(m.Breite + 1, MaxZellen + 1);
    if (hoehe < 0) return;
    for (std::int32_t x = 0; x <= breite; ++x)
        std::fill_n(m.Feld[x].begin(), hoehe + 1, Wand);
}

TWendelhag OhneWeg(TWendelhag m)
{
    for (std::int32_t x = 1; x <= std::min(m.Breite, MaxZellen); ++x)
        for (std::int32_t y = 1; y <= std::min(m.Hoehe, MaxZellen); ++y)
            if (m.Feld[x][y] == Weg) m.Feld[x][y] = Frei;
    return m;
}
