#include "Generierung.h"

#include "Erzeugung.h"

#include <QCoreApplication>

#include <algorithm>

TGenerierung::TErgebnis TGenerierung::Ausfuehren(TWendelhag& m, std::int32_t Breite,
                                                 std::int32_t Hoehe)
{
    TErzeugung neu(m, Breite, Hoehe);
    if (!neu.Baubar()) return TErgebnis::Unbaubar;
    FLaeuft = true;
    FAbbrechen = false;
    struct TEnde
    {
        bool& laeuft;
        ~TEnde() { laeuft = false; }
    } ende{FLaeuft};

    // An attempt takes well under a microsecond; the clock is read once every thousand.
    constexpr std::int64_t Schub = 1024;
    const auto anfang = FZeitgeber();
    for (;;) {
        // The messages come first: the prompt that has just closed leaves the screen and the
        // buttons show that they are off before the first slice runs.
        QCoreApplication::processEvents();
        if (FAbbrechen) return TErgebnis::Abgebrochen;
        const auto scheibenende = FZeitgeber() + Scheibe;
        auto jetzt = anfang;
        do {
            if (neu.Weiter(std::min(Schub, FGrenze.Versuche - neu.Versuche()))) {
                m = neu.Labyrinth();
                return TErgebnis::Gebaut;
            }
            jetzt = FZeitgeber();
            if (neu.Versuche() >= FGrenze.Versuche || jetzt - anfang > FGrenze.Dauer)
                return TErgebnis::Unbaubar;
        } while (jetzt < scheibenende);
    }
}

void TGenerierung::ZeitgeberSetzen(TZeitgeber zeitgeber)
{
    FZeitgeber = zeitgeber ? zeitgeber : std::chrono::steady_clock::now;
}
