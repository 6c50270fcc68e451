#pragma once

#include "Farbschema.h"
#include "Wendelhag.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>

#include <array>
#include <map>
#include <optional>
#include <vector>

/// What one cell paints: its square with the letter's box on top, and the grid line to the
/// right of the square, in the window's background where the box does not cover it. A letter
/// never leaves its square's rows nor passes that grid line, so a row of cells can be painted
/// again on its own. Rows from `Buchstabe` on carry no letter and are all alike.
struct TStempel
{
    std::vector<QRgb> Pixel; ///< Zeilen rows of Breite device pixels
    int Breite = 0;          ///< the square's side and the grid line's width
    int Zeilen = 0;          ///< the square's side
    int Buchstabe = 0;       ///< the first rows, which carry the letter's box
};

/// The letters for one cell size: the font fitted to it, each letter pre-rendered on its
/// opaque background box with where it goes in its square, and the stamp of every cell code,
/// so that a cell costs a copy per pixel row instead of a rectangle and a text call.
struct TSchnitt
{
    int Punkte = 0; ///< fitted font size in points (96 dpi), 0 when none fits
    QFont Schrift;  ///< the font at that size
    std::array<QImage, Zellarten>
        Kachel{}; ///< the letter on its box; null for Frei or a left-out letter
    std::array<int, Zellarten> Einzug{}; ///< device pixels from the square's left edge to the box
    QRgb Hintergrund = 0;                ///< the grid lines' colour in the stamps
    std::array<TStempel, Zellarten> Stempel; ///< one stamp per cell code
    /// Whether the stamps serve a grid of two pitches (Gebrochen): then every stamp has the
    /// rows of a square one pixel higher, and Breit holds them one pixel wider as well.
    bool Gebrochen = false;
    std::array<TStempel, Zellarten> Breit; ///< for cells of pitch s + 1; empty otherwise
};

/// A picture put aside by a change of size, with what it showed when it was put aside.
struct TVorrat
{
    QImage Bild;
    bool Gueltig = false; ///< Bild shows exactly the cells below, wiped in Hintergrund
    QRgb Hintergrund = 0;
    QPoint Versatz;
    int s = 0;
    QSize Spanne;
    std::int32_t Breite = 0;
    std::int32_t Hoehe = 0;
    TFeld Zellen{};
};

/// A picture that Zeichnen paints into, with what it needs to paint only what changed:
/// the cells as it last painted them. Anything else that paints into Bild must clear Gueltig.
struct TLeinwand
{
    QImage Bild; ///< the picture in device pixels (RGB32)
    /// The picture of the size before the last change of size, kept to be painted into again
    /// when the size comes back: a window switched to full screen and back would otherwise
    /// free and allocate both pictures at every switch, and the system hands out fresh
    /// pages only after zeroing them. What it still shows of the maze is not painted again.
    TVorrat Vorrat;
    int Faktor = 1;                ///< device pixels per logical pixel
    QFont Schrift;                 ///< face and style of the letters; the size is fitted
    QRgb Hintergrund = 0xfff0f0f0; ///< the colour of the last wipe: the grid lines' colour

    /// Up to this logical size the grid keeps to the picture's top-left corner; beyond it,
    /// it moves towards the middle by as much as the picture has grown. Invalid: always at
    /// the corner.
    QSize Ruhe;
    QPoint Versatz; ///< the grid's top-left corner as last painted, in logical pixels

    /// Whether the grid fills the picture at a pitch between two whole ones, its cells s or
    /// s + 1 pixels apart (Rasterspanne); else every cell has the whole pitch s. Whoever
    /// shows the picture full screen sets it: files and the window keep the whole pitch.
    bool Gebrochen = false;

    bool Gueltig = false; ///< Bild shows exactly the cells below at pitch s
    bool Zeigt = false;   ///< a maze was drawn since the last wipe: Breite, Hoehe, Zellen
    int s = 0;            ///< the pitch, the smaller of the two where the grid has two
    QSize Spanne;         ///< from the first grid line to the last, as last painted
    std::int32_t Breite = 0;
    std::int32_t Hoehe = 0;
    TFeld Zellen{};
    std::map<int, TSchnitt> Schnitte; ///< fitted letters by cell size, for Schrift
    TFarbschema Schema;               ///< the colours and letters the cells are painted in
};

/// The letters of a scheme that draws them large: the heavy face at the largest size whose
/// letters all fit their squares with a pixel to spare on each side, and where each letter's
/// baseline begins, in logical pixels from the square's top-left pixel, so that its ink
/// stands in the middle across and all letters share one baseline that centres the capitals.
struct TGrossschrift
{
    bool Passt = false; ///< some size fits; else the squares go without letters
    QFont Schrift;
    std::array<QPointF, Zellarten> Ursprung{};
};

/// Letters by cell code; open floor has none. Visited "x", the wave's edge "~", given up
/// ".": on paper and on a faint projector the letters tell them apart where the colours do
/// not.
inline constexpr std::array<char, Zellarten> Buchstaben = {'#', 'O', 0, 'S', 'Z', 'x', '~', '.'};
/// A picture of w × h logical pixels at `faktor` device pixels each, painted in `hintergrund`.
TLeinwand NeueLeinwand(QSize groesse, const QFont& schrift, QColor hintergrund, int faktor = 1);

/// Paints the cells in another scheme from the next Zeichnen on, every cell anew.
void SchemaSetzen(TLeinwand& l, const TFarbschema& schema);

/// Wipes the whole picture with a colour; the next Zeichnen paints every cell anew.
void Fuellen(TLeinwand& l, QColor farbe);

/// Sets the face and style of the letters; the next Zeichnen paints every cell anew.
void SchriftSetzen(TLeinwand& l, const QFont& schrift);

/// The cell size of m on a picture of the given logical size: the smaller whole quotient.
int Zellgroesse(const TWendelhag& m, QSize groesse);

/// From the first grid line to the last across and down, for m on a picture of the given
/// logical size: Breite·s by Hoehe·s at the whole pitch s of Zellgroesse; `gebrochen`, as
/// far as the picture has room for, its last grid line on the picture's last row or column
/// and the other axis in the same proportion.
QSize Rasterspanne(const TWendelhag& m, QSize groesse, bool gebrochen);

/// Where grid line i of a grid of n cells over `spanne` pixels lies, from the first one:
/// i · spanne / n rounded down, so that cells of two pitches a pixel apart spread evenly.
constexpr int Kante(int i, int spanne, int n)
{
    return n < 1 ? 0 : int(static_cast<long long>(i) * spanne / n);
}

/// Where a grid of `raster` logical pixels goes on a picture of `groesse`: in the middle of
/// the room it leaves, but on each axis no further from the corner than the picture has grown
/// beyond `ruhe`, so that a picture of that size or smaller shows the grid at the corner.
QPoint Rasterversatz(QSize groesse, QSize raster, QSize ruhe);

/// The cell of the maze last painted under a logical point of the picture: x 1..Breite,
/// y 1..Hoehe. A point on the grid line left of or above a square belongs to its cell; nothing
/// outside the grid or while the picture shows no maze.
std::optional<QPoint> ZelleAn(const TLeinwand& l, QPoint punkt);

/// The square of cell (x, y) as last painted, in logical pixels: the room between its grid
/// lines (side s − 1, or s where the grid has two pitches), the lines left out; empty while
/// the picture shows no maze.
QRect Zellquadrat(const TLeinwand& l, QPoint zelle);

/// The largest size in points, counting down from s, at which "X" of `schrift` is lower
/// than s pixels at 96 dpi; 0 when not even 1 point is.
int Schriftgroesse(const QFont& schrift, int s);

/// The letters' font fitted to cell size s (Schriftgroesse); nothing where no size fits.
std::optional<QFont> Buchstabenschrift(const QFont& schrift, int s);

/// Where a letter's box goes across its square, in device pixels from the square's left
/// edge (its top is always level with the square's top row): 4 logical pixels in when the
/// letter's ink ends inside the square there, else as many whole logical pixels further left
/// as it needs to; nothing when it does not fit even from the left edge. `seite` is the
/// square's side and `tinteRechts` the last column of the box that carries ink, both in
/// device pixels.
std::optional<int> BuchstabenEinzug(int seite, int faktor, int tinteRechts);

/// The fitted font, the letters on their boxes with where each goes, and the stamps for cells
/// of size s at `faktor` device pixels a pixel, with grid lines in `hintergrund`. A letter
/// that BuchstabenEinzug leaves out, or one of a font a single pixel high (a dot that would
/// only dim its square), gets no tile.
/// In a scheme with large letters, each letter's box is its whole square (Grossschrift).
/// `gebrochen` adds the stamps of cells a pixel wider and higher, with the same letters.
TSchnitt Zuschnitt(const QFont& schrift, int s, int faktor, QRgb hintergrund,
                   const TFarbschema& schema = {}, bool gebrochen = false);

/// The heavy letters for squares of cell size s (side s − 1) on a picture of `faktor` device
/// pixels a pixel.
TGrossschrift Grossschrift(const QFont& schrift, int s, int faktor = 1);

/// Where the letter of each cell code stands in a cell of size s on a picture of `faktor`
/// device pixels a pixel, in logical pixels from the cell's top-left corner (the grid line
/// above and left of its square): its opaque box, as wide as the letter's advance and as high
/// as the fitted font, as Zuschnitt places it; empty for Frei and for a letter left out. A box
/// that runs on past the grid line right of its square is covered by the next square.
std::array<QRect, Zellarten> Buchstabenkaesten(const QFont& schrift, int s, int faktor,
                                               const TFarbschema& schema = {});

/// The record that the picture shows, as Zeichnen last painted it (its cells; start and goal
/// show only through their codes); nothing while the picture was wiped since.
std::optional<TWendelhag> Gezeigt(const TLeinwand& l);

/// Gives the picture a new logical size, wiped in its background colour, and paints the
/// record it showed again at the cell size that fits the new size. The picture of the size
/// before is kept in Vorrat, and the one kept there is taken back when its size returns;
/// where it shows a maze of the same size on the same background, only the rows whose cells
/// changed since are painted, which leaves the same picture.
void GroesseSetzen(TLeinwand& l, QSize groesse);

/// Paints m's grid area (Rasterspanne + 1 pixel each way, from Rasterversatz) as a wipe
/// followed by painting every cell would leave it: each cell a square between grid lines at
/// Kante, of side s − 1 at the whole pitch s, with its letter, the grid lines in the background
/// colour except where a letter's box covers them. Leaves everything outside the grid area as it
/// was, unless the grid moved, which wipes the whole picture first. Rows whose cells are as last
/// painted are skipped, which leaves the same picture. Returns the logical rectangle that changed.
QRect Zeichnen(const TWendelhag& m, TLeinwand& l);
