#pragma once

#include <array>

#include "engine/graphics/sprite.h"
#include "match3/board/slot_content.h"

namespace nestwell {

class SpriteRenderer;

/// Lies under the chip, and loses a layer whenever its cell is hit.
class Glass final : public ISlotModifier,
                    public ILayered,
                    public IDestroyable,
                    public IGoalExclusive,
                    public INeedToBeSetup {
 public:
  static constexpr int kLayers = 3;

  /// For each number of layers left: the frame, which `renderer` shows, and the pane, which `glass` does.
  std::array<Sprite, kLayers> sprites;
  std::array<Sprite, kLayers> glasses;
  Ref<SpriteRenderer> renderer;
  Ref<SpriteRenderer> glass;

  int GetLayerCount() const override { return kLayers; }
  void OnChangeLayer(int new_layer) override;
  int destroyLayerReward() const override { return 0; }
  Task Destroying() override;
  int destroyReward() const override { return 3; }
  bool IsCompatibleWithGoal(const ILevelGoal& goal) const override;
  void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
  void Describe(Schema& schema) override;

 private:
  void Show(int layers);
};

}  // namespace nestwell
