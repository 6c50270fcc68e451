/*
 * Limits how often a callback draws: Anstossen draws at once or starts a single-shot timer, and
 * both ways end in Jetzt, which notes the time for the next decision.
 */
#include "TBildtakt.h"

TBildtakt::TBildtakt(std::function<void()> ausgeben) : FAusgeben(std::move(ausgeben))
{
    FTakt.setSingleShot(true);
    FTakt.setTimerType(Qt::PreciseTimer);
    connect(&FTakt, &QTimer::timeout, this, &TBildtakt::Jetzt);
}

void TBildtakt::Anstossen()
{
    // While a frame waits, it takes whatever changes until then.
    if (FTakt.isActive()) return;
    // Before the first frame a full interval counts as passed. 5 ms after a frame, the timer gets
    // 16 - 5 = 11 ms.
    const qint64 seit = FZuletzt.isValid() ? FZuletzt.elapsed() : Bildabstand;
    if (seit >= Bildabstand)
        Jetzt();
    else
        FTakt.start(int(Bildabstand - seit));
}

void TBildtakt::Jetzt()
{
    FTakt.stop();
    FZuletzt.restart();
    FAusgeben();
}
