#pragma once

#include "TAnker.h"
#include "TBeschriftung.h"
#include "TBildausgabe.h"
#include "TZoom.h"

#include <QAction>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSlider>
#include <QWidget>

#include <functional>
#include <optional>

/// What the window keeps from one run to the next: the zoom, the pace, the folder of the file
/// dialogs, its size and place (maximised or not). Only a window that read its settings keeps
/// them, so that a window made by a test starts as designed; every change is kept as it
/// happens, the size and place when the window goes. "Einstellungen zurücksetzen" in the
/// large picture's menu brings back the defaults: the zoom, the pace, the folder and the
/// switches at once, the size and place at the next start.
class TMerker : public QObject
{
    Q_OBJECT

  public:
    /// The parts of the window whose settings stay. `schalter` are checkable entries that keep
    /// their own setting and are off by default.
    struct TTeile
    {
        QWidget& Fenster;
        TAnker& Anker;
        TZoom& Zoom;
        QSlider& Tempo; ///< over the positions of Tempi
        TBildausgabe& Ausgabe;
        QList<QAction*> Schalter;
        /// The presentation mode, where the window has one: whether it is on, and switching it
        /// on. Kept as a setting of its own, since only the mode lays the window out for it.
        std::function<bool()> Vollbild;
        std::function<void()> VollbildEin;
    };
    /// What the command line sets for this start in place of what was kept; it is not kept
    /// itself, a change made in the window is.
    struct TVorgaben
    {
        std::optional<int> Zoom;
    };

    explicit TMerker(TTeile teile);
    ~TMerker() override;

    /// Gives the window what was kept, except what `vorgaben` sets, and keeps every change
    /// from now on. Once, before the window is first shown.
    void Einlesen(const TVorgaben& vorgaben = {});
    /// The defaults again, without a question: see the class.
    void Zuruecksetzen();

    /// "Einstellungen zurücksetzen", for the large picture's menu.
    QAction AktionZuruecksetzen{this};

  signals:
    /// A sentence for the status line: what the reset did.
    void Hinweis(const QString& text);
    /// The defaults are back; a part that keeps a setting of its own goes back to its default.
    void Zurueckgesetzt();

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    void FensterBehalten();

    TTeile F;
    bool FEingelesen = false;
    bool FFensterBehalten = false;   ///< off after a reset, until the next start
    QByteArray FNachDemRahmen;       ///< the size and place once more, after the framing
    bool FVollbildNachholen = false; ///< full screen once the window is first painted
    TBeschriftung FBeschriftung;     ///< the action's text in the program's language; last
};
