#pragma once

#include "rooms/rewards/furniture_reward_handler.h"

namespace nestwell {

class Animator;
class Button;
class Image;
class Text;

/// The popup in which a piece of furniture's gift is opened, and claimed as it is or doubled by an ad.
class FurnitureRewardUI : public Component {
 public:
  Ref<Image> rewardPicture;
  Ref<Text> rewardCount;
  Ref<Button> claimButton;
  Ref<Button> doubleRewardButton;
  /// Where the box comes to rest.
  Ref<Node> giftFinalPositionRectElement;
  Ref<Node> giftObjectRectElement;
  Ref<Animator> giftBoxAnimator;
  /// The box's lid and base.
  Ref<Node> tGift;
  Ref<Node> bGift;
  /// The reward, which rises out of the box.
  Ref<Node> giftContainer;
  Ref<Node> confettiBlast;

  /// Stores the gift as unclaimed, and opens the box where it rests.
  void ShowReward(FurnitureRewardHandler::AllFurnitureRewards kind, int count);
  /// Starts the box's flight over again, from that node.
  void SetGiftPositonToTheFurnitureButtonPosition(const Node& origin);

  void ClaimReward();
  void DoubleReward();
  void OnAdSuccess();

  void Describe(Schema& schema) override;

 private:
  void ShowPrize();
  void OpenBox();
  void SetButtonsInteractable(bool interactable);
  Task HoldButtons();
  void ShowDoubleRewardButton();
  void HideRewards();
  static void ShowOptions();
  static void HideOptions();
  static void ShowNoAds();

  FurnitureRewardHandler::AllFurnitureRewards currentReward{};
  int currentRewardCount = 0;
  int adMultiplier = 1;
};

}  // namespace nestwell
