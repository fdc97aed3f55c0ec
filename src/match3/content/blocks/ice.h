#pragma once

#include "match3/content/board_reaction.h"
#include "match3/content/shared_area.h"

namespace nestwell {

/// Freezes its cell's chip until it is hit, or a chip is matched beside it.
class Ice final : public IBlock, public IDestroyable, public INeedToBeSetup {
 public:
  /// One has broken since the ice last had its turn.
  static inline bool crushed = false;

  Ref<SlotRenderer> slotRenderer;

  bool CanItContainChip() const override { return true; }
  Task Destroying() override;
  int destroyReward() const override { return 1; }
  void OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& /*info*/) override { EmitRenderer(); }
  void OnSetup(Slot& /*cell*/) override { StartTask(Grow()); }
  void Initialize() override;
  void Describe(Schema& schema) override;
  /// Breaks when a chip is matched in its cell or straight beside it.
  void OnChipDestroyed(Ref<ISlotContent> content);

 private:
  void EmitRenderer() const { renderer.DrawOnce<Ice>(slotRenderer); }
  void Rebuild() const { renderer.Redraw<Ice>(slotRenderer); }
  Task Grow();

  static inline SharedArea renderer;
};

/// After a move that broke no ice, freezes one more chip beside it.
class IceReaction final : public BoardReaction<1> {
 public:
  Task React() override;
};

}  // namespace nestwell
