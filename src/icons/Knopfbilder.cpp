#include "Knopfbilder.h"

#include <QPixmap>

namespace {

constexpr QRgb Palette[16] = {
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};

int Farbnummer(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

const char* const taschenrechner[16] = {
    "................", "..000000000000..", "..077777777770..", "..076666666670..",
    "..076aa6a6aa70..", "..076666666670..", "..077777777770..", "..07ff7ff7ff70..",
    "..078878878870..", "..07ff7ff7ff70..", "..078878878870..", "..07ff7ff79970..",
    "..078878878870..", "..07ff7ff79970..", "..077777777770..", "..000000000000..",
};

const char* const rueckpfeil[16] = {
    "................", ".....99999......", "...999999999.9..", "..999.....99999.",
    "..99.......9999.", ".99....00..99999", ".99....00.......", ".99....00.......",
    ".99....00.......", ".99....00.....99", ".99...........99", "..99...00....99.",
    "..999..00...999.", "...999999999999.", ".....9999999....", "................",
};

const char* const haken[16] = {
    "................", "................", "............2...", "...........22...",
    "..........222...", ".........222....", "........222.....", "..2....222......",
    "..22..222.......", "..222222........", "...2222.........", "....22..........",
    "................", "................", "................", "................",
};

const char* const doppelhaken[16] = {
    "................", "................", ".........2......", "........22...2..",
    ".......222..22..", "......222..222..", "..2..222..222...", "..22222..222....",
    "..2222..222.....", "...22..222..2...", "......222..22...", ".....222222.....",
    "......2222......", ".......22.......", "................", "................",
};

const char* const ausgang[16] = {
    "................", "...0000000000...", "...0888888880...", "...0833333380...",
    "...0833333380...", "...0833333380...", "...0833333380...", "...0833333b80...",
    "...0833333b80...", "...0833333380...", "...0833333380...", "...0833333380...",
    "...0833333380...", "...0833333380...", "...0000000000...", "................",
};

const char* const ignorieren[16] = {
    "................", "................", "......2222......", "....22....22....",
    "...2........2...", "..2..........2..", "..2........22222", "..2.........222.",
    "..2..........2..", "................", "..000000000000..", "..000000000000..",
    "................", "................", "................", "................",
};

} // namespace

QImage BildAusText(const char* const zeilen[16])
{
    QImage bild(16, 16, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16 && zeilen[y][x]; ++x)
            if (const int n = Farbnummer(zeilen[y][x]); n >= 0) bild.setPixel(x, y, Palette[n]);
    return bild;
}

QImage Grau(const QImage& bild)
{
    // The dark pixels carry the drawing; light ones (white, silver, yellow) are the faces
    // between its lines. The dark ones become grey with a white pixel below and to the right
    // where that is not itself dark, the light ones vanish: the engraved look of a disabled
    // picture, in which a filled shape still shows its lines.
    QImage grau(bild.size(), QImage::Format_ARGB32);
    grau.fill(Qt::transparent);
    auto dunkel = [&](int x, int y) {
        if (x >= bild.width() || y >= bild.height()) return false;
        const QRgb p = bild.pixel(x, y);
        return qAlpha(p) != 0 && qGray(p) < 192;
    };
    for (int y = 0; y + 1 < bild.height(); ++y)
        for (int x = 0; x + 1 < bild.width(); ++x)
            if (dunkel(x, y) && !dunkel(x + 1, y + 1)) grau.setPixel(x + 1, y + 1, Palette[15]);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (dunkel(x, y)) grau.setPixel(x, y, Palette[8]);
    return grau;
}

QIcon Knopfbild(const QImage& bild)
{
    // Asked for a size it does not hold, an icon scales the nearest picture smoothly and
    // blurs its one-pixel lines. It holds every size a zoomed button on a screen of one or
    // two device pixels a pixel asks for, each with every pixel repeated as often as the size
    // needs: all of them sharp, as drawn.
    const QImage grau = Grau(bild);
    QIcon icon;
    for (int seite = KnopfbildMin; seite <= KnopfbildMax; seite += KnopfbildSchritt)
        for (const auto& [b, modus] : {std::pair{&bild, QIcon::Normal}, {&grau, QIcon::Disabled}})
            icon.addPixmap(QPixmap::fromImage(b->scaled(seite, seite, Qt::IgnoreAspectRatio,
                                                        Qt::FastTransformation)),
                           modus);
    return icon;
}

QIcon Taschenrechner()
{
    return Knopfbild(BildAusText(taschenrechner));
}
QIcon Rueckpfeil()
{
    return Knopfbild(BildAusText(rueckpfeil));
}
QIcon Haken()
{
    return Knopfbild(BildAusText(haken));
}
QIcon Doppelhaken()
{
    return Knopfbild(BildAusText(doppelhaken));
}
QIcon Ausgang()
{
    return Knopfbild(BildAusText(ausgang));
}
QIcon Ignorieren()
{
    return Knopfbild(BildAusText(ignorieren));
}
