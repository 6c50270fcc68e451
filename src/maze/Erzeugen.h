#pragma once

#include "Wendelhag.h"

#include <chrono>
#include <cstdint>
#include <limits>

/// How long Erzeugen tries a shape before it gives up, and how many main-path attempts
/// it makes at the most. Long, narrow shapes meet the main path's rule so rarely that
/// without a bound a click could keep the program generating for hours.
struct TGrenze
{
    std::int64_t Versuche = std::numeric_limits<std::int64_t>::max();
    std::chrono::steady_clock::duration Dauer = std::chrono::seconds(6);
};

/// Fills m with a new random maze without loops, Breite × Hoehe cells (2·w + 1 by 2·h + 1).
/// Returns false, with m as it was, for a shape it cannot build: fewer than 4 rooms
/// either way, more than fits the record, or no main path long enough within the bound.
bool Erzeugen(TWendelhag& m, std::int32_t Breite, std::int32_t Hoehe, TGrenze grenze = {});

/// Walks main-path attempts in m, whose Breite and Hoehe are set, until one is long enough;
/// its length in cells goes to Laenge. False when the bound ran out first.
bool Hauptweg(TWendelhag& m, std::int32_t& Laenge, TGrenze grenze);

/// Opens side paths from open rooms of m until Rest cells (2 a room) have been opened.
void Seitenwege(TWendelhag& m, std::int32_t Rest);
