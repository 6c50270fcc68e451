#pragma once

#include "TBildtakt.h"
#include "Wendelhag.h"
#include "Zeichnen.h"

#include <QImage>
#include <QWidget>

class QPainter;

#include <array>
#include <vector>

/// What a mark over a cell of the picture says; each has a shape of its own, so that none
/// depends on its colour alone.
enum class TMarkenart {
    Moeglich, ///< a thin dashed frame: the search may go here next
    Richtig,  ///< a thick frame: the class guessed this step right
    Falsch,   ///< a cross: the cell the class guessed, where the search did not go
    Heimweg,  ///< a ring: the cell the search returns through on its way home
};

/// Who sets a set of marks: each replaces only its own.
enum class TMarkenebene { Suche, Vorhersage };

/// A mark over cell (x, y) of the maze the box shows.
struct TMarke
{
    QPoint Zelle;
    TMarkenart Art = TMarkenart::Moeglich;

    bool operator==(const TMarke&) const = default;
};

/// A paint box that keeps its picture: Zeichnen paints into an off-screen image, and the
/// paint event only copies the image to the screen. Changes reach the screen at most about
/// sixty times a second; the latest one always follows within a frame. A record given
/// between two frames is kept and painted with the next one, so that a search running at
/// full speed pays a copy a step, not a painting; whoever looks at the picture sees it
/// painted. When the box changes size, it draws the record it shows again at once, at the
/// cell size of its new size.
class TPaintBox : public QWidget
{
    Q_OBJECT

  public:
    TPaintBox(QWidget* parent, const QRect& lage, const QFont& schrift);

    int Width() const { return width(); }
    int Height() const { return height(); }
    /// Wipes the picture with the window's background colour. The picture follows a change
    /// of that colour, keeping the maze it shows.
    void Refresh();
    /// The picture that Zeichnen paints into.
    TLeinwand& Leinwand()
    {
        Nachholen();
        return FLeinwand;
    }
    const QImage& Bild() const
    {
        Nachholen();
        return FLeinwand.Bild;
    }
    /// The record the box shows as last drawn; nothing while it shows no maze.
    std::optional<TWendelhag> Labyrinth() const
    {
        Nachholen();
        return Gezeigt(FLeinwand);
    }
    /// Whether the box shows a maze, without a copy of it.
    bool ZeigtLabyrinth() const
    {
        Nachholen();
        return FLeinwand.Zeigt;
    }
    /// Paints m now when the screen is due for a frame, else keeps it for the next frame.
    void Vormerken(const TWendelhag& m);
    /// As Vormerken, but keeps only where m lies, not a copy: m must go on holding the
    /// picture to show, as it is or changed further, until the next frame or the next
    /// drawing into the box. A search at full speed changes its record many times a frame.
    void VormerkenAn(const TWendelhag& m);
    /// Gives the box its place in the window, and the size up to which the maze keeps to the
    /// box's top-left corner: as the box grows beyond it, the maze moves towards the middle
    /// (Rasterversatz). Without a rest size it stays at the corner. `gebrochen`: the grid
    /// fills the box at a pitch between two whole ones (TLeinwand::Gebrochen), as in full
    /// screen. The maze shown is drawn again once, where and as large as the new place puts it.
    void LageSetzen(const QRect& lage, QSize ruhe, bool gebrochen = false);
    /// The cell under a point of the box, in the maze it shows (ZelleAn); nothing outside the
    /// maze or while the box shows none.
    std::optional<QPoint> Zelle(QPoint punkt) const
    {
        Nachholen();
        return ZelleAn(FLeinwand, punkt);
    }
    /// Brings a changed part of the picture to the screen, or schedules it.
    void Zeigen(const QRect& geaendert);
    /// Sets the marks of `ebene` drawn over the picture, on the screen only: the picture
    /// itself, as Bild() gives it, stays without them.
    void MarkenSetzen(std::vector<TMarke> marken, TMarkenebene ebene = TMarkenebene::Vorhersage);
    const std::vector<TMarke>& Marken(TMarkenebene ebene = TMarkenebene::Vorhersage) const
    {
        return FMarken[std::size_t(ebene)];
    }

    /// Paints the picture in another scheme: the maze it shows is drawn again once, within a
    /// frame, and the marks over it follow the scheme's strokes. The same scheme again does
    /// nothing.
    void SchemaSetzen(const TFarbschema& schema);

    /// Whether a change is waiting for the next frame.
    bool ZeigenAusstehend() const { return FVorgemerkt || !FOffen.isEmpty(); }

  signals:
    /// The box is given a maze of another width or height in cells than the one before; it
    /// is said before the maze is painted, so that whoever makes room for it can do so first.
    void RasterGeaendert(QSize zellen);

  protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Ausgeben();
    void MarkenMalen(QPainter& p) const;
    /// Paints the record kept for the next frame, if there is one.
    void Nachholen() const;

    // The picture is brought up to date whenever it is looked at, also through const.
    mutable TLeinwand FLeinwand;
    mutable TWendelhag FNeu;                     ///< the record kept for the next frame
    mutable bool FVorgemerkt = false;            ///< FNeu is not yet painted
    mutable const TWendelhag* FQuelle = nullptr; ///< where the record lies instead of FNeu
    QColor FHintergrund;                         ///< the colour the picture was last wiped with
    mutable QRect FOffen;
    QSize FRaster; ///< width and height in cells of the last maze given
    std::array<std::vector<TMarke>, 2> FMarken;
    /// How far a mark may reach past its cell's square, in pixels.
    static constexpr int MarkenRand = 2;
    /// The way home's ring, drawn for each size of the cells' squares and this scheme: a grid
    /// of two pitches has squares of two sizes.
    mutable std::vector<QImage> FRinge;
    mutable TFarbschema FRingSchema;
    TBildtakt FTakt{[this] { Ausgeben(); }};
};

/// Paints m into the paint box and brings the change to the screen, within a frame.
void Zeichnen(const TWendelhag& m, TPaintBox& pb);
