#pragma once

#include "Gedaechtnis.h"
#include "Rueckblick.h"
#include "Suchart.h"
#include "Verlauf.h"
#include "Welle.h"
#include "Wendelhag.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// What the panel "Ablauf" says of a search at a frame: its rule with the line the frame's
// step carried out, and what it holds in mind there. The same description is made from the
// running search's memory and from its history, so that a look back reads as the frame did
// live.

/// A search's memory at one frame, in the figures a class is shown.
struct TAblaufstand
{
    const TSuchart* Suche = nullptr;
    /// What the frame's step did; nothing before the first step and at the end.
    std::optional<TSchritt> Schritt;
    bool Fertig = false;   ///< the frame after the search returned
    bool Gefunden = false; ///< at the end: it found a way
    // A search with a stack (the way).
    std::int32_t Stapel = 0;   ///< cells on the stack
    TEbene Oben;               ///< its top, while Stapel > 0
    std::int32_t Schranke = 0; ///< shortest way: the length a way must stay under
    std::int32_t Grenze = 0;   ///< shortest way: the bound before the first best way
    // A search with a queue.
    std::int32_t Schlange = 0;  ///< cells waiting
    std::int32_t Aelteste = -1; ///< the oldest of them, x·103 + y; -1: none, or not known
    std::int32_t Abstand = 0;   ///< steps from the start to the cell last taken out
    bool Rueckweg = false;      ///< the goal was taken out; the way back is being marked

    bool operator==(const TAblaufstand&) const = default;
};

/// The running search `art` as it holds `g` in mind after its step `schritt` (none: before
/// its first) in the maze `bild`.
TAblaufstand AusGedaechtnis(const TSuchart& art, const TGedaechtnis& g,
                            std::optional<TSchritt> schritt, const TWendelhag& bild);

/// The breadth-first search's queue at any frame of its run, from walking its rule once more on
/// the maze it started from: the rule is the same every time, so is the queue. A frame after
/// the one asked for last costs the steps between them, an earlier one a walk from the start;
/// a whole run is at most a step a cell.
class TWellenspur
{
  public:
    /// The queue at a frame: cells [Vorn, Hinten) of Zellen() wait.
    struct TWelle
    {
        std::int32_t Vorn = 0;
        std::int32_t Hinten = 0;
        std::int32_t Abstand = 0;
        bool Rueckweg = false;
    };

    /// For the breadth-first search on `anfang`, the maze at frame 0.
    explicit TWellenspur(const TWendelhag& anfang);
    /// Whether it was made from `anfang`.
    bool Von(const TWendelhag& anfang) const;
    /// The queue after the step into frame `bild` (from 1); nothing past the run.
    std::optional<TWelle> Bei(std::int64_t bild) const;
    /// The cells that went into the queue up to the frame asked for last, in order.
    const std::uint16_t* Zellen() const { return FJetzt.Schlange; }

  private:
    TWendelhag FAnfang;
    mutable TWellenlauf FLauf;
    mutable TGedaechtnis FJetzt;
};

/// The search `art` at its end frame: done, with or without a way.
TAblaufstand AmEnde(const TSuchart& art, bool gefunden);

/// The search `art` at the frame `blick` shows of its history `verlauf`; a breadth-first
/// search's queue from `spur`, made from the same maze.
TAblaufstand AusVerlauf(const TSuchart& art, const TRueckblick& blick, const TVerlauf& verlauf,
                        const TWellenspur* spur);

/// "rechts, oben": the first `probiert` of right, up, left, down, the order every search
/// tries them in.
QString Richtungen(std::uint8_t probiert);
/// "(5|4)": a cell number x·103 + y as a class writes a cell.
QString Zellname(std::int32_t zelle);

/// The line of the search's rule that the frame carried out; -1 for none.
int MarkierteZeile(const TAblaufstand& s);
/// What the search holds in mind at the frame, a few short lines.
QStringList Gedaechtniszeilen(const TAblaufstand& s);
