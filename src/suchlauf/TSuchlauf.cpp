#include "TSuchlauf.h"

#include "Stapel.h"

#include "Pacing.h"
#include "Zeichnen.h"

#include <algorithm>
#include <utility>

TWendelhag Aktuell;
TWendelhag Kopie;

std::int32_t WegLaenge(std::int32_t wegZellen, bool gefunden, const TWendelhag& bild)
{
    if (!gefunden) return wegZellen;
    // While the search runs its way starts on S marked as way; at its end S is shown again.
    const bool startFrei = bild.Feld[bild.StartX][bild.StartY] == Start;
    return wegZellen + 1 + startFrei;
}

TSuchlauf::TSuchlauf(TAnschluss anschluss) : F(std::move(anschluss))
{
    NeuerVerlauf();
    F.Verlauf.GewaehltSetzen([this](std::int64_t bild) {
        FAbspieler.Anhalten();
        BildWaehlen(bild);
    });
    // At "sofort" the steps paint nothing; the wait has the pictures catch up once a frame.
    BildgeberSetzen([this] { BildZeigen(); });
}

TSuchlauf::~TSuchlauf()
{
    BildgeberSetzen(nullptr);
}

void TSuchlauf::NeuerVerlauf()
{
    auto verlauf = std::make_shared<TVerlauf>(TLaeufe::Grenze);
    FAufzeichnung.emplace(*verlauf);
    FEilig = &*FAufzeichnung;
    FVerlauf = std::move(verlauf);
    // The new history may live where a forgotten one did: where it went is not known yet.
    FBetretenFuer = nullptr;
    FRueckblick.emplace(*FVerlauf);
}

bool TSuchlauf::ZeigtLauf(const TSuchart& art) const
{
    const TGelaufen* g = FLaeufe.Von(art);
    return g && g->Verlauf == FVerlauf;
}

void TSuchlauf::LaufZeigen(const TSuchart& art)
{
    const TGelaufen* g = FLaeufe.Von(art);
    if (FSucheLaeuft || !g) return;
    FAbspieler.Anhalten();
    FVerlauf = g->Verlauf;
    FEilig = nullptr;
    FAufzeichnung.reset();
    FRueckblick.emplace(*FVerlauf);
    FGezeigt = -1;
    // The maze and the way as the run left them, for the line, the worksheet and the next
    // look back.
    FRueckblick->Gehe(FVerlauf->Letztes());
    Aktuell = FRueckblick->Gross();
    if (FRueckblick->Klein()) Kopie = *FRueckblick->Klein();
    FDurchsucht = true;
    const TSuchergebnis& e = g->Ergebnis;
    FStand = {};
    FStand.Suche = &art;
    FStand.Fertig = true;
    FStand.Gefunden = e.Gefunden;
    FStand.Schritte = e.Schritte;
    FStand.Beste = art.Klein && e.Gefunden ? e.Weg : 0;
    FStand.Bessere = e.Bessere;
    FStand.Abgeschnitten = e.Abgeschnitten;
    FLoesung.reset();
    if (e.Gefunden) FLoesung = NurWeg(Aktuell);
    F.Gross.Refresh();
    F.Klein.Refresh();
    BildWaehlen(FVerlauf->Letztes());
    F.ZustandSetzen(TZustand::NachSuche);
}

void TSuchlauf::Auslegen(bool wischen)
{
    FDurchsucht = false;
    FLoesung.reset();
    // The histories belong to the searches of the maze they showed.
    FAbspieler.Anhalten();
    FLaeufe.Leeren();
    NeuerVerlauf();
    FGezeigt = -1;
    F.Verlauf.Leeren();
    Aktuell = F.Vorlage();
    // Nothing of a larger maze before may survive beside a smaller one.
    if (wischen) F.Gross.Refresh();
    Zeichnen(Aktuell, F.Gross);
    // The small box never shows a way of the last maze beside the new one.
    if (F.Klein.ZeigtLabyrinth()) F.Klein.Refresh();
    FStand = {};
    StandZeigen(true);
}

void TSuchlauf::Starten(const TSuchart& art)
{
    // A history played forward belongs to the search before: it must not hand its automatic
    // run on to this one.
    FAbspieler.Anhalten();
    // The way of an earlier search is no worksheet's solution once another search starts.
    FLoesung.reset();
    // A maze that was searched before is searched as it was before its first search.
    if (std::exchange(FDurchsucht, true)) {
        Aktuell = F.Vorlage();
        F.Gross.Refresh();
        Zeichnen(Aktuell, F.Gross);
        F.Klein.Refresh();
    }
    F.ZustandSetzen(TZustand::SucheLaeuft);
    FStand = {};
    FStand.Suche = &art;
    // The history of an earlier search stays with the searches that ran, for a comparison;
    // this kind's last one goes now, so that the histories kept stay within their ceiling.
    FLaeufe.Ablegen(art, {});
    NeuerVerlauf();
    FAufzeichnung->Beginnen(Aktuell);
    FGezeigt = -1;
    // A new memory for the new search; the stack keeps its room.
    std::vector<TEbene> stapel = std::move(FGedaechtnis.Stapel);
    stapel.clear();
    FGedaechtnis = {};
    FGedaechtnis.Stapel = std::move(stapel);
    FGedaechtnisBei = -1;
    if (art.Schlange) FWellenlauf.Beginnen(Aktuell);
    FZurueckgekehrt = false;
    if (FMitdenker) FMitdenker->Beginnen(art);
    StandZeigen(true);
    FSucheLaeuft = true;
    TSuchende ende;
    try {
        ende = art.Suchen(Aktuell, Kopie, *this, nullptr);
    } catch (const TAbbruch&) {
        // The recursion has unwound without painting anything more: the pictures keep the
        // last frame.
        FSucheLaeuft = false;
        // The queue lived with the search.
        FGedaechtnis.Schlange = nullptr;
        if (FMitdenker) FMitdenker->Beenden(false);
        if (std::exchange(FResetVerlangt, false) && !FSchliessenVerlangt) {
            FStand.Abgebrochen = true;
            StandZeigen(true);
            DauerlaufAus();
            HeimZeigen(-1);
            F.ZustandSetzen(TZustand::NachReset);
        } else {
            F.Schliessen();
        }
        return;
    }
    Aufholen();
    FSucheLaeuft = false;
    FGedaechtnis.Schlange = nullptr;
    FZurueckgekehrt = true;
    FGedaechtnisBei = -1;
    if (FMitdenker) FMitdenker->Beenden(true);
    // At "sofort" the last steps may not have reached the pictures yet; they show what was
    // live at the steps, before the end picture's start shows "S" again.
    BildZeigen();
    ende.Bild->Feld[ende.Bild->StartX][ende.Bild->StartY] = Start;
    HeimZeigen(-1);
    FStand.Fertig = true;
    FStand.Gefunden = ende.Gefunden;
    Zeichnen(MitBesuchten(*ende.Bild, FStand.Schritte), F.Gross);
    // A worksheet's solution is the way alone, whatever else the search marked on its way.
    if (ende.Gefunden) FLoesung = NurWeg(*ende.Bild);
    FAufzeichnung->Beenden(*ende.Bild, ende.Gefunden);
    FLaeufe.Ablegen(art, {FVerlauf, FAufzeichnung->Ergebnis()});
    // The line, the history's row and whoever follows the frames hear of the end once its
    // frame is in the history, not of the last step again: once, with the row ended.
    StandZeigen(true);
    F.ZustandSetzen(TZustand::NachSuche);
}

void TSuchlauf::Einzelschritt()
{
    // Looking back, the press moves one frame on; during a playing forward it pauses that.
    if (FAbspieler.Laeuft()) {
        FAbspieler.Anhalten();
        return;
    }
    if (ImRueckblick()) {
        BildWaehlen(FGezeigt + 1);
        return;
    }
    // During automatic run the press is a pause: the search halts at its wait, and from
    // then on each press releases one step.
    if (Dauerlauf) {
        DauerlaufAus();
        FStand.Angehalten = true;
        StandZeigen(true);
        return;
    }
    Schritt();
}

void TSuchlauf::Automatisch()
{
    // Looking back, the history plays forward at the pace; from the live frame on the search
    // runs on by itself.
    if (ImRueckblick()) {
        if (!FAbspieler.Laeuft()) FAbspieler.Starten();
        return;
    }
    DauerlaufAn();
    if (std::exchange(FStand.Angehalten, false)) StandZeigen(true);
}

void TSuchlauf::Reset()
{
    // Looking back, Reset first returns to the last frame.
    FAbspieler.Anhalten();
    if (ImRueckblick()) BildWaehlen(FVerlauf->Letztes());
    if (FSucheLaeuft) {
        // The search's recursion lies beneath this command: it unwinds at the end of this
        // pass of the messages, and Starten then does the rest of the Reset.
        FResetVerlangt = true;
        Abbrechen();
        return;
    }
    DauerlaufAus();
    F.ZustandSetzen(TZustand::NachReset);
}

bool TSuchlauf::SchliessenErlaubt()
{
    if (!FSucheLaeuft) return true;
    // The search's recursion lies beneath this request: let it unwind first; Starten closes
    // the window once it is out.
    FSchliessenVerlangt = true;
    Abbrechen();
    return false;
}

void TSuchlauf::HinweisSetzen(const QString& text)
{
    FHinweis = text;
    StandZeigen(true);
}

void TSuchlauf::SchrittZeigen(TSchritt art, std::int32_t x, std::int32_t y)
{
    Aufholen();
    // A step shown without a search of the table (the bench's) has no small picture of its own.
    const TSuchart* suche = FStand.Suche;
    const TWendelhag& klein = suche && suche->Klein ? Kopie : Aktuell;
    FStand.Letzter = art;
    FLetzteZelle = Zellnummer(x, y);
    FHeim = art == TSchritt::Heimweg && suche && !suche->Schlange ? Zellnummer(x, y) : -1;
    if (art == TSchritt::Bester) {
        // The goal is no cell of the way's mark, the start is: one more for the goal.
        FStand.Beste = WegZellen(klein) + 1;
        // The first best way of a search goes onto a wiped box, so that nothing of an earlier
        // picture mixes into it.
        if (FStand.Bessere++ == 0) F.Klein.Refresh();
        FBesterOffen = true;
    } else if (art == TSchritt::Heimweg) {
        ++FStand.Heimwege;
        // The goal is part of the depth-first search's way from the moment it is found.
        FStand.Gefunden = true;
    }
    // The line counts the steps shown, as the history's row counts its frames.
    ++FStand.Schritte;
    if (FAufzeichnung) FAufzeichnung->Schritt(art, x, y, Aktuell, klein, FStand.Beste);
    // At "sofort" the pictures follow once a frame, from the wait.
    if (!OhneBild()) BildZeigen();
    if (FMitdenker) FMitdenker->Gezeigt(art, x, y);
    Warten();
    // Until the wait is to look at the clock again, a step forward or back at "sofort" needs
    // nothing but its record and its count: it takes the recording's lane, and the pictures
    // catch up once a frame. One who watches every step sees each of them here.
    if (FAufzeichnung) FAufzeichnung->Freigeben(FMitdenker ? 0 : SofortFrei());
}

void TSuchlauf::Aufholen()
{
    if (!FAufzeichnung) return;
    // The recording counts the ways cut off, lane or not, since the search began.
    FStand.Abgeschnitten = FAufzeichnung->Ergebnis().Abgeschnitten;
    const std::int64_t n = FAufzeichnung->Abholen();
    if (n == 0) return;
    FStand.Schritte += n;
    FStand.Letzter = FAufzeichnung->EilArt();
    FLetzteZelle = FAufzeichnung->EilZelle();
    FHeim = -1;
    SofortVorbei(n);
}

const TGedaechtnis& TSuchlauf::Gedaechtnis() const
{
    const TSuchart* suche = FStand.Suche;
    if (!suche || FGedaechtnisBei == FStand.Schritte) return FGedaechtnis;
    if (suche->Schlange) {
        FWellenlauf.Bis(FStand.Schritte, FGedaechtnis);
        // The queue lives as long as the search: once it has returned, only its figures stay.
        if (!FSucheLaeuft) FGedaechtnis.Schlange = nullptr;
        FGedaechtnisBei = FStand.Schritte;
        return FGedaechtnis;
    }
    const std::int32_t ziel = Zellnummer(Aktuell.ZielX, Aktuell.ZielY);
    if (!FStand.Letzter || FZurueckgekehrt) {
        // Before the first step, and once the search has returned from every cell.
        FGedaechtnis.Stapel.clear();
    } else if (FGedaechtnisBei >= 0 && FGedaechtnisBei + 1 == FStand.Schritte) {
        StapelNachSchritt(FGedaechtnis.Stapel, *FStand.Letzter, FLetzteZelle, ziel, FHeimOffen);
    } else {
        StapelAusWeg(FGedaechtnis.Stapel, FVerlauf->LaufenderWeg(), *FStand.Letzter, FLetzteZelle,
                     ziel, FHeimOffen);
    }
    // The bound is the best way's length, or before the first one more than any way can have.
    if (suche->Schranke)
        FGedaechtnis.Schranke = FStand.Bessere > 0 ? FStand.Beste : Aktuell.Breite * Aktuell.Hoehe;
    FGedaechtnisBei = FStand.Schritte;
    return FGedaechtnis;
}

void TSuchlauf::MitdenkerSetzen(TMitdenker* mitdenker)
{
    FMitdenker = mitdenker;
    StandZeigen(true);
}

void TSuchlauf::Abgeschnitten()
{
    ++FStand.Abgeschnitten;
    if (FAufzeichnung) FAufzeichnung->Abgeschnitten();
}

void TSuchlauf::BildZeigen()
{
    if (FSucheLaeuft) Aufholen();
    // The live record, or the conductor's own copy with the pale cells, stays where it is
    // until the screen's next frame: a step at full speed pays no copy of it.
    F.Gross.VormerkenAn(MitBesuchten(Aktuell, FStand.Schritte));
    HeimZeigen(FSucheLaeuft ? FHeim : -1);
    if (std::exchange(FBesterOffen, false) && FStand.Suche && FStand.Suche->Klein)
        Zeichnen(Kopie, F.Klein);
    StandZeigen(false);
}

void TSuchlauf::BesuchteZeigen(bool an)
{
    if (FBesuchteZeigen == an) return;
    FBesuchteZeigen = an;
    if (FVerlauf->Da())
        BildWaehlen(GezeigtesBild());
    else
        Zeichnen(Aktuell, F.Gross);
}

const TWendelhag& TSuchlauf::MitBesuchten(const TWendelhag& m, std::int64_t bild)
{
    if (!FBesuchteZeigen || !FStand.Suche || FStand.Suche->Schlange) return m;
    // The recording knows where its search went; a run shown again is walked through once.
    const TAufzeichnung* live = FAufzeichnung ? &*FAufzeichnung : nullptr;
    if (!live && FBetretenFuer != FVerlauf.get()) {
        // A run shown again from its history: where it went, frame by frame, once.
        FBetreten.assign(FBetreten.size(), NieBetreten);
        FBetretenFuer = FVerlauf.get();
        TRueckblick r(*FVerlauf);
        r.Gehe(FVerlauf->Erstes());
        while (r.Bild() < FVerlauf->Letztes()) {
            r.Vor();
            if (r.Zahlen().Art != TArt::Vorwaerts) continue;
            std::int64_t& betreten = FBetreten[std::size_t(r.Kopf())];
            if (betreten == NieBetreten) betreten = r.Bild();
        }
    }
    // Floor that the way entered by the frame and has given up again.
    FMitBesuchten = m;
    for (std::int32_t x = 1; x <= m.Breite; ++x)
        for (std::int32_t y = 1; y <= m.Hoehe; ++y)
            if (m.Feld[std::size_t(x)][std::size_t(y)] == Frei &&
                (live ? live->Betreten(Zellnummer(x, y))
                      : FBetreten[std::size_t(Zellnummer(x, y))]) <= bild)
                FMitBesuchten.Feld[std::size_t(x)][std::size_t(y)] = Verlassen;
    return FMitBesuchten;
}

void TSuchlauf::HeimZeigen(std::int32_t zelle)
{
    // Nothing changes on the screen on the depth-first search's way home: a ring shows the
    // cell it returns through.
    if (zelle < 0) return F.Gross.MarkenSetzen({}, TMarkenebene::Suche);
    F.Gross.MarkenSetzen({{QPoint(zelle / 103, zelle % 103), TMarkenart::Heimweg}},
                         TMarkenebene::Suche);
}

void TSuchlauf::StandZeigen(bool sofort)
{
    // The text follows the screen's pace: at most one new text a frame, the last one
    // always shown within a frame.
    if (sofort)
        FStandTakt.Jetzt();
    else
        FStandTakt.Anstossen();
}

void TSuchlauf::StandAusgeben()
{
    VerlaufZeigen();
    F.Stand.setText(StandText());
    if (FBeobachter) FBeobachter();
}

QString TSuchlauf::StandText() const
{
    if (!FHinweis.isEmpty()) return FHinweis;
    if (ImRueckblick()) {
        // The line as it read at that frame.
        const TZahlen z = FRueckblick->Zahlen();
        TStand damals;
        damals.Suche = FStand.Suche;
        damals.Schritte = z.Schritte;
        damals.Gefunden = z.Gefunden;
        damals.Weg = WegLaenge(z.Weg, z.Gefunden, FRueckblick->Gross());
        damals.Beste = z.Beste;
        damals.Bessere = z.Bessere;
        damals.Abgeschnitten = z.Abgeschnitten;
        damals.Letzter = SchrittVon(z.Art);
        if (const std::int64_t ziel = FVerlauf->ZielBild(); z.Gefunden && z.Schritte >= ziel)
            damals.Heimwege = std::int32_t(z.Schritte - ziel + 1);
        if (damals.Suche->Auszaehlen) damals.Suche->Auszaehlen(damals, FRueckblick->Gross());
        return StandZeile(damals) + tr(", Rückblick");
    }
    // The way is counted only when the text is made, at most once a frame.
    TStand jetzt = FStand;
    jetzt.Weg = WegLaenge(WegZellen(Aktuell), jetzt.Gefunden, Aktuell);
    // The live figures come from the search's memory where its row can read them there: a
    // count of the picture at every frame would cost a run at full speed more than its steps.
    if (jetzt.Suche && jetzt.Suche->Mitzaehlen)
        jetzt.Suche->Mitzaehlen(jetzt, [this]() -> const TGedaechtnis& { return Gedaechtnis(); });
    else if (jetzt.Suche && jetzt.Suche->Auszaehlen)
        jetzt.Suche->Auszaehlen(jetzt, Aktuell);
    if (!FMitdenker) return StandZeile(jetzt);
    jetzt.Zusatz = FMitdenker->Zusatz();
    // A question comes first, where the line has room for it whatever the maze's width; what
    // the last answer earned stays in view under it, and the search's figures return with
    // the step (the history's row still counts the steps).
    if (const QString frage = FMitdenker->Frage(); !frage.isEmpty())
        return jetzt.Zusatz.isEmpty() ? frage : frage + u'\n' + jetzt.Zusatz.mid(2);
    return jetzt.Suche ? StandZeile(jetzt) : jetzt.Zusatz.mid(2);
}

void TSuchlauf::VerlaufZeigen()
{
    if (!FVerlauf->Da()) {
        F.Verlauf.Leeren();
        return;
    }
    F.Verlauf.Zeigen(FVerlauf->Erstes(), FVerlauf->Letztes(), GezeigtesBild(), FVerlauf->Marken(),
                     FVerlauf->Beendet());
}

std::int64_t TSuchlauf::GezeigtesBild() const
{
    return FGezeigt >= 0 ? FGezeigt : FVerlauf->Letztes();
}

bool TSuchlauf::ImRueckblick() const
{
    return FGezeigt >= 0 && FVerlauf->Da() && FGezeigt < FVerlauf->Letztes();
}

void TSuchlauf::BildWaehlen(std::int64_t bild)
{
    if (!FVerlauf->Da()) return;
    bild = std::clamp(bild, FVerlauf->Erstes(), FVerlauf->Letztes());
    // A look back halts an automatic run first: the search waits where it stands.
    if (FSucheLaeuft && Dauerlauf && bild < FVerlauf->Letztes()) {
        DauerlaufAus();
        FStand.Angehalten = true;
    }
    FRueckblick->Gehe(bild);
    FGezeigt = bild < FVerlauf->Letztes() ? bild : -1;
    Zeichnen(MitBesuchten(FRueckblick->Gross(), bild), F.Gross);
    HeimZeigen(ImRueckblick() ? FRueckblick->Heimzelle() : FSucheLaeuft ? FHeim : -1);
    if (FMitdenker) FMitdenker->Rueckblick(ImRueckblick());
    // A frame without a best way wipes the small box once, not at every frame played.
    if (const TWendelhag* klein = FRueckblick->Klein())
        Zeichnen(*klein, F.Klein);
    else if (F.Klein.ZeigtLabyrinth())
        F.Klein.Refresh();
    StandZeigen(true);
    // Only a move across the last frame of an ended search changes the state.
    if (!FSucheLaeuft) {
        const TZustand jetzt = F.Zustand();
        const TZustand neu = Rueckblickzustand(jetzt, ImRueckblick());
        if (neu != jetzt) F.ZustandSetzen(neu);
    }
}

void TSuchlauf::Zurueckblicken()
{
    if (!F.Verlauf.TB_Verlauf.isEnabled()) return;
    FAbspieler.Anhalten();
    const std::int64_t bild = GezeigtesBild();
    if (bild > FVerlauf->Erstes()) BildWaehlen(bild - 1);
}

bool TSuchlauf::Abspielen(bool bisZumEnde)
{
    if (!ImRueckblick()) return false;
    BildWaehlen(bisZumEnde ? FVerlauf->Letztes() : FGezeigt + 1);
    return ImRueckblick();
}

void TSuchlauf::AbspielenAmEnde()
{
    if (!FSucheLaeuft) return;
    DauerlaufAn();
    FStand.Angehalten = false;
    StandZeigen(true);
}
