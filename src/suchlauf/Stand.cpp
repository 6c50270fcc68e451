#include "Stand.h"

#include <QLocale>

QString Zahl(qint64 n)
{
    static const QLocale deutsch(QLocale::German, QLocale::Germany);
    return deutsch.toString(n);
}

QString Zellen(qint64 n)
{
    return Zahl(n) + (n == 1 ? QStringLiteral(" Zelle") : QStringLiteral(" Zellen"));
}

QString Wege(qint64 n)
{
    return Zahl(n) + (n == 1 ? QStringLiteral(" Weg") : QStringLiteral(" Wege"));
}

QString Schritte(qint64 n)
{
    return Zahl(n) + (n == 1 ? QStringLiteral(" Schritt") : QStringLiteral(" Schritte"));
}

namespace {

/// What the last step did, as a class would say it.
QString Wort(const TStand& s)
{
    if (!s.Letzter) return {};
    switch (*s.Letzter) {
    case TSchritt::Vor:
        return QStringLiteral("vorwärts");
    case TSchritt::Zurueck:
        return QStringLiteral("Sackgasse, zurück");
    case TSchritt::Heimweg: {
        // The depth-first search returns through every cell of its way, the start last:
        // nothing changes on the screen, so the line counts down what is left.
        if (s.Heimwege <= 1) return QStringLiteral("Ziel gefunden");
        const qint64 noch = s.Weg - 1 - s.Heimwege;
        if (noch <= 0) return QStringLiteral("zurück am Start");
        return QStringLiteral("zurück zum Start: noch ") + Zellen(noch);
    }
    case TSchritt::Bester:
        // The way just found, not the one it replaced.
        return QStringLiteral("neuer bester Weg: ") + Zellen(s.Beste);
    case TSchritt::Welle:
        // The queue's figures say what the step did.
        return {};
    case TSchritt::Rueckweg:
        return QStringLiteral("Weg zurück zum Start");
    }
    return {};
}

QString Laufend(const TStand& s)
{
    QString zeile = Schritte(s.Schritte) + s.Suche->Zahlen(s);
    if (const QString wort = Wort(s); !wort.isEmpty()) zeile += ", " + wort;
    // Whether the search is stopped or paused stays the line's last word.
    zeile += s.Zusatz;
    if (s.Abgebrochen) return zeile + ", abgebrochen";
    if (s.Angehalten) zeile += ", angehalten";
    return zeile;
}

} // namespace

QString StandZeile(const TStand& s)
{
    if (!s.Suche) return {};
    if (!s.Fertig || s.Abgebrochen) return Laufend(s);
    return s.Suche->Ende(s) + s.Zusatz;
}

QString StandLegende()
{
    return QStringLiteral(
        "Schritte: wie oft die Suche angehalten hat, so oft wie Einzelschritt gedrückt wird.\n"
        "Weg: Zellen des Weges, den die Suche gerade versucht, Start und Ziel mitgezählt.\n"
        "bester, kürzester Weg: der kürzeste Weg, der bisher gefunden wurde.\n"
        "abgeschnitten: wie oft die Suche einen Weg nicht weiterging, weil er nicht mehr "
        "kürzer als der beste werden konnte.\n"
        "vorwärts, Sackgasse, zurück, Ziel gefunden, zurück zum Start, neuer bester Weg: was "
        "der letzte Schritt getan hat.\n"
        "verbessert: wie oft die Suche einen kürzeren Weg als den bisher besten gefunden hat.\n"
        "Abstand: wie viele Schritte die Zelle, die die Breitensuche zuletzt aus der Schlange "
        "genommen hat, vom Start entfernt ist.\n"
        "Schlange: die Zellen, die darauf warten, dass die Breitensuche sie besucht.");
}
