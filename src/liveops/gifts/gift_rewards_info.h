#pragma once

#include "engine/core/component.h"
#include "liveops/gifts/reward_kind.h"

namespace nestwell {

class Image;
class Text;

/// One reward of a quest chest or a timed event, as an icon and an amount.
class GiftRewardsInfo : public Component {
 public:
  Ref<Image> myImage;
  Ref<Text> valueText;

  // As last given to `UpdateGift`.
  RewardKind curType = RewardKind::GEMS;
  int rewardAmountThis = 0;
  bool usePlusHere = false;

  /// Unlimited lives are counted in minutes, and always have a plus.
  void UpdateGift(RewardKind kind, int rewardAmount, bool useplus);
  /// Shows twice the amount, however often it is called.
  void DoubleReward() { ShowAmount(2); }

  void Describe(Schema& schema) override;

 private:
  void ShowAmount(int factor);
};

}  // namespace nestwell
