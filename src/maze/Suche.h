#pragma once

#include "Gedaechtnis.h"
#include "Wendelhag.h"

#include <array>
#include <cstdint>

// The searches' rules, free of any window. After every change of a cell, and after every other
// moment a class should see, a search calls `zeigen(art, x, y)`: in the window each call is a
// frame (repaint, record, wait for the next step). Neither search needs a bounds test: the
// frame of walls keeps every walk in the array.

/// What a step of a search did; each is one frame.
enum class TSchritt : std::uint8_t {
    Vor,      ///< entered (x, y): it is Weg now
    Zurueck,  ///< gave (x, y) up: it is Frei again
    Heimweg,  ///< depth-first: returned through (x, y) on the way found, which stays Weg
    Bester,   ///< shortest way: reached the goal (x, y) on a way shorter than the best so far;
              ///< breadth-first: the way back has reached the start (x, y)
    Welle,    ///< breadth-first: took (x, y) out of the queue, which is Besucht now unless it
              ///< is the start; its open neighbours are Rand now, in the queue
    Rueckweg, ///< breadth-first: (x, y), on the way back from the goal, is Weg now
};

/// Depth-first search from (x, y) for the goal: the way being tried is Weg, a cell given up
/// is Frei again, and the first way found stays marked, up to the cell before the goal.
/// `merken` holds the way as a stack and what its top has tried (TGedaechtnis).
template <class TZeigen, class TMerken>
void SuchenMit(TFeld& f, std::int32_t x, std::int32_t y, bool& gefunden, TZeigen& zeigen,
               TMerken& merken)
{
    switch (f[x][y]) {
    case Ziel:
        gefunden = true;
        return;
    case Frei:
    case Start:
        f[x][y] = Weg;
        merken.Betreten(x, y);
        zeigen(TSchritt::Vor, x, y);
        // Right, up, left, down; once the goal is found every pending level stops trying.
        merken.Probieren(0);
        SuchenMit(f, x + 1, y, gefunden, zeigen, merken);
        if (!gefunden) merken.Probieren(1), SuchenMit(f, x, y - 1, gefunden, zeigen, merken);
        if (!gefunden) merken.Probieren(2), SuchenMit(f, x - 1, y, gefunden, zeigen, merken);
        if (!gefunden) merken.Probieren(3), SuchenMit(f, x, y + 1, gefunden, zeigen, merken);
        if (gefunden) {
            // The way home is on the stack until the search has returned through it.
            zeigen(TSchritt::Heimweg, x, y);
            merken.Verlassen();
            return;
        }
        f[x][y] = Frei;
        merken.Verlassen();
        zeigen(TSchritt::Zurueck, x, y);
        return;
    default:
        return;
    }
}

template <class TZeigen>
void SuchenMit(TFeld& f, std::int32_t x, std::int32_t y, bool& gefunden, TZeigen& zeigen)
{
    TOhneGedaechtnis ohne;
    SuchenMit(f, x, y, gefunden, zeigen, ohne);
}

/// Shortest way from (x, y) to the goal by branch and bound: every simple way is tried that
/// is still shorter than the best one so far. `laenge` counts the cells of the current way
/// including (x, y). A way that reaches the goal with fewer cells than `bestLaenge` becomes
/// the best: its length goes to `bestLaenge` and a copy of all cells, with the way marked,
/// to `best`. Every entered cell is Frei again afterwards. `abgeschnitten()` is called for
/// every open cell that the bound keeps the way from entering; it is no frame. `merken`
/// holds the way as a stack, what its top has tried, and the bound (TGedaechtnis).
template <class TZeigen, class TAbgeschnitten, class TMerken>
void KuerzesterWegMit(TFeld& best, std::int32_t& bestLaenge, std::int32_t x, std::int32_t y,
                      TFeld& f, std::int32_t laenge, TZeigen& zeigen, TAbgeschnitten& abgeschnitten,
                      TMerken& merken)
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
        merken.SchrankeSetzen(laenge);
        best = f;
        zeigen(TSchritt::Bester, x, y);
        return;
    case Frei:
    case Start:
        f[x][y] = Weg;
        merken.Betreten(x, y);
        zeigen(TSchritt::Vor, x, y);
        merken.Probieren(0);
        KuerzesterWegMit(best, bestLaenge, x + 1, y, f, laenge + 1, zeigen, abgeschnitten, merken);
        merken.Probieren(1);
        KuerzesterWegMit(best, bestLaenge, x, y - 1, f, laenge + 1, zeigen, abgeschnitten, merken);
        merken.Probieren(2);
        KuerzesterWegMit(best, bestLaenge, x - 1, y, f, laenge + 1, zeigen, abgeschnitten, merken);
        merken.Probieren(3);
        KuerzesterWegMit(best, bestLaenge, x, y + 1, f, laenge + 1, zeigen, abgeschnitten, merken);
        f[x][y] = Frei;
        merken.Verlassen();
        zeigen(TSchritt::Zurueck, x, y);
        return;
    default:
        return;
    }
}

template <class TZeigen, class TAbgeschnitten>
void KuerzesterWegMit(TFeld& best, std::int32_t& bestLaenge, std::int32_t x, std::int32_t y,
                      TFeld& f, std::int32_t laenge, TZeigen& zeigen, TAbgeschnitten& abgeschnitten)
{
    TOhneGedaechtnis ohne;
    KuerzesterWegMit(best, bestLaenge, x, y, f, laenge, zeigen, abgeschnitten, ohne);
}

/// Breadth-first search from the start (x, y) for the goal: a step takes the oldest cell out
/// of the queue, marks it Besucht and puts its open neighbours in as Rand (right, up, left,
/// down, as the depth-first search tries them). Start and goal keep their codes. When the
/// goal is taken out, the way back to the start is marked Weg one cell at a time, from the
/// cell before the goal on; then `zeigen(TSchritt::Bester, x, y)` at the start. Returns
/// whether the goal was reached; without a way every cell reached from the start is Besucht.
/// `merken` sees the queue and the distance reached before every frame (TGedaechtnis).
template <class TZeigen, class TMerken>
bool BreitensucheMit(TFeld& f, std::int32_t x, std::int32_t y, TZeigen& zeigen, TMerken& merken)
{
    // Each cell goes into the queue at most once, so one slot a cell is enough; a cell
    // remembers the direction it was reached in, for the way back.
    constexpr std::int32_t N = 103;
    constexpr std::uint8_t Unerreicht = 0xff;
    constexpr std::array<std::int32_t, 4> dx{1, 0, -1, 0}, dy{0, -1, 0, 1};
    std::array<std::uint16_t, N * N> schlange;
    std::array<std::uint8_t, N * N> herkunft;
    herkunft.fill(Unerreicht);
    std::size_t vorn = 0, hinten = 0;
    schlange[hinten++] = static_cast<std::uint16_t>(x * N + y);
    herkunft[std::size_t(x * N + y)] = 4;
    // The queue holds the cells of one distance before those of the next: when the cells of
    // a distance are all out, the cells waiting are exactly those one step further.
    std::int32_t abstand = 0;
    std::size_t ebeneEnde = hinten;
    while (vorn < hinten) {
        if (vorn == ebeneEnde) {
            ++abstand;
            ebeneEnde = hinten;
        }
        const std::int32_t c = schlange[vorn++];
        const std::int32_t cx = c / N, cy = c % N;
        if (f[cx][cy] == Ziel) {
            merken.Welle(schlange.data(), vorn, hinten, abstand, true);
            zeigen(TSchritt::Heimweg, cx, cy);
            // Back along the directions each cell was reached in; the start stays "S".
            std::int32_t wx = cx, wy = cy;
            for (;;) {
                const std::uint8_t d = herkunft[std::size_t(wx * N + wy)];
                wx -= dx[d];
                wy -= dy[d];
                if (herkunft[std::size_t(wx * N + wy)] == 4) break;
                f[wx][wy] = Weg;
                zeigen(TSchritt::Rueckweg, wx, wy);
            }
            zeigen(TSchritt::Bester, wx, wy);
            return true;
        }
        if (f[cx][cy] == Rand) f[cx][cy] = Besucht;
        for (std::uint8_t d = 0; d < 4; ++d) {
            const std::int32_t nx = cx + dx[d], ny = cy + dy[d];
            const std::uint8_t n = f[nx][ny];
            if ((n != Frei && n != Ziel) || herkunft[std::size_t(nx * N + ny)] != Unerreicht)
                continue;
            herkunft[std::size_t(nx * N + ny)] = d;
            schlange[hinten++] = static_cast<std::uint16_t>(nx * N + ny);
            if (n == Frei) f[nx][ny] = Rand;
        }
        merken.Welle(schlange.data(), vorn, hinten, abstand, false);
        zeigen(TSchritt::Welle, cx, cy);
    }
    return false;
}

template <class TZeigen>
bool BreitensucheMit(TFeld& f, std::int32_t x, std::int32_t y, TZeigen& zeigen)
{
    TOhneGedaechtnis ohne;
    return BreitensucheMit(f, x, y, zeigen, ohne);
}
