#include "Vorhersage.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, 4> Dx{1, 0, -1, 0}, Dy{0, -1, 0, 1};

QPoint Zelle(std::uint16_t nummer)
{
    return {nummer / 103, nummer % 103};
}

} // namespace

std::vector<QPoint> Moeglichkeiten(const TSuchart& art, const TGedaechtnis& g,
                                   const TWendelhag& bild, TSchritt letzter)
{
    std::vector<QPoint> m;
    if (art.Schlange) {
        // Once the goal is out, the way back has only one cell to go to at a time.
        if (g.Rueckweg || !g.Schlange) return m;
        for (std::size_t i = g.Vorn; i < g.Hinten; ++i)
            m.push_back(Zelle(g.Schlange[i]));
        return m;
    }
    // The depth-first search's return along the way found goes one way only.
    if (letzter == TSchritt::Heimweg || g.Stapel.empty()) return m;
    const TEbene& oben = g.Stapel.back();
    for (int d = oben.Probiert; d < 4; ++d) {
        const int x = oben.X + Dx[std::size_t(d)], y = oben.Y + Dy[std::size_t(d)];
        const std::uint8_t c = bild.Feld[std::size_t(x)][std::size_t(y)];
        // The start is on the way from the first step on: open are the floor and the goal.
        if (c == Frei || c == Ziel) m.emplace_back(x, y);
    }
    if (g.Stapel.size() >= 2) {
        const TEbene& darunter = g.Stapel[g.Stapel.size() - 2];
        m.emplace_back(darunter.X, darunter.Y);
    }
    return m;
}

std::optional<QPoint> Schrittziel(TSchritt schritt, std::int32_t x, std::int32_t y,
                                  const TGedaechtnis& g, const TWendelhag& bild)
{
    switch (schritt) {
    case TSchritt::Zurueck:
        // The cell given up has left the stack: the way goes on from the cell below it.
        if (g.Stapel.empty()) return std::nullopt;
        return QPoint(g.Stapel.back().X, g.Stapel.back().Y);
    case TSchritt::Heimweg:
        // The depth-first search reports its first return at the cell before the goal; the
        // breadth-first search at the goal it took out of the queue.
        return QPoint(bild.ZielX, bild.ZielY);
    default:
        return QPoint(x, y);
    }
}

const char* Grund(const TSuchart& art, QPoint tipp, const TGedaechtnis& g)
{
    if (!art.Schlange && !g.Stapel.empty()) {
        if (g.Stapel.size() >= 2) {
            const TEbene& darunter = g.Stapel[g.Stapel.size() - 2];
            if (tipp == QPoint(darunter.X, darunter.Y)) return art.Rueckregel;
        }
        // A step forward makes the way one cell longer; a way as long as the best is cut off.
        if (art.Schranke && g.Schranke <= std::int32_t(g.Stapel.size()) + 1)
            return QT_TRANSLATE_NOOP(
                "Suchart",
                "dieser Weg wird abgeschnitten: er kann nicht kürzer werden als der beste");
    }
    return art.Regel;
}

std::optional<QPoint> Pfeilzelle(const TSuchart& art, const TGedaechtnis& g, int richtung)
{
    if (richtung < 0 || richtung > 3) return std::nullopt;
    QPoint von;
    if (art.Schlange) {
        if (!g.Schlange || g.Vorn == 0) return std::nullopt;
        von = Zelle(g.Schlange[g.Vorn - 1]);
    } else {
        if (g.Stapel.empty()) return std::nullopt;
        von = QPoint(g.Stapel.back().X, g.Stapel.back().Y);
    }
    return von + QPoint(Dx[std::size_t(richtung)], Dy[std::size_t(richtung)]);
}
