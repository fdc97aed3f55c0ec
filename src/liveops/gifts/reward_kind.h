#pragma once

#include "economy/rewards.h"

namespace nestwell {

/// What quest chests and timed events call their rewards. Saves hold the numbers.
enum class RewardKind {
  GEMS,
  COINS,
  GLOVES,
  HAMMER,  ///< the tornado, although analytics call the glove "hammer"
  FIREWORK,
  LIVES,
  UNLIMITEDLIVESFORTIME,
  SIMPLEBOMB,
  CROSSBOMB,
  MAGICBOMB,
};

/// `None` for a number that names no kind.
constexpr ERewardType RewardTypeOf(RewardKind kind) {
  switch (kind) {
    case RewardKind::GEMS: return ERewardType::Gems;
    case RewardKind::COINS: return ERewardType::Memories;
    case RewardKind::GLOVES: return ERewardType::Glove;
    case RewardKind::HAMMER: return ERewardType::Tornado;
    case RewardKind::FIREWORK: return ERewardType::Firework;
    case RewardKind::LIVES: return ERewardType::Heart;
    case RewardKind::UNLIMITEDLIVESFORTIME: return ERewardType::InfiniteHeart;
    case RewardKind::SIMPLEBOMB: return ERewardType::SimpleBomb;
    case RewardKind::CROSSBOMB: return ERewardType::CrossBomb;
    case RewardKind::MAGICBOMB: return ERewardType::FireworkBomb;
  }
  return ERewardType::None;
}

}  // namespace nestwell
