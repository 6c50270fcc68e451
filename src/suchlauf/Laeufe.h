#pragma once

#include "Aufzeichnung.h"
#include "Suchart.h"
#include "Verlauf.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

/// A search of the current maze that ran to its end: its whole history and its figures.
struct TGelaufen
{
    std::shared_ptr<const TVerlauf> Verlauf;
    TSuchergebnis Ergebnis;
};

/// The searches of the current maze that ran to their end, the last of each kind. The main
/// window and the comparison share them, so that neither runs a search again that the other
/// has run, and a history stays to be looked back through after another search ran.
class TLaeufe
{
  public:
    /// Every history together stays under the one ceiling of a history: each kind a share.
    static constexpr std::size_t Grenze = TVerlauf::Obergrenze / 3;

    /// The last run of `art` on the current maze; nullptr when there is none.
    const TGelaufen* Von(const TSuchart& art) const;
    /// Keeps `lauf` as the last run of `art`, in place of an earlier one.
    void Ablegen(const TSuchart& art, TGelaufen lauf);
    /// Forgets every run: the maze is another one now. Tells Geleert.
    void Leeren();
    /// Counts the mazes: a run computed for an earlier one is not kept.
    std::uint64_t Runde() const { return FRunde; }

    /// Told when the runs were forgotten.
    std::function<void()> Geleert;

  private:
    std::array<TGelaufen, 3> FLaeufe; ///< by the row's place in Sucharten()
    std::uint64_t FRunde = 0;
};
