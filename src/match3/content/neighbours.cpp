/*
 * Finds cells by their place relative to others, and turns the removal of a matched chip into a
 * hit on content close to it.
 */
#include "match3/content/neighbours.h"

#include "gamecore/utils.h"
#include "match3/content/chips/stone_chip.h"
#include "match3/session/project.h"

namespace nestwell::Neighbours {

std::vector<Ref<Slot>> Of(const std::vector<Ref<Slot>>& cells, const std::function<bool(Slot&)>& test) {
  std::vector<Ref<Slot>> found;
  for (const Ref<Slot>& cell : cells) {
    for (const Side side : Utils::straightSides) {
      const Ref<Slot> next = (*cell)[side];
      // A cell between two of the given ones is found twice but kept once. Given cells are not
      // left out if they pass the test.
      if (next && test(*next) && !Utils::Contains(found, next)) found.push_back(next);
    }
  }
  return found;
}

std::vector<Ref<Slot>> Ring(int2 centre, int distance) {
  return Slot::ActiveWhere(
      [=](const Slot& cell) { return cell.position.EightSideDistanceTo(centre) == distance; });
}

void HitIfMatchedBeside(ISlotContent& content, const ISlotContent& gone, Stones stones) {
  if (content.destroying() || !content.slot || !gone.IsMatchedChip()) return;
  if (stones == Stones::DoNotCount && gone.Is<StoneChip>()) return;
  // Distance 0 is the same cell and 1 a straight neighbour; a diagonal one is at 2 and does not
  // count.
  if (content.slot->position.FourSideDistanceTo(gone.slot->position) <= 1) content.slot->HitAndScore();
}

void TakeHitsFromMatches(ISlotContent& content, Stones stones) {
  // The handler refers to the content without owning it, so it must not run once the content is
  // gone.
  Project::onSlotContentPrepareToDestroy.Connect(&content, [&content, stones](const Ref<ISlotContent>& gone) {
    HitIfMatchedBeside(content, *gone, stones);
  });
}

}  // namespace nestwell::Neighbours
