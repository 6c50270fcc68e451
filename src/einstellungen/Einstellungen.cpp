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

QString Wahleinstellung(const QString& schluessel, const QString& vorgabe,
                        const QStringList& erlaubt)
{
    const QVariant wert = Ablage().value(schluessel);
    if (wert.typeId() != QMetaType::QString) return vorgabe;
    return erlaubt.contains(wert.toString()) ? wert.toString() : vorgabe;
}

void EinstellungSetzen(const QString& schluessel, const QString& wert)
{
    Ablage().setValue(schluessel, wert);
}
