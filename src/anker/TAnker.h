#pragma once

#include "Anordnung.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <tuple>
#include <utility>
#include <vector>

/// The controls of the window as designed for its first-shown size at 100 %, and where
/// they go at another zoom and when the client area grows (Aufteilen). Each control has a
/// part in the design; the large picture's box follows the size in cells of the maze it
/// shows. At the first-shown size every control is where it was registered, scaled by the
/// zoom; the window cannot be made smaller than that, nor does a zoom make it larger than
/// the screen.
class TAnker : public QObject
{
    Q_OBJECT

  public:
    /// A control's part in the layout.
    enum class TRegel {
        Wachsen,      ///< the large picture's box
        Rechts,       ///< a button of the right column
        Unten,        ///< a row under the large picture: it follows the picture's lower edge
                      ///< and widens with the room beside it; a child that reaches its right
                      ///< edge widens with it, and a row narrower than designed narrows its
                      ///< widest child
        RechtsHoeher, ///< the small picture's box
    };

    explicit TAnker(QWidget& fenster);

    /// Registers a control with its present geometry as that of the design at 100 %. In a
    /// row, `dehnbar` is the child that takes the width the large picture gains, so that it
    /// reaches under the whole maze; without one the child at the row's right edge widens.
    void Setzen(QWidget& steuer, TRegel regel, QWidget* dehnbar = nullptr);
    /// Makes `basis` the client area of the first-shown size at 100 %, and gives the window
    /// that size at the zoom.
    void BasisSetzen(QSize basis);
    /// The first-shown size at 100 %; invalid until the window was first shown or zoomed or a
    /// base size was set.
    QSize Basis() const { return FBasis; }
    /// Lays the window out at a zoom in percent. A window at its first-shown size keeps to
    /// it at the new zoom, a larger one grows only when it must, a maximised one stays so.
    void ZoomSetzen(int prozent);
    int Zoom() const { return FZoom; }
    /// The size in cells of the maze the large picture shows.
    void RasterSetzen(QSize zellen);
    /// The design at the present zoom.
    TEntwurf Entwurf() const { return Entwurf(FZoom); }
    /// Where the controls are now.
    TAufteilung Aufteilung() const;
    /// The largest client area the window's screen has room for.
    QSize Platz() const;
    /// A strip at the window's right edge for `tafel`, `breite` wide at 100 % and wider with
    /// the zoom: the window grows by it where the screen has room for the whole strip beside
    /// the zoomed first-shown size, and the rest keeps its layout. Without that room `tafel`
    /// takes the small picture's box instead, and nothing else moves. nullptr: no strip.
    void StreifenSetzen(QWidget* tafel, int breite);
    /// Whether the strip stands beside the rest rather than on the small picture's box.
    bool StreifenDaneben() const { return FStreifen && FDaneben; }
    /// Whether the rows stand in the right column under the small picture: in full screen on
    /// a screen wider than high, where the maze then is larger than with the rows under it.
    /// The maze there is as large as leaves the column room for every control whole and for
    /// the small picture's squares at 3 pixels or more; its grid fills its box at a pitch
    /// between two whole ones.
    bool Daneben() const { return FZeilenDaneben; }
    /// Whether a zoom leaves every control whole, apart from the others and inside the window,
    /// at the zoomed first-shown size as far as the window's screen has room for it; 100 %
    /// always does. Whole is at least half as wide and as high as at 100 %: where the screen
    /// lacks room, the layout narrows the pictures, the status line and a row's widest child.
    bool Passt(int prozent) const;

  signals:
    /// The first-shown size is new; after the first framing, the frame is known too.
    void BasisGesetzt();

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    /// Where every control and every child of a row goes at a zoom in a client area.
    struct TPlan
    {
        TEntwurf Entwurf;
        std::vector<QRect> Lagen;               ///< of the controls, in their order
        std::vector<std::vector<QRect>> Kinder; ///< of their children, in the control
        int Spanne = 0;                         ///< the large grid's span across, beside only
        bool Passt = false; ///< the column holds every control whole, beside only
        QRect Kleinraum;    ///< the room the column leaves the small picture, beside only
    };
    /// With `text`, a text under the maze gets the height it needs for what it says now.
    TPlan Planen(int prozent, QSize flaeche, QSize zellen, bool text = false) const;
    /// The full screen's plan: the large picture the whole height, its grid no wider across
    /// than `spanne` pixels at a pitch between two whole ones, the rest beside it with gaps of
    /// `luecke`: two columns of buttons where the column has room for them, else one under
    /// the other.
    TPlan PlanenDaneben(int prozent, QSize flaeche, QSize zellen, int spanne, int luecke) const;
    /// A row's children in a column `breite` wide: on one line where they fit as designed,
    /// the dehnbar child taking the rest, or else flowing onto further lines; and the row's
    /// height; `abstand` apart.
    std::pair<std::vector<QRect>, int> Fliessen(std::size_t zeile, int prozent, int breite,
                                                int abstand) const;
    TEntwurf Entwurf(int prozent) const;
    /// The first-shown size at 100 %, or until it is known the window's size.
    QSize BasisOderJetzt() const;
    void Anpassen();
    /// In full screen, with the screen's size, on a screen wider than high.
    bool ImVollbild() const;
    /// The strip's width at the present zoom; 0 without one.
    int Streifenbreite() const;
    /// The size the window takes at the present zoom, as far as the screen has room.
    QSize Soll() const;
    /// The client area without the strip beside it.
    QSize Flaeche() const;
    /// Gives the window the first-shown size at the zoom, or keeps a larger one; `vorher` is
    /// that size before the change.
    void Einpassen(QSize vorher);

    struct TKind
    {
        QPointer<QWidget> Steuer;
        QRect Lage; ///< in its parent, at 100 %
    };
    struct TEintrag
    {
        QPointer<QWidget> Steuer;
        QRect Lage; ///< at the first-shown size at 100 %
        TRegel Regel = TRegel::Wachsen;
        std::vector<TKind> Kinder;
        QPointer<QWidget> Dehnbar;
    };

    QWidget& FFenster;
    std::vector<TEintrag> FEintraege;
    QSize FBasis;
    int FZoom = 100;
    QSize FRaster;
    QPointer<QWidget> FStreifen;
    int FStreifenBreite = 0; ///< at 100 %
    bool FDaneben = false;   ///< the screen has room for the strip beside the rest
    bool FZeilenDaneben = false;
    /// The widest the large grid may be across in full screen, for the maze size, zoom,
    /// window size and panel it was found for.
    int FHoechstens = QWIDGETSIZE_MAX;
    int FHoechstensLuecke = 0; ///< and the gaps in the column with it
    std::tuple<QSize, int, QSize, bool> FHoechstensFuer;
};
