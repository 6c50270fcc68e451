#pragma once

#include <array>
#include <cstdint>

/// The cell codes of a maze; one byte each.
enum : std::uint8_t {
    Wand = 0,  ///< wall: no path may enter it
    Weg = 1,   ///< a cell of the way being built or tried
    Frei = 2,  ///< open floor
    Start = 3, ///< where the searches begin
    Ziel = 4,  ///< the goal
};

/// The cell array: Feld[x][y], x across, y down, 103 cells either way.
using TFeld = std::array<std::array<std::uint8_t, 103>, 103>;

/// One maze: its size in cells, its cells and where it starts and ends.
/// Rooms lie at even x and y, passages between them, posts (both odd) are always walls.
/// The maze proper is x = 1..Breite, y = 1..Hoehe; a frame of walls around it keeps
/// every walk inside the array, so nothing that walks a maze needs a bounds test.
struct TWendelhag
{
    std::int32_t Breite = 0; ///< 2·w + 1 for w rooms across
    std::int32_t Hoehe = 0;  ///< 2·h + 1 for h rooms down
    TFeld Feld{};
    std::uint8_t StartX = 0;
    std::uint8_t StartY = 0;
    std::uint8_t ZielX = 0;
    std::uint8_t ZielY = 0;
};

/// The largest size in cells that still leaves room for the frame in the array.
inline constexpr std::int32_t MaxZellen = 101;

/// Sets every cell of the used area (the maze proper and its frame) to Wand; nothing else.
void Leeren(TWendelhag& m);

/// m without the marks of a search: every Weg cell of the maze proper open floor.
TWendelhag OhneWeg(TWendelhag m);
