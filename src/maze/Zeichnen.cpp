#include "Zeichnen.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace {

constexpr char Buchstabe[5] = {'#', 'O', 0, 'S', 'Z'};
constexpr std::array<QRgb, 5> Schriftfarbe = {0xffffffff, 0xff000000, 0, 0xff000000, 0xff000000};

/// The font at a size in points, as a 96-dpi screen turns points into whole pixels.
QFont InPunkten(QFont schrift, int punkte)
{
    schrift.setPixelSize(std::max(1, (punkte * 96 + 36) / 72));
    return schrift;
}

TSchnitt Schneiden(const QFont& schrift, int s, int faktor)
{
    TSchnitt sch;
    sch.Punkte = Schriftgroesse(schrift, s);
    if (sch.Punkte == 0) return sch;
    sch.Schrift = InPunkten(schrift, sch.Punkte);
    const QFontMetrics fm(sch.Schrift);
    for (int c = 0; c < 5; ++c) {
        if (!Buchstabe[c]) continue;
        // The text call paints an opaque box of the text's extent in the square's colour,
        // then the letter on it; the tile is exactly that box.
        const QString text{QChar(Buchstabe[c])};
        const int breite = fm.horizontalAdvance(text);
        if (breite <= 0) continue;
        QImage kachel(breite * faktor, fm.height() * faktor, QImage::Format_RGB32);
        kachel.setDevicePixelRatio(faktor);
        kachel.fill(Farben[c]);
        QPainter p(&kachel);
        p.setFont(sch.Schrift);
        p.setPen(QColor::fromRgb(Schriftfarbe[c]));
        p.drawText(0, fm.ascent(), text);
        sch.Kachel[c] = kachel;
    }
    return sch;
}

/// Paints row y of m: its squares and letters left to right, so that each square covers
/// the part of its left neighbour's letter that runs into it.
void ZeileMalen(const TWendelhag& m, TLeinwand& l, const TSchnitt& sch, std::int32_t y)
{
    QImage& bild = l.Bild;
    const int k = l.Faktor;
    const int s = l.s;
    const int oben = ((y - 1) * s + 1) * k;
    const int seite = (s - 1) * k;
    const int bildBreite = bild.width();
    const qsizetype zeilenLaenge = bild.bytesPerLine() / 4;
    auto* basis = reinterpret_cast<QRgb*>(bild.bits()) + oben * zeilenLaenge;

    for (std::int32_t x = 1; x <= m.Breite; ++x) {
        const std::uint8_t c = std::min<std::uint8_t>(m.Feld[x][y], Ziel);
        const int links = ((x - 1) * s + 1) * k;
        QRgb* zeile = basis + links;
        for (int r = 0; r < seite; ++r, zeile += zeilenLaenge)
            std::fill_n(zeile, seite, Farben[c]);

        const QImage& kachel = sch.Kachel[c];
        if (kachel.isNull()) continue;
        // A letter starts 4 pixels into its square, level with its top row; it is cut
        // only by the edge of the picture.
        const int kLinks = ((x - 1) * s + 5) * k;
        const int breite = std::min<int>(kachel.width(), bildBreite - kLinks);
        if (breite <= 0) continue;
        QRgb* ziel = basis + kLinks;
        for (int r = 0; r < kachel.height(); ++r, ziel += zeilenLaenge)
            std::memcpy(ziel, kachel.constScanLine(r), breite * sizeof(QRgb));
    }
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
    l.Bild.fill(farbe);
    l.Gueltig = false;
}

void SchriftSetzen(TLeinwand& l, const QFont& schrift)
{
    l.Schrift = schrift;
    l.Schnitte.clear();
    l.Gueltig = false;
}

int Zellgroesse(const TWendelhag& m, QSize groesse)
{
    if (m.Breite < 1 || m.Hoehe < 1) return 0;
    return std::min(groesse.width() / m.Breite, groesse.height() / m.Hoehe);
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

QRect Zeichnen(const TWendelhag& m, TLeinwand& l)
{
    // A size the record cannot hold would read beyond the cell array; below 2 pixels a
    // square has no inside.
    if (m.Breite > MaxZellen || m.Hoehe > MaxZellen) return {};
    const int s = Zellgroesse(m, l.Bild.deviceIndependentSize().toSize());
    if (s < 2) return {};

    auto it = l.Schnitte.find(s);
    if (it == l.Schnitte.end()) it = l.Schnitte.emplace(s, Schneiden(l.Schrift, s, l.Faktor)).first;
    const TSchnitt& sch = it->second;

    const bool alles = !l.Gueltig || l.s != s || l.Breite != m.Breite || l.Hoehe != m.Hoehe;
    l.Gueltig = true;
    l.s = s;
    l.Breite = m.Breite;
    l.Hoehe = m.Hoehe;

    // A letter never leaves the rows of its own square, so a row whose cells are as last
    // painted already shows what painting it again would give.
    std::array<bool, 103> neu{};
    if (alles) {
        std::fill(neu.begin() + 1, neu.begin() + m.Hoehe + 1, true);
    } else {
        for (std::int32_t x = 1; x <= m.Breite; ++x) {
            if (std::memcmp(&m.Feld[x][1], &l.Zellen[x][1], m.Hoehe) == 0) continue;
            for (std::int32_t y = 1; y <= m.Hoehe; ++y)
                neu[y] = neu[y] || m.Feld[x][y] != l.Zellen[x][y];
        }
    }

    int erste = 0, letzte = 0;
    for (std::int32_t y = 1; y <= m.Hoehe; ++y) {
        if (!neu[y]) continue;
        ZeileMalen(m, l, sch, y);
        for (std::int32_t x = 1; x <= m.Breite; ++x) l.Zellen[x][y] = m.Feld[x][y];
        if (!erste) erste = y;
        letzte = y;
    }
    if (!erste) return {};
    const int breite = l.Bild.width() / l.Faktor;
    return QRect(0, (erste - 1) * s + 1, breite, (letzte - erste) * s + s - 1);
}
