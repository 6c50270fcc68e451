#pragma once

#include "Zustand.h"

#include <QString>

/// Why a command is off in a state, as one short German sentence for the status line; empty
/// where the command is on, or has no key that could be pressed in vain.
QString Sperrgrund(TSteuer steuer, TZustand zustand);

/// Why undo (`rueckwaerts`) or redo is off in a state, given whether there is a change to take
/// back or to do again; empty where it is on.
QString Umkehrgrund(bool rueckwaerts, TZustand zustand, bool aenderungDa);
