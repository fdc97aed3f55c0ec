#pragma once

#include <vector>

#include "economy/rewards.h"
#include "engine/graphics/sprite.h"

namespace nestwell {

/// One gift of the login calendar.
struct DailyBonusData {
  ERewardType rewardType = ERewardType::None;
  /// Unless given, the kind's own icon.
  Sprite elementImage;
  /// Minutes for the unlimited kinds.
  int amount = 1;

  ERewardType RewardType() const { return rewardType; }
  Sprite ElementImage() const { return elementImage ? elementImage : Rewards::Icon(rewardType); }
  int Amount() const { return amount; }
  Reward ToReward() const { return {rewardType, amount}; }

  void Describe(Schema& schema);
};

/// A milestone of the login calendar: a larger gift for having collected so many days.
struct SpecialRewards {
  int atDay = 0;
  std::vector<DailyBonusData> dayRewards;

  void Describe(Schema& schema);
};

}  // namespace nestwell
