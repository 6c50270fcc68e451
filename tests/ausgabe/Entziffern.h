#pragma once

#include "Zeichnen.h"

#include <QImage>
#include <QPainter>

#include <array>
#include <cstdlib>

// Reads a maze back from a picture of its grid, independently of the program's drawing: each
// square is compared with the five squares that a plain painter makes (the square's colour,
// and its letter in the fitted font 4 pixels in, level with the square's top), and the
// closest gives the cell's code. On paper and in files only start and goal carry a letter.

/// The five squares of side s − 1 that the cell codes look like at cell size s: on the
/// screen, or on paper.
inline std::array<QImage, 5> Vorlagen(const QFont& schrift, int s, bool papier = false)
{
    std::array<QImage, 5> vorlagen;
    const std::optional<QFont> buchstaben = Buchstabenschrift(schrift, s);
    for (int c = 0; c < 5; ++c) {
        QImage q(s - 1, s - 1, QImage::Format_RGB32);
        q.fill(QColor::fromRgb(Farben[c]));
        if (buchstaben && Buchstaben[c] && (!papier || c == Start || c == Ziel)) {
            QPainter p(&q);
            p.setFont(*buchstaben);
            p.setPen(QColor::fromRgb(Buchstabenfarben[c]));
            p.drawText(QPoint(4, QFontMetrics(*buchstaben).ascent()),
                       QString(QChar(Buchstaben[c])));
        }
        vorlagen[c] = q;
    }
    return vorlagen;
}

/// How far apart two pictures of the same size are: the sum of all colour differences.
inline long Abstand(const QImage& a, const QImage& b)
{
    long summe = 0;
    for (int j = 0; j < a.height(); ++j)
        for (int i = 0; i < a.width(); ++i) {
            const QRgb x = a.pixel(i, j), y = b.pixel(i, j);
            summe += std::abs(qRed(x) - qRed(y)) + std::abs(qGreen(x) - qGreen(y)) +
                     std::abs(qBlue(x) - qBlue(y));
        }
    return summe;
}

/// The maze of breite × hoehe cells whose grid lies at `ecke` of the picture, at cell size s,
/// as the screen or as paper shows it.
inline TWendelhag Entziffern(const QImage& bild, QPoint ecke, int s, int breite, int hoehe,
                             const QFont& schrift, bool papier = false)
{
    const std::array<QImage, 5> vorlagen = Vorlagen(schrift, s, papier);
    TWendelhag m;
    m.Breite = breite;
    m.Hoehe = hoehe;
    for (int y = 1; y <= hoehe; ++y)
        for (int x = 1; x <= breite; ++x) {
            const QImage quadrat = bild.copy(QRect(ecke + QPoint((x - 1) * s + 1, (y - 1) * s + 1),
                                                   QSize(s - 1, s - 1)))
                                       .convertToFormat(QImage::Format_RGB32);
            int beste = 0;
            long kleinste = -1;
            for (int c = 0; c < 5; ++c) {
                const long a = Abstand(quadrat, vorlagen[c]);
                if (kleinste < 0 || a < kleinste) {
                    kleinste = a;
                    beste = c;
                }
            }
            m.Feld[x][y] = std::uint8_t(beste);
        }
    return m;
}

/// Whether a and b have the same cells within their size.
inline bool GleicheZellen(const TWendelhag& a, const TWendelhag& b)
{
    if (a.Breite != b.Breite || a.Hoehe != b.Hoehe) return false;
    for (int y = 1; y <= a.Hoehe; ++y)
        for (int x = 1; x <= a.Breite; ++x)
            if (a.Feld[x][y] != b.Feld[x][y]) return false;
    return true;
}
