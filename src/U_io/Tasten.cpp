#include "Tasten.h"

#include "TSuchlauf.h"

#include <QKeyEvent>
#include <QPushButton>

bool Suchtaste(const QKeyEvent& taste, TSuchlauf& lauf, QPushButton& einzelschritt)
{
    // A presentation remote sends Page Down and Page Up, some also Right and Left; they reach
    // the window only when no slider holds the focus, and step forward and back as
    // "Einzelschritt" and Backspace do.
    if (taste.modifiers() == Qt::NoModifier) {
        switch (taste.key()) {
        case Qt::Key_Backspace:
        case Qt::Key_PageUp:
        case Qt::Key_Left:
            lauf.Zurueckblicken();
            return true;
        case Qt::Key_PageDown:
        case Qt::Key_Right:
            if (einzelschritt.isEnabled()) einzelschritt.click();
            return true;
        default:
            break;
        }
    }
    // With no button holding the focus, Enter presses "Einzelschritt", the default button.
    if ((taste.key() == Qt::Key_Return || taste.key() == Qt::Key_Enter) &&
        (taste.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (einzelschritt.isEnabled()) einzelschritt.click();
        return true;
    }
    return false;
}
