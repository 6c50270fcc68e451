#include "Zeichnen.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

/// The font at a size in points, as a 96-dpi screen turns points into whole pixels.
QFont InPunkten(QFont schrift, int punkte)
{
    schrift.setPixelSize(std::max(1, (punkte * 96 + 36) / 72));
    return schrift;
}

/// The last column of the tile that differs from its box's colour; -1 when none does.
int TinteRechts(const QImage& kachel, QRgb grund)
{
    int rechts = -1;
    for (int r = 0; r < kachel.height(); ++r) {
        const auto* zeile = reinterpret_cast<const QRgb*>(kachel.constScanLine(r));
        for (int i = kachel.width() - 1; i > rechts; --i)
            if (zeile[i] != grund) {
                rechts = i;
                break;
            }
    }
    return rechts;
}

/// Stamps up to this many pixels wide are copied as a block of this width; their pixels
/// are followed by at least that many more.
constexpr int Block = 8;

/// Copies n pixels; short runs (small cells) by hand, where a call would cost more.
inline void Kopieren(QRgb* ziel, const QRgb* quelle, int n)
{
    if (n > 8) {
        std::memcpy(ziel, quelle, std::size_t(n) * sizeof(QRgb));
        return;
    }
    for (int i = 0; i < n; ++i)
        ziel[i] = quelle[i];
}

/// Where the squares of a row begin across, in logical pixels from the grid's left edge: the
/// grid lines left of the cells 1..Breite and, after them, the right one of the last cell.
using TSpalten = std::array<int, 104>;

/// Paints the pixel rows of the squares of row y of m: the grid line at the row's left edge,
/// then each cell's stamp, its square with the grid line to its right. `gebrochen`: the grid
/// has two pitches, its columns beginning at `spalten`.
void ZeileMalen(const TWendelhag& m, TLeinwand& l, const TSchnitt& sch, std::int32_t y,
                const TSpalten& spalten, bool gebrochen)
{
    QImage& bild = l.Bild;
    const int k = l.Faktor;
    const int s = l.s;
    const int oben = Kante(y - 1, l.Spanne.height(), m.Hoehe);
    // From here on the grid's top-left corner is column 0 of row 0.
    const int bildBreite = bild.width() - l.Versatz.x() * k;
    const qsizetype zeilenLaenge = bild.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb* zeile = reinterpret_cast<QRgb*>(bild.bits()) +
                  qsizetype(oben + 1 + l.Versatz.y()) * k * zeilenLaenge + l.Versatz.x() * k;

    std::array<const TStempel*, 103> stempel;
    int buchstabe = 0;
    for (std::int32_t x = 1; x <= m.Breite; ++x) {
        const auto code = std::min<std::uint8_t>(m.Feld[x][y], Zellarten - 1);
        stempel[x] =
            gebrochen && spalten[x] - spalten[x - 1] > s ? &sch.Breit[code] : &sch.Stempel[code];
        buchstabe = std::max(buchstabe, stempel[x]->Buchstabe);
    }

    const int seite = (Kante(y, l.Spanne.height(), m.Hoehe) - oben - 1) * k;
    const int rechts = std::min((spalten[m.Breite] + 1) * k, bildBreite);
    const int breite = s * k; // of every stamp at the whole pitch
    const std::int32_t schnell =
        breite <= Block && !gebrochen ? m.Breite - (Block + breite - 1) / breite : 0;
    for (int r = 0; r < seite; ++r, zeile += zeilenLaenge) {
        // Below the letters every pixel row of the squares is the same.
        if (r > buchstabe) {
            std::memcpy(zeile, zeile - zeilenLaenge, std::size_t(rechts) * sizeof(QRgb));
            continue;
        }
        std::fill(zeile, zeile + k, sch.Hintergrund);
        std::int32_t x = 1;
        // Narrow stamps go as a block of a fixed 8 pixels, which the compiler turns into a
        // few moves; what runs on past the stamp the next cells cover, so only the last few
        // cells, which no cell follows far enough, are copied to their exact width.
        for (; x <= schnell; ++x)
            std::memcpy(zeile + ((x - 1) * s + 1) * k,
                        &stempel[x]->Pixel[std::size_t(r) * stempel[x]->Breite],
                        Block * sizeof(QRgb));
        for (; x <= m.Breite; ++x) {
            const TStempel& st = *stempel[x];
            const int links = (spalten[x - 1] + 1) * k;
            Kopieren(zeile + links, &st.Pixel[std::size_t(r) * st.Breite],
                     std::min(st.Breite, bildBreite - links));
        }
    }
}

/// Paints the grid lines between the rows of m, above the first and below the last.
void QuerlinienMalen(const TWendelhag& m, TLeinwand& l)
{
    QImage& bild = l.Bild;
    const int k = l.Faktor;
    const int links = l.Versatz.x() * k;
    const int rechts = std::min(links + (l.Spanne.width() + 1) * k, bild.width());
    for (std::int32_t y = 0; y <= m.Hoehe; ++y) {
        const int linie = Kante(y, l.Spanne.height(), m.Hoehe) + l.Versatz.y();
        for (int r = linie * k; r < (linie + 1) * k && r < bild.height(); ++r) {
            auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(r));
            std::fill(zeile + links, zeile + rechts, l.Hintergrund);
        }
    }
}

/// Marks in `neu` the rows 1..Hoehe of m whose cells differ from those last painted.
void GeaenderteZeilen(const TWendelhag& m, const TLeinwand& l, std::array<bool, 103>& neu)
{
    // Columns 1..Breite lie one after another in memory: one pass over them, 64 cells a
    // block, finds every change far cheaper than a comparison per column. Only a block that
    // differs is looked at cell by cell.
    constexpr std::size_t spalte = sizeof(m.Feld[0]);
    constexpr std::size_t block = 64;
    const auto* a = reinterpret_cast<const unsigned char*>(&m.Feld[1]);
    const auto* b = reinterpret_cast<const unsigned char*>(&l.Zellen[1]);
    const std::size_t laenge = spalte * std::size_t(m.Breite);
    auto zellen = [&](std::size_t von, std::size_t bis) {
        for (std::size_t j = von; j < bis; ++j)
            if (a[j] != b[j]) {
                const auto y = std::int32_t(j % spalte);
                if (y >= 1 && y <= m.Hoehe) neu[y] = true;
            }
    };
    std::size_t i = 0;
    for (; i + block <= laenge; i += block) {
        std::uint64_t wa[block / 8], wb[block / 8];
        std::memcpy(wa, a + i, block);
        std::memcpy(wb, b + i, block);
        std::uint64_t unterschied = 0;
        for (std::size_t k = 0; k < block / 8; ++k)
            unterschied |= wa[k] ^ wb[k];
        if (unterschied) zellen(i, i + block);
    }
    zellen(i, laenge);
}

} // namespace

TLeinwand NeueLeinwand(QSize groesse, const QFont& schrift, QColor hintergrund, int faktor)
{
    TLeinwand l;
    l.Faktor = std::max(1, faktor);
    l.Bild = QImage(groesse * l.Faktor, QImage::Format_RGB32);
    l.Bild.setDevicePixelRatio(l.Faktor);
    l.Schrift = schrift;
    Fuellen(l, hintergrund);
    return l;
}

void Fuellen(TLeinwand& l, QColor farbe)
{
    l.Hintergrund = farbe.rgb();
    l.Bild.fill(l.Hintergrund);
    l.Gueltig = false;
    l.Zeigt = false;
}

std::optional<TWendelhag> Gezeigt(const TLeinwand& l)
{
    if (!l.Zeigt) return std::nullopt;
    TWendelhag m;
    m.Breite = l.Breite;
    m.Hoehe = l.Hoehe;
    m.Feld = l.Zellen;
    return m;
}

void GroesseSetzen(TLeinwand& l, QSize groesse)
{
    const std::optional<TWendelhag> m = Gezeigt(l);
    if (l.Bild.size() != groesse * l.Faktor) {
        // Swapped, not copied: whoever holds a copy of either picture keeps it as it was,
        // since painting into a shared picture gives it bytes of its own first.
        TVorrat jetzt{std::move(l.Bild),
                      l.Gueltig && l.Zeigt,
                      l.Hintergrund,
                      l.Versatz,
                      l.s,
                      l.Spanne,
                      l.Breite,
                      l.Hoehe,
                      l.Zellen};
        std::swap(jetzt, l.Vorrat);
        l.Bild = std::move(jetzt.Bild);
        // A zoom switched back and forth finds both pictures as they were: a wipe and every
        // cell painted again would cost more than all the rest of the change.
        if (m && jetzt.Gueltig && l.Bild.size() == groesse * l.Faktor &&
            jetzt.Hintergrund == l.Hintergrund && jetzt.Breite == m->Breite &&
            jetzt.Hoehe == m->Hoehe) {
            l.Gueltig = l.Zeigt = true;
            l.Versatz = jetzt.Versatz;
            l.s = jetzt.s;
            l.Spanne = jetzt.Spanne;
            l.Breite = jetzt.Breite;
            l.Hoehe = jetzt.Hoehe;
            l.Zellen = jetzt.Zellen;
            Zeichnen(*m, l);
            return;
        }
    }
    if (l.Bild.size() != groesse * l.Faktor) {
        l.Bild = QImage(groesse * l.Faktor, QImage::Format_RGB32);
        l.Bild.setDevicePixelRatio(l.Faktor);
    }
    Fuellen(l, QColor::fromRgb(l.Hintergrund));
    if (m) Zeichnen(*m, l);
}

void SchemaSetzen(TLeinwand& l, const TFarbschema& schema)
{
    if (schema == l.Schema) return;
    l.Schema = schema;
    l.Schnitte.clear();
    l.Gueltig = false;
    l.Vorrat.Gueltig = false;
}

void SchriftSetzen(TLeinwand& l, const QFont& schrift)
{
    l.Schrift = schrift;
    l.Schnitte.clear();
    l.Gueltig = false;
    l.Vorrat.Gueltig = false;
}

int Zellgroesse(const TWendelhag& m, QSize groesse)
{
    if (m.Breite < 1 || m.Hoehe < 1) return 0;
    return std::min(groesse.width() / m.Breite, groesse.height() / m.Hoehe);
}

QSize Rasterspanne(const TWendelhag& m, QSize groesse, bool gebrochen)
{
    if (m.Breite < 1 || m.Hoehe < 1) return {};
    if (!gebrochen) {
        const int s = Zellgroesse(m, groesse);
        return QSize(m.Breite * s, m.Hoehe * s);
    }
    // The grid lines take a pixel more than the span: the last one on the last row.
    const long long w = std::max(0, groesse.width() - 1);
    const long long h = std::max(0, groesse.height() - 1);
    if (w * m.Hoehe <= h * m.Breite) return QSize(int(w), int(w * m.Hoehe / m.Breite));
    return QSize(int(h * m.Breite / m.Hoehe), int(h));
}

QPoint Rasterversatz(QSize groesse, QSize raster, QSize ruhe)
{
    if (!ruhe.isValid()) return {};
    auto achse = [](int g, int r, int ruhig) {
        return std::max(0, std::min((g - r) / 2, g - ruhig));
    };
    return {achse(groesse.width(), raster.width(), ruhe.width()),
            achse(groesse.height(), raster.height(), ruhe.height())};
}

std::optional<QPoint> ZelleAn(const TLeinwand& l, QPoint punkt)
{
    if (!l.Zeigt || !l.Gueltig || l.s < 1) return std::nullopt;
    const QPoint p = punkt - l.Versatz;
    if (p.x() < 0 || p.y() < 0 || p.x() >= l.Spanne.width() || p.y() >= l.Spanne.height())
        return std::nullopt;
    // The last cell whose grid line left of it (Kante) lies at or before p.
    auto zelle = [](int p, int spanne, int n) {
        return int((static_cast<long long>(p + 1) * n - 1) / spanne) + 1;
    };
    return QPoint(zelle(p.x(), l.Spanne.width(), l.Breite),
                  zelle(p.y(), l.Spanne.height(), l.Hoehe));
}

QRect Zellquadrat(const TLeinwand& l, QPoint zelle)
{
    if (!l.Zeigt || !l.Gueltig || l.s < 1) return {};
    const int links = Kante(zelle.x() - 1, l.Spanne.width(), l.Breite);
    const int oben = Kante(zelle.y() - 1, l.Spanne.height(), l.Hoehe);
    return QRect(l.Versatz + QPoint(links + 1, oben + 1),
                 QSize(Kante(zelle.x(), l.Spanne.width(), l.Breite) - links - 1,
                       Kante(zelle.y(), l.Spanne.height(), l.Hoehe) - oben - 1));
}

std::optional<QFont> Buchstabenschrift(const QFont& schrift, int s)
{
    const int punkte = Schriftgroesse(schrift, s);
    if (punkte == 0) return std::nullopt;
    return InPunkten(schrift, punkte);
}

int Schriftgroesse(const QFont& schrift, int s)
{
    // Counting down from s points until "X" is lower than s pixels leaves every letter's
    // box inside the s − 1 painted rows of its square. Sizes below 1 point do not exist,
    // so a font that is still too high there gets no letters at all.
    for (int punkte = s; punkte >= 1; --punkte)
        if (QFontMetrics(InPunkten(schrift, punkte)).height() < s) return punkte;
    return 0;
}

std::optional<int> BuchstabenEinzug(int seite, int faktor, int tinteRechts)
{
    // A letter that ran over the grid line would stay there once its cell lost the letter,
    // and one cut by the next square cannot be read; so it moves left until it fits.
    // Whole logical pixels, so that a painter that works in them puts the letter on the
    // same device pixels.
    const int raum = seite - 1 - tinteRechts;
    if (raum < 0) return std::nullopt;
    return std::min(4, raum / faktor) * faktor;
}

TGrossschrift Grossschrift(const QFont& schrift, int s, int faktor)
{
    TGrossschrift g;
    const int k = std::max(1, faktor);
    // Measured in device pixels, as the letters are rasterised: a screen of two device pixels
    // a pixel hints them at twice the size. A pixel to spare on each side keeps the ink off
    // the grid lines, one device pixel more the edge that smoothing adds; below three pixels
    // of ink a letter is a smudge.
    const double seite = (s - 1) * k;
    const double raum = seite - 2 * k - 1;
    if (raum < 3 * k) return g;
    QFont f = schrift;
    f.setWeight(QFont::Black);
    const QString hoch = QStringLiteral("#OSZ");
    for (int pixel = 2 * s; pixel >= 3; --pixel) {
        QFont geraet = f;
        geraet.setPixelSize(pixel * k);
        const QFontMetricsF fm(geraet);
        const QRectF zeile = fm.tightBoundingRect(hoch);
        qreal breitest = 0;
        for (const char c : Buchstaben)
            if (c) breitest = std::max(breitest, fm.tightBoundingRect(QString(QChar(c))).width());
        if (zeile.height() > raum || breitest > raum) continue;
        g.Passt = true;
        g.Schrift = f;
        g.Schrift.setPixelSize(pixel);
        // Whole device pixels keep every stroke sharp, and the screen and the files alike.
        const qreal oben = std::floor((seite - zeile.height()) / 2 - zeile.top()) / k;
        for (int c = 0; c < Zellarten; ++c) {
            if (!Buchstaben[c]) continue;
            const QRectF tinte = fm.tightBoundingRect(QString(QChar(Buchstaben[c])));
            g.Ursprung[c] =
                QPointF(std::floor((seite - tinte.width()) / 2 - tinte.left()) / k, oben);
        }
        return g;
    }
    return g;
}

TSchnitt Zuschnitt(const QFont& schrift, int s, int faktor, QRgb hintergrund,
                   const TFarbschema& schema, bool gebrochen)
{
    const auto& farben = schema.Quadrat;
    TSchnitt sch;
    sch.Hintergrund = hintergrund;
    sch.Einzug.fill(-1);
    const int seite = (s - 1) * faktor;
    if (schema.Gross) {
        // Each letter's box is its whole square, the letter in the middle of it.
        const TGrossschrift g = Grossschrift(schrift, s, faktor);
        if (g.Passt) {
            sch.Punkte = g.Schrift.pixelSize();
            sch.Schrift = g.Schrift;
            for (int c = 0; c < Zellarten; ++c) {
                if (!Buchstaben[c]) continue;
                QImage kachel(seite, seite, QImage::Format_RGB32);
                kachel.setDevicePixelRatio(faktor);
                kachel.fill(farben[c]);
                QPainter p(&kachel);
                p.setFont(g.Schrift);
                p.setPen(QColor::fromRgb(schema.Buchstabe[c]));
                p.drawText(g.Ursprung[c], QString(QChar(Buchstaben[c])));
                p.end();
                sch.Kachel[c] = kachel;
                sch.Einzug[c] = 0;
            }
        }
    } else {
        sch.Punkte = Schriftgroesse(schrift, s);
    }
    if (!schema.Gross && sch.Punkte > 0) {
        sch.Schrift = InPunkten(schrift, sch.Punkte);
        const QFontMetrics fm(sch.Schrift);
        for (int c = 0; c < Zellarten; ++c) {
            if (!Buchstaben[c] || fm.height() < 2) continue;
            // The text call paints an opaque box of the text's extent in the square's
            // colour, then the letter on it; the tile is exactly that box.
            const QString text{QChar(Buchstaben[c])};
            const int breite = fm.horizontalAdvance(text);
            if (breite <= 0) continue;
            QImage kachel(breite * faktor, fm.height() * faktor, QImage::Format_RGB32);
            kachel.setDevicePixelRatio(faktor);
            kachel.fill(farben[c]);
            QPainter p(&kachel);
            p.setFont(sch.Schrift);
            p.setPen(QColor::fromRgb(schema.Buchstabe[c]));
            p.drawText(0, fm.ascent(), text);
            p.end();
            const int tinte = TinteRechts(kachel, farben[c]);
            const std::optional<int> einzug = BuchstabenEinzug(seite, faktor, tinte);
            if (tinte < 0 || !einzug) continue;
            sch.Kachel[c] = kachel;
            sch.Einzug[c] = *einzug;
        }
    }

    // Square first, the letter's box over it, then the grid line to its right: the pixels
    // that painting the cells one after another leaves, the next square covering the rest
    // of a box that runs on past the grid line. A grid of two pitches has squares a pixel
    // higher too; the rows from the letter's on are all alike, so a lower cell takes fewer.
    sch.Gebrochen = gebrochen;
    const int zeilen = gebrochen ? seite + faktor : seite;
    auto stempeln = [&](std::array<TStempel, Zellarten>& stempel, int quadrat) {
        const int breite = quadrat + faktor;
        for (int c = 0; c < Zellarten; ++c) {
            TStempel& st = stempel[c];
            const QImage& k = sch.Kachel[c];
            st.Breite = breite;
            st.Zeilen = zeilen;
            st.Buchstabe = k.isNull() ? 0 : std::min(k.height(), seite);
            st.Pixel.resize(std::size_t(breite) * zeilen + Block);
            for (int r = 0; r < zeilen; ++r) {
                QRgb* zeile = &st.Pixel[std::size_t(r) * breite];
                std::fill(zeile, zeile + quadrat, farben[c]);
                std::fill(zeile + quadrat, zeile + breite, hintergrund);
                if (r < st.Buchstabe) {
                    const int einzug = sch.Einzug[c];
                    std::memcpy(zeile + einzug, k.constScanLine(r),
                                std::size_t(std::min(k.width(), breite - einzug)) * sizeof(QRgb));
                }
            }
        }
    };
    stempeln(sch.Stempel, seite);
    if (gebrochen) stempeln(sch.Breit, seite + faktor);
    return sch;
}

std::array<QRect, Zellarten> Buchstabenkaesten(const QFont& schrift, int s, int faktor,
                                               const TFarbschema& schema)
{
    std::array<QRect, Zellarten> kaesten{};
    if (s < 2) return kaesten;
    faktor = std::max(1, faktor);
    const TSchnitt sch = Zuschnitt(schrift, s, faktor, 0, schema);
    for (int c = 0; c < Zellarten; ++c) {
        const QImage& k = sch.Kachel[c];
        if (k.isNull()) continue;
        kaesten[c] = QRect(1 + sch.Einzug[c] / faktor, 1, k.width() / faktor, k.height() / faktor);
    }
    return kaesten;
}

QRect Zeichnen(const TWendelhag& m, TLeinwand& l)
{
    // A size the record cannot hold would read beyond the cell array; below 2 pixels a
    // square has no inside.
    if (m.Breite > MaxZellen || m.Hoehe > MaxZellen) return {};
    const QSize groesse = l.Bild.deviceIndependentSize().toSize();
    const QSize spanne = Rasterspanne(m, groesse, l.Gebrochen);
    if (spanne.isEmpty()) return {};
    const int s = std::min(spanne.width() / m.Breite, spanne.height() / m.Hoehe);
    if (s < 2) return {};
    const bool gebrochen = spanne != QSize(m.Breite * s, m.Hoehe * s);

    auto it = l.Schnitte.find(s);
    if (it != l.Schnitte.end() &&
        (it->second.Hintergrund != l.Hintergrund || (gebrochen && !it->second.Gebrochen))) {
        l.Schnitte.erase(it);
        it = l.Schnitte.end();
    }
    if (it == l.Schnitte.end())
        it = l.Schnitte
                 .emplace(s, Zuschnitt(l.Schrift, s, l.Faktor, l.Hintergrund, l.Schema, gebrochen))
                 .first;
    const TSchnitt& sch = it->second;

    // A grid that moves leaves nothing of itself behind where it was.
    const QPoint versatz = Rasterversatz(groesse, spanne + QSize(1, 1), l.Ruhe);
    const bool verschoben = versatz != l.Versatz;
    if (verschoben) {
        l.Bild.fill(l.Hintergrund);
        l.Versatz = versatz;
    }

    const bool alles = verschoben || !l.Gueltig || l.s != s || l.Spanne != spanne ||
                       l.Breite != m.Breite || l.Hoehe != m.Hoehe;
    l.Gueltig = true;
    l.Zeigt = true;
    l.s = s;
    l.Spanne = spanne;
    l.Breite = m.Breite;
    l.Hoehe = m.Hoehe;

    // A letter never leaves the rows of its own square, so a row whose cells are as last
    // painted already shows what painting it again would give.
    std::array<bool, 103> neu{};
    if (alles) {
        std::fill(neu.begin() + 1, neu.begin() + m.Hoehe + 1, true);
        QuerlinienMalen(m, l);
    } else {
        GeaenderteZeilen(m, l, neu);
    }

    // Where the columns begin, worked out at the first row painted: a step changes a cell or
    // two, and at the whole pitch a product is cheaper than the quotient of a spread pitch.
    TSpalten spalten;
    int erste = 0, letzte = 0;
    for (std::int32_t y = 1; y <= m.Hoehe; ++y) {
        if (!neu[y]) continue;
        if (!erste)
            for (std::int32_t x = 0; x <= m.Breite; ++x)
                spalten[x] = gebrochen ? Kante(x, spanne.width(), m.Breite) : x * s;
        ZeileMalen(m, l, sch, y, spalten, gebrochen);
        if (!alles)
            for (std::int32_t x = 1; x <= m.Breite; ++x)
                l.Zellen[x][y] = m.Feld[x][y];
        if (!erste) erste = y;
        letzte = y;
    }
    if (alles) l.Zellen = m.Feld;
    if (verschoben) return QRect(QPoint(0, 0), groesse);
    const int breite = std::min(spanne.width() + 1, groesse.width() - versatz.x());
    if (alles)
        return QRect(versatz,
                     QSize(breite, std::min(spanne.height() + 1, groesse.height() - versatz.y())));
    if (!erste) return {};
    const int oben = Kante(erste - 1, spanne.height(), m.Hoehe);
    return QRect(versatz.x(), versatz.y() + oben + 1, breite,
                 Kante(letzte, spanne.height(), m.Hoehe) - oben - 1);
}
