#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "bot/level_player.h"

namespace nestwell::Levels {

constexpr int kFewestMoves = 12;
constexpr int kMostMoves = 40;
/// How many moves the bot gets in the games that a level is rated by. Its play does not depend on the limit,
/// so these games tell how it would fare under any.
constexpr int kRatingMoves = kMostMoves;

struct Rating {
  int moves = 0;
  /// Every win gets the first star, most get the second, and a good one gets the third.
  std::array<int, 3> stars{};
  /// The share of the games that were won within those moves.
  double winRate = 0;
};

/// The fewest moves with which the bot wins at least that share of the games, within the limits above.
/// Where the stars are a goal, they stay as they are.
Rating Rate(const LevelDesign& design, std::span<const LevelPlayer::Outcome> games, double wanted_win_rate);

/// The source with its `moves` and `stars` lines replaced, or added.
std::string WithRating(std::string_view source, const Rating& rating);

}  // namespace nestwell::Levels
