#include "TRechnung.h"

#include "Mitschrift.h"

TRechnung::TRechnung(const TWendelhag& vorlage, std::vector<const TSuchart*> arten)
    : FVorlage(vorlage), FArten(std::move(arten)), FErgebnisse(FArten.size()),
      FSchritte(FArten.size()), FOffen(FArten.size())
{
    if (FArten.empty()) FFertig.store(true, std::memory_order_release);
    for (std::size_t i = 0; i < FArten.size(); ++i)
        FFaeden.emplace_back([this, i](std::stop_token halt) { Rechnen(i, std::move(halt)); });
}

TRechnung::~TRechnung()
{
    Anhalten();
}

void TRechnung::Anhalten()
{
    for (std::jthread& faden : FFaeden)
        faden.request_stop();
    for (std::jthread& faden : FFaeden)
        if (faden.joinable()) faden.join();
    FFertig.store(true, std::memory_order_release);
}

std::int64_t TRechnung::Schritte() const
{
    std::int64_t summe = 0;
    for (const auto& s : FSchritte)
        summe += s.load(std::memory_order_relaxed);
    return summe;
}

void TRechnung::Rechnen(std::size_t i, std::stop_token halt)
{
    // Each history takes its share of the one ceiling, as the window's own do.
    auto verlauf = std::make_shared<TVerlauf>(TLaeufe::Grenze);
    const std::optional<TSuchergebnis> ergebnis =
        Mitschreiben(*FArten[i], FVorlage, *verlauf, std::move(halt), &FSchritte[i]);
    if (ergebnis) FErgebnisse[i] = {std::move(verlauf), *ergebnis};
    // The last one to end makes the results the window's; the release orders every
    // thread's results before it.
    if (FOffen.fetch_sub(1, std::memory_order_acq_rel) == 1)
        FFertig.store(true, std::memory_order_release);
}
