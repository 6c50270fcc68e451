#include "Mitschrift.h"

#include "Aufzeichnung.h"

namespace {

struct THalt
{
};

/// Records every step of a search and looks now and then whether it is to stop. The steps
/// between two looks that need nothing but their record take the recording's lane.
class TMitschrift final : public TMelder
{
  public:
    TMitschrift(TWendelhag& bild, TWendelhag& kopie, const TSuchart& art, TVerlauf& verlauf,
                std::stop_token halt, std::atomic<std::int64_t>* schritte)
        : FBild(bild), FKopie(kopie), FArt(art), FAufzeichnung(verlauf), FHalt(std::move(halt)),
          FSchritte(schritte)
    {
        FAufzeichnung.Beginnen(bild);
        FEilig = &FAufzeichnung;
    }

    void SchrittZeigen(TSchritt art, std::int32_t x, std::int32_t y) override
    {
        const TWendelhag& klein = FArt.Klein ? FKopie : FBild;
        // The goal is no cell of the way's mark, the start is: one more for the goal.
        if (art == TSchritt::Bester) FBeste = WegZellen(klein) + 1;
        FAufzeichnung.Schritt(art, x, y, FBild, klein, FBeste);
        // A look at the stop and a word to the progress bar every few thousand steps cost
        // nothing beside them.
        const std::int64_t schritte = FAufzeichnung.Ergebnis().Schritte;
        if (schritte >= FBlick) {
            FBlick = schritte + 4096;
            if (FSchritte) FSchritte->store(schritte, std::memory_order_relaxed);
            if (FHalt.stop_requested()) throw THalt{};
        }
        FAufzeichnung.Freigeben(FBlick - schritte);
    }
    void Abgeschnitten() override { FAufzeichnung.Abgeschnitten(); }

    TAufzeichnung& Aufzeichnung() { return FAufzeichnung; }

  private:
    TWendelhag& FBild;
    TWendelhag& FKopie;
    const TSuchart& FArt;
    TAufzeichnung FAufzeichnung;
    std::stop_token FHalt;
    std::atomic<std::int64_t>* FSchritte;
    std::int64_t FBlick = 4096; ///< the step after which it looks next
    std::int32_t FBeste = 0;
};

} // namespace

std::optional<TSuchergebnis> Mitschreiben(const TSuchart& art, const TWendelhag& vorlage,
                                          TVerlauf& verlauf, std::stop_token halt,
                                          std::atomic<std::int64_t>* schritte)
{
    TWendelhag bild = vorlage, kopie = vorlage;
    TMitschrift mitschrift(bild, kopie, art, verlauf, std::move(halt), schritte);
    TSuchende ende;
    try {
        ende = art.Suchen(bild, kopie, mitschrift, nullptr);
    } catch (const THalt&) {
        return std::nullopt;
    }
    // As the window ends a search: its end picture shows the start as "S" again.
    ende.Bild->Feld[ende.Bild->StartX][ende.Bild->StartY] = Start;
    mitschrift.Aufzeichnung().Beenden(*ende.Bild, ende.Gefunden);
    if (schritte) schritte->store(mitschrift.Aufzeichnung().Ergebnis().Schritte);
    return mitschrift.Aufzeichnung().Ergebnis();
}
