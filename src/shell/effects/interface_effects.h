#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/effect_hooks.h"

namespace nestwell {

/// Bends its node's label along a smooth curve that spans the node's width.
class CurvedText : public Component, public TextWarp {
 public:
  /// Points of distance from the left edge and height, from left to right. The last one is always at the
  /// right edge, whatever it says.
  std::vector<Vec2> curveForText{{0, 0}, {1, 10}};
  float curveMultiplier = 1;

  float LiftAt(float x) const override;
  void Describe(Schema& schema) override;
};

/// Lets touches pass through the clear pixels of its node's image, as that was when it first ran.
class RaycastMask : public Component, public HitFilter {
 public:
  bool TakesHitAt(Vec2 uv) const override { return !sprite_ || sprite_.ColorAt(uv).a > 0; }

 private:
  void OnStart() override;

  Sprite sprite_;
};

/// Makes its node's `Particles` part of the interface: they keep moving while the game is paused.
class UIParticleSystem : public Component {
 public:
  // The first of these that is set replaces the particles' own pictures.
  Sprite particleSprite;
  Sprite particleTexture;

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
};

}  // namespace nestwell
