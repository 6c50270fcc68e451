/*
 * Ties the window-free search templates to the window in F_Wendelhag, which receives every step
 * they report. That pointer is used without a test, so the window must outlive the search.
 */
#include "Suche.h"

#include "TF_Wendelhag.h"

void Suchen(TFeld& cells, std::int32_t x, std::int32_t y, bool& found)
{
    // A named object, because the template takes its callback by non-const reference.
    auto zeigen = [](TSchritt art, std::int32_t x, std::int32_t y) {
        F_Wendelhag->SchrittZeigen(art, x, y);
    };
    SuchenMit(cells, x, y, found, zeigen);
}

void KuerzesterWeg(TFeld& bestCells, std::int32_t& bestLength, std::int32_t x, std::int32_t y,
                   TFeld& cells, std::int32_t length)
{
    auto zeigen = [](TSchritt art, std::int32_t x, std::int32_t y) {
        F_Wendelhag->SchrittZeigen(art, x, y);
    };
    auto abgeschnitten = [] { F_Wendelhag->Abgeschnitten(); };
    KuerzesterWegMit(bestCells, bestLength, x, y, cells, length, zeigen, abgeschnitten);
}
