#pragma once

class QString;
#include <QString>

class TF_Wendelhag;

/// Gives the buttons their captions, keys and tool tips from their rows of the commands, the
/// sliders' rows and the pictures their tool tips: what they do and the keys that do the same,
/// named as their shortcuts are set; all in the program's language, again when it changes.
void HinweiseSetzen(TF_Wendelhag& w);
/// Says `hinweis` first on the status line, before what it says of the search, until the
/// line's next change; while editing the line is the editing's.
void Hinweisen(TF_Wendelhag& w, const QString& hinweis);
/// What the line says while the maze is being edited.
QString Bearbeitungshinweis();
