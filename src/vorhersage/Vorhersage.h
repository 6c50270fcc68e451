#pragma once

#include "Gedaechtnis.h"
#include "Suchart.h"
#include "Wendelhag.h"

#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

// The rule of each search, read backwards: from what a search holds in mind after a step,
// where its next step may go and why it goes where it goes. A class that predicts a step
// chooses among these cells, and hears the rule when it chose wrong.

/// The cells where the next step of a search of `art` may go, from what it holds in mind
/// after its step `letzter` and the large picture: for a stack, the open neighbours of its top
/// that it has not tried yet, in the order it tries them, then the cell below its top (going
/// back); for a queue, the waiting cells, the oldest first. Empty when the next step has only
/// one way to go: the way home or back from the goal.
std::vector<QPoint> Moeglichkeiten(const TSuchart& art, const TGedaechtnis& g,
                                   const TWendelhag& bild, TSchritt letzter);

/// Where the step (schritt, x, y) went, from what the search holds in mind after it: the cell
/// it entered or took out of its queue, the goal it reached, or the cell its way went back to;
/// nothing when it gave up its start.
std::optional<QPoint> Schrittziel(TSchritt schritt, std::int32_t x, std::int32_t y,
                                  const TGedaechtnis& g, const TWendelhag& bild);

/// Why the next step does not go to `tipp`, one of Moeglichkeiten, in the search's rule:
/// "die Tiefensuche probiert immer zuerst rechts, dann oben, links, unten", in German, as
/// Suchtext translates it where it is shown.
const char* Grund(const TSuchart& art, QPoint tipp, const TGedaechtnis& g);

/// The cell an arrow key names, `richtung` right, up, left, down (0..3): the neighbour in
/// that direction of the top of a stack, or of the cell a queue gave out last.
std::optional<QPoint> Pfeilzelle(const TSuchart& art, const TGedaechtnis& g, int richtung);
