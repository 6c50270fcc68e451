#pragma once

// Step pacing: a search that runs inside a click handler halts after every visible change
// until a step is released or automatic run is on. The handlers of the pacing buttons run
// nested inside the wait, on the same thread, and set the flags that end it.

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

/// How Warten pumps messages: once without blocking, or blocking until something arrives.
using TPumpe = void (*)(bool blockieren);

/// Handles the waiting messages at least once, then waits until a step is released or
/// automatic run is on, and uses up the step. Throws TAbbruch once after Abbrechen.
void Warten();
/// Releases one step.
void Schritt();
/// Switches automatic run on.
void DauerlaufAn();
/// Switches automatic run off; a released step stays released.
void DauerlaufAus();
/// Makes the current or next wait give up its search.
void Abbrechen();
/// Replaces the message pump (tests); nullptr restores the application's.
void PumpeSetzen(TPumpe pumpe);
