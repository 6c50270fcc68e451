#pragma once

#include "Wendelhag.h"

#include <cstdint>

// The searches' rules, free of any window. After every change of a cell, and after every other
// moment a class should see, a search calls `zeigen(art, x, y)`: in the window each call is a
// frame (repaint, record, wait for the next step). Neither search needs a bounds test: the
// frame of walls keeps every walk in the array.

/// What a step of a search did; each is one frame.
enum class TSchritt : std::uint8_t {
    Vor,     ///< entered (x, y): it is Weg now
    Zurueck, ///< gave (x, y) up: it is Frei again
    Heimweg, ///< depth-first: returned through (x, y) on the way found, which stays Weg
    Bester,  ///< shortest way: reached the goal (x, y) on a way shorter than the best so far
};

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
        zeigen(TSchritt::Vor, x, y);
        // Right, up, left, down; once the goal is found every pending level stops trying.
        SuchenMit(f, x + 1, y, gefunden, zeigen);
        if (!gefunden) SuchenMit(f, x, y - 1, gefunden, zeigen);
        if (!gefunden) SuchenMit(f, x - 1, y, gefunden, zeigen);
        if (!gefunden) SuchenMit(f, x, y + 1, gefunden, zeigen);
        if (gefunden) {
            zeigen(TSchritt::Heimweg, x, y);
            return;
        }
        f[x][y] = Frei;
        zeigen(TSchritt::Zurueck, x, y);
        return;
    default:
        return;
    }
}

/// Shortest way from (x, y) to the goal by branch and bound: every simple way is tried that
/// is still shorter than the best one so far. `laenge` counts the cells of the current way
/// including (x, y). A way that reaches the goal with fewer cells than `bestLaenge` becomes
/// the best: its length goes to `bestLaenge` and a copy of all cells, with the way marked,
/// to `best`. Every entered cell is Frei again afterwards. `abgeschnitten()` is called for
/// every open cell that the bound keeps the way from entering; it is no frame.
template <class TZeigen, class TAbgeschnitten>
void KuerzesterWegMit(TFeld& best, std::int32_t& bestLaenge, std::int32_t x, std::int32_t y,
                      TFeld& f, std::int32_t laenge, TZeigen& zeigen, TAbgeschnitten& abgeschnitten)
{
    // The bound comes first: a way as long as the best cannot improve it, not even at the goal.
    if (bestLaenge <= laenge) {
        // Walls and the way itself were never open to it: only a cell it could have entered
        // counts as a way cut off.
        const std::uint8_t c = f[x][y];
        if (c == Frei || c == Start || c == Ziel) abgeschnitten();
        return;
    }
    switch (f[x][y]) {
    case Ziel:
        bestLaenge = laenge;
        best = f;
        zeigen(TSchritt::Bester, x, y);
        return;
    case Frei:
    case Start:
        f[x][y] = Weg;
        zeigen(TSchritt::Vor, x, y);
        KuerzesterWegMit(best, bestLaenge, x + 1, y, f, laenge + 1, zeigen, abgeschnitten);
        KuerzesterWegMit(best, bestLaenge, x, y - 1, f, laenge + 1, zeigen, abgeschnitten);
        KuerzesterWegMit(best, bestLaenge, x - 1, y, f, laenge + 1, zeigen, abgeschnitten);
        KuerzesterWegMit(best, bestLaenge, x, y + 1, f, laenge + 1, zeigen, abgeschnitten);
        f[x][y] = Frei;
        zeigen(TSchritt::Zurueck, x, y);
        return;
    default:
        return;
    }
}
