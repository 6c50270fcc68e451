#include "ErzeugenInScheiben.h"

#include <QCoreApplication>

#include <utility>

TErzeugenInScheiben::TErgebnis TErzeugenInScheiben::Ausfuehren(TWendelhag& m, std::int32_t Breite,
                                                               std::int32_t Hoehe)
{
    FLaeuft = true;
    FAbbrechen = false;
    struct TEnde
    {
        bool& laeuft;
        ~TEnde() { laeuft = false; }
    } ende{FLaeuft};

    TAblauf ablauf;
    ablauf.Grenze = FGrenze;
    ablauf.Zeitgeber = FZeitgeber;
    ablauf.Scheibe = Scheibe;
    // The messages come before every slice, the first included: the prompt that has just
    // closed leaves the screen and the buttons show that they are off before any attempt.
    ablauf.Zwischendurch = [this] {
        QCoreApplication::processEvents();
        return !FAbbrechen;
    };
    if (Erzeugen(m, Breite, Hoehe, ablauf)) return TErgebnis::Gebaut;
    return FAbbrechen ? TErgebnis::Abgebrochen : TErgebnis::Unbaubar;
}

void TErzeugenInScheiben::ZeitgeberSetzen(TZeitgeber zeitgeber)
{
    FZeitgeber = zeitgeber ? std::move(zeitgeber) : TZeitgeber(std::chrono::steady_clock::now);
}
