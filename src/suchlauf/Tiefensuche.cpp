#include "Stand.h"
#include "Suchart.h"

/// The depth-first search: every change is reported to `melder`.
template <class TMerken>
void Suchen(TMelder& melder, TFeld& cells, std::int32_t x, std::int32_t y, bool& found,
            TMerken& merken)
{
    auto zeigen = [&melder](TSchritt art, std::int32_t x, std::int32_t y) {
        melder.SchrittZeigen(art, x, y);
    };
    SuchenMit(cells, x, y, found, zeigen, merken);
}

namespace {

TSuchende Tief(TWendelhag& bild, TWendelhag&, TMelder& melder, TGedaechtnis* merken)
{
    bool found = false;
    TOhneGedaechtnis ohne;
    if (merken)
        Suchen(melder, bild.Feld, bild.StartX, bild.StartY, found, *merken);
    else
        Suchen(melder, bild.Feld, bild.StartX, bild.StartY, found, ohne);
    return {&bild, found};
}

QString Zahlen(const TStand& s)
{
    return ", Weg " + Zellen(s.Weg);
}

QString Ende(const TStand& s)
{
    if (!s.Gefunden) return "Fertig: kein Weg zum Ziel, " + Schritte(s.Schritte);
    return "Fertig: Weg gefunden, " + Zellen(s.Weg) + ", " + Schritte(s.Schritte);
}

// The recursion as SuchenMit runs it: the goal ends every level, a cell that is not open is
// never entered, and only the way found stays marked.
constexpr std::array<const char*, 8> Ablauf{
    "suche(Zelle):",
    "  Ziel? gefunden, zurück",
    "  nicht frei? zurück",
    "  Zelle auf den Weg, auf den Stapel",
    "  probiere rechts, oben, links, unten:",
    "    suche(Nachbar), bis gefunden",
    "  gefunden: zurück zum Start, Weg bleibt",
    "  sonst: Zelle frei, vom Stapel, zurück",
};

} // namespace

const TSuchart Tiefensuche{
    "Tiefensuche",
    TSteuer::Start,
    Zahlen,
    Ende,
    "Weg gefunden",
    false,
    false,
    Tief,
    nullptr,
    false,
    "die Tiefensuche probiert immer zuerst rechts, dann oben, links, unten",
    "die Tiefensuche geht erst zurück, wenn keine Richtung mehr offen ist",
    Ablauf,
    // Vor, Zurueck, Heimweg; it finds no better ways and has no queue.
    {3, 7, 6, -1, -1, -1},
};
