/*
 * Plays frames through a single-shot timer: Planen arms it for the next due frame, Takt shows that
 * frame through FVor and calls Planen again, until FVor returns false or Anhalten clears FLaeuft.
 * Both work out the due time from FBeginn, FGezeigt and FTempo, so their formulas must stay alike.
 */
#include "TAbspieler.h"

#include "Pacing.h"

#include <algorithm>

TAbspieler::TAbspieler(TVor vor, TAmEnde amEnde, TTempoQuelle tempo)
    : FVor(std::move(vor)), FAmEnde(std::move(amEnde)),
      FTempoQuelle(tempo ? std::move(tempo) : TTempoQuelle(Tempo))
{
    FWecker.setSingleShot(true);
    FWecker.setTimerType(Qt::PreciseTimer);
    connect(&FWecker, &QTimer::timeout, this, &TAbspieler::Takt);
}

void TAbspieler::Starten()
{
    FLaeuft = true;
    FUhr.start();
    FTempo = FTempoQuelle();
    FBeginn = 0;
    FGezeigt = 0;
    Planen();
}

void TAbspieler::Anhalten()
{
    FLaeuft = false;
    FWecker.stop();
}

void TAbspieler::Planen()
{
    if (FTempo == SoSchnellWieMoeglich || FTempo == Sofort) {
        FWecker.start(0);
        return;
    }
    // Rounded up to whole milliseconds, the timers' unit, so that no frame is early.
    const std::int64_t faellig = FBeginn + (FGezeigt + 1) * Sekunde / FTempo;
    // An overdue frame would give a negative wait; 0 fires at the next pass of the messages.
    const std::int64_t rest = std::max<std::int64_t>(faellig - FUhr.nsecsElapsed(), 0);
    // A rest of 1,200,000 ns becomes 2 ms, not 1.
    FWecker.start(int((rest + 999'999) / 1'000'000));
}

void TAbspieler::Takt()
{
    if (!FLaeuft) return;
    if (FTempoQuelle() != FTempo) {
        // A new pace starts its schedule now, as in automatic run.
        FTempo = FTempoQuelle();
        FBeginn = FUhr.nsecsElapsed();
        FGezeigt = 0;
    }
    bool weiter = true;
    if (FTempo == Sofort) {
        weiter = FVor(true);
    } else if (FTempo == SoSchnellWieMoeglich) {
        weiter = FVor(false);
    } else {
        const std::int64_t jetzt = FUhr.nsecsElapsed();
        const std::int64_t faellig = FBeginn + (FGezeigt + 1) * Sekunde / FTempo;
        // A tick before the due time, as right after a change of pace, shows nothing and only
        // plans again.
        if (jetzt >= faellig) {
            weiter = FVor(false);
            ++FGezeigt;
            if (jetzt - faellig > Rueckstand) {
                FBeginn = jetzt;
                FGezeigt = 0;
            }
        }
    }
    if (!FLaeuft) return; // the frame's handling stopped the playing
    if (!weiter) {
        // Stopped first, so that FAmEnde already finds Laeuft() false.
        Anhalten();
        FAmEnde();
        return;
    }
    Planen();
}
