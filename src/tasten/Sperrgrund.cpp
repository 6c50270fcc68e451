/*
 * Finds the sentence that tells why a pressed command does nothing in the present state. Both
 * public functions first ask whether the command is on and return an empty string if so; otherwise
 * they pass a display name, a command and the state to one chain of cases, which picks the
 * sentence. That chain never checks whether the command is off, so its callers must do so first.
 * No state is kept between calls: the result depends on the arguments and the tables of the state
 * alone.
 */
#include "Sperrgrund.h"

#include <QCoreApplication>

namespace {

/// The command as the line names it.
QString Name(TSteuer steuer)
{
    // The empty name of the default case is a signal: Sperrgrund then gives no reason at all. A
    // command added here also needs a branch in Grund, or it gets the sentence about the history
    // at its end.
    switch (steuer) {
    case TSteuer::Zufall:
        return QCoreApplication::translate("Sperrgrund", "Zufalls-Wendelhag");
    case TSteuer::Kreise:
        return QCoreApplication::translate("Sperrgrund", "„... mit Kreisen“");
    case TSteuer::Start:
        return QCoreApplication::translate("Sperrgrund", "Start (Tiefensuche)");
    case TSteuer::StartKreise:
        return QCoreApplication::translate("Sperrgrund", "Start (kürzester Weg)");
    case TSteuer::Breitensuche:
        return QCoreApplication::translate("Sperrgrund", "Breitensuche");
    case TSteuer::Step:
        return QCoreApplication::translate("Sperrgrund", "Einzelschritt");
    case TSteuer::Dauerlauf:
        return QCoreApplication::translate("Sperrgrund", "automatisch");
    case TSteuer::Reset:
        return QCoreApplication::translate("Sperrgrund", "Reset");
    case TSteuer::Verlauf:
        return QCoreApplication::translate("Sperrgrund", "Verlauf");
    case TSteuer::Oeffnen:
        return QCoreApplication::translate("Sperrgrund", "Wendelhag öffnen");
    case TSteuer::Bearbeiten:
        return QCoreApplication::translate("Sperrgrund", "Bearbeiten");
    default:
        return {};
    }
}

// The commands that begin a search; they share one set of reasons, told apart by state.
bool Suche(TSteuer steuer)
{
    return steuer == TSteuer::Start || steuer == TSteuer::StartKreise ||
           steuer == TSteuer::Breitensuche;
}

// The commands that need a running search or a history to move through.
bool Schritt(TSteuer steuer)
{
    return steuer == TSteuer::Step || steuer == TSteuer::Dauerlauf;
}

// The commands that replace the maze.
bool Neu(TSteuer steuer)
{
    return steuer == TSteuer::Zufall || steuer == TSteuer::Kreise || steuer == TSteuer::Oeffnen;
}

/// Why `steuer`, named `name` on the line, is off in `zustand`, where the state turns it off.
QString Grund(const QString& name, TSteuer steuer, TZustand zustand)
{
    // While a maze is being built, every command but closing waits for it.
    if (zustand == TZustand::Generieren)
        return QCoreApplication::translate("Sperrgrund", "%1: Der Wendelhag wird gerade gebaut.")
            .arg(name);
    // One sentence serves every state left here, since building was dealt with above.
    if (Neu(steuer))
        return QCoreApplication::translate("Sperrgrund",
                                           "%1: Erst beendet Reset die laufende Suche.")
            .arg(name);
    if (Suche(steuer)) {
        switch (zustand) {
        case TZustand::NachStart:
            return QCoreApplication::translate("Sperrgrund",
                                               "%1 ist erst nach einem neuen Wendelhag möglich.")
                .arg(name);
        case TZustand::SucheLaeuft:
            return QCoreApplication::translate("Sperrgrund",
                                               "%1: Es läuft schon eine Suche, Reset beendet sie.")
                .arg(name);
        // Any other state in which a search is off: the maze itself can stay, so the advice is to
        // reset and search it again.
        default:
            return QCoreApplication::translate("Sperrgrund",
                                               "%1: Erst Reset, dann lässt sich derselbe Wendelhag "
                                               "noch einmal durchsuchen.")
                .arg(name);
        }
    }
    if (Schritt(steuer)) {
        // After a search the history can still be looked through, so the line points to the key
        // for that instead of to a new start.
        if (zustand == TZustand::NachSuche)
            return QCoreApplication::translate("Sperrgrund",
                                               "%1: Die Suche ist zu Ende, Bild↑ blickt zurück.")
                .arg(name);
        return QCoreApplication::translate("Sperrgrund",
                                           "%1: Es läuft keine Suche, Start beginnt eine.")
            .arg(name);
    }
    // Umkehrgrund comes in here too, with its own name: for undo during a search, `name` is
    // "Rückgängig" and the line reads "Rückgängig: Es läuft eine Suche, Reset beendet sie."
    if (steuer == TSteuer::Bearbeiten) {
        // Editing, and undo and redo with it.
        switch (zustand) {
        case TZustand::NachStart:
            return QCoreApplication::translate("Sperrgrund",
                                               "%1 ist erst nach einem neuen Wendelhag möglich.")
                .arg(name);
        case TZustand::SucheLaeuft:
            return QCoreApplication::translate("Sperrgrund",
                                               "%1: Es läuft eine Suche, Reset beendet sie.")
                .arg(name);
        default:
            return QCoreApplication::translate(
                       "Sperrgrund", "%1: Erst Reset, dann lässt sich der Wendelhag ändern.")
                .arg(name);
        }
    }
    // The last two sentences spell out their command and ignore `name`; undo and redo never get
    // this far, as they are passed as Bearbeiten.
    if (steuer == TSteuer::Reset)
        return QCoreApplication::translate("Sperrgrund", "Reset: Es läuft keine Suche.");
    return QCoreApplication::translate("Sperrgrund",
                                       "Verlauf: Es gibt noch keine Suche zum Ansehen.");
}

} // namespace

QString Sperrgrund(TSteuer steuer, TZustand zustand)
{
    const QString name = Name(steuer);
    // The name is tested first, so a command without one is never looked up in the table, which is
    // indexed by the enum's value.
    if (name.isEmpty() || Freigabe(zustand)[std::size_t(steuer)]) return {};
    return Grund(name, steuer, zustand);
}

QString Umkehrgrund(bool rueckwaerts, TZustand zustand, bool aenderungDa)
{
    // Umkehrbar answers for state and change together; what follows separates the two to name the
    // one that is in the way, the state before the change.
    if (Umkehrbar(zustand, aenderungDa)) return {};
    const QString name = rueckwaerts ? QCoreApplication::translate("Sperrgrund", "Rückgängig")
                                     : QCoreApplication::translate("Sperrgrund", "Wiederholen");
    // Where the state allows no change to the maze, the reason is editing's.
    if (!Freigabe(zustand)[std::size_t(TSteuer::Bearbeiten)])
        return Grund(name, TSteuer::Bearbeiten, zustand);
    // Editing is on in this state, so the reason given is that there is nothing to take back or to
    // do again.
    return rueckwaerts ? QCoreApplication::translate(
                             "Sperrgrund", "Rückgängig: Es gibt keine Änderung zum Zurücknehmen.")
                       : QCoreApplication::translate(
                             "Sperrgrund", "Wiederholen: Es gibt keine zurückgenommene Änderung.");
}
