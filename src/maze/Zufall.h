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

    /// The next 64 random bits (xoshiro256**).
    std::uint64_t Naechste()
    {
        const std::uint64_t ergebnis = Rotl(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return ergebnis;
    }

    /// A uniform integer from 0 to n − 1; 0 for n ≤ 0.
    std::int32_t Random(std::int32_t n)
    {
        if (n <= 0) return 0;
        // Multiply-shift maps 32 random bits onto 0..n−1; the bias is below n / 2^32.
        return static_cast<std::int32_t>(((Naechste() >> 32) * static_cast<std::uint64_t>(n)) >>
                                         32);
    }

    /// Takes the last draw back: the state is again what it was before it. (The generator's
    /// step is invertible; undoing it is cheaper than keeping a copy in every step.)
    void Zuruecknehmen()
    {
        const std::uint64_t s3 = Rotl(s[3], 19); // s3 ^ s1 before
        std::uint64_t x = s[1] ^ s[2];           // s1 ^ (s1 << 17) before
        x ^= x << 17;
        x ^= x << 34;
        const std::uint64_t s1 = x;
        const std::uint64_t s0 = s[0] ^ s3;
        const std::uint64_t s2 = s[1] ^ s1 ^ s0;
        s[0] = s0;
        s[1] = s1;
        s[2] = s2;
        s[3] = s3 ^ s1;
    }

  private:
    static std::uint64_t Rotl(std::uint64_t v, int k) { return (v << k) | (v >> (64 - k)); }
};

/// The random source's state as it stands.
TZufall ZufallNehmen();
/// Lets the random source go on from this state.
void ZufallZurueck(const TZufall& z);
