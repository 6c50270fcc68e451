#pragma once

class QString;
class TF_Wendelhag;

/// Gives the sliders' rows and the pictures their German tool tips: what they do and the keys
/// that do the same, named as their shortcuts are set. The buttons get theirs from their rows
/// of the commands as they are made.
void HinweiseSetzen(TF_Wendelhag& w);
/// Says `hinweis` first on the status line, before what it says of the search, until the
/// line's next change; while editing the line is the editing's.
void Hinweisen(TF_Wendelhag& w, const QString& hinweis);
