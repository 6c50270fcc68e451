#pragma once

#include "Zustand.h"

#include <QFont>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// How the main window looks at 100 %: its fonts and colours, its size and where its controls
// stand. The zoom and a larger window start from these figures.

/// The window's font, also that of the small paint box and the status line: "System" has no
/// counterpart here, a plain sans of the same height serves.
QFont Fensterschrift();
/// The window's colours, whatever the desktop's: a light grey face (240, 240, 240) with
/// black text, for which the maze's colours and the button pictures are made.
QPalette Fensterpalette();
/// The large paint box's font: Arial bold, 13 pixels, or Liberation Sans with Arial's metrics.
QFont Labyrinthschrift();

/// The window's outer size, frame included, under a common frame.
inline constexpr QSize AussenGroesse(754, 523);
/// The client area under that frame; it holds every control.
inline constexpr QSize Innen(738, 484);

/// The size of every button.
inline constexpr QSize Knopfgroesse(137, 25);
/// Where a command's button stands; an empty rectangle for a command without a button.
QRect Knopfplatz(TSteuer steuer);

/// The large paint box: the maze and the search in it.
inline constexpr QRect Labyrinthplatz(56, 16, 377, 337);
/// The small paint box: the best way so far.
inline constexpr QRect Loesungsplatz(480, 240, 241, 217);
/// The status line under the maze, two lines high for figures beyond what real searches reach.
inline constexpr QRect Standplatz(56, 361, 377, 48);
/// The top-left corners of the pace's row and of the history's row under it.
inline constexpr QPoint Tempoplatz(56, 420);
inline constexpr QPoint Verlaufplatz(56, 453);

/// A button's own font where the window's does not serve: that of "Zufalls-Wendelhag", whose
/// picture, gap and caption are wider than its button, has half a pixel less between letters.
std::optional<QFont> Knopfschrift(TSteuer steuer);
