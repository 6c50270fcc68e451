#pragma once

#include "Bearbeitung.h"
#include "TBeschriftung.h"
#include "TPaintBox.h"

#include <QAction>
#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

/// Changes the maze in a paint box with the mouse. While switched on, the cursor over the
/// maze is a cross; a press with the left button, the drag and the release make a stroke of
/// TBearbeitung, and after every change the maze goes to a callback, which draws it. The
/// three actions are for the window to add, enable and disable: "Bearbeiten" (Ctrl+E,
/// checkable) switches editing on and off, "Rückgängig" (Ctrl+Z) and "Wiederholen" (Ctrl+Y,
/// Ctrl+Shift+Z) take changes back and do them again, also while editing is off.
class TMausbearbeitung : public QObject
{
    Q_OBJECT

  public:
    /// Gets the maze after a change: it is to be drawn and becomes the current one.
    using TGeaendert = std::function<void(const TWendelhag&)>;

    TMausbearbeitung(TPaintBox& pb, TGeaendert geaendert, QObject* parent = nullptr);

    /// A new maze, as generated or opened: editing ends, the history starts over.
    void Neu(const TWendelhag& m);
    /// The maze as generated, opened or last changed, without a search's marks.
    const TWendelhag& Labyrinth() const { return FModell.Labyrinth(); }
    /// The history, and whether the maze is saved (GesichertMerken, Ungesichert).
    TBearbeitung& Modell() { return FModell; }
    const TBearbeitung& Modell() const { return FModell; }

    /// Switches editing on or off, as the "Bearbeiten" action does; off ends a stroke.
    void Einschalten(bool an) { AktionBearbeiten.setChecked(an); }
    bool An() const { return AktionBearbeiten.isChecked(); }

    /// Takes the last change back, as Ctrl+Z does; whether there was one.
    bool Rueckgaengig();
    /// Does the change taken back last again, as Ctrl+Y does; whether there was one.
    bool Wiederholen();

    QAction AktionBearbeiten{this};
    QAction AktionRueckgaengig{this};
    QAction AktionWiederholen{this};

  signals:
    /// The mouse let go of a stroke: what it changed is one step of the history now, or,
    /// turned back to where it began, none.
    void StrichBeendet();

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    void Schalten(bool an);
    /// The cell under a point of the box, as the box shows the maze now.
    std::optional<QPoint> Zelle(QPoint punkt) const;
    void ZeigerSetzen(QPoint punkt);

    TPaintBox& FBox;
    TGeaendert FGeaendert;
    TBearbeitung FModell;
    TBeschriftung FBeschriftung; ///< the actions' texts in the program's language; last
};
