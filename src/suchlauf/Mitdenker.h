#pragma once

#include "Suche.h"

#include <QString>

#include <cstdint>

struct TSuchart;

/// Watches a search step by step beside the conductor, and may halt it before its next step,
/// as a class that predicts each step does. The conductor calls it while it is set.
class TMitdenker
{
  public:
    /// A search of `art` begins; nothing of the run before counts any more.
    virtual void Beginnen(const TSuchart& art) = 0;
    /// The step (art, x, y) is shown, before the search waits for its next one: what the
    /// search holds in mind is as after the step.
    virtual void Gezeigt(TSchritt art, std::int32_t x, std::int32_t y) = 0;
    /// The search has ended, or was stopped; `fertig` when it ran to its end.
    virtual void Beenden(bool fertig) = 0;
    /// The pictures show an earlier frame than the live one, or the live one again.
    virtual void Rueckblick(bool zurueck) = 0;
    /// The question the status line asks, first, instead of the search's words; empty while
    /// there is none.
    virtual QString Frage() const = 0;
    /// What the status line adds after the search's words: ", richtig", the score.
    virtual QString Zusatz() const = 0;

  protected:
    ~TMitdenker() = default;
};
