#include "Umwandlung.h"

QString MitteGekuerzt(const QString& text, qsizetype hoechstens)
{
    if (text.size() <= hoechstens) return text;
    // The beginning gets the larger half: it is what the user typed first.
    qsizetype vorn = hoechstens / 2;
    qsizetype hinten = hoechstens - 1 - vorn;
    if (text.at(vorn - 1).isHighSurrogate()) --vorn;
    if (hinten > 0 && text.at(text.size() - hinten).isLowSurrogate()) --hinten;
    return text.left(vorn) + QChar(0x2026) + text.right(hinten);
}

QString Umwandlungsfehler(const QString& antwort)
{
    return QStringLiteral("'%1' is not a valid integer value.")
        .arg(MitteGekuerzt(antwort, LaengsteAntwort));
}
