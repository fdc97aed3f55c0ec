/*
 * Draws a random coin reward from a base that rises by band of levels, or from one fixed base for
 * seasonal levels.
 */
#include "level/coins/coin_reward.h"

#include <algorithm>

#include "engine/core/random.h"

namespace nestwell {
namespace {

constexpr int kLastLevelsOfBands[] = {24, 55, 94, 124, 158, 173, 209, 239, 272, 299, 332};
constexpr int kFirstBase = 550;
constexpr int kBandStep = 5;
constexpr int kSeasonalBase = 500;
constexpr int kSpread = 70;

int Draw(int base) { return Random::Game().Range(base, base + kSpread); }

}  // namespace

int CoinReward::ForLevel(int level, std::span<const int> last_levels) {
  // Needs ascending bounds. Level 24 falls in band 0 with base 550, level 25 in band 1 with 555,
  // and 333, past the last bound, in band 11 with 605.
  const auto band = std::ranges::lower_bound(last_levels, level) - last_levels.begin();
  return Draw(kFirstBase + kBandStep * static_cast<int>(band));
}

int CoinReward::ForLevel(int level) { return ForLevel(level, kLastLevelsOfBands); }

int CoinReward::ForSeasonalLevel() { return Draw(kSeasonalBase); }

}  // namespace nestwell
