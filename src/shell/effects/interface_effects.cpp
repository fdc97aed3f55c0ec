/*
 * Bends labels, filters touches by a picture's alpha and adapts particles to the interface. The
 * curve is worked out afresh from the node's current size on each call, whereas the other two take
 * their sprites once.
 */
#include "shell/effects/interface_effects.h"

#include <algorithm>

#include "engine/animation/particles.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/image.h"

namespace nestwell {

// A cubic between each two points, with the slope at a point taken from its neighbours.
float CurvedText::LiftAt(float x) const {
  if (curveForText.empty()) return 0;
  const Rect rect = GetNode().LocalRect();
  const int last = static_cast<int>(curveForText.size()) - 1;
  const auto point = [&](int i) {
    // Indexes past either end repeat the end point, so the slope there comes from its one
    // neighbour.
    return i >= last ? Vec2{rect.Size().x, curveForText.back().y} : curveForText[std::max(i, 0)];
  };
  const auto slope = [&](int i) {
    const Vec2 across = point(i + 1) - point(i - 1);
    // Points with no width between them count as flat, which avoids dividing by zero.
    return across.x > 0 ? across.y / across.x : 0;
  };

  const float along = x - rect.min.x;
  int i = 0;
  while (i + 1 < last && point(i + 1).x < along) ++i;
  const Vec2 from = point(i);
  const Vec2 span = point(i + 1) - from;
  const float t = InverseLerp(from.x, from.x + span.x, along);
  // The default points on a node 100 wide give a span of (100, 10) and slopes of 0.1, so the bulge
  // is 0 and the middle lifts by 5.
  const float bulge = Lerp(slope(i) * span.x - span.y, span.y - slope(i + 1) * span.x, t);
  return (from.y + t * span.y + t * (1 - t) * bulge) * curveMultiplier;
}

void CurvedText::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("curveForText", curveForText);
  schema.Field("curveMultiplier", curveMultiplier);
}

// Until this runs the sprite is empty and every touch is taken.
void RaycastMask::OnStart() { sprite_ = Get<Image>()->sprite; }

void UIParticleSystem::OnCreate() {
  Particles& particles = *Get<Particles>();
  particles.unscaled = true;
  if (const Sprite picture = particleSprite ? particleSprite : particleTexture) particles.sprites = {picture};
}

void UIParticleSystem::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("particleSprite", particleSprite);
  schema.Field("particleTexture", particleTexture);
}

}  // namespace nestwell
