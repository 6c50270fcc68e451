#include "Welle.h"

#include <array>

namespace {

constexpr std::int32_t N = 103;

} // namespace

void TWellenlauf::Beginnen(const TWendelhag& anfang)
{
    // Only the maze is kept: a search nobody watches never asks, and costs no more.
    FFeld = anfang.Feld;
    FStart = Zellnummer(anfang.StartX, anfang.StartY);
    FSchritte = -1;
}

void TWellenlauf::Anfangen()
{
    FSchlange.resize(std::size_t(N * N));
    FErreicht.assign(std::size_t(N * N), 0);
    FVorn = FHinten = 0;
    FSchlange[FHinten++] = static_cast<std::uint16_t>(FStart);
    FErreicht[std::size_t(FStart)] = 1;
    FAbstand = 0;
    FEbeneEnde = FHinten;
    FZielHeraus = false;
    FAusgelaufen = false;
    FSchritte = 0;
}

bool TWellenlauf::Herausnehmen()
{
    // Once the goal is out, the frames of the way back leave the queue as it was.
    if (FZielHeraus || FVorn == FHinten) return false;
    if (FVorn == FEbeneEnde) {
        ++FAbstand;
        FEbeneEnde = FHinten;
    }
    const std::int32_t c = FSchlange[FVorn++];
    const std::int32_t cx = c / N, cy = c % N;
    if (FFeld[std::size_t(cx)][std::size_t(cy)] == Ziel) {
        FZielHeraus = true;
        return true;
    }
    // The rule marks the cells it reached, so that none goes in twice; their codes before
    // the search say which were open.
    constexpr std::array<std::int32_t, 4> dx{1, 0, -1, 0}, dy{0, -1, 0, 1};
    for (std::size_t d = 0; d < 4; ++d) {
        const std::int32_t nx = cx + dx[d], ny = cy + dy[d];
        const std::uint8_t n = FFeld[std::size_t(nx)][std::size_t(ny)];
        const std::size_t nummer = std::size_t(nx * N + ny);
        if ((n != Frei && n != Ziel) || FErreicht[nummer]) continue;
        FErreicht[nummer] = 1;
        FSchlange[FHinten++] = static_cast<std::uint16_t>(nummer);
    }
    return true;
}

void TWellenlauf::Bis(std::int64_t schritte, TGedaechtnis& g)
{
    if (schritte <= 0) {
        // Before its first step the search has told nothing yet.
        g.Welle(nullptr, 0, 0, 0, false);
        return;
    }
    // Past its last cell taken out the queue stays as it is: only an earlier frame than that
    // needs the walk from the start again.
    const bool gleich = FAusgelaufen && schritte >= std::int64_t(FVorn);
    if (FSchritte < 0 || (schritte < FSchritte && !gleich)) Anfangen();
    while (FSchritte < schritte) {
        if (!Herausnehmen()) {
            FAusgelaufen = true;
            FSchritte = schritte;
            break;
        }
        ++FSchritte;
    }
    g.Welle(FSchlange.data(), FVorn, FHinten, FAbstand, FZielHeraus);
}
