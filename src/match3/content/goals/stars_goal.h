#pragma once

#include "match3/board/capabilities.h"
#include "match3/rules/goals/counter_goal.h"

namespace nestwell {

/// Asks for the score of the third star.
class StarsGoal final : public CounterGoal, public IDefault {
 public:
  bool IsComplete() const override;
  Signal<>* GetControlEvent() const override;
  int GetAssess(const Slot& slot) const override;

 private:
  std::string TargetText(const LevelDesign& /*design*/, const LevelGoalInfo& /*info*/) const override {
    return "3";
  }
  std::string CurrentText() const override;
};

}  // namespace nestwell
