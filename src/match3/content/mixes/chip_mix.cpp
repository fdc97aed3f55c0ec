/*
 * Runs a mix as one task: gravity is locked, the effect, if there is one, is placed and played,
 * the subclass's destruction is awaited, and the kill at the end gives gravity back.
 */
#include "match3/content/mixes/chip_mix.h"

#include "engine/core/schema.h"
#include "match3/board/effect.h"
#include "match3/board/slot_content.h"
#include "match3/presentation/content_animator.h"
#include "match3/presentation/content_sound.h"

namespace nestwell {

void IChipMix::Describe(Schema& schema) { schema.Field("mixEffect", mixEffect); }

void IChipMix::Initialize() {
  animator = Get<ContentAnimator>();
  sound = Get<ContentSound>();
}

void IChipMix::OnKill() { ISlotContent::UnlockGravity(*this); }

Task IChipMix::Process() {
  ISlotContent::LockGravity(*this);
  if (const auto effect = IEffect::Place(mixEffect, GetNode().Position())) {
    // The subclass sets up the effect before it starts playing.
    OnCreateDestroyingEffect(*effect);
    effect->Play();
  }
  co_await Destroying();
  Kill();
}

}  // namespace nestwell
