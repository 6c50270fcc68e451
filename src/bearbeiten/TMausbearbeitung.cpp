/*
 * Catches the paint box's mouse events before the box handles them and turns them into strokes on
 * FModell. A press, move or release first becomes a cell through Zelle, FModell decides whether
 * the maze changed, and only then does FGeaendert get the maze to draw. The checked state of
 * AktionBearbeiten is the one switch for editing: the event filter reads it through An, and
 * Schalten reacts when it flips.
 */
#include "TMausbearbeitung.h"

#include <QCursor>
#include <QMouseEvent>

TMausbearbeitung::TMausbearbeitung(TPaintBox& pb, TGeaendert geaendert, QObject* parent)
    : QObject(parent), FBox(pb), FGeaendert(std::move(geaendert)), FBeschriftung([this] {
          AktionBearbeiten.setText(tr("Bearbeiten"));
          AktionRueckgaengig.setText(tr("Rückgängig"));
          AktionWiederholen.setText(tr("Wiederholen"));
      })
{
    AktionBearbeiten.setCheckable(true);
    AktionBearbeiten.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    AktionRueckgaengig.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    AktionWiederholen.setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    for (QAction* a : {&AktionBearbeiten, &AktionRueckgaengig, &AktionWiederholen})
        a->setShortcutContext(Qt::WindowShortcut);
    // Unlike triggered, toggled also fires for setChecked, so Einschalten and the user's Ctrl+E
    // both end up in Schalten.
    connect(&AktionBearbeiten, &QAction::toggled, this, &TMausbearbeitung::Schalten);
    connect(&AktionRueckgaengig, &QAction::triggered, this, [this] { Rueckgaengig(); });
    connect(&AktionWiederholen, &QAction::triggered, this, [this] { Wiederholen(); });
    FBox.installEventFilter(this);
}

void TMausbearbeitung::Neu(const TWendelhag& m)
{
    // Unchecking first ends a stroke while the old maze is still in the model; if editing was
    // already off, no signal comes and Schalten does not run.
    Einschalten(false);
    FModell.Neu(m);
}

bool TMausbearbeitung::Rueckgaengig()
{
    if (!FModell.Rueckgaengig()) return false;
    FGeaendert(FModell.Labyrinth());
    return true;
}

bool TMausbearbeitung::Wiederholen()
{
    if (!FModell.Wiederholen()) return false;
    FGeaendert(FModell.Labyrinth());
    return true;
}

std::optional<QPoint> TMausbearbeitung::Zelle(QPoint punkt) const
{
    // Only a picture of this very maze's size tells where its cells are.
    const TLeinwand& l = FBox.Leinwand();
    const TWendelhag& m = FModell.Labyrinth();
    // If the box shows a maze of another width or height, its cell coordinates would address the
    // wrong cells of the model.
    if (!l.Zeigt || l.Breite != m.Breite || l.Hoehe != m.Hoehe) return std::nullopt;
    return FBox.Zelle(punkt);
}

void TMausbearbeitung::ZeigerSetzen(QPoint punkt)
{
    if (Zelle(punkt))
        FBox.setCursor(Qt::CrossCursor);
    else
        FBox.unsetCursor();
}

void TMausbearbeitung::Schalten(bool an)
{
    if (an) {
        // Without tracking, the box hears of the pointer only while a button is down.
        FBox.setMouseTracking(true);
        // Switching on by keyboard brings no mouse move, so the cursor's shape is set from where
        // the pointer is now.
        ZeigerSetzen(FBox.mapFromGlobal(QCursor::pos()));
        return;
    }
    FModell.Loslassen();
    FBox.setMouseTracking(false);
    FBox.unsetCursor();
}

bool TMausbearbeitung::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt != &FBox || !An()) return QObject::eventFilter(objekt, ereignis);
    switch (ereignis->type()) {
    // The second press of a double click comes as a double click: it turns the cell over
    // again, as a second click does.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        // Other buttons leave the switch and go on to the box.
        if (maus->button() != Qt::LeftButton) break;
        const std::optional<QPoint> zelle = Zelle(maus->position().toPoint());
        if (zelle && FModell.Druecken(zelle->x(), zelle->y())) FGeaendert(FModell.Labyrinth());
        // A left press beside the maze is consumed too, but starts no stroke, so the moves after
        // it change nothing.
        return true;
    }
    case QEvent::MouseMove: {
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        const QPoint punkt = maus->position().toPoint();
        ZeigerSetzen(punkt);
        if (!(maus->buttons() & Qt::LeftButton) || !FModell.Zieht()) break;
        const std::optional<QPoint> zelle = Zelle(punkt);
        // While the pointer is off the maze the stroke waits; back inside, Ziehen draws on from
        // the last cell it reached.
        if (zelle && FModell.Ziehen(zelle->x(), zelle->y())) FGeaendert(FModell.Labyrinth());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        if (maus->button() != Qt::LeftButton) break;
        // Read before Loslassen, which clears it; a release without a stroke emits no signal.
        const bool zog = FModell.Zieht();
        FModell.Loslassen();
        if (zog) emit StrichBeendet();
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(objekt, ereignis);
}
