#pragma once

#include "Wendelhag.h"

#include <cstdint>

/// Opens w more passages of m, a maze of w × h rooms, each between two rooms that are not
/// in its last row or last column, so that the maze gets loops. Draws from the random source
/// where it stands. Opens fewer only when fewer candidates are closed; nothing for sizes
/// outside 2..50 rooms.
void KreiseEinbauen(TWendelhag& m, std::int32_t w, std::int32_t h);
