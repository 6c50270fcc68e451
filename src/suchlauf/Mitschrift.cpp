#include "Mitschrift.h"

#include "Aufzeichnung.h"

namespace {

struct THalt
{
};

/// Records every step of a search and looks now and then whether it is to stop.
class TMitschrift final : public TMelder
{
  public:
    TMitschrift(TWendelhag& bild, TWendelhag& kopie, const TSuchart& art, TVerlauf& verlauf,
                std::stop_token halt, std::atomic<std::int64_t>* schritte)
        : FBild(bild), FKopie(kopie), FArt(art), FAufzeichnung(verlauf), FHalt(std::move(halt)),
          FSchritte(schritte)
    {
        FAufzeichnung.Beginnen(bild);
    }

    void SchrittZeigen(TSchritt art, std::int32_t x, std::int32_t y) override
    {
        const TWendelhag& klein = FArt.Klein ? FKopie : FBild;
        // The goal is no cell of the way's mark, the start is: one more for the goal.
        if (art == TSchritt::Bester) FBeste = WegZellen(klein) + 1;
        FAufzeichnung.Schritt(art, x, y, FBild, klein, FBeste);
        // A look at the stop and a word to the progress bar every few thousand steps cost
        // nothing beside them.
        if ((++FZaehler & 4095) != 0) return;
        if (FSchritte) FSchritte->store(FZaehler, std::memory_order_relaxed);
        if (FHalt.stop_requested()) throw THalt{};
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
    std::int64_t FZaehler = 0;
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
