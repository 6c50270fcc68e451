/*
 * Puts a window into full screen and back, saving its state and geometry on the way in so that the
 * way out can restore them. The three actions and Umschalten all lead to Einschalten. It does not
 * touch the actions itself: their checked and enabled states follow the window's own state change,
 * caught by the event filter, whoever caused it.
 */
#include "TVollbild.h"

#include <QEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>

TVollbild::TVollbild(QWidget& fenster)
    : QObject(&fenster), FFenster(fenster), FBeschriftung([this] {
          AktionVollbild.setText(tr("Vollbild"));
          AktionBeginnen.setText(tr("Vollbild"));
          AktionVerlassen.setText(tr("Vollbild verlassen"));
      })
{
    AktionVollbild.setShortcut(QKeySequence(Qt::Key_F11));
    AktionVollbild.setCheckable(true);
    AktionBeginnen.setShortcut(QKeySequence(Qt::Key_F5));
    AktionVerlassen.setShortcuts(
        {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::SHIFT | Qt::Key_F5)});
    AktionVerlassen.setEnabled(false);
    for (QAction* a : {&AktionVollbild, &AktionBeginnen, &AktionVerlassen}) {
        a->setShortcutContext(Qt::WindowShortcut);
        fenster.addAction(a);
    }
    // Bound to triggered, not toggled: the setChecked in eventFilter emits only toggled, so it
    // does not lead back into Einschalten.
    connect(&AktionVollbild, &QAction::triggered, this, [this](bool an) { Einschalten(an); });
    connect(&AktionBeginnen, &QAction::triggered, this, [this] { Einschalten(true); });
    connect(&AktionVerlassen, &QAction::triggered, this, [this] { Einschalten(false); });
    // The window manager, too, may take the window out of full screen.
    fenster.installEventFilter(this);
}

bool TVollbild::An() const
{
    return FFenster.windowState() & Qt::WindowFullScreen;
}

void TVollbild::Einschalten(bool an)
{
    if (an == An()) return;
    if (an) {
        FZustand = FFenster.windowState();
        FVorher = FFenster.geometry();
        FFenster.setWindowState(FZustand | Qt::WindowFullScreen);
    } else {
        FFenster.setWindowState(FZustand & ~Qt::WindowFullScreen);
        // A window that was maximised is so again; one that was not has its former place.
        if (!(FZustand & Qt::WindowMaximized)) FFenster.setGeometry(Zurueck());
    }
}

QRect TVollbild::Zurueck() const
{
    // A zoom made in full screen may need a larger window than before; it stays on the
    // screen, frame and all.
    QRect r = FVorher;
    r.setSize(r.size().expandedTo(FFenster.minimumSize()));
    // A window that did not have to grow returns exactly to its place, even if that was partly off
    // the screen.
    if (r.size() == FVorher.size()) return r;
    if (const QScreen* schirm = FFenster.screen()) {
        const QRect frei = schirm->availableGeometry();
        const QMargins rand =
            FFenster.windowHandle() ? FFenster.windowHandle()->frameMargins() : QMargins();
        // The outer max wins where the window is wider than the screen, so its left edge stays
        // visible. With 0 to 1919 free and no frame, a window at 1000 grown to a width of 1000
        // moves to min(1000, 1920 - 1000) = 920.
        r.moveLeft(std::max(frei.left() + rand.left(),
                            std::min(r.left(), frei.right() + 1 - rand.right() - r.width())));
        r.moveTop(std::max(frei.top() + rand.top(),
                           std::min(r.top(), frei.bottom() + 1 - rand.bottom() - r.height())));
    }
    return r;
}

bool TVollbild::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == &FFenster && ereignis->type() == QEvent::WindowStateChange) {
        AktionVerlassen.setEnabled(An());
        AktionVollbild.setChecked(An());
    }
    return QObject::eventFilter(objekt, ereignis);
}
