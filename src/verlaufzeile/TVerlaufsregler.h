#pragma once

#include <QSlider>

#include <cstdint>
#include <vector>

/// A horizontal slider over the frames of a search's history, with a mark across the groove
/// at each position where something worth seeing happened (a better way was found), so that
/// a class sees when the improvements came.
class TVerlaufsregler : public QSlider
{
    Q_OBJECT

  public:
    explicit TVerlaufsregler(QWidget* parent);

    /// The positions to mark, in ascending order; positions outside the range are not drawn.
    void MarkenSetzen(std::vector<int> marken);
    const std::vector<int>& Marken() const { return FMarken; }
    /// How wide a mark is drawn, in pixels: at least 3.
    int Markenbreite() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void sliderChange(SliderChange change) override;

  private:
    /// Where the style puts the handle at the current position.
    QRect Griff() const;

    std::vector<int> FMarken;
    QRect FGriff; ///< the handle as last painted
};
