#include "Abbild.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

constexpr std::uint64_t Jedes = 0x0101010101010101; ///< one in each of eight bytes
constexpr std::uint64_t Hoch = Jedes * 0x80;        ///< each byte's top bit

/// Of eight bytes, the top bit of each that is not zero, the rest clear.
constexpr std::uint64_t NichtNull(std::uint64_t w)
{
    // Adding 0x7f to a byte's lower seven bits carries into its top bit unless they are all
    // clear; with the byte's own top bit that tells every byte but zero, and no carry leaves
    // its byte.
    return (((w & ~Hoch) + ~Hoch) | w) & Hoch;
}

/// The top bits of eight bytes gathered into one, byte k's into bit k.
constexpr std::uint8_t Oberbits(std::uint64_t hoch)
{
    // Each of the multiplier's bytes shifts one top bit into the eighth byte; they do not
    // overlap, so nothing carries.
    return static_cast<std::uint8_t>(((hoch >> 7) * 0x0102040810204080) >> 56);
}

} // namespace

TAbbild Packen(const TWendelhag& m, std::uint8_t maske)
{
    static_assert(std::endian::native == std::endian::little, "a cell's byte is its word's byte");
    TAbbild a;
    a.Breite = m.Breite;
    a.Hoehe = m.Hoehe;
    a.StartX = m.StartX;
    a.StartY = m.StartY;
    a.ZielX = m.ZielX;
    a.ZielY = m.ZielY;
    // The cells are read eight at a time as one word, the array's bytes in cell order, and
    // each 64 of them give a word of bits: a maze's few special cells are found without a
    // branch on every cell, whose outcome a searched picture's scattered marks would make a
    // guess.
    constexpr std::size_t Zellen = sizeof(TFeld), Bloecke = (Zellen + 63) / 64;
    static_assert(Zellen == 103 * 103 && Bloecke == std::tuple_size_v<decltype(a.Offen)>);
    const auto* zellen = reinterpret_cast<const unsigned char*>(&m.Feld);
    const std::uint64_t maskeJede = maske * Jedes;
    // A code but Wand and Frei has a bit besides Frei's: those cells are listed.
    const std::uint64_t sonstJede = static_cast<std::uint8_t>(maske & ~Frei) * Jedes;
    std::array<std::uint64_t, Bloecke> besonders;
    std::size_t sonst = 0;
    for (std::size_t b = 0; b < Bloecke; ++b) {
        // The last block reads its cells from a copy filled up with walls.
        std::array<unsigned char, 64> rest{};
        const unsigned char* block = zellen + 64 * b;
        if (64 * (b + 1) > Zellen) {
            std::memcpy(rest.data(), block, Zellen - 64 * b);
            block = rest.data();
        }
        std::uint64_t offen = 0, anders = 0;
        for (std::size_t k = 0; k < 8; ++k) {
            std::uint64_t w;
            std::memcpy(&w, block + 8 * k, 8);
            w &= maskeJede;
            offen |= std::uint64_t(Oberbits(NichtNull(w))) << 8 * k;
            anders |= std::uint64_t(Oberbits(NichtNull(w & sonstJede))) << 8 * k;
        }
        a.Offen[b] = offen;
        besonders[b] = anders;
        sonst += std::size_t(std::popcount(anders));
    }
    // Kept for as long as the history lives: no room to spare.
    a.Sonst.reserve(sonst);
    for (std::size_t b = 0; b < Bloecke; ++b)
        for (std::uint64_t anders = besonders[b]; anders != 0; anders &= anders - 1) {
            const std::size_t i = 64 * b + std::size_t(std::countr_zero(anders));
            a.Sonst.push_back(std::uint32_t(i) << 8 | (zellen[i] & maske));
        }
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
