#include "TVerlaufsregler.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

TVerlaufsregler::TVerlaufsregler(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

void TVerlaufsregler::MarkenSetzen(std::vector<int> marken)
{
    if (marken == FMarken) return;
    FMarken = std::move(marken);
    update();
}

void TVerlaufsregler::paintEvent(QPaintEvent* event)
{
    QSlider::paintEvent(event);
    if (FMarken.empty() || maximum() <= minimum()) return;
    // The marks stand where the handle's centre stands at that position, under the groove,
    // as the ticks of a slider with ticks below would.
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect griff =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const int spanne = width() - griff.width();
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    const int oben = griff.bottom() + 2, unten = height() - 1;
    for (int marke : FMarken) {
        if (marke < minimum() || marke > maximum()) continue;
        const int x = griff.width() / 2 +
                      QStyle::sliderPositionFromValue(minimum(), maximum(), marke, spanne);
        p.drawLine(x, oben, x, unten);
    }
}
