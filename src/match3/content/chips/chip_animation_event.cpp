/*
 * Lets the events in a clip start another clip, play a sound or destroy the node, through the
 * action names given in Describe.
 */
#include "match3/content/chips/chip_animation_event.h"

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "match3/kit/audio_assistant.h"
#include "platform/log.h"

namespace nestwell {

void ChipAnimationEvent::PlayAnimation(const std::string& name) {
  // A node without an Animator ignores the event.
  if (const auto animator = Get<Animator>()) animator->Play(name);
}

void ChipAnimationEvent::SoundShot(const std::string& sound_name) { AudioAssistant::Shot(sound_name); }

// Takes away the whole node, not just this component, and runs no Destroying task first.
void ChipAnimationEvent::DestroyIt() { GetNode().Destroy(); }

void ChipAnimationEvent::DestroySelf() { Log::Error("Don't use it!!!!"); }

void ChipAnimationEvent::Describe(Schema& schema) {
  schema.Action("PlayAnimation", this, &ChipAnimationEvent::PlayAnimation);
  schema.Action("SoundShot", this, &ChipAnimationEvent::SoundShot);
  schema.Action("DestroyIt", this, &ChipAnimationEvent::DestroyIt);
  schema.Action("DestroySelf", this, &ChipAnimationEvent::DestroySelf);
}

}  // namespace nestwell
