#pragma once

#include "Zustand.h"

#include <QIcon>
#include <QKeySequence>
#include <QString>

#include <span>

// The window's commands, one row each: the column of the state table that switches it, its
// button's caption and picture, the key that gives it and its tooltip. A new command is a new
// row; the tooltip names its key by the key's own name, so that no key is typed twice.

/// A command of the window.
struct TBefehl
{
    TSteuer Steuer;        ///< its column of the state table
    const char* Text;      ///< its button's caption, "&" before the letter Alt takes; none: ""
    QIcon (*Bild)();       ///< its button's picture; nullptr without a button
    QKeyCombination Taste; ///< its key where its caption gives none: an Alt key the window
                           ///< gives its button, or one the window or the desktop takes
                           ///< itself, as Enter or Alt+F4
    const char* Hinweis;   ///< its tooltip, "%1" where it names the key
};

/// Every command with a row: the buttons and the sliders of the pace and the history.
std::span<const TBefehl> Befehle();
/// The row of a command; the commands that take a picture out, opening and editing have none
/// (their actions carry text and keys in their own rooms).
const TBefehl* Befehl(TSteuer steuer);

/// The key that gives a command: its own, else the Alt key of its caption's "&"; an empty
/// sequence without either.
QKeySequence Taste(const TBefehl& befehl);
/// The command's caption in the program's language, "&" before the letter Alt takes.
QString Beschriftung(const TBefehl& befehl);
/// The command's tooltip in the program's language, with the name of `taste` where it names its
/// key.
QString Hinweis(const TBefehl& befehl, const QKeySequence& taste);

/// A key as a German keyboard labels it, as the tooltips and the help write it: "Strg+C",
/// "Alt+A", "Umschalt+F5", "Enter", "Bild↑", "Pos1", "Rücktaste", "Strg++"; several keys of one
/// sequence with ", " between them. In English as an English keyboard labels it: "Ctrl+C",
/// "PgUp", "Home", "Backspace".
QString Tastenname(const QKeySequence& taste);
