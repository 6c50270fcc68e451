#pragma once

#include "Gedaechtnis.h"
#include "Suche.h"

#include <cstdint>
#include <vector>

// The stack of the depth-first and the shortest-path search follows from what a class sees:
// the way, cell by cell, and the step just shown. A level below the top has tried every
// direction up to the one its next cell lies in; the top has tried none after a step forward,
// the one it gave up after a step back, the goal's when it reached it. So the window need not
// keep it at every step of a search nobody watches, and can work it out at any frame.

/// The stack at the frame after step (art, zelle), the way then `weg` from the start to its
/// last cell (cell numbers x·103 + y), `ziel` the goal's cell. `heimOffen`: the step was on
/// the way home, whose cell leaves the stack before the next step.
void StapelAusWeg(std::vector<TEbene>& stapel, const std::vector<std::uint16_t>& weg, TSchritt art,
                  std::int32_t zelle, std::int32_t ziel, bool& heimOffen);

/// Brings the stack of the frame before step (art, zelle) to the frame after it.
void StapelNachSchritt(std::vector<TEbene>& stapel, TSchritt art, std::int32_t zelle,
                       std::int32_t ziel, bool& heimOffen);
