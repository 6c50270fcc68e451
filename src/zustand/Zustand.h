#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The window's states and the one table of what each of them enables. The enabled controls
// are the program's guard against a command that does not fit the moment: a handler tests
// nothing itself, and it moves the window from one state to the next by a single call.

/// What the table switches: the nine buttons, the commands that take a picture out of the
/// window (menus and shortcuts), the sliders of the pace and of the history, opening a maze
/// file and changing the maze by hand.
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
    Oeffnen,     ///< "Wendelhag öffnen …" in both pictures' menus, Ctrl+O, and dropping a file
    /// "Bearbeiten" (Ctrl+E); undo and redo (Ctrl+Z, Ctrl+Y) follow it, see Umkehrbar
    Bearbeiten,
    Breitensuche, ///< "&Breitensuche"
};
inline constexpr std::size_t SteuerAnzahl = 14;

/// Which controls are enabled, indexed by TSteuer.
using TFreigabe = std::array<bool, SteuerAnzahl>;

/// The states of the window.
enum class TZustand : std::size_t {
    NachStart,           ///< after start-up
    OhneKreise,          ///< after a maze without loops
    MitKreisen,          ///< after a maze with loops
    SucheLaeuft,         ///< while a search runs or waits
    NachSuche,           ///< after a search
    NachReset,           ///< after Reset
    Generieren,          ///< while a maze is being generated
    RueckblickNachSuche, ///< after a search, an earlier frame of it shown
    RueckblickNachReset, ///< after Reset, an earlier frame of the last search shown
};
inline constexpr std::size_t ZustandAnzahl = 9;

/// The controls a state enables.
const TFreigabe& Freigabe(TZustand zustand);

/// Whether undo, or redo, is enabled: where the state enables "Bearbeiten", and there only
/// while there is a change to take back, or one to do again. Off while a search has marked
/// the maze, so that taking a change back never mixes with a search's picture.
bool Umkehrbar(TZustand zustand, bool aenderungDa);

/// The state after a move through the history of an ended search, as it ended or was stopped:
/// looking back while an earlier frame than the last is shown (`zurueck`), else as it ended.
/// Every other state stays as it is: a running search is looked back at without a state.
TZustand Rueckblickzustand(TZustand zustand, bool zurueck);

/// The state's name in the words of the table, for messages.
std::string_view Zustandsname(TZustand zustand);

