#pragma once

#include <QString>

class QWidget;

/// What is to become of a changed maze that is not saved, before a command replaces it.
enum class TVerwerfen {
    Speichern, ///< save it first, and go on only once it is saved
    Verwerfen, ///< let it go
    Abbrechen, ///< keep it: the command does not take place
};

/// The question, as the box asks it.
QString VerwerfenFrage();

/// Asks in a message box over the window, with the buttons "Speichern", "Verwerfen" and
/// "Abbrechen"; Escape and the box's close button cancel, as "Abbrechen" does.
TVerwerfen VerwerfenFragen(QWidget* fenster);
