/*
 * Turns a snapshot of a search into the one-line status text. A search that is still going or was
 * broken off gets a list of its counters; a finished one gets its result. The small helpers below
 * format numbers and choose singular or plural, so both forms read alike. Nothing is kept between
 * calls except the locale.
 */
#include "Stand.h"

#include <QLocale>

namespace {

QString Zahl(qint64 n)
{
    // Fixed to German, whatever the system is set to: 1234 becomes "1.234". Being static, it is
    // built once.
    static const QLocale deutsch(QLocale::German, QLocale::Germany);
    return deutsch.toString(n);
}

QString Zellen(qint64 n)
{
    // Only exactly 1 takes the singular; 0 gives "0 Zellen".
    return Zahl(n) + (n == 1 ? QStringLiteral(" Zelle") : QStringLiteral(" Zellen"));
}

QString Schritte(qint64 n)
{
    return Zahl(n) + (n == 1 ? QStringLiteral(" Schritt") : QStringLiteral(" Schritte"));
}

/// What a step did, as a class would say it.
QString Wort(TSchritt schritt)
{
    switch (schritt) {
    case TSchritt::Vor:
        return QStringLiteral("vorwärts");
    case TSchritt::Zurueck:
        return QStringLiteral("Sackgasse, zurück");
    case TSchritt::Heimweg:
        return QStringLiteral("Ziel gefunden");
    case TSchritt::Bester:
        return QStringLiteral("neuer bester Weg");
    }
    return {};
}

QString Laufend(const TStand& s)
{
    // Depth-first with 12 steps, a way of 5, last step Zurueck and halted gives "12 Schritte, Weg
    // 5 Zellen, Sackgasse, zurück, angehalten".
    QString zeile = Schritte(s.Schritte);
    if (s.Suche == TStand::TSuche::Tiefe) {
        zeile += ", Weg " + Zellen(s.Weg);
    } else {
        // A best length of 0 stands for no way found yet.
        zeile += ", Weg " + Zahl(s.Weg) + ", bester " +
                 (s.Beste ? Zellen(s.Beste) : QStringLiteral("noch keiner")) + ", " +
                 Zahl(s.Abgeschnitten) + " abgeschnitten";
    }
    if (s.Letzter) zeile += ", " + Wort(*s.Letzter);
    // Broken off outranks halted: the line never shows both.
    if (s.Abgebrochen) return zeile + ", abgebrochen";
    if (s.Angehalten) zeile += ", angehalten";
    return zeile;
}

} // namespace

QString StandZeile(const TStand& s)
{
    using TSuche = TStand::TSuche;
    if (s.Suche == TSuche::Keine) return {};
    // A search broken off keeps the counters even if it is also marked Fertig, so it never claims
    // a result.
    if (!s.Fertig || s.Abgebrochen) return Laufend(s);
    const QString schritte = Schritte(s.Schritte);
    if (s.Suche == TSuche::Tiefe) {
        if (!s.Gefunden) return "Fertig: kein Weg zum Ziel, " + schritte;
        return "Fertig: Weg gefunden, " + Zellen(s.Weg) + ", " + schritte;
    }
    // Here success is read from the best length, not from Gefunden as in the depth-first case.
    if (!s.Beste) return "Fertig: kein Weg zum Ziel, " + schritte;
    return "Fertig: kürzester Weg " + Zellen(s.Beste) + ", " + Zahl(s.Bessere) +
           "-mal verbessert, " + schritte;
}

QString StandLegende()
{
    return QStringLiteral(
        "Schritte: wie oft die Suche angehalten hat, so oft wie Einzelschritt gedrückt wird.\n"
        "Weg: Zellen des Weges, den die Suche gerade versucht, Start und Ziel mitgezählt.\n"
        "bester, kürzester Weg: der kürzeste Weg, der bisher gefunden wurde.\n"
        "abgeschnitten: wie oft die Suche einen Weg nicht weiterging, weil er nicht mehr "
        "kürzer als der beste werden konnte.\n"
        "vorwärts, Sackgasse, zurück, Ziel gefunden, neuer bester Weg: was der letzte Schritt "
        "getan hat.\n"
        "verbessert: wie oft die Suche einen kürzeren Weg als den bisher besten gefunden hat.");
}
