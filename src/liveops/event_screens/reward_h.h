#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"
#include "liveops/events/event_data.h"

namespace nestwell {

class Animator;
class GiftRewardsInfo;
class Image;
class Text;

/// The box of one reward step, locked or reached, with a bubble that lists what is in it. At most one bubble
/// is open.
class RewardH : public Component {
 public:
  AllRewards step;
  /// From 1; boxes past the last picture share it.
  int rewardNum = 1;

  Ref<Image> picture;
  Ref<Text> headerText;
  Ref<Text> atLevelText;
  Ref<Node> tick;
  Ref<Node> lockImage;
  std::vector<Sprite> lockedImages;
  std::vector<Sprite> unlockedImages;
  Ref<Node> infoContainer;
  Ref<GiftRewardsInfo> rewardInfo;
  Ref<Animator> rewardDetails;

  /// Draws the box for that many wins, the first time only.
  void ProcessReward(int curLevel);
  /// Opens or closes the bubble.
  void ShowRewardDetails();
  /// If the bubble is open, makes the next tap a closing one. A locked box does this a moment after it is
  /// drawn.
  void DelayHide();

  void Describe(Schema& schema) override;

 private:
  bool showingRewardOnce = false;
  bool isShowingReward = false;
};

/// Lists, in its own node, what one step of the current event pays. It stays empty without that step.
class RewardDetailsShow : public Component {
 public:
  /// The step's position, from 0.
  int index = 0;
  Ref<GiftRewardsInfo> rewardInfo;

  void Describe(Schema& schema) override;

 private:
  void OnStart() override;
};

}  // namespace nestwell
