#pragma once

#include "Suche.h"
#include "Verlauf.h"

#include <bitset>
#include <cstdint>
#include <limits>
#include <memory>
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
/// so that what is measured is what the program does. A step forward or back on the way may
/// take its lane (Eilen): recorded and counted, and nothing else done, until its melder wants
/// a step of its own again.
class TAufzeichnung
{
  public:
    /// A step's number where a cell was never entered.
    static constexpr std::int64_t NieBetreten = std::numeric_limits<std::int64_t>::max();

    explicit TAufzeichnung(TVerlauf& verlauf) : FVerlauf(verlauf) {}

    /// A new history whose frame 0 shows `gross` and, in the small picture, `klein` or nothing.
    void Beginnen(const TWendelhag& gross, const TWendelhag* klein = nullptr)
    {
        FVerlauf.Beginnen(gross, klein);
        FSchnitte = 0;
        FZielGesehen = false;
        FErgebnis = {};
        FBesucht.reset();
        FEilAb = FEilBis = 0;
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
        // The lane is closed until its melder gives it steps again.
        FEilAb = FEilBis = ++FErgebnis.Schritte;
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
    /// Lets the next `n` steps forward and back on the way take the lane.
    void Freigeben(std::int64_t n) { FEilBis = FErgebnis.Schritte + n; }
    /// A step as Schritt records it, where it is a step forward (Vor: (x, y) is Weg now) or back
    /// (Zurueck: Frei again) and the lane is open to it: whether it was recorded. Nothing was
    /// done otherwise: the step is for its melder, the lane's steps given have run out, or its
    /// frame takes more than one byte.
    bool Eilen(TSchritt art, std::int32_t x, std::int32_t y)
    {
        if (FErgebnis.Schritte >= FEilBis) return false;
        if (art == TSchritt::Vor) {
            if (!FVerlauf.SchnellVor(x, y, FSchnitte)) return false;
            ++FErgebnis.Schritte;
            Besuchen(x, y);
        } else if (art == TSchritt::Zurueck) {
            if (!FVerlauf.SchnellZurueck(x, y, FSchnitte)) return false;
            ++FErgebnis.Schritte;
        } else {
            return false;
        }
        FSchnitte = 0;
        FEilArt = art;
        FEilZelle = Zellnummer(x, y);
        return true;
    }
    /// The steps the lane took since the last call or the last step given to Schritt.
    std::int64_t Abholen()
    {
        return FErgebnis.Schritte - std::exchange(FEilAb, FErgebnis.Schritte);
    }
    /// What the last step the lane took did, and its cell x·103 + y.
    TSchritt EilArt() const { return FEilArt; }
    std::int32_t EilZelle() const { return FEilZelle; }
    /// The number of the step that first entered cell `zelle` (x·103 + y) or took it out of
    /// the queue; NieBetreten for none so far.
    std::int64_t Betreten(std::int32_t zelle) const
    {
        const std::size_t i = std::size_t(zelle);
        return FBesucht[i] ? FBetreten[i] : NieBetreten;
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
        FBetreten[i] = FErgebnis.Schritte;
        ++FErgebnis.Besucht;
    }

    TVerlauf& FVerlauf;
    std::uint32_t FSchnitte = 0;
    bool FZielGesehen = false;
    TSuchergebnis FErgebnis;
    std::bitset<103 * 103> FBesucht; ///< cells counted in FErgebnis.Besucht
    /// Where FBesucht is set: the step that first came to the cell. The bits alone are reset
    /// for a new search, a few words, where this is a page of memory.
    std::unique_ptr<std::int64_t[]> FBetreten =
        std::make_unique_for_overwrite<std::int64_t[]>(103 * 103);
    /// The lane takes steps while FErgebnis.Schritte is below FEilBis; it took those since FEilAb.
    std::int64_t FEilAb = 0;
    std::int64_t FEilBis = 0;
    TSchritt FEilArt = TSchritt::Vor;
    std::int32_t FEilZelle = 0;
};
