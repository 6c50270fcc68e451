#include "TErzeugung.h"

#include "Kreise.h"

#include <QCoreApplication>

TErzeugung::TAusgang TErzeugung::Erzeugen(TWendelhag& ziel, bool kreise)
{
    const auto groesse = GroesseErfragen(FFrage, FUmgebung.Melden);
    if (!groesse) return TAusgang::Nichts;
    const auto [w, h] = *groesse;
    TErzeugenInScheiben::TErgebnis ergebnis;
    {
        // The window handles its messages between the slices of attempts; all they can do
        // is close it. A shape that cannot be built leaves the window as it was.
        const TZustand vorher = FUmgebung.Zustand();
        FUmgebung.ZustandSetzen(TZustand::Generieren);
        const TWartecursor warten;
        // A shape that is hard to build may take seconds before it is built or refused; a
        // refused one leaves the line as it was.
        const QString zeile = FUmgebung.Zeile();
        FUmgebung.ZeileSetzen(
            QCoreApplication::translate("Erzeugung", "Der Wendelhag wird gebaut …"));
        ergebnis = FScheiben.Ausfuehren(ziel, 2 * w + 1, 2 * h + 1);
        FUmgebung.ZeileSetzen(zeile);
        FUmgebung.ZustandSetzen(vorher);
    }
    switch (ergebnis) {
    case TErzeugenInScheiben::TErgebnis::Abgebrochen:
        return TAusgang::Geschlossen;
    case TErzeugenInScheiben::TErgebnis::Unbaubar:
        FUmgebung.Melden(QMessageBox::Warning,
                         QCoreApplication::translate(
                             "Erzeugung",
                             "Ein Wendelhag von %1 × %2 Räumen ließ sich nicht bauen: die Form ist "
                             "zu langgestreckt. Bitte eine weniger langgestreckte Form wählen, mit "
                             "Breite und Höhe näher beieinander.")
                             .arg(w)
                             .arg(h));
        return TAusgang::Nichts;
    case TErzeugenInScheiben::TErgebnis::Gebaut:
        break;
    }
    if (kreise) KreiseEinbauen(ziel, w, h);
    return TAusgang::Gebaut;
}
