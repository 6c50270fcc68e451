#pragma once

#include <QObject>
#include <QPushButton>

/// Keeps Enter from pressing a button that holds the focus only because the program put it
/// there: Enter presses it once the user has moved the focus onto it (Tab, Shift+Tab, a
/// click), and again whenever the window gets it back from there; until then Enter does
/// nothing. Space and the mouse press it as always.
class TEntersperre : public QObject
{
    Q_OBJECT

  public:
    explicit TEntersperre(QPushButton& knopf);

    /// Whether Enter presses the button now.
    bool Gewaehlt() const { return FGewaehlt; }

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    QPushButton& FKnopf;
    bool FGewaehlt = false;
};
