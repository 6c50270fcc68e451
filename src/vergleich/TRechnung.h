#pragma once

#include "Laeufe.h"
#include "Suchart.h"
#include "Wendelhag.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

/// Computes searches of a maze at the machine's speed, each in a thread of its own and into a
/// history of its own: all of them together take about as long as the longest one. The
/// window that waits for them looks at Fertig now and then; stopping, or dropping the
/// computation, ends every search that runs at its next few thousand steps.
class TRechnung
{
  public:
    /// Starts computing `arten` on `vorlage`.
    TRechnung(const TWendelhag& vorlage, std::vector<const TSuchart*> arten);
    /// Stops the computation and waits for its thread.
    ~TRechnung();
    TRechnung(const TRechnung&) = delete;
    TRechnung& operator=(const TRechnung&) = delete;

    /// Whether every search has ended or the computation has stopped.
    bool Fertig() const { return FFertig.load(std::memory_order_acquire); }
    /// Steps computed so far, of every search together.
    std::int64_t Schritte() const;
    /// Stops the computation and waits until it has.
    void Anhalten();

    /// Once Fertig: a run a search, in the order of `arten`; a search that was stopped before
    /// its end has no history.
    const std::vector<TGelaufen>& Ergebnisse() const { return FErgebnisse; }

  private:
    /// Computes the search at place i of FArten.
    void Rechnen(std::size_t i, std::stop_token halt);

    const TWendelhag FVorlage;
    const std::vector<const TSuchart*> FArten;
    std::vector<TGelaufen> FErgebnisse;               ///< each written by its own thread only
    std::vector<std::atomic<std::int64_t>> FSchritte; ///< each search's steps so far
    std::atomic<std::size_t> FOffen;                  ///< searches that have not ended
    std::atomic<bool> FFertig{false};
    std::vector<std::jthread> FFaeden; ///< last: they start once everything they use is made
};
