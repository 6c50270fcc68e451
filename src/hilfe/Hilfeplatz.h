#pragma once

#include <QRect>
#include <QSize>

/// Where the help window goes, as a frame in screen coordinates, so that it hides no control of
/// the main window: beside it, right or else left, where the screen `frei` has room for the
/// whole width `hilfe`; else over the maze's picture `labyrinth`, in its top right corner,
/// no larger than the picture. `fenster` is the main window's frame; a size that the screen
/// cannot hold is cut to it.
QRect Hilfeplatz(const QRect& frei, const QRect& fenster, const QRect& labyrinth,
                 const QSize& hilfe);
