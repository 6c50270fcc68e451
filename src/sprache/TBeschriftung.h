#pragma once

#include <QObject>

#include <functional>

/// Writes a room's texts: once when it is made and again whenever the program's language
/// changes, for the rooms that are no widget of their own and so get no changeEvent: their
/// actions, tool tips and the lines they keep. It listens to the application, which hears of
/// every new language first and at once.
class TBeschriftung : public QObject
{
  public:
    explicit TBeschriftung(std::function<void()> beschriften);

  protected:
    bool eventFilter(QObject* beobachtet, QEvent* event) override;

  private:
    std::function<void()> FBeschriften;
};
