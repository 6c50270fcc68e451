/*
 * Edits a maze in strokes and keeps each finished stroke as one step for undo and redo. Druecken
 * picks the kind of stroke from the cell pressed, Ziehen leads it on through Betreten, and while
 * it runs every cell is written by Setzen, which logs old and new code in FStrich. Loslassen
 * condenses that log into a step of FSchritte, and Anwenden plays steps back or forth. FGetan
 * divides the history: steps before it are applied, those from it on can be redone.
 */
#include "Bearbeitung.h"

#include <algorithm>
#include <cstdlib>

void TBearbeitung::Neu(const TWendelhag& m)
{
    FLabyrinth = OhneWeg(m);
    FSchritte.clear();
    FGetan = 0;
    // Equal to FGetan, so a fresh maze counts as saved.
    FGesichert = 0;
    FArt = TArt::Keine;
    FStrich = {};
}

bool TBearbeitung::Bearbeitbar(std::int32_t x, std::int32_t y) const
{
    return x >= 1 && x <= std::min(FLabyrinth.Breite, MaxZellen) && y >= 1 &&
           y <= std::min(FLabyrinth.Hoehe, MaxZellen);
}

void TBearbeitung::Lage(std::uint8_t (&lage)[4]) const
{
    lage[0] = FLabyrinth.StartX;
    lage[1] = FLabyrinth.StartY;
    lage[2] = FLabyrinth.ZielX;
    lage[3] = FLabyrinth.ZielY;
}

void TBearbeitung::Setzen(std::int32_t x, std::int32_t y, std::uint8_t code)
{
    std::uint8_t& zelle = FLabyrinth.Feld[x][y];
    // Logged before the write, because zelle refers to the cell itself and would already hold the
    // new code.
    FStrich.Zellen.push_back({std::uint8_t(x), std::uint8_t(y), zelle, code});
    zelle = code;
}

bool TBearbeitung::Druecken(std::int32_t x, std::int32_t y)
{
    // Puts a stroke still under way into the history before FStrich is cleared below, even if the
    // new press lands outside.
    Loslassen();
    if (!Bearbeitbar(x, y)) return false;
    FStrich = {};
    Lage(FStrich.Vorher);
    FX = x;
    FY = y;
    switch (FLabyrinth.Feld[x][y]) {
    case Start:
        // False because no cell has changed yet, though the stroke is now under way.
        FArt = TArt::Start;
        return false;
    case Ziel:
        FArt = TArt::Ziel;
        return false;
    case Wand:
        FMalen = Frei;
        break;
    default:
        FMalen = Wand;
        break;
    }
    FArt = TArt::Malen;
    Setzen(x, y, FMalen);
    return true;
}

bool TBearbeitung::Betreten(std::int32_t x, std::int32_t y)
{
    std::uint8_t& zelle = FLabyrinth.Feld[x][y];
    if (FArt == TArt::Malen) {
        // Start and goal stay where they are; a stroke paints around them.
        if ((zelle != Wand && zelle != Frei) || zelle == FMalen) return false;
        Setzen(x, y, FMalen);
        return true;
    }
    // A wall or the other end is not entered: the carried cell waits where it is until an open
    // cell is reached.
    if (zelle != Frei) return false;
    const bool start = FArt == TArt::Start;
    std::uint8_t& altX = start ? FLabyrinth.StartX : FLabyrinth.ZielX;
    std::uint8_t& altY = start ? FLabyrinth.StartY : FLabyrinth.ZielY;
    // altX and altY refer to the maze's own coordinates, so they are updated only after the old
    // cell is cleared.
    Setzen(altX, altY, Frei);
    Setzen(x, y, start ? Start : Ziel);
    altX = std::uint8_t(x);
    altY = std::uint8_t(y);
    return true;
}

bool TBearbeitung::Ziehen(std::int32_t x, std::int32_t y)
{
    if (FArt == TArt::Keine || !Bearbeitbar(x, y)) return false;
    if (FArt != TArt::Malen) {
        FX = x;
        FY = y;
        return Betreten(x, y);
    }
    // From cell to cell by their sides, keeping closest to the straight line: a quick drag
    // whose moves skip cells still paints an unbroken line.
    const std::int32_t nx = std::abs(x - FX), ny = std::abs(y - FY);
    const std::int32_t sx = x > FX ? 1 : -1, sy = y > FY ? 1 : -1;
    bool geaendert = false;
    for (std::int32_t i = 0, j = 0; i < nx || j < ny;) {
        // Steps along the axis whose next cell border the line crosses first, y on a tie. With nx
        // = 3 and ny = 1 the order is x, y, x, x.
        if ((1 + 2 * i) * ny < (1 + 2 * j) * nx) {
            FX += sx;
            ++i;
        } else {
            FY += sy;
            ++j;
        }
        geaendert |= Betreten(FX, FY);
    }
    return geaendert;
}

void TBearbeitung::Loslassen()
{
    if (FArt == TArt::Keine) return;
    FArt = TArt::Keine;
    // Only what the stroke changed in the end is a change: a cell turned and turned back,
    // or a start carried off and back, is none.
    TSchritt schritt;
    for (const TZelle& z : FStrich.Zellen) {
        auto gleich = [&z](const TZelle& a) { return a.x == z.x && a.y == z.y; };
        auto it = std::find_if(schritt.Zellen.begin(), schritt.Zellen.end(), gleich);
        if (it == schritt.Zellen.end())
            schritt.Zellen.push_back(z);
        else
            it->Nachher = z.Nachher;
    }
    std::erase_if(schritt.Zellen, [](const TZelle& z) { return z.Vorher == z.Nachher; });
    std::copy(std::begin(FStrich.Vorher), std::end(FStrich.Vorher), schritt.Vorher);
    Lage(schritt.Nachher);
    FStrich = {};
    if (schritt.Zellen.empty()) return;
    // A new change after changes taken back leaves no way to redo them.
    FSchritte.resize(FGetan);
    // The saved state was among the steps just dropped. Saved at 3, undone to 1 and changed twice,
    // FGetan would be 3 again and wrongly match without the -1.
    if (FGesichert > int(FGetan)) FGesichert = -1;
    FSchritte.push_back(std::move(schritt));
    ++FGetan;
}

void TBearbeitung::Anwenden(const TSchritt& s, bool rueckwaerts)
{
    if (rueckwaerts)
        for (auto it = s.Zellen.rbegin(); it != s.Zellen.rend(); ++it)
            FLabyrinth.Feld[it->x][it->y] = it->Vorher;
    else
        for (const TZelle& z : s.Zellen)
            FLabyrinth.Feld[z.x][z.y] = z.Nachher;
    const std::uint8_t(&lage)[4] = rueckwaerts ? s.Vorher : s.Nachher;
    FLabyrinth.StartX = lage[0];
    FLabyrinth.StartY = lage[1];
    FLabyrinth.ZielX = lage[2];
    FLabyrinth.ZielY = lage[3];
}

bool TBearbeitung::Rueckgaengig()
{
    Loslassen();
    if (FGetan == 0) return false;
    Anwenden(FSchritte[--FGetan], true);
    return true;
}

bool TBearbeitung::Wiederholen()
{
    Loslassen();
    if (FGetan == FSchritte.size()) return false;
    Anwenden(FSchritte[FGetan++], false);
    return true;
}

bool TBearbeitung::KannRueckgaengig() const
{
    return FGetan > 0 || !FStrich.Zellen.empty();
}

bool TBearbeitung::KannWiederholen() const
{
    return FGetan < FSchritte.size();
}

bool TBearbeitung::Ungesichert() const
{
    // A running stroke's changes count before Loslassen has made them a step.
    return FGesichert != int(FGetan) || !FStrich.Zellen.empty();
}
