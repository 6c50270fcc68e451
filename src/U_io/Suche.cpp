#include "Suche.h"

#include "TF_Wendelhag.h"

void Suchen(TFeld& cells, std::int32_t x, std::int32_t y, bool& found)
{
    auto zeigen = [] { F_Wendelhag->SchrittZeigen(Aktuell, F_Wendelhag->PB_Wendelhag); };
    SuchenMit(cells, x, y, found, zeigen);
}

void KuerzesterWeg(TFeld& bestCells, std::int32_t& bestLength, std::int32_t x, std::int32_t y,
                   TFeld& cells, std::int32_t length)
{
    auto zeigen = [] { F_Wendelhag->SchrittZeigen(Aktuell, F_Wendelhag->PB_Wendelhag); };
    auto zeigenBest = [] { F_Wendelhag->BestenZeigen(); };
    KuerzesterWegMit(bestCells, bestLength, x, y, cells, length, zeigen, zeigenBest);
}
