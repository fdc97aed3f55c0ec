#pragma once

#include <string>

#include "match3/rules/goals/level_goal.h"

namespace nestwell {

/// A goal with one counter, which shows a text until the goal is complete. Unless overridden it never fails
/// and saves nothing.
class CounterGoal : public ILevelGoal {
 public:
  /// An original.
  Ref<TargetCounter> counter;

  bool IsFailed() const override { return false; }
  Signal<>* GetControlEvent() const override { return nullptr; }
  Counters GetCurrentCounters(SessionInfo& session) override;
  Counters GetPreviewCounters(ILevelGoal& goal, LevelDesign& design, LevelGoalInfo& info,
                              PreviewType type) override;
  void ShowValue(TargetCounter& shown) override;
  void Serialize(pugi::xml_node element) const override;
  void Deserialize(pugi::xml_node element, LevelGoalInfo& info) const override;
  void Describe(Schema& schema) override;

 protected:
  /// What the counter shows before the level, and during it.
  virtual std::string TargetText(const LevelDesign& design, const LevelGoalInfo& info) const = 0;
  virtual std::string CurrentText() const = 0;

  /// The one that the level screen shows.
  Ref<TargetCounter> _counter;
};

}  // namespace nestwell
