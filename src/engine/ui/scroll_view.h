#pragma once

#include "engine/input/pointer_target.h"

namespace nestwell {

/// Lets the player drag a child that is larger than this node. The content glides on after a flick and
/// springs back from beyond its ends. Code may move the content freely; a `Mask` beside this hides what lies
/// outside.
class ScrollView : public PointerTarget {
 public:
  Ref<Node> content;
  bool horizontal = false;
  bool vertical = true;
  /// When above 0, the content comes to rest a whole number of these from its start.
  float snap = 0;

  /// How far it is scrolled, from (0, 0) with the content's bottom left in view to (1, 1) with its top right.
  Vec2 NormalizedPosition() const;
  /// Centres a node of the content, as far as the ends allow.
  void Reveal(const Node& node);
  void StopMovement() { velocity_ = {}; }
  /// Glides to the nearest snap point, as at the end of a drag.
  void Settle() { AimAtSnapPoint(); }
  bool IsDragged() const { return dragged_; }

  bool TakesDrags() const override { return true; }
  void OnPress(const PointerEvent& /*event*/) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& /*event*/) override { dragged_ = true; }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(float notches) override;
  void Describe(Schema& schema) override;

 private:
  void OnLateUpdate() override;
  void OnDisable() override { dragged_ = false; }

  Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
  /// The anchored positions that the content may rest at.
  Rect Range() const;
  Vec2 Clamped(Vec2 position) const;
  void MoveTo(Vec2 position);
  void AimAtSnapPoint();

  Vec2 velocity_{};
  bool dragged_ = false;
};

}  // namespace nestwell
