#pragma once

#include "match3/rules/goals/counter_goal.h"

namespace nestwell {

class CollectionEffect;
class ISlotContent;

/// Asks for a number of pieces of one kind, or for the board to be rid of them.
class CollectionGoal : public CounterGoal, public IDeepLevelGoal {
 public:
  static constexpr std::string_view targetCount_parameter = "count";

  /// Originals. With an effect, a piece counts only when its icon has reached the counter.
  Ref<CollectionEffect> collectionEffect;
  Ref<ISlotContent> target;
  bool toDestroyAllTargets = false;
  int count = 0;

  bool IsComplete() const override { return Remaining() < 1; }
  void SetInfo(LevelGoalInfo& info, SessionInfo& session) override;
  int GetAssess(const Slot& slot) const override;
  void Serialize(pugi::xml_node element) const override;
  void Deserialize(pugi::xml_node element, LevelGoalInfo& info) const override;

  DeepLevelDirection GetDirection() const override { return DeepLevelDirection::Down; }
  int ChangeDeepIndex() const override;

  /// Refreshes the counter, for pieces that multiply.
  void ShowThisValue();
  /// How many pieces are still to go.
  int Remaining() const;

  void Describe(Schema& schema) override;

 private:
  std::string TargetText(const LevelDesign& design, const LevelGoalInfo& info) const override;
  std::string CurrentText() const override { return std::to_string(Remaining()); }
  void OnSlotContentPrepareToDestroy(Ref<ISlotContent> content);
  void CountOne();
};

}  // namespace nestwell
