#pragma once

#include "economy/rewards.h"
#include "engine/core/component.h"

namespace nestwell {

class Image;
class Text;

/// Shows the pair of rewards that a completed room pays, and pays it. A pair holds items and unlimited lives;
/// any other kind shows nothing and pays nothing.
class UIRewardHandler : public Component {
 public:
  struct Slot {
    Ref<Node> container;
    Ref<Image> icon;
    Ref<Text> counter;

    void Show(Reward reward) const;
    void Describe(Schema& schema);
  };

  Slot slot1;
  Slot slot2;
  Ref<Node> plusSign;

  /// Fills the popup from the open room, and shows it.
  void OnInitialise();
  /// Whether the open room's pair holds anything that it can pay.
  bool HasAnythingToPay() const;
  /// Reads the room's amounts afresh, since an ad may have doubled them.
  void OnClickClaimButton();

  void Describe(Schema& schema) override;
};

}  // namespace nestwell
