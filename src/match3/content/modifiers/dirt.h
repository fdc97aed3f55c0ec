#pragma once

#include <array>

#include "match3/content/shared_area.h"

namespace nestwell {

/// Lies under the chips in up to three layers. Only a group of cells that is hit together cleans it, and only
/// when the group also holds a cleaner cell.
class Dirt final : public ISlotModifier, public ILayered, public IDestroyable, public INeedToBeSetup {
 public:
  static constexpr int kLayers = 3;

  /// For each layer, from the lowest.
  std::array<Ref<SlotRenderer>, kLayers> slotRenderer;

  /// Applies the cleanings that are due, and nothing else.
  int Hit(const HitContext& hit) override;
  int GetLayerCount() const override { return kLayers; }
  void OnChangeLayer(int new_layer) override;
  int destroyLayerReward() const override { return 0; }
  Task Destroying() override;
  int destroyReward() const override { return 3; }
  void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
  void OnSetup(Slot& /*cell*/) override { StartTask(Appear(true)); }
  void Initialize() override;
  void Describe(Schema& schema) override;

 private:
  void OnHitSolution(const HitContext& hit);
  Task Appear(bool during_play);
  void Rebuild() const;

  static inline std::array<SharedArea, kLayers> renderers;
  int clean = 0;
};

}  // namespace nestwell
