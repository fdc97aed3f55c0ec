#pragma once

#include "match3/board/chip.h"
#include "match3/content/board_reaction.h"

namespace nestwell {

class StrikeEffect;

/// A chip that scores no point of its own, and just plays its clip as it goes.
class InertChip : public IChip, public IDestroyable {
 public:
  Task Destroying() override;
  int destroyReward() const override { return 1; }
};

/// Falls but never matches. A match beside it breaks it.
class StoneChip : public InertChip, public IGeneratedWithProbability {
 public:
  void Initialize() override;
};

/// A stone that spreads, and that erupts when it is mixed.
class LavaChip final : public StoneChip, public IMixable {
 public:
  /// One has been destroyed since the lava last had its turn.
  static inline bool crushed = false;

  /// Carries lava to a cell.
  Ref<StrikeEffect> rocketEffect;

  int GetMixingLogicPriority() const override { return 10; }
  Task Mixing(Ref<IChip> secondChip) override;
  void Describe(Schema& schema) override;

 private:
  void OnStart() override;
  void OnEndDestroying() override { crushed = true; }
  void ScorchNeighbours();
};

/// After a move that destroyed no lava, turns one chip beside the lava into more.
class LavaChipReaction final : public BoardReaction<0> {
 public:
  Task React() override;
};

}  // namespace nestwell
