#pragma once

#include <QString>
#include <QStringList>

// What the program keeps between two runs, in the desktop's place for settings (on Linux
// ~/.config/Wendelhag/Wendelhag.conf, or under $XDG_CONFIG_HOME).

/// The setting `schluessel`, or `vorgabe` where none was kept.
bool Einstellung(const QString& schluessel, bool vorgabe);
/// The text kept as `schluessel` when it is one of `erlaubt`, else `vorgabe`.
QString Wahleinstellung(const QString& schluessel, const QString& vorgabe,
                        const QStringList& erlaubt);
/// Keeps `wert` as the setting `schluessel`.
void EinstellungSetzen(const QString& schluessel, bool wert);
void EinstellungSetzen(const QString& schluessel, const QString& wert);
