#pragma once

#include "match3/content/board_reaction.h"
#include "match3/content/shared_area.h"

namespace nestwell {

/// Swallows the chip that stands in it after each move.
class Water final : public ISlotModifier, public INeedToBeSetup {
 public:
  Ref<SlotRenderer> slotRenderer;
  Ref<IEffect> waveEffect;

  static bool IsTagVisible(const SlotSettings& settings);

  /// Gives the wave, if it has one.
  Ref<IEffect> Splash();

  void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
  std::vector<std::string> GetAnimationNames() const override { return {"Drop"}; }
  std::vector<std::string> GetSoundNames() const override { return {"Drop"}; }
  void Describe(Schema& schema) override;

 private:
  static inline SharedArea renderer;
};

/// Drowns the free chips in all water. They score nothing and count for no goal.
class WaterReaction final : public BoardReaction<-50> {
 public:
  Task React() override;
};

}  // namespace nestwell
