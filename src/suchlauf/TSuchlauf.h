#pragma once

#include "Aufzeichnung.h"
#include "Gedaechtnis.h"
#include "Laeufe.h"
#include "Mitdenker.h"
#include "Rueckblick.h"
#include "Stand.h"
#include "Suchart.h"
#include "TAbspieler.h"
#include "TBildtakt.h"
#include "TPaintBox.h"
#include "TVerlaufzeile.h"
#include "Verlauf.h"
#include "Welle.h"
#include "Wendelhag.h"
#include "Zustand.h"

#include "TTextzeile.h"
#include <QObject>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

/// The current maze, as the running or the last search has marked it.
extern TWendelhag Aktuell;
/// The way the small picture shows: the shortest-path search's best, the breadth-first
/// search's way.
extern TWendelhag Kopie;

/// Conducts a search from its start to its end: runs a row of the searches' table inside the
/// command that started it, shows and records every step, keeps the status line, moves
/// through and plays the history, and takes the requests to stop (Reset) and to close. The
/// window connects its buttons and keys to it and applies the states it reports; the pacing
/// buttons' commands run nested inside the search's waits.
class TSuchlauf : public QObject, public TMelder
{
    Q_OBJECT

  public:
    /// What of the window the conductor works on.
    struct TAnschluss
    {
        TPaintBox& Gross;       ///< the large picture: the maze and the search in it
        TPaintBox& Klein;       ///< the small picture: the best way so far
        TTextzeile& Stand;      ///< the status line
        TVerlaufzeile& Verlauf; ///< the history's row
        /// The maze every search starts from: as generated, opened or last changed by hand.
        std::function<const TWendelhag&()> Vorlage;
        /// The window's state, and the move to another.
        std::function<TZustand()> Zustand;
        std::function<void(TZustand)> ZustandSetzen;
        /// Closes the window, once the search that a close request stopped is out.
        std::function<void()> Schliessen;
    };

    explicit TSuchlauf(TAnschluss anschluss);
    ~TSuchlauf() override;
    TSuchlauf(const TSuchlauf&) = delete;
    TSuchlauf& operator=(const TSuchlauf&) = delete;

    /// Lays out the maze to search, as a command that brings a maze leaves it: Aktuell from
    /// the Vorlage, the marks, way and history of an earlier search gone, the line empty.
    /// With `wischen` the large picture is wiped first (a new maze, maybe smaller).
    void Auslegen(bool wischen);

    /// Runs `art` on the maze as it was before any search, inside the calling command, from
    /// the state of a running search to that after it, or after Reset, or to a closed window.
    void Starten(const TSuchart& art);
    /// "Einzelschritt": releases a step; pauses an automatic run or a playing; looking back,
    /// one frame on.
    void Einzelschritt();
    /// The automatic run, off now, counts as paused by hand: the line says so.
    void Angehalten()
    {
        FStand.Angehalten = true;
        StandZeigen(true);
    }
    /// "&automatisch": automatic run; looking back, the history plays forward.
    void Automatisch();
    /// "Reset": stops the running search, or ends the last one; back to the last frame.
    void Reset();
    /// The window is asked to close: a running search is told to give up and closes the
    /// window once it is out. Whether the window may close now.
    bool SchliessenErlaubt();
    /// Whether a close request waits for the search to be out.
    bool SchliessenVerlangt() const { return FSchliessenVerlangt; }
    /// Stops playing the history forward, before a command that replaces what it shows.
    void AbspielenAnhalten() { FAbspieler.Anhalten(); }

    /// Shows `text` on the status line instead of the search's words; empty: the search's.
    void HinweisSetzen(const QString& text);

    /// Whether a search is running, with its recursion beneath the current command.
    bool SucheLaeuft() const { return FSucheLaeuft; }
    /// The search that runs or ran last; nullptr before the first.
    const TSuchart* Art() const { return FStand.Suche; }
    /// The finished picture of the last search, when it found a way and was not stopped.
    const std::optional<TWendelhag>& Loesung() const { return FLoesung; }

    /// The history of the current or the last search.
    const TVerlauf& Verlauf() const { return *FVerlauf; }
    /// The searches of the current maze that ran to their end.
    TLaeufe& Laeufe() { return FLaeufe; }
    /// Whether the pictures and the history show the last run of `art` on this maze.
    bool ZeigtLauf(const TSuchart& art) const;
    /// Shows the last run of `art` on this maze as it ended, its history to look back
    /// through, as if it had just run; nothing while a search runs or without such a run.
    void LaufZeigen(const TSuchart& art);
    /// The frame of the history that the pictures show; its last while they show the live one.
    std::int64_t GezeigtesBild() const;
    /// Whether an earlier frame than the last is shown.
    bool ImRueckblick() const;
    /// Shows a frame of the history, halting an automatic run first; the last is the live one.
    void BildWaehlen(std::int64_t bild);
    /// One frame back in the history, as Backspace does, where the history's slider is on.
    void Zurueckblicken();
    /// Whether the history is being played forward.
    bool SpieltAb() const { return FAbspieler.Laeuft(); }

    /// The status line for what the pictures show now, whether or not the screen has caught
    /// up with it yet.
    QString StandText() const;
    /// Shows the status line anew, now.
    void StandNeu() { StandZeigen(true); }

    /// What the running search holds in mind, as after its last step; what the last search
    /// held at its end.
    const TGedaechtnis& Gedaechtnis() const;
    /// What the last step of the running or the last search did; nothing before its first.
    std::optional<TSchritt> LetzterSchritt() const { return FStand.Letzter; }
    /// The history of Verlauf(), to tell it from a later one that may come to lie where it lay.
    std::weak_ptr<const TVerlauf> VerlaufGeteilt() const { return FVerlauf; }
    /// Who hears whenever the status line is brought up to the frame shown, at most once a
    /// frame: a step, a frame looked back at, a search's start and end, a new maze. Empty:
    /// nobody, and nothing is spent on it.
    void BeobachterSetzen(std::function<void()> beobachter) { FBeobachter = std::move(beobachter); }
    /// The large picture as the live frame shows it.
    const TWendelhag& Live() const { return Aktuell; }
    /// Whether the large picture marks the floor that a search entered and gave up, as far as
    /// the frame shown; the maze itself keeps it open.
    void BesuchteZeigen(bool an);
    bool BesuchteGezeigt() const { return FBesuchteZeigen; }

    /// Who watches every step and may halt the search before the next; nullptr for nobody.
    void MitdenkerSetzen(TMitdenker* mitdenker);

    /// What a search does after every step: paint the maze, or the new best way into the
    /// small box, count and record the step, wait for the next one.
    void SchrittZeigen(TSchritt art, std::int32_t x, std::int32_t y) override;
    /// What the shortest-path search does when its bound cuts a way off: count it.
    void Abgeschnitten() override;
    /// Brings the pictures and the line up to the search as it stands.
    void BildZeigen();

  private:
    /// Takes over what the steps on the recording's lane did since the last look.
    void Aufholen();
    /// `m` as the large picture shows it at frame `bild`: with the floor given up marked, where
    /// that is asked for.
    const TWendelhag& MitBesuchten(const TWendelhag& m, std::int64_t bild);
    /// Rings the cell of the way home `zelle` (x·103 + y) in the large picture; -1: none.
    void HeimZeigen(std::int32_t zelle);
    /// Shows the status line with the next frame, or now.
    void StandZeigen(bool sofort);
    void StandAusgeben();
    /// The history's row as the history stands and the frame shown.
    void VerlaufZeigen();
    /// The playing forward shows the next frame; false when it has reached the live one.
    bool Abspielen(bool bisZumEnde);
    /// The playing forward reached the live frame: a search runs on by itself.
    void AbspielenAmEnde();

    TAnschluss F;
    bool FSucheLaeuft = false;
    bool FDurchsucht = false;           ///< a search has marked Aktuell since it was laid out
    std::optional<TWendelhag> FLoesung; ///< the way of the last search, as it finished
    bool FResetVerlangt = false;        ///< "Reset" stops the running search
    bool FSchliessenVerlangt = false;   ///< the window closes once the search is out
    bool FBesterOffen = false;          ///< a new best way waits for the small box's picture
    QString FHinweis;                   ///< shown instead of the search's line

    /// A new history, empty, for the next search; the last one may live on in FLaeufe.
    void NeuerVerlauf();

    TLaeufe FLaeufe;
    /// Every frame of the current or the last search, shared with FLaeufe once it has ended.
    std::shared_ptr<const TVerlauf> FVerlauf;
    std::optional<TAufzeichnung> FAufzeichnung; ///< records the search into FVerlauf
    std::optional<TRueckblick> FRueckblick;
    std::int64_t FGezeigt = -1; ///< the frame shown while looking back; -1 for the live one
    TAbspieler FAbspieler{[this](bool bisZumEnde) { return Abspielen(bisZumEnde); },
                          [this] { AbspielenAmEnde(); }};

    TStand FStand; ///< what the line under the maze tells
    /// What the search holds in mind, worked out only when asked for, at step
    /// FGedaechtnisBei: the stack from the step before or from the way, the breadth-first
    /// search's queue from its rule walked once more. A search nobody watches spends nothing.
    mutable TGedaechtnis FGedaechtnis;
    mutable TWellenlauf FWellenlauf;
    mutable std::int64_t FGedaechtnisBei = -1;
    mutable bool FHeimOffen = false;
    std::int32_t FLetzteZelle = 0; ///< the cell of the last step
    bool FZurueckgekehrt = false;  ///< the search ran to its end: it left every cell again
    std::int32_t FHeim = -1;       ///< the cell of the way home the last step returned through
    bool FBesuchteZeigen = false;
    static constexpr std::int64_t NieBetreten = TAufzeichnung::NieBetreten;
    /// The frame at which each cell was first entered by the way, of the history FBetretenFuer,
    /// a run shown again: the recording knows it of the history it records.
    std::vector<std::int64_t> FBetreten = std::vector<std::int64_t>(103 * 103, NieBetreten);
    const TVerlauf* FBetretenFuer = nullptr;
    TWendelhag FMitBesuchten;
    TMitdenker* FMitdenker = nullptr;
    std::function<void()> FBeobachter;
    TBildtakt FStandTakt{[this] { StandAusgeben(); }};
};

/// Cells of the way a picture shows, start and goal included: the way runs from S, which
/// shows "S" again once a search has ended, to Z, which never carries the way's mark.
/// `wegZellen` counts the cells marked Weg.
std::int32_t WegLaenge(std::int32_t wegZellen, bool gefunden, const TWendelhag& bild);
