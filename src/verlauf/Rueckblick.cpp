#include "Rueckblick.h"

#include <algorithm>
#include <cstdlib>

namespace {

/// What unpacking a picture costs, in steps applied one by one.
constexpr std::int64_t LadenKostet = 2048;

} // namespace

TRueckblick::TRueckblick(const TVerlauf& verlauf) : FVerlauf(verlauf) {}

bool TRueckblick::Passt() const
{
    // Frame numbers start at 0 in each history, so the number alone could match a newer one;
    // FRunde tells them apart. The range check catches a frame dropped at the ceiling.
    return FVerlauf.FDa && FRunde == FVerlauf.FRunde && FBild >= FVerlauf.Erstes() &&
           FBild <= FVerlauf.Letztes();
}

void TRueckblick::Gehe(std::int64_t bild)
{
    const TVerlauf& v = FVerlauf;
    if (!v.FDa) return;
    bild = std::clamp(bild, v.Erstes(), v.Letztes());
    // Start from where the view stands, or from the nearer of the two packed pictures
    // around the frame, whichever takes fewer steps.
    const auto& stuetzen = v.FStuetzen;
    const auto j =
        std::min<std::size_t>(std::size_t((bild - v.Erstes()) / v.FAbstand), stuetzen.size() - 1);
    const TVerlauf::TStuetze* start = &stuetzen[j];
    std::int64_t kosten = bild - start->Bild + LadenKostet;
    // The breadth-first search's frames tell their cells only forward from a packed picture:
    // its queue there does not know the cells taken out before it.
    const bool wellen = v.FWellen > 0;
    if (!wellen && j + 1 < stuetzen.size() && stuetzen[j + 1].Bild - bild + LadenKostet < kosten) {
        start = &stuetzen[j + 1];
        kosten = start->Bild - bild + LadenKostet;
    }
    if (!Passt() || std::abs(bild - FBild) > kosten || (wellen && bild < FBasis)) Laden(*start);
    while (FBild < bild)
        Hin();
    while (FBild > bild)
        Her();
    KleinNachziehen();
}

void TRueckblick::Vor()
{
    // Gehe clamps, so a view that has not moved yet, at -1, lands on the earliest frame.
    if (!Passt()) return Gehe(FBild + 1);
    if (FBild == FVerlauf.Letztes()) return;
    Hin();
    KleinNachziehen();
}

void TRueckblick::Zurueck()
{
    if (!Passt() || (FBild == FBasis && FVerlauf.FWellen > 0)) return Gehe(FBild - 1);
    if (FBild == FVerlauf.Erstes()) return;
    Her();
    KleinNachziehen();
}

TZahlen TRueckblick::Zahlen() const
{
    TZahlen z;
    z.Schritte = FAmEnde ? FBild - 1 : FBild;
    z.Weg = FAmEnde ? FVerlauf.FEndeWeg : FWeg;
    z.Bessere = FBessere;
    // The history's list of lengths keeps its entries when old frames are dropped, so the count
    // serves as a 1-based index.
    z.Beste = FBessere > 0 ? FVerlauf.FBessere[std::size_t(FBessere - 1)].Laenge : 0;
    z.Gefunden = FBild >= FVerlauf.FZiel;
    z.Art = FArt;
    z.Abgeschnitten = FAbgeschnitten;
    return z;
}

std::int32_t TRueckblick::Heimzelle() const
{
    const TVerlauf& v = FVerlauf;
    if ((FArt != TArt::Ziel && FArt != TArt::Leer) || FKopf == TVerlauf::KeinKopf) return -1;
    // The loop below reads the bytes from FZiel on, and the earliest frame has none, so FZiel must
    // lie after it.
    if (v.FZiel <= v.Erstes() || v.FZiel > FBild) return -1;
    // The way home starts at the end of the way, which stands still meanwhile, and each
    // return goes to the cell the one before was entered from.
    std::int32_t zelle = FKopf;
    for (std::int64_t bild = v.FZiel; bild < FBild; ++bild)
        zelle -= TVerlauf::Versatz[(v.Byte(bild) >> 3) & 3];
    return zelle;
}

std::uint32_t TRueckblick::Richtung() const
{
    const TVerlauf& v = FVerlauf;
    // The earliest frame has only its packed picture, no byte to read.
    if (FBild <= v.Erstes() || FBild > v.Letztes()) return TVerlauf::KeineRichtung;
    const std::uint8_t byte = v.Byte(FBild);
    switch (byte & 7) {
    case TVerlauf::CVor:
    case TVerlauf::CZurueck:
        return (byte >> 3) & 3;
    case TVerlauf::CSprung: {
        // Kept in full, e.g. with many ways cut off since the frame before: the heads tell it.
        const TVerlauf::TSprung& s = v.SprungBei(FBild);
        // Without a head the difference is at least 1000, outside the table, and gives
        // KeineRichtung.
        return s.Neu == Weg ? TVerlauf::Richtung(s.Zelle - s.KopfVor)
                            : TVerlauf::Richtung(s.Zelle - s.KopfNach);
    }
    // CZiel and CLeer may carry a direction for Heimzelle, but no step was made; in a CWelle byte
    // these bits mean neighbours.
    default:
        return TVerlauf::KeineRichtung;
    }
}

void TRueckblick::Laden(const TVerlauf::TStuetze& s)
{
    Auspacken(s.Abbild, FGross);
    FRunde = FVerlauf.FRunde;
    FBild = s.Bild;
    FKopf = s.Kopf;
    FWeg = s.Weg;
    FAbgeschnitten = s.Abgeschnitten;
    FBessere = s.Bessere;
    FArt = s.Art;
    FBasis = s.Bild;
    if (s.Wellen > 0) {
        FSchlange = s.Schlange;
    } else {
        FSchlange.assign(1, static_cast<std::uint16_t>(FGross.StartX * 103 + FGross.StartY));
    }
    FGenommen = 0;
    FWellen = FEingereiht = 0;
    FRueckkopf = s.Rueckkopf;
    FAmEnde = false;
    // A new history may have left a picture of the old one in the cache.
    FKleinNummer = -1;
}

void TRueckblick::Hin()
{
    const TVerlauf& v = FVerlauf;
    const std::int64_t bild = FBild + 1;
    const std::uint8_t byte = v.Byte(bild);
    const std::uint32_t d = (byte >> 3) & 3;
    switch (byte & 7) {
    case TVerlauf::CVor:
        FKopf += TVerlauf::Versatz[d];
        Setzen(FKopf, Weg);
        ++FWeg;
        FArt = TArt::Vorwaerts;
        break;
    case TVerlauf::CZurueck:
        Setzen(FKopf, Frei);
        FKopf -= TVerlauf::Versatz[d];
        --FWeg;
        FArt = TArt::Zurueck;
        break;
    case TVerlauf::CLeer:
        FArt = TArt::Leer;
        break;
    case TVerlauf::CZiel:
        FArt = TArt::Ziel;
        break;
    case TVerlauf::CBesser:
        ++FBessere;
        FArt = TArt::Besser;
        break;
    case TVerlauf::CEnde:
        if (!FAmEnde) {
            if (v.FEnde)
                Auspacken(*v.FEnde, FEndbild);
            else
                FEndbild = FGross;
        }
        FAmEnde = true;
        FArt = TArt::Ende;
        break;
    case TVerlauf::CWelle:
        Welle(bild, byte, true);
        FArt = byte & TVerlauf::WelleRueckweg ? TArt::Rueckweg : TArt::Welle;
        break;
    default: {
        const TVerlauf::TSprung& s = v.SprungBei(bild);
        Setzen(s.Zelle, s.Neu);
        FKopf = s.KopfNach;
        FWeg += (s.Neu == Weg) - (s.Alt == Weg);
        FArt = s.Neu == Weg ? TArt::Vorwaerts : TArt::Zurueck;
        break;
    }
    }
    FAbgeschnitten += v.SchnitteBei(byte, bild);
    FBild = bild;
}

void TRueckblick::Her()
{
    const TVerlauf& v = FVerlauf;
    const std::int64_t bild = FBild;
    const std::uint8_t byte = v.Byte(bild);
    const std::uint32_t d = (byte >> 3) & 3;
    switch (byte & 7) {
    case TVerlauf::CVor:
        Setzen(FKopf, Frei);
        FKopf -= TVerlauf::Versatz[d];
        --FWeg;
        break;
    case TVerlauf::CZurueck:
        FKopf += TVerlauf::Versatz[d];
        Setzen(FKopf, Weg);
        ++FWeg;
        break;
    case TVerlauf::CBesser:
        --FBessere;
        break;
    case TVerlauf::CEnde:
        FAmEnde = false;
        break;
    case TVerlauf::CWelle:
        Welle(bild, byte, false);
        break;
    case TVerlauf::CSprung: {
        const TVerlauf::TSprung& s = v.SprungBei(bild);
        Setzen(s.Zelle, s.Alt);
        FKopf = s.KopfVor;
        FWeg -= (s.Neu == Weg) - (s.Alt == Weg);
        break;
    }
    default:
        break;
    }
    FAbgeschnitten -= v.SchnitteBei(byte, bild);
    FBild = bild - 1;
    // What the frame before did is in its own byte; the earliest frame's is in its picture.
    if (FBild == v.Erstes())
        FArt = v.FStuetzen.front().Art;
    else
        FArt = v.ArtVon(v.Byte(FBild), FBild);
}

void TRueckblick::Welle(std::int64_t bild, std::uint8_t byte, bool vor)
{
    const TVerlauf::TFremd* fremd = FVerlauf.FFremd.empty() ? nullptr : FVerlauf.FremdBei(bild);
    if (byte & TVerlauf::WelleRueckweg) {
        // The way back goes from the goal to the start, each cell beside the one before.
        if (vor) {
            FRueckkopf = fremd ? fremd->Zelle & TVerlauf::WelleZelle
                               : FRueckkopf + TVerlauf::Versatz[(byte >> 3) & 3];
            Setzen(FRueckkopf, Weg);
            ++FWeg;
        } else {
            Setzen(FRueckkopf, Besucht);
            --FWeg;
            FRueckkopf = fremd ? fremd->KopfVor : FRueckkopf - TVerlauf::Versatz[(byte >> 3) & 3];
        }
        return;
    }
    if (!vor) --FWellen;
    std::int32_t c = 0;
    bool besucht = false;
    if (fremd) {
        c = fremd->Zelle & TVerlauf::WelleZelle;
        besucht = fremd->Zelle & TVerlauf::WelleBesucht;
    } else {
        // The oldest cell of the queue; it was Rand while it waited, unless it is the start.
        c = FSchlange[vor ? FGenommen++ : --FGenommen];
        besucht = FGross.Feld[std::size_t(c / 103)][std::size_t(c % 103)] == (vor ? Rand : Besucht);
    }
    if (besucht) Setzen(c, vor ? Besucht : Rand);
    for (std::uint32_t d = 0; d < 4; ++d)
        if (byte & (1u << (3 + d))) Setzen(c + TVerlauf::Versatz[d], vor ? Rand : Frei);
    if (vor) {
        if (FWellen == FEingereiht) {
            TVerlauf::Einreihen(FSchlange, c, byte);
            ++FEingereiht;
        }
        ++FWellen;
    }
}

void TRueckblick::KleinNachziehen()
{
    // Most moves pass no better way, and this spares them the unpacking.
    if (FKleinNummer == FBessere) return;
    const TVerlauf& v = FVerlauf;
    FKleinNummer = FBessere;
    if (FBessere == 0) {
        if (v.FKleinAnfang) {
            FKlein.emplace();
            Auspacken(*v.FKleinAnfang, *FKlein);
        } else {
            FKlein.reset();
        }
        return;
    }
    // Better ways count from 1 and FErsteKopie is the number of the oldest picture kept: with 4
    // there, way 6 is at index 2.
    const auto i = std::max(FBessere - v.FErsteKopie, 0);
    FKlein.emplace();
    Auspacken(v.FKopien[std::size_t(i)], *FKlein);
}
