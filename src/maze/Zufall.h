#pragma once

#include <cstdint>

// The random source of the maze generator: a small, fast generator that is reseeded
// from a clock. Tests and benchmarks replace the clock to get the same mazes every time.

/// A clock for reseeding: any number that differs from call to call.
using TUhr = std::uint64_t (*)();

/// Reseeds the random source from the clock (a high-resolution clock unless replaced).
void Randomize();

/// Seeds the random source with a fixed value.
void RandSeed(std::uint64_t seed);

/// Replaces the clock that Randomize reads; nullptr restores the high-resolution clock.
void UhrSetzen(TUhr uhr);

/// A uniform integer from 0 to n − 1; 0 for n ≤ 0.
std::int32_t Random(std::int32_t n);

/// The state of the random source as a value, with the same draws as the source itself.
/// A loop that draws millions of times a second takes the state out, draws from it where
/// the compiler can keep it in registers, and puts it back: the numbers are those the
/// source would have given.
struct TZufall
{
    std::uint64_t s[4] = {1, 2, 3, 4};

    /// The next 64 random bits (xoshiro256**), without moving on.
    std::uint64_t Vorschau() const { return Rotl(s[1] * 5, 7) * 9; }

    /// Moves on past the bits Vorschau shows.
    void Vorruecken()
    {
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
    }

    /// What Random(n) would give next, without drawing it; 0 for n ≤ 0.
    std::int32_t VorschauRandom(std::int32_t n) const
    {
        if (n <= 0) return 0;
        // Multiply-shift maps 32 random bits onto 0..n−1; the bias is below n / 2^32.
        return static_cast<std::int32_t>(((Vorschau() >> 32) * static_cast<std::uint64_t>(n)) >>
                                         32);
    }

    /// A uniform integer from 0 to n − 1; 0 for n ≤ 0.
    std::int32_t Random(std::int32_t n)
    {
        const std::int32_t r = VorschauRandom(n);
        if (n > 0) Vorruecken();
        return r;
    }

  private:
    static std::uint64_t Rotl(std::uint64_t v, int k) { return (v << k) | (v >> (64 - k)); }
};

/// The random source's state as it stands.
TZufall ZufallNehmen();
/// Lets the random source go on from this state.
void ZufallZurueck(const TZufall& z);
