#pragma once

#include <vector>

#include "match3/rules/goals/level_goal.h"

namespace nestwell {

/// Holds the live counters of the running level's goals, made anew each time it is shown. It shrinks so that
/// however many there are, they fit its parent.
class TargetPanel : public Component {
 protected:
  virtual ILevelGoal::Counters EmitCounters();

 private:
  void OnEnable() override;
  void FitParent();
};

/// Shows the goals once: as they are asked for, as done, or as far as the player got.
class TargetPanelPreview : public TargetPanel {
 public:
  PreviewType type = PreviewType::Target;

  void Describe(Schema& schema) override;

 private:
  ILevelGoal::Counters EmitCounters() override;
};

}  // namespace nestwell
