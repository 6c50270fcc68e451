#include "TPaintBox.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

TPaintBox::TPaintBox(QWidget* parent, const QRect& lage, const QFont& schrift) : QWidget(parent)
{
    setGeometry(lage);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The picture has as many device pixels as the screen shows, so that the maze stays
    // sharp on a high-density screen; its geometry stays in logical pixels.
    const int faktor = std::max(1, int(std::ceil(qGuiApp->devicePixelRatio())));
    FHintergrund = palette().color(QPalette::Window);
    FLeinwand = NeueLeinwand(lage.size(), schrift, FHintergrund, faktor);
}

void TPaintBox::Refresh()
{
    FVorgemerkt = false;
    FQuelle = nullptr;
    FHintergrund = palette().color(QPalette::Window);
    Fuellen(FLeinwand, FHintergrund);
    Zeigen(rect());
}

void TPaintBox::Vormerken(const TWendelhag& m)
{
    if (const QSize raster(m.Breite, m.Hoehe); raster != FRaster) {
        FRaster = raster;
        emit RasterGeaendert(raster);
    }
    FNeu = m;
    FQuelle = nullptr;
    FVorgemerkt = true;
    Zeigen({});
}

void TPaintBox::VormerkenAn(const TWendelhag& m)
{
    if (const QSize raster(m.Breite, m.Hoehe); raster != FRaster) {
        FRaster = raster;
        emit RasterGeaendert(raster);
    }
    FQuelle = &m;
    FVorgemerkt = true;
    Zeigen({});
}

void TPaintBox::LageSetzen(const QRect& lage, QSize ruhe, bool gebrochen)
{
    const bool neueRuhe = ruhe != FLeinwand.Ruhe || gebrochen != FLeinwand.Gebrochen;
    if (neueRuhe) {
        Nachholen();
        FLeinwand.Ruhe = ruhe;
        FLeinwand.Gebrochen = gebrochen;
    }
    setGeometry(lage);
    // A picture of another size is drawn again when the box learns its new size; one of the
    // same size only when the maze moves in it.
    if (!neueRuhe || FLeinwand.Bild.deviceIndependentSize().toSize() != lage.size()) return;
    if (const std::optional<TWendelhag> m = Gezeigt(FLeinwand)) FOffen |= Zeichnen(*m, FLeinwand);
    Zeigen({});
}

void TPaintBox::SchemaSetzen(const TFarbschema& schema)
{
    if (schema == FLeinwand.Schema) return;
    Nachholen();
    ::SchemaSetzen(FLeinwand, schema);
    if (const std::optional<TWendelhag> m = Gezeigt(FLeinwand)) FOffen |= Zeichnen(*m, FLeinwand);
    // The marks are drawn over the picture on the screen, wherever they stand.
    if (!FMarken[0].empty() || !FMarken[1].empty()) FOffen = rect();
    if (!FOffen.isEmpty()) Zeigen({});
}

void TPaintBox::Nachholen() const
{
    if (!FVorgemerkt) return;
    FVorgemerkt = false;
    FOffen |= Zeichnen(FQuelle ? *FQuelle : FNeu, FLeinwand);
    FQuelle = nullptr;
}

void TPaintBox::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The box is built before its window sets its own colours; a picture left in the
    // desktop's colour would stand out as a dark rectangle on a dark desktop.
    if (event->type() != QEvent::PaletteChange) return;
    if (palette().color(QPalette::Window) == FHintergrund) return;
    const std::optional<TWendelhag> gezeigt = Labyrinth();
    Refresh();
    if (gezeigt) Zeichnen(*gezeigt, *this);
}

namespace {

/// Paints a mark over the cell square q. Dark lines on a white halo read on every colour of
/// the cells, on a projector and in grey alike; the shapes tell the marks apart.
void MarkeMalen(QPainter& p, const QRectF& q, TMarkenart art, const TFarbschema& schema)
{
    const qreal s = q.width();
    // A scheme's heavier strokes stop at a quarter of the square, so that a frame still
    // leaves its inside free.
    const qreal dick =
        std::min(std::max<qreal>(1.5, s / 8) * schema.Strich, std::max<qreal>(1.5, s / 4));
    auto zweimal = [&](auto malen, const QColor& farbe, qreal breite, Qt::PenStyle stil) {
        p.setPen(QPen(Qt::white, breite + 2, Qt::SolidLine, Qt::RoundCap));
        malen();
        p.setPen(QPen(farbe, breite, stil, Qt::RoundCap));
        malen();
    };
    switch (art) {
    case TMarkenart::Moeglich: {
        const QRectF r = q.adjusted(dick / 2 + 1, dick / 2 + 1, -dick / 2 - 1, -dick / 2 - 1);
        zweimal([&] { p.drawRect(r); }, QColor::fromRgb(schema.Marke), std::max<qreal>(1, dick / 2),
                Qt::DashLine);
        break;
    }
    case TMarkenart::Richtig: {
        const QRectF r = q.adjusted(dick, dick, -dick, -dick);
        zweimal([&] { p.drawRect(r); }, QColor::fromRgb(schema.Marke), dick, Qt::SolidLine);
        break;
    }
    case TMarkenart::Falsch: {
        const QRectF r = q.adjusted(s / 5, s / 5, -s / 5, -s / 5);
        zweimal(
            [&] {
                p.drawLine(r.topLeft(), r.bottomRight());
                p.drawLine(r.topRight(), r.bottomLeft());
            },
            QColor::fromRgb(schema.Falschmarke), dick, Qt::SolidLine);
        break;
    }
    case TMarkenart::Heimweg: {
        const QRectF r = q.adjusted(s / 4, s / 4, -s / 4, -s / 4);
        p.setBrush(Qt::NoBrush);
        zweimal([&] { p.drawEllipse(r); }, QColor::fromRgb(schema.Marke), dick, Qt::SolidLine);
        break;
    }
    }
}

} // namespace

void TPaintBox::Zeigen(const QRect& geaendert)
{
    FOffen |= geaendert;
    FTakt.Anstossen();
}

void TPaintBox::Ausgeben()
{
    Nachholen();
    update(FOffen);
    FOffen = {};
}

void TPaintBox::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QRect r = event->rect();
    const int k = FLeinwand.Faktor;
    p.drawImage(r, FLeinwand.Bild, QRect(r.topLeft() * k, r.size() * k));
    if (!FMarken[0].empty() || !FMarken[1].empty()) MarkenMalen(p);
}

void TPaintBox::MarkenSetzen(std::vector<TMarke> marken, TMarkenebene ebene)
{
    std::vector<TMarke>& alt = FMarken[std::size_t(ebene)];
    if (marken == alt) return;
    // The squares of the old marks and of the new ones: nothing else changes on the screen.
    // They follow the screen's pace as the cells do, so that a ring moving at every step of
    // a search at full speed is painted once a frame, not at every step.
    QRect geaendert;
    for (const TMarke& m : alt)
        geaendert |= Zellquadrat(FLeinwand, m.Zelle)
                         .adjusted(-MarkenRand, -MarkenRand, MarkenRand, MarkenRand);
    alt = std::move(marken);
    for (const TMarke& m : alt)
        geaendert |= Zellquadrat(FLeinwand, m.Zelle)
                         .adjusted(-MarkenRand, -MarkenRand, MarkenRand, MarkenRand);
    Zeigen(geaendert);
}

void TPaintBox::MarkenMalen(QPainter& p) const
{
    p.setRenderHint(QPainter::Antialiasing);
    for (const auto& ebene : FMarken)
        for (const TMarke& m : ebene) {
            const QRect q = Zellquadrat(FLeinwand, m.Zelle);
            if (q.isEmpty()) continue;
            if (m.Art != TMarkenart::Heimweg) {
                MarkeMalen(p, q, m.Art, FLeinwand.Schema);
                continue;
            }
            // The ring moves a cell every step of the depth-first search's way home, at full
            // speed too: it is drawn once for the cells' size and scheme and then only copied.
            // A square always starts on a whole pixel, so the copy is the same ring, an edge
            // pixel at most one level of 255 off from drawing it in place.
            const qreal faktor = p.device()->devicePixelRatio();
            const QSize groesse = q.size() + QSize(2 * MarkenRand, 2 * MarkenRand);
            if (!(FRingSchema == FLeinwand.Schema) ||
                (!FRinge.empty() && FRinge.front().devicePixelRatio() != faktor))
                FRinge.clear();
            FRingSchema = FLeinwand.Schema;
            auto ring = std::find_if(FRinge.begin(), FRinge.end(), [&](const QImage& r) {
                return r.deviceIndependentSize().toSize() == groesse;
            });
            if (ring == FRinge.end()) {
                // A grid of two pitches has squares of up to four sizes; a box that changed size
                // leaves rings of sizes no longer drawn.
                if (FRinge.size() >= 4) FRinge.clear();
                QImage neu((QSizeF(groesse) * faktor).toSize(),
                           QImage::Format_ARGB32_Premultiplied);
                neu.setDevicePixelRatio(faktor);
                neu.fill(Qt::transparent);
                QPainter r(&neu);
                r.setRenderHint(QPainter::Antialiasing);
                MarkeMalen(r, QRect(QPoint(MarkenRand, MarkenRand), q.size()), m.Art,
                           FLeinwand.Schema);
                r.end();
                FRinge.push_back(std::move(neu));
                ring = FRinge.end() - 1;
            }
            p.drawImage(q.topLeft() - QPoint(MarkenRand, MarkenRand), *ring);
        }
}

void TPaintBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (FLeinwand.Bild.isNull() || FLeinwand.Bild.deviceIndependentSize().toSize() == size())
        return;
    // The record kept for the next frame is the one the box shows from now on; the whole
    // box is painted anew on the screen after a resize, so that frame is not needed.
    Nachholen();
    GroesseSetzen(FLeinwand, size());
    FOffen = {};
    FTakt.Verwerfen();
    update();
}

void Zeichnen(const TWendelhag& m, TPaintBox& pb)
{
    pb.Vormerken(m);
}
