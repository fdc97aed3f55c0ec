#pragma once

#include <vector>

#include "match3/board/slot_content.h"

namespace nestwell {

/// Fills its cell, and loses a layer to each chip that is matched beside it.
class Sandwich final : public IBlock, public ILayered, public IDestroyable, public INeedToBeSetup {
 public:
  /// From the lowest. Each may hold an inactive effect, which plays when the layer goes.
  std::vector<Ref<Node>> layerObjects;

  bool CanItContainChip() const override { return false; }
  int GetLayerCount() const override { return static_cast<int>(layerObjects.size()); }
  void OnChangeLayer(int new_layer) override;
  int destroyLayerReward() const override { return 1; }
  Task Destroying() override;
  int destroyReward() const override { return 3; }
  void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
  void Initialize() override;
  void Describe(Schema& schema) override;

 private:
  /// Takes off the layers above the first `kept`, and gives them.
  std::vector<Ref<Node>> Strip(int kept);
};

}  // namespace nestwell
