#include "levels/rating.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "gamecore/utils.h"
#include "levels/notation.h"
#include "match3/design/level_design.h"
#include "platform/text/strings.h"

namespace nestwell::Levels {
namespace {

/// Where the second and third stars lie among the winning scores, and the first below the lowest.
constexpr double kSecondStarRank = 0.25;
constexpr double kThirdStarRank = 0.6;
constexpr double kFirstStarShare = 0.5;
constexpr int kScoreStep = 5;

std::vector<int> WinningScores(std::span<const LevelPlayer::Outcome> games, int moves) {
  std::vector<int> scores;
  for (const auto& game : games) {
    if (game.won && game.movesUsed <= moves) scores.push_back(game.score);
  }
  std::ranges::sort(scores);
  return scores;
}

std::array<int, 3> StarScores(const std::vector<int>& scores) {
  const auto ranked = [&scores](double rank) {
    return scores.empty() ? 0 : scores[static_cast<std::size_t>(rank * static_cast<double>(scores.size()))];
  };
  std::array stars{static_cast<int>(ranked(0) * kFirstStarShare), ranked(kSecondStarRank),
                   ranked(kThirdStarRank)};
  int below = 0;
  for (int& star : stars) below = star = std::max(star / kScoreStep * kScoreStep, below + kScoreStep);
  return stars;
}

void SetLine(std::vector<std::string>& lines, std::string_view keyword, std::string line) {
  const auto old =
      std::ranges::find_if(lines, [keyword](const std::string& each) { return each.starts_with(keyword); });
  if (old != lines.end()) {
    *old = std::move(line);
  } else {
    lines.insert(std::ranges::find_if(lines, [](const std::string& each) { return !each.starts_with('#'); }),
                 line);
  }
}

}  // namespace

Rating Rate(const LevelDesign& design, std::span<const LevelPlayer::Outcome> games, double wanted_win_rate) {
  const auto win_rate = [games](int moves) {
    return static_cast<double>(WinningScores(games, moves).size()) / static_cast<double>(games.size());
  };
  int moves = kFewestMoves;
  while (moves < kMostMoves && win_rate(moves) < wanted_win_rate) ++moves;
  if (Utils::Contains(design.goals, [](const LevelGoalInfo& goal) { return goal.prefab == kStarsGoal; })) {
    return {moves, {design.firstStarScore, design.secondStarScore, design.thirdStarScore}, win_rate(moves)};
  }
  return {moves, StarScores(WinningScores(games, moves)), win_rate(moves)};
}

std::string WithRating(std::string_view source, const Rating& rating) {
  auto lines = Strings::Split(source, '\n');
  SetLine(lines, "stars ", fmt::format("stars {} {} {}", rating.stars[0], rating.stars[1], rating.stars[2]));
  SetLine(lines, "moves ", fmt::format("moves {}", rating.moves));
  return Strings::Join(lines, "\n");
}

}  // namespace nestwell::Levels
