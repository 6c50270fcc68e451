#pragma once

#include "Pacing.h"

#include <QString>

#include <functional>

/// Passes the status line on to assistive technology at a pace a listener can follow: a line
/// that the user brought about (a step released, the end of a search, a pause) is said at
/// once; the lines of an automatic run at most once a second, the last one of each second
/// winning, so that a screen reader is not left talking about steps long gone.
class TAnsage
{
  public:
    /// Says a line.
    using TSagen = std::function<void(const QString& text)>;
    /// Asks to be woken (Wecker) at a time of the clock; a later request replaces the one before.
    using TWecken = std::function<void(TZeit wann)>;

    TAnsage(std::function<TZeit()> uhr, TSagen sagen, TWecken wecken);

    /// The line now shows `text`; `sofort` where the user brought it about, not the run.
    void Melden(const QString& text, bool sofort);
    /// Says the line kept back, once its second has passed.
    void Wecker();
    /// The last line said.
    const QString& Gesagt() const { return FGesagt; }

    /// At most one line of an automatic run in this time.
    static constexpr TZeit Abstand = Sekunde;

  private:
    void Sagen(QString text);

    std::function<TZeit()> FUhr;
    TSagen FSagen;
    TWecken FWecken;
    QString FGesagt;
    QString FOffen;            ///< the line kept back for the end of the second
    bool FWartet = false;      ///< FOffen is to be said
    TZeit FZuletzt = -Abstand; ///< when a line was last said
};
