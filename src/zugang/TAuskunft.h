#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>

/// What a widget tells assistive technology beyond what Qt knows of it: its role, and its
/// name and description, made only when a screen reader asks for them. It lives as a child of
/// its widget, where the accessibility factory of this room finds it; whoever owns it as a
/// member must end before the widget does.
class TAuskunft : public QObject
{
    Q_OBJECT

  public:
    using TText = std::function<QString()>;

    /// An empty function leaves that text to Qt: the description is then the tool tip.
    TAuskunft(QWidget& widget, QAccessible::Role rolle, TText name, TText beschreibung = {});

    QWidget& Widget() const { return FWidget; }
    QAccessible::Role Rolle() const { return FRolle; }
    const TText& Name() const { return FName; }
    const TText& Beschreibung() const { return FBeschreibung; }

    /// Tells assistive technology that the name changed, where one listens.
    void NameGeaendert() const;
    /// Likewise the description.
    void BeschreibungGeaendert() const;

  private:
    QWidget& FWidget;
    QAccessible::Role FRolle;
    TText FName;
    TText FBeschreibung;
};
