/*
 * Keeps zoom percentages to the steps in Zoomstufen: finds a step's neighbour, checks a zoom given
 * as text, and words the error and the command line option.
 */
#include "Zoom.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

int Zoomstufe(int prozent, int richtung)
{
    if (richtung > 0) {
        // Both searches need Zoomstufen in ascending order; 175 gives 200 here, and 300 stays.
        const auto it = std::upper_bound(Zoomstufen.begin(), Zoomstufen.end(), prozent);
        return it == Zoomstufen.end() ? prozent : *it;
    }
    if (richtung < 0) {
        // Finds the first step not below prozent, so the one before is strictly smaller: 160 and
        // 175 both give 150.
        const auto it = std::lower_bound(Zoomstufen.begin(), Zoomstufen.end(), prozent);
        return it == Zoomstufen.begin() ? prozent : *(it - 1);
    }
    return prozent;
}

std::optional<int> ZoomAusText(const QString& text)
{
    QString t = text.trimmed();
    if (t.endsWith(u'%')) t.chop(1);
    // Trimmed again for a blank before the sign, as in "175 %".
    t = t.trimmed();
    // Digits only: no sign, no blanks inside, no other digits than 0 to 9.
    if (t.isEmpty() || t.size() > 3) return std::nullopt;
    for (const QChar c : t)
        if (c < u'0' || c > u'9') return std::nullopt;
    const int prozent = t.toInt();
    if (std::find(Zoomstufen.begin(), Zoomstufen.end(), prozent) == Zoomstufen.end())
        return std::nullopt;
    return prozent;
}

QString Zoomfehler(const QString& text)
{
    QStringList stufen;
    for (const int s : Zoomstufen)
        stufen << QString::number(s);
    const QString letzte = stufen.takeLast();
    // A single arg call fills all three places at once, so a "%2" inside the user's text stays as
    // typed.
    return QCoreApplication::translate("Befehlszeile",
                                       "wendelhag: Den Zoom „%1“ gibt es nicht. Möglich sind %2 "
                                       "und %3 (Prozent), zum Beispiel: wendelhag --zoom 175")
        .arg(text, stufen.join(QStringLiteral(", ")), letzte);
}

QCommandLineOption Zoomoption()
{
    // The steps are spelled out in this text, so it must change along with Zoomstufen.
    return QCommandLineOption(
        QStringLiteral("zoom"),
        QCoreApplication::translate(
            "Befehlszeile", "Startet mit diesem Zoom statt des gespeicherten: 100, 125, 150, 175, "
                            "200, 250 oder 300 Prozent. Strg++, Strg+- und Strg+0 ändern ihn im "
                            "Fenster."),
        QCoreApplication::translate("Befehlszeile", "Prozent"), QStringLiteral("100"));
}
