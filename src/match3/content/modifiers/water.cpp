/*
 * Sinks the chips that stand free in active water. The reaction collects them and starts a wave
 * for each, shrinks them together, takes them off the board and asks for gravity once the first
 * wave is over. With no chip to sink it ends without a result.
 */
#include "match3/content/modifiers/water.h"

#include "engine/core/time.h"
#include "match3/board/effect.h"
#include "match3/design/slot_settings.h"
#include "match3/presentation/slot_renderer.h"

namespace nestwell {
namespace {

constexpr float kSinkingSeconds = 0.6f;

}  // namespace

void Water::Describe(Schema& schema) {
  ISlotModifier::Describe(schema);
  schema.Field("slotRenderer", slotRenderer);
  schema.Field("waveEffect", waveEffect);
}

bool Water::IsTagVisible(const SlotSettings& settings) { return settings.HasContent("Water"); }

void Water::OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& /*info*/) {
  renderer.DrawOnce<Water>(slotRenderer);
}

Ref<IEffect> Water::Splash() {
  PlaySound("Drop");
  return IEffect::Show(waveEffect, GetNode().Position());
}

Task WaterReaction::React() {
  std::vector<Ref<IChip>> sinking;
  Ref<IEffect> first_wave;
  for (const Ref<Water>& water : ILiveContent::GetAll<Water>(&Water::isActiveContent)) {
    if (!Is<IChip>(water->slot->GetCurrentContent())) continue;
    sinking.push_back(water->slot->chip());
    const Ref<IEffect> wave = water->Splash();
    // One wave stands for all of them in the wait below, which is skipped if no water gave any.
    if (!first_wave) first_wave = wave;
  }
  if (sinking.empty()) co_return;

  // The time left is also the scale, so halfway through, at 0.3 seconds, a chip has half its size.
  for (float t = 1; t > 0; t -= Time::Delta() / kSinkingSeconds) {
    for (const Ref<IChip>& chip : sinking) chip->GetNode().scale = Vec2(t);
    co_await NextFrame();
    // A chip may disappear during the wait, and the next pass would use its empty reference.
    std::erase(sinking, nullptr);
  }
  for (const Ref<IChip>& chip : sinking) {
    chip->ParentRemove();
    chip->Hide();
  }
  while (first_wave) co_await NextFrame();
  co_yield ReactionResult::Gravity;
}

}  // namespace nestwell
