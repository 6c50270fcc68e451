#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

/// Milliseconds between two frames on the screen: about sixty a second.
inline constexpr int Bildabstand = 16;

/// The screen's pace for something that changes faster than a screen can follow: a change
/// is shown at once when the last frame is at least a frame ago, and otherwise with the next
/// frame, which then takes every change made until then. So there is at most one frame a
/// frame's time, and the last change is always on the screen within a frame.
class TBildtakt : public QObject
{
  public:
    /// `ausgeben` brings what has changed to the screen.
    explicit TBildtakt(std::function<void()> ausgeben);

    /// Something changed: shows it now or with the next frame.
    void Anstossen();
    /// Shows it now, whenever the last frame was; the next frame is a frame from now.
    void Jetzt();
    /// Forgets a frame that is waiting: what it would have shown was shown otherwise.
    void Verwerfen();
    /// Whether a frame is waiting.
    bool Ausstehend() const { return FWartet; }

  private:
    std::function<void()> FAusgeben;
    QElapsedTimer FZuletzt;
    QTimer FTakt;
    /// Whether FTakt runs, kept here: a change at every step of a search at full speed asks,
    /// and the timer's own answer goes through its bindable property at each question.
    bool FWartet = false;
};
