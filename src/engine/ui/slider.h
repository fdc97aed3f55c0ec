#pragma once

#include "engine/core/actions.h"
#include "engine/input/pointer_target.h"

namespace nestwell {

class Image;

/// A value between two ends, shown by an image's fill and a handle. It is a progress bar, which takes no
/// hits, unless it is made `interactable`.
class Slider : public PointerTarget {
 public:
  float minValue = 0;
  float maxValue = 1;
  Ref<Image> fill;
  /// Slides across the width of its parent.
  Ref<Node> handle;
  Event<float> onValueChanged;

  Slider() { interactable = false; }

  float Value() const { return value_; }
  /// Clamps to the ends, and raises `onValueChanged` when that is a change.
  void SetValue(float value);

  bool TakesPresses() const override { return interactable; }
  bool TakesDrags() const override { return interactable; }
  bool IsHitAt(Vec2 point) const override { return interactable && PointerTarget::IsHitAt(point); }
  void OnPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override { OnPress(event); }
  void Describe(Schema& schema) override;

 private:
  void OnEnable() override { Show(); }
  void OnLateUpdate() override { Show(); }

  void Show();

  float value_ = 0;
};

}  // namespace nestwell
