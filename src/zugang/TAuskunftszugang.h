#pragma once

#include "TAuskunft.h"

#include <QAccessibleWidget>
#include <QPointer>

/// The accessible interface of a widget that has a TAuskunft: its role and texts from there,
/// everything else as Qt has it for any widget; for a slider also its value, as Qt's own
/// slider interface gives it.
class TAuskunftszugang : public QAccessibleWidget, public QAccessibleValueInterface
{
  public:
    TAuskunftszugang(QWidget& widget, const TAuskunft& auskunft);

    /// Makes Qt ask this room for the interface of a widget with a TAuskunft; once is enough.
    static void Einrichten();

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType typ) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& wert) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

  private:
    /// Gone once its owner has ended, while the widget may live on: Qt's own texts then.
    QPointer<const TAuskunft> FAuskunft;
};
