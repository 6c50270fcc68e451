#pragma once

#include "Wendelhag.h"

#include <cstdint>

// The two searches, free of any window: `zeigen` is what follows every change of a cell
// (in the window: repaint the maze and wait for a step), `zeigenBest` what follows a new
// best way. Neither needs a bounds test: the frame of walls keeps every walk in the array.

/// Depth-first search from (x, y) for the goal: the way being tried is Weg, a cell given up
/// is Frei again, and the first way found stays marked, up to the cell before the goal.
template <class TZeigen>
void SuchenMit(TFeld& f, std::int32_t x, std::int32_t y, bool& gefunden, TZeigen& zeigen)
{
    switch (f[x][y]) {
    case Ziel:
        gefunden = true;
        return;
    case Frei:
    case Start:
        f[x][y] = Weg;
        zeigen();
        // Right, up, left, down; once the goal is found every pending level stops trying.
        SuchenMit(f, x + 1, y, gefunden, zeigen);
        if (!gefunden) SuchenMit(f, x, y - 1, gefunden, zeigen);
        if (!gefunden) SuchenMit(f, x - 1, y, gefunden, zeigen);
        if (!gefunden) SuchenMit(f, x, y + 1, gefunden, zeigen);
        if (!gefunden) f[x][y] = Frei;
        zeigen();
        return;
    default:
        return;
    }
}

/// Shortest way from (x, y) to the goal by branch and bound: every simple way is tried that
/// is still shorter than the best one so far. `laenge` counts the cells of the current way
/// including (x, y). A way that reaches the goal with fewer cells than `bestLaenge` becomes
/// the best: its length goes to `bestLaenge` and a copy of all cells, with the way marked,
/// to `best`. Every entered cell is Frei again afterwards.
template <class TZeigen, class TZeigenBest>
void KuerzesterWegMit(TFeld& best, std::int32_t& bestLaenge, std::int32_t x, std::int32_t y,
                      TFeld& f, std::int32_t laenge, TZeigen& zeigen, TZeigenBest& zeigenBest)
{
    // The bound comes first: a way as long as the best cannot improve it, not even at the goal.
    if (bestLaenge <= laenge) return;
    switch (f[x][y]) {
    case Ziel:
        bestLaenge = laenge;
        best = f;
        zeigenBest();
        return;
    case Frei:
    case Start:
        f[x][y] = Weg;
        zeigen();
        KuerzesterWegMit(best, bestLaenge, x + 1, y, f, laenge + 1, zeigen, zeigenBest);
        KuerzesterWegMit(best, bestLaenge, x, y - 1, f, laenge + 1, zeigen, zeigenBest);
        KuerzesterWegMit(best, bestLaenge, x - 1, y, f, laenge + 1, zeigen, zeigenBest);
        KuerzesterWegMit(best, bestLaenge, x, y + 1, f, laenge + 1, zeigen, zeigenBest);
        f[x][y] = Frei;
        zeigen();
        return;
    default:
        return;
    }
}

/// The depth-first search on the window's maze: every change is painted into the large
/// paint box and followed by a wait for the next step.
void Suchen(TFeld& cells, std::int32_t x, std::int32_t y, bool& found);

/// The shortest-path search on the window's maze: every change is painted into the large
/// paint box, every new best way into the small one, each followed by a wait.
void KuerzesterWeg(TFeld& bestCells, std::int32_t& bestLength, std::int32_t x, std::int32_t y,
                   TFeld& cells, std::int32_t length);
