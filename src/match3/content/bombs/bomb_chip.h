#pragma once

#include "match3/board/chip.h"

namespace nestwell {

/// A chip whose destruction is a blast, whatever destroys it.
class BombChip : public IChip, public IBomb, public IDestroyable {
 public:
  using IChip::Explode;
  void Explode() override;
  int destroyReward() const override { return 3; }

 protected:
  /// What a projectile that carries a bomb does to its cell: a plain chip there becomes that bomb, and is hit
  /// after the pause. Anything else is hit at once.
  static Task PlantAndHit(Ref<Slot> cell, Ref<IChip> bomb, ItemColor color, HitContext hit, double pause);
};

/// Whether that is the rule in which groups are tapped.
bool IsTapRule(const LevelRule& rule);

/// The uncoloured bombs that only the tap rule makes.
template <class Bomb>
class ForTapRule : public Bomb, public ILevelRuleExclusive {
 public:
  bool IsCompatibleWith(const LevelRule& rule) const override { return IsTapRule(rule); }
};

}  // namespace nestwell
