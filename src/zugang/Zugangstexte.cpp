#include "Zugangstexte.h"

#include "Kreistest.h"
#include "Pacing.h"
#include "Stand.h"

#include <QCoreApplication>

QString Lage(std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe)
{
    // A third of either side: a start on the left border of a wide maze is "links" whatever
    // its row, as long as that row lies in the middle third.
    auto drittel = [](std::int32_t p, std::int32_t n) {
        return p * 3 <= n ? 0 : p * 3 > 2 * n ? 2 : 1;
    };
    static const char* const waagrecht[] = {QT_TRANSLATE_NOOP("Zugang", "links"), "",
                                            QT_TRANSLATE_NOOP("Zugang", "rechts")};
    static const char* const senkrecht[] = {QT_TRANSLATE_NOOP("Zugang", "oben"), "",
                                            QT_TRANSLATE_NOOP("Zugang", "unten")};
    const char* const wo = waagrecht[drittel(x, breite)];
    const char* const wie = senkrecht[drittel(y, hoehe)];
    const QString w = *wo ? QCoreApplication::translate("Zugang", wo) : QString();
    const QString s = *wie ? QCoreApplication::translate("Zugang", wie) : QString();
    if (w.isEmpty() && s.isEmpty()) return QCoreApplication::translate("Zugang", "in der Mitte");
    if (w.isEmpty() || s.isEmpty()) return w + s;
    // A corner, in the order the language names it: "links oben", "top left".
    return QCoreApplication::translate("Zugang", "%1 %2", "waagrecht, senkrecht").arg(w, s);
}

QString LabyrinthName(const TWendelhag& m)
{
    if (m.Breite == 0) return QCoreApplication::translate("Zugang", "Noch kein Labyrinth");
    // A generated maze has an odd number of cells either way, a room at every even one; a
    // file may hold any shape.
    const bool raeume = m.Breite % 2 == 1 && m.Hoehe % 2 == 1;
    QString name = QCoreApplication::translate("Zugang", "Labyrinth %1 × %2")
                       .arg(raeume ? m.Breite / 2 : m.Breite)
                       .arg(raeume ? m.Hoehe / 2 : m.Hoehe);
    if (!raeume) name += QCoreApplication::translate("Zugang", " Zellen");
    name += HatKreis(m) ? QCoreApplication::translate("Zugang", " mit Kreisen")
                        : QCoreApplication::translate("Zugang", " ohne Kreise");
    name += QCoreApplication::translate("Zugang", ", Start %1")
                .arg(Lage(m.StartX, m.StartY, m.Breite, m.Hoehe));
    name += QCoreApplication::translate("Zugang", ", Ziel %1")
                .arg(Lage(m.ZielX, m.ZielY, m.Breite, m.Hoehe));
    return name;
}

QString WegName(std::int32_t zellen, bool breitensuche, bool ohneWegFertig)
{
    if (zellen > 0)
        return (breitensuche ? QCoreApplication::translate("Zugang", "Kürzester Weg, %1")
                             : QCoreApplication::translate("Zugang", "Bester Weg, %1"))
            .arg(Zellen(zellen));
    if (ohneWegFertig) return QCoreApplication::translate("Zugang", "Kein Weg zum Ziel");
    return breitensuche ? QCoreApplication::translate("Zugang", "Kürzester Weg: noch keiner")
                        : QCoreApplication::translate("Zugang", "Bester Weg: noch keiner");
}

QString TempoWorte(int n)
{
    if (n == SoSchnellWieMoeglich)
        return QCoreApplication::translate("Zugang", "so schnell wie möglich");
    if (n == Sofort) return QCoreApplication::translate("Zugang", "sofort");
    return (n == 1
                ? QCoreApplication::translate("Zugang", "%1 Schritt in der Sekunde", nullptr, n)
                : QCoreApplication::translate("Zugang", "%1 Schritte in der Sekunde", nullptr, n))
        .arg(Zahl(n));
}
