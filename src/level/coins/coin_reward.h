#pragma once

#include <span>

/// What a won level pays: the base of its band, and up to 69 coins more at random.
namespace nestwell::CoinReward {

/// `last_levels` holds the last level of each band but the highest; each band pays five more than the one
/// before.
int ForLevel(int level, std::span<const int> last_levels);
/// By the game's own bands.
int ForLevel(int level);
int ForSeasonalLevel();

}  // namespace nestwell::CoinReward
