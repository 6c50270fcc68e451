#pragma once

#include <QCommandLineOption>
#include <QString>

#include <array>
#include <optional>

/// The zoom steps of the window, in percent.
inline constexpr std::array<int, 7> Zoomstufen{100, 125, 150, 175, 200, 250, 300};

/// The next step from `prozent` up (richtung > 0) or down (richtung < 0); `prozent` itself
/// at either end.
int Zoomstufe(int prozent, int richtung);

/// The zoom a command line names, "175" or "175%", blanks around it allowed; nothing when it
/// is not one of the steps.
std::optional<int> ZoomAusText(const QString& text);

/// What the program says when a command line names a zoom that is not one of the steps.
QString Zoomfehler(const QString& text);

/// The command line's option "--zoom <Prozent>", 100 unless given.
QCommandLineOption Zoomoption();
