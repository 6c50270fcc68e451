#pragma once

class TF_Wendelhag;

/// Gives the buttons their captions and tool tips from their rows of the commands, the sliders'
/// rows and the pictures their tool tips: what they do and the keys that do the same, named as
/// their shortcuts are set; all in the program's language, again when it changes.
void HinweiseSetzen(TF_Wendelhag& w);
