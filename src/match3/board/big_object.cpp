/*
 * Attaches one piece of content to every slot that its shape covers, with the shape given as
 * offsets from an anchor.
 */
#include "match3/board/big_object.h"

#include <stdexcept>

#include "gamecore/utils.h"
#include "match3/board/slot.h"

namespace nestwell::BigObjectHelper {

std::vector<int2> DefaultShape() { return {{0, 0}, {1, 0}, {0, 1}, {1, 1}}; }

void Setup(const Slot& anchor, std::vector<Ref<Slot>>& slots, ISlotContent& obj) {
  const std::vector<int2> shape = obj.As<IBigObject>()->Shape();
  for (const int2 offset : shape) {
    // With the default shape, an anchor at (3, 2) covers (3, 2), (4, 2), (3, 3) and (4, 3).
    const Ref<Slot> covered = Slot::HasSlot(anchor.position + offset);
    if (!covered) throw std::runtime_error("The big object is located in the place without slot");
    // Slots already in the caller's list are not attached twice.
    if (Utils::Contains(slots, covered)) continue;
    covered->AttachContent(obj);
    slots.push_back(covered);
  }
  if (!Utils::Contains(shape, int2::zero)) {
    throw std::runtime_error("The shape is not centered. It must contain a zero coordinate");
  }
}

}  // namespace nestwell::BigObjectHelper
