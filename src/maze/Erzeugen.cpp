#include "Erzeugen.h"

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

} // namespace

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

bool Erzeugen(TWendelhag& m, std::int32_t Breite, std::int32_t Hoehe, const TAblauf& ablauf)
{
    THauptweg hauptweg(Breite, Hoehe);
    if (!hauptweg.Moeglich()) return false;
    // The attempts work on a copy, so a shape that cannot be built, or a generation that its
    // caller ended, leaves m alone, cells beyond the used area included.
    TWendelhag neu = m;
    Randomize();

    const TGrenze& grenze = ablauf.Grenze;
    // An attempt takes well under a microsecond; the clock is read once every thousand, and
    // every reading is held against the bound before another attempt is made.
    constexpr std::int64_t Schub = 1024;
    const auto anfang = ablauf.Zeitgeber();
    auto jetzt = anfang;
    auto abgelaufen = [&] {
        jetzt = ablauf.Zeitgeber();
        return jetzt - anfang > grenze.Dauer;
    };
    for (;;) {
        // What the caller does between slices takes time of its own: the slice starts after it.
        if (ablauf.Zwischendurch && (!ablauf.Zwischendurch() || abgelaufen())) return false;
        const auto scheibenende = jetzt + ablauf.Scheibe;
        do {
            if (hauptweg.Versuchen(neu, std::min(Schub, grenze.Versuche - hauptweg.Versuche()))) {
                Seitenwege(neu, ((neu.Hoehe - 1) * (neu.Breite - 1)) / 2 - hauptweg.Laenge());
                // The main path becomes ordinary floor; the frame holds no Weg.
                for (std::int32_t x = 1; x <= neu.Breite; ++x)
                    for (std::int32_t y = 1; y <= neu.Hoehe; ++y)
                        if (neu.Feld[x][y] == Weg) neu.Feld[x][y] = Frei;
                m = neu;
                return true;
            }
            if (hauptweg.Versuche() >= grenze.Versuche || abgelaufen()) return false;
        } while (jetzt < scheibenende);
    }
}
