#pragma once

#include "match3/rules/goals/counter_goal.h"

namespace nestwell {

class CollectionEffect;
class GummyBear;
class SpriteRenderer;

/// Asks for every gummy bear on the board to be dug out.
class GummyBearGoal final : public CounterGoal {
 public:
  Ref<nestwell::CollectionEffect> collectionEffect;

  /// Flies the bear's picture, as large as it is now, to the counter.
  void CollectionEffect(GummyBear& bear, const SpriteRenderer& picture);

  bool IsComplete() const override;
  int GetAssess(const Slot& slot) const override;
  void Describe(Schema& schema) override;

 private:
  std::string TargetText(const LevelDesign& design, const LevelGoalInfo& info) const override;
  std::string CurrentText() const override;
};

}  // namespace nestwell
