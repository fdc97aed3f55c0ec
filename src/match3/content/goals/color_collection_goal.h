#pragma once

#include "gamecore/ordered_map.h"
#include "match3/board/item_color.h"
#include "match3/rules/goals/level_goal.h"

namespace nestwell {

class CollectionEffect;
class ISlotContent;
class TargetCounterColor;

/// Asks for so many plain chips, or bombs, of each of the level's first colours.
class ColorCollectionGoal final : public ILevelGoal {
 public:
  /// How many colours, and how many chips of colour {0}.
  static constexpr const char* targetCount_parameter = "count";
  static constexpr const char* collectionSize_parameter = "count_{0}";
  static constexpr const char* collectionSize_XMLattribute = "count";

  using Amounts = OrderedMap<ItemColor, int>;

  /// Originals.
  Ref<TargetCounterColor> counter;
  Ref<CollectionEffect> collectionEffect;
  /// Still to collect. Icons that were already flying can take it below 0.
  Amounts colorTarget;

  bool IsComplete() const override;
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
  void Describe(Schema& schema) override;

 private:
  void Collect(Ref<ISlotContent> content);
  Ref<TargetCounterColor> MakeCounter(ItemColor color) const;

  OrderedMap<ItemColor, Ref<TargetCounterColor>> colorCounters;
};

}  // namespace nestwell
