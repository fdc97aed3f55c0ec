/*
 * Keeps a goal's counters in step with its control event until the goal is complete, and looks
 * goals up by class name.
 */
#include "match3/rules/goals/level_goal.h"

#include "engine/core/names.h"
#include "gamecore/content.h"
#include "gamecore/text_utils.h"
#include "level/hud/target_counter.h"
#include "match3/presentation/content_sound.h"

namespace nestwell {

void ILevelGoal::Initialize() {
  sound = Get<ContentSound>();
  // The second run must not connect again; a goal that had no event is asked once more.
  if (control_) return;
  control_ = GetControlEvent();
  if (control_) control_->Connect(this, &ILevelGoal::Control);
}

void ILevelGoal::Control() {
  std::erase_if(counters, [](const auto& counter) { return !counter; });
  for (const auto& counter : counters) {
    if (!counter->complete) ShowValue(*counter);
  }
  if (control_ && IsComplete()) control_->Disconnect(this);
}

std::string ILevelGoal::GetName(const ComponentType& type) {
  const std::string name = TypeName(type.info);
  return GetModeByName(name) ? Utils::NameFormat(name, "", postfix, true) : "";
}

const ComponentType* ILevelGoal::GetModeByName(std::string_view name) {
  // Compares whole class names, such as `ColorCollectionGoal`, not the form that `GetName`
  // returns.
  const auto goal =
      Content::GetPrefab<ILevelGoal>([name](ILevelGoal& each) { return TypeName(each.Type().info) == name; });
  return goal ? &goal->Type() : nullptr;
}

}  // namespace nestwell
