#pragma once

#include "Wendelhag.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>

/// How long Erzeugen tries a shape before it gives up, and how many main-path attempts
/// it makes at the most. Long, narrow shapes meet the main path's rule so rarely that
/// without a bound a click could keep the program generating for hours.
struct TGrenze
{
    std::int64_t Versuche = std::numeric_limits<std::int64_t>::max();
    std::chrono::steady_clock::duration Dauer = std::chrono::seconds(6);
};

/// The clock that measures the bound and divides the slices.
using TZeitgeber = std::function<std::chrono::steady_clock::time_point()>;

/// How Erzeugen runs: its bound, its clock, and what its caller does between slices of
/// attempts (a window handles its messages there, so that it stays alive however long the
/// attempts take, and can end the generation).
struct TAblauf
{
    TGrenze Grenze;
    TZeitgeber Zeitgeber = std::chrono::steady_clock::now;
    /// How long, on the clock, a slice of attempts runs before Zwischendurch runs again.
    std::chrono::steady_clock::duration Scheibe = std::chrono::milliseconds(20);
    /// Runs before every slice, the first included; when it gives false, the generation ends
    /// without a maze. Empty: the attempts run on until the maze stands or the bound runs out.
    std::function<bool()> Zwischendurch;
};

/// Fills m with a new random maze without loops, Breite × Hoehe cells (2·w + 1 by 2·h + 1).
/// Returns false, with m as it was, for a shape it cannot build (fewer than 4 rooms either
/// way, more than fits the record, or no main path long enough within the bound) and when
/// Zwischendurch ended it.
bool Erzeugen(TWendelhag& m, std::int32_t Breite, std::int32_t Hoehe, const TAblauf& ablauf = {});

/// Opens side paths from open rooms of m until Rest cells (2 a room) have been opened.
void Seitenwege(TWendelhag& m, std::int32_t Rest);
