/*
 * Converts mazes between text and TWendelhag for the tests, builds repeatable ones and measures
 * them with breadth-first walks of its own. Cells are addressed as Feld[x][y], column first, while
 * a picture is a list of rows. Both walks begin at StartX/StartY and cross whatever is not Wand.
 * The counter behind UhrStellen is shared by the whole program, so a seeded maze needs it set
 * right before generating.
 */
#include "Bilder.h"

#include "Erzeugen.h"
#include "Kreise.h"
#include "Zufall.h"

#include <cstdio>
#include <cstdlib>

#include <deque>
#include <random>

TWendelhag AusBild(const std::vector<std::string>& zeilen)
{
    TWendelhag m;
    // The frame is not counted: 7 lines of 9 characters give Hoehe 5 and Breite 7. The picture
    // needs at least one line, and the first one sets the width.
    m.Hoehe = static_cast<std::int32_t>(zeilen.size()) - 2;
    m.Breite = static_cast<std::int32_t>(zeilen.front().size()) - 2;
    for (std::size_t y = 0; y < zeilen.size(); ++y)
        for (std::size_t x = 0; x < zeilen[y].size(); ++x) {
            // '#' and unknown characters fall through the switch and stay Wand.
            std::uint8_t c = Wand;
            switch (zeilen[y][x]) {
            case ' ':
                c = Frei;
                break;
            case 'o':
                c = Weg;
                break;
            case 'x':
                c = Besucht;
                break;
            case '~':
                c = Rand;
                break;
            case '.':
                c = Verlassen;
                break;
            case 'S':
                c = Start;
                m.StartX = static_cast<std::uint8_t>(x);
                m.StartY = static_cast<std::uint8_t>(y);
                break;
            case 'Z':
                c = Ziel;
                m.ZielX = static_cast<std::uint8_t>(x);
                m.ZielY = static_cast<std::uint8_t>(y);
                break;
            default:
                break;
            }
            m.Feld[x][y] = c;
        }
    return m;
}

std::vector<std::string> AlsBild(const TWendelhag& m)
{
    // A cell's code is the index into this string, so its order must follow the codes' values;
    // codes above Verlassen are drawn as '?'.
    static const char zeichen[] = "#o SZx~.";
    std::vector<std::string> bild;
    for (std::int32_t y = 0; y <= m.Hoehe + 1; ++y) {
        std::string zeile;
        for (std::int32_t x = 0; x <= m.Breite + 1; ++x)
            zeile += m.Feld[x][y] <= Verlassen ? zeichen[m.Feld[x][y]] : '?';
        bild.push_back(zeile);
    }
    return bild;
}

int Anzahl(const TWendelhag& m, std::uint8_t code)
{
    int n = 0;
    for (std::int32_t x = 0; x <= m.Breite + 1; ++x)
        for (std::int32_t y = 0; y <= m.Hoehe + 1; ++y)
            n += m.Feld[x][y] == code;
    return n;
}

namespace {

std::uint64_t uhrzeit = 0;
std::uint64_t Zaehlen()
{
    // Counts before returning: after UhrStellen(5) the first reading is 6.
    return ++uhrzeit;
}

/// Breadth-first distances in cells from the start over cells that are not Wand; 0 where
/// none reaches. Stops at the goal when `bisZiel` and gives its distance, else the count of
/// cells reached.
int Breitensuche(const TWendelhag& m, bool bisZiel)
{
    int abstand[103][103] = {};
    int erreicht = 0;
    std::deque<std::pair<int, int>> schlange{{m.StartX, m.StartY}};
    // The start counts as 1, which leaves 0 free to mean "not reached"; a goal next to the start
    // therefore gives 2.
    abstand[m.StartX][m.StartY] = 1;
    while (!schlange.empty()) {
        const auto [x, y] = schlange.front();
        schlange.pop_front();
        ++erreicht;
        if (bisZiel && m.Feld[x][y] == Ziel) return abstand[x][y];
        const int dx[] = {1, 0, -1, 0}, dy[] = {0, -1, 0, 1};
        for (int i = 0; i < 4; ++i) {
            const int nx = x + dx[i], ny = y + dy[i];
            if (nx < 0 || ny < 0 || nx > 102 || ny > 102) continue;
            if (m.Feld[nx][ny] == Wand || abstand[nx][ny]) continue;
            // Marked on entering the queue, not on leaving it, so no cell is queued or counted
            // twice.
            abstand[nx][ny] = abstand[x][y] + 1;
            schlange.emplace_back(nx, ny);
        }
    }
    return bisZiel ? 0 : erreicht;
}

} // namespace

void UhrStellen(std::uint64_t start)
{
    uhrzeit = start;
    UhrSetzen(Zaehlen);
}

int Erreichbar(const TWendelhag& m)
{
    return Breitensuche(m, false);
}

int KuerzesteLaenge(const TWendelhag& m)
{
    return Breitensuche(m, true);
}

TWendelhag Zufaellig(int breite, int hoehe, std::uint32_t saat)
{
    std::mt19937 zufall(saat);
    TWendelhag m;
    m.Breite = breite;
    m.Hoehe = hoehe;
    // Fills the whole array whatever the size, so one seed gives the same cells for every `breite`
    // and `hoehe`.
    for (auto& spalte : m.Feld)
        for (auto& zelle : spalte)
            zelle = std::uint8_t(zufall() % 5);
    return m;
}

TWendelhag Labyrinth(int w, int h, bool kreise, std::uint64_t saat)
{
    UhrStellen(saat);
    TWendelhag m;
    // Rooms become cells with a wall between neighbours: 3 x 2 rooms need 7 x 5 cells inside the
    // frame.
    if (!Erzeugen(m, 2 * w + 1, 2 * h + 1)) {
        std::fprintf(stderr, "no maze of %d x %d rooms\n", w, h);
        std::abort();
    }
    if (kreise) KreiseEinbauen(m, w, h);
    return m;
}

std::vector<std::vector<int>> Entfernungen(const TWendelhag& m)
{
    // Here the start is 0 and -1 means unreached, so the goal's entry is one less than
    // KuerzesteLaenge.
    std::vector<std::vector<int>> e(103, std::vector<int>(103, -1));
    std::deque<std::pair<int, int>> offen{{m.StartX, m.StartY}};
    e[m.StartX][m.StartY] = 0;
    while (!offen.empty()) {
        const auto [x, y] = offen.front();
        offen.pop_front();
        // Neighbours are not tested against the array's bounds: the maze needs a closed frame of
        // Wand to keep the walk inside.
        for (const auto& [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}})
            if (m.Feld[nx][ny] != Wand && e[nx][ny] < 0) {
                e[nx][ny] = e[x][y] + 1;
                offen.emplace_back(nx, ny);
            }
    }
    return e;
}
