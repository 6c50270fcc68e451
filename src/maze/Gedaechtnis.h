#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// What a search holds in mind between two frames, as a class would draw it on the board: the
// depth-first and the shortest-path search a stack of the cells of their way, each with how
// many of its four directions it has tried; the breadth-first search its queue and the
// distance it has reached. The searches' rules keep it up to date when they are given one;
// TOhneGedaechtnis costs them nothing.

/// A cell of the way on the stack, and how many of right, up, left, down it has tried: the
/// direction it is trying now included.
struct TEbene
{
    std::uint8_t X = 0;
    std::uint8_t Y = 0;
    std::uint8_t Probiert = 0;

    bool operator==(const TEbene&) const = default;
};

/// The queue's cells are numbered x·103 + y.
inline constexpr std::int32_t Zellnummer(std::int32_t x, std::int32_t y)
{
    return x * 103 + y;
}

/// The memory of a running search at a frame.
struct TGedaechtnis
{
    /// Depth-first and shortest way: the way from the start, its last cell on top. A cell
    /// given up leaves it before its frame; a way found stays on it until its return.
    std::vector<TEbene> Stapel;
    /// Shortest way: the length in cells that a way must stay under to go on, the best way's
    /// or, before the first, one more than any way can have.
    std::int32_t Schranke = 0;
    /// Breadth-first: the queue, cells [Vorn, Hinten) of Schlange waiting, the oldest first;
    /// valid while the search runs.
    const std::uint16_t* Schlange = nullptr;
    std::size_t Vorn = 0;
    std::size_t Hinten = 0;
    /// Breadth-first: steps from the start to the cell last taken out of the queue.
    std::int32_t Abstand = 0;
    /// Breadth-first: the goal was taken out; the way back is being marked.
    bool Rueckweg = false;

    void Betreten(std::int32_t x, std::int32_t y)
    {
        Stapel.push_back({std::uint8_t(x), std::uint8_t(y), 0});
    }
    void Probieren(std::uint8_t richtung) { Stapel.back().Probiert = std::uint8_t(richtung + 1); }
    void Verlassen() { Stapel.pop_back(); }
    void SchrankeSetzen(std::int32_t laenge) { Schranke = laenge; }
    void Welle(const std::uint16_t* schlange, std::size_t vorn, std::size_t hinten,
               std::int32_t abstand, bool rueckweg)
    {
        Schlange = schlange;
        Vorn = vorn;
        Hinten = hinten;
        Abstand = abstand;
        Rueckweg = rueckweg;
    }
};

/// For a search that nobody watches: every call is empty and vanishes.
struct TOhneGedaechtnis
{
    void Betreten(std::int32_t, std::int32_t) {}
    void Probieren(std::uint8_t) {}
    void Verlassen() {}
    void SchrankeSetzen(std::int32_t) {}
    void Welle(const std::uint16_t*, std::size_t, std::size_t, std::int32_t, bool) {}
};
