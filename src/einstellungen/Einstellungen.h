#pragma once

#include <QString>
#include <QStringList>

// What the program keeps between two runs, in the desktop's place for settings (on Linux
// ~/.config/Wendelhag/Wendelhag.conf, or under $XDG_CONFIG_HOME).

/// The setting `schluessel`, or `vorgabe` where none was kept.
bool Einstellung(const QString& schluessel, bool vorgabe);
/// Keeps `wert` as the setting `schluessel`.
void EinstellungSetzen(const QString& schluessel, bool wert);
/// The text setting `schluessel` when it is one of `erlaubt`, else `vorgabe`: a kept value of
/// another kind or out of the list is as good as none.
QString Einstellung(const QString& schluessel, const QStringList& erlaubt, const QString& vorgabe);
/// Keeps the text `wert` as the setting `schluessel`.
void EinstellungSetzen(const QString& schluessel, const QString& wert);
