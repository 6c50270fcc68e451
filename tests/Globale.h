#pragma once

#include "Pacing.h"
#include "Wendelhag.h"
#include "Zufall.h"

#include <functional>
#include <optional>
#include <vector>

/// The program's globals as a fresh process has them, for as long as it lives: nothing
/// released, no automatic run, nothing given up, the application's pump, the steady clock
/// of the pace, no frame painter and the random source's real clock. A test's init() makes
/// one and its cleanup() ends it, so that no test hands its pace, its scripted pump or its
/// counted clock on to the next.
class TGlobale
{
  public:
    /// The start, at the pace `tempo`; the mazes `leer` (the searches' Aktuell and Kopie,
    /// where the test has them) empty.
    template <class... T>
    explicit TGlobale(int tempo = StartTempo, T&... leer) : FLeer{std::ref(leer)...}
    {
        Anfang();
        TempoSetzen(tempo);
    }

    ~TGlobale()
    {
        Anfang();
        TempoSetzen(StartTempo);
    }

    TGlobale(const TGlobale&) = delete;
    TGlobale& operator=(const TGlobale&) = delete;

  private:
    /// Everything but the pace, which follows: a new pace starts its schedule on the pace's
    /// clock, and that must be the real one by then.
    void Anfang()
    {
        Weiter = Dauerlauf = Abbruch = false;
        PumpeSetzen(nullptr);
        TaktuhrSetzen(nullptr);
        BildgeberSetzen(nullptr);
        UhrSetzen(nullptr);
        for (TWendelhag& m : FLeer)
            m = TWendelhag{};
    }

    std::vector<std::reference_wrapper<TWendelhag>> FLeer;
};
