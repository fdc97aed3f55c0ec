#pragma once

#include "match3/board/slot_content.h"

namespace nestwell {

/// Sends a chip that comes into its cell on to another, while chips fall and that one is empty.
/// One whose target does not exist removes itself.
class Teleport final : public ISlotModifier, public INeedToBeSetup {
 public:
  /// The markers of its two ends.
  Ref<Node> enter;
  Ref<Node> exit;
  Ref<Slot> target;
  int2 target_postion;
  /// The least seconds between two looks at a waiting chip.
  float delay = 0.15f;

  static bool IsTagVisible(const SlotSettings& settings);
  /// At once, if the chip is free to go and the cell to take it.
  static void TeleportChip(IChip& chip, Slot& destination);

  void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
  void Serialize(pugi::xml_node element) const override;
  void Deserialize(pugi::xml_node element, SlotContent& info) const override;
  std::vector<std::string> GetSoundNames() const override { return {"Drop"}; }
  void Describe(Schema& schema) override;

 private:
  void OnUpdate() override;

  double lastTime = -10;
};

}  // namespace nestwell
