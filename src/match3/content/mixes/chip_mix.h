#pragma once

#include "gamecore/live_content.h"

namespace nestwell {

class ContentAnimator;
class ContentSound;
class IChip;
class IEffect;

/// What two special chips do when they are swapped. Nothing falls while it runs, and then it removes itself.
class IChipMix : public ILiveContent {
 public:
  /// Any of these may be absent.
  Ref<ContentAnimator> animator;
  Ref<ContentSound> sound;
  Ref<IEffect> mixEffect;

  /// The first chip was moved onto the second.
  virtual void Prepare(IChip& firstChip, IChip& secondChip) = 0;
  /// Its first step runs at once, while both chips are still in their cells.
  void Activate() { StartTask(Process()); }

  void Initialize() override;
  void OnKill() override;
  void Describe(Schema& schema) override;

 protected:
  virtual Task Destroying() = 0;
  virtual void OnCreateDestroyingEffect(IEffect& /*effect*/) {}

 private:
  Task Process();
};

}  // namespace nestwell
