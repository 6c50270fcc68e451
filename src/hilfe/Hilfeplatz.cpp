#include "Hilfeplatz.h"

#include <algorithm>

QRect Hilfeplatz(const QRect& frei, const QRect& fenster, const QRect& labyrinth,
                 const QSize& hilfe)
{
    const QSize groesse = hilfe.boundedTo(frei.size());
    // Beside the window it lines up with the window's top, as far as the screen lets it.
    const int oben = std::clamp(fenster.top(), frei.top(), frei.bottom() + 1 - groesse.height());
    if (frei.right() - fenster.right() >= groesse.width())
        return {QPoint(fenster.right() + 1, oben), groesse};
    if (fenster.left() - frei.left() >= groesse.width())
        return {QPoint(fenster.left() - groesse.width(), oben), groesse};
    // No room beside: the maze is what it may cover; the buttons lie right of it, the rows
    // under it.
    const QRect bild = labyrinth.intersected(frei);
    const QSize klein = groesse.boundedTo(bild.size());
    return {QPoint(bild.right() + 1 - klein.width(), bild.top()), klein};
}
