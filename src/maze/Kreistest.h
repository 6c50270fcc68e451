#pragma once

#include "Wendelhag.h"

/// Whether the open cells of m's maze proper (every cell that is not Wand) contain a cycle,
/// two cells being joined when they touch by a side; a 2 × 2 block of open cells is one.
bool HatKreis(const TWendelhag& m);
