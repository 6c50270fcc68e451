#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <QWindow>

#include <functional>

/// Gives a window its designed outer size, frame included, once a window manager has framed
/// it. The frame is known only some time after the window is first shown: after its first
/// expose, or when the frame changes later, so the window is watched until then. The client
/// area never gets smaller than the controls need; without a frame nothing changes.
class TRahmen : public QObject
{
  public:
    /// `gerahmt` hears the client area of the designed outer size and gives the window its
    /// size, that one or one made from it; without it the window is resized to it.
    TRahmen(QWidget& fenster, QSize aussen, QSize innenMindestens,
            std::function<void(QSize)> gerahmt);

    /// Whether the window has been given its outer size.
    bool Angepasst() const { return FAngepasst; }

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    void Pruefen();

    QWidget& FFenster;
    QSize FAussen;
    QSize FInnen;
    std::function<void(QSize)> FGerahmt;
    QPointer<QWindow> FFlaeche; ///< the platform window, watched for its expose
    bool FBelichtet = false;
    bool FAngepasst = false;
};
