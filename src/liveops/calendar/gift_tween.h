#pragma once

#include "engine/animation/tween.h"
#include "engine/core/component.h"

namespace nestwell {

/// Makes a gift box squash and stretch for as long as it is enabled, and snaps it to rest afterwards.
class GiftTween : public Component {
 public:
  // Along each axis: the scale at rest, the larger and the smaller, and the length of a step.
  float tweenScaleX = 1, tweenScaleX1 = 1.1f, tweenScaleX2 = 0.9f, tweenTimeX = 0.2f;
  float tweenScaleY = 1, tweenScaleY1 = 1.1f, tweenScaleY2 = 0.9f, tweenTimeY = 0.2f;

  /// Starts again from rest.
  void TweenGift();
  /// Switches the box's own animator, which opens it.
  void ToggleAnimator(bool em);

  void Describe(Schema& schema) override;

 private:
  void OnEnable() override { TweenGift(); }
  void OnDisable() override { Rest(); }

  void Rest();

  Tween sequenceX;
  Tween sequenceY;
};

/// Marks a gift that can be tapped.
class GiftButton : public Component {
 public:
  Ref<Node> rewardInfo;

  void Describe(Schema& schema) override;
};

}  // namespace nestwell
