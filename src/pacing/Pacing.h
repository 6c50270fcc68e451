#pragma once

#include <cstdint>
#include <functional>
#include <limits>

// Step pacing: a search that runs inside a click handler halts after every visible change
// until a step is released or automatic run is on. The handlers of the pacing buttons run
// nested inside the wait, on the same thread, and set the flags that end it. In automatic
// run the steps follow a pace: the k-th step after the run began or the pace changed ends
// its wait k/N seconds after that moment, so that the pace does not drift.

/// A step has been released and not yet used up.
extern bool Weiter;
/// Automatic run: waits end without a released step.
extern bool Dauerlauf;
/// The waiting search is to be given up (the window is closing).
extern bool Abbruch;

/// Thrown by Warten when the search is to be given up; the start handler catches it.
struct TAbbruch
{
};

/// Nanoseconds on a steady clock.
using TZeit = std::int64_t;
/// No time limit for a blocking pass of the pump.
inline constexpr TZeit Nie = std::numeric_limits<TZeit>::max();
/// One second in the unit of TZeit.
inline constexpr TZeit Sekunde = 1'000'000'000;
/// A schedule that has fallen behind by more than this starts again from now.
inline constexpr TZeit Rueckstand = Sekunde / 10;

/// One pass of the message pump: handles every waiting message and returns. When
/// `blockieren`, it first sleeps until a message arrives or the clock reaches `bis`.
using TPumpe = void (*)(bool blockieren, TZeit bis);
/// The steady clock the pace is kept by.
using TTaktuhr = TZeit (*)();
/// Brings what the steps since the last frame changed onto the pictures, before the pump
/// shows them: at "sofort" the steps themselves paint nothing.
using TBildgeber = std::function<void()>;

/// The pace "so schnell wie möglich": one pass of the pump a step, no delay.
inline constexpr int SoSchnellWieMoeglich = 0;
/// The pace "sofort": the search runs at the machine's speed and the window follows once a
/// frame: the messages are handled and the pictures painted about every Bild of the clock.
inline constexpr int Sofort = -1;
/// How often automatic run at "sofort" lets the window catch up.
inline constexpr TZeit Bild = Sekunde * 16 / 1000;
/// Steps at "sofort" between two readings of the clock: a step then costs a count, not a
/// clock, and a frame is still late by only a few microseconds.
inline constexpr int SofortUhrAlle = 1024;
/// The pace at program start, in steps a second.
inline constexpr int StartTempo = 50;

/// The pace is "sofort". With SofortRest it is read at every step of a search at "sofort",
/// where a call costs more than the step itself, so both live here for the inline wait.
extern bool SofortTempo;
/// Steps at "sofort" until the wait reads the clock again.
extern int SofortRest;

/// Whether the steps paint nothing of their own now: automatic run at "sofort", where the
/// Bildgeber paints once a frame.
inline bool OhneBild()
{
    return Dauerlauf && SofortTempo;
}

/// The wait of Warten beyond its count at "sofort".
void WartenVoll();

/// Steps that may go by without Warten before the wait looks at the clock again: some in
/// automatic run at "sofort", none otherwise.
inline int SofortFrei()
{
    return OhneBild() ? SofortRest - 1 : 0;
}
/// `n` steps went by without Warten, no more than SofortFrei said: the next wait looks at the
/// clock as if each had waited.
inline void SofortVorbei(std::int64_t n)
{
    SofortRest -= static_cast<int>(n);
}

/// Handles the waiting messages at least once, then waits until a step is released or, in
/// automatic run, the step is due, and uses up a released step. In automatic run at
/// "sofort" it returns at once, and lets the window catch up (the Bildgeber, then one pass of
/// the pump) only when a frame is due. Throws TAbbruch once after Abbrechen.
inline void Warten()
{
    if (OhneBild() && --SofortRest > 0) {
        Weiter = false;
        return;
    }
    WartenVoll();
}
/// Releases one step.
void Schritt();
/// Switches automatic run on; its schedule starts now.
void DauerlaufAn();
/// Switches automatic run off; a released step stays released.
void DauerlaufAus();
/// Makes the current or next wait give up its search.
void Abbrechen();
/// Sets the pace of automatic run in steps a second, or SoSchnellWieMoeglich; a new pace
/// starts its schedule now.
void TempoSetzen(int schritteProSekunde);
/// The pace of automatic run.
int Tempo();
/// Replaces the message pump (tests); nullptr restores the application's.
void PumpeSetzen(TPumpe pumpe);
/// Replaces the clock of the pace (tests); nullptr restores the steady clock.
void TaktuhrSetzen(TTaktuhr uhr);
/// Sets what paints the pictures once a frame at "sofort"; nullptr for nothing.
void BildgeberSetzen(TBildgeber bildgeber);
