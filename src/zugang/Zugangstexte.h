#pragma once

#include "Wendelhag.h"

#include <QString>

#include <cstdint>

// What the pictures and the sliders say to a screen reader, in the words a class uses.

/// Where cell (x, y) lies in a maze of breite × hoehe cells, by thirds: "links", "rechts
/// oben", "oben", "in der Mitte".
QString Lage(std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe);

/// The large picture's name for the maze m it shows: "Labyrinth 15 × 10 mit Kreisen, Start
/// links, Ziel rechts" (the size in rooms, or in cells for a maze of an even side), "Noch
/// kein Labyrinth" for none (no width).
QString LabyrinthName(const TWendelhag& m);

/// The small picture's name from the cells of the way it shows, start and goal included:
/// "Bester Weg, 61 Zellen", the breadth-first search's "Kürzester Weg, 61 Zellen"; without a
/// way (0) "Bester Weg: noch keiner", after a search that found none "Kein Weg zum Ziel".
QString WegName(std::int32_t zellen, bool breitensuche, bool ohneWegFertig);

/// The pace in words: "1 Schritt in der Sekunde", "1.000 Schritte in der Sekunde", "so
/// schnell wie möglich", "sofort".
QString TempoWorte(int schritteProSekunde);
