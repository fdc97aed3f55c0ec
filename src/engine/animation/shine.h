#pragma once

#include <optional>

#include "engine/core/time.h"
#include "engine/view/drawable.h"

namespace nestwell {

/// A band of light that sweeps over the first drawable of its node, within that one's outline. It must come
/// after it on the node, and runs in real time.
class Shine : public Drawable {
 public:
  float duration = 0.8f;
  bool loop = true;
  /// Between sweeps.
  float pause = 1.6f;
  /// As a share of the way across.
  float width = 0.45f;
  /// The direction in which it travels.
  float angle = -25;
  bool playOnEnable = true;
  /// How often the band is shown where it has come to: `Brisk` halves what a sweep over a large picture
  /// costs to draw.
  Pace pace = Pace::EveryFrame;

  Shine();

  /// From the start of a sweep.
  void Play();
  void Stop() { started_.reset(); }
  bool IsPlaying() const;
  /// During a sweep, the time to its pace's next step; in the pause, the time to the next sweep.
  std::optional<double> SecondsToChange() const override;

  void Draw(DrawList& list, const Placement& placement, const ViewState& state) const override;
  void Describe(Schema& schema) override;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  /// How far the present sweep had come at that real time; above 1 during the pause.
  float Progress(double now) const;

  std::optional<double> started_;
  /// The real time at the last frame of its pace.
  double shown_at_ = 0;
};

}  // namespace nestwell
