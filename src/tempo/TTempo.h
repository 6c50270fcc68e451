#pragma once

#include "Pacing.h"

#include <QLabel>
#include <QSlider>
#include <QWidget>

#include <array>

/// The paces the slider offers, slowest first, in steps a second; then SoSchnellWieMoeglich
/// and Sofort.
inline constexpr std::array<int, 12> Tempi{
    1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, SoSchnellWieMoeglich, Sofort};

/// The pace in words: "1 Schritt/s", "1.000 Schritte/s", "so schnell wie möglich", "sofort".
QString TempoText(int schritteProSekunde);

/// The row that sets the pace of automatic run: the label "&Tempo:", a slider over the paces
/// and a text that names the chosen one. The pace lives in the pacing module, so the row
/// shows what was set before it was made, and a change holds from the next step on.
class TTempo : public QWidget
{
    Q_OBJECT

  public:
    /// The row with its top-left corner at `lage` in the parent, 420 × 25 pixels.
    TTempo(QWidget* parent, QPoint lage);

    QLabel LB_Tempo{this};
    QSlider TB_Tempo{Qt::Horizontal, this};
    QLabel LB_Wert{this};

  protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    void Gewaehlt(int stelle);

    int FRad = 0; ///< wheel turning not yet worth a position
};
