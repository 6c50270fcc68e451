#include "Erzeugen.h"

#include "Erzeugung.h"
#include "Hauptweg.h"
#include "Zufall.h"

#include <algorithm>

namespace {

// Direction numbers 1..4: right, up, left, down.
constexpr std::int32_t dx[5] = {0, 2, 0, -2, 0};
constexpr std::int32_t dy[5] = {0, 0, -2, 0, 2};

/// A new direction: a draw of 5 or 6 keeps the old one, so walks tend to run straight.
std::int32_t Richtung(std::int32_t d)
{
    const std::int32_t r = Random(6) + 1;
    return r <= 4 ? r : d;
}

/// Makes batches of attempts until weiter(n) says it is done or the bound has run out.
template <class TWeiter, class TVersuche>
bool Begrenzt(TGrenze grenze, TWeiter weiter, TVersuche versuche)
{
    const auto ende = std::chrono::steady_clock::now() + grenze.Dauer;
    // An attempt takes well under a microsecond; the clock is read once every thousand.
    constexpr std::int64_t Schub = 1024;
    while (!weiter(std::min(Schub, grenze.Versuche - versuche())))
        if (versuche() >= grenze.Versuche || std::chrono::steady_clock::now() > ende) return false;
    return true;
}

} // namespace

bool Hauptweg(TWendelhag& m, std::int32_t& Laenge, TGrenze grenze)
{
    THauptweg h(m.Breite, m.Hoehe);
    Laenge = 0;
    if (!h.Moeglich() || !Begrenzt(
                             grenze, [&](std::int64_t n) { return h.Versuchen(m, n); },
                             [&] { return h.Versuche(); }))
        return false;
    Laenge = h.Laenge();
    return true;
}

void Seitenwege(TWendelhag& m, std::int32_t Rest)
{
    auto& f = m.Feld;
    // A direction is free when it leads to a closed room of the maze; the tests keep
    // side paths off the border lines and the frame.
    auto frei = [&](std::int32_t x, std::int32_t y, std::int32_t d) {
        switch (d) {
        case 1:
            return x + 2 < m.Breite && f[x + 2][y] == Wand;
        case 2:
            return y - 2 > 1 && f[x][y - 2] == Wand;
        case 3:
            return x - 2 > 1 && f[x - 2][y] == Wand;
        default:
            return y + 2 < m.Hoehe && f[x][y + 2] == Wand;
        }
    };
    while (Rest > 0) {
        std::int32_t x, y, d;
        do {
            x = 2 * (Random(m.Breite / 2) + 1);
            y = 2 * (Random(m.Hoehe / 2) + 1);
            d = Random(4) + 1;
        } while (f[x][y] != Weg && f[x][y] != Frei);
        while (frei(x, y, 1) || frei(x, y, 2) || frei(x, y, 3) || frei(x, y, 4)) {
            do
                d = Richtung(d);
            while (!frei(x, y, d));
            f[x + dx[d] / 2][y + dy[d] / 2] = Frei;
            f[x + dx[d]][y + dy[d]] = Frei;
            x += dx[d];
            y += dy[d];
            Rest -= 2;
        }
    }
}

bool Erzeugen(TWendelhag& m, std::int32_t Breite, std::int32_t Hoehe, TGrenze grenze)
{
    // The generation works on a copy, so a shape that cannot be built leaves m alone, cells
    // beyond the used area included.
    TErzeugung neu(m, Breite, Hoehe);
    if (!neu.Baubar() ||
        !Begrenzt(
            grenze, [&](std::int64_t n) { return neu.Weiter(n); }, [&] { return neu.Versuche(); }))
        return false;
    m = neu.Labyrinth();
    return true;
}
