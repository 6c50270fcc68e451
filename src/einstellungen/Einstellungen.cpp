#include "Einstellungen.h"

#include <QSettings>

namespace {

/// Named here, not by the application, so that every program of the project, its tests
/// included, reads the same place.
QSettings Ablage()
{
    return QSettings(QStringLiteral("Wendelhag"), QStringLiteral("Wendelhag"));
}

} // namespace

bool Einstellung(const QString& schluessel, bool vorgabe)
{
    return Ablage().value(schluessel, vorgabe).toBool();
}

void EinstellungSetzen(const QString& schluessel, bool wert)
{
    Ablage().setValue(schluessel, wert);
}
