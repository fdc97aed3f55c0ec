#pragma once

#include "match3/content/chips/stone_chip.h"

namespace nestwell {

/// Matches any colour. In a chain that is being drawn it shows the chain's.
class Pearl final : public InertChip, public IColored, public IGeneratedWithProbability, public IShuffled {
 public:
  ItemColor color() const override { return ItemColor::Universal; }
  Task Destroying() override;
  void OnPress() override;
  void OnUnpress() override;

 private:
  /// Spawning paints it like the chip that it replaces, a colour that it must not keep.
  void OnStart() override { Repaint(*this, ItemColor::Universal); }
  void UpdateColor();
};

}  // namespace nestwell
