#pragma once

#include <initializer_list>

class QWidget;

/// Tab goes from each of `steuern` to the next, and Shift+Tab back.
void Tabfolge(std::initializer_list<QWidget*> steuern);
