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

QString Einstellung(const QString& schluessel, const QStringList& erlaubt, const QString& vorgabe)
{
    const QVariant wert = Ablage().value(schluessel);
    if (wert.typeId() != QMetaType::QString) return vorgabe;
    const QString text = wert.toString();
    return erlaubt.contains(text) ? text : vorgabe;
}

void EinstellungSetzen(const QString& schluessel, const QString& wert)
{
    Ablage().setValue(schluessel, wert);
}
