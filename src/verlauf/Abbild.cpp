/*
 * Packs a maze record into one bit a cell plus a list of the exceptions, and unpacks it again.
 * Both directions count the cells column by column, and that shared order is what makes the
 * numbers match.
 */
#include "Abbild.h"

#include <algorithm>

TAbbild Packen(const TWendelhag& m, std::uint8_t maske)
{
    TAbbild a;
    a.Breite = m.Breite;
    a.Hoehe = m.Hoehe;
    a.StartX = m.StartX;
    a.StartY = m.StartY;
    a.ZielX = m.ZielX;
    a.ZielY = m.ZielY;
    std::uint32_t i = 0;
    for (const auto& spalte : m.Feld)
        for (const std::uint8_t roh : spalte) {
            const std::uint8_t code = roh & maske;
            if (code != Wand) {
                // Cell x = 1, y = 2 has the number 105: word 1, bit 41.
                a.Offen[i >> 6] |= std::uint64_t(1) << (i & 63);
                if (code != Frei) a.Sonst.push_back(i << 8 | code);
            }
            ++i;
        }
    // Kept for as long as the history lives: no room to spare.
    a.Sonst.shrink_to_fit();
    return a;
}

void Auspacken(const TAbbild& a, TWendelhag& m)
{
    m.Breite = a.Breite;
    m.Hoehe = a.Hoehe;
    m.StartX = a.StartX;
    m.StartY = a.StartY;
    m.ZielX = a.ZielX;
    m.ZielY = a.ZielY;
    std::uint32_t i = 0;
    for (auto& spalte : m.Feld)
        for (auto& zelle : spalte) {
            zelle = (a.Offen[i >> 6] >> (i & 63)) & 1 ? Frei : Wand;
            ++i;
        }
    // These cells were set to Frei above and now get their codes. Number 105 gives back column 1,
    // row 2, and the cast keeps the low byte, the code.
    for (const std::uint32_t s : a.Sonst)
        m.Feld[(s >> 8) / 103][(s >> 8) % 103] = static_cast<std::uint8_t>(s);
}

std::int32_t WegZellen(const TAbbild& a)
{
    return static_cast<std::int32_t>(std::count_if(
        a.Sonst.begin(), a.Sonst.end(), [](std::uint32_t s) { return (s & 0xff) == Weg; }));
}

std::size_t Bytes(const TAbbild& a)
{
    return sizeof(TAbbild) + a.Sonst.capacity() * sizeof(std::uint32_t);
}
