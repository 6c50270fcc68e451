#include "Stand.h"
#include "Suchart.h"

#include <QCoreApplication>

/// The depth-first search: every change is reported to `melder`.
template <class TMerken>
void Suchen(TMelder& melder, TFeld& cells, std::int32_t x, std::int32_t y, bool& found,
            TMerken& merken)
{
    auto zeigen = [&melder](TSchritt art, std::int32_t x, std::int32_t y) {
        melder.Melden(art, x, y);
    };
    SuchenMit(cells, x, y, found, zeigen, merken);
}

namespace {

TSuchende Tief(TWendelhag& bild, TWendelhag&, TMelder& melder, TGedaechtnis* merken)
{
    bool found = false;
    TOhneGedaechtnis ohne;
    if (merken)
        Suchen(melder, bild.Feld, bild.StartX, bild.StartY, found, *merken);
    else
        Suchen(melder, bild.Feld, bild.StartX, bild.StartY, found, ohne);
    return {&bild, found};
}

QString Zahlen(const TStand& s)
{
    return QCoreApplication::translate("Stand", ", Weg %1").arg(Zellen(s.Weg));
}

QString Ende(const TStand& s)
{
    if (!s.Gefunden)
        return QCoreApplication::translate("Stand", "Fertig: kein Weg zum Ziel, %1")
            .arg(Schritte(s.Schritte));
    return QCoreApplication::translate("Stand", "Fertig: Weg gefunden, %1, %2")
        .arg(Zellen(s.Weg), Schritte(s.Schritte));
}

// The recursion as SuchenMit runs it: the goal ends every level, a cell that is not open is
// never entered, and only the way found stays marked.
constexpr std::array<const char*, 8> Ablauf{
    QT_TRANSLATE_NOOP("Suchart", "suche(Zelle):"),
    QT_TRANSLATE_NOOP("Suchart", "  Ziel? gefunden, zurück"),
    QT_TRANSLATE_NOOP("Suchart", "  nicht frei? zurück"),
    QT_TRANSLATE_NOOP("Suchart", "  Zelle auf den Weg, auf den Stapel"),
    QT_TRANSLATE_NOOP("Suchart", "  probiere rechts, oben, links, unten:"),
    QT_TRANSLATE_NOOP("Suchart", "    suche(Nachbar), bis gefunden"),
    QT_TRANSLATE_NOOP("Suchart", "  gefunden: zurück zum Start, Weg bleibt"),
    QT_TRANSLATE_NOOP("Suchart", "  sonst: Zelle frei, vom Stapel, zurück"),
};

} // namespace

const TSuchart Tiefensuche{
    QT_TRANSLATE_NOOP("Suchart", "Tiefensuche"),
    TSteuer::Start,
    Zahlen,
    Ende,
    QT_TRANSLATE_NOOP("Suchart", "Weg gefunden"),
    false,
    false,
    Tief,
    nullptr,
    false,
    QT_TRANSLATE_NOOP("Suchart",
                      "die Tiefensuche probiert immer zuerst rechts, dann oben, links, unten"),
    QT_TRANSLATE_NOOP("Suchart",
                      "die Tiefensuche geht erst zurück, wenn keine Richtung mehr offen ist"),
    Ablauf,
    // Vor, Zurueck, Heimweg; it finds no better ways and has no queue.
    {3, 7, 6, -1, -1, -1},
};
