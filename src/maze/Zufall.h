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
