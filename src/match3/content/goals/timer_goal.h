#pragma once

#include "match3/presentation/cues.h"
#include "match3/rules/goals/counter_goal.h"

namespace nestwell {

/// Loses the level unless the other goals are reached in time. The clock runs only while the level is played.
class TimerGoal final : public CounterGoal, public ISounded {
 public:
  static constexpr const char* timer_parameter = "timer";

  /// Seconds left.
  int time = 0;

  bool IsComplete() const override;
  bool IsFailed() const override { return !IsComplete() && time < 1; }
  void SetInfo(LevelGoalInfo& info, SessionInfo& session) override;
  int GetAssess(const Slot& /*slot*/) const override { return 0; }
  void Serialize(pugi::xml_node element) const override;
  void Deserialize(pugi::xml_node element, LevelGoalInfo& info) const override;
  std::vector<std::string> GetSoundNames() const override { return {"TickTock"}; }

 private:
  std::string TargetText(const LevelDesign& design, const LevelGoalInfo& info) const override;
  std::string CurrentText() const override;
  Task CountDown();

  mutable bool complete = false;
};

}  // namespace nestwell
