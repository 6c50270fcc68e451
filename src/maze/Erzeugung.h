#pragma once

#include "Hauptweg.h"
#include "Wendelhag.h"

#include <cstdint>

/// One maze being generated, a batch of main-path attempts at a time, so that the caller can
/// do other work between the batches and give up whenever it likes. It works on a copy: the
/// record it began from stays as it was until the caller takes the finished maze.
class TErzeugung
{
  public:
    /// Begins a maze of Breite × Hoehe cells over a copy of m, whose cells beyond the used area
    /// it keeps. Reseeds the random source when the shape can be built.
    TErzeugung(const TWendelhag& m, std::int32_t Breite, std::int32_t Hoehe);

    /// Whether the shape can be built at all: 4 to 50 rooms either way.
    bool Baubar() const { return FBaubar; }
    /// Makes at most n more main-path attempts; once one stands, lays out the side paths and
    /// finishes the maze. True when the maze is finished.
    bool Weiter(std::int64_t n);
    /// The main-path attempts made so far.
    std::int64_t Versuche() const { return FHauptweg.Versuche(); }
    /// The maze, once Weiter has said it is finished.
    const TWendelhag& Labyrinth() const { return FNeu; }

  private:
    TWendelhag FNeu;
    THauptweg FHauptweg;
    bool FBaubar = false;
    bool FFertig = false;
};
