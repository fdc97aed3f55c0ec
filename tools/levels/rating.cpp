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

/// A score goes with how the pieces happened to fall far more than with the moves spent, and the bot finds
/// bigger matches than most people do: a person's clean win scores about three quarters of the bot's
/// narrowest. So the first star lies at half that narrowest win, that every win earns it, the second at three
/// quarters, and the third where a fifth of the bot's wins lie below it.
constexpr double kFirstStarShare = 0.5;
constexpr double kSecondStarShare = 0.75;
constexpr double kThirdStarRank = 0.2;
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
  const auto share = [&ranked](double part) { return static_cast<int>(ranked(0) * part); };
  std::array stars{share(kFirstStarShare), share(kSecondStarShare), ranked(kThirdStarRank)};
  int below = 0;
  for (int& star : stars) below = star = std::max(star / kScoreStep * kScoreStep, below + kScoreStep);
  return stars;
}

bool HasStarsGoal(const LevelDesign& design) {
  return Utils::Contains(design.goals, [](const LevelGoalInfo& goal) { return goal.prefab == kStarsGoal; });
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
  return {moves, StarsFor(design, games, moves), win_rate(moves)};
}

std::array<int, 3> StarsFor(const LevelDesign& design, std::span<const LevelPlayer::Outcome> games,
                            int moves) {
  const auto scores = WinningScores(games, moves);
  // Without a win there is nothing to go by.
  if (HasStarsGoal(design) || scores.empty())
    return {design.firstStarScore, design.secondStarScore, design.thirdStarScore};
  return StarScores(scores);
}

std::array<int, 3> StarsEarned(const LevelDesign& design, std::span<const LevelPlayer::Outcome> games) {
  std::array<int, 3> earned{};
  for (const auto& game : games) {
    if (!game.won || game.movesUsed > design.movesCount) continue;
    earned[0] += game.score >= design.firstStarScore;
    earned[1] += game.score >= design.secondStarScore;
    earned[2] += game.score >= design.thirdStarScore;
  }
  return earned;
}

std::string WithRating(std::string_view source, const Rating& rating) {
  auto lines = Strings::Split(source, '\n');
  SetLine(lines, "stars ", fmt::format("stars {} {} {}", rating.stars[0], rating.stars[1], rating.stars[2]));
  SetLine(lines, "moves ", fmt::format("moves {}", rating.moves));
  return Strings::Join(lines, "\n");
}

}  // namespace nestwell::Levels
