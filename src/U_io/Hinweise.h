#pragma once

class TF_Wendelhag;

/// Gives the sliders' rows and the pictures their German tool tips: what they do and the keys
/// that do the same, named as their shortcuts are set. The buttons get theirs from their rows
/// of the commands as they are made.
void HinweiseSetzen(TF_Wendelhag& w);
