#include "Pacing.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>

bool Weiter = false;
bool Dauerlauf = false;
bool Abbruch = false;
bool SofortTempo = false;
int SofortRest = 0;

namespace {

TZeit Stetig()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Anwendung(bool blockieren, TZeit bis)
{
    if (!blockieren) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    // A timer message wakes the sleeping pump when the step is due; it is rounded up to
    // whole milliseconds, the timers' unit, so that the step is never early.
    QTimer wecker;
    if (bis != Nie) {
        constexpr TZeit ms = Sekunde / 1000;
        const TZeit rest = std::max<TZeit>(bis - Stetig(), 0);
        wecker.setTimerType(Qt::PreciseTimer);
        wecker.setSingleShot(true);
        wecker.start(int(std::min<TZeit>((rest + ms - 1) / ms, 1'000'000)));
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

TPumpe pumpe = Anwendung;
TTaktuhr uhr = Stetig;
TBildgeber bildgeber = nullptr;

int tempo = StartTempo;
TZeit beginn = 0;        ///< t0: when automatic run began or the pace last changed
std::int64_t getan = 0;  ///< steps of automatic run since beginn
TZeit naechstesBild = 0; ///< when the window catches up next at "sofort"

void PlanNeu()
{
    beginn = uhr();
    getan = 0;
    SofortRest = SofortUhrAlle;
    naechstesBild = beginn + Bild;
}

void Malen()
{
    if (bildgeber) bildgeber();
}

/// A wait in automatic run at "sofort" whose count of steps ran out: once a frame is due,
/// the pictures, one pass of the messages, and a look at what the user did meanwhile.
/// Whether the step may go on without a further wait.
bool Sofortig()
{
    SofortRest = SofortUhrAlle;
    const TZeit jetzt = uhr();
    if (jetzt < naechstesBild) return true;
    naechstesBild = jetzt + Bild;
    Malen();
    pumpe(false, Nie);
    return !Abbruch && Dauerlauf && tempo == Sofort;
}

/// Whether the next step of automatic run is due; if not, when it is.
bool Faellig(TZeit& wann)
{
    wann = beginn + (getan + 1) * Sekunde / tempo;
    const TZeit jetzt = uhr();
    if (jetzt < wann) return false;
    ++getan;
    // A step due while the drawing was late does not start a burst of the steps missed:
    // the schedule starts again from now.
    if (jetzt - wann > Rueckstand) {
        beginn = jetzt;
        getan = 0;
    }
    return true;
}

} // namespace

void WartenVoll()
{
    if (OhneBild()) {
        if (Sofortig()) {
            Weiter = false;
            return;
        }
        // The user paused, stopped or changed the pace in that pass: the wait goes on as
        // any other, from a picture that shows every step.
        Malen();
    } else {
        // One pass always runs, so a search in automatic run still lets the window
        // breathe once a step; after that the pump sleeps until the next message or the
        // step's time instead of spinning.
        pumpe(false, Nie);
    }
    for (;;) {
        if (Abbruch) {
            Abbruch = false;
            throw TAbbruch{};
        }
        if (Weiter) break;
        if (!Dauerlauf) {
            pumpe(true, Nie);
            continue;
        }
        if (tempo == SoSchnellWieMoeglich || tempo == Sofort) break;
        TZeit wann;
        if (Faellig(wann)) break;
        pumpe(true, wann);
    }
    Weiter = false;
}

void Schritt()
{
    Weiter = true;
}

void DauerlaufAn()
{
    if (!Dauerlauf) PlanNeu();
    Dauerlauf = true;
}

void DauerlaufAus()
{
    Dauerlauf = false;
}

void Abbrechen()
{
    Abbruch = true;
}

void TempoSetzen(int schritteProSekunde)
{
    if (schritteProSekunde == tempo) return;
    tempo = schritteProSekunde;
    SofortTempo = tempo == Sofort;
    PlanNeu();
}

int Tempo()
{
    return tempo;
}

void PumpeSetzen(TPumpe neu)
{
    pumpe = neu ? neu : Anwendung;
}

void TaktuhrSetzen(TTaktuhr neu)
{
    uhr = neu ? neu : Stetig;
}

void BildgeberSetzen(TBildgeber neu)
{
    bildgeber = std::move(neu);
}
