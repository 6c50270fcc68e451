#include "TSchrittbalken.h"

#include "Stand.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

/// A power of ten as the axis names it: "1", "1.000", "1 Mio.".
QString Zehnerpotenz(int k)
{
    if (k >= 6)
        return Zahl(qint64(std::pow(10, k - 6))) +
               QCoreApplication::translate("Vergleich", " Mio.");
    return Zahl(qint64(std::pow(10, k)));
}

/// Bar colours, one a search, told apart in grey too (dark, middle, light).
constexpr QRgb Farben[] = {0xff1f4e79, 0xff5b9bd5, 0xffbdd7ee};

} // namespace

QString Achsentext()
{
    return QCoreApplication::translate("Vergleich",
                                       "Schritte, logarithmisch: jeder Teilstrich das Zehnfache");
}

double LogAnteil(std::int64_t wert, int zehner)
{
    if (wert <= 1 || zehner <= 0) return 0;
    return std::min(1.0, std::log10(double(wert)) / zehner);
}

int Zehner(std::int64_t hoechster)
{
    int k = 1;
    for (std::int64_t p = 10; p < hoechster && k < 18; p *= 10)
        ++k;
    return k;
}

TSchrittbalken::TSchrittbalken(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
}

void TSchrittbalken::Setzen(std::vector<TBalken> balken)
{
    FBalken = std::move(balken);
    updateGeometry();
    update();
}

QSize TSchrittbalken::sizeHint() const
{
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance('x') * 60, minimumSizeHint().height()};
}

QSize TSchrittbalken::minimumSizeHint() const
{
    const QFontMetrics fm(font());
    // Half a line above, a bar of two lines each, the axis with its figures and its words
    // on up to three lines.
    return {fm.horizontalAdvance('x') * 40,
            fm.height() * (2 * std::max(1, int(FBalken.size())) + 6) + 4};
}

void TSchrittbalken::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QFontMetrics fm(font());
    const int zeile = fm.height();
    int namenBreite = 0;
    for (const TBalken& b : FBalken)
        namenBreite = std::max(namenBreite, fm.horizontalAdvance(b.Name));
    std::int64_t hoechster = 1;
    for (const TBalken& b : FBalken)
        hoechster = std::max(hoechster, b.Schritte);
    const int k = Zehner(hoechster);
    // Room on the right for the longest bar's figure and half the last tick's label.
    const int rechts =
        width() - 8 -
        std::max(fm.horizontalAdvance(Zahl(hoechster)), fm.horizontalAdvance(Zehnerpotenz(k)) / 2);
    const int links = namenBreite + zeile;
    const int laenge = std::max(1, rechts - links);
    const QColor text = palette().color(QPalette::WindowText);

    int y = zeile / 2;
    for (std::size_t i = 0; i < FBalken.size(); ++i) {
        const TBalken& b = FBalken[i];
        const QRect namensfeld(0, y, namenBreite, 2 * zeile);
        p.setPen(text);
        p.drawText(namensfeld, Qt::AlignRight | Qt::AlignVCenter, b.Name);
        if (!b.Fertig) {
            p.drawText(QRect(links, y, laenge, 2 * zeile), Qt::AlignLeft | Qt::AlignVCenter,
                       QCoreApplication::translate("Vergleich", "abgebrochen"));
        } else {
            const int w = std::max(1, int(std::lround(LogAnteil(b.Schritte, k) * laenge)));
            const QRect balken(links, y + zeile / 4, w, 2 * zeile - zeile / 2);
            p.fillRect(balken, QColor::fromRgb(Farben[i % std::size(Farben)]));
            p.setPen(text);
            p.drawRect(balken.adjusted(0, 0, -1, -1));
            p.drawText(QRect(balken.right() + 4, y, width(), 2 * zeile),
                       Qt::AlignLeft | Qt::AlignVCenter, Zahl(b.Schritte));
        }
        y += 2 * zeile;
    }
    // The axis: a tick at every power of ten, each ten times the one before.
    const int achse = y + zeile / 2;
    p.setPen(text);
    p.drawLine(links, achse, links + laenge, achse);
    int frei = links - width(); // where the last label ended: none drawn yet
    for (int i = 0; i <= k; ++i) {
        const int x = links + int(std::lround(double(i) / k * laenge));
        p.drawLine(x, achse, x, achse + zeile / 3);
        // A label that would run into the one before is left out; its tick stays.
        const QString t = Zehnerpotenz(i);
        const int tw = fm.horizontalAdvance(t);
        if (x - tw / 2 < frei + fm.horizontalAdvance(' ')) continue;
        p.drawText(x - tw / 2, achse + zeile / 3 + fm.ascent(), t);
        frei = x - tw / 2 + tw;
    }
    p.drawText(QRect(links, achse + zeile / 3 + zeile, width() - links, 3 * zeile),
               Qt::AlignLeft | Qt::TextWordWrap, Achsentext());
}
