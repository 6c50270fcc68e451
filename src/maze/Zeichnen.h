#pragma once

#include "Wendelhag.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>

#include <array>
#include <map>
#include <optional>
#include <vector>

/// What one cell paints on its row, in device pixels from the square's left edge: its
/// square with the letter on top, and where the letter runs on past the square, the letter
/// alone. In the rows of the letter it paints [0, Vorn) and [Hinten, Breite); the pixels
/// between stay as they were (with small cells the letter starts beyond its square). The
/// other rows are as wide as the square.
struct TStempel
{
    std::vector<QRgb> Pixel; ///< Zeilen rows of Breite pixels
    int Breite = 0;          ///< width of the rows that carry the letter
    int Zeilen = 0;          ///< rows: the square's side
    int Buchstabe = 0;       ///< rows that carry the letter
    int Seite = 0;           ///< the square's side, the width of the other rows
    int Vorn = 0;            ///< end of the first part of a letter row
    int Hinten = 0;          ///< start of its second part
};

/// The letters for one cell size: the font fitted to it, each letter pre-rendered on its
/// opaque background box, and the stamp of every cell code, so that a cell costs a copy
/// per pixel row instead of a rectangle and a text call.
struct TSchnitt
{
    int Punkte = 0;                  ///< fitted font size in points (96 dpi), 0 when none fits
    QFont Schrift;                   ///< the font at that size
    std::array<QImage, 5> Kachel{};  ///< one tile per cell code; null for Frei or no letters
    std::array<TStempel, 5> Stempel; ///< one stamp per cell code
};

/// A picture that Zeichnen paints into, with what it needs to paint only what changed:
/// the cells as it last painted them. Anything else that paints into Bild must clear Gueltig.
struct TLeinwand
{
    QImage Bild;    ///< the picture in device pixels (RGB32)
    int Faktor = 1; ///< device pixels per logical pixel
    QFont Schrift;  ///< face and style of the letters; the size is fitted at every call

    bool Gueltig = false; ///< Bild shows exactly the cells below at pitch s
    bool Zeigt = false;   ///< a maze was drawn since the last wipe: Breite, Hoehe, Zellen
    int s = 0;
    std::int32_t Breite = 0;
    std::int32_t Hoehe = 0;
    TFeld Zellen{};
    std::map<int, TSchnitt> Schnitte; ///< fitted letters by cell size, for Schrift
};

/// Square colours by cell code: black, lime, white, lime, red.
inline constexpr std::array<QRgb, 5> Farben = {0xff000000, 0xff00ff00, 0xffffffff, 0xff00ff00,
                                               0xffff0000};
/// Letters by cell code; open floor has none.
inline constexpr std::array<char, 5> Buchstaben = {'#', 'O', 0, 'S', 'Z'};
/// Letter colours by cell code: white on the wall, black elsewhere.
inline constexpr std::array<QRgb, 5> Buchstabenfarben = {0xffffffff, 0xff000000, 0, 0xff000000,
                                                         0xff000000};

/// A picture of w × h logical pixels at `faktor` device pixels each, painted in `hintergrund`.
TLeinwand NeueLeinwand(QSize groesse, const QFont& schrift, QColor hintergrund, int faktor = 1);

/// Wipes the whole picture with a colour; the next Zeichnen paints every cell anew.
void Fuellen(TLeinwand& l, QColor farbe);

/// Sets the face and style of the letters; the next Zeichnen paints every cell anew.
void SchriftSetzen(TLeinwand& l, const QFont& schrift);

/// The cell size of m on a picture of the given logical size: the smaller whole quotient.
int Zellgroesse(const TWendelhag& m, QSize groesse);

/// The largest size in points, counting down from s, at which "X" of `schrift` is lower
/// than s pixels at 96 dpi; 0 when not even 1 point is.
int Schriftgroesse(const QFont& schrift, int s);

/// The letters' font fitted to cell size s (Schriftgroesse); nothing where no size fits.
std::optional<QFont> Buchstabenschrift(const QFont& schrift, int s);

/// The record that the picture shows, as Zeichnen last painted it (its cells; start and goal
/// show only through their codes); nothing while the picture was wiped since.
std::optional<TWendelhag> Gezeigt(const TLeinwand& l);

/// Paints every cell of m's maze proper as a square of side s − 1 at pitch s, with its
/// letter; leaves the grid lines and everything outside the grid as they were. Rows whose
/// cells are as last painted are skipped, which leaves the same picture. Returns the
/// logical rectangle that changed.
QRect Zeichnen(const TWendelhag& m, TLeinwand& l);
