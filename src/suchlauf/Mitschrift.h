#pragma once

#include "Laeufe.h"
#include "Suchart.h"
#include "Verlauf.h"
#include "Wendelhag.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <stop_token>

/// Runs `art` on `vorlage` at the machine's speed, recording every step into `verlauf` as the
/// window records it; `schritte` follows the steps done, for a progress bar in another thread.
/// Nothing when `halt` is asked to stop before the search ends. Touches no global, so that
/// several can run in threads of their own.
std::optional<TSuchergebnis> Mitschreiben(const TSuchart& art, const TWendelhag& vorlage,
                                          TVerlauf& verlauf, std::stop_token halt = {},
                                          std::atomic<std::int64_t>* schritte = nullptr);
