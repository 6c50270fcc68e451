#pragma once

class QKeyEvent;
class QPushButton;
class TSuchlauf;

/// What a key that reached the window itself means for a search: Backspace looks one frame
/// back; Enter where no button holds the focus presses `einzelschritt` where it is on. Whether
/// the key was one of them.
bool Suchtaste(const QKeyEvent& taste, TSuchlauf& lauf, QPushButton& einzelschritt);
