/*
 * Runs one callback at construction and again at each LanguageChange event the application itself
 * receives.
 */
#include "TBeschriftung.h"

#include <QCoreApplication>
#include <QEvent>

TBeschriftung::TBeschriftung(std::function<void()> beschriften)
    : FBeschriften(std::move(beschriften))
{
    FBeschriften();
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

bool TBeschriftung::eventFilter(QObject* beobachtet, QEvent* event)
{
    // A filter on the application also sees other objects' events, hence the second test.
    if (event->type() == QEvent::LanguageChange && beobachtet == QCoreApplication::instance())
        FBeschriften();
    return false;
}
