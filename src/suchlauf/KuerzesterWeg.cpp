#include "Stand.h"
#include "Suchart.h"

#include <QCoreApplication>

/// The shortest-path search: every change is reported to `melder`, every new best way goes
/// to `bestCells`.
template <class TMerken>
void KuerzesterWeg(TMelder& melder, TFeld& bestCells, std::int32_t& bestLength, std::int32_t x,
                   std::int32_t y, TFeld& cells, std::int32_t length, TMerken& merken)
{
    auto zeigen = [&melder](TSchritt art, std::int32_t x, std::int32_t y) {
        melder.Melden(art, x, y);
    };
    auto abgeschnitten = [&melder] { melder.Schneiden(); };
    merken.SchrankeSetzen(bestLength);
    KuerzesterWegMit(bestCells, bestLength, x, y, cells, length, zeigen, abgeschnitten, merken);
}

namespace {

TSuchende Kuerzest(TWendelhag& bild, TWendelhag& kopie, TMelder& melder, TGedaechtnis* merken)
{
    // The copy is taken from the maze as this search finds it, so that without any way it
    // shows the maze unmarked, not the trail of a search before.
    kopie = bild;
    // No way has more cells than the maze: the first way found is always better.
    std::int32_t bestLength = bild.Breite * bild.Hoehe;
    const std::int32_t grenze = bestLength;
    TOhneGedaechtnis ohne;
    if (merken)
        KuerzesterWeg(melder, kopie.Feld, bestLength, bild.StartX, bild.StartY, bild.Feld, 1,
                      *merken);
    else
        KuerzesterWeg(melder, kopie.Feld, bestLength, bild.StartX, bild.StartY, bild.Feld, 1, ohne);
    // Without any way, the copy is the maze as the search found it.
    return {&kopie, bestLength < grenze};
}

QString Zahlen(const TStand& s)
{
    // One unit for every figure, as the other searches' lines have them.
    const QString beste =
        s.Beste ? QCoreApplication::translate("Stand", "bester %1").arg(Zellen(s.Beste))
                : QCoreApplication::translate("Stand", "noch kein bester Weg");
    return QCoreApplication::translate("Stand", ", Weg %1, %2, %3 abgeschnitten")
        .arg(Zellen(s.Weg), beste, Wege(s.Abgeschnitten));
}

QString Ende(const TStand& s)
{
    if (!s.Beste)
        return QCoreApplication::translate("Stand", "Fertig: kein Weg zum Ziel, %1")
            .arg(Schritte(s.Schritte));
    return QCoreApplication::translate("Stand", "Fertig: kürzester Weg %1, %2-mal verbessert, %3",
                                       nullptr, Anzahl(s.Bessere))
        .arg(Zellen(s.Beste), Zahl(s.Bessere), Schritte(s.Schritte));
}

// As KuerzesterWegMit runs it: the bound is tested first, before even the goal.
constexpr std::array<const char*, 8> Ablauf{
    QT_TRANSLATE_NOOP("Suchart", "suche(Zelle, Länge):"),
    QT_TRANSLATE_NOOP("Suchart", "  Weg so lang wie der beste: abschneiden"),
    QT_TRANSLATE_NOOP("Suchart", "  Ziel? neuer bester Weg, zurück"),
    QT_TRANSLATE_NOOP("Suchart", "  nicht frei? zurück"),
    QT_TRANSLATE_NOOP("Suchart", "  Zelle auf den Weg, auf den Stapel"),
    QT_TRANSLATE_NOOP("Suchart", "  probiere rechts, oben, links, unten:"),
    QT_TRANSLATE_NOOP("Suchart", "    suche(Nachbar, Länge + 1)"),
    QT_TRANSLATE_NOOP("Suchart", "  Zelle frei, vom Stapel, zurück"),
};

} // namespace

const TSuchart Kuerzestesuche{
    QT_TRANSLATE_NOOP("Suchart", "Kürzester Weg"),
    TSteuer::StartKreise,
    Zahlen,
    Ende,
    QT_TRANSLATE_NOOP("Suchart", "kürzester Weg"),
    true,
    true,
    Kuerzest,
    nullptr,
    false,
    QT_TRANSLATE_NOOP(
        "Suchart",
        "die Suche nach dem kürzesten Weg probiert immer zuerst rechts, dann oben, links, unten"),
    QT_TRANSLATE_NOOP(
        "Suchart",
        "die Suche nach dem kürzesten Weg geht erst zurück, wenn sie jede Richtung probiert hat"),
    Ablauf,
    // Vor, Zurueck, Bester: a way cut off is no step of its own.
    {4, 7, -1, 2, -1, -1},
};
