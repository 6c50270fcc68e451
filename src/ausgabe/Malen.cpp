#include "Malen.h"

#include "Zeichnen.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>

#include <algorithm>

int Dateizelle(int s)
{
    // 24 pixels keep the letters legible on paper and in documents; a larger box keeps its own.
    return std::max(24, s);
}

QSize Rastergroesse(const TWendelhag& m, int s)
{
    return QSize(m.Breite * s + 1, m.Hoehe * s + 1);
}

void Malen(QPainter& p, const TWendelhag& m, int s, const QFont& schrift, QColor grund, int faktor)
{
    if (s < 2 || m.Breite < 1 || m.Hoehe < 1 || m.Breite > MaxZellen || m.Hoehe > MaxZellen) return;
    p.save();
    p.fillRect(QRect(QPoint(0, 0), Rastergroesse(m, s)), grund);
    const std::optional<QFont> buchstaben = Buchstabenschrift(schrift, s);
    const QFontMetrics fm(buchstaben.value_or(schrift));
    if (buchstaben) p.setFont(*buchstaben);
    const std::array<QRect, 5> kaesten = Buchstabenkaesten(schrift, s, faktor);
    // Cell after cell, row by row, as the screen paints: each square covers whatever of its
    // left neighbour's letter ran into it.
    for (std::int32_t y = 1; y <= m.Hoehe; ++y)
        for (std::int32_t x = 1; x <= m.Breite; ++x) {
            const int c = std::min<std::uint8_t>(m.Feld[x][y], Ziel);
            const QColor farbe = QColor::fromRgb(Farben[c]);
            const QPoint ecke((x - 1) * s, (y - 1) * s);
            p.fillRect(QRect(ecke + QPoint(1, 1), QSize(s - 1, s - 1)), farbe);
            if (!buchstaben || !Buchstaben[c]) continue;
            const QChar b = QChar::fromLatin1(Buchstaben[c]);
            // The box ends at the grid line right of its square, as on the screen; beyond it
            // the next square, or nothing at the grid's edge.
            const QRect kasten = kaesten[c].translated(ecke) & QRect(ecke, QSize(s + 1, s));
            if (kasten.isEmpty()) continue;
            p.fillRect(kasten, farbe);
            // A glyph that overhangs its box is cut to it, as on the screen.
            p.save();
            p.setClipRect(kasten, Qt::IntersectClip);
            p.setPen(QColor::fromRgb(Buchstabenfarben[c]));
            p.drawText(QPoint(kasten.left(), kasten.top() + fm.ascent()), QString(b));
            p.restore();
        }
    p.restore();
}

QImage Rasterbild(const TWendelhag& m, int s, const QFont& schrift, QColor grund, int faktor)
{
    faktor = std::max(1, faktor);
    QImage bild(Rastergroesse(m, s) * faktor, QImage::Format_RGB32);
    bild.setDevicePixelRatio(faktor);
    bild.fill(grund);
    QPainter p(&bild);
    Malen(p, m, s, schrift, grund, faktor);
    return bild;
}

QString Titel(const TWendelhag& m)
{
    return QStringLiteral("Wendelhag %1 × %2").arg((m.Breite - 1) / 2).arg((m.Hoehe - 1) / 2);
}

void SeiteEinrichten(QPagedPaintDevice& seite)
{
    seite.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}

void SeiteMalen(QPainter& p, QPagedPaintDevice& seite, const TMotiv& motiv,
                const QFont& titelschrift)
{
    const TWendelhag& m = motiv.Labyrinth;
    if (m.Breite < 1 || m.Hoehe < 1) return;
    // The painter's origin is the corner of the printable area, in device units.
    const QRectF flaeche(QPointF(0, 0),
                         seite.pageLayout().paintRectPixels(seite.logicalDpiX()).size());
    QFont titel = titelschrift;
    titel.setPointSizeF(12);
    const QFontMetricsF fm(titel, &seite);
    const qreal zeile = fm.height();
    const qreal abstand = zeile / 2;

    const int s = Dateizelle(motiv.s);
    const QSizeF raster = Rastergroesse(m, s);
    const qreal f = std::min(flaeche.width() / raster.width(),
                             (flaeche.height() - zeile - abstand) / raster.height());
    if (f <= 0) return;
    const QSizeF gross = raster * f;
    const qreal oben = flaeche.top() + (flaeche.height() - zeile - abstand - gross.height()) / 2;
    const qreal links = flaeche.left() + (flaeche.width() - gross.width()) / 2;

    p.save();
    p.setFont(titel);
    p.setPen(Qt::black);
    p.drawText(QRectF(flaeche.left(), oben, flaeche.width(), zeile),
               Qt::AlignHCenter | Qt::AlignTop, Titel(m));
    p.translate(links, oben + zeile + abstand);
    p.scale(f, f);
    Malen(p, m, s, motiv.Schrift, motiv.Grund);
    p.restore();
}
