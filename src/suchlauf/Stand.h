#pragma once

#include "Suchart.h"
#include "Suche.h"

#include <QString>

#include <cstdint>
#include <optional>

/// What the line under the maze tells about the current or the last search.
struct TStand
{
    const TSuchart* Suche = nullptr; ///< the search; nothing before the first
    bool Fertig = false;             ///< the search has returned
    bool Gefunden = false;           ///< the search reached the goal
    std::int64_t Schritte = 0;       ///< waits that have ended: presses of "Einzelschritt"
    std::int32_t Weg = 0;            ///< cells of the way found or being tried, the goal included
    std::int32_t Beste = 0;          ///< cells of the best way so far; 0 while there is none
    std::int32_t Bessere = 0;        ///< how many times a better way was found
    bool Angehalten = false;         ///< automatic run was paused and not yet resumed
    std::optional<TSchritt> Letzter; ///< what the last step did; nothing before the first
    std::int64_t Abgeschnitten = 0;  ///< open cells the bound kept the shortest way from
    bool Abgebrochen = false;        ///< "Reset" ended the search before its end
    std::int32_t Abstand = 0;        ///< breadth-first: steps from the start to the cell last
                                     ///< taken out of the queue
    std::int32_t Schlange = 0;       ///< breadth-first: cells waiting in the queue
    std::int32_t Heimwege = 0;       ///< depth-first: steps on the way home, the goal's first
    QString Zusatz; ///< what the line adds after the search's words: ", richtig", a score
};

/// The line in the program's language, numbers grouped its way: while a search runs, the steps, its
/// row's figures and what the last step did, in a class's words; at its end, the row's end
/// line. A running search that was paused or stopped says so. Realistic figures fit two
/// lines of the maze's width.
QString StandZeile(const TStand& stand);

/// The count that chooses a translation's plural form: `n`, at most the largest int.
int Anzahl(qint64 n);
/// A number grouped the way of the program's language: "1.234", in English "1,234".
QString Zahl(qint64 n);
/// "1 Zelle", "17 Zellen".
QString Zellen(qint64 n);
/// "1 Weg", "4 Wege".
QString Wege(qint64 n);
/// "1 Schritt", "1.234 Schritte".
QString Schritte(qint64 n);

/// What the figures of the line mean, for its tool tip.
QString StandLegende();
