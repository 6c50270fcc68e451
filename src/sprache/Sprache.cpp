/*
 * Loads the German catalogue first and installs it only if that succeeded.
 */
#include "Sprache.h"

#include <QCoreApplication>

bool QtDeutschEinsetzen(QTranslator& uebersetzer, const QString& ordner)
{
    if (!uebersetzer.load(QStringLiteral("qtbase_de"), ordner)) return false;
    return QCoreApplication::installTranslator(&uebersetzer);
}
