#pragma once

#include "Wendelhag.h"
#include "Zustand.h"

#include <QString>

#include <span>

// The searches the window offers, one row each. A new search is a file that defines its row
// and one more entry in Sucharten(): the conductor and the window take everything else from
// the row.

class TSuchlauf;
struct TStand;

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
    /// The record the small box shows when the search reports a better way
    /// (TSchritt::Bester); nullptr for a search that shows nothing there.
    const TWendelhag* Klein;
    /// Searches Aktuell from its start, reporting every step to the conductor.
    TSuchende (*Suchen)(TSuchlauf& lauf);
    /// Fills the row's own figures of `stand` from the large picture `bild` as it shows the
    /// frame, live or looked back, so that both read alike; nullptr for a row without any.
    void (*Auszaehlen)(TStand& stand, const TWendelhag& bild);
};

/// The depth-first search to the first way: the left "Start".
extern const TSuchart Tiefensuche;
/// The exhaustive search for the shortest way: the right "Start".
extern const TSuchart Kuerzestesuche;

/// The breadth-first search: the wave from the start to the goal and the shortest way back.
extern const TSuchart Breitensuche;

/// Every search, in the order of their buttons.
std::span<const TSuchart* const> Sucharten();
