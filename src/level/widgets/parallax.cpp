/*
 * Ties a node's pose to its height on the screen. After each frame's updates the base class
 * measures the node or its pivot, turns the height into progress, and calls Pose only if that has
 * changed. One subclass samples an animator's clip at that progress, the other blends between two
 * stored poses.
 */
#include "level/widgets/parallax.h"

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/view/camera.h"
#include "engine/view/screen.h"
#include "engine/view/sprite_renderer.h"

namespace nestwell {

void Parallax::OnLateUpdate() {
  if (!parallaxCamera) return;
  const Vec2 on_screen = parallaxCamera->WorldToScreen().Point((pivot ? *pivot : GetNode()).Position());
  // With start 0.2 and end 0.6, a node at 400 on a screen 1000 high is at 0.4 of the height, which
  // is a share of 0.5.
  const float share = InverseLerp(start, end, on_screen.y / Screen::Size().y);
  const float progress = linear ? share : Eased(curve, share);
  // The stored value is empty at first, so the first measurement poses the node whatever it is.
  // Afterwards, a change made to the node from elsewhere stays until the progress moves again.
  if (std::exchange(lastTime, progress) != progress) Pose(progress);
}

void Parallax::Describe(Schema& schema) {
  schema.Field("pivot", pivot);
  schema.Field("start", start);
  schema.Field("end", end);
  schema.Field("linear", linear);
  schema.Field("curve", curve);
}

void ParallaxAnimator::Pose(float progress) {
  Animator& anim = *Get<Animator>();
  anim.Sample(anim.defaultClip, progress * anim.defaultClip.Length());
}

void ParallaxTweenAnimator::Pose(float progress) {
  Node& node = GetNode();
  if (position) node.SetLocalPosition(Lerp(startPosition, endPosition, progress));
  // Turns the shorter way round: from 350 to 10 the difference of -340 becomes 20, so halfway is
  // 360 and not 180.
  if (rotation)
    node.rotation = startRotation + std::remainder(endRotation - startRotation, 360.0f) * progress;
  if (scale) node.scale = Lerp(startScale, endScale, progress);
  if (color) Get<SpriteRenderer>()->color = Lerp(startColor, endColor, progress);
}

void ParallaxTweenAnimator::Inverse() {
  std::swap(startPosition, endPosition);
  std::swap(startRotation, endRotation);
  std::swap(startScale, endScale);
  std::swap(startColor, endColor);
}

void ParallaxTweenAnimator::GetStartFromCurrent() {
  startPosition = GetNode().LocalPosition();
  startRotation = GetNode().rotation;
  startScale = GetNode().scale;
  if (const auto renderer = Get<SpriteRenderer>()) startColor = renderer->color;
}

// Swapping the poses lets the capture of the start fill the end instead, and the second swap puts
// both back in place. Without a sprite renderer the end colour stays as it was.
void ParallaxTweenAnimator::GetEndFromCurrent() {
  Inverse();
  GetStartFromCurrent();
  Inverse();
}

void ParallaxTweenAnimator::Describe(Schema& schema) {
  Parallax::Describe(schema);
  schema.Field("position", position);
  schema.Field("startPosition", startPosition);
  schema.Field("endPosition", endPosition);
  schema.Field("rotation", rotation);
  schema.Field("startRotation", startRotation);
  schema.Field("endRotation", endRotation);
  schema.Field("scale", scale);
  schema.Field("startScale", startScale);
  schema.Field("endScale", endScale);
  schema.Field("color", color);
  schema.Field("startColor", startColor);
  schema.Field("endColor", endColor);
}

}  // namespace nestwell
