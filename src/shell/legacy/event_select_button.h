#pragma once

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

namespace nestwell {

class Animator;
class Image;

/// The way to the seasonal room on the older menu: locked before the season, open during it, and afterwards
/// only for a player who finished the room. The menu scrolls to it the first time that it is locked or open.
class EventSelectButton : public Component {
 public:
  Sprite lockedImage;
  Ref<Image> mainImage;
  Ref<Node> lockIcon;
  Ref<Node> lockedText;
  Ref<Node> unlockedText;
  /// Plays the unlocking once it is enabled.
  Ref<Animator> unlockAnime;

  static void StartEvent();

  void Describe(Schema& schema) override;

 private:
  void OnEnable() override;
  void OnDisable() override { CancelInvoke("UpdateStatus"); }

  void CheckFirst();
  void UpdateStatus();
  void HideIfMissed();
  static Task SnapToEnd();
};

}  // namespace nestwell
