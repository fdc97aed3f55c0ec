/*
 * Turns an option number or an ad gift into an offer by copying a row of a fixed table. The two
 * chests also get an item from a random draw made after the copy, so two calls with the same
 * argument can differ. A caller that shows a chest's contents and pays them has to keep one
 * `Offer` for both.
 */
#include "liveops/offers/offers.h"

#include <array>

#include "engine/core/random.h"

namespace nestwell::Offers {
namespace {

using enum ERewardType;
using Table = std::array<Offer, DailyRewardsManager::kOptions>;

constexpr int kWoodenChestOption = 0;

int Percentile() { return Random::Game().Range(0, 100); }

/// Three times in four gems; otherwise three times in four a glove.
Reward OpenWoodenChest() {
  constexpr int kUsual = 75;
  // The second roll is separate from the first, so a Glove comes in about 75% of the remaining
  // 25%, near 19%, and a Tornado in about 6%.
  if (Percentile() < kUsual) return {Gems, 2};
  return {Percentile() < kUsual ? Glove : Tornado, 1};
}

Reward PremiumChestBooster() {
  constexpr int kThird = 34;
  constexpr int kTwoThirds = 67;
  const int roll = Percentile();
  // One roll decides among all three: 33 gives a Tornado, 34 a Glove and 67 a Firework.
  return {roll < kThird ? Tornado : roll < kTwoThirds ? Glove : Firework, 1};
}

}  // namespace

Offer ForGems(int option) {
  static const Table kOffers{{
      {{{{Firework, 3}}}, "3 Magic balls buy for 399 Gems", 399},
      {{{{Firework, 1}, 0.5f}, {{Glove, 1}}}, "1 Magic ball + 1 Magic Hammer buy for 196 Gems", 196},
      {{{{Firework, 1}, 0.5f}, {{Tornado, 1}}}, "1 Magic ball + 1 Magic Shuffle buy for 240 Gems", 240},
      {{{{Firework, 1}, 0.5f}, {{Glove, 1}}, {{Tornado, 1}, 1}},
       "1 Magic ball + 1 Magic Hammer + 1 Magic Shuffle buy for 300 Gems",
       300},
      {{{{Glove, 3}}}, "3 Magic hammer buy for 190 Gems", 190},
      {{{{Tornado, 3}}}, "3 Magic shuffles buy for 315 Gems", 315},
  }};
  return kOffers.at(option);
}

Offer Free(int option) {
  static const Table kOffers{{
      {{}, "Reward Wooden chest Free!"},
      {{{{Gems, 5}}}},
      {{{{Gems, 2}}}, "Reward 2 Gems Free!"},
      {{{{Firework, 1}}}, "1 Magic ball free!"},
      {{{{Glove, 1}}}, "1 Magic hammer Free!"},
      {{{{Tornado, 1}}}, "1 Magic Shuffle Free!"},
  }};
  // The drawn item goes into this copy, so the shared row stays empty for the next call.
  Offer offer = kOffers.at(option);
  if (option == kWoodenChestOption) offer.items.push_back({OpenWoodenChest()});
  return offer;
}

Offer ForAd(DailyRewardsManager::allDailyRewards gift) {
  static const Table kOffers{{
      {{{{Gems, 10}}}, "Reward 10 Gems!"},
      {{{{Gems, 15}}}, "Reward 15 Gems!"},
      {{{{Gems, 20}}}, "Reward 20 Gems!"},
      {{{{Gems, 25}}}, "Reward 25 Gems!"},
      {{{{Gems, 30}}}, "Reward 30 Gems!"},
      {{{{Gems, 5}}}, "Get a premium chest!"},
  }};
  if (gift == DailyRewardsManager::allDailyRewards::none) return {};
  // Gift values run one ahead of the rows: value 1 reads row 0. `at` throws when the value is
  // beyond the table.
  Offer offer = kOffers.at(static_cast<int>(gift) - 1);
  if (gift == DailyRewardsManager::allDailyRewards::premiumChest)
    offer.items.push_back({PremiumChestBooster(), 0.5f});
  return offer;
}

}  // namespace nestwell::Offers
