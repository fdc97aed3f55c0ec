#pragma once

#include "match3/rules/goals/counter_goal.h"

namespace nestwell {

class CollectionEffect;
class ISlotContent;

/// Asks for a number of ingredients to be brought to the exits. A level has at most one such goal.
class IngredientsGoal final : public CounterGoal {
 public:
  static constexpr const char* targetCount_parameter = "target";
  static constexpr const char* activeCount_parameter = "active";

  /// Still to bring down, and how many may be on the board at once.
  static inline int targetCount = 0;
  static inline int activeCount = 0;

  Ref<CollectionEffect> collectionEffect;

  bool IsComplete() const override { return targetCount < 1; }
  void SetInfo(LevelGoalInfo& info, SessionInfo& session) override;
  int GetAssess(const Slot& slot) const override;
  void Serialize(pugi::xml_node element) const override;
  void Deserialize(pugi::xml_node element, LevelGoalInfo& info) const override;
  void Describe(Schema& schema) override;

 private:
  std::string TargetText(const LevelDesign& design, const LevelGoalInfo& info) const override;
  std::string CurrentText() const override { return std::to_string(targetCount); }
  void Collect(Ref<ISlotContent> content);
};

}  // namespace nestwell
