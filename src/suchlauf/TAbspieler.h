#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>

/// Plays a history forward at the pace of automatic run: the k-th frame after the start, or
/// after the pace changed, is shown k/N seconds after it, so the pace does not drift; a frame
/// more than a tenth of a second late starts the schedule again. "so schnell wie möglich"
/// shows a frame at every pass of the messages, "sofort" runs to the end at once.
class TAbspieler : public QObject
{
  public:
    /// Shows the next frame, or with `bisZumEnde` the last one; false when the last one is
    /// shown, which ends the playing.
    using TVor = std::function<bool(bool bisZumEnde)>;
    /// Told that the playing reached the end of the history.
    using TAmEnde = std::function<void()>;

    /// The pace, in steps a second or SoSchnellWieMoeglich or Sofort.
    using TTempoQuelle = std::function<int()>;

    /// A player at the pace of automatic run, or at the pace that `tempo` gives.
    TAbspieler(TVor vor, TAmEnde amEnde, TTempoQuelle tempo = {});

    void Starten();
    void Anhalten();
    bool Laeuft() const { return FLaeuft; }

  private:
    void Planen();
    void Takt();

    TVor FVor;
    TAmEnde FAmEnde;
    TTempoQuelle FTempoQuelle;
    QTimer FWecker;
    QElapsedTimer FUhr;
    bool FLaeuft = false;
    int FTempo = 0;            ///< the pace the schedule was made for
    std::int64_t FBeginn = 0;  ///< nanoseconds on FUhr when the schedule began
    std::int64_t FGezeigt = 0; ///< frames shown since
};
