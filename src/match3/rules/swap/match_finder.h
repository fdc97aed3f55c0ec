#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "gamecore/maths/side.h"
#include "match3/board/item_color.h"

namespace nestwell {

class IChip;
class ISlotContent;
class Slot;

/// The pieces that match around one cell.
struct Solution {
  using Condition = std::function<bool(ISlotContent&)>;

  int count = 0;
  /// What it is worth; to begin with, its count.
  int potential = 0;
  ItemColor color = ItemColor::Unknown;
  /// Each piece once, the analysed one first.
  std::vector<Ref<ISlotContent>> contents;
  /// The original of the bomb that it leaves, if any, and the cell where the pieces gather.
  Ref<IChip> bomb;
  Ref<Slot> bombSlot;
  /// The analysed cell.
  int x = 0;
  int y = 0;
  bool vertical = false;
  bool horizontal = false;
  bool square = false;

  /// The cell of the piece that the others should gather at, among those that meet the condition; or none.
  Ref<Slot> GetCenteredSlot(const Condition& condition = {}) const;
};

/// Finds matches on the board, either as it is or as it would be after a swap. It never changes the board.
/// Lines and squares follow the cells' neighbour links, so they do not cross walls.
class MatchFinder {
 public:
  explicit MatchFinder(bool squares) : squares_(squares) {}
  /// Sees the chips of the two cells exchanged.
  MatchFinder(bool squares, const Slot& a, const Slot& b) : squares_(squares), a_(&a), b_(&b) {}

  std::optional<Solution> Around(const Slot& slot) const;

  /// A chip that is not being destroyed.
  static bool IsInteractableChip(const ISlotContent* content);
  /// Anything that is neither being destroyed nor falling.
  static bool IsInteractableContent(const ISlotContent* content);

 private:
  ISlotContent* ContentOf(const Slot* slot) const;
  /// The cell's piece, if it can join a match of that colour.
  ISlotContent* Matching(const Slot* slot, ItemColor color) const;
  int LineLength(const Slot& from, Side side, ItemColor color) const;
  bool IsSquare(const Slot& corner, Side side, ItemColor color) const;
  std::optional<Solution> Around(const Slot& slot, ItemColor color) const;

  bool squares_;
  const Slot* a_ = nullptr;
  const Slot* b_ = nullptr;
};

}  // namespace nestwell
