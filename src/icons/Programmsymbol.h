#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>

#include <array>

// The program's own symbol: a small maze in the colours the window paints mazes in, with
// the way from the start to the goal. It is built from whole blocks, so that every size
// below is drawn with whole pixels per block and stays sharp. Small sizes get a maze of
// 3 × 3 rooms, whose corridors are still two pixels wide at 16 pixels; from 48 pixels on
// there is room for 5 × 5 rooms, which read as a maze rather than as a pattern.

/// The sizes in pixels that the desktop's icon theme and the window get a picture for.
inline constexpr std::array<int, 8> Symbolgroessen = {16, 22, 24, 32, 48, 64, 128, 256};

/// Blocks per side of the maze drawn at `groesse` pixels: 7 below 48, else 11.
int SymbolBloecke(int groesse);

/// The colour of block (x, y), 0 ≤ x, y < bloecke, of the maze with that many blocks.
QRgb SymbolFarbe(int bloecke, int x, int y);

/// The symbol as a square picture of `groesse` pixels: every block has the same whole
/// number of pixels per side, the rest is a transparent margin round it.
QImage Programmsymbol(int groesse);

/// The symbol as an SVG document, for the scalable entry of the icon theme: the large maze,
/// since the theme takes the pictures above for the small sizes.
QByteArray ProgrammsymbolSvg();

/// The window icon: the picture at every size of Symbolgroessen.
QIcon Programmicon();
