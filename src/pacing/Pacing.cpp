#include "Pacing.h"

#include <QCoreApplication>
#include <QEventLoop>

bool Weiter = false;
bool Dauerlauf = false;
bool Abbruch = false;

namespace {

void Anwendung(bool blockieren)
{
    QCoreApplication::processEvents(blockieren ? QEventLoop::WaitForMoreEvents
                                               : QEventLoop::AllEvents);
}

TPumpe pumpe = Anwendung;

} // namespace

void Warten()
{
    // One pass always runs, so a search in automatic run still lets the window breathe
    // once a step; then, while nothing is released, sleep until the next message instead
    // of spinning.
    pumpe(false);
    while (!Weiter && !Dauerlauf && !Abbruch)
        pumpe(true);
    if (Abbruch) {
        Abbruch = false;
        throw TAbbruch{};
    }
    Weiter = false;
}

void Schritt()
{
    Weiter = true;
}

void DauerlaufAn()
{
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

void PumpeSetzen(TPumpe neu)
{
    pumpe = neu ? neu : Anwendung;
}
