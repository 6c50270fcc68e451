#include "Tasten.h"

#include "TSuchlauf.h"

#include <QKeyEvent>
#include <QPushButton>

bool Suchtaste(const QKeyEvent& taste, TSuchlauf& lauf, QPushButton& einzelschritt)
{
    // The remote's keys are the window's own, whatever holds the focus (TTastatur); what
    // reaches here is Backspace, which no control takes, and Enter.
    if (taste.modifiers() == Qt::NoModifier && taste.key() == Qt::Key_Backspace) {
        lauf.Zurueckblicken();
        return true;
    }
    // With no button holding the focus, Enter presses "Einzelschritt", the default button.
    if ((taste.key() == Qt::Key_Return || taste.key() == Qt::Key_Enter) &&
        (taste.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (einzelschritt.isEnabled()) einzelschritt.click();
        return true;
    }
    return false;
}
