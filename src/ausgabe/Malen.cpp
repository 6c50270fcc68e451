#include "Malen.h"

#include "Zeichnen.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>

#include <algorithm>
#include <tuple>

namespace {

/// Paints the letter of code c, if it has one, into the square of the cell whose top-left
/// corner (the grid lines' crossing) is `ecke`: on its box in the square's colour, placed as
/// Buchstabenkaesten says, in the font that fm measures and the painter holds.
void BuchstabeMalen(QPainter& p, int c, QPoint ecke, int s,
                    const std::array<QRect, Zellarten>& kaesten, const QFontMetrics& fm,
                    const TFarbschema& schema, const TGrossschrift& gross)
{
    if (!Buchstaben[c]) return;
    if (schema.Gross) {
        // The letter in the middle of its square, as the screen has it; the square is its box.
        if (!gross.Passt) return;
        p.save();
        p.setFont(gross.Schrift);
        p.setPen(QColor::fromRgb(schema.Buchstabe[c]));
        p.drawText(QPointF(ecke + QPoint(1, 1)) + gross.Ursprung[c],
                   QString(QChar::fromLatin1(Buchstaben[c])));
        p.restore();
        return;
    }
    // The box ends at the grid line right of its square, as on the screen; beyond it the
    // next square, or nothing at the grid's edge.
    const QRect kasten = kaesten[c].translated(ecke) & QRect(ecke, QSize(s + 1, s));
    if (kasten.isEmpty()) return;
    p.fillRect(kasten, QColor::fromRgb(schema.Quadrat[c]));
    // A glyph that overhangs its box is cut to it, as on the screen.
    p.save();
    p.setClipRect(kasten, Qt::IntersectClip);
    p.setPen(QColor::fromRgb(schema.Buchstabe[c]));
    p.drawText(QPoint(kasten.left(), kasten.top() + fm.ascent()),
               QString(QChar::fromLatin1(Buchstaben[c])));
    p.restore();
}

bool Malbar(const TWendelhag& m, int s)
{
    return s >= 2 && m.Breite >= 1 && m.Hoehe >= 1 && m.Breite <= MaxZellen && m.Hoehe <= MaxZellen;
}

} // namespace

int Dateizelle(int s)
{
    // 24 pixels keep the letters legible on paper and in documents; a larger box keeps its own.
    return std::max(24, s);
}

QSize Rastergroesse(const TWendelhag& m, int s)
{
    return QSize(m.Breite * s + 1, m.Hoehe * s + 1);
}

void Malen(QPainter& p, const TWendelhag& m, int s, const QFont& schrift, QColor grund, int faktor,
           const TFarbschema& schema)
{
    if (!Malbar(m, s)) return;
    p.save();
    p.fillRect(QRect(QPoint(0, 0), Rastergroesse(m, s)), grund);
    const std::optional<QFont> buchstaben = Buchstabenschrift(schrift, s);
    const QFontMetrics fm(buchstaben.value_or(schrift));
    if (buchstaben) p.setFont(*buchstaben);
    const std::array<QRect, Zellarten> kaesten = Buchstabenkaesten(schrift, s, faktor, schema);
    const TGrossschrift gross = schema.Gross ? Grossschrift(schrift, s, faktor) : TGrossschrift{};
    // Cell after cell, row by row, as the screen paints: each square covers whatever of its
    // left neighbour's letter ran into it.
    for (std::int32_t y = 1; y <= m.Hoehe; ++y)
        for (std::int32_t x = 1; x <= m.Breite; ++x) {
            const int c = std::min<std::uint8_t>(m.Feld[x][y], Zellarten - 1);
            const QPoint ecke((x - 1) * s, (y - 1) * s);
            p.fillRect(QRect(ecke + QPoint(1, 1), QSize(s - 1, s - 1)),
                       QColor::fromRgb(schema.Quadrat[c]));
            if (buchstaben || schema.Gross)
                BuchstabeMalen(p, c, ecke, s, kaesten, fm, schema, gross);
        }
    p.restore();
}

QImage Rasterbild(const TWendelhag& m, int s, const QFont& schrift, QColor grund, int faktor,
                  const TFarbschema& schema)
{
    faktor = std::max(1, faktor);
    QImage bild(Rastergroesse(m, s) * faktor, QImage::Format_RGB32);
    bild.setDevicePixelRatio(faktor);
    bild.fill(grund);
    QPainter p(&bild);
    Malen(p, m, s, schrift, grund, faktor, schema);
    return bild;
}

void DateiMalen(QPainter& p, const TWendelhag& m, int s, const QFont& schrift, QColor grund,
                const TFarbschema& schema)
{
    if (!Malbar(m, s)) return;
    p.save();
    const QSize raster = Rastergroesse(m, s);
    // Open floor is everywhere a square of another code is not. The runs of each code go
    // out under one brush: a vector file holds them as one group of rectangles.
    p.fillRect(QRect(QPoint(0, 0), raster), QColor::fromRgb(schema.Quadrat[Frei]));
    std::array<QList<QRect>, Zellarten> laeufe;
    for (std::int32_t y = 1; y <= m.Hoehe; ++y)
        for (std::int32_t x = 1; x <= m.Breite;) {
            const int c = std::min<std::uint8_t>(m.Feld[x][y], Zellarten - 1);
            std::int32_t bis = x;
            while (bis < m.Breite && std::min<std::uint8_t>(m.Feld[bis + 1][y], Zellarten - 1) == c)
                ++bis;
            if (c != Frei)
                laeufe[c] << QRect((x - 1) * s + 1, (y - 1) * s + 1, (bis - x + 1) * s - 1, s - 1);
            x = bis + 1;
        }
    p.setPen(Qt::NoPen);
    for (int c : {int(Wand), int(Weg), int(Start), int(Ziel), int(Besucht), int(Rand)}) {
        if (laeufe[c].isEmpty()) continue;
        p.setBrush(QColor::fromRgb(schema.Quadrat[c]));
        p.drawRects(laeufe[c]);
    }
    // The grid lines over the runs part them into squares again.
    QList<QRect> linien;
    for (std::int32_t x = 0; x <= m.Breite; ++x)
        linien << QRect(x * s, 0, 1, raster.height());
    for (std::int32_t y = 0; y <= m.Hoehe; ++y)
        linien << QRect(0, y * s, raster.width(), 1);
    p.setBrush(grund);
    p.drawRects(linien);

    // On paper a letter on every wall is noise and ink; start and goal need theirs, and so
    // do the breadth-first search's marks, whose colours a grey printout loses.
    const std::optional<QFont> buchstaben = Buchstabenschrift(schrift, s);
    if (buchstaben || schema.Gross) {
        if (buchstaben) p.setFont(*buchstaben);
        const QFontMetrics fm(buchstaben.value_or(schrift));
        const std::array<QRect, Zellarten> kaesten = Buchstabenkaesten(schrift, s, 1, schema);
        const TGrossschrift gross = schema.Gross ? Grossschrift(schrift, s) : TGrossschrift{};
        for (std::int32_t y = 1; y <= m.Hoehe; ++y)
            for (std::int32_t x = 1; x <= m.Breite; ++x) {
                const int c = std::min<std::uint8_t>(m.Feld[x][y], Zellarten - 1);
                if (c == Start || c == Ziel || c == Besucht || c == Rand)
                    BuchstabeMalen(p, c, QPoint((x - 1) * s, (y - 1) * s), s, kaesten, fm, schema,
                                   gross);
            }
    }
    p.restore();
}

QImage Dateibild(const TWendelhag& m, int s, const QFont& schrift, QColor grund,
                 const TFarbschema& schema)
{
    QImage bild(Rastergroesse(m, s), QImage::Format_RGB32);
    bild.fill(grund);
    QPainter p(&bild);
    DateiMalen(p, m, s, schrift, grund, schema);
    return bild;
}

QString Titel(const TWendelhag& m)
{
    return QCoreApplication::translate("Malen", "Wendelhag %1 × %2")
        .arg((m.Breite - 1) / 2)
        .arg((m.Hoehe - 1) / 2);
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
    DateiMalen(p, m, s, motiv.Schrift, motiv.Grund, motiv.Schema);
    p.restore();
}

QString Standardaufgabe()
{
    return QCoreApplication::translate("Malen", "Finde den Weg von S nach Z.");
}

int Seitenzahl(const TArbeitsblatt& blatt)
{
    return blatt.Loesung ? 2 : 1;
}

void ArbeitsblattMalen(QPainter& p, QPagedPaintDevice& seite, const TArbeitsblatt& blatt,
                       const TMotiv& motiv, const QFont& titelschrift)
{
    const TWendelhag& m = blatt.Labyrinth;
    if (m.Breite < 1 || m.Hoehe < 1) return;
    const QRectF flaeche(QPointF(0, 0),
                         seite.pageLayout().paintRectPixels(seite.logicalDpiX()).size());
    QFont ueberschrift = titelschrift;
    ueberschrift.setPointSizeF(16);
    ueberschrift.setBold(true);
    QFont text = titelschrift;
    text.setPointSizeF(12);
    const QFontMetricsF fu(ueberschrift, &seite), ft(text, &seite);
    // The heading, then the line to write on between gaps, then the maze: on both pages in
    // the same place, so that the solution lies over the sheet the class filled in.
    const qreal zeile = flaeche.top() + fu.height() + ft.height();
    // The task, when there is one, a line and a half under those to write on.
    const qreal aufgabe = zeile + 2.5 * ft.height();
    const qreal kopf = fu.height() + (blatt.Aufgabe.isEmpty() ? 3.5 : 5) * ft.height();

    const int s = Dateizelle(motiv.s);
    const QSizeF raster = Rastergroesse(m, s);
    const qreal f =
        std::min(flaeche.width() / raster.width(), (flaeche.height() - kopf) / raster.height());
    if (f <= 0) return;
    const QPointF ecke(flaeche.left() + (flaeche.width() - raster.width() * f) / 2,
                       flaeche.top() + kopf);
    const qreal punkt = seite.logicalDpiY() / 72.0;

    auto malen = [&](const QString& titel, const TWendelhag& labyrinth, bool linien) {
        p.save();
        p.setPen(Qt::black);
        p.setFont(ueberschrift);
        p.drawText(QRectF(flaeche.left(), flaeche.top(), flaeche.width(), fu.height()),
                   Qt::AlignHCenter | Qt::AlignTop, titel);
        if (linien) {
            p.setFont(text);
            const qreal grundlinie = zeile + ft.ascent();
            p.setPen(QPen(Qt::black, 0.75 * punkt));
            // "Name:" takes the left three fifths, "Datum:" the rest.
            const qreal mitte = flaeche.left() + flaeche.width() * 0.6;
            const qreal luecke = ft.horizontalAdvance(QStringLiteral("  "));
            for (const auto& [wort, von, bis] :
                 {std::tuple{QCoreApplication::translate("Malen", "Name:"), flaeche.left(),
                             mitte - 2 * luecke},
                  std::tuple{QCoreApplication::translate("Malen", "Datum:"), mitte,
                             flaeche.right()}}) {
                p.drawText(QPointF(von, grundlinie), wort);
                const qreal start = von + ft.horizontalAdvance(wort) + luecke / 2;
                p.drawLine(QPointF(start, grundlinie + 2 * punkt),
                           QPointF(bis, grundlinie + 2 * punkt));
            }
            // One line: what does not fit ends in "…" rather than running over the maze.
            p.drawText(QPointF(flaeche.left(), aufgabe + ft.ascent()),
                       ft.elidedText(blatt.Aufgabe, Qt::ElideRight, flaeche.width()));
        }
        p.translate(ecke);
        p.scale(f, f);
        DateiMalen(p, labyrinth, s, motiv.Schrift, motiv.Grund, motiv.Schema);
        p.restore();
    };
    const QString titel = blatt.Titel.isEmpty() ? Titel(m) : blatt.Titel;
    malen(titel, m, true);
    if (!blatt.Loesung) return;
    seite.newPage();
    malen(QCoreApplication::translate("Malen", "Lösung – %1").arg(titel), *blatt.Loesung, false);
}
