#pragma once

#include "Suche.h"
#include "Verlauf.h"

#include <bitset>
#include <cstdint>
#include <optional>
#include <utility>

/// What the step into a frame of a history did, in the searches' words; nothing for the
/// first frame and the end.
inline std::optional<TSchritt> SchrittVon(TArt art)
{
    switch (art) {
    case TArt::Vorwaerts:
        return TSchritt::Vor;
    case TArt::Zurueck:
        return TSchritt::Zurueck;
    case TArt::Ziel:
    case TArt::Leer:
        return TSchritt::Heimweg;
    case TArt::Besser:
        return TSchritt::Bester;
    case TArt::Welle:
        return TSchritt::Welle;
    case TArt::Rueckweg:
        return TSchritt::Rueckweg;
    case TArt::Anfang:
    case TArt::Ende:
        break;
    }
    return std::nullopt;
}

/// The cells marked Weg.
inline std::int32_t WegZellen(const TWendelhag& m)
{
    std::int32_t n = 0;
    for (std::int32_t x = 1; x <= m.Breite; ++x)
        for (std::int32_t y = 1; y <= m.Hoehe; ++y)
            n += m.Feld[std::size_t(x)][std::size_t(y)] == Weg;
    return n;
}

/// What a search that ran to its end did, in a comparison's figures.
struct TSuchergebnis
{
    bool Gefunden = false;          ///< it reached the goal
    std::int32_t Weg = 0;           ///< cells of the way it ends with, start and goal included
    std::int64_t Schritte = 0;      ///< its steps: the frames of its history before the end
    std::int32_t Besucht = 0;       ///< cells it entered or took out of its queue, the goal too
    std::int32_t Bessere = 0;       ///< how many times it found a better way
    std::int64_t Abgeschnitten = 0; ///< open cells its bound kept it from

    bool operator==(const TSuchergebnis&) const = default;
};

/// Records a search into a history as the window shows it: one frame a step, told what the
/// step changed, and the ways the bound cut off since the frame before; and counts what a
/// comparison of searches tells. The window, the comparison and the bench record through it,
/// so that what is measured is what the program does.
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
        FErgebnis = {};
        FBesucht.reset();
    }
    /// The bound cut off a way: no frame.
    void Abgeschnitten()
    {
        ++FSchnitte;
        ++FErgebnis.Abgeschnitten;
    }
    /// A frame: what the step did at (x, y) of `gross`, the large picture; a new best way is
    /// `kopie`, `laenge` cells long.
    void Schritt(TSchritt art, std::int32_t x, std::int32_t y, const TWendelhag& gross,
                 const TWendelhag& kopie, std::int32_t laenge)
    {
        const std::uint32_t schnitte = std::exchange(FSchnitte, 0);
        ++FErgebnis.Schritte;
        switch (art) {
        case TSchritt::Vor:
            Besuchen(x, y);
            [[fallthrough]];
        case TSchritt::Zurueck:
            FVerlauf.Zelle(x, y, gross.Feld[std::size_t(x)][std::size_t(y)], schnitte);
            return;
        case TSchritt::Heimweg:
            // The first return on the way found is where the class sees the goal reached.
            FVerlauf.Unveraendert(std::exchange(FZielGesehen, true) ? TArt::Leer : TArt::Ziel,
                                  schnitte, x, y);
            return;
        case TSchritt::Bester:
            ++FErgebnis.Bessere;
            FErgebnis.Weg = laenge;
            FVerlauf.Besser(kopie, laenge, schnitte);
            return;
        case TSchritt::Welle:
            Besuchen(x, y);
            [[fallthrough]];
        case TSchritt::Rueckweg:
            // The breadth-first search has no bound: nothing was cut off.
            FVerlauf.Welle(x, y, gross);
            return;
        }
    }
    /// The last frame: the picture the search's start command painted at its end, the start
    /// showing "S" again, and whether it found a way.
    void Beenden(const TWendelhag& bild, bool gefunden)
    {
        FVerlauf.Beenden(bild);
        FErgebnis.Gefunden = gefunden;
        if (!gefunden) {
            FErgebnis.Weg = 0;
            return;
        }
        Besuchen(bild.ZielX, bild.ZielY);
        // A way without a better one is the one the picture marks, between S and Z.
        if (FErgebnis.Bessere == 0) FErgebnis.Weg = WegZellen(bild) + 2;
    }
    /// What the search did, once it has ended.
    const TSuchergebnis& Ergebnis() const { return FErgebnis; }

  private:
    void Besuchen(std::int32_t x, std::int32_t y)
    {
        const std::size_t i = std::size_t(x * 103 + y);
        if (FBesucht[i]) return;
        FBesucht[i] = true;
        ++FErgebnis.Besucht;
    }

    TVerlauf& FVerlauf;
    std::uint32_t FSchnitte = 0;
    bool FZielGesehen = false;
    TSuchergebnis FErgebnis;
    std::bitset<103 * 103> FBesucht; ///< cells counted in FErgebnis.Besucht
};
