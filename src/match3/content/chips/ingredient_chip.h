#pragma once

#include "match3/content/chips/stone_chip.h"

namespace nestwell {

/// Has to be brought to an exit; nothing harms it anywhere else.
class IngredientChip final : public InertChip, public IGeneratedWithCondition, public IGoalExclusive {
 public:
  /// The rule's `matchDate` when one last left the board.
  static inline int lastDestroyDate = 0;

  /// Whether the cell's generator drops ingredients.
  static bool IsTagVisible(const SlotSettings& settings);

  int Hit(const HitContext& hit) override;
  Task Destroying() override;
  bool GenerationCondition() const override;
  bool IsCompatibleWithGoal(const ILevelGoal& goal) const override;
};

/// An exit for ingredients.
class IngredientHolder final : public ISlotModifier, public IGoalExclusive {
 public:
  static bool IsTagVisible(const SlotSettings& settings);
  bool IsCompatibleWithGoal(const ILevelGoal& goal) const override;
};

/// Collects the ingredients that stand on exits, again and again until none does.
class IngredientReaction final : public BoardReaction<-100, ReactionType::Match> {
 public:
  Task React() override;
};

}  // namespace nestwell
