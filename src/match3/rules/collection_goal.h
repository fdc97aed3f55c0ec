#pragma once

#include "match3/rules/level_goal.h"

namespace nestwell {

class CollectionEffect;
class ISlotContent;

/// Asks for a number of pieces of one kind, or for the board to be rid of them.
class CollectionGoal : public ILevelGoal, public IDeepLevelGoal {
 public:
  static constexpr std::string_view targetCount_parameter = "count";

  /// Originals. With an effect, a piece counts only when its icon has reached the counter.
  Ref<TargetCounter> counter;
  Ref<CollectionEffect> collectionEffect;
  Ref<ISlotContent> target;
  bool toDestroyAllTargets = false;
  int count = 0;

  bool IsComplete() const override { return Remaining() < 1; }
  bool IsFailed() const override { return false; }
  Signal<>* GetControlEvent() const override { return nullptr; }
  Counters GetCurrentCounters(SessionInfo& session) override;
  Counters GetPreviewCounters(ILevelGoal& goal, LevelDesign& design, LevelGoalInfo& info,
                              PreviewType type) override;
  void SetInfo(LevelGoalInfo& info, SessionInfo& session) override;
  void ShowValue(TargetCounter& shown) override;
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
  void OnSlotContentPrepareToDestroy(Ref<ISlotContent> content);
  void CountOne();
  Ref<TargetCounter> MakeCounter() const;

  Ref<TargetCounter> counter_;
};

}  // namespace nestwell
