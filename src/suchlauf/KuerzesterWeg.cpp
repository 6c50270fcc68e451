#include "Stand.h"
#include "Suchart.h"
#include "TSuchlauf.h"

/// The shortest-path search on Aktuell: every change is shown and followed by a wait, every
/// new best way goes to `bestCells` and into the small picture.
void KuerzesterWeg(TSuchlauf& lauf, TFeld& bestCells, std::int32_t& bestLength, std::int32_t x,
                   std::int32_t y, TFeld& cells, std::int32_t length)
{
    auto zeigen = [&lauf](TSchritt art, std::int32_t x, std::int32_t y) {
        lauf.SchrittZeigen(art, x, y);
    };
    auto abgeschnitten = [&lauf] { lauf.Abgeschnitten(); };
    KuerzesterWegMit(bestCells, bestLength, x, y, cells, length, zeigen, abgeschnitten);
}

namespace {

TSuchende Kuerzest(TSuchlauf& lauf)
{
    // The copy is taken from the maze as this search finds it, so that without any way it
    // shows the maze unmarked, not the trail of a search before.
    Kopie = Aktuell;
    // No way has more cells than the maze: the first way found is always better.
    std::int32_t bestLength = Aktuell.Breite * Aktuell.Hoehe;
    const std::int32_t grenze = bestLength;
    KuerzesterWeg(lauf, Kopie.Feld, bestLength, Aktuell.StartX, Aktuell.StartY, Aktuell.Feld, 1);
    // Without any way, Kopie is the maze as the search found it.
    return {&Kopie, bestLength < grenze};
}

QString Zahlen(const TStand& s)
{
    return ", Weg " + Zahl(s.Weg) + ", bester " +
           (s.Beste ? Zellen(s.Beste) : QStringLiteral("noch keiner")) + ", " +
           Zahl(s.Abgeschnitten) + " abgeschnitten";
}

QString Ende(const TStand& s)
{
    if (!s.Beste) return "Fertig: kein Weg zum Ziel, " + Schritte(s.Schritte);
    return "Fertig: kürzester Weg " + Zellen(s.Beste) + ", " + Zahl(s.Bessere) +
           "-mal verbessert, " + Schritte(s.Schritte);
}

} // namespace

const TSuchart Kuerzestesuche{
    "Kürzester Weg", TSteuer::StartKreise, Zahlen, Ende, &Kopie, Kuerzest, nullptr,
};
