#pragma once

#include "match3/board/chip.h"
#include "match3/content/board_reaction.h"
#include "match3/content/with_color.h"

namespace nestwell {

/// A chip that matches by its colour and scores a point. Spawned during play, it always draws a new colour.
class ScoringChip : public WithColor<IChip>, public IDestroyable {
 public:
  Task Destroying() override;
  int destroyReward() const override { return 1; }
  void OnSetup(Slot& /*cell*/) override { PaintOrDraw(*this); }
};

/// The plain chip.
class SimpleChip : public ScoringChip, public IDefaultSlotContent, public IShuffled {
 public:
  bool CanBeSetInNewSlot(const LevelDesign& /*design*/, const SlotSettings& /*settings*/) const override {
    return true;
  }
};

/// Matching one raises the soda.
class LifeBuoyChip final : public ScoringChip, public IGoalExclusive, public IGeneratedWithProbability {
 public:
  bool IsCompatibleWithGoal(const ILevelGoal& goal) const override;
};

/// Puts two new soda chips on a soda level's board when it has none left.
class SodaGoalReaction final : public BoardReaction<0> {
 public:
  Task React() override;
  bool IsSuitable() const override;
};

}  // namespace nestwell
