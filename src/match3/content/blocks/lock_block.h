#pragma once

#include <vector>

#include "match3/content/with_color.h"

namespace nestwell {

class Text;

/// A coloured lock over a chip. Each hit takes a layer, and a chain drawn through it one for each plain chip.
class LockBlock final : public WithColor<IBlock>, public ILayered, public IDestroyable {
 public:
  Ref<Text> counter;

  bool CanItContainChip() const override { return true; }
  int Hit(const HitContext& hit) override;
  int GetLayerCount() const override { return 99; }
  void OnChangeLayer(int new_layer) override;
  int destroyLayerReward() const override { return 1; }
  Task Destroying() override;
  int destroyReward() const override { return 1; }
  void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
  void OnPress() override;
  void OnUnpress() override;
  std::vector<std::string> GetSoundNames() const override;
  void Describe(Schema& schema) override;

 private:
  /// Hides the counter at 0.
  void counter_value(int value);
  void OnStackCountChanged();
  void OnReleaseStack(const std::vector<Ref<Slot>>& chain);

  bool pressed = false;
  /// The layers that the next hit takes.
  int damage = 0;
};

}  // namespace nestwell
