/*
 * Swaps the installed translators so that at most one of the two members is active after each
 * call.
 */
#include "TSprachwahl.h"

#include <QCoreApplication>

bool TSprachwahl::Setzen(TSprache sprache)
{
    QCoreApplication::removeTranslator(&FProgramm);
    QCoreApplication::removeTranslator(&FQt);
    // German holds until the program's file has loaded, so the failing return below already leaves
    // the matching value.
    FSprache = TSprache::Deutsch;
    if (sprache == TSprache::Deutsch) {
        // Qt's dialogs are English by themselves; German needs Qt's own translation.
        QtDeutschEinsetzen(FQt);
        return true;
    }
    if (!FProgramm.load(QStringLiteral(":/uebersetzungen/wendelhag_") + Sprachkuerzel(sprache))) {
        QtDeutschEinsetzen(FQt);
        return false;
    }
    QCoreApplication::installTranslator(&FProgramm);
    FSprache = sprache;
    return true;
}
