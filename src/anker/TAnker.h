#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

/// The controls of a window as laid out for its base size, and how each follows when the
/// client area grows beyond that size by (dw, dh). The base size is the client area when the
/// window is first shown, unless set later; the window cannot be made smaller than it, and at
/// it every control is where it was registered.
class TAnker : public QObject
{
  public:
    /// How a control follows a growth of (dw, dh).
    enum class TRegel {
        Wachsen,      ///< keeps its left and top, grows by (dw, dh)
        Rechts,       ///< moves right by dw
        Unten,        ///< moves down by dh
        RechtsHoeher, ///< moves right by dw and grows by dh in height
    };

    explicit TAnker(QWidget& fenster);

    /// Registers a control with its present geometry as that for the base size.
    void Setzen(QWidget& steuer, TRegel regel);
    /// Makes `basis` the base size and the window's smallest size, and lays the controls out.
    void BasisSetzen(QSize basis);
    /// The base size; invalid until the window was first shown or a base size was set.
    QSize Basis() const { return FBasis; }

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    void Anpassen();

    struct TEintrag
    {
        QPointer<QWidget> Steuer;
        QRect Lage; ///< at the base size
        TRegel Regel = TRegel::Wachsen;
    };

    QWidget& FFenster;
    std::vector<TEintrag> FEintraege;
    QSize FBasis;
};

/// Where a control of geometry `lage` at the base size goes when the client area is larger
/// by `mehr` (both at least 0).
QRect Verschoben(const QRect& lage, TAnker::TRegel regel, QSize mehr);
