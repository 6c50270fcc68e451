#include "TRechnung.h"

#include "Mitschrift.h"

TRechnung::TRechnung(const TWendelhag& vorlage, std::vector<const TSuchart*> arten)
    : FVorlage(vorlage), FArten(std::move(arten)), FErgebnisse(FArten.size()),
      FFaden([this](std::stop_token halt) { Rechnen(std::move(halt)); })
{
}

TRechnung::~TRechnung()
{
    Anhalten();
}

void TRechnung::Anhalten()
{
    if (!FFaden.joinable()) return;
    FFaden.request_stop();
    FFaden.join();
    FFertig.store(true, std::memory_order_release);
}

std::int64_t TRechnung::Schritte() const
{
    return FFrueher.load(std::memory_order_relaxed) + FJetzt.load(std::memory_order_relaxed);
}

void TRechnung::Rechnen(std::stop_token halt)
{
    for (std::size_t i = 0; i < FArten.size() && !halt.stop_requested(); ++i) {
        // Each history takes its share of the one ceiling, as the window's own do.
        auto verlauf = std::make_shared<TVerlauf>(TLaeufe::Grenze);
        FJetzt.store(0, std::memory_order_relaxed);
        const std::optional<TSuchergebnis> ergebnis =
            Mitschreiben(*FArten[i], FVorlage, *verlauf, halt, &FJetzt);
        if (!ergebnis) break;
        FErgebnisse[i] = {std::move(verlauf), *ergebnis};
        FFrueher.fetch_add(ergebnis->Schritte, std::memory_order_relaxed);
        FJetzt.store(0, std::memory_order_relaxed);
    }
    FFertig.store(true, std::memory_order_release);
}
