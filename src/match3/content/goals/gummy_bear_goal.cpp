/*
 * Measures progress by the gummy bears still on the board, so it keeps no tally of its own.
 * CollectionEffect() handles only the picture's flight and the refresh of the counter's text.
 */
#include "match3/content/goals/gummy_bear_goal.h"

#include "engine/view/sprite_renderer.h"
#include "gamecore/utils.h"
#include "level/hud/target_counter.h"
#include "match3/board/slot.h"
#include "match3/content/effects/collection_effect.h"
#include "match3/content/modifiers/dirt.h"
#include "match3/content/modifiers/gummy_bear.h"
#include "match3/design/level_design.h"

namespace nestwell {
namespace {

constexpr int kDirtWorth = 100;

}  // namespace

void GummyBearGoal::Describe(Schema& schema) {
  CounterGoal::Describe(schema);
  schema.Field("collectionEffect", collectionEffect);
}

// The method hides the class of the same name, hence the nestwell:: qualifier. The callback leaves
// a missing or completed counter alone.
void GummyBearGoal::CollectionEffect(GummyBear& bear, const SpriteRenderer& picture) {
  const auto effect = nestwell::CollectionEffect::Collect(collectionEffect, bear, _counter, *this, [this] {
    if (_counter && !_counter->complete) ShowValue(*_counter);
  });
  if (!effect) return;
  Node& flying = effect->icon->GetNode();
  flying.rotation = picture.GetNode().WorldRotation();
  // Scale is relative to the parent, so a picture of world scale 2 under a parent of world scale 4
  // gets 0.5.
  flying.scale = picture.GetNode().WorldScale() / flying.Parent()->WorldScale();
}

bool GummyBearGoal::IsComplete() const { return !Contains<GummyBear>(); }

// Any dirt earns the same worth; whether a bear lies under it is not checked.
int GummyBearGoal::GetAssess(const Slot& slot) const { return slot.GetModifier<Dirt>() ? kDirtWorth : 0; }

std::string GummyBearGoal::TargetText(const LevelDesign& design, const LevelGoalInfo& /*info*/) const {
  return std::to_string(Utils::Count(design.bigObjects, [](const BigObjectSettings& big) {
    return static_cast<bool>(Content::GetPrefab<GummyBear>(big.content.name));
  }));
}

std::string GummyBearGoal::CurrentText() const { return std::to_string(Count<GummyBear>()); }

}  // namespace nestwell
