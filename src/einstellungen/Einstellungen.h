#pragma once

#include <QString>

// What the program keeps between two runs, in the desktop's place for settings (on Linux
// ~/.config/Wendelhag/Wendelhag.conf, or under $XDG_CONFIG_HOME).

/// The setting `schluessel`, or `vorgabe` where none was kept.
bool Einstellung(const QString& schluessel, bool vorgabe);
/// Keeps `wert` as the setting `schluessel`.
void EinstellungSetzen(const QString& schluessel, bool wert);
