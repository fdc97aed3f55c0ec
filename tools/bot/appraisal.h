#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "gamecore/maths/grid.h"

namespace nestwell {
class IChip;
class ILevelGoal;
class Slot;
}  // namespace nestwell

namespace nestwell::Bot {

using Cells = std::vector<Ref<Slot>>;

/// What hitting cells of the board as it stands is worth, in plain chips. It knows only what a player sees.
class Appraisal {
 public:
  Appraisal();

  /// Clearing the cells as one match, with the blockers beside them and the bombs among them. `swapped` are
  /// two cells whose chips have traded places.
  float OfMatch(const Cells& cells, const Cells& swapped = {}) const;
  /// Setting off the chip of the cell.
  float OfBlast(const Slot& slot) const;
  /// Mixing the two chips at the cell.
  float OfMix(const IChip& first, const IChip& second, const Slot& at) const;
  /// Having a bomb of that kind in the cell, for a later move.
  float OfNewBomb(const IChip& original, const Slot& at) const;
  /// Moving the chip of one cell to another, which matters for one that must reach an exit.
  float OfCarrying(const Slot& from, const Slot& to) const;

 private:
  struct Worth {
    /// Of any hit on the cell; the part of that which a match beside it gets too; and of cleaning its dirt.
    float hit = 0;
    float beside = 0;
    float dirt = 0;
    int dirtLayers = 0;
  };
  class Damage;

  Worth& At(const Slot& slot);
  const Worth& At(const Slot& slot) const;
  void WeighContent(const Slot& slot);
  void WeighGoal(const ILevelGoal& goal);
  void WeighIngredients();
  void DrawTowardsGoals();
  /// The most valuable cells, best first.
  Cells Best(std::size_t count) const;

  area area_;
  std::vector<Worth> worths_;
};

}  // namespace nestwell::Bot
