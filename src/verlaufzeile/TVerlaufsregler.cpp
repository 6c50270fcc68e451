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

QRect TVerlaufsregler::Griff() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

void TVerlaufsregler::sliderChange(SliderChange change)
{
    if (change != SliderValueChange) {
        QSlider::sliderChange(change);
        return;
    }
    // A history of thousands of frames moves the handle by a pixel every few dozen frames
    // played: only then do the handle and the groove's part up to it change, and only
    // between where it stood and where it stands.
    const QRect griff = Griff();
    if (griff == FGriff) return;
    const QRect streifen = griff.united(FGriff);
    update(streifen.left() - 2, 0, streifen.width() + 4, height());
}

void TVerlaufsregler::paintEvent(QPaintEvent* event)
{
    QSlider::paintEvent(event);
    const QRect griff = Griff();
    FGriff = griff;
    if (FMarken.empty() || maximum() <= minimum()) return;
    // The marks stand where the handle's centre stands at that position, under the groove,
    // as the ticks of a slider with ticks below would.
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
