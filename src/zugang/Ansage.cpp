#include "Ansage.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>

bool Ansagen(QWidget& w, const QString& text)
{
    if (!QAccessible::isActive()) return false;
    // Qt 6.4 has no announcement event of its own; its bridge names its connection to the
    // accessibility bus "a11y" and each object's path by the interface's id.
    const QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected()) return false;
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&w);
    if (!i) return false;
    const QString pfad =
        QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(i));
    QDBusMessage signal = QDBusMessage::createSignal(
        pfad, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("Announcement"));
    // AT-SPI's event: kind, detail1 (1: polite), detail2, the text, no properties.
    constexpr int Hoeflich = 1;
    signal << QString() << Hoeflich << 0 << QVariant::fromValue(QDBusVariant(text))
           << QVariantMap();
    return bus.send(signal);
}
