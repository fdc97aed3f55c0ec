/*
 * Carries an effect from its placing to its end. `Place` puts an instance on the stage, `Play`
 * starts it, and `KillTimer` removes it once `IsComplete` holds. `Show` and the first frame both
 * lead to `Play`, and `isStarted` lets only the first call through.
 */
#include "match3/board/effect.h"

#include "engine/animation/trail.h"
#include "engine/core/schema.h"
#include "match3/board/field_assistant.h"
#include "match3/kit/set_sprite_color.h"
#include "match3/presentation/content_animator.h"
#include "match3/presentation/content_sound.h"

namespace nestwell {

void IEffect::Describe(Schema& schema) { schema.Field("killAfterLifetime", killAfterLifetime); }

void IEffect::Initialize() {
  sound = Get<ContentSound>();
  animator = Get<ContentAnimator>();
}

// Null while no board folder exists.
Ref<Node> IEffect::Stage() { return FieldAssistant::main ? FieldAssistant::main->sceneFolder : nullptr; }

void IEffect::Prepare(Vec2 position, ItemColor color) {
  GetNode().SetPosition(position);
  // Unknown, uncolored and universal leave the look of the original.
  if (ItemColorUtils::IsPhysicalColor(color)) Repaint(color);
}

Ref<IEffect> IEffect::Show(const Ref<IEffect>& original, Vec2 position, ItemColor color) {
  const Ref<IEffect> effect = Place(original, position, color);
  if (effect) effect->Play();
  return effect;
}

void IEffect::Play() {
  if (std::exchange(isStarted, true)) return;
  if (!original()) Initialize();  // a part of something else was never registered
  SetActive(true);
  // The effect may have been moved since it was made, and the trail should not draw that jump.
  if (const auto trail = Get<Trail>()) trail->Clear();
  if (!GetNode().Parent()) GetNode().SetParent(Stage());
  // Launched before the timer starts, so that `IsComplete` is first asked of a running effect.
  Launch();
  if (killAfterLifetime) StartTask(KillTimer());
}

Task IEffect::KillTimer() {
  co_await Until([this] { return IsComplete(); });
  Kill();
}

void IEffect::Repaint(ItemColor color) { SetSpriteColor::SetColorBelow(GetNode(), color); }

}  // namespace nestwell
