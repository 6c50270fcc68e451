#include "TEntersperre.h"

#include <QFocusEvent>
#include <QKeyEvent>

TEntersperre::TEntersperre(QPushButton& knopf) : QObject(&knopf), FKnopf(knopf)
{
    FKnopf.installEventFilter(this);
}

bool TEntersperre::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt != &FKnopf) return QObject::eventFilter(objekt, ereignis);
    if (ereignis->type() == QEvent::FocusIn) {
        switch (static_cast<QFocusEvent*>(ereignis)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::MouseFocusReason:
        case Qt::ShortcutFocusReason:
            FGewaehlt = true;
            break;
        // The window coming back, or a menu closing, returns the focus where the user left it.
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
            break;
        default:
            FGewaehlt = false;
            break;
        }
    } else if (ereignis->type() == QEvent::KeyPress && !FGewaehlt) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        // Taken here, the key goes no further: not to the button, nor to the window, whose
        // Enter would press another button that the user did not choose either.
        if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) return true;
    }
    return QObject::eventFilter(objekt, ereignis);
}
