#pragma once

#include "Zustand.h"

#include <QString>

/// Why a command is off in a state, as one short German sentence for the status line; empty
/// where the command is on, or has no key that could be pressed in vain.
QString Sperrgrund(TSteuer steuer, TZustand zustand);
