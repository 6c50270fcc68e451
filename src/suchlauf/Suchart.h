#pragma once

#include "Aufzeichnung.h"
#include "Gedaechtnis.h"
#include "Suche.h"
#include "Wendelhag.h"
#include "Zustand.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <span>

// The searches the window offers, one row each. A new search is a file that defines its row
// and one more entry in Sucharten(): the conductor and the window take everything else from
// the row.

struct TStand;

/// Where a search reports its steps: the conductor shows each one and waits for the next; a
/// recording at the machine's speed only records them.
class TMelder
{
  public:
    /// After every step a class should see: what it did at (x, y). A step that the lane of
    /// FEilig takes costs no call: at "sofort" nearly all of them.
    void Melden(TSchritt art, std::int32_t x, std::int32_t y)
    {
        if (FEilig && FEilig->Eilen(art, x, y)) return;
        SchrittZeigen(art, x, y);
    }
    /// The bound cut a way off: no step; with FEilig only its count there.
    void Schneiden()
    {
        if (FEilig)
            FEilig->Abgeschnitten();
        else
            Abgeschnitten();
    }

    /// What the melder does at a step the lane did not take.
    virtual void SchrittZeigen(TSchritt art, std::int32_t x, std::int32_t y) = 0;
    /// What it does at a way cut off, without FEilig.
    virtual void Abgeschnitten() = 0;

  protected:
    ~TMelder() = default;

    /// The recording whose lane may take a step without the melder, which then catches up
    /// from it; nullptr: every step goes to SchrittZeigen.
    TAufzeichnung* FEilig = nullptr;
};

/// How a search ended: the picture it leaves in the large box, and whether it found a way.
struct TSuchende
{
    TWendelhag* Bild = nullptr;
    bool Gefunden = false;
};

/// One search: what a class calls it, the command that starts it, what its line says, what
/// the small picture shows, and the search itself.
struct TSuchart
{
    const char* Name; ///< as a class calls it: "Tiefensuche"
    TSteuer Knopf;    ///< its command: the button, key and tooltip that start it
    /// The running line's figures after the steps, e.g. ", Weg 17 Zellen".
    QString (*Zahlen)(const TStand& stand);
    /// The line at its end, e.g. "Fertig: Weg gefunden, 61 Zellen, 412 Schritte".
    QString (*Ende)(const TStand& stand);
    /// What a way found is, in a comparison's words: "Weg gefunden", "kürzester Weg".
    const char* Ergebnis;
    /// Whether it improves its way under a bound: a comparison counts its better ways and
    /// the ways the bound cut off.
    bool Schranke;
    /// Whether the small box shows the search's copy of its way when it reports a better
    /// one (TSchritt::Bester).
    bool Klein;
    /// Searches `bild` from its start, reporting every step to `melder`; a way for the small
    /// box goes to `kopie`. The end picture is `bild` or `kopie`. With `merken` the search
    /// keeps what it holds in mind there, up to date at every step.
    TSuchende (*Suchen)(TWendelhag& bild, TWendelhag& kopie, TMelder& melder, TGedaechtnis* merken);
    /// Fills the row's own figures of `stand` from the large picture `bild` as it shows the
    /// frame, live or looked back, so that both read alike; nullptr for a row without any.
    void (*Auszaehlen)(TStand& stand, const TWendelhag& bild);
    /// Whether it holds the cells it will go to in a queue, the oldest next, rather than its
    /// way on a stack.
    bool Schlange = false;
    /// Its rule in a class's words, for a guess that the rule rules out: "die Tiefensuche
    /// probiert immer zuerst rechts, dann oben, links, unten".
    const char* Regel = "";
    /// For a search with a stack: why it does not go back while a direction is left.
    const char* Rueckregel = "";
    /// Its rule as a class reads it beside the maze ("Ablauf"): a few short lines of
    /// pseudo-code, written from what its code does.
    std::span<const char* const> Ablauf = {};
    /// The line of Ablauf that each kind of step carries out, in the order of TSchritt; -1
    /// for a step this search never makes.
    std::array<std::int8_t, 6> AblaufZeile = {-1, -1, -1, -1, -1, -1};
    /// The line of Ablauf its end without a way carries out; -1 for none.
    std::int8_t AblaufOhneWeg = -1;
    /// Fills the same figures as Auszaehlen from what the search holds in mind at the live
    /// frame, asked of `gedaechtnis` only where the line names them: a frame costs no count of
    /// the picture. nullptr: the live picture is counted as well.
    void (*Mitzaehlen)(TStand& stand,
                       const std::function<const TGedaechtnis&()>& gedaechtnis) = nullptr;
};

/// The depth-first search to the first way: the left "Start".
extern const TSuchart Tiefensuche;
/// The exhaustive search for the shortest way: the right "Start".
extern const TSuchart Kuerzestesuche;

/// The breadth-first search: the wave from the start to the goal and the shortest way back.
extern const TSuchart Breitensuche;

/// Every search, in the order of their buttons.
std::span<const TSuchart* const> Sucharten();
/// A text of a search's row, written in German (its name, its result, its rules, a line of its
/// pseudo-code), in the program's language.
QString Suchtext(const char* text);
