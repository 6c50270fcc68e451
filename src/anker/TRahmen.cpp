#include "TRahmen.h"

#include <QEvent>

#include <utility>

TRahmen::TRahmen(QWidget& fenster, QSize aussen, QSize innenMindestens,
                 std::function<void(QSize)> gerahmt)
    : QObject(&fenster), FFenster(fenster), FAussen(aussen), FInnen(innenMindestens),
      FGerahmt(std::move(gerahmt))
{
    FFenster.installEventFilter(this);
}

bool TRahmen::eventFilter(QObject* objekt, QEvent* ereignis)
{
    switch (ereignis->type()) {
    case QEvent::Show:
        // The platform window exists from the first show on; only it hears the expose.
        if (objekt == &FFenster && !FFlaeche && FFenster.windowHandle()) {
            FFlaeche = FFenster.windowHandle();
            FFlaeche->installEventFilter(this);
        }
        break;
    case QEvent::Expose:
        if (objekt == FFlaeche && FFlaeche->isExposed()) {
            FBelichtet = true;
            Pruefen();
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // A window manager that frames the window moves it into the frame.
        if (objekt == &FFenster) Pruefen();
        break;
    default:
        break;
    }
    return QObject::eventFilter(objekt, ereignis);
}

void TRahmen::Pruefen()
{
    if (FAngepasst || !FBelichtet || !FFlaeche) return;
    // A window that starts maximised has the frame of a maximised window: its designed size
    // is given once it is made normal.
    if (FFenster.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QMargins rahmen = FFlaeche->frameMargins();
    if (rahmen.isNull()) return;
    FAngepasst = true;
    // From now on the window's size is the user's; nothing more to watch.
    FFlaeche->removeEventFilter(this);
    FFenster.removeEventFilter(this);
    const QSize innen =
        (FAussen - QSize(rahmen.left() + rahmen.right(), rahmen.top() + rahmen.bottom()))
            .expandedTo(FInnen);
    if (FGerahmt)
        FGerahmt(innen);
    else
        FFenster.resize(innen);
}
