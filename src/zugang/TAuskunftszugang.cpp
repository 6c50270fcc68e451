/*
 * Gives Qt an accessible interface for a widget that has a TAuskunft as a direct child. Qt calls
 * the installed factory with an object; the interface made there asks the TAuskunft for role and
 * texts at each query and leaves the rest to QAccessibleWidget. The value methods look at the
 * widget itself and answer only for a slider.
 */
#include "TAuskunftszugang.h"

#include <QAbstractSlider>

namespace {

QAccessibleInterface* Fabrik(const QString&, QObject* objekt)
{
    auto* widget = qobject_cast<QWidget*>(objekt);
    if (!widget) return nullptr;
    // Direct children only: a window must not take on the role and texts of a widget inside it.
    const auto* auskunft = widget->findChild<TAuskunft*>(QString(), Qt::FindDirectChildrenOnly);
    if (!auskunft) return nullptr;
    // Qt keeps the interface and deletes it with its widget.
    return new TAuskunftszugang(*widget, *auskunft);
}

} // namespace

TAuskunftszugang::TAuskunftszugang(QWidget& widget, const TAuskunft& auskunft)
    : QAccessibleWidget(&widget, auskunft.Rolle()), FAuskunft(&auskunft)
{
}

void TAuskunftszugang::Einrichten()
{
    // Qt keeps a factory only once, however often it is given.
    QAccessible::installFactory(Fabrik);
}

QAccessible::Role TAuskunftszugang::role() const
{
    return FAuskunft ? FAuskunft->Rolle() : QAccessible::Client;
}

QString TAuskunftszugang::text(QAccessible::Text t) const
{
    // Calling an empty std::function would throw, so it is tested first; the query then falls
    // through to Qt's text.
    if (FAuskunft && t == QAccessible::Name && FAuskunft->Name()) return FAuskunft->Name()();
    if (FAuskunft && t == QAccessible::Description && FAuskunft->Beschreibung())
        return FAuskunft->Beschreibung()();
    if (t == QAccessible::Value)
        if (const auto* regler = qobject_cast<const QAbstractSlider*>(widget()))
            return QString::number(regler->value());
    return QAccessibleWidget::text(t);
}

void* TAuskunftszugang::interface_cast(QAccessible::InterfaceType typ)
{
    // The cast must come before the pointer becomes void*: the value base lies at another address
    // than the object's first base.
    if (typ == QAccessible::ValueInterface && qobject_cast<QAbstractSlider*>(widget()))
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(typ);
}

QVariant TAuskunftszugang::currentValue() const
{
    const auto* regler = qobject_cast<const QAbstractSlider*>(widget());
    return regler ? QVariant(regler->value()) : QVariant();
}

void TAuskunftszugang::setCurrentValue(const QVariant& wert)
{
    // setValue keeps to the slider's range: 150 on a slider of 0 to 100 sets 100.
    if (auto* regler = qobject_cast<QAbstractSlider*>(widget())) regler->setValue(wert.toInt());
}

QVariant TAuskunftszugang::maximumValue() const
{
    const auto* regler = qobject_cast<const QAbstractSlider*>(widget());
    return regler ? QVariant(regler->maximum()) : QVariant();
}

QVariant TAuskunftszugang::minimumValue() const
{
    const auto* regler = qobject_cast<const QAbstractSlider*>(widget());
    return regler ? QVariant(regler->minimum()) : QVariant();
}

QVariant TAuskunftszugang::minimumStepSize() const
{
    const auto* regler = qobject_cast<const QAbstractSlider*>(widget());
    return regler ? QVariant(regler->singleStep()) : QVariant();
}
