#pragma once

#include "engine/core/component.h"

namespace nestwell {

class Button;

/// One chest on a star bar of the quest screen. Its unlocking ends on the reward panel, which it shows.
class GiftStatus : public Component {
 public:
  /// It has been opened.
  bool isUnlocked = false;
  Ref<Node> unlockedObj;
  /// Holds the copy of the chest that jumps and flies, whose first child is its open look.
  Ref<Node> giftAnimator;
  Ref<Button> detailsButton;
  Ref<Node> rays;
  /// Where on the reward panel it lands.
  float movePosY = -100;

  void UpdateState();
  void UnlockSequence();
  /// Also ends an unlocking that is still under way.
  void HideGiftAnimator();

  void Describe(Schema& schema) override;

 private:
  void OnUpdate() override;

  Task Unlock();
  static Task PlayUnlockSounds();
  void ShowCopyOpen(bool open);
};

}  // namespace nestwell
