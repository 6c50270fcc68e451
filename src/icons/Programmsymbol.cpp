#include "Programmsymbol.h"

#include <QPainter>
#include <QPixmap>

namespace {

// Both are perfect mazes like the window's own: rooms at odd blocks, posts at even ones
// always wall, exactly one way between any two rooms. The way runs from S over o to Z; the
// floor ' ' holds the blind alleys.
const char* const Klein[7] = {
    "#######", "#Soo# #", "# #o# #", "# #ooo#", "# ###o#", "#   #Z#", "#######",
};

const char* const Gross[11] = {
    "###########", "#Soooo    #", "### #o### #", "#   #o#   #", "# ###o### #", "#   #ooo# #",
    "# #####o###", "# # # #ooo#", "# # # ###o#", "#       #Z#", "###########",
};

// The colours of the maze in the window: wall, floor, way and start, goal.
constexpr QRgb Wand = 0xff000000;
constexpr QRgb Boden = 0xffffffff;
constexpr QRgb Weg = 0xff00ff00;
constexpr QRgb Zielfarbe = 0xffff0000;

QString Hex(QRgb farbe)
{
    return QColor::fromRgb(farbe).name();
}

} // namespace

int SymbolBloecke(int groesse)
{
    return groesse < 48 ? 7 : 11;
}

QRgb SymbolFarbe(int bloecke, int x, int y)
{
    switch ((bloecke == 7 ? Klein : Gross)[y][x]) {
    case ' ':
        return Boden;
    case 'S':
    case 'o':
        return Weg;
    case 'Z':
        return Zielfarbe;
    default:
        return Wand;
    }
}

QImage Programmsymbol(int groesse)
{
    // Whole pixels per block keep every edge on a pixel boundary: no blended colours that
    // would blur the walls at small sizes.
    const int bloecke = SymbolBloecke(groesse);
    const int block = groesse / bloecke;
    const int rand = (groesse - block * bloecke) / 2;
    QImage bild(groesse, groesse, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    for (int y = 0; y < bloecke; ++y)
        for (int x = 0; x < bloecke; ++x)
            p.fillRect(rand + x * block, rand + y * block, block, block,
                       QColor::fromRgb(SymbolFarbe(bloecke, x, y)));
    return bild;
}

QByteArray ProgrammsymbolSvg()
{
    const int bloecke = SymbolBloecke(256);
    // One path per colour: squares of one path that share an edge are filled together, so
    // no seam of the wall colour shows between them at sizes that are not a whole multiple.
    QString svg =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                       "viewBox=\"0 0 %1 %1\" shape-rendering=\"crispEdges\">\n"
                       "  <title>Wendelhag</title>\n"
                       "  <rect width=\"%1\" height=\"%1\" fill=\"%2\"/>\n")
            .arg(bloecke)
            .arg(Hex(Wand));
    for (const QRgb farbe : {Boden, Weg, Zielfarbe}) {
        QString d;
        for (int y = 0; y < bloecke; ++y)
            for (int x = 0; x < bloecke; ++x)
                if (SymbolFarbe(bloecke, x, y) == farbe)
                    d += QStringLiteral("M%1 %2h1v1h-1z").arg(x).arg(y);
        svg += QStringLiteral("  <path fill=\"%1\" d=\"%2\"/>\n").arg(Hex(farbe), d);
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

QIcon Programmicon()
{
    QIcon icon;
    for (const int groesse : Symbolgroessen)
        icon.addPixmap(QPixmap::fromImage(Programmsymbol(groesse)));
    return icon;
}
