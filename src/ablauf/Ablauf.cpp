/*
 * Turns a search's state at one frame into plain figures, and those figures into lines of text and
 * the number of the rule line to mark. The figures come by two paths: AusGedaechtnis reads the
 * live stack or queue, while AusVerlauf rebuilds them from the recorded history, with TWellenspur
 * replaying the queue. Both paths have to fill the fields alike and leave the ones that do not
 * apply at their defaults, because a TAblaufstand is compared as a whole. MarkierteZeile and
 * Gedaechtniszeilen then read nothing but the finished TAblaufstand. Cells are numbered x·103 + y
 * throughout.
 */
#include "Ablauf.h"

#include "Aufzeichnung.h"

#include "Stand.h"
#include "Suche.h"

#include <QCoreApplication>
#include <array>

namespace {

/// The direction from one cell to its neighbour, right, up, left, down as 0..3.
std::uint8_t RichtungZu(std::int32_t von, std::int32_t nach)
{
    // One column is 103 apart and one row is 1: from 518, which is (5|3), to 621 is right, to 517
    // is up. Whatever matches no case counts as down, so the two cells must be neighbours.
    switch (nach - von) {
    case 103:
        return 0;
    case -1:
        return 1;
    case -103:
        return 2;
    default:
        return 3;
    }
}

/// Before its first step a search holds nothing in mind yet, whatever it was given to start.
void OhneSchritt(TAblaufstand& s)
{
    // The end frame has no step either, but its result has to survive, hence the test of Fertig.
    if (s.Schritt || s.Fertig) return;
    TAblaufstand leer;
    leer.Suche = s.Suche;
    leer.Grenze = s.Grenze;
    leer.Schranke = s.Grenze;
    s = leer;
}

} // namespace

TAblaufstand AusGedaechtnis(const TSuchart& art, const TGedaechtnis& g,
                            std::optional<TSchritt> schritt, const TWendelhag& bild)
{
    TAblaufstand s;
    s.Suche = &art;
    s.Schritt = schritt;
    if (art.Schlange) {
        s.Schlange = std::int32_t(g.Hinten - g.Vorn);
        // Cells before Vorn have been taken out already, so the oldest one waiting is at Vorn;
        // with Vorn equal to Hinten there is none and Aelteste stays -1.
        if (g.Schlange && g.Vorn < g.Hinten) s.Aelteste = g.Schlange[g.Vorn];
        s.Abstand = g.Abstand;
        s.Rueckweg = g.Rueckweg;
    } else {
        s.Stapel = std::int32_t(g.Stapel.size());
        if (!g.Stapel.empty()) s.Oben = g.Stapel.back();
        if (art.Schranke) {
            s.Grenze = bild.Breite * bild.Hoehe;
            s.Schranke = g.Schranke;
        }
    }
    OhneSchritt(s);
    return s;
}

TWellenspur::TWellenspur(const TWendelhag& anfang) : FAnfang(anfang)
{
    FLauf.Beginnen(anfang);
}

bool TWellenspur::Von(const TWendelhag& anfang) const
{
    return anfang.Breite == FAnfang.Breite && anfang.Hoehe == FAnfang.Hoehe &&
           anfang.StartX == FAnfang.StartX && anfang.StartY == FAnfang.StartY &&
           anfang.ZielX == FAnfang.ZielX && anfang.ZielY == FAnfang.ZielY &&
           anfang.Feld == FAnfang.Feld;
}

std::optional<TWellenspur::TWelle> TWellenspur::Bei(std::int64_t bild) const
{
    if (bild < 1) return std::nullopt;
    // Moves the shared FJetzt, so what Zellen() returns belongs to the frame asked for here and
    // changes with the next call. Example for the test below: with the goal taken out as cell 50
    // at distance 12, frames 51 to 62 mark the way back and 63 yields nothing.
    FLauf.Bis(bild, FJetzt);
    // A frame a cell taken out, the goal's included; after the goal one a cell of the way
    // back between it and the start, and one at the start: as many as the goal is far.
    if (std::int64_t(FJetzt.Vorn) < bild &&
        bild > std::int64_t(FJetzt.Vorn) + (FJetzt.Rueckweg ? FJetzt.Abstand : 0))
        return std::nullopt;
    return TWelle{std::int32_t(FJetzt.Vorn), std::int32_t(FJetzt.Hinten), FJetzt.Abstand,
                  FJetzt.Rueckweg};
}

TAblaufstand AmEnde(const TSuchart& art, bool gefunden)
{
    TAblaufstand s;
    s.Suche = &art;
    s.Fertig = true;
    s.Gefunden = gefunden;
    return s;
}

TAblaufstand AusVerlauf(const TSuchart& art, const TRueckblick& blick, const TVerlauf& verlauf,
                        const TWellenspur* spur)
{
    const TZahlen z = blick.Zahlen();
    // A search that keeps a best way counts as successful once it has one, even where Gefunden is
    // not set.
    if (z.Art == TArt::Ende) return AmEnde(art, z.Gefunden || z.Beste > 0);
    const TWendelhag& bild = blick.Gross();
    TAblaufstand s;
    s.Suche = &art;
    s.Schritt = SchrittVon(z.Art);
    if (art.Schlange) {
        const auto welle = spur ? spur->Bei(blick.Bild()) : std::nullopt;
        if (welle) {
            s.Schlange = welle->Hinten - welle->Vorn;
            // Zellen() is read only after Bei() above has brought the walk to this frame; the
            // other way round it would show the queue of an earlier request.
            if (welle->Vorn < welle->Hinten) s.Aelteste = spur->Zellen()[std::size_t(welle->Vorn)];
            s.Abstand = welle->Abstand;
            s.Rueckweg = welle->Rueckweg;
        }
        OhneSchritt(s);
        return s;
    }
    if (art.Schranke) {
        s.Grenze = bild.Breite * bild.Hoehe;
        // With no best way yet the bound equals Grenze, which Gedaechtniszeilen takes as the sign
        // that there is none.
        s.Schranke = z.Beste > 0 ? z.Beste : s.Grenze;
    }
    // The way is on the stack, its last cell on top; what the top has tried follows from
    // the step: nothing yet after it was entered, up to the cell given up after a step back,
    // up to the goal after a better way.
    const std::int32_t ziel = bild.ZielX * 103 + bild.ZielY;
    const std::int32_t kopf = blick.Kopf();
    s.Stapel = z.Weg;
    // Without a step the figures are filled as for Vor, and OhneSchritt at the end discards them
    // again.
    switch (s.Schritt.value_or(TSchritt::Vor)) {
    case TSchritt::Vor:
        s.Oben = {std::uint8_t(kopf / 103), std::uint8_t(kopf % 103), 0};
        break;
    case TSchritt::Zurueck:
        // Once the last cell has been given up there is no top, and Oben keeps its default.
        // Otherwise Richtung() + 1 turns an index into a count: direction 1, up, means right and
        // up are tried, so 2.
        if (s.Stapel > 0)
            s.Oben = {std::uint8_t(kopf / 103), std::uint8_t(kopf % 103),
                      std::uint8_t(blick.Richtung() + 1)};
        break;
    case TSchritt::Bester:
        s.Oben = {std::uint8_t(kopf / 103), std::uint8_t(kopf % 103),
                  std::uint8_t(RichtungZu(kopf, ziel) + 1)};
        break;
    case TSchritt::Heimweg: {
        // The way home leaves the picture as it is: the stack shrinks by a cell a frame.
        const std::vector<std::uint16_t>& weg = verlauf.Zielweg();
        const auto laenge = std::int64_t(weg.size());
        // Counts back from the last cell of the way: with ten cells and ZielBild() 200, frame 200
        // gives i = 9 and a stack of 10, frame 201 gives i = 8 and a stack of 9.
        const std::int64_t i = laenge - (blick.Bild() - verlauf.ZielBild() + 1);
        if (i < 0 || i >= laenge) break;
        const std::int32_t oben = weg[std::size_t(i)];
        // The list ends before the goal, so the last cell's successor is the goal itself.
        const std::int32_t naechste = i + 1 < laenge ? weg[std::size_t(i + 1)] : ziel;
        s.Stapel = std::int32_t(i + 1);
        s.Oben = {std::uint8_t(oben / 103), std::uint8_t(oben % 103),
                  std::uint8_t(RichtungZu(oben, naechste) + 1)};
        break;
    }
    // Steps of a search with a queue, which has already returned above.
    case TSchritt::Welle:
    case TSchritt::Rueckweg:
        break;
    }
    OhneSchritt(s);
    return s;
}

QString Richtungen(std::uint8_t probiert)
{
    // Only marked for translation here; the lookup happens at each call, so the words follow the
    // language set at that time.
    static constexpr std::array<const char*, 4> namen{
        QT_TRANSLATE_NOOP("Ablauf", "rechts"), QT_TRANSLATE_NOOP("Ablauf", "oben"),
        QT_TRANSLATE_NOOP("Ablauf", "links"), QT_TRANSLATE_NOOP("Ablauf", "unten")};
    QStringList liste;
    for (std::uint8_t d = 0; d < probiert && d < 4; ++d)
        liste << QCoreApplication::translate("Ablauf", namen[d]);
    return liste.join(QStringLiteral(", "));
}

QString Zellname(std::int32_t zelle)
{
    return QStringLiteral("(%1|%2)").arg(zelle / 103).arg(zelle % 103);
}

int MarkierteZeile(const TAblaufstand& s)
{
    if (!s.Suche) return -1;
    if (s.Fertig) return s.Gefunden ? -1 : s.Suche->AblaufOhneWeg;
    if (!s.Schritt) return -1;
    // The step's enum value is the index, so AblaufZeile must keep the order of TSchritt.
    return s.Suche->AblaufZeile[std::size_t(*s.Schritt)];
}

QStringList Gedaechtniszeilen(const TAblaufstand& s)
{
    if (!s.Suche) return {QCoreApplication::translate("Ablauf", "Noch keine Suche.")};
    if (s.Fertig)
        return {s.Gefunden ? QCoreApplication::translate("Ablauf", "Fertig: Weg gefunden.")
                           : QCoreApplication::translate("Ablauf", "Fertig: kein Weg zum Ziel.")};
    QStringList z;
    if (s.Suche->Schlange) {
        z << QCoreApplication::translate("Ablauf", "Schlange: %1")
                 .arg(s.Schlange > 0 ? Zellen(s.Schlange)
                                     : QCoreApplication::translate("Ablauf", "leer"));
        // Zero is a real cell, (0|0), so only negative values mean none.
        if (s.Aelteste >= 0)
            z << QCoreApplication::translate("Ablauf", "die älteste: %1").arg(Zellname(s.Aelteste));
        z << QCoreApplication::translate("Ablauf", "Abstand vom Start: %1").arg(Zahl(s.Abstand));
        if (s.Rueckweg)
            z << QCoreApplication::translate("Ablauf", "Ziel heraus: der Weg zurück wird markiert");
        return z;
    }
    const std::int32_t oben = s.Oben.X * 103 + s.Oben.Y;
    if (s.Stapel > 0) {
        z << QCoreApplication::translate("Ablauf", "Stapel (der Weg): %1").arg(Zellen(s.Stapel));
        z << QCoreApplication::translate("Ablauf", "oben %1: %2")
                 .arg(Zellname(oben),
                      s.Oben.Probiert > 0
                          ? QCoreApplication::translate("Ablauf", "probiert %1")
                                .arg(Richtungen(s.Oben.Probiert))
                          : QCoreApplication::translate("Ablauf", "noch nichts probiert"));
    } else {
        z << QCoreApplication::translate("Ablauf", "Stapel: leer");
    }
    if (!s.Suche->Schranke) return z;
    const bool bester = s.Schranke < s.Grenze;
    if (bester) {
        z << QCoreApplication::translate("Ablauf", "bester Weg: %1").arg(Zellen(s.Schranke));
    } else {
        z << QCoreApplication::translate("Ablauf", "bester Weg: noch keiner");
        z << QCoreApplication::translate("Ablauf", "Schranke: %1").arg(Zellen(s.Grenze));
    }
    if (s.Stapel == 0) return z;
    // With all four directions tried no neighbour is left to compare, so the next move is a step
    // back.
    if (s.Oben.Probiert >= 4) {
        z << QCoreApplication::translate("Ablauf", "alle Richtungen probiert: zurück");
        return z;
    }
    // The test the search makes next, for the neighbour in the next direction: a way one
    // cell longer than the stack against the bound.
    const std::int32_t laenge = s.Stapel + 1;
    const QString gegen = bester
                              ? QCoreApplication::translate("Ablauf", "bester")
                              : QCoreApplication::translate("Ablauf", "Schranke", "im Vergleich");
    z << QCoreApplication::translate("Ablauf", "nächster Vergleich:");
    // Strictly shorter, since an equally long way improves nothing: with 11 cells on the stack and
    // a bound of 12, the length 12 is cut off, while a bound of 13 lets it go on.
    if (laenge < s.Schranke)
        z << QCoreApplication::translate("Ablauf", "  Länge %1 < %2 %3: weiter")
                 .arg(Zahl(laenge), gegen, Zahl(s.Schranke));
    else
        z << QCoreApplication::translate("Ablauf", "  Länge %1 ≥ %2 %3: abschneiden")
                 .arg(Zahl(laenge), gegen, Zahl(s.Schranke));
    return z;
}
