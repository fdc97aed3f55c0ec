#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "bot/level_player.h"

namespace nestwell::Levels {

constexpr int kFewestMoves = 12;
constexpr int kMostMoves = 50;
/// How many moves the bot gets in the games that a level is rated by. Its play does not depend on the limit,
/// so these games tell how it would fare under any.
constexpr int kRatingMoves = kMostMoves;

struct Rating {
  int moves = 0;
  /// Every win gets the first star, a clean one the second, and a good one the third.
  std::array<int, 3> stars{};
  /// The share of the games that were won within those moves.
  double winRate = 0;
};

/// The fewest moves with which the bot wins at least that share of the games, within the limits above.
/// Where the stars are a goal, they stay as they are.
Rating Rate(const LevelDesign& design, std::span<const LevelPlayer::Outcome> games, double wanted_win_rate);

/// The star scores that go with that move limit.
std::array<int, 3> StarsFor(const LevelDesign& design, std::span<const LevelPlayer::Outcome> games,
                            int moves);

/// Of the games won within the design's moves, how many reached its first, second and third star.
std::array<int, 3> StarsEarned(const LevelDesign& design, std::span<const LevelPlayer::Outcome> games);

/// The source with its `moves` and `stars` lines replaced, or added.
std::string WithRating(std::string_view source, const Rating& rating);

}  // namespace nestwell::Levels
