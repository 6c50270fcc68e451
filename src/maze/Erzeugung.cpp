/*
 * Spreads one maze over repeated Weiter calls: batches of attempts until a main path stands, then
 * side paths once.
 */
#include "Erzeugung.h"

#include "Erzeugen.h"
#include "Zufall.h"

TErzeugung::TErzeugung(const TWendelhag& m, std::int32_t Breite, std::int32_t Hoehe)
    : FNeu(m), FHauptweg(Breite, Hoehe), FBaubar(FHauptweg.Moeglich())
{
    if (!FBaubar) return;
    Randomize();
    FNeu.Breite = Breite;
    FNeu.Hoehe = Hoehe;
}

bool TErzeugung::Weiter(std::int64_t n)
{
    // Versuchen stays true once a path stands; another Seitenwege on the full maze could loop
    // forever.
    if (FFertig) return true;
    if (!FBaubar || !FHauptweg.Versuchen(FNeu, n)) return false;
    // Each room costs two cells: 9 × 9 has 16 rooms, so 32 less the main path.
    Seitenwege(FNeu, ((FNeu.Hoehe - 1) * (FNeu.Breite - 1)) / 2 - FHauptweg.Laenge());
    // The main path becomes ordinary floor; the frame holds no Weg.
    for (std::int32_t x = 1; x <= FNeu.Breite; ++x)
        for (std::int32_t y = 1; y <= FNeu.Hoehe; ++y)
            if (FNeu.Feld[x][y] == Weg) FNeu.Feld[x][y] = Frei;
    FFertig = true;
    return true;
}
