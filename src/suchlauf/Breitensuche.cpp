#include "Stand.h"
#include "Suchart.h"
#include "Wendelhag.h"

#include <QCoreApplication>

namespace {

TSuchende Breit(TWendelhag& bild, TWendelhag& kopie, TMelder& melder, TGedaechtnis* merken)
{
    auto zeigen = [&](TSchritt art, std::int32_t x, std::int32_t y) {
        if (art == TSchritt::Bester) {
            // The way alone, the start on it, as the shortest-path search's copy of its best
            // way looks when it is found: the small picture shows both alike.
            kopie = NurWeg(bild);
            kopie.Feld[bild.StartX][bild.StartY] = Weg;
        }
        melder.SchrittZeigen(art, x, y);
    };
    TOhneGedaechtnis ohne;
    const bool gefunden =
        merken ? BreitensucheMit(bild.Feld, bild.StartX, bild.StartY, zeigen, *merken)
               : BreitensucheMit(bild.Feld, bild.StartX, bild.StartY, zeigen, ohne);
    // The large picture keeps the wave: where the search looked before it found the way.
    return {&bild, gefunden};
}

/// Sets the figures as before the first step; whether the line names the figures of a step.
bool Gezaehlt(TStand& s)
{
    s.Abstand = 0;
    s.Schlange = s.Schritte == 0;
    // Before the first step, and in the end's line, which names neither, nothing is counted.
    return s.Schritte > 0 && !(s.Fertig && !s.Abgebrochen);
}

void Auszaehlen(TStand& s, const TWendelhag& b)
{
    // The picture tells the queue but not its order: the start before the first step, the
    // goal while it waits (it keeps its "Z"), and the wave's edge.
    if (!Gezaehlt(s)) return;
    const TAbstaende abstand = Abstaende(b);
    bool zielWartet = false;
    for (std::int32_t x = 1; x <= b.Breite; ++x)
        for (std::int32_t y = 1; y <= b.Hoehe; ++y)
            switch (b.Feld[x][y]) {
            case Rand:
                ++s.Schlange;
                break;
            case Besucht:
                // Cells leave the queue in the order of their distance: the last is farthest.
                s.Abstand = std::max<std::int32_t>(s.Abstand, abstand[x][y]);
                break;
            case Ziel:
                for (const auto& [nx, ny] :
                     {std::pair{x + 1, y}, {x, y - 1}, {x - 1, y}, {x, y + 1}})
                    zielWartet = zielWartet || b.Feld[nx][ny] == Besucht || b.Feld[nx][ny] == Start;
                break;
            default:
                break;
            }
    if (s.Gefunden) {
        s.Abstand = abstand[b.ZielX][b.ZielY];
        return;
    }
    s.Schlange += zielWartet;
}

void Mitzaehlen(TStand& s, const std::function<const TGedaechtnis&()>& gedaechtnis)
{
    // The rule's own queue holds what the picture shows: the goal while it waits, and none of
    // the cells taken out; the distance of the last one taken out is where the wave stands.
    if (!Gezaehlt(s)) return;
    const TGedaechtnis& g = gedaechtnis();
    s.Schlange = std::int32_t(g.Hinten - g.Vorn);
    s.Abstand = g.Abstand;
}

QString Zahlen(const TStand& s)
{
    return QCoreApplication::translate("Stand", ", Abstand %1, %2 in der Schlange")
        .arg(Zahl(s.Abstand), Zellen(s.Schlange));
}

QString Ende(const TStand& s)
{
    if (!s.Beste)
        return QCoreApplication::translate("Stand", "Fertig: kein Weg zum Ziel, %1")
            .arg(Schritte(s.Schritte));
    return QCoreApplication::translate("Stand", "Fertig: kürzester Weg %1, %2")
        .arg(Zellen(s.Beste), Schritte(s.Schritte));
}

// As BreitensucheMit runs it: a step takes one cell out and puts its open neighbours in.
constexpr std::array<const char*, 7> Ablauf{
    QT_TRANSLATE_NOOP("Suchart", "Start in die Schlange"),
    QT_TRANSLATE_NOOP("Suchart", "solange die Schlange nicht leer ist:"),
    QT_TRANSLATE_NOOP("Suchart", "  nimm die älteste Zelle heraus"),
    QT_TRANSLATE_NOOP("Suchart", "  Ziel? Weg zurück zum Start markieren"),
    QT_TRANSLATE_NOOP("Suchart", "  sonst: besucht; offene Nachbarn"),
    QT_TRANSLATE_NOOP("Suchart", "    rechts, oben, links, unten hinten an"),
    QT_TRANSLATE_NOOP("Suchart", "Schlange leer: kein Weg"),
};

} // namespace

const TSuchart Breitensuche{
    QT_TRANSLATE_NOOP("Suchart", "Breitensuche"),
    TSteuer::Breitensuche,
    Zahlen,
    Ende,
    QT_TRANSLATE_NOOP("Suchart", "kürzester Weg"),
    false,
    true,
    Breit,
    Auszaehlen,
    true,
    QT_TRANSLATE_NOOP("Suchart", "die Breitensuche nimmt immer die älteste Zelle der Schlange"),
    "",
    Ablauf,
    // Heimweg (the goal taken out), Bester (the way back at the start), Welle, Rueckweg.
    {-1, -1, 3, 3, 2, 3},
    6,
    Mitzaehlen,
};
