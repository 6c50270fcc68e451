#include "Anordnung.h"

#include "Zeichnen.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

int Skaliert(int laenge, int prozent)
{
    // Halves away from zero, so that a length and its negative scale alike.
    const long long p = static_cast<long long>(laenge) * prozent;
    return int(p >= 0 ? (p + 50) / 100 : -((-p + 50) / 100));
}

QRect Skaliert(const QRect& r, int prozent)
{
    const int links = Skaliert(r.x(), prozent), oben = Skaliert(r.y(), prozent);
    return QRect(links, oben, Skaliert(r.x() + r.width(), prozent) - links,
                 Skaliert(r.y() + r.height(), prozent) - oben);
}

QSize Skaliert(QSize s, int prozent)
{
    return QSize(Skaliert(s.width(), prozent), Skaliert(s.height(), prozent));
}

namespace {

int Zelle(QSize zellen, QSize box)
{
    if (box.width() < 1 || box.height() < 1) return 0;
    return std::min(box.width() / zellen.width(), box.height() / zellen.height());
}

int Begrenzt(int wert, int unten, int oben)
{
    return std::max(unten, std::min(wert, oben));
}

} // namespace

TAufteilung Aufteilen(const TEntwurf& e, QSize flaeche, QSize zellen)
{
    if (zellen.width() < 1 || zellen.height() < 1) zellen = QSize(11, 11);
    const int dw = flaeche.width() - e.Basis.width();
    const int dh = flaeche.height() - e.Basis.height();
    const int rechtsRand = e.Basis.width() - (e.Klein.x() + e.Klein.width());
    const int zeilenAbstand = e.ZeilenOben - (e.Gross.y() + e.Gross.height());
    // Nothing departs from the design by more than the area has grown, so that the layout
    // leaves the design gradually; an area smaller than the design takes its lack from the
    // boxes.
    const int mehr = std::max(dw, 0) + std::max(dh, 0);
    const int breiteMin = e.Gross.width() + std::min(dw, 0) - mehr;
    const int breiteMax = e.Gross.width() + dw;
    const int hoeheMin = e.Gross.height() + std::min(dh, 0) - mehr;
    const int hoeheMax = e.Gross.height() + dh;

    // Better is, in this order: a small picture of at least 40 % of the large one's cell size,
    // a larger large picture, less empty room between it and the right column, a larger small
    // picture, and the rows beside the small picture as designed.
    using TWert = std::tuple<bool, int, int, int, bool>;
    TWert bester{};
    TAufteilung beste;
    bool gefunden = false;

    const int sHoechstens = Zelle(zellen, QSize(std::max(breiteMax, 1), std::max(hoeheMax, 1)));
    for (int s = std::max(sHoechstens, 1); s >= 1; --s)
        for (const bool unter : {false, true}) {
            // Rows beside the small picture need the right column where the design has it,
            // so the large box is no narrower than designed then.
            const int schmalste =
                unter ? breiteMin : std::max(breiteMin, e.Gross.width() + std::min(dw, 0));
            const int breite = std::max(1, Begrenzt(zellen.width() * s + 1, schmalste, breiteMax));
            const int hoehe = std::max(1, Begrenzt(zellen.height() * s + 1, hoeheMin, hoeheMax));
            const QRect gross(e.Gross.topLeft(), QSize(breite, hoehe));
            const int sGross = Zelle(zellen, gross.size());
            const QSize raster(zellen.width() * sGross + 1, zellen.height() * sGross + 1);
            const int bildRechts = gross.x() +
                                   Rasterversatz(gross.size(), raster, e.Gross.size()).x() +
                                   raster.width();
            const int dx = breite - e.Gross.width();
            const int dy = hoehe - e.Gross.height();
            QRect klein;
            klein.setLeft(e.Klein.x() + dx);
            klein.setTop(e.Klein.y());
            klein.setRight(flaeche.width() - rechtsRand - 1);
            const int kleinUnten = e.Klein.y() + e.Klein.height() - 1 + dh;
            klein.setBottom(unter ? e.ZeilenOben + dy - zeilenAbstand - 1 : kleinUnten);
            // Rows that reach under the right column widen as far as the area has grown, up
            // to the small picture's right edge; the small picture then ends above them, which
            // it may only once the area has grown by as much as that takes from it.
            const int zeilenBreiter =
                unter ? std::min(flaeche.width() - rechtsRand - e.ZeilenRechts, dx + mehr) : dx;
            if (unter && (klein.height() < 1 || kleinUnten - klein.bottom() > mehr)) continue;
            const int sKlein = Zelle(zellen, klein.size());
            const int band = klein.left() - bildRechts;
            const bool gut = sGross >= 2 && 5 * sKlein >= 2 * sGross;
            const TWert wert{gut, sGross, -band, sKlein, !unter};
            if (gefunden && wert <= bester) continue;
            gefunden = true;
            bester = wert;
            beste.Gross = gross;
            beste.Klein = klein;
            beste.ZeilenUnten = dy;
            beste.ZeilenUnterDerSpalte = unter;
            beste.ZeilenBreiter = zeilenBreiter;
            // The buttons stand over the middle of the small picture once it is wider than
            // designed.
            const int bildKlein = std::min(klein.width(), zellen.width() * sKlein + 1);
            beste.KnoepfeRechts = dx + std::max(0, (bildKlein - e.Klein.width()) / 2);
        }
    return beste;
}
