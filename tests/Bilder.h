#pragma once

#include "Wendelhag.h"

#include <cstdint>
#include <string>
#include <vector>

// Mazes for tests, drawn as text: one line per row y = 0.., one character per column
// x = 0..: '#' Wand, ' ' Frei, 'o' Weg, 'S' Start, 'Z' Ziel, 'x' Besucht, '~' Rand, '.'
// Verlassen. The
// first and last line and column are the frame; Breite and Hoehe are the sizes inside it.

/// The maze a picture shows; StartX/StartY and ZielX/ZielY from its 'S' and 'Z'.
TWendelhag AusBild(const std::vector<std::string>& zeilen);

/// The picture of the used area of m, the frame included.
std::vector<std::string> AlsBild(const TWendelhag& m);

/// A record of the given size whose every cell, frame and beyond included, holds a code
/// drawn from a seeded generator: not a maze, but every code everywhere.
TWendelhag Zufaellig(int breite, int hoehe, std::uint32_t saat);

/// The number of cells of the used area that hold the code.
int Anzahl(const TWendelhag& m, std::uint8_t code);

/// Makes the random source's clock count up from `start`: the same start, the same mazes.
void UhrStellen(std::uint64_t start);

/// A maze of w × h rooms, with loops where asked, from the random source's clock set to
/// `saat`: the same seed, the same maze.
TWendelhag Labyrinth(int w, int h, bool kreise, std::uint64_t saat);

/// Steps from the start to every cell over cells that are not Wand, as a class would count
/// them on the board; -1 where none leads.
std::vector<std::vector<int>> Entfernungen(const TWendelhag& m);

/// The number of cells that are not Wand and can be reached from the start.
int Erreichbar(const TWendelhag& m);

/// The length in cells (start and goal included) of a shortest way from the start to the
/// goal over cells that are not Wand, by breadth-first search; 0 when there is none.
int KuerzesteLaenge(const TWendelhag& m);
