#pragma once

#include "match3/content/shared_area.h"

namespace nestwell {

/// Fills its cell for the whole level.
class UndeadBlocker final : public IBlock, public INeedToBeSetup {
 public:
  Ref<SlotRenderer> slotRenderer;

  bool CanItContainChip() const override { return false; }
  void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
  void Describe(Schema& schema) override;

 private:
  static inline SharedArea renderer;
};

}  // namespace nestwell
