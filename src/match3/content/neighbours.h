#pragma once

#include <functional>
#include <vector>

#include "match3/board/slot.h"

// How content acts on the cells around it, and is acted on from them.
namespace nestwell::Neighbours {

/// The straight neighbours of those cells that pass the test, each once.
std::vector<Ref<Slot>> Of(const std::vector<Ref<Slot>>& cells, const std::function<bool(Slot&)>& test);

/// The active cells that many king's moves from the centre, in the board's order.
std::vector<Ref<Slot>> Ring(int2 centre, int distance);

/// Where a `T` could creep: the cells next to one whose chip is free and can be taken.
template <class T>
std::vector<Ref<Slot>> OpenTo(const std::function<bool(IChip&)>& can_take) {
  const auto taken = Slot::ActiveWhere([](const Slot& cell) { return Is<T>(cell.GetCurrentContent()); });
  return Of(taken, [&can_take](const Slot& cell) {
    return cell.isActiveSlot && !cell.block && cell.chip() && can_take(*cell.chip());
  });
}

enum class Stones { Count, DoNotCount };

/// Hits the content's cell if what is going is a chip matched in that cell or straight beside it.
void HitIfMatchedBeside(ISlotContent& content, const ISlotContent& gone, Stones stones);

/// From now on, each chip that is matched in the content's cell or straight beside it hits that cell.
void TakeHitsFromMatches(ISlotContent& content, Stones stones);

}  // namespace nestwell::Neighbours
