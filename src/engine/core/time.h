#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace nestwell {

/// How often a motion that runs on every frame is shown: quick decorating ones on the frames of
/// `Time::IsBriskStep`, slow ones on those of `Time::IsAmbientStep` or, the largest, `Time::IsSlowStep`.
enum class Pace { EveryFrame, Brisk, Ambient, Slow };

/// The frame clock, in seconds. Dates and times of day come from `Clock`.
class Time {
 public:
  /// However long a frame really took, the game moves on by at most this.
  static constexpr float kLongestFrame = 0.1f;

  /// How fast game time runs: 0 pauses it. A change applies from the next frame.
  static inline float scale = 1;

  /// This frame's length in game time.
  static float Delta() { return delta_; }
  static float UnscaledDelta() { return unscaled_delta_; }
  /// Game time since the start.
  static double Now() { return now_; }
  /// Time since the start, neither scaled nor capped.
  static double Real() { return real_; }
  static std::int64_t Frame() { return frame_; }

  /// A quick motion that only decorates, such as a glint or a hop, still looks smooth at 30 a second, and
  /// is then drawn half as often.
  static constexpr int kFramesPerBriskStep = 2;
  static bool IsBriskStep() { return IsShown(Pace::Brisk); }
  /// Slow motions that only decorate a screen move less than a pixel a frame, and each would have the screen
  /// drawn anew every frame. They are shown on one frame in so many, 15 times a second, and all on the same
  /// frames, so that they are drawn together.
  static constexpr int kFramesPerAmbientStep = 2 * kFramesPerBriskStep;
  static bool IsAmbientStep() { return IsShown(Pace::Ambient); }
  /// The largest of them, such as a sunburst or a floating title, are shown on every sixth such step, 2.5
  /// times a second: they move still less in that time, and each such step repaints most of the screen.
  static constexpr int kFramesPerSlowStep = 6 * kFramesPerAmbientStep;
  static bool IsSlowStep() { return IsShown(Pace::Slow); }

  /// Whether what moves at that pace is shown on this frame. The steps are counted in sixtieths of a second
  /// of real time, not in frames, so that a loop that sleeps from one step to the next still meets each. Each
  /// pace's steps are among those of the quicker ones, so that a screen with motions at every pace is drawn
  /// on no more than every other sixtieth.
  static bool IsShown(Pace pace) {
    const int ticks = TicksPerStep(pace);
    return ticks == 1 || ticks_ / ticks != last_ticks_ / ticks;
  }
  /// Real seconds from now to the first frame that shows what moves at that pace; 0 for every frame.
  static double SecondsToStep(Pace pace) {
    const int ticks = TicksPerStep(pace);
    if (ticks == 1) return 0;
    return std::max(static_cast<double>((ticks_ / ticks + 1) * ticks) / kTicksPerSecond - real_, 0.0);
  }

  /// Real seconds until game time reaches `moment`, at the present scale; none while time stands still.
  static std::optional<double> RealSecondsTo(double moment) {
    if (scale <= 0) return std::nullopt;
    return std::max(moment - now_, 0.0) / scale;
  }

  /// Real time in which nothing was due, as when a window slept over a still screen. The next frame moves on
  /// by all of it, beyond `kLongestFrame`, so that what counts time keeps to the clock.
  static void PassIdle(double seconds) { idle_ += seconds; }

  static void Advance(double real_seconds) {
    const double idle = std::min(std::exchange(idle_, 0.0), real_seconds);
    const double busy = real_seconds - idle;
    unscaled_delta_ = static_cast<float>((busy < kLongestFrame ? busy : kLongestFrame) + idle);
    delta_ = unscaled_delta_ * scale;
    now_ += delta_;
    real_ += real_seconds;
    ++frame_;
    last_ticks_ = std::exchange(ticks_, std::llround(real_ * kTicksPerSecond));
  }

 private:
  static constexpr int kTicksPerSecond = 60;

  static constexpr int TicksPerStep(Pace pace) {
    switch (pace) {
      case Pace::EveryFrame: return 1;
      case Pace::Brisk: return kFramesPerBriskStep;
      case Pace::Ambient: return kFramesPerAmbientStep;
      case Pace::Slow: return kFramesPerSlowStep;
    }
    return 1;
  }

  static inline float delta_ = 0;
  static inline float unscaled_delta_ = 0;
  static inline double now_ = 0;
  static inline double real_ = 0;
  static inline std::int64_t frame_ = 0;
  /// Sixtieths of a second of real time, rounded, at this frame and at the one before.
  static inline std::int64_t ticks_ = 0;
  static inline std::int64_t last_ticks_ = 0;
  static inline double idle_ = 0;
};

}  // namespace nestwell
