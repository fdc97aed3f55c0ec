#pragma once

#include "engine/core/component.h"

// Small widgets that keep a node moving for as long as they are enabled. Each kills its node's tweens before
// it starts its own.
namespace nestwell {

/// Turns for ever.
class UITweenAlwaysRotate : public Component {
 public:
  /// Degrees a second; negative is clockwise.
  float speed = -450;

  void ToggleSpinner(bool on) { SetActive(on); }
  void Describe(Schema& schema) override;

 private:
  void OnUpdate() override;
};

/// Pulses, and leaves the node at the scale it was created with.
class UITweenInOut : public Component {
 public:
  float resetScale = 1;
  float tweenScaleUp = 1.5f;
  float tweenTimeUp = 0.2f;
  float tweenScaleDown = 1;
  float tweenTimeDown = 0.3f;

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void TweenUp();
  void TweenDown();
};

/// Drifts between two local positions, and goes back to where it started when disabled.
class UITweenMovement : public Component {
 public:
  /// Whose position is the start; its own node unless set.
  Ref<Node> rectTransform;
  Vec2 movement1{};
  float movement1tweenTime = 0.3f;
  Vec2 movement2{};
  float movement2tweenTime = 0.3f;
  Vec2 onStartPosition{};

  void Describe(Schema& schema) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void DoMovement1();
  void DoMovement2();
};

/// Pops in from nothing, and bumps when told to.
class UITweenScaleOut : public Component {
 public:
  float tweenTime = 0.3f;
  float delayTime = 0.015f;
  float tweenScale = 1;
  float tweenInteractionTime = 0.3f;
  bool playAudio = true;
  /// Waits for `OnEnterAnimation` instead of popping in by itself.
  bool debug = false;

  void OnInteraction();
  void OnEnterAnimation();
  void SetPlayAudio(bool play) { playAudio = play; }

  void Describe(Schema& schema) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Flips in from edge-on, growing and fading in.
class UITweenStoreTab : public Component {
 public:
  Vec2 someScale{};
  float delayTime = 0;
  float additionaldelayTime = 0;
  float scaletweenTime = 0.3f;
  float rotationtweenTime = 0.3f;
  float fadetweenTime = 0.3f;

  void OnEnterAnimation();

  void Describe(Schema& schema) override;

 private:
  void OnEnable() override { OnEnterAnimation(); }
};

}  // namespace nestwell
