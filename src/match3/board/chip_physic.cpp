/*
 * Keeps one shared instance of each registered falling rule, finds them by name, and implements
 * the rule that follows a cell's `falling` links. A board asks its rule through `GetFallingSlot`,
 * one step at a time.
 */
#include "match3/board/chip_physic.h"

#include "engine/core/random.h"
#include "gamecore/inheritors.h"
#include "gamecore/text_utils.h"
#include "match3/board/slot.h"

namespace nestwell {

// Built on the first call and kept, so a class registered later is not listed. The straight rule
// is registered first, which means that the table is not empty when `defaultPhysic` falls back on
// its first entry.
const IChipPhysic::Table& IChipPhysic::physics() {
  static const Table table = [] {
    Utils::RegisterInheritor<IChipPhysic, StraightChipPhysic>();
    Table made;
    for (const auto& type : Utils::FindInheritorTypes<IChipPhysic>()) {
      const std::shared_ptr<IChipPhysic> physic = type.make();
      made.Set(GetName(*physic), physic);
    }
    return made;
  }();
  return table;
}

IChipPhysic& IChipPhysic::defaultPhysic() {
  for (const auto& [name, physic] : physics()) {
    if (dynamic_cast<const IDefault*>(physic.get())) return *physic;
  }
  return *physics().begin()->second;
}

IChipPhysic& IChipPhysic::Named(const std::string& name) {
  const auto physic = physics().Get(name);
  return physic ? *physic : defaultPhysic();
}

std::string IChipPhysic::GetName(const IChipPhysic& physic) {
  return Utils::NameFormat(TypeName(typeid(physic)), "", "ChipPhysic", true);
}

// A chip that is being destroyed still closes the cell until it is detached.
bool IChipPhysic::IsAvailableForFalling(const Ref<Slot>& slot) {
  return slot && !slot->chip() && !slot->block;
}

Ref<Slot> StraightChipPhysic::GetFallingSlot(const Slot& current) {
  Ref<Slot> chosen;
  int open = 0;
  for (const auto& [side, target] : current.falling) {
    // Replacing the choice with a chance of one in `open` leaves all equally likely.
    if (!IsAvailableForFalling(target)) continue;
    ++open;
    // With three open targets, the first survives with 1/2 times 2/3, which is 1/3, like the
    // others. A single open target draws no random number.
    if (open == 1 || Random::Game().Range(0, open) == 0) chosen = target;
  }
  return chosen;
}

}  // namespace nestwell
