#include "Zustand.h"

namespace {

struct TZeile
{
    TZustand Zustand;
    std::string_view Name;
    TFreigabe An;
};

// clang-format off
constexpr TZeile Tafel[ZustandAnzahl] = {
    // Columns as in TSteuer: Zufall, Kreise, Start, StartKreise, Step, Dauerlauf, Reset, Ende,
    // Ausgabe, Tempo, Verlauf, Oeffnen, Bearbeiten, Breitensuche.
    // Opening a file is a command like the two generate commands: on exactly where they are.
    // "Bearbeiten" is on where opening is, once there is a maze to change.
    {TZustand::NachStart,   "after start-up",             {true,  true,  false, false, false, false, false, true, true,  true, false, true,  false, false}},
    // Every maze can be searched by both searches, and a second maze of either kind needs
    // no detour: both generate buttons stay on. Editing is a mode within these two states:
    // every change leaves the maze as freshly generated, in the row its loops call for.
    {TZustand::OhneKreise,  "after a maze without loops", {true,  true,  true,  true,  false, false, false, true, true,  true, false, true,  true,  true}},
    {TZustand::MitKreisen,  "after a maze with loops",    {true,  true,  true,  true,  false, false, false, true, true,  true, false, true,  true,  true}},
    // "Reset" stops a search.
    {TZustand::SucheLaeuft, "while a search runs",        {false, false, false, false, true,  true,  true,  true, true,  true, true,  false, false, false}},
    // After a search a new maze or a file comes at once: the command ends the set first, as
    // "Reset" does. Searching the same maze again still takes "Reset".
    {TZustand::NachSuche,   "after a search",             {true,  true,  false, false, false, false, true,  true, true,  true, true,  true,  false, false}},
    // The maze that was searched can be searched again, by either search.
    {TZustand::NachReset,   "after Reset",                {true,  true,  true,  true,  false, false, false, true, true,  true, true,  true,  true,  true}},
    // Nothing but closing may start while the attempts run between the window's messages:
    // a dialog opened there would run inside the generation and eat its time bound.
    {TZustand::Generieren,  "while generating",           {false, false, false, false, false, false, false, true, false, true, false, false, false, false}},
    // While an earlier frame is shown, "Einzelschritt" and "&automatisch" move through the
    // history; "Reset" first returns to the last frame. The generate commands stay as they
    // were at that last frame.
    {TZustand::RueckblickNachSuche, "after a search, looking back", {true,  true,  false, false, true,  true,  true,  true, true,  true, true,  true,  false, false}},
    {TZustand::RueckblickNachReset, "after Reset, looking back",    {true,  true,  true,  true,  true,  true,  false, true, true,  true, true,  true,  true,  true}},
};
// clang-format on

constexpr bool Geordnet()
{
    for (std::size_t i = 0; i < ZustandAnzahl; ++i)
        if (static_cast<std::size_t>(Tafel[i].Zustand) != i) return false;
    return true;
}
static_assert(Geordnet(), "the table's rows follow the order of TZustand");

constexpr bool An(std::size_t zeile, TSteuer steuer)
{
    return Tafel[zeile].An[static_cast<std::size_t>(steuer)];
}

/// Opening replaces the maze as generating does, and editing changes it: neither may start
/// where a new maze could not.
constexpr bool WieGenerieren()
{
    for (std::size_t i = 0; i < ZustandAnzahl; ++i) {
        const bool generieren = An(i, TSteuer::Zufall) || An(i, TSteuer::Kreise);
        if (An(i, TSteuer::Oeffnen) != generieren) return false;
        if (An(i, TSteuer::Bearbeiten) && !generieren) return false;
    }
    return true;
}
static_assert(WieGenerieren(), "opening and editing only where a maze can be generated");

/// Every search starts where the others do: a third one is no different from the two Starts.
constexpr bool WieStart()
{
    for (std::size_t i = 0; i < ZustandAnzahl; ++i)
        if (An(i, TSteuer::Breitensuche) != An(i, TSteuer::Start) ||
            An(i, TSteuer::Start) != An(i, TSteuer::StartKreise))
            return false;
    return true;
}
static_assert(WieStart(), "the breadth-first search is on exactly where both Start buttons are");

} // namespace

const TFreigabe& Freigabe(TZustand zustand)
{
    return Tafel[static_cast<std::size_t>(zustand)].An;
}

bool Umkehrbar(TZustand zustand, bool aenderungDa)
{
    return Freigabe(zustand)[std::size_t(TSteuer::Bearbeiten)] && aenderungDa;
}

std::string_view Zustandsname(TZustand zustand)
{
    return Tafel[static_cast<std::size_t>(zustand)].Name;
}

TZustand Rueckblickzustand(TZustand zustand, bool zurueck)
{
    switch (zustand) {
    case TZustand::NachSuche:
    case TZustand::RueckblickNachSuche:
        return zurueck ? TZustand::RueckblickNachSuche : TZustand::NachSuche;
    case TZustand::NachReset:
    case TZustand::RueckblickNachReset:
        return zurueck ? TZustand::RueckblickNachReset : TZustand::NachReset;
    default:
        return zustand;
    }
}
