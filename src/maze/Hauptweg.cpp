#include "Hauptweg.h"

#include "Zufall.h"

#include <algorithm>

namespace {

/// Beyond the border lines: a room there counts as closed, as the frame's Wand does for a walk
/// on the record, and stepping there ends the walk.
constexpr std::uint32_t Draussen = 0;
/// A room that no attempt has walked yet.
constexpr std::uint32_t Unbegangen = 1;

/// The steps of the directions 1..4 (right, up, left, down) in a grid of rooms with columns of
/// `spalte`, by the number drawn less one: a 5 or a 6 keeps the direction, so walks tend to
/// run straight. Which of the two it is, is a coin toss for the processor's branch
/// prediction, so it is worked out without a branch.
template <std::ptrdiff_t spalte>
std::ptrdiff_t RichtungNach(std::int32_t r, std::ptrdiff_t richtung)
{
    static constexpr std::ptrdiff_t schritt[6] = {spalte, -1, -spalte, 1, 0, 0};
    const std::ptrdiff_t behalten = -static_cast<std::ptrdiff_t>(r >= 4);
    return schritt[r] | (richtung & behalten);
}

/// One attempt's walk from the room p, marking each room it enters with `marke` plus its number
/// along the walk. Gives the number of rooms walked, and in `hinaus` the cell beyond the border
/// lines it broke through to, or nullptr when it got stuck.
template <std::ptrdiff_t spalte>
std::uint32_t Gehen(std::uint32_t* p, std::uint32_t marke, TZufall& zufall, std::uint32_t*& hinaus)
{
    auto begangen = [marke](const std::uint32_t* q) { return *q >= marke; };
    std::ptrdiff_t richtung = spalte; // the step of the current direction, right at first
    std::uint32_t k = 0;
    *p = marke + k++;
    for (;;) {
        // Mostly the first draw of a step leads to a room not walked, so it is taken before
        // that is known, and the walk goes on without waiting for the test. A walk that
        // turns out stuck gives it back: a stuck walk draws nothing.
        richtung = RichtungNach<spalte>(zufall.Random(6), richtung);
        if (begangen(p + richtung)) {
            // Tested all at once: on this path each neighbour is a coin toss of its own.
            if (begangen(p + spalte) & begangen(p - 1) & begangen(p - spalte) & begangen(p + 1)) {
                zufall.Zuruecknehmen();
                hinaus = nullptr;
                return k;
            }
            do
                richtung = RichtungNach<spalte>(zufall.Random(6), richtung);
            while (begangen(p + richtung));
        }
        p += richtung;
        if (*p == Draussen) {
            hinaus = p;
            return k;
        }
        *p = marke + k++;
    }
}

} // namespace

THauptweg::THauptweg(std::int32_t Breite, std::int32_t Hoehe)
    : FBreite(Breite), FHoehe(Hoehe),
      // Below 4 rooms no main path can meet its length rule; above 50 the frame would leave
      // the array.
      FMoeglich(Breite >= 9 && Hoehe >= 9 && Breite <= MaxZellen && Hoehe <= MaxZellen)
{
    Markenzuruecksetzen();
}

void THauptweg::Markenzuruecksetzen()
{
    for (std::int32_t i = 0; i < Spalte; ++i)
        for (std::int32_t j = 0; j < Spalte; ++j) {
            const std::int32_t x = 2 * i, y = 2 * j;
            const bool drinnen = x > 1 && x < FBreite && y > 1 && y < FHoehe;
            FRaeume[i * Spalte + j] = drinnen ? Unbegangen : Draussen;
        }
    FMarke = 0;
}

bool THauptweg::Versuchen(TWendelhag& m, std::int64_t n)
{
    if (FLaenge > 0) return true;
    if (!FMoeglich) return false;
    std::uint32_t* const anfang = FRaeume.data() + Spalte + FHoehe / 4;
    const std::int32_t noetig = 3 * std::max(FBreite, FHoehe);
    // Drawn from a copy in registers: several draws an attempt, millions of attempts.
    TZufall zufall = ZufallNehmen();
    for (; n > 0; --n) {
        ++FVersuche;
        // A new mark leaves every room of earlier attempts unwalked, without touching it.
        if (FMarke >= UINT32_MAX - 2 * Schrittweite) Markenzuruecksetzen();
        FMarke += Schrittweite;
        std::uint32_t* hinaus;
        const std::uint32_t raeume = Gehen<Spalte>(anfang, FMarke, zufall, hinaus);
        if (hinaus && 2 * static_cast<std::int32_t>(raeume) >= noetig) {
            FHinaus = static_cast<std::int32_t>(hinaus - FRaeume.data());
            FLaenge = 2 * static_cast<std::int32_t>(raeume);
            break;
        }
    }
    ZufallZurueck(zufall);
    if (FLaenge == 0) return false;
    Eintragen(m);
    return true;
}

void THauptweg::Eintragen(TWendelhag& m) const
{
    m.Breite = FBreite;
    m.Hoehe = FHoehe;
    Leeren(m);
    auto& f = m.Feld;
    auto x = [](std::int32_t p) { return 2 * (p / Spalte); };
    auto y = [](std::int32_t p) { return 2 * (p % Spalte); };
    std::int32_t p = Spalte + FHoehe / 4;
    f[1][y(p)] = Start;
    f[2][y(p)] = Weg;
    m.StartX = 1;
    m.StartY = static_cast<std::uint8_t>(y(p));
    // Every room of the walk carries its number along it.
    const std::int32_t raeume = FLaenge / 2;
    for (std::uint32_t k = 1; k < static_cast<std::uint32_t>(raeume); ++k) {
        std::int32_t nach = p;
        for (const std::int32_t s : {Spalte, -1, -Spalte, 1})
            if (FRaeume[p + s] == FMarke + k) nach = p + s;
        f[(x(p) + x(nach)) / 2][(y(p) + y(nach)) / 2] = Weg;
        f[x(nach)][y(nach)] = Weg;
        p = nach;
    }
    // The goal is the border cell the last step passed; the frame cell beyond stays Wand.
    const std::int32_t zx = (x(p) + x(FHinaus)) / 2, zy = (y(p) + y(FHinaus)) / 2;
    f[zx][zy] = Ziel;
    m.ZielX = static_cast<std::uint8_t>(zx);
    m.ZielY = static_cast<std::uint8_t>(zy);
}
