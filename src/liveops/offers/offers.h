#pragma once

#include <string_view>
#include <vector>

#include "economy/rewards.h"
#include "liveops/offers/daily_rewards_manager.h"

namespace nestwell {

/// What one daily offer gives.
struct Offer {
  struct Item {
    Reward reward;
    /// Until its icons fly.
    float delay = 0;
  };

  std::vector<Item> items;
  std::string_view logLine;
  /// In gems.
  int price = 0;
};

/// The options of the three slots. A chest's contents are drawn by the call.
namespace Offers {

Offer ForGems(int option);
Offer Free(int option);
/// Nothing for `none`.
Offer ForAd(DailyRewardsManager::allDailyRewards gift);

}  // namespace Offers
}  // namespace nestwell
