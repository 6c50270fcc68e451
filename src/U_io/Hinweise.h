#pragma once

class TF_Wendelhag;

/// Gives every control of the window its German tool tip: what it does, which search a
/// "Start" starts and by which rule, and the keys that do the same.
void HinweiseSetzen(TF_Wendelhag& w);
