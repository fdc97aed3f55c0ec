#pragma once

#include "engine/view/drawable.h"

namespace nestwell {

/// In screen pixels.
struct PointerEvent {
  Vec2 position{};
  Vec2 delta{};
};

/// A component that answers the pointer. Its node takes hits over its rectangle, or where its image does if
/// it has one, and it also hears of hits on the nodes below it that nobody nearer answers.
class PointerTarget : public ViewModifier, public HitArea {
 public:
  bool interactable = true;

  /// Its own switch and that of every `Group` above it.
  bool IsInteractable() const;

  virtual bool TakesPresses() const { return true; }
  /// A drag that starts on a target that takes none passes to the nearest above it that does.
  virtual bool TakesDrags() const { return false; }

  virtual void OnPress(const PointerEvent& /*event*/) {}
  /// Follows every press, also one that a drag took away.
  virtual void OnRelease(const PointerEvent& /*event*/) {}
  /// A release on the target that was pressed.
  virtual void OnClick(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  /// Every frame of a drag.
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
  virtual void OnScroll(float /*notches*/) {}

  bool IsHitAt(Vec2 point) const override;
  void Modify(ViewState& /*state*/) const override {}
  void Describe(Schema& schema) override;

 protected:
  /// From the screen to its node's own units.
  Transform ScreenToLocal() const;
};

}  // namespace nestwell
