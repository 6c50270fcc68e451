#include "Stand.h"

#include <QLocale>

namespace {

QString Zahl(qint64 n)
{
    static const QLocale deutsch(QLocale::German, QLocale::Germany);
    return deutsch.toString(n);
}

QString Zellen(qint64 n)
{
    return Zahl(n) + (n == 1 ? QStringLiteral(" Zelle") : QStringLiteral(" Zellen"));
}

QString Schritte(qint64 n)
{
    return Zahl(n) + (n == 1 ? QStringLiteral(" Schritt") : QStringLiteral(" Schritte"));
}

} // namespace

QString StandZeile(const TStand& s)
{
    using TSuche = TStand::TSuche;
    const QString schritte = Schritte(s.Schritte);
    const QString halt = s.Angehalten ? QStringLiteral(", angehalten") : QString();
    switch (s.Suche) {
    case TSuche::Keine:
        return {};
    case TSuche::Tiefe:
        if (!s.Fertig) return schritte + ", Weg " + Zellen(s.Weg) + halt;
        if (!s.Gefunden) return schritte + ", kein Weg gefunden";
        return schritte + ", Weg gefunden: " + Zellen(s.Weg);
    case TSuche::Kuerzeste:
        if (!s.Fertig)
            return schritte + ", Weg " + Zahl(s.Weg) + ", bester " +
                   (s.Beste ? Zellen(s.Beste) : QStringLiteral("noch keiner")) + halt;
        if (!s.Beste) return schritte + ", kein Weg gefunden";
        return schritte + ", kürzester Weg " + Zellen(s.Beste) + ", " + Zahl(s.Bessere) +
               (s.Bessere == 1 ? " besserer" : " bessere");
    }
    return {};
}

QString StandLegende()
{
    return QStringLiteral(
        "Schritte: wie oft die Suche angehalten hat, so oft wie Einzelschritt gedrückt wird.\n"
        "Weg: Zellen des Weges, den die Suche gerade versucht, Start und Ziel mitgezählt.\n"
        "bester, kürzester Weg: der kürzeste Weg, der bisher gefunden wurde.\n"
        "bessere: wie oft die Suche einen kürzeren Weg als den bisher besten gefunden hat.");
}
