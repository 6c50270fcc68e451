#pragma once

#include <QString>

#include <optional>
#include <utility>

class QWidget;

/// Asks in a dialog over the window for a worksheet's heading and the task under it, both
/// preset and selected; the two texts as given, nothing on "Abbrechen", Escape or the
/// dialog's close button.
std::optional<std::pair<QString, QString>>
ArbeitsblattFragen(QWidget* fenster, const QString& titel, const QString& aufgabe);
