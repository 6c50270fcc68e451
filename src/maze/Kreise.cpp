#include "Kreise.h"

#include "Zufall.h"

void KreiseEinbauen(TWendelhag& m, std::int32_t w, std::int32_t h)
{
    if (w <= 0) return;
    // Below 2 rooms there is no candidate; above 50 the aim would leave the array.
    constexpr std::int32_t maxRaeume = (MaxZellen - 1) / 2;
    if (w < 2 || h < 2 || w > maxRaeume || h > maxRaeume) return;

    // A maze with fewer closed candidates than openings to make would keep the tries going
    // for ever; counting them first lets the loop stop once every one is open.
    std::int32_t zu = 0;
    for (std::int32_t i = 1; i < w; ++i)
        for (std::int32_t j = 1; j < h; ++j)
            zu += (m.Feld[2 * i + 1][2 * j] == Wand) + (m.Feld[2 * i][2 * j + 1] == Wand);

    std::int32_t offen = w;
    while (offen > 0 && zu > 0) {
        const std::int32_t c = Random(w - 1);
        const std::int32_t d = Random(h - 1);
        const std::int32_t e = Random(2);
        std::int32_t x = 2 * c + 2;
        std::int32_t y = 2 * d + 2;
        if (e == 0)
            ++x;
        else
            ++y;
        if (m.Feld[x][y] == Wand) {
            m.Feld[x][y] = Frei;
            --offen;
            --zu;
        }
    }
}
