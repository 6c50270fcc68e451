#pragma once

#include "Gedaechtnis.h"
#include "Wendelhag.h"

#include <cstdint>
#include <vector>

// The breadth-first search's queue follows from the maze it started on: its rule takes the
// same cells out in the same order every time. So the window need not keep the queue at
// every step of a search nobody watches; when the prediction or the panel ask for it, the
// rule is walked once more up to the step shown, at most one step a cell for a whole run.

/// The queue of BreitensucheMit, step by step, without marking any cell.
class TWellenlauf
{
  public:
    /// Starts over on `anfang`, the maze as the search began on it.
    void Beginnen(const TWendelhag& anfang);
    /// Gives `g` the queue, the distance and whether the goal is out after the search's
    /// first `schritte` frames (0: before its first), as BreitensucheMit tells them; the
    /// queue stays valid until the next call.
    void Bis(std::int64_t schritte, TGedaechtnis& g);

  private:
    void Anfangen();
    bool Herausnehmen();

    TFeld FFeld{};
    std::int32_t FStart = 0;
    std::vector<std::uint16_t> FSchlange;
    std::vector<std::uint8_t> FErreicht;
    std::size_t FVorn = 0;
    std::size_t FHinten = 0;
    std::size_t FEbeneEnde = 0;
    std::int32_t FAbstand = 0;
    bool FZielHeraus = false;
    bool FAusgelaufen = false; ///< no cell is taken out after the last one walked
    /// The frames walked so far; -1 before the first request since Beginnen.
    std::int64_t FSchritte = -1;
};
