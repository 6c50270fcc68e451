#pragma once

#include "Abbild.h"
#include "Wendelhag.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <vector>

/// What the step that led to a frame did.
enum class TArt : std::uint8_t {
    Anfang,    ///< frame 0: the maze before the first step
    Vorwaerts, ///< a cell became Weg
    Zurueck,   ///< a cell was given up: a dead end, or the way back
    Ziel,      ///< the depth-first search reached the goal; nothing changed on the screen
    Leer,      ///< a wait with nothing changed: the depth-first search's return along its way
    Besser,    ///< a better way reached the goal: the small picture shows it
    Ende,      ///< the search is over: the large picture shows what its start command painted
    Welle,     ///< breadth-first: a cell was taken out of the queue, its neighbours put in
    Rueckweg,  ///< breadth-first: a cell of the way back from the goal became Weg
};

/// The figures of the status line at one frame.
struct TZahlen
{
    std::int64_t Schritte = 0;      ///< steps up to the frame: its number; the end frame adds none
    std::int32_t Weg = 0;           ///< cells marked Weg in the large picture
    std::int32_t Beste = 0;         ///< cells of the best way so far; 0 while there is none
    std::int32_t Bessere = 0;       ///< how many times a better way was found
    bool Gefunden = false;          ///< the depth-first search has reached the goal
    TArt Art = TArt::Anfang;        ///< what the frame's step did
    std::int64_t Abgeschnitten = 0; ///< branches the bound has cut off so far

    bool operator==(const TZahlen&) const = default;
};

/// The history of one search: every frame that it showed, from the maze before the first step
/// (frame 0) to the live one (the last). It is told what each frame changed and keeps that,
/// not pictures: a step of the way to a neighbour or back costs one byte, a packed picture is
/// kept every `abstand` frames and for every better way. Past its ceiling it drops its oldest
/// frames. TRueckblick shows any frame of it.
class TVerlauf
{
  public:
    static constexpr std::size_t Obergrenze = std::size_t(256) << 20;
    static constexpr std::int32_t Abstand = 1 << 15;

    /// A history that takes at most about `grenze` bytes, with a packed picture every `abstand`
    /// frames (rounded up to a power of two); no frames yet.
    explicit TVerlauf(std::size_t grenze = Obergrenze, std::int32_t abstand = Abstand);
    // It writes through pointers into its own pieces: one history, one place.
    TVerlauf(const TVerlauf&) = delete;
    TVerlauf& operator=(const TVerlauf&) = delete;

    // --- recording: one call per frame, in the order the search shows them ---

    /// Begins a new history, the old one forgotten: frame 0 shows `gross` in the large
    /// picture and `klein` in the small one (none: the small picture is empty). The cells
    /// hold cell codes, any of them.
    void Beginnen(const TWendelhag& gross, const TWendelhag* klein = nullptr);

    /// A frame in which cell (x, y) of the large picture came to hold `code`: Weg is a step
    /// forward, anything else a step back. `schnitte` branches were cut off by the bound
    /// since the frame before.
    void Zelle(std::int32_t x, std::int32_t y, std::uint8_t code, std::uint32_t schnitte = 0)
    {
        if (FSchreiben != FSchreibEnde && Schnell(x, y, code, schnitte)) return;
        ZelleLangsam(x, y, code, schnitte);
    }
    /// Zelle(x, y, Weg, schnitte) where that frame takes one byte in the piece being written;
    /// false, and nothing recorded, where it takes more.
    bool SchnellVor(std::int32_t x, std::int32_t y, std::uint32_t schnitte)
    {
        return FSchreiben != FSchreibEnde && schnitte < VieleSchnitte && Vorwaerts(x, y, schnitte);
    }
    /// Zelle(x, y, Frei, schnitte) where that frame takes one byte in the piece being written;
    /// false, and nothing recorded, where it takes more.
    bool SchnellZurueck(std::int32_t x, std::int32_t y, std::uint32_t schnitte)
    {
        return FSchreiben != FSchreibEnde && schnitte < VieleSchnitte &&
               Rueckwaerts(x, y, schnitte);
    }

    /// A frame of the breadth-first search around cell (x, y), `gross` the large picture after
    /// it: either (x, y) was taken out of the queue, Rand → Besucht or the start unchanged,
    /// and the neighbours that are Rand in `gross` but Frei before were put in; or (x, y) went
    /// Besucht → Weg on the way back. One byte a frame: the cell follows from the queue's
    /// order, or on the way back from the cell before; any other cell is kept in full.
    void Welle(std::int32_t x, std::int32_t y, const TWendelhag& gross);

    /// A frame in which neither picture changed; `art` is Leer or Ziel. On the depth-first
    /// search's way home, (x, y) is the cell of the way it returns through; its direction from
    /// the cell before it goes into the frame's byte, so that a look back finds the next one.
    void Unveraendert(TArt art = TArt::Leer, std::uint32_t schnitte = 0, std::int32_t x = 0,
                      std::int32_t y = 0);

    /// A frame in which a better way of `laenge` cells reached the goal: the small picture
    /// shows `kopie` from now on.
    void Besser(const TWendelhag& kopie, std::int32_t laenge, std::uint32_t schnitte = 0);

    /// The last frame, after the search has returned: the large picture shows `bild`.
    /// Nothing is recorded after it.
    void Beenden(const TWendelhag& bild);

    /// Forgets the history: none at all, as before the first search of a maze.
    void Verwerfen();

    // --- reading ---

    /// Whether there is a history: Beginnen was called and nothing discarded it since.
    bool Da() const { return FDa; }
    /// Whether the end frame was recorded.
    bool Beendet() const { return FBeendet; }
    /// The earliest frame still kept: 0 unless the ceiling dropped older ones.
    std::int64_t Erstes() const { return FErstes; }
    /// The last frame: the live one.
    std::int64_t Letztes() const { return FBildVorStueck + (FSchreiben - FStueckAnfang); }
    /// The frame at which the depth-first search reached the goal; none: the largest number.
    std::int64_t ZielBild() const { return FZiel; }
    /// The way at ZielBild, from the start to the cell before the goal, as cell numbers
    /// x·103 + y; empty before, and for a search without a way on a stack.
    const std::vector<std::uint16_t>& Zielweg() const { return FZielweg; }
    /// While the history records: the way at the last frame, from its first cell to its last,
    /// as cell numbers x·103 + y; empty without a way, and once the history has ended.
    std::vector<std::uint16_t> LaufenderWeg() const;
    /// Whether the search had reached the goal or found a better way by the last frame.
    bool Gefunden() const { return Letztes() >= FZiel || !FBessere.empty(); }
    /// The frames from Erstes on at which a better way was found, in order.
    std::vector<std::int64_t> Marken() const;
    /// The memory the history takes, itself included.
    std::size_t Bytes() const;
    /// The ceiling of Bytes; only a single stretch of frames since the last packed picture,
    /// which is never dropped, can go over it.
    std::size_t Grenze() const { return FGrenze; }

  private:
    friend class TRueckblick;

    // A frame's byte: bits 0..2 what it did, 3..4 a direction, 5..7 the branches cut off
    // since the frame before (7: as many as FViele says). A CWelle byte instead holds in bit 7
    // whether it is a step of the way back, then in bits 3..4 the direction from the cell
    // before on that way (the goal's for the first); otherwise in bits 3..6 the neighbours
    // put into the queue, right, up, left, down. Its cell is the oldest of the queue, which
    // every earlier frame's neighbours tell, or FFremd's. The breadth-first search cuts
    // nothing off.
    enum TCode : std::uint8_t { CVor, CZurueck, CLeer, CZiel, CBesser, CEnde, CSprung, CWelle };
    static constexpr std::uint8_t WelleRueckweg = 0x80;
    /// In a cell number of FFremd: the cell went Rand → Besucht.
    static constexpr std::uint16_t WelleBesucht = 1 << 14;
    static constexpr std::uint16_t WelleZelle = WelleBesucht - 1;
    static constexpr std::uint32_t VieleSchnitte = 7;

    // Cells are numbered x·103 + y. A step forward goes from the end of the way to one of
    // its neighbours, a step back gives up the end and returns to the cell before: either is
    // told by a direction from the end of the way, the "head". Right, up, left, down.
    static constexpr std::array<std::int32_t, 4> Versatz = {103, -1, -103, 1};
    static constexpr std::int32_t KeinKopf = -1000; ///< no cell is a neighbour of it
    static constexpr std::uint32_t KeineRichtung = 4;
    static constexpr std::array<std::uint8_t, 207> Richtungen = [] {
        std::array<std::uint8_t, 207> r{};
        r.fill(KeineRichtung);
        for (std::uint8_t d = 0; d < 4; ++d)
            r[std::size_t(Versatz[d] + 103)] = d;
        return r;
    }();
    /// The direction from one cell to another `abstand` further on; KeineRichtung when they
    /// are not neighbours.
    static std::uint32_t Richtung(std::int32_t abstand)
    {
        const auto i = static_cast<std::uint32_t>(abstand + 103);
        return i < Richtungen.size() ? Richtungen[i] : KeineRichtung;
    }

    /// A packed picture of the large one, with what the figures were there.
    struct TStuetze
    {
        std::int64_t Bild = 0;
        TAbbild Abbild;
        std::int32_t Kopf = KeinKopf;
        std::int32_t Weg = 0;
        std::int64_t Abgeschnitten = 0;
        std::int32_t Bessere = 0;
        TArt Art = TArt::Anfang;
        std::int64_t Wellen = 0; ///< the CWelle frames up to it
        /// The cells waiting in the queue, the oldest first; with no CWelle frame before,
        /// the queue holds the start alone.
        std::vector<std::uint16_t> Schlange;
        std::int32_t Rueckkopf = KeinKopf; ///< the last cell of the way back, or the goal
    };
    /// A change that no direction tells, given in full.
    struct TSprung
    {
        std::int64_t Bild = 0;
        std::uint16_t Zelle = 0;
        std::uint8_t Alt = 0;
        std::uint8_t Neu = 0;
        std::int32_t KopfVor = KeinKopf;
        std::int32_t KopfNach = KeinKopf;
    };
    /// A CWelle frame whose cell neither the queue's order nor the way back tells.
    struct TFremd
    {
        std::int64_t Bild = 0;
        std::uint16_t Zelle = 0;         ///< with WelleBesucht
        std::int32_t KopfVor = KeinKopf; ///< on the way back: the last cell before it
    };
    struct TViele
    {
        std::int64_t Bild = 0;
        std::int64_t Schnitte = 0;
    };
    struct TBesserer
    {
        std::int64_t Bild = 0;
        std::int32_t Laenge = 0;
    };

    /// The common steps as one byte each; false when the step needs more than that.
    bool Schnell(std::int32_t x, std::int32_t y, std::uint8_t code, std::uint32_t schnitte)
    {
        if (schnitte >= VieleSchnitte) return false;
        if (code == Weg) return Vorwaerts(x, y, schnitte);
        return code == Frei && Rueckwaerts(x, y, schnitte);
    }
    /// A step from the head onto its neighbour (x, y), Frei before, in one byte; false when
    /// (x, y) is no open neighbour of it. `schnitte` is below VieleSchnitte.
    bool Vorwaerts(std::int32_t x, std::int32_t y, std::uint32_t schnitte)
    {
        // Everything is read before the first store: a byte written may be any member.
        std::uint8_t* const zelle = &FLive->Feld[std::size_t(x)][std::size_t(y)];
        const std::int32_t c = x * 103 + y;
        std::uint8_t* const schreiben = FSchreiben;
        if (*zelle != Frei) return false;
        const std::uint32_t d = Richtung(c - FKopf);
        if (d == KeineRichtung) return false;
        FKopf = c;
        FSchreiben = schreiben + 1;
        *zelle = static_cast<std::uint8_t>(Weg | d << 3);
        *schreiben = static_cast<std::uint8_t>(CVor | d << 3 | schnitte << 5);
        return true;
    }
    /// The head (x, y) given up, Frei again, in one byte: the way returns to the cell before;
    /// false when (x, y) is not the head or the head keeps no direction to it.
    bool Rueckwaerts(std::int32_t x, std::int32_t y, std::uint32_t schnitte)
    {
        std::uint8_t* const zelle = &FLive->Feld[std::size_t(x)][std::size_t(y)];
        const std::uint8_t z = *zelle;
        const std::int32_t c = x * 103 + y;
        std::uint8_t* const schreiben = FSchreiben;
        if (c != FKopf || (z & 7) != Weg || z >= (KeineRichtung << 3)) return false;
        const std::uint32_t d = z >> 3;
        FKopf = c - Versatz[d];
        FSchreiben = schreiben + 1;
        *zelle = Frei;
        *schreiben = static_cast<std::uint8_t>(CZurueck | d << 3 | schnitte << 5);
        return true;
    }
    void ZelleLangsam(std::int32_t x, std::int32_t y, std::uint8_t code, std::uint32_t schnitte);
    /// Whether m is the large picture at the last frame.
    bool WieLive(const TWendelhag& m) const;
    /// Room for the next frame's byte: a new piece, and a packed picture where one is due;
    /// false when nothing may be recorded.
    bool Platz();
    /// Writes the next frame's byte from what it did, a direction and the branches cut off.
    void Schreiben(TCode code, std::uint32_t schnitte, std::uint32_t richtung = 0);
    /// Takes a packed picture of the last frame, with the figures there.
    void Stuetzen();
    /// The branches cut off up to frame `bild`, a frame of a packed picture to be, from the
    /// picture before it and the bytes since.
    std::int64_t AbgeschnittenBis(std::int64_t bild) const;
    /// Drops the oldest frames, one stretch between packed pictures at a time, while the
    /// history is above its ceiling.
    void Beschneiden();
    void Abwerfen();
    /// What the step into frame `bild` did, from its byte.
    TArt ArtVon(std::uint8_t byte, std::int64_t bild) const;
    /// The byte of frame `bild`, Erstes < bild <= Letztes.
    std::uint8_t Byte(std::int64_t bild) const
    {
        const auto i = static_cast<std::uint64_t>(bild - 1 - FErstes);
        return FStuecke[i >> FStueckBits][i & (FStueck - 1)];
    }
    const TSprung& SprungBei(std::int64_t bild) const;
    /// The entry of FFremd at frame `bild`, if there is one.
    const TFremd* FremdBei(std::int64_t bild) const;
    /// Appends to `schlange` the neighbours of cell `zelle` that the CWelle frame with `byte`
    /// put into the queue, in its order.
    static void Einreihen(std::vector<std::uint16_t>& schlange, std::int32_t zelle,
                          std::uint8_t byte)
    {
        for (std::uint32_t d = 0; d < 4; ++d)
            if (byte & (1u << (3 + d)))
                schlange.push_back(static_cast<std::uint16_t>(zelle + Versatz[d]));
    }
    std::int64_t SchnitteBei(std::uint8_t byte, std::int64_t bild) const;

    std::size_t FGrenze = Obergrenze;
    std::int32_t FAbstand = Abstand;
    std::int32_t FStueck = 1024; ///< bytes of a piece of the frames' bytes: Abstand or less
    int FStueckBits = 10;

    // The hot state first: what every step reads and writes.
    std::uint8_t* FSchreiben = nullptr;
    std::uint8_t* FSchreibEnde = nullptr;
    std::int32_t FKopf = KeinKopf;
    /// The large picture at the last frame, while the history records. A Weg cell keeps in
    /// its bits 3..5 the direction from the cell before it on the way (KeineRichtung: none),
    /// so a step back finds it. An ended history gives it back: a short search would carry it
    /// over each of its few steps.
    std::unique_ptr<TWendelhag> FLive;

    std::uint8_t* FStueckAnfang = nullptr;
    std::int64_t FBildVorStueck = 0; ///< the frame before the first byte of the last piece
    bool FDa = false;
    bool FBeendet = false;
    std::uint64_t FRunde = 0; ///< counts the histories begun, for the views of an earlier one
    std::int64_t FErstes = 0;
    std::int64_t FZiel = std::numeric_limits<std::int64_t>::max();
    std::vector<std::uint16_t> FZielweg;
    std::deque<std::unique_ptr<std::uint8_t[]>> FStuecke; ///< the bytes of frames Erstes + 1 on
    std::deque<TStuetze> FStuetzen;                       ///< at Erstes, Erstes + Abstand, …
    std::vector<TSprung> FSpruenge;
    std::vector<TViele> FViele;
    std::vector<TBesserer> FBessere; ///< every better way of this history
    /// While recording: every cell the breadth-first search's frames put into its queue, the
    /// start first, and the next one to be taken out; the way back's last cell.
    std::vector<std::uint16_t> FSchlange;
    std::size_t FVorn = 0;
    std::int32_t FRueckkopf = KeinKopf;
    std::int64_t FWellen = 0; ///< the CWelle frames so far
    std::vector<TFremd> FFremd;
    std::deque<TAbbild> FKopien; ///< the better ways' pictures from number FErsteKopie on
    std::int32_t FErsteKopie = 1;
    std::unique_ptr<const TAbbild> FKleinAnfang;
    /// The end picture where it differs from the last step's: the last better way's, or
    /// FEigenesEnde; nullptr where it is the last step's.
    const TAbbild* FEnde = nullptr;
    std::unique_ptr<const TAbbild> FEigenesEnde;
    std::int32_t FEndeWeg = 0;
    std::size_t FGespeichert = 0; ///< bytes of the pieces, packed pictures and the end
};
