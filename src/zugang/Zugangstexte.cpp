#include "Zugangstexte.h"

#include "Kreistest.h"
#include "Pacing.h"
#include "Stand.h"

QString Lage(std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe)
{
    // A third of either side: a start on the left border of a wide maze is "links" whatever
    // its row, as long as that row lies in the middle third.
    auto drittel = [](std::int32_t p, std::int32_t n) {
        return p * 3 <= n ? 0 : p * 3 > 2 * n ? 2 : 1;
    };
    static const char* const waagrecht[] = {"links", "", "rechts"};
    static const char* const senkrecht[] = {"oben", "", "unten"};
    QString w = QString::fromUtf8(waagrecht[drittel(x, breite)]);
    const QString s = QString::fromUtf8(senkrecht[drittel(y, hoehe)]);
    if (w.isEmpty() && s.isEmpty()) return QStringLiteral("in der Mitte");
    if (!w.isEmpty() && !s.isEmpty()) w += u' ';
    return w + s;
}

QString LabyrinthName(const TWendelhag& m)
{
    if (m.Breite == 0) return QStringLiteral("Noch kein Labyrinth");
    // A generated maze has an odd number of cells either way, a room at every even one; a
    // file may hold any shape.
    const bool raeume = m.Breite % 2 == 1 && m.Hoehe % 2 == 1;
    QString name = QStringLiteral("Labyrinth %1 × %2")
                       .arg(raeume ? m.Breite / 2 : m.Breite)
                       .arg(raeume ? m.Hoehe / 2 : m.Hoehe);
    if (!raeume) name += QStringLiteral(" Zellen");
    name += HatKreis(m) ? QStringLiteral(" mit Kreisen") : QStringLiteral(" ohne Kreise");
    name += QStringLiteral(", Start ") + Lage(m.StartX, m.StartY, m.Breite, m.Hoehe);
    name += QStringLiteral(", Ziel ") + Lage(m.ZielX, m.ZielY, m.Breite, m.Hoehe);
    return name;
}

QString WegName(std::int32_t zellen, bool breitensuche, bool ohneWegFertig)
{
    const QString art =
        breitensuche ? QStringLiteral("Kürzester Weg") : QStringLiteral("Bester Weg");
    if (zellen > 0) return art + QStringLiteral(", ") + Zellen(zellen);
    if (ohneWegFertig) return QStringLiteral("Kein Weg zum Ziel");
    return art + QStringLiteral(": noch keiner");
}

QString TempoWorte(int n)
{
    if (n == SoSchnellWieMoeglich) return QStringLiteral("so schnell wie möglich");
    if (n == Sofort) return QStringLiteral("sofort");
    return Zahl(n) + (n == 1 ? QStringLiteral(" Schritt in der Sekunde")
                             : QStringLiteral(" Schritte in der Sekunde"));
}
