/*
 * Limits how often a callback runs: Anstossen either calls it at once or starts a one-shot timer
 * for the rest of the interval, whose timeout goes through Jetzt too.
 */
#include "TBildtakt.h"

#include <utility>

TBildtakt::TBildtakt(std::function<void()> ausgeben) : FAusgeben(std::move(ausgeben))
{
    FTakt.setSingleShot(true);
    FTakt.setTimerType(Qt::PreciseTimer);
    connect(&FTakt, &QTimer::timeout, this, &TBildtakt::Jetzt);
}

void TBildtakt::Anstossen()
{
    // While a frame waits, it takes whatever changes until then.
    if (FWartet) return;
    const qint64 seit = FZuletzt.isValid() ? FZuletzt.elapsed() : Bildabstand;
    if (seit >= Bildabstand) {
        Jetzt();
    } else {
        FTakt.start(int(Bildabstand - seit));
        FWartet = true;
    }
}

void TBildtakt::Verwerfen()
{
    if (std::exchange(FWartet, false)) FTakt.stop();
}

void TBildtakt::Jetzt()
{
    // Clears the wait first, so that the callback may itself call Anstossen and start a new one.
    Verwerfen();
    FZuletzt.restart();
    FAusgeben();
}
