#pragma once

#include "Zustand.h"

#include <QObject>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QAction;
class QKeyEvent;
class QPushButton;
class QSlider;
class QWidget;
class TSuchlauf;
class TVerlaufzeile;

/// The keys a lesson is given by, whatever holds the focus in the window: a presentation
/// remote's Page Down and Right step, Page Up and Left look back, B and the full stop (its
/// "blank screen" button) start and pause the automatic run; Shift with Page Down or Page Up
/// goes to the next or the previous better way in the history. The pace's slider keeps its
/// own keys only while the user chose it by keyboard (Alt+T or Tab). A command's key pressed
/// while the command is off says on the status line why, instead of doing nothing.
class TTastatur : public QObject
{
    Q_OBJECT

  public:
    struct TAnschluss
    {
        QWidget& Fenster;
        TSuchlauf& Lauf;
        QPushButton& Einzelschritt;
        QPushButton& Automatisch;
        QSlider& Tempo;
        TVerlaufzeile& Verlauf;
        std::function<TZustand()> Zustand;
        /// Puts a short sentence on the status line until its next change.
        std::function<void(const QString&)> Sagen;
        /// The commands without a button whose keys say why too: their actions and columns.
        std::vector<std::pair<const QAction*, TSteuer>> Aktionen;
        /// Commands off for a reason of their own, not only the state's: undo with nothing to
        /// take back. Their actions and that reason, empty while the command is on.
        std::vector<std::pair<const QAction*, std::function<QString()>>> Eigene;
    };

    explicit TTastatur(TAnschluss anschluss);

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    /// Whether the key was one of the window's own, and is done with.
    bool Taste(const QKeyEvent& taste);
    /// Presses `knopf` where the state table has it on, else says why not.
    void Druecken(QPushButton& knopf, TSteuer steuer);
    /// Says why `steuer` is off; whether it is.
    bool Gesperrt(TSteuer steuer);

    TAnschluss F;
    bool FTempoGewaehlt = false; ///< the pace's slider got the focus by Alt+T or Tab
};
