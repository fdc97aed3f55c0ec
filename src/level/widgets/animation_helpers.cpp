/*
 * Dresses a node with motion or a picture, through three components that do not depend on each
 * other. One sets up an animator once, at start; one works out its channels afresh each frame from
 * a single time value; one draws a sprite when it starts or when Set is called.
 */
#include "level/widgets/animation_helpers.h"

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/view/sprite_renderer.h"
#include "gamecore/utils.h"

namespace nestwell {

void AnimationSpeed::OnStart() {
  Animator& anim = *Get<Animator>();
  anim.speed = speed;
  anim.unscaled = realTimeScale;
  // The offset is turned from a share of the clip into seconds: 0.25 of a 2 second clip begins at
  // 0.5.
  anim.SetClipTime(offset * anim.defaultClip.Length());
}

void AnimationSpeed::Describe(Schema& schema) {
  schema.Field("speed", speed);
  schema.Field("offset", offset);
  schema.Field("realTimeScale", realTimeScale);
}

void LinearAnimatior::OnUpdate() {
  // Local time adds up frame steps from zero, so each instance starts its own wave. The shared
  // clock instead keeps instances with equal settings in step, whenever they appeared.
  if (localTime) {
    time += realTime ? Time::UnscaledDelta() : Time::Delta();
  } else {
    time = static_cast<float>(realTime ? Time::Real() : Time::Now());
  }
  Node& node = GetNode();
  // The phase here is added to the time before the frequency multiplies it, so it counts in
  // seconds: at frequency 2, a phase of 0.5 starts the wave 1 radian in. The position phases are
  // added afterwards and count in radians. The velocity adds a steady turn on top of the swing.
  if (rotZ)
    node.rotation = rotZoffset + std::sin(rotZfreq * (rotZphase + time)) * rotZampl + rotZvelocity * time;
  if (sizeX) node.scale.x = sizeXoffset + std::sin(sizeXfreq * time) * sizeXampl;
  if (sizeY) node.scale.y = sizeYoffset + std::sin(sizeYfreq * time) * sizeYampl;
  // Read whole and written back whole, so that an axis whose switch is off keeps its place.
  Vec2 position = node.LocalPosition();
  if (posX) position.x = posXoffset + std::sin(posXphase + posXfreq * time) * posXampl;
  if (posY) position.y = posYoffset + std::sin(posYphase + posYfreq * time) * posYampl;
  if (posX || posY) node.SetLocalPosition(position);
  if (const auto drawn = alpha ? Get<Drawable>() : nullptr) {
    // The wave may overshoot: an offset of 0.5 with an amplitude of 1 peaks at 1.5 and is held at
    // 1.
    drawn->color.a = Clamp01(alphaOffset + std::sin(alphaFreq * (alphaPhase + time)) * alphaAmpl);
  }
}

void LinearAnimatior::Describe(Schema& schema) {
  schema.Field("localTime", localTime);
  schema.Field("realTime", realTime);
  schema.Field("rotZ", rotZ);
  schema.Field("rotZampl", rotZampl);
  schema.Field("rotZfreq", rotZfreq);
  schema.Field("rotZoffset", rotZoffset);
  schema.Field("rotZphase", rotZphase);
  schema.Field("rotZvelocity", rotZvelocity);
  schema.Field("sizeX", sizeX);
  schema.Field("sizeXampl", sizeXampl);
  schema.Field("sizeXfreq", sizeXfreq);
  schema.Field("sizeXoffset", sizeXoffset);
  schema.Field("sizeY", sizeY);
  schema.Field("sizeYampl", sizeYampl);
  schema.Field("sizeYfreq", sizeYfreq);
  schema.Field("sizeYoffset", sizeYoffset);
  schema.Field("posX", posX);
  schema.Field("posXampl", posXampl);
  schema.Field("posXfreq", posXfreq);
  schema.Field("posXphase", posXphase);
  schema.Field("posXoffset", posXoffset);
  schema.Field("posY", posY);
  schema.Field("posYampl", posYampl);
  schema.Field("posYfreq", posYfreq);
  schema.Field("posYphase", posYphase);
  schema.Field("posYoffset", posYoffset);
  schema.Field("alpha", alpha);
  schema.Field("alphaAmpl", alphaAmpl);
  schema.Field("alphaFreq", alphaFreq);
  schema.Field("alphaOffset", alphaOffset);
  schema.Field("alphaPhase", alphaPhase);
}

void SetRandomSprite::Set() {
  if (sprites.empty()) return;
  // The node must carry the component that the target names, since it is used without a check.
  Sprite& shown = target == Target::Sprite ? Get<SpriteRenderer>()->sprite : Get<Image>()->sprite;
  shown = Utils::GetRandom(sprites, Random::Cosmetic());
}

void SetRandomSprite::Describe(Schema& schema) {
  schema.Field("target", target);
  schema.Field("sprites", sprites);
}

}  // namespace nestwell
