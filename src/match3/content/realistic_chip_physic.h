#pragma once

#include <unordered_set>

#include "match3/board/chip_physic.h"
#include "match3/rules/playing_mode.h"

namespace nestwell {

class ISlotModifier;

/// A chip that cannot fall straight slides round what is in its way, but leaves to the generators the cells
/// that they will fill.
class RealisticChipPhysic final : public IChipPhysic {
 public:
  static bool GeneratorChecker(const ISlotModifier& modifier);

  Ref<Slot> GetFallingSlot(const Slot& current) override;
  void Initialize() override;

 private:
  void OnStartFalling(PlayingMode mode);
  /// The cell diagonally onward on that hand (1 or -1), if the chip may slide there.
  Ref<Slot> Diagonal(const Slot& current, bool locked, Side down, int hand) const;

  /// The cells that chips reach from a generator without sliding.
  std::unordered_set<int2> straightSlots;
};

}  // namespace nestwell
