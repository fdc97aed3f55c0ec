/*
 * Makes a goal's counters from one original and fills them with the texts that the subclass
 * supplies. The counter for the level screen is kept in `_counter`; preview counters are new at
 * each call and not kept.
 */
#include "match3/rules/goals/counter_goal.h"

#include <pugixml.hpp>

#include "engine/core/schema.h"
#include "level/hud/target_counter.h"

namespace nestwell {

void CounterGoal::Describe(Schema& schema) { schema.Field("counter", counter); }

ILevelGoal::Counters CounterGoal::GetCurrentCounters(SessionInfo& /*session*/) {
  _counter = Instantiate(counter);
  _counter->SetGoal(this);
  return {_counter};
}

ILevelGoal::Counters CounterGoal::GetPreviewCounters(ILevelGoal& goal, LevelDesign& design,
                                                     LevelGoalInfo& info, PreviewType type) {
  const Ref<TargetCounter> shown = Instantiate(counter);
  switch (type) {
    case PreviewType::Target: shown->ShowValue(TargetText(design, info)); break;
    case PreviewType::Complete: shown->Complete(); break;
    // This object may be the original, which does not carry the progress of play, so the value
    // comes from `goal`.
    case PreviewType::Current: goal.ShowValue(*shown); break;
  }
  return {shown};
}

void CounterGoal::ShowValue(TargetCounter& shown) {
  IsComplete() ? shown.Complete() : shown.ShowValue(CurrentText());
}

void CounterGoal::Serialize(pugi::xml_node /*element*/) const {}

void CounterGoal::Deserialize(pugi::xml_node /*element*/, LevelGoalInfo& /*info*/) const {}

}  // namespace nestwell
