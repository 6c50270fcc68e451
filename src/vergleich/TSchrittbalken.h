#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

/// Where a value stands on a logarithmic axis from 1 to 10^zehner, as a share of its length:
/// 0 for 1 and less, 1 for 10^zehner.
double LogAnteil(std::int64_t wert, int zehner);

/// What the axis says under its figures: that it is logarithmic.
QString Achsentext();

/// The powers of ten a logarithmic axis needs to reach `hoechster`: at least 1.
int Zehner(std::int64_t hoechster);

/// A bar chart of the searches' steps, one labelled bar a search, on a logarithmic scale:
/// 2,500 steps beside 13.7 million would be no bar at all on a linear one. The axis says so.
class TSchrittbalken : public QWidget
{
  public:
    struct TBalken
    {
        QString Name;
        std::int64_t Schritte = 0;
        bool Fertig = true; ///< false: the search was stopped, it has no bar
    };

    explicit TSchrittbalken(QWidget* parent = nullptr);

    void Setzen(std::vector<TBalken> balken);
    const std::vector<TBalken>& Balken() const { return FBalken; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<TBalken> FBalken;
};
