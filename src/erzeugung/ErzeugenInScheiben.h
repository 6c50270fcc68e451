#pragma once

#include "Erzeugen.h"
#include "Wendelhag.h"

#include <chrono>
#include <cstdint>

/// Erzeugen on the window thread in slices of about 20 ms, with the application's messages
/// handled before every slice, so that the window stays alive however long the attempts
/// take, and a close request can end the generation at once.
class TErzeugenInScheiben
{
  public:
    /// How a generation ended.
    enum class TErgebnis { Gebaut, Unbaubar, Abgebrochen };

    /// How long a slice of attempts runs before the messages are handled.
    static constexpr std::chrono::milliseconds Scheibe{20};

    /// Generates a maze of Breite × Hoehe cells into m. m changes only when the maze is
    /// finished: not for a shape that cannot be built within the bound, nor when Abbrechen
    /// was called from a handler that ran between the slices.
    TErgebnis Ausfuehren(TWendelhag& m, std::int32_t Breite, std::int32_t Hoehe);
    /// Ends the running generation once the messages being handled are done.
    void Abbrechen() { FAbbrechen = true; }
    /// Whether a generation is running, beneath the handler that asks.
    bool Laeuft() const { return FLaeuft; }

    /// Replaces the clock (tests); an empty one restores the steady clock.
    void ZeitgeberSetzen(TZeitgeber zeitgeber);
    /// Replaces the bound of attempts and time (tests).
    void GrenzeSetzen(TGrenze grenze) { FGrenze = grenze; }

  private:
    TZeitgeber FZeitgeber = std::chrono::steady_clock::now;
    TGrenze FGrenze;
    bool FLaeuft = false;
    bool FAbbrechen = false;
};
