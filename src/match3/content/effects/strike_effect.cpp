/*
 * Runs a projectile from launch to completion as one coroutine. `Logic` locks gravity if asked,
 * marks the start and awaits `Fly`; on arrival it emits `onReach`, awaits `onReachCoroutine` and
 * unlocks gravity, so that the board need not wait for the fading trail or the last clip. `Fly`
 * asks `GetNewPosition` for a place each frame, which is where the kinds of projectile differ.
 */
#include "match3/content/effects/strike_effect.h"

#include "engine/animation/trail.h"
#include "engine/core/random.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "match3/board/slot_content.h"
#include "match3/presentation/content_animator.h"
#include "match3/presentation/content_sound.h"

namespace nestwell {
namespace {

/// In world units a second.
constexpr float kUpwardDrift = 1;

/// From the game's stream: how long a flight takes can change what it hits.
float Draw(FloatRange range) { return range.Lerp(Random::Game().Value()); }

}  // namespace

Ref<StrikeEffect> StrikeEffect::Fire(const Ref<StrikeEffect>& original, Vec2 from, Component& to,
                                     ItemColor color) {
  const Ref<StrikeEffect> strike = Place(original, from, color);
  if (!strike) return {};
  strike->SetTarget(to.GetNode());
  strike->Play();
  return strike;
}

void StrikeEffect::SetTarget(Vec2 point) {
  // With the node still set, `Fly` would overwrite the point on its next pass.
  target = nullptr;
  targetPosition = point;
}

// Covers a strike that is killed before `Logic` comes to its own unlock.
void StrikeEffect::OnKill() { ISlotContent::UnlockGravity(*this); }

void StrikeEffect::Describe(Schema& schema) {
  IEffect::Describe(schema);
  schema.Field("gravityLocker", gravityLocker);
}

Task StrikeEffect::Logic() {
  if (gravityLocker) ISlotContent::LockGravity(*this);
  Mark("OnAwake");
  startPosition = GetNode().Position();
  co_await Fly();

  Mark("OnDeath");
  onReach.Emit();
  co_await onReachCoroutine;
  ISlotContent::UnlockGravity(*this);

  co_await Death();
  while (animator && animator->IsPlaying()) co_await NextFrame();
  isComplete = true;
}

Task StrikeEffect::Fly() {
  for (bool first = true;; first = false) {
    if (target) targetPosition = Locate(*target);
    const Vec2 position = GetNewPosition(targetPosition);
    // Even a strike fired from on top of its target goes through one `NextFrame` first, which
    // keeps `onReach` from firing inside `Play`.
    const bool arrived = !first && Near(position, targetPosition);
    // `NodeEffect` works out each position from `time`, so this drift never adds up there.
    // `RocketEffect` moves on from the node's own position, so there it carries over.
    GetNode().SetPosition(arrived ? position : position + Vec2(0, kUpwardDrift * Time::Delta()));
    if (arrived) co_return;
    co_await NextFrame();
  }
}

void StrikeEffect::Mark(std::string_view moment) {
  if (sound) sound->Play(moment);
  if (animator) animator->Play(moment);
  if (const Ref<Node> left_behind = GetNode().Find(moment)) {
    // Moved to the effect's own parent, so that it no longer travels with the projectile.
    left_behind->SetParent(GetNode().Parent());
    left_behind->SetActive(true);
  }
}

void CurvedStrikeEffect::Initialize() {
  _speed = Draw(speed);
  offset = Direction(Draw(offsetAngle));
  offset *= Draw(offsetDistace);
  StrikeEffect::Initialize();
}

void CurvedStrikeEffect::Describe(Schema& schema) {
  StrikeEffect::Describe(schema);
  schema.Field("speed", speed);
  schema.Field("offsetDistace", offsetDistace);
  schema.Field("offsetAngle", offsetAngle);
}

Vec2 NodeEffect::GetNewPosition(Vec2 goal) {
  time = std::max(0.0f, time - Time::Delta() * _speed);
  // At `time` 1 this is the start and at 0 exactly the goal, as the swerve shrinks too. Halfway
  // from (0, 0) to (4, 0) with an offset of (0, 2), it gives (2, 0.5).
  return Lerp(goal + offset * time, startPosition, time);
}

Task NodeEffect::Death() {
  if (const auto trail = Get<Trail>()) co_await Seconds(trail->time);
}

Vec2 RocketEffect::GetNewPosition(Vec2 goal) {
  const float step = _speed * Time::Delta();
  if (!distance) {
    // Measured once, on the first call. A flight of 10 with a swerve of 2 gives 5, so a step of
    // 0.5 takes 0.1 off the swerve, which is gone after 10 units of travel. Without a swerve the 0
    // avoids a division by zero.
    distance = Near(offset, {}) ? 0 : Distance(GetNode().Position(), goal) / Length(offset);
  } else {
    offset = *distance > 0 ? MoveTowards(offset, {}, step / *distance) : Vec2{};
  }
  return MoveTowards(GetNode().Position(), goal + offset, step);
}

}  // namespace nestwell
