#pragma once

#include "match3/board/slot_content.h"

namespace nestwell {

/// Paints the content in that colour if it is a chip's, and otherwise in one of the level's at random.
void PaintOrDraw(ISlotContent& content, ItemColor color = ItemColor::Unknown);
ItemColor ColorFrom(const SlotContent& info);

/// Content that has a chip colour from its set-up on: its entry's, the one it was spawned with, or a random
/// one.
template <class Base>
class WithColor : public Base, public IColored, public INeedToBeSetup {
 public:
  void OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& info) override {
    PaintOrDraw(*this, ColorFrom(info));
  }
  void OnSetup(Slot& /*cell*/) override { PaintOrDraw(*this, PaintedColor()); }
};

}  // namespace nestwell
