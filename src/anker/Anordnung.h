#pragma once

#include <QRect>
#include <QSize>

/// A length of the layout at 100 % at another zoom, in whole pixels.
int Skaliert(int laenge, int prozent);
/// A rectangle of the layout at 100 % at another zoom: its edges scaled, so that neighbours
/// keep touching and equal gaps stay nearly equal.
QRect Skaliert(const QRect& r, int prozent);
QSize Skaliert(QSize s, int prozent);

/// The window's layout as designed, at one zoom, in the client area of its first-shown size:
/// the large picture with the rows of text under it on the left, the right column with its
/// buttons and the small picture.
struct TEntwurf
{
    QSize Basis;          ///< the client area at the first-shown size
    QRect Gross;          ///< the large picture's box
    QRect Klein;          ///< the small picture's box
    int Spalte = 0;       ///< the right column's left edge: its leftmost button
    int ZeilenOben = 0;   ///< the top of the first row under the large picture
    int ZeilenRechts = 0; ///< the right edge of the widest of those rows
};

/// Where the controls go in a client area of some size: the two boxes, and how far the
/// right column's buttons and the rows under the large picture move and widen.
struct TAufteilung
{
    QRect Gross;
    QRect Klein;
    int KnoepfeRechts = 0; ///< how far the buttons move right (left when negative)
    int ZeilenUnten = 0;   ///< how far the rows move down (up when negative)
    int ZeilenBreiter = 0; ///< how much wider the rows get
    /// Whether the rows reach under the right column, the small picture ending above them.
    bool ZeilenUnterDerSpalte = false;
};

/// Shares a client area among the controls for a maze of `zellen` cells across and down in
/// the large picture (an empty size stands for the preset 11 × 11). At the first-shown size
/// every control is where the design puts it. A larger area goes where a class looks: the
/// large picture as large as the room allows while the small one keeps at least 40 % of its
/// cell size, each box just as large as its picture needs, the right column close beside
/// the large picture; no box departs from its designed size by more than the area has grown.
/// A smaller area (a zoom the screen cannot hold) takes its lack from both boxes.
TAufteilung Aufteilen(const TEntwurf& e, QSize flaeche, QSize zellen);
