#include "Erzeugen.h"

#include "Zufall.h"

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

} // namespace

bool Hauptweg(TWendelhag& m, std::int32_t& Laenge, TGrenze grenze)
{
    auto& f = m.Feld;
    const auto ende = std::chrono::steady_clock::now() + grenze.Dauer;
    Laenge = 0;
    for (std::int64_t versuch = 0; Laenge < 3 * m.Breite || Laenge < 3 * m.Hoehe; ++versuch) {
        if (versuch >= grenze.Versuche) return false;
        // An attempt takes about a microsecond; the clock is read once every thousand.
        if (versuch % 1024 == 1023 && std::chrono::steady_clock::now() > ende) return false;
        Laenge = 0;
        Leeren(m);
        std::int32_t y = 2 * (m.Hoehe / 4);
        std::int32_t x = 2;
        std::int32_t d = 1;
        f[0][y] = Wand;
        f[1][y] = Start;
        f[2][y] = Weg;
        m.StartX = 1;
        m.StartY = static_cast<std::uint8_t>(y);

        bool durch = true;
        // The frame is Wand, so it looks open to the walk: stepping into it is how the
        // walk breaks through a border line.
        while (x > 1 && x < m.Breite && y > 1 && y < m.Hoehe) {
            if (f[x + 2][y] != Wand && f[x - 2][y] != Wand && f[x][y - 2] != Wand &&
                f[x][y + 2] != Wand) {
                durch = false;
                break;
            }
            do
                d = Richtung(d);
            while (f[x + dx[d]][y + dy[d]] != Wand);
            f[x + dx[d] / 2][y + dy[d] / 2] = Weg;
            f[x + dx[d]][y + dy[d]] = Weg;
            x += dx[d];
            y += dy[d];
            Laenge += 2;
        }
        if (!durch) {
            Laenge = 0;
            continue;
        }
        // The goal is the border cell just passed; the position itself is frame again.
        const std::int32_t zx = x - dx[d] / 2;
        const std::int32_t zy = y - dy[d] / 2;
        f[zx][zy] = Ziel;
        m.ZielX = static_cast<std::uint8_t>(zx);
        m.ZielY = static_cast<std::uint8_t>(zy);
        f[x][y] = Wand;
    }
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

bool Anlegen(TWendelhag& m, std::int32_t Breite, std::int32_t Hoehe, TGrenze grenze)
{
    Randomize();
    m.Breite = Breite;
    m.Hoehe = Hoehe;
    std::int32_t Laenge = 0;
    if (!Hauptweg(m, Laenge, grenze)) return false;
    Seitenwege(m, ((Hoehe - 1) * (Breite - 1)) / 2 - Laenge);
    return true;
}

bool Erzeugen(TWendelhag& m, std::int32_t Breite, std::int32_t Hoehe, TGrenze grenze)
{
    // Below 4 rooms no main path can meet its length rule; above 50 the frame would
    // leave the array.
    if (Breite < 9 || Hoehe < 9 || Breite > MaxZellen || Hoehe > MaxZellen) return false;
    // Attempts work on a scratch copy, so a shape that cannot be built leaves m alone,
    // cells beyond the used area included.
    TWendelhag neu = m;
    if (!Anlegen(neu, Breite, Hoehe, grenze)) return false;
    for (std::int32_t x = 1; x <= neu.Breite; ++x)
        for (std::int32_t y = 1; y <= neu.Hoehe; ++y)
            if (neu.Feld[x][y] == Weg) neu.Feld[x][y] = Frei;
    m = neu;
    return true;
}
