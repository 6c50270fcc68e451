#pragma once

#include "Wendelhag.h"

#include <array>
#include <cstdint>

/// The main-path attempts of one maze. Nearly every attempt fails, so an attempt walks a small
/// grid of rooms of its own, where a mark that names the attempt makes clearing unnecessary;
/// the maze's record gets the main path only once an attempt stands. The draws, and what each
/// of them decides, are those of attempts that clear the whole used area and walk the record.
class THauptweg
{
  public:
    /// Attempts for a maze of Breite × Hoehe cells.
    THauptweg(std::int32_t Breite, std::int32_t Hoehe);

    /// Whether an attempt can stand at all: 4 to 50 rooms either way.
    bool Moeglich() const { return FMoeglich; }
    /// Makes at most n more attempts and stops at the first that stands; true once one has.
    /// Then m is a maze of this size whose used area is Wand but for the main path (Weg), the
    /// start and the goal; cells beyond the used area stay as they were.
    bool Versuchen(TWendelhag& m, std::int64_t n);
    /// The main path's length in cells once it stands, 0 before.
    std::int32_t Laenge() const { return FLaenge; }
    /// The attempts made so far.
    std::int64_t Versuche() const { return FVersuche; }

  private:
    void Eintragen(TWendelhag& m) const;
    void Markenzuruecksetzen();

    /// Rooms and frame cells of one column of the grid: x = 0, 2, ..., 102.
    static constexpr std::int32_t Spalte = 52;
    /// Room numbers along one attempt's walk stay below this; it is the step between the marks
    /// of two attempts.
    static constexpr std::uint32_t Schrittweite = 4096;

    std::int32_t FBreite = 0;
    std::int32_t FHoehe = 0;
    bool FMoeglich = false;
    /// Room (x, y) of the record at [x / 2 · Spalte + y / 2]. 0 beyond the border lines,
    /// where a step breaks through; the current attempt's mark plus the room's number along
    /// its walk where it has walked; anything between for rooms it has not walked.
    std::array<std::uint32_t, Spalte * Spalte> FRaeume{};
    std::uint32_t FMarke = 0;
    std::int32_t FHinaus = 0; ///< the frame cell the standing attempt broke through to
    std::int32_t FLaenge = 0;
    std::int64_t FVersuche = 0;
};
