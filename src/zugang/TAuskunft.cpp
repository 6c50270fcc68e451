#include "TAuskunft.h"

#include "TAuskunftszugang.h"

TAuskunft::TAuskunft(QWidget& widget, QAccessible::Role rolle, TText name, TText beschreibung)
    : QObject(&widget), FWidget(widget), FRolle(rolle), FName(std::move(name)),
      FBeschreibung(std::move(beschreibung))
{
    TAuskunftszugang::Einrichten();
    // An event sent while the widget was being built may have made Qt's own interface for
    // it; the next question then makes this room's.
    if (QAccessible::isActive())
        if (QAccessibleInterface* alt = QAccessible::queryAccessibleInterface(&widget))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alt));
}

void TAuskunft::NameGeaendert() const
{
    if (!QAccessible::isActive()) return;
    QAccessibleEvent ereignis(&FWidget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ereignis);
}

void TAuskunft::BeschreibungGeaendert() const
{
    if (!QAccessible::isActive()) return;
    QAccessibleEvent ereignis(&FWidget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&ereignis);
}
