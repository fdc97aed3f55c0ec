#pragma once

#include "engine/graphics/color.h"
#include "rooms/slots/pop_out_button.h"

namespace nestwell {

class Group;
class Image;
class SceneObject;
class Text;
class UITweenInOut;

/// The price tag of a slot that is on offer. At most one in a room has its buy button out. While a design is
/// being chosen the tags keep out of sight, and out of reach, so that none covers the piece being tried.
class UnlockButton : public PopOutButton {
 public:
  Ref<SceneObject> myObject;
  Ref<Text> unlockValueText;
  /// The price again, on the popped-out buy button, which greys while the player cannot pay.
  Ref<Text> buyValueText;
  Ref<Group> buyLook;
  Ref<Text> displayName;
  Ref<Image> tagImage;
  Color unlockable;
  Color notUnlockable;
  Ref<UITweenInOut> tweenInOut;
  Ref<UITweenInOut> selftweenInOut;
  /// Shown until the first-run tutorial is complete.
  Ref<Node> pointer;

  bool hasReward = false;
  Ref<Node> plusSign;
  Ref<Node> rewardGameobject;
  Ref<Node> giftTag;
  /// Where the gift flies out from.
  Ref<Node> rewardStickerPopout;

  void PopInOut();
  void ForcePopIN();
  void UnlockMyObject();
  /// It then still counts as shown.
  void MoveOutOfSight();

  void Describe(Schema& schema) override;

 private:
  void OnStart() override;
  void OnUpdate() override;

  void ShowGiftMarks();
  void EnableEffect();
  bool IsAffordable() const;
  bool ShouldPulse() const;
  static bool IsDesignBeingChosen();
};

}  // namespace nestwell
