#include "Zeichnen.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace {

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
    if (sch.Punkte > 0) {
        sch.Schrift = InPunkten(schrift, sch.Punkte);
        const QFontMetrics fm(sch.Schrift);
        for (int c = 0; c < 5; ++c) {
            if (!Buchstaben[c]) continue;
            // The text call paints an opaque box of the text's extent in the square's
            // colour, then the letter on it; the tile is exactly that box.
            const QString text{QChar(Buchstaben[c])};
            const int breite = fm.horizontalAdvance(text);
            if (breite <= 0) continue;
            QImage kachel(breite * faktor, fm.height() * faktor, QImage::Format_RGB32);
            kachel.setDevicePixelRatio(faktor);
            kachel.fill(Farben[c]);
            QPainter p(&kachel);
            p.setFont(sch.Schrift);
            p.setPen(QColor::fromRgb(Buchstabenfarben[c]));
            p.drawText(0, fm.ascent(), text);
            sch.Kachel[c] = kachel;
        }
    }

    // Square first, letter over it: the same pixels the two calls leave, in one block.
    // The letter starts 4 pixels into the square, level with its top row.
    const int seite = (s - 1) * faktor;
    const int einzug = 4 * faktor;
    for (int c = 0; c < 5; ++c) {
        TStempel& st = sch.Stempel[c];
        const QImage& k = sch.Kachel[c];
        st.Seite = seite;
        st.Zeilen = seite;
        st.Buchstabe = k.isNull() ? 0 : std::min(k.height(), seite);
        st.Breite = k.isNull() ? seite : std::max(seite, einzug + k.width());
        st.Vorn = k.isNull() || einzug <= seite ? st.Breite : seite;
        st.Hinten = st.Vorn == st.Breite ? st.Breite : einzug;
        st.Pixel.assign(std::size_t(st.Breite) * st.Zeilen, Farben[c]);
        for (int r = 0; r < st.Buchstabe; ++r)
            std::memcpy(&st.Pixel[std::size_t(r) * st.Breite + einzug], k.constScanLine(r),
                        std::size_t(k.width()) * sizeof(QRgb));
    }
    return sch;
}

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

/// Paints row y of m. Its cells are painted left to right, so each square covers the part
/// of its left neighbour's letter that runs into it; pixel rows are independent of each
/// other, so going row by row keeps that order and stays in the cache.
void ZeileMalen(const TWendelhag& m, TLeinwand& l, const TSchnitt& sch, std::int32_t y)
{
    QImage& bild = l.Bild;
    const int k = l.Faktor;
    const int s = l.s;
    const int bildBreite = bild.width();
    const qsizetype zeilenLaenge = bild.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb* zeile =
        reinterpret_cast<QRgb*>(bild.bits()) + qsizetype((y - 1) * s + 1) * k * zeilenLaenge;

    std::array<const TStempel*, 103> stempel;
    for (std::int32_t x = 1; x <= m.Breite; ++x)
        stempel[x] = &sch.Stempel[std::min<std::uint8_t>(m.Feld[x][y], Ziel)];

    const int seite = (s - 1) * k;
    for (int r = 0; r < seite; ++r, zeile += zeilenLaenge) {
        for (std::int32_t x = 1; x <= m.Breite; ++x) {
            const TStempel& st = *stempel[x];
            const int links = ((x - 1) * s + 1) * k;
            const QRgb* quelle = &st.Pixel[std::size_t(r) * st.Breite];
            QRgb* ziel = zeile + links;
            // A letter is cut only by the edge of the picture.
            const int rand = bildBreite - links;
            if (r >= st.Buchstabe) {
                Kopieren(ziel, quelle, st.Seite);
                continue;
            }
            Kopieren(ziel, quelle, std::min(st.Vorn, rand));
            const int hinten = std::min(st.Breite, rand);
            if (hinten > st.Hinten)
                Kopieren(ziel + st.Hinten, quelle + st.Hinten, hinten - st.Hinten);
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
    l.Bild.fill(farbe);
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
    l.Zeigt = true;
    l.s = s;
    l.Breite = m.Breite;
    l.Hoehe = m.Hoehe;

    // A letter never leaves the rows of its own square, so a row whose cells are as last
    // painted already shows what painting it again would give.
    std::array<bool, 103> neu{};
    if (alles)
        std::fill(neu.begin() + 1, neu.begin() + m.Hoehe + 1, true);
    else
        GeaenderteZeilen(m, l, neu);

    int erste = 0, letzte = 0;
    for (std::int32_t y = 1; y <= m.Hoehe; ++y) {
        if (!neu[y]) continue;
        ZeileMalen(m, l, sch, y);
        if (!alles)
            for (std::int32_t x = 1; x <= m.Breite; ++x)
                l.Zellen[x][y] = m.Feld[x][y];
        if (!erste) erste = y;
        letzte = y;
    }
    if (alles) l.Zellen = m.Feld;
    if (!erste) return {};
    const int breite = l.Bild.width() / l.Faktor;
    return QRect(0, (erste - 1) * s + 1, breite, (letzte - erste) * s + s - 1);
}
