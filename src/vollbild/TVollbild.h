#pragma once

#include "TBeschriftung.h"

#include <QAction>
#include <QObject>
#include <QRect>
#include <QWidget>

/// The presentation mode of a window: F11 and F5 (what a presentation remote sends to start)
/// switch it to full screen; Escape, F11 and Shift+F5 leave it, and the window comes back to
/// the size, place and maximised state it had before (larger, on the screen, where a zoom in
/// full screen needs it). The keys work wherever the focus is in
/// the window; a dialog, a menu or the help keep their own Escape. Where the controls go in
/// full screen is the layout's business (TAnker).
class TVollbild : public QObject
{
    Q_OBJECT

  public:
    explicit TVollbild(QWidget& fenster);

    /// Whether the window is in full screen.
    bool An() const;
    /// Switches the window to full screen or back.
    void Einschalten(bool an);
    void Umschalten() { Einschalten(!An()); }

    /// F11: on and off; checked in full screen.
    QAction AktionVollbild{this};
    /// F5: on.
    QAction AktionBeginnen{this};
    /// Escape and Shift+F5: off; enabled only in full screen, so that Escape means nothing
    /// else in the window otherwise.
    QAction AktionVerlassen{this};

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    /// Where the window goes back to: its former place and size, or the larger size a zoom
    /// in full screen needs, on the screen.
    QRect Zurueck() const;

    QWidget& FFenster;
    QRect FVorher;                                 ///< the window's geometry before full screen
    Qt::WindowStates FZustand = Qt::WindowNoState; ///< and its state
    TBeschriftung FBeschriftung; ///< the actions' texts in the program's language; last
};
