#pragma once

#include "match3/content/board_reaction.h"
#include "match3/content/shared_area.h"

namespace nestwell {

/// One cell of a river, which flows to the river beside it.
class River final : public ISlotModifier, public INeedToBeSetup {
 public:
  Side moveDirection = Side::Null;
  Ref<SlotRenderer> slotRenderer;
  /// The boat that lies here now, with its bow to the right when unturned. May be absent.
  Ref<Node> boat;

  static bool IsTagVisible(const SlotSettings& settings);

  /// The next river; none when there is none, or a block stands on either.
  Ref<River> GetTarget() const;
  /// Takes the chip and the boat for a step. `Swim` must follow in the same frame.
  void GetReady();
  /// Puts them that share of the way to the next river; at 1 they have arrived.
  void Swim(float t);

  void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
  void Serialize(pugi::xml_node element) const override;
  void Deserialize(pugi::xml_node element, SlotContent& info) const override;
  std::vector<std::string> GetSoundNames() const override { return {"Splash"}; }
  void Describe(Schema& schema) override;

 private:
  friend class RiverReaction;

  static inline SharedArea renderer;
  /// What it carries during a step, and where to.
  Ref<IChip> chip;
  Ref<Node> zboat;
  Ref<River> target;
};

/// Moves the chips one cell along every closed river that has a free chip in each of its cells.
class RiverReaction final : public BoardReaction<0> {
 public:
  Task React() override;
};

}  // namespace nestwell
