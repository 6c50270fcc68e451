// The model is a program of its own without Qt: this file is built with nothing but the maze
// library (no Qt include path, no Qt library, not even Qt Test), and in it a maze is generated,
// gets its loops and is walked by both searches' rules as the window walks it, without a frame
// to show. Should a header of the model reach for Qt again, this file no longer compiles.

#include "Erzeugen.h"
#include "Kreise.h"
#include "Kreistest.h"
#include "Suche.h"
#include "Wendelhag.h"
#include "Zufall.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>

namespace {

/// The cells of the maze proper that hold the code.
int Anzahl(const TFeld& f, const TWendelhag& m, std::uint8_t code)
{
    int n = 0;
    for (int x = 1; x <= m.Breite; ++x)
        for (int y = 1; y <= m.Hoehe; ++y)
            n += f[x][y] == code;
    return n;
}

/// The cells of a shortest way from start to goal, both counted, found breadth-first over the
/// cells that are not Wand: an answer reached without the rule under test. 0 when there is none.
int Breitensuche(const TWendelhag& m)
{
    std::array<std::array<int, 103>, 103> abstand{};
    std::deque<std::pair<int, int>> offen{{m.StartX, m.StartY}};
    abstand[m.StartX][m.StartY] = 1;
    while (!offen.empty()) {
        const auto [x, y] = offen.front();
        offen.pop_front();
        if (x == m.ZielX && y == m.ZielY) return abstand[x][y];
        const int schritte[4][2] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
        for (const auto& s : schritte) {
            const int nx = x + s[0];
            const int ny = y + s[1];
            if (m.Feld[nx][ny] == Wand || abstand[nx][ny] != 0) continue;
            abstand[nx][ny] = abstand[x][y] + 1;
            offen.emplace_back(nx, ny);
        }
    }
    return 0;
}

/// What both searches give on a fresh copy of m.
struct TBefund
{
    bool Gefunden = false;    ///< the depth-first search reached the goal
    int Tiefe = 0;            ///< cells of its way, start and goal counted
    int Kuerzeste = 0;        ///< cells of the way the shortest search kept, both ends counted
    int Markiert = 0;         ///< Weg cells of the best way's copy
    bool Aufgeraeumt = false; ///< the shortest search left every cell as it found it
};

TBefund Suchen(const TWendelhag& m)
{
    auto nichts = [](TSchritt, std::int32_t, std::int32_t) {};
    auto ohne = [] {};
    TBefund b;

    TFeld tiefe = m.Feld;
    SuchenMit(tiefe, m.StartX, m.StartY, b.Gefunden, nichts);
    // The way is marked from the start up to the cell before the goal.
    b.Tiefe = Anzahl(tiefe, m, Weg) + 1;

    TFeld best{};
    TFeld feld = m.Feld;
    std::int32_t laenge = MaxZellen * MaxZellen;
    KuerzesterWegMit(best, laenge, m.StartX, m.StartY, feld, 1, nichts, ohne);
    b.Kuerzeste = laenge;
    b.Markiert = Anzahl(best, m, Weg);
    // Every cell it entered is open floor again, the start among them.
    TFeld vorher = m.Feld;
    vorher[m.StartX][m.StartY] = Frei;
    b.Aufgeraeumt = feld == vorher;
    return b;
}

std::uint64_t FesteUhr()
{
    return 4711;
}

} // namespace

int main()
{
    int fehler = 0;
    auto Pruefe = [&fehler](bool gilt, const char* was) {
        if (gilt) return;
        std::fprintf(stderr, "not so: %s\n", was);
        ++fehler;
    };

    // 12 × 9 rooms: a maze of 25 × 19 cells.
    UhrSetzen(FesteUhr);
    TWendelhag m;
    Pruefe(Erzeugen(m, 25, 19), "a maze of 12 x 9 rooms is generated");
    Pruefe(m.Breite == 25 && m.Hoehe == 19, "it has the size asked for");
    TWendelhag wieder;
    Erzeugen(wieder, 25, 19);
    Pruefe(wieder.Feld == m.Feld, "the same clock gives the same maze");
    Pruefe(!HatKreis(m), "a generated maze has no loop");

    // Without loops there is one way, and both searches find it.
    const int einzige = Breitensuche(m);
    Pruefe(einzige >= 3, "the goal can be reached from the start");
    TBefund ohneKreise = Suchen(m);
    Pruefe(ohneKreise.Gefunden, "without loops the depth-first search finds the goal");
    Pruefe(ohneKreise.Tiefe == einzige, "without loops the depth-first way is the only way");
    Pruefe(ohneKreise.Kuerzeste == einzige, "without loops the shortest way is the only way");
    Pruefe(ohneKreise.Markiert == einzige - 1, "the best way's copy marks start to goal");
    Pruefe(ohneKreise.Aufgeraeumt, "without loops the shortest search leaves the maze as it was");

    const int offenVorher = Anzahl(m.Feld, m, Frei);
    KreiseEinbauen(m, 12, 9);
    Pruefe(Anzahl(m.Feld, m, Frei) == offenVorher + 12, "12 rooms across open 12 more passages");
    Pruefe(HatKreis(m), "the opened passages make loops");

    // With loops the depth-first search still finds a way, and the shortest is no longer.
    const int kuerzeste = Breitensuche(m);
    TBefund mitKreisen = Suchen(m);
    Pruefe(mitKreisen.Gefunden, "with loops the depth-first search finds the goal");
    Pruefe(mitKreisen.Kuerzeste == kuerzeste, "with loops the shortest way is a shortest one");
    Pruefe(mitKreisen.Kuerzeste <= mitKreisen.Tiefe, "no longer than the depth-first way");
    Pruefe(mitKreisen.Markiert == kuerzeste - 1, "the best way's copy marks start to goal");
    Pruefe(mitKreisen.Aufgeraeumt, "with loops the shortest search leaves the maze as it was");

    UhrSetzen(nullptr);
    if (fehler == 0) std::puts("the model works without Qt");
    return fehler == 0 ? 0 : 1;
}
