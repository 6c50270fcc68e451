#pragma once

#include "Farbschema.h"
#include "Wendelhag.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRect>

#include <optional>

/// What a paint box shows: all that a copy, a file or a page needs to draw it again.
struct TMotiv
{
    TWendelhag Labyrinth; ///< the record as the box last drew it
    int s = 0;            ///< the box's cell size in logical pixels
    QFont Schrift;        ///< face and style of the letters
    QColor Grund;         ///< the colour between the squares: the window's background
    int Faktor = 1;       ///< device pixels per logical pixel on the screen
    TFarbschema Schema{}; ///< the colours and letters of the cells
};

/// The cell size of pictures that leave the program: 24, or the box's own when larger.
int Dateizelle(int s);

/// The size of m's grid at cell size s: Breite·s + 1 by Hoehe·s + 1.
QSize Rastergroesse(const TWendelhag& m, int s);

/// Paints m's grid at cell size s from the painter's origin, in its logical units: the grid
/// lines in `grund`, every cell as a square of side s − 1 with its letter on top, placed as
/// on a screen of `faktor` device pixels a pixel (Buchstabenkaesten). Vectors and text where
/// the device keeps them. The squares and letters in the colours of `schema`.
void Malen(QPainter& p, const TWendelhag& m, int s, const QFont& schrift, QColor grund,
           int faktor = 1, const TFarbschema& schema = {});

/// The grid of m at cell size s as an image of `faktor` device pixels per logical pixel.
QImage Rasterbild(const TWendelhag& m, int s, const QFont& schrift, QColor grund, int faktor = 1,
                  const TFarbschema& schema = {});

/// Paints m's grid as files and paper show it: the pixels of Malen (at one device pixel a
/// pixel), except that the squares of walls and of the way carry no letter, so the grid
/// line right of such a square stays in `grund` too; only start and goal keep "S" and "Z".
/// The squares of one code that follow one another in a row are one rectangle, which the
/// grid lines then divide: a vector file holds a shape per run, not one per square.
void DateiMalen(QPainter& p, const TWendelhag& m, int s, const QFont& schrift, QColor grund,
                const TFarbschema& schema = {});

/// The grid of m at cell size s as DateiMalen paints it, as an image.
QImage Dateibild(const TWendelhag& m, int s, const QFont& schrift, QColor grund,
                 const TFarbschema& schema = {});

/// The line above a printed maze: "Wendelhag <w> × <h>", w and h in rooms.
QString Titel(const TWendelhag& m);

/// Makes the device an A4 page, upright, with margins of 15 mm.
void SeiteEinrichten(QPagedPaintDevice& seite);

/// Paints the page on a device that SeiteEinrichten set up: the title in the window's face
/// at 12 points, and under it the maze as DateiMalen paints it at Dateizelle's proportions,
/// as large as fits within the margins; title and maze together centred.
void SeiteMalen(QPainter& p, QPagedPaintDevice& seite, const TMotiv& motiv,
                const QFont& titelschrift);

/// A worksheet: the maze without the marks of a search, and the same maze with the way of
/// the last search, when there was one; its heading, Titel(Labyrinth) when empty, and the
/// task set under the lines to write on, none when empty.
struct TArbeitsblatt
{
    TWendelhag Labyrinth;
    std::optional<TWendelhag> Loesung;
    QString Titel{};
    QString Aufgabe{};
};

/// The task a worksheet proposes: "Finde den Weg von S nach Z."
QString Standardaufgabe();

/// The pages of a worksheet: 2 with a way, else 1.
int Seitenzahl(const TArbeitsblatt& blatt);

/// Paints a worksheet on a device that SeiteEinrichten set up, its mazes as DateiMalen
/// paints them in the letters and grid colour of the motiv (whose record is not used).
/// Page 1: the title, lines for "Name:" and "Datum:", the task, and the maze. Page 2, when
/// there is a way: "Lösung" with the title, and the maze with its way, just where page 1
/// has it.
void ArbeitsblattMalen(QPainter& p, QPagedPaintDevice& seite, const TArbeitsblatt& blatt,
                       const TMotiv& motiv, const QFont& titelschrift);
