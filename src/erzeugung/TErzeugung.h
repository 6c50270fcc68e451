#pragma once

#include "ErzeugenInScheiben.h"
#include "Groessenfrage.h"
#include "Wendelhag.h"
#include "Zustand.h"

#include <QString>

#include <functional>

/// The two generate commands from the prompts to the finished maze: the width and the height
/// asked for, the maze built in slices while the window stays alive, loops put in where asked,
/// a shape that cannot be built refused with a message. The window owns the state and the
/// line; this room borrows them for as long as a generation runs.
class TErzeugung
{
  public:
    /// How a generate command ended.
    enum class TAusgang {
        Gebaut,     ///< the new maze is in the record passed in
        Nichts,     ///< a prompt was cancelled or the shape refused: nothing changed
        Geschlossen ///< a close request ended the generation: the window is to close now
    };

    struct TUmgebung
    {
        std::function<TZustand()> Zustand;
        std::function<void(TZustand)> ZustandSetzen;
        /// The status line's text, read and set: it says that a maze is being built.
        std::function<QString()> Zeile;
        std::function<void(const QString&)> ZeileSetzen;
        TMeldung Melden;
    };

    explicit TErzeugung(TUmgebung umgebung) : FUmgebung(std::move(umgebung)) {}

    /// Asks for the size and builds a maze of it into `ziel`, with loops where `kreise`.
    /// `ziel` changes only for TAusgang::Gebaut; the window's state is the one it had before.
    TAusgang Erzeugen(TWendelhag& ziel, bool kreise);

    /// Replaces the input box (tests); an empty function restores it.
    void FrageSetzen(TFrage frage) { FFrage = frage ? std::move(frage) : TFrage(StandardFrage); }
    /// The generation in slices: whether one runs; its clock and bound (tests).
    TErzeugenInScheiben& Scheiben() { return FScheiben; }

  private:
    TUmgebung FUmgebung;
    TFrage FFrage = StandardFrage;
    TErzeugenInScheiben FScheiben;
};
