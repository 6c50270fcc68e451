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
    // The breadth-first search's marks; never part of a maze, only of a searched picture.
    Besucht = 5, ///< taken out of the breadth-first search's queue
    Rand = 6,    ///< waiting in the breadth-first search's queue: the wave's edge
    /// Open floor that a search entered and gave up; only in a picture that shows where a
    /// search has been, never in a maze or a search's own record.
    Verlassen = 7,
};

/// How many cell codes there are: arrays by cell code have this many entries.
inline constexpr int Zellarten = 8;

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

/// m without the marks of a search: every Weg, Besucht and Rand cell of the maze proper open
/// floor.
TWendelhag OhneWeg(TWendelhag m);

/// m with the way of a search alone: every Besucht and Rand cell open floor, the way kept.
TWendelhag NurWeg(TWendelhag m);

/// Steps from the start to each cell of a picture, through any cell but Wand; -1 where none
/// leads. What the breadth-first search's marks stand for.
using TAbstaende = std::array<std::array<std::int16_t, 103>, 103>;
TAbstaende Abstaende(const TWendelhag& m);
