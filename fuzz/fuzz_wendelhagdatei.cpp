#include "Wendelhagdatei.h"

#include <cstdint>
#include <cstdlib>

// Any bytes: reading either gives a maze or a reason, never both. A maze keeps every rule of
// the format, checked here cell by cell: 3 to 101 cells either way, only walls, floor, one
// start and one goal where the record says they are, walls around and beyond it. Written
// and read again, it is the very same record.

namespace {

void Pruefen(bool gut)
{
    if (!gut) std::abort();
}

void Regeln(const TWendelhag& m)
{
    Pruefen(m.Breite >= 3 && m.Breite <= 101 && m.Hoehe >= 3 && m.Hoehe <= 101);
    int starts = 0, ziele = 0;
    for (int x = 0; x < 103; ++x)
        for (int y = 0; y < 103; ++y) {
            const std::uint8_t c = m.Feld[x][y];
            const bool innen = x >= 1 && x <= m.Breite && y >= 1 && y <= m.Hoehe;
            if (!innen) {
                Pruefen(c == Wand);
                continue;
            }
            Pruefen(c == Wand || c == Frei || c == Start || c == Ziel);
            starts += c == Start;
            ziele += c == Ziel;
        }
    Pruefen(starts == 1 && ziele == 1);
    Pruefen(m.Feld[m.StartX][m.StartY] == Start);
    Pruefen(m.Feld[m.ZielX][m.ZielY] == Ziel);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const TGelesen g =
        WendelhagLesen(QByteArrayView(reinterpret_cast<const char*>(daten), qsizetype(groesse)));
    Pruefen(g.Labyrinth.has_value() == g.Grund.isEmpty());
    if (!g.Labyrinth) return 0;
    const TWendelhag& m = *g.Labyrinth;
    Regeln(m);
    Pruefen(!Regelverstoss(m));

    const TGelesen wieder = WendelhagLesen(WendelhagText(m));
    Pruefen(wieder.Labyrinth.has_value());
    const TWendelhag& n = *wieder.Labyrinth;
    Pruefen(n.Breite == m.Breite && n.Hoehe == m.Hoehe && n.StartX == m.StartX &&
            n.StartY == m.StartY && n.ZielX == m.ZielX && n.ZielY == m.ZielY && n.Feld == m.Feld);
    return 0;
}
