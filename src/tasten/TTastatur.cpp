#include "TTastatur.h"

#include "Befehle.h"
#include "Pacing.h"
#include "Sperrgrund.h"
#include "TSuchlauf.h"
#include "TVerlaufzeile.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QSlider>

TTastatur::TTastatur(TAnschluss anschluss) : QObject(&anschluss.Fenster), F(std::move(anschluss))
{
    // Before any control of the window: a focused slider would take the remote's keys.
    qApp->installEventFilter(this);
}

bool TTastatur::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == &F.Tempo && ereignis->type() == QEvent::FocusIn) {
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
        FTempoGewaehlt = grund == Qt::ShortcutFocusReason || grund == Qt::TabFocusReason ||
                         grund == Qt::BacktabFocusReason;
    }
    if (ereignis->type() != QEvent::KeyPress) return false;
    // Only keys meant for the window with the maze, not for a dialog or another window. A key
    // that no control takes passes here once for each widget it goes up through; the focus,
    // not the receiver, decides, so that every pass decides alike.
    const auto* w = qobject_cast<QWidget*>(objekt);
    if (!w || w->window() != &F.Fenster) return false;
    return Taste(*static_cast<QKeyEvent*>(ereignis));
}

bool TTastatur::Gesperrt(TSteuer steuer)
{
    const QString grund = Sperrgrund(steuer, F.Zustand());
    if (grund.isEmpty()) return false;
    F.Sagen(grund);
    return true;
}

void TTastatur::Druecken(QPushButton& knopf, TSteuer steuer)
{
    if (!Gesperrt(steuer) && knopf.isEnabled()) knopf.click();
}

bool TTastatur::Taste(const QKeyEvent& taste)
{
    const Qt::KeyboardModifiers mit = taste.modifiers() & ~Qt::KeypadModifier;
    const QWidget* fokus = QApplication::focusWidget();
    const int k = taste.key();
    const bool blaettern =
        k == Qt::Key_PageDown || k == Qt::Key_PageUp || k == Qt::Key_Right || k == Qt::Key_Left;
    if (mit == Qt::NoModifier && blaettern) {
        // The pace chosen by keyboard is set by these keys; once the mouse took it, or with
        // the history's slider, they are the remote's again.
        if (fokus == &F.Tempo && FTempoGewaehlt) return false;
        if (k == Qt::Key_PageDown || k == Qt::Key_Right)
            Druecken(F.Einzelschritt, TSteuer::Step);
        else if (!Gesperrt(TSteuer::Verlauf))
            F.Lauf.Zurueckblicken();
        return true;
    }
    if (mit == Qt::NoModifier && (k == Qt::Key_B || k == Qt::Key_Period)) {
        // One key for start and pause: while the search or its history runs by itself, the
        // press is the pause "Einzelschritt" gives; else it lets it run.
        const bool laeuft =
            F.Lauf.SpieltAb() || (Dauerlauf && F.Lauf.SucheLaeuft() && !F.Lauf.ImRueckblick());
        if (laeuft && F.Einzelschritt.isEnabled())
            F.Einzelschritt.click();
        else
            Druecken(F.Automatisch, TSteuer::Dauerlauf);
        return true;
    }
    if (mit == Qt::ShiftModifier && (k == Qt::Key_PageDown || k == Qt::Key_PageUp)) {
        if (Gesperrt(TSteuer::Verlauf)) return true;
        const bool vor = k == Qt::Key_PageDown;
        if (!F.Verlauf.ZurMarke(vor))
            F.Sagen(vor ? QCoreApplication::translate(
                              "Tastatur", "Verlauf: Danach fand die Suche keinen besseren Weg.")
                        : QCoreApplication::translate(
                              "Tastatur", "Verlauf: Davor fand die Suche keinen besseren Weg."));
        return true;
    }
    // Enter presses the button with the focus; elsewhere it is "Einzelschritt", which the
    // window presses where it is on.
    if (mit == Qt::NoModifier && (k == Qt::Key_Return || k == Qt::Key_Enter))
        return !qobject_cast<const QPushButton*>(fokus) && Gesperrt(TSteuer::Step);
    // A button's own key reaches here only while the button is off: its shortcut took it
    // otherwise.
    const QKeySequence gedrueckt(taste.keyCombination());
    for (const TBefehl& b : Befehle())
        if (b.Bild && b.Steuer != TSteuer::Step && ::Taste(b) == gedrueckt)
            return Gesperrt(b.Steuer);
    for (const auto& [aktion, steuer] : F.Aktionen)
        if (!aktion->isEnabled() && aktion->shortcuts().contains(gedrueckt))
            return Gesperrt(steuer);
    for (const auto& [aktion, warum] : F.Eigene)
        if (!aktion->isEnabled() && aktion->shortcuts().contains(gedrueckt)) {
            if (const QString grund = warum(); !grund.isEmpty()) F.Sagen(grund);
            return true;
        }
    return false;
}
