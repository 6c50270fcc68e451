#pragma once

#include "Suche.h"
#include "Verlauf.h"

#include <cstdint>
#include <utility>

/// Records a search into a history as the window shows it: one frame a step, told what the
/// step changed, and the ways the bound cut off since the frame before. The window and the
/// bench record through it, so that what is measured is what the program does.
class TAufzeichnung
{
  public:
    explicit TAufzeichnung(TVerlauf& verlauf) : FVerlauf(verlauf) {}

    /// A new history whose frame 0 shows `gross` and, in the small picture, `klein` or nothing.
    void Beginnen(const TWendelhag& gross, const TWendelhag* klein = nullptr)
    {
        FVerlauf.Beginnen(gross, klein);
        FSchnitte = 0;
        FZielGesehen = false;
    }
    /// The bound cut off a way: no frame.
    void Abgeschnitten() { ++FSchnitte; }
    /// A frame: what the step did at (x, y) of `gross`, the large picture; a new best way is
    /// `kopie`, `laenge` cells long.
    void Schritt(TSchritt art, std::int32_t x, std::int32_t y, const TWendelhag& gross,
                 const TWendelhag& kopie, std::int32_t laenge)
    {
        const std::uint32_t schnitte = std::exchange(FSchnitte, 0);
        switch (art) {
        case TSchritt::Vor:
        case TSchritt::Zurueck:
            FVerlauf.Zelle(x, y, gross.Feld[std::size_t(x)][std::size_t(y)], schnitte);
            return;
        case TSchritt::Heimweg:
            // The first return on the way found is where the class sees the goal reached.
            FVerlauf.Unveraendert(std::exchange(FZielGesehen, true) ? TArt::Leer : TArt::Ziel,
                                  schnitte);
            return;
        case TSchritt::Bester:
            FVerlauf.Besser(kopie, laenge, schnitte);
            return;
        case TSchritt::Welle:
        case TSchritt::Rueckweg:
            // The breadth-first search has no bound: nothing was cut off.
            FVerlauf.Welle(x, y, gross);
            return;
        }
    }
    /// The last frame: the picture the search's start command painted at its end.
    void Beenden(const TWendelhag& bild) { FVerlauf.Beenden(bild); }

  private:
    TVerlauf& FVerlauf;
    std::uint32_t FSchnitte = 0;
    bool FZielGesehen = false;
};
