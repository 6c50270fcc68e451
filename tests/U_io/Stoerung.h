#pragma once

#include "Treiber.h"

#include <functional>

// The same search twice, once left alone and once disturbed at some of its passes (the window
// resized, zoomed ...): whatever the disturbance, the second must end as the first.

/// What a search leaves at its end besides its pictures.
struct TSuchausgang
{
    QString text;       ///< the status line
    TWendelhag aktuell; ///< the maze as the search marked it
    TWendelhag kopie;   ///< the best way of the shortest-path search
};

/// Lays `m` into the window and runs the depth-first or, with `kreise`, the shortest-path
/// search to its end, by single steps or, from its first pass on, in automatic run.
/// `stoeren` runs at every pass before the step, with the number of passes so far. Leaves
/// nothing released and automatic run off, as a fresh process has them: the next window's
/// search starts as this one did.
inline TSuchausgang Durchlaufen(TF_Wendelhag& w, const TWendelhag& m, bool kreise, bool automatisch,
                                const std::function<void(int)>& stoeren = {})
{
    Vorlegen(w, m, kreise);
    {
        TTreiber t(w, [&](TTreiber& t) {
            const int n = int(t.bilder.size());
            if (stoeren) stoeren(n);
            if (automatisch) {
                if (n == 1) t.fenster.BB_Dauerlauf.click();
            } else {
                t.fenster.BB_Step.click();
            }
        });
        (kreise ? w.BB_StartKreise : w.BB_start).click();
    }
    const TSuchausgang ausgang{w.LB_Stand.text(), Aktuell, Kopie};
    Weiter = Dauerlauf = false;
    return ausgang;
}
