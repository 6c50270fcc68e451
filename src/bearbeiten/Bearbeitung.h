#pragma once

#include "Wendelhag.h"

#include <cstdint>
#include <vector>

/// A maze being changed by hand, with every change since it was generated or opened kept
/// for undo and redo. A stroke (a press, the moves of a drag, the release) is one change:
/// pressed on a wall or open floor it turns that cell over and paints the cell's new kind
/// on every wall or floor cell it passes; pressed on the start or the goal it carries that
/// cell to each open cell it reaches. Only the maze proper (1..Breite, 1..Hoehe) changes,
/// its border lines included; the frame of walls around it stays, and with it the searches'
/// guard. A way's marks (Weg) are no part of the maze: they are taken as open floor.
class TBearbeitung
{
  public:
    TBearbeitung() = default;
    explicit TBearbeitung(const TWendelhag& m) { Neu(m); }

    /// Starts over from m, as generated or opened: no stroke, no history.
    void Neu(const TWendelhag& m);
    /// The maze as it stands, with every change so far.
    const TWendelhag& Labyrinth() const { return FLabyrinth; }

    /// Whether the cell may change: one of the maze proper.
    bool Bearbeitbar(std::int32_t x, std::int32_t y) const;

    /// Starts a stroke at the cell (ending one still under way); whether the maze changed.
    /// Outside the maze proper no stroke starts.
    bool Druecken(std::int32_t x, std::int32_t y);
    /// Carries the stroke on to the cell, through every cell on the straight way there;
    /// whether the maze changed. Without a stroke, or outside the maze proper, nothing.
    bool Ziehen(std::int32_t x, std::int32_t y);
    /// Ends the stroke; what it changed becomes one step of the history.
    void Loslassen();
    /// Whether a stroke is under way.
    bool Zieht() const { return FArt != TArt::Keine; }

    /// Takes the last change back (ending a stroke first); whether there was one.
    bool Rueckgaengig();
    /// Does the change taken back last again; whether there was one.
    bool Wiederholen();
    bool KannRueckgaengig() const;
    bool KannWiederholen() const;

    /// Notes that the maze as it stands is saved.
    void GesichertMerken() { FGesichert = int(FGetan); }
    /// Whether the maze differs by a change from the one last saved, or, when it was never
    /// saved, from the one generated or opened.
    bool Ungesichert() const;

  private:
    /// One cell that a change turned from one code to another.
    struct TZelle
    {
        std::uint8_t x = 0, y = 0, Vorher = 0, Nachher = 0;
    };
    /// A change: its cells and where start and goal were before and after it.
    struct TSchritt
    {
        std::vector<TZelle> Zellen;
        std::uint8_t Vorher[4]{}, Nachher[4]{}; ///< StartX, StartY, ZielX, ZielY
    };
    enum class TArt { Keine, Malen, Start, Ziel };

    void Setzen(std::int32_t x, std::int32_t y, std::uint8_t code);
    bool Betreten(std::int32_t x, std::int32_t y);
    void Anwenden(const TSchritt& s, bool rueckwaerts);
    void Lage(std::uint8_t (&lage)[4]) const;

    TWendelhag FLabyrinth;
    std::vector<TSchritt> FSchritte; ///< the history; the first FGetan are applied
    std::size_t FGetan = 0;
    int FGesichert = 0; ///< FGetan when last saved; -1 when that state left the history

    TArt FArt = TArt::Keine;     ///< what the stroke under way does
    std::uint8_t FMalen = Wand;  ///< the kind the stroke paints
    std::int32_t FX = 0, FY = 0; ///< where the stroke stands
    TSchritt FStrich;            ///< what the stroke changed so far
};
