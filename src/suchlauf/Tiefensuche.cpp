#include "Stand.h"
#include "Suchart.h"
#include "TSuchlauf.h"

/// The depth-first search on Aktuell: every change is shown and followed by a wait.
void Suchen(TSuchlauf& lauf, TFeld& cells, std::int32_t x, std::int32_t y, bool& found)
{
    auto zeigen = [&lauf](TSchritt art, std::int32_t x, std::int32_t y) {
        lauf.SchrittZeigen(art, x, y);
    };
    SuchenMit(cells, x, y, found, zeigen);
}

namespace {

TSuchende Tief(TSuchlauf& lauf)
{
    bool found = false;
    Suchen(lauf, Aktuell.Feld, Aktuell.StartX, Aktuell.StartY, found);
    return {&Aktuell, found};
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

} // namespace

const TSuchart Tiefensuche{
    "Tiefensuche", TSteuer::Start, Zahlen, Ende, nullptr, Tief, nullptr,
};
