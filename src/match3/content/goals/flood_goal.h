#pragma once

#include "match3/presentation/cues.h"
#include "match3/rules/goals/counter_goal.h"

namespace nestwell {

class CollectionEffect;
class ISlotContent;
class LifeBuoyChip;

/// Asks for the board to be filled with soda, a row for each soda chip. Chips under the surface float up to
/// it.
class FloodGoal final : public CounterGoal, public IDeepLevelGoal, public ISounded {
 public:
  static constexpr const char* targetCount_parameter = "count";

  /// Originals.
  Ref<LifeBuoyChip> sodaChip;
  Ref<CollectionEffect> collectionEffect;
  /// The surface, with the soda hanging below it.
  Ref<Node> sodaLevel;
  /// The rows that are under soda.
  int count = 0;

  bool IsComplete() const override { return count >= rows_; }
  void SetInfo(LevelGoalInfo& info, SessionInfo& session) override;
  int GetAssess(const Slot& slot) const override;
  void Serialize(pugi::xml_node element) const override;
  void Deserialize(pugi::xml_node element, LevelGoalInfo& info) const override;

  DeepLevelDirection GetDirection() const override { return DeepLevelDirection::Up; }
  int ChangeDeepIndex() const override;
  std::vector<std::string> GetSoundNames() const override { return {"FloodLevel"}; }
  void Describe(Schema& schema) override;

 private:
  std::string TargetText(const LevelDesign& design, const LevelGoalInfo& info) const override;
  std::string CurrentText() const override { return std::to_string(rows_ - count); }

  void Collect(Ref<ISlotContent> content);
  void TurnGravity() const;
  Task ShowSoda();

  int rows_ = 0;
};

}  // namespace nestwell
