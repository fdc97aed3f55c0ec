#pragma once

#include <limits>
#include <string>
#include <vector>

#include "levels/catalogue.h"

namespace nestwell::Levels {

/// A rate of a player that played none of the games.
inline constexpr double kNotPlayed = std::numeric_limits<double>::quiet_NaN();

/// A run of levels whose mean win rate has bounds.
struct Band {
  std::string set = std::string(kCampaign);
  int first = 0;
  int last = 0;
  double least = 0;
  double most = 1;
  /// Of its levels, how many were played.
  int count = 0;
  /// The casual player's mean, and the bot's: `kNotPlayed` where it played none.
  double winRate = 0;
  double botWinRate = 0;
};

struct LevelRates {
  const Entry& level;
  double aim;
  double casual;
  double bot;
};

/// An SVG of the first levels one by one, the campaign's bands, and the gift box, for the casual player
/// against its aim and for the bot.
std::string Picture(const std::vector<LevelRates>& levels, const std::vector<Band>& bands);

}  // namespace nestwell::Levels
