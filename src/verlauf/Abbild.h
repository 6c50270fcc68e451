#pragma once

#include "Wendelhag.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// A maze is walls and floor but for a few cells, so the history keeps its pictures packed:
// one bit a cell, and the few cells that hold anything else listed with their codes. A 50 × 50
// maze with a way of a few hundred cells takes under 3 KB instead of the record's 10.6 KB.

/// A whole record, every cell of the array included, packed.
struct TAbbild
{
    std::int32_t Breite = 0;
    std::int32_t Hoehe = 0;
    std::uint8_t StartX = 0;
    std::uint8_t StartY = 0;
    std::uint8_t ZielX = 0;
    std::uint8_t ZielY = 0;
    /// Bit x·103 + y: the cell is not Wand.
    std::array<std::uint64_t, (103 * 103 + 63) / 64> Offen{};
    /// (x·103 + y) << 8 | code for every cell that is neither Wand nor Frei, in cell order.
    std::vector<std::uint32_t> Sonst;

    bool operator==(const TAbbild&) const = default;
};

/// m packed; of each cell only the bits of `maske` are its code.
TAbbild Packen(const TWendelhag& m, std::uint8_t maske = 0xff);

/// Writes every field and every cell of the record that a shows into m.
void Auspacken(const TAbbild& a, TWendelhag& m);

/// The number of cells of a that hold Weg.
std::int32_t WegZellen(const TAbbild& a);

/// The memory a takes, itself included.
std::size_t Bytes(const TAbbild& a);
