#pragma once

#include "Wendelhag.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRect>

/// What a paint box shows: all that a copy, a file or a page needs to draw it again.
struct TMotiv
{
    TWendelhag Labyrinth; ///< the record as the box last drew it
    int s = 0;            ///< the box's cell size in logical pixels
    QFont Schrift;        ///< face and style of the letters
    QColor Grund;         ///< the colour between the squares: the window's background
    int Faktor = 1;       ///< device pixels per logical pixel on the screen
};

/// The cell size of pictures that leave the program: 24, or the box's own when larger.
int Dateizelle(int s);

/// The size of m's grid at cell size s: Breite·s + 1 by Hoehe·s + 1.
QSize Rastergroesse(const TWendelhag& m, int s);

/// Paints m's grid at cell size s from the painter's origin, in its logical units: the grid
/// lines in `grund`, every cell as a square of side s − 1 with its letter on top, placed as
/// on a screen of `faktor` device pixels a pixel (Buchstabenkaesten). Vectors and text where
/// the device keeps them.
void Malen(QPainter& p, const TWendelhag& m, int s, const QFont& schrift, QColor grund,
           int faktor = 1);

/// The grid of m at cell size s as an image of `faktor` device pixels per logical pixel.
QImage Rasterbild(const TWendelhag& m, int s, const QFont& schrift, QColor grund, int faktor = 1);

/// The line above a printed maze: "Wendelhag <w> × <h>", w and h in rooms.
QString Titel(const TWendelhag& m);

/// Makes the device an A4 page, upright, with margins of 15 mm.
void SeiteEinrichten(QPagedPaintDevice& seite);

/// Paints the page on a device that SeiteEinrichten set up: the title in the window's face
/// at 12 points, and under it the maze at Dateizelle's proportions, as large as fits within
/// the margins; title and maze together centred.
void SeiteMalen(QPainter& p, QPagedPaintDevice& seite, const TMotiv& motiv,
                const QFont& titelschrift);
