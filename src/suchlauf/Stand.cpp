#include "Stand.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <limits>

int Anzahl(qint64 n)
{
    return int(std::min(n, qint64(std::numeric_limits<int>::max())));
}

QString Zahl(qint64 n)
{
    // The language's own grouping: "1.234" in German, "1,234" in English.
    return QLocale(QCoreApplication::translate("Stand", "de_DE", "die Sprache, deren Zahlen"))
        .toString(n);
}

QString Zellen(qint64 n)
{
    // German says the one form for 1 and the other for every other count; each is a message
    // of its own with plural forms, so that a language of more forms has them all.
    const int m = Anzahl(n);
    return (n == 1 ? QCoreApplication::translate("Stand", "%1 Zelle", nullptr, m)
                   : QCoreApplication::translate("Stand", "%1 Zellen", nullptr, m))
        .arg(Zahl(n));
}

QString Wege(qint64 n)
{
    const int m = Anzahl(n);
    return (n == 1 ? QCoreApplication::translate("Stand", "%1 Weg", nullptr, m)
                   : QCoreApplication::translate("Stand", "%1 Wege", nullptr, m))
        .arg(Zahl(n));
}

QString Schritte(qint64 n)
{
    const int m = Anzahl(n);
    return (n == 1 ? QCoreApplication::translate("Stand", "%1 Schritt", nullptr, m)
                   : QCoreApplication::translate("Stand", "%1 Schritte", nullptr, m))
        .arg(Zahl(n));
}

namespace {

/// What the last step did, as a class would say it.
QString Wort(const TStand& s)
{
    if (!s.Letzter) return {};
    switch (*s.Letzter) {
    case TSchritt::Vor:
        return QCoreApplication::translate("Stand", "vorwärts");
    case TSchritt::Zurueck:
        return QCoreApplication::translate("Stand", "Sackgasse, zurück");
    case TSchritt::Heimweg: {
        // The depth-first search returns through every cell of its way, the start last:
        // nothing changes on the screen, so the line counts down what is left.
        if (s.Heimwege <= 1) return QCoreApplication::translate("Stand", "Ziel gefunden");
        const qint64 noch = s.Weg - 1 - s.Heimwege;
        if (noch <= 0) return QCoreApplication::translate("Stand", "zurück am Start");
        return QCoreApplication::translate("Stand", "zurück zum Start: noch %1").arg(Zellen(noch));
    }
    case TSchritt::Bester:
        // The way just found, not the one it replaced.
        return QCoreApplication::translate("Stand", "neuer bester Weg: %1").arg(Zellen(s.Beste));
    case TSchritt::Welle:
        // The queue's figures say what the step did.
        return {};
    case TSchritt::Rueckweg:
        return QCoreApplication::translate("Stand", "Weg zurück zum Start");
    }
    return {};
}

QString Laufend(const TStand& s)
{
    QString zeile = Schritte(s.Schritte) + s.Suche->Zahlen(s);
    if (const QString wort = Wort(s); !wort.isEmpty()) zeile += ", " + wort;
    // Whether the search is stopped or paused stays the line's last word.
    zeile += s.Zusatz;
    if (s.Abgebrochen) return zeile + QCoreApplication::translate("Stand", ", abgebrochen");
    if (s.Angehalten) zeile += QCoreApplication::translate("Stand", ", angehalten");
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
    return QCoreApplication::translate(
        "Stand",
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
