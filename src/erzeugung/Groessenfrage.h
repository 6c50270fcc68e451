#pragma once

#include <QMessageBox>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

// The prompts of the two generate commands: a maze's width and height in rooms, each asked
// for, read and checked before anything is built.

/// Asks for a text: caption, prompt, preset; nothing when the user cancels.
using TFrage =
    std::function<std::optional<QString>(const QString&, const QString&, const QString&)>;
/// Tells the user something in a message box with the given icon.
using TMeldung = std::function<void(QMessageBox::Icon, const QString&)>;

/// The input box, centred on the screen, its preset selected, at most 255 characters;
/// nothing when it is cancelled, escaped or closed.
std::optional<QString> StandardFrage(const QString& titel, const QString& frage,
                                     const QString& vorgabe);

/// The message box over `fenster`, captioned "Wendelhag", with an OK button.
void StandardMeldung(QMessageBox::Icon icon, const QString& text, QWidget* fenster);

/// Shows the wait cursor while it lives.
struct TWartecursor
{
    TWartecursor();
    ~TWartecursor();
    TWartecursor(const TWartecursor&) = delete;
    TWartecursor& operator=(const TWartecursor&) = delete;
};

/// Asks for one side of a maze, preset "5"; `seite` names it in the message about its range.
/// Nothing when the prompt is cancelled, or when the answer is no whole number or no size
/// that can be built, which `melden` then tells.
std::optional<std::int32_t> ZahlErfragen(const TFrage& fragen, const TMeldung& melden,
                                         const QString& titel, const QString& frage,
                                         const QString& seite);

/// Asks for the width, then for the height, in rooms; nothing as soon as one answer gives
/// none, without asking further.
std::optional<std::pair<std::int32_t, std::int32_t>> GroesseErfragen(const TFrage& fragen,
                                                                     const TMeldung& melden);
