/*
 * Stores runs by their kind's position in Sucharten(); a null history marks a free slot.
 */
#include "Laeufe.h"

#include <algorithm>
#include <cassert>

namespace {

std::size_t Platz(const TSuchart& art)
{
    const auto arten = Sucharten();
    // Matches by address, so a copy of a kind is not found.
    const auto it = std::find(arten.begin(), arten.end(), &art);
    assert(it != arten.end());
    return std::size_t(it - arten.begin());
}

} // namespace

const TGelaufen* TLaeufe::Von(const TSuchart& art) const
{
    const TGelaufen& g = FLaeufe.at(Platz(art));
    return g.Verlauf ? &g : nullptr;
}

void TLaeufe::Ablegen(const TSuchart& art, TGelaufen lauf)
{
    FLaeufe.at(Platz(art)) = std::move(lauf);
}

void TLaeufe::Leeren()
{
    ++FRunde;
    FLaeufe = {};
    // Called last, so the callback sees the new round and empty slots.
    if (Geleert) Geleert();
}
