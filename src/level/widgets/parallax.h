#pragma once

#include <optional>

#include "engine/animation/easing.h"
#include "engine/core/component.h"
#include "engine/graphics/color.h"

namespace nestwell {

class Camera;

/// Base of what is posed by how high on the screen it is. It rests until it is given a camera.
class Parallax : public Component {
 public:
  /// Measured in place of its own node.
  Ref<Node> pivot;
  /// The shares of the screen's height at which the motion begins and ends.
  float start = 0;
  float end = 1;
  bool linear = true;
  Easing curve = Easing::Linear;

  void SetCamera(Ref<Camera> camera) { parallaxCamera = camera; }
  void Describe(Schema& schema) override;

 protected:
  /// `progress` runs from 0 to 1.
  virtual void Pose(float progress) = 0;

 private:
  void OnLateUpdate() override;

  Ref<Camera> parallaxCamera;
  std::optional<float> lastTime;
};

/// Scrubs through the default clip of its node's animator.
class ParallaxAnimator : public Parallax {
 private:
  void Pose(float progress) override;
};

/// Moves, turns, scales or tints its node between two poses.
class ParallaxTweenAnimator : public Parallax {
 public:
  bool position = false;
  Vec2 startPosition{}, endPosition{};
  bool rotation = false;
  float startRotation = 0, endRotation = 0;
  bool scale = false;
  Vec2 startScale{1, 1}, endScale{1, 1};
  bool color = false;
  Color startColor, endColor;

  // For setting the two poses up.
  void Inverse();
  void SetStart() { Pose(0); }
  void SetEnd() { Pose(1); }
  void GetStartFromCurrent();
  void GetEndFromCurrent();

  void Describe(Schema& schema) override;

 private:
  void Pose(float progress) override;
};

}  // namespace nestwell
