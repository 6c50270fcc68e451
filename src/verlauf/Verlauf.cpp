#include "Verlauf.h"

#include <algorithm>
#include <bit>

TVerlauf::TVerlauf(std::size_t grenze, std::int32_t abstand)
    : FGrenze(grenze),
      FAbstand(static_cast<std::int32_t>(std::bit_ceil(std::uint32_t(std::max(abstand, 1))))),
      FStueck(std::min(FAbstand, 1024)), FStueckBits(std::countr_zero(std::uint32_t(FStueck)))
{
}

void TVerlauf::Beginnen(const TWendelhag& gross, const TWendelhag* klein)
{
    Verwerfen();
    FDa = true;
    ++FRunde;
    // A cell that is Weg before the first step never becomes the head without being set
    // anew, so its bits 3..5 are never read.
    FLive = std::make_unique<TWendelhag>(gross);
    FSchlange = {static_cast<std::uint16_t>(gross.StartX * 103 + gross.StartY)};
    FRueckkopf = gross.ZielX * 103 + gross.ZielY;
    if (klein) {
        FKleinAnfang = std::make_unique<const TAbbild>(Packen(*klein));
        FGespeichert += ::Bytes(*FKleinAnfang);
    }
    Stuetzen();
    Beschneiden();
}

void TVerlauf::Verwerfen()
{
    FSchreiben = FSchreibEnde = FStueckAnfang = nullptr;
    FKopf = KeinKopf;
    FBildVorStueck = 0;
    FDa = FBeendet = false;
    FErstes = 0;
    FZiel = std::numeric_limits<std::int64_t>::max();
    FZielweg = decltype(FZielweg){};
    // Every container gives its memory back: a history of millions of steps is gone. An
    // assignment of "{}" would keep a vector's capacity, so each gets a new one.
    FStuecke = decltype(FStuecke){};
    FStuetzen = decltype(FStuetzen){};
    FSpruenge = decltype(FSpruenge){};
    FViele = decltype(FViele){};
    FBessere = decltype(FBessere){};
    FLive.reset();
    FSchlange = decltype(FSchlange){};
    FVorn = 0;
    FRueckkopf = KeinKopf;
    FWellen = 0;
    FFremd = decltype(FFremd){};
    FKopien = decltype(FKopien){};
    FErsteKopie = 1;
    FKleinAnfang.reset();
    FEnde = nullptr;
    FEigenesEnde.reset();
    FEndeWeg = 0;
    FGespeichert = 0;
}

void TVerlauf::ZelleLangsam(std::int32_t x, std::int32_t y, std::uint8_t code,
                            std::uint32_t schnitte)
{
    if (FSchreiben == FSchreibEnde && !Platz()) return;
    if (Schnell(x, y, code, schnitte)) return;
    // Anything else is kept in full: the first step off the start, the start given up at
    // the end, and whatever a caller other than the two searches does.
    std::uint8_t& z = FLive->Feld[x][y];
    const std::int32_t c = x * 103 + y;
    TSprung s;
    s.Bild = Letztes() + 1;
    s.Zelle = static_cast<std::uint16_t>(c);
    s.Alt = z & 7;
    s.Neu = code;
    s.KopfVor = FKopf;
    if (code == Weg) {
        if (s.Alt != Weg) {
            z = static_cast<std::uint8_t>(Weg | Richtung(c - FKopf) << 3);
            FKopf = c;
        }
    } else {
        if (s.Alt == Weg && c == FKopf) {
            const std::uint32_t d = z >> 3;
            FKopf = d < KeineRichtung ? c - Versatz[d] : KeinKopf;
        }
        z = code;
    }
    s.KopfNach = FKopf;
    FSpruenge.push_back(s);
    Schreiben(CSprung, schnitte);
}

void TVerlauf::Welle(std::int32_t x, std::int32_t y, const TWendelhag& gross)
{
    if (FSchreiben == FSchreibEnde && !Platz()) return;
    const std::int32_t c = x * 103 + y;
    TFeld& live = FLive->Feld;
    std::uint8_t& z = live[x][y];
    std::uint8_t byte = CWelle;
    TFremd fremd{Letztes() + 1, static_cast<std::uint16_t>(c), FRueckkopf};
    bool bekannt = false;
    if (gross.Feld[x][y] == Weg) {
        // No step back ever starts from a cell of this way: it has no direction to keep.
        z = static_cast<std::uint8_t>(Weg | KeineRichtung << 3);
        byte |= WelleRueckweg;
        const std::uint32_t d = Richtung(c - FRueckkopf);
        if (d != KeineRichtung) {
            byte |= static_cast<std::uint8_t>(d << 3);
            bekannt = true;
        }
        FRueckkopf = c;
    } else {
        // A cell waiting in the queue is Rand until it is taken out; the start is never Rand
        // and keeps its code. A look back tells the two apart by the cell before the frame.
        const bool besucht = z == Rand && gross.Feld[x][y] == Besucht;
        bekannt = FVorn < FSchlange.size() && FSchlange[FVorn] == c &&
                  (besucht || (z != Rand && z != Besucht && gross.Feld[x][y] == z));
        if (bekannt) ++FVorn;
        if (besucht) {
            z = Besucht;
            fremd.Zelle |= WelleBesucht;
        }
        for (std::uint32_t d = 0; d < 4; ++d) {
            const std::int32_t n = c + Versatz[d];
            std::uint8_t& nachbar = live[std::size_t(n / 103)][std::size_t(n % 103)];
            if (nachbar == Frei && gross.Feld[std::size_t(n / 103)][std::size_t(n % 103)] == Rand) {
                nachbar = Rand;
                byte |= static_cast<std::uint8_t>(1u << (3 + d));
            }
        }
        Einreihen(FSchlange, c, byte);
    }
    if (!bekannt) FFremd.push_back(fremd);
    ++FWellen;
    *FSchreiben++ = byte;
}

void TVerlauf::Unveraendert(TArt art, std::uint32_t schnitte, std::int32_t x, std::int32_t y)
{
    if (FSchreiben == FSchreibEnde && !Platz()) return;
    if (art == TArt::Ziel && FZiel > Letztes()) {
        FZiel = Letztes() + 1;
        // The way home returns through these cells one frame at a time without changing the
        // picture, which alone cannot tell their order where the way runs beside itself.
        FZielweg = LaufenderWeg();
        FZielweg.shrink_to_fit();
    }
    // A cell of the way keeps the direction it was entered in; the start has none, and its
    // return is the last one.
    const std::uint32_t d = FLive->Feld[std::size_t(x)][std::size_t(y)] >> 3;
    Schreiben(art == TArt::Ziel ? CZiel : CLeer, schnitte, d < KeineRichtung ? d : 0);
}

void TVerlauf::Besser(const TWendelhag& kopie, std::int32_t laenge, std::uint32_t schnitte)
{
    if (FSchreiben == FSchreibEnde && !Platz()) return;
    FBessere.push_back({Letztes() + 1, laenge});
    FKopien.push_back(Packen(kopie));
    FGespeichert += ::Bytes(FKopien.back());
    Schreiben(CBesser, schnitte);
    Beschneiden();
}

void TVerlauf::Beenden(const TWendelhag& bild)
{
    if (FSchreiben == FSchreibEnde && !Platz()) return;
    // Both start commands paint a picture the history has already: the depth-first search's
    // last step, the shortest-path search's best way.
    if (WieLive(bild)) {
        FEnde = nullptr;
        FEndeWeg = 0;
        for (const auto& spalte : bild.Feld)
            FEndeWeg += std::int32_t(std::count(spalte.begin(), spalte.end(), Weg));
    } else {
        TAbbild ende = Packen(bild);
        FEndeWeg = WegZellen(ende);
        if (!FKopien.empty() && ende == FKopien.back()) {
            FEnde = &FKopien.back();
        } else {
            FEigenesEnde = std::make_unique<const TAbbild>(std::move(ende));
            FEnde = FEigenesEnde.get();
            FGespeichert += ::Bytes(*FEnde);
        }
    }
    Schreiben(CEnde, 0);
    FBeendet = true;
    FSchreibEnde = FSchreiben;
    // Nothing is recorded any more: what only recording needs goes.
    FLive.reset();
    FSchlange = decltype(FSchlange){};
    Beschneiden();
}

bool TVerlauf::WieLive(const TWendelhag& m) const
{
    const TWendelhag& live = *FLive;
    if (m.Breite != live.Breite || m.Hoehe != live.Hoehe || m.StartX != live.StartX ||
        m.StartY != live.StartY || m.ZielX != live.ZielX || m.ZielY != live.ZielY)
        return false;
    for (std::size_t x = 0; x < m.Feld.size(); ++x)
        for (std::size_t y = 0; y < m.Feld[x].size(); ++y)
            if (m.Feld[x][y] != (live.Feld[x][y] & 7)) return false;
    return true;
}

bool TVerlauf::Platz()
{
    if (!FDa || FBeendet) return false;
    const std::int64_t bild = Letztes();
    if (bild % FAbstand == 0 && bild > FStuetzen.back().Bild) Stuetzen();
    // Every byte is written before it is read.
    FStuecke.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(std::size_t(FStueck)));
    FGespeichert += std::size_t(FStueck) + sizeof(FStuecke.back());
    FStueckAnfang = FSchreiben = FStuecke.back().get();
    FSchreibEnde = FSchreiben + FStueck;
    FBildVorStueck = bild;
    Beschneiden();
    return true;
}

void TVerlauf::Schreiben(TCode code, std::uint32_t schnitte, std::uint32_t richtung)
{
    if (schnitte >= VieleSchnitte) FViele.push_back({Letztes() + 1, schnitte});
    *FSchreiben++ =
        static_cast<std::uint8_t>(code | richtung << 3 | std::min(schnitte, VieleSchnitte) << 5);
}

void TVerlauf::Stuetzen()
{
    TStuetze s;
    s.Bild = Letztes();
    s.Abbild = Packen(*FLive, 7);
    s.Kopf = FKopf;
    s.Weg = WegZellen(s.Abbild);
    s.Abgeschnitten = s.Bild > 0 ? AbgeschnittenBis(s.Bild) : 0;
    s.Bessere = static_cast<std::int32_t>(FBessere.size());
    s.Art = s.Bild > 0 ? ArtVon(FSchreiben[-1], s.Bild) : TArt::Anfang;
    s.Wellen = FWellen;
    if (FWellen > 0) {
        s.Schlange.assign(FSchlange.begin() + std::ptrdiff_t(FVorn), FSchlange.end());
        s.Schlange.shrink_to_fit();
    }
    s.Rueckkopf = FRueckkopf;
    FGespeichert += sizeof(TStuetze) + ::Bytes(s.Abbild) - sizeof(TAbbild) +
                    s.Schlange.capacity() * sizeof(std::uint16_t);
    FStuetzen.push_back(std::move(s));
}

std::int64_t TVerlauf::AbgeschnittenBis(std::int64_t bild) const
{
    // The stretch since the last packed picture is whole pieces. Summing them here, once in
    // a stretch, spares every step an addition.
    const TStuetze& vorige = FStuetzen.back();
    std::int64_t summe = vorige.Abgeschnitten;
    for (auto i = std::size_t((vorige.Bild - FErstes) / FStueck);
         i < std::size_t((bild - FErstes) / FStueck); ++i) {
        const std::uint8_t* stueck = FStuecke[i].get();
        std::uint32_t feld = 0;
        for (std::int32_t k = 0; k < FStueck; ++k)
            if ((stueck[k] & 7) != CWelle) feld += stueck[k] >> 5;
        summe += feld;
    }
    for (const TViele& v : FViele)
        if (v.Bild > vorige.Bild && v.Bild <= bild) summe += v.Schnitte - VieleSchnitte;
    return summe;
}

void TVerlauf::Beschneiden()
{
    while (Bytes() > FGrenze && FStuetzen.size() >= 2)
        Abwerfen();
}

void TVerlauf::Abwerfen()
{
    const TStuetze& alt = FStuetzen.front();
    FGespeichert -= sizeof(TStuetze) + ::Bytes(alt.Abbild) - sizeof(TAbbild) +
                    alt.Schlange.capacity() * sizeof(std::uint16_t);
    FStuetzen.pop_front();
    const std::int64_t neu = FStuetzen.front().Bild;
    // The stretch between two packed pictures is a whole number of pieces.
    for (std::int64_t n = (neu - FErstes) / FStueck; n > 0; --n) {
        FGespeichert -= std::size_t(FStueck) + sizeof(FStuecke.front());
        FStuecke.pop_front();
    }
    FErstes = neu;
    // A change is needed only to step into or out of its frame; frame Erstes is now reached
    // only from its packed picture.
    auto bisHier = [&](const auto& e) { return e.Bild <= neu; };
    FSpruenge.erase(FSpruenge.begin(),
                    std::find_if_not(FSpruenge.begin(), FSpruenge.end(), bisHier));
    FViele.erase(FViele.begin(), std::find_if_not(FViele.begin(), FViele.end(), bisHier));
    FFremd.erase(FFremd.begin(), std::find_if_not(FFremd.begin(), FFremd.end(), bisHier));
    // The small picture at the new earliest frame is the last better way before it.
    while (FErsteKopie < FStuetzen.front().Bessere) {
        FGespeichert -= ::Bytes(FKopien.front());
        FKopien.pop_front();
        ++FErsteKopie;
    }
}

std::size_t TVerlauf::Bytes() const
{
    return sizeof(TVerlauf) + FGespeichert + (FLive ? sizeof(TWendelhag) : 0) +
           FSchlange.capacity() * sizeof(std::uint16_t) + FSpruenge.capacity() * sizeof(TSprung) +
           FViele.capacity() * sizeof(TViele) + FBessere.capacity() * sizeof(TBesserer) +
           FZielweg.capacity() * sizeof(std::uint16_t) + FFremd.capacity() * sizeof(TFremd);
}

std::vector<std::uint16_t> TVerlauf::LaufenderWeg() const
{
    std::vector<std::uint16_t> weg;
    if (!FLive) return weg;
    for (std::int32_t c = FKopf; c != KeinKopf;) {
        weg.push_back(static_cast<std::uint16_t>(c));
        const std::uint32_t d = FLive->Feld[std::size_t(c / 103)][std::size_t(c % 103)] >> 3;
        c = d < KeineRichtung ? c - Versatz[d] : KeinKopf;
    }
    std::reverse(weg.begin(), weg.end());
    return weg;
}

std::vector<std::int64_t> TVerlauf::Marken() const
{
    std::vector<std::int64_t> marken;
    for (const TBesserer& b : FBessere)
        if (b.Bild >= FErstes) marken.push_back(b.Bild);
    return marken;
}

TArt TVerlauf::ArtVon(std::uint8_t byte, std::int64_t bild) const
{
    switch (byte & 7) {
    case CVor:
        return TArt::Vorwaerts;
    case CZurueck:
        return TArt::Zurueck;
    case CLeer:
        return TArt::Leer;
    case CZiel:
        return TArt::Ziel;
    case CBesser:
        return TArt::Besser;
    case CEnde:
        return TArt::Ende;
    case CWelle:
        return byte & WelleRueckweg ? TArt::Rueckweg : TArt::Welle;
    default:
        return SprungBei(bild).Neu == Weg ? TArt::Vorwaerts : TArt::Zurueck;
    }
}

const TVerlauf::TSprung& TVerlauf::SprungBei(std::int64_t bild) const
{
    return *std::partition_point(FSpruenge.begin(), FSpruenge.end(),
                                 [&](const TSprung& s) { return s.Bild < bild; });
}

const TVerlauf::TFremd* TVerlauf::FremdBei(std::int64_t bild) const
{
    const auto f = std::partition_point(FFremd.begin(), FFremd.end(),
                                        [&](const TFremd& e) { return e.Bild < bild; });
    return f != FFremd.end() && f->Bild == bild ? &*f : nullptr;
}

std::int64_t TVerlauf::SchnitteBei(std::uint8_t byte, std::int64_t bild) const
{
    if ((byte & 7) == CWelle) return 0;
    const std::uint32_t s = byte >> 5;
    if (s < VieleSchnitte) return s;
    return std::partition_point(FViele.begin(), FViele.end(),
                                [&](const TViele& v) { return v.Bild < bild; })
        ->Schnitte;
}
