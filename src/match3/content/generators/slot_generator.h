#pragma once

#include <vector>

#include "match3/content/generators/chip_source.h"

namespace nestwell {

/// Drops plain chips of random colours, unless it has a charge to use up or a special chip wins its draw.
class SlotGenerator final : public ChipSource, public IDefaultSlotContent {
 public:
  /// The colours of the next chips.
  std::vector<ItemColor> charge;
  /// The plain chip's original; by default the first `SimpleChip`.
  Ref<IChip> chip;

  static bool IsTagVisible(const SlotSettings& settings);

  /// True for the top row.
  bool CanBeSetInNewSlot(const LevelDesign& design, const SlotSettings& settings) const override;
  void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
  void Serialize(pugi::xml_node element) const override;
  void Deserialize(pugi::xml_node element, SlotContent& info) const override;
  void Describe(Schema& schema) override;

 private:
  void Fill() override;
};

}  // namespace nestwell
