/*
 * Keeps the label of one goal's counter up to date, and replaces it with a completion clip when
 * the goal is done. The colour variant also passes its colour to the sprites below it and turns on
 * the icon of that name.
 */
#include "level/hud/target_counter.h"

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/text.h"
#include "level/gui_script.h"
#include "match3/kit/set_sprite_color.h"
#include "match3/presentation/content_animator.h"
#include "match3/rules/goals/level_goal.h"
#include "platform/log.h"

namespace nestwell {
namespace {

constexpr const char* kCompleteClip = "Complete";

}  // namespace

void TargetCounter::ShowValue(std::string_view value) {
  // Compared before the text is overwritten. The first value finds an empty label, so it plays
  // nothing; only a later, different text animates the target node.
  const bool changed = !counter->GetText().empty() && counter->GetText() != value;
  counter->SetText(std::string(value));
  if (const auto picture = changed ? nodeTarget->Get<Animator>() : nullptr) picture->Play("goal_progress");
}

void TargetCounter::Complete() {
  if (gui_script::ins) gui_script::ins->CheckIfAllGoalsComplete();
  Log::Info("complete target");
  complete = true;
  counter->SetActive(false);
  Get<ContentAnimator>()->Play(kCompleteClip);
}

std::vector<std::string> TargetCounter::GetAnimationNames() const { return {kCompleteClip}; }

void TargetCounter::Describe(Schema& schema) {
  schema.Field("counter", counter);
  schema.Field("nodeTarget", nodeTarget);
}

void TargetCounterColor::SetColor(ItemColor color) {
  color_ = color;
  SetSpriteColor::SetColorBelow(GetNode(), color);
  // Icons are only switched on here, so a second call with another colour would leave the first
  // icon showing too.
  for (const Ref<Node>& icon : icons) {
    if (icon->name == EnumName(color)) icon->SetActive(true);
  }
}

void TargetCounterColor::Describe(Schema& schema) {
  TargetCounter::Describe(schema);
  schema.Field("icons", icons);
}

}  // namespace nestwell
