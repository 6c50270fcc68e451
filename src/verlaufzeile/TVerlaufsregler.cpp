#include "TVerlaufsregler.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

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

void TVerlaufsregler::mousePressEvent(QMouseEvent* event)
{
    // A click beside the handle puts it where the click was, not a tenth further, and the
    // press goes on as a drag from there: the handle's centre lands on the click, as the
    // marks are placed.
    if (event->button() == Qt::LeftButton && maximum() > minimum() &&
        !Griff().contains(event->position().toPoint())) {
        const QRect griff = Griff();
        const int spanne = width() - griff.width();
        const int x = event->position().toPoint().x() - griff.width() / 2;
        setValue(QStyle::sliderValueFromPosition(minimum(), maximum(), std::clamp(x, 0, spanne),
                                                 spanne));
    }
    QSlider::mousePressEvent(event);
}

int TVerlaufsregler::Markenbreite() const
{
    // Three pixels at the designed height, wider as the zoom makes the row taller: a mark
    // seen from the back of a room.
    return std::max(3, height() / 8);
}

void TVerlaufsregler::paintEvent(QPaintEvent* event)
{
    const QRect griff = Griff();
    FGriff = griff;
    if (!FMarken.empty() && maximum() > minimum()) {
        // The marks stand where the handle's centre stands at that position, the slider's
        // whole height, drawn first so that the groove and the handle lie over them.
        const int spanne = width() - griff.width();
        const int breite = Markenbreite();
        QPainter p(this);
        for (int marke : FMarken) {
            if (marke < minimum() || marke > maximum()) continue;
            const int x = griff.width() / 2 +
                          QStyle::sliderPositionFromValue(minimum(), maximum(), marke, spanne);
            p.fillRect(x - breite / 2, 0, breite, height(), palette().color(QPalette::WindowText));
        }
    }
    QSlider::paintEvent(event);
}
