#pragma once

#include "Verlauf.h"
#include "Wendelhag.h"

#include <cstdint>
#include <optional>
#include <vector>

/// A view of one frame of a history: both pictures as records and the status line's figures
/// as they were live at that frame. A step to the next or the frame before applies one change;
/// a jump starts from the nearest packed picture or from where the view stands, whichever is
/// closer. Drawing Gross() into a picture that showed the frame before repaints only the rows
/// that differ. The view only reads its history, which may go on recording meanwhile; after
/// the history began anew or dropped the frame shown, the next move starts afresh.
class TRueckblick
{
  public:
    explicit TRueckblick(const TVerlauf& verlauf);

    /// Shows frame `bild`, or the nearest frame the history holds; nothing without a history.
    void Gehe(std::int64_t bild);
    /// One frame forward; at the last frame nothing.
    void Vor();
    /// One frame back; at the earliest frame nothing.
    void Zurueck();

    /// The frame shown; -1 before the first move.
    std::int64_t Bild() const { return FBild; }
    /// The large picture at the frame.
    const TWendelhag& Gross() const { return FAmEnde ? FEndbild : FGross; }
    /// The small picture at the frame; nullptr while it is empty.
    const TWendelhag* Klein() const { return FKlein ? &*FKlein : nullptr; }
    /// The status line's figures at the frame.
    TZahlen Zahlen() const;
    /// The cell number (x·103 + y) that the depth-first search returns through at the frame,
    /// on its way home from the goal; -1 at any other frame.
    std::int32_t Heimzelle() const;
    /// The last cell of the way at the frame, x·103 + y; negative without a way.
    std::int32_t Kopf() const { return FKopf; }
    /// The direction its step went, right, up, left, down as 0..3: forward from the cell
    /// before, back from the new last cell to the one given up; 4 for any other step.
    std::uint32_t Richtung() const;

  private:
    /// Whether the view stands on a frame of the history as it is now.
    bool Passt() const;
    void Laden(const TVerlauf::TStuetze& s);
    /// Applies the step into the next frame.
    void Hin();
    /// Takes the step into the frame shown back.
    void Her();
    void Setzen(std::int32_t zelle, std::uint8_t code)
    {
        FGross.Feld[std::size_t(zelle / 103)][std::size_t(zelle % 103)] = code;
    }
    /// Applies the CWelle frame `bild` with `byte` forward, or takes it back.
    void Welle(std::int64_t bild, std::uint8_t byte, bool vor);
    /// Brings the small picture to the better ways up to the frame.
    void KleinNachziehen();

    const TVerlauf& FVerlauf;
    std::uint64_t FRunde = 0;
    std::int64_t FBild = -1;
    TWendelhag FGross;
    std::int32_t FKopf = TVerlauf::KeinKopf;
    std::int32_t FWeg = 0;
    std::int64_t FAbgeschnitten = 0;
    std::int32_t FBessere = 0;
    TArt FArt = TArt::Anfang;
    /// The breadth-first search's queue as its frames tell it from the packed picture the view
    /// started from, at FBasis: every cell put in since, in order. FGenommen cells of it are
    /// out at the frame shown; the frames before FBasis are not known to it.
    std::vector<std::uint16_t> FSchlange;
    std::int64_t FBasis = 0;
    std::size_t FGenommen = 0;
    std::int64_t FWellen = 0;     ///< the CWelle frames since FBasis up to the frame shown
    std::int64_t FEingereiht = 0; ///< those whose neighbours FSchlange holds
    std::int32_t FRueckkopf = TVerlauf::KeinKopf;
    bool FAmEnde = false;
    TWendelhag FEndbild;
    std::optional<TWendelhag> FKlein;
    std::int32_t FKleinNummer = -1; ///< the better way FKlein shows; 0: the one at frame 0
};
