#include "Sperrgrund.h"

namespace {

/// The command as the line names it.
QString Name(TSteuer steuer)
{
    switch (steuer) {
    case TSteuer::Zufall:
        return QStringLiteral("Zufalls-Wendelhag");
    case TSteuer::Kreise:
        return QStringLiteral("„... mit Kreisen“");
    case TSteuer::Start:
        return QStringLiteral("Start (Tiefensuche)");
    case TSteuer::StartKreise:
        return QStringLiteral("Start (kürzester Weg)");
    case TSteuer::Breitensuche:
        return QStringLiteral("Breitensuche");
    case TSteuer::Step:
        return QStringLiteral("Einzelschritt");
    case TSteuer::Dauerlauf:
        return QStringLiteral("automatisch");
    case TSteuer::Reset:
        return QStringLiteral("Reset");
    case TSteuer::Verlauf:
        return QStringLiteral("Verlauf");
    case TSteuer::Oeffnen:
        return QStringLiteral("Wendelhag öffnen");
    case TSteuer::Bearbeiten:
        return QStringLiteral("Bearbeiten");
    default:
        return {};
    }
}

bool Suche(TSteuer steuer)
{
    return steuer == TSteuer::Start || steuer == TSteuer::StartKreise ||
           steuer == TSteuer::Breitensuche;
}

bool Schritt(TSteuer steuer)
{
    return steuer == TSteuer::Step || steuer == TSteuer::Dauerlauf;
}

bool Neu(TSteuer steuer)
{
    return steuer == TSteuer::Zufall || steuer == TSteuer::Kreise || steuer == TSteuer::Oeffnen;
}

} // namespace

QString Sperrgrund(TSteuer steuer, TZustand zustand)
{
    const QString name = Name(steuer);
    if (name.isEmpty() || Freigabe(zustand)[std::size_t(steuer)]) return {};
    // While a maze is being built, every command but closing waits for it.
    if (zustand == TZustand::Generieren)
        return name + QStringLiteral(": Der Wendelhag wird gerade gebaut.");
    if (Neu(steuer)) return name + QStringLiteral(": Erst beendet Reset die laufende Suche.");
    if (Suche(steuer)) {
        switch (zustand) {
        case TZustand::NachStart:
            return name + QStringLiteral(" ist erst nach einem neuen Wendelhag möglich.");
        case TZustand::SucheLaeuft:
            return name + QStringLiteral(": Es läuft schon eine Suche, Reset beendet sie.");
        default:
            return name + QStringLiteral(": Erst Reset, dann lässt sich derselbe Wendelhag "
                                         "noch einmal durchsuchen.");
        }
    }
    if (Schritt(steuer)) {
        if (zustand == TZustand::NachSuche)
            return name + QStringLiteral(": Die Suche ist zu Ende, Bild↑ blickt zurück.");
        return name + QStringLiteral(": Es läuft keine Suche, Start beginnt eine.");
    }
    if (steuer == TSteuer::Bearbeiten) {
        switch (zustand) {
        case TZustand::NachStart:
            return name + QStringLiteral(" ist erst nach einem neuen Wendelhag möglich.");
        case TZustand::SucheLaeuft:
            return name + QStringLiteral(": Es läuft eine Suche, Reset beendet sie.");
        default:
            return name + QStringLiteral(": Erst Reset, dann lässt sich der Wendelhag ändern.");
        }
    }
    if (steuer == TSteuer::Reset) return QStringLiteral("Reset: Es läuft keine Suche.");
    return QStringLiteral("Verlauf: Es gibt noch keine Suche zum Ansehen.");
}
