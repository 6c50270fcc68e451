#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The window's states and the one table of what each of them enables. The enabled controls
// are the program's guard against a command that does not fit the moment: a handler tests
// nothing itself, and it moves the window from one state to the next by a single call.

/// What the table switches: the eight buttons, the commands that take a picture out of the
/// window (menus and shortcuts), and the sliders of the pace and of the history.
enum class TSteuer : std::size_t {
    Zufall,      ///< "Zufalls-Wendelhag"
    Kreise,      ///< "... mit Kreisen"
    Start,       ///< the left "Start", the depth-first search
    StartKreise, ///< the right "Start", the shortest-path search
    Step,        ///< "Einzelschritt"
    Dauerlauf,   ///< "&automatisch"
    Reset,       ///< "Reset"
    Ende,        ///< "Ende"
    Ausgabe,     ///< copy, save and print: the pictures' menus and Ctrl+C, Ctrl+S, Ctrl+P
    Tempo,       ///< the pace's slider
    Verlauf,     ///< the history's slider, and with it the keys that move through a history
};
inline constexpr std::size_t SteuerAnzahl = 11;

/// Which controls are enabled, indexed by TSteuer.
using TFreigabe = std::array<bool, SteuerAnzahl>;

/// The states of the window.
enum class TZustand : std::size_t {
    NachStart,   ///< after start-up
    OhneKreise,  ///< after a maze without loops
    MitKreisen,  ///< after a maze with loops
    SucheLaeuft, ///< while a search runs or waits
    NachSuche,   ///< after a search
    NachReset,   ///< after Reset
    Generieren,  ///< while a maze is being generated
    RueckblickNachSuche, ///< after a search, an earlier frame of it shown
    RueckblickNachReset, ///< after Reset, an earlier frame of the last search shown
};
inline constexpr std::size_t ZustandAnzahl = 9;

/// The controls a state enables.
const TFreigabe& Freigabe(TZustand zustand);

/// The state's name in the words of the table, for messages.
std::string_view Zustandsname(TZustand zustand);

/// The name of a control, for messages.
std::string_view Steuername(TSteuer steuer);
