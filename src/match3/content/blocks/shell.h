#pragma once

#include <vector>

#include "match3/board/big_object.h"

namespace nestwell {

class NodeEffect;

/// A big block that never breaks. Each hit, and each chip matched along its sides, makes it throw a pearl.
class Shell final : public IBigBlock, public INeedToBeSetup {
 public:
  /// Carries the pearl from `emitter`. Without either, the pearl just appears.
  Ref<NodeEffect> nodeEffect;
  Ref<Node> emitter;
  /// The original of what it throws.
  Ref<IChip> reference;

  /// Throws one onto a random plain chip, if there is any.
  void EditPearl();

  bool CanItContainChip() const override { return false; }
  int Hit(const HitContext& hit) override;
  void OnSetupByContentInfo(Slot& cell, const SlotContent& /*info*/) override { OnSetup(cell); }
  void OnSetup(Slot& cell) override;
  void Initialize() override;
  std::vector<std::string> GetAnimationNames() const override { return {"Hit"}; }
  std::vector<std::string> GetSoundNames() const override { return {"Hit"}; }
  void Describe(Schema& schema) override;

 private:
  void OnContentDestroyed(Ref<ISlotContent> content);

  std::vector<Ref<Slot>> hitterSlots;
};

}  // namespace nestwell
