/*
 * Asks, before a search step with several ways, which cell comes next, and keeps score of the
 * answers. While the action is checked, the object is registered with the run. Gezeigt judges an
 * open question against the step just shown, then opens the next one if at least two cells are
 * possible. Mouse presses and arrow keys reach Antworten through eventFilter; it stores the tip
 * and calls Schritt, but the verdict is made in Gezeigt. FMoeglich, FTipp and FLaufAngehalten
 * carry a question between these calls, and FrageSchliessen resets them together.
 */
#include "TVorhersage.h"

#include "Pacing.h"
#include "Stand.h"
#include "Vorhersage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

TVorhersage::TVorhersage(TSuchlauf& lauf, TPaintBox& gross)
    : FLauf(lauf), FGross(gross), FBeschriftung([this] {
          AktionVorhersage.setText(tr("Vorhersage"));
          AktionVorhersage.setToolTip(
              tr("Vorhersage: vor jedem Schritt, der mehr als einen Weg hat, fragt die Suche, "
                 "wohin sie als Nächstes geht. Zelle anklicken oder Pfeiltaste; Enter "
                 "überspringt. (F2)"));
      })
{
    AktionVorhersage.setCheckable(true);
    AktionVorhersage.setShortcut(Qt::Key_F2);
    AktionVorhersage.setShortcutContext(Qt::WindowShortcut);
    connect(&AktionVorhersage, &QAction::toggled, this, &TVorhersage::Umschalten);
    FGross.installEventFilter(this);
}

TVorhersage::~TVorhersage()
{
    // The run was given a pointer to this object, so it is taken back here; FLauf has to outlive
    // it.
    FLauf.MitdenkerSetzen(nullptr);
}

void TVorhersage::Umschalten(bool an)
{
    if (!an) {
        // Off during a question: the search steps on as it would without one.
        FrageSchliessen(true);
        FUrteil = TUrteil::Keines;
        FErgebnis.clear();
        MarkenZeigen();
    }
    FLauf.MitdenkerSetzen(an ? this : nullptr);
}

void TVorhersage::Beginnen(const TSuchart& art)
{
    FArt = &art;
    FGesamt = FRichtig = 0;
    FZuSchnell = false;
    FUrteil = TUrteil::Keines;
    FErgebnis.clear();
    FrageSchliessen(false);
    MarkenZeigen();
}

void TVorhersage::Gezeigt(TSchritt art, std::int32_t x, std::int32_t y)
{
    const TSuchart* suche = FLauf.Art();
    if (!suche) return;
    // Switched on during a search: the score starts with the next question.
    if (suche != FArt) Beginnen(*suche);
    const bool schnell = Dauerlauf && (Tempo() == Sofort || Tempo() == SoSchnellWieMoeglich);
    // Once a search has run too fast it gets no more questions, even if the pace drops; only a
    // question or verdict still standing is cleared first.
    if (FZuSchnell && !FrageOffen() && FUrteil == TUrteil::Keines) return;
    const TGedaechtnis& g = FLauf.Gedaechtnis();
    const TWendelhag& bild = FLauf.Live();
    FUrteil = TUrteil::Keines;
    FErgebnis.clear();
    if (FrageOffen()) {
        if (FTipp) {
            const std::optional<QPoint> ziel = Schrittziel(art, x, y, g, bild);
            // FTipp holds a cell here, so an empty ziel compares unequal and counts as wrong.
            const bool richtig = ziel == FTipp;
            ++FGesamt;
            FRichtig += richtig;
            FUrteil = richtig ? TUrteil::Richtig : TUrteil::Falsch;
            // The next answer overwrites FWarum; this copy keeps the reason for the tip just
            // judged, for Zusatz.
            FUrteilGrund = FWarum;
            FErgebnis.push_back({*FTipp, richtig ? TMarkenart::Richtig : TMarkenart::Falsch});
        } else if (FLaufAngehalten && !Dauerlauf) {
            // Skipped by "Einzelschritt": the class steps by hand now, as after a pause.
            FLauf.Angehalten();
        }
        FrageSchliessen(false);
    }
    if (schnell) {
        // The run is faster than a class can think: no question until the next search.
        FZuSchnell = true;
        MarkenZeigen();
        FLauf.StandNeu();
        return;
    }
    if (!FZuSchnell) {
        std::vector<QPoint> moeglich = Moeglichkeiten(*suche, g, bild, art);
        if (moeglich.size() >= 2) {
            FMoeglich = std::move(moeglich);
            FTipp.reset();
            FBitte = false;
            // A question halts an automatic run as a pause does; its answer lets it run on.
            if (Dauerlauf) {
                DauerlaufAus();
                FLaufAngehalten = true;
            }
            // Arrow keys answer wherever the focus is in the window.
            qApp->installEventFilter(this);
        }
    }
    MarkenZeigen();
    FLauf.StandNeu();
}

void TVorhersage::Beenden(bool)
{
    FrageSchliessen(false);
    FUrteil = TUrteil::Keines;
    FErgebnis.clear();
    MarkenZeigen();
}

// Looking back only hides the question: FMoeglich stays filled, so marks, prompt and keys work
// again on return.
void TVorhersage::Rueckblick(bool zurueck)
{
    FImRueckblick = zurueck;
    MarkenZeigen();
}

void TVorhersage::FrageSchliessen(bool weiter)
{
    if (FMoeglich.empty() && !FLaufAngehalten) return;
    FMoeglich.clear();
    FTipp.reset();
    FBitte = false;
    qApp->removeEventFilter(this);
    // The exchange stands before the test of weiter, so the flag is dropped even when the run is
    // not to go on.
    if (std::exchange(FLaufAngehalten, false) && weiter) DauerlaufAn();
}

bool TVorhersage::Antworten(std::optional<QPoint> zelle)
{
    if (!FrageOffen()) return false;
    const TSuchart* suche = FLauf.Art();
    // A cell outside the choices is not scored as wrong: the question stays open and Frage asks
    // for a marked cell instead. The result true says that a question was open, not that the tip
    // was accepted.
    if (!zelle || !suche ||
        std::find(FMoeglich.begin(), FMoeglich.end(), *zelle) == FMoeglich.end()) {
        FBitte = true;
        FLauf.StandNeu();
        return true;
    }
    FTipp = zelle;
    FBitte = false;
    // Worked out before Schritt(), from the memory the question was asked on.
    FWarum = Grund(*suche, *zelle, FLauf.Gedaechtnis());
    // The answer releases the step, and an automatic run that the question halted goes on;
    // the step itself shows whether the answer was right.
    Schritt();
    if (std::exchange(FLaufAngehalten, false)) DauerlaufAn();
    return true;
}

void TVorhersage::MarkenZeigen()
{
    std::vector<TMarke> marken;
    if (!FImRueckblick && AktionVorhersage.isChecked()) {
        // Verdict first, so that a cell both judged and possible next gets one mark, not two: a
        // verdict on A with A, B and C possible gives three marks.
        marken = FErgebnis;
        for (const QPoint& p : FMoeglich)
            if (std::none_of(marken.begin(), marken.end(),
                             [&](const TMarke& m) { return m.Zelle == p; }))
                marken.push_back({p, TMarkenart::Moeglich});
    }
    FGross.MarkenSetzen(std::move(marken));
}

QString TVorhersage::Frage() const
{
    if (!FrageOffen() || FImRueckblick) return {};
    return FBitte ? tr("Bitte eine der markierten Zellen anklicken.")
                  : tr("Wohin geht die Suche als Nächstes? Zelle anklicken oder Pfeiltaste.");
}

QString TVorhersage::Zusatz() const
{
    QString zusatz;
    if (FUrteil == TUrteil::Richtig) zusatz += tr(", richtig");
    if (FUrteil == TUrteil::Falsch) zusatz += tr(", falsch – %1").arg(Suchtext(FUrteilGrund));
    // With 3 of 5 right and the last one wrong, the reason comes first and then "3 von 5 richtig".
    if (FGesamt > 0)
        zusatz += tr(", Vorhersagen: %1 von %2 richtig", nullptr, Anzahl(FGesamt))
                      .arg(Zahl(FRichtig), Zahl(FGesamt));
    if (FZuSchnell)
        zusatz += tr(", Vorhersage aus: bei diesem Tempo zu schnell");
    else if (FGesamt == 0 && FUrteil == TUrteil::Keines)
        zusatz += tr(", Vorhersage an");
    return zusatz;
}

bool TVorhersage::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (!FrageOffen() || FImRueckblick) return QObject::eventFilter(objekt, ereignis);
    if (objekt == &FGross && ereignis->type() == QEvent::MouseButtonPress) {
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        if (maus->button() != Qt::LeftButton) return false;
        Antworten(FGross.Zelle(maus->position().toPoint()));
        return true;
    }
    if (ereignis->type() == QEvent::KeyPress) {
        // Only keys meant for the window with the maze, not for a dialog or another window.
        auto* w = qobject_cast<QWidget*>(objekt);
        if (!w || w->window() != FGross.window()) return false;
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        // Arrows on the number pad carry KeypadModifier and still count; with Ctrl, Shift or Alt
        // held the key goes on to its receiver.
        if (taste->modifiers() & ~Qt::KeypadModifier) return false;
        int richtung = -1;
        switch (taste->key()) {
        case Qt::Key_Right:
            richtung = 0;
            break;
        case Qt::Key_Up:
            richtung = 1;
            break;
        case Qt::Key_Left:
            richtung = 2;
            break;
        case Qt::Key_Down:
            richtung = 3;
            break;
        default:
            return false;
        }
        if (const TSuchart* suche = FLauf.Art())
            Antworten(Pfeilzelle(*suche, FLauf.Gedaechtnis(), richtung));
        // Swallowed even if the arrow led to no possible cell, so that a focused slider does not
        // move as well.
        return true;
    }
    return QObject::eventFilter(objekt, ereignis);
}
